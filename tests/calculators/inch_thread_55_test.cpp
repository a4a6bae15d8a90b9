#include "calculators/inch_thread_55.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "common/calculation_stop.h"
#include "common/numbers.h"

namespace varnuk {
namespace {

std::string twoDecimals(double value) {
    return formatNumber(value, "0.00");
}

TEST(TapDrill55Table, HoldsTheFourteenSizesWithDistinctKeys) {
    ASSERT_EQ(std::size(TapDrill55Table), 14u);
    EXPECT_STREQ(TapDrill55Table[0].size, "3/16");
    EXPECT_EQ(TapDrill55Table[0].drill, 3.9);
    EXPECT_STREQ(TapDrill55Table[8].size, "1");
    EXPECT_EQ(TapDrill55Table[8].drill, 22.5);
    EXPECT_STREQ(TapDrill55Table[13].size, "2");
    EXPECT_EQ(TapDrill55Table[13].drill, 45.6);
    std::set<std::tuple<int, int, int>> keys;
    double previous = 0;
    for (const auto& row : TapDrill55Table) {
        EXPECT_TRUE(keys.insert({row.whole, row.numerator, row.denominator}).second) << row.size;
        EXPECT_GT(row.drill, previous) << row.size;  // larger sizes take larger drills
        previous = row.drill;
    }
}

TEST(TapDrill55, MatchesTheSizeExactlyAsTyped) {
    struct Case {
        InchSize55 size;
        std::optional<double> drill;
    };
    const Case cases[] = {
        {{0, 1, 2}, 10.7},           // 1/2
        {{0, 3, 4}, 16.8},           // 3/4
        {{1, 0, 0}, 22.5},           // 1, denominator empty
        {{1, 3, 4}, 39.7},           // 1-3/4
        {{2, 0, 0}, 45.6},           // 2
        {{0, 9, 16}, std::nullopt},  // 9/16 is not listed
        {{1, 0, 1}, std::nullopt},   // 1-0/1: one inch, but not as the table keys it
        {{0, 2, 4}, std::nullopt},   // 2/4 is not 1/2
        {{0, 1, 2.001f}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tapDrill55(c.size), c.drill)
            << c.size.whole << "-" << c.size.numerator << "/" << c.size.denominator;
    }
}

TEST(NominalInches55, IsTheFractionExactlyAndRefusesAFractionOverNothing) {
    EXPECT_EQ(nominalInches55({0, 1, 2}), 0.5);
    EXPECT_EQ(nominalInches55({0, 5, 8}), 0.625);
    EXPECT_EQ(nominalInches55({1, 0, 0}), 1);
    EXPECT_EQ(nominalInches55({1, 0, 1}), 1);
    EXPECT_THROW(nominalInches55({0, 1, 0}), CalculationStopped);
    EXPECT_THROW(nominalInches55({1, 3, 0}), CalculationStopped);
    EXPECT_THROW(nominalInches55({0, -1, 0}), CalculationStopped);
    // The size stops with the window's general message, not one of its own.
    try {
        nominalInches55({0, 1, 0});
    } catch (const CalculationStopped& stop) {
        EXPECT_TRUE(stop.message().empty());
    }
}

// Each dimension as the window shows it ("0.00", the theoretical wire "0.000").
struct Shown {
    InchSize55 size;
    double threadsPerInch;
    double wire;
    const char* major;
    const char* pitch;
    const char* minor;
    const char* height;
    const char* tip;
    const char* theoreticalWire;
    const char* m;
};

TEST(Thread55Dimensions, MatchesTheWorkedSizes) {
    const Shown cases[] = {
        {{0, 1, 2}, 12, 1.193, "12.49", "11.34", "10.30", "1.36", "0.35", "1.193", "13.09"},
        {{1, 0, 0}, 8, 1.833, "25.11", "23.37", "21.80", "2.03", "0.53", "1.790", "26.12"},
    };
    for (const auto& c : cases) {
        const Thread55Dimensions d = thread55Dimensions(nominalInches55(c.size), c.threadsPerInch, c.wire);
        EXPECT_EQ(twoDecimals(d.externalMajorDiameter), c.major);
        EXPECT_EQ(twoDecimals(d.pitchDiameter), c.pitch);
        EXPECT_EQ(twoDecimals(d.internalMinorDiameter), c.minor);
        EXPECT_EQ(twoDecimals(d.tool.threadHeight), c.height);
        EXPECT_EQ(twoDecimals(d.tool.toolTipWidth), c.tip);
        EXPECT_EQ(formatNumber(d.theoreticalWire, "0.000"), c.theoreticalWire);
        EXPECT_EQ(twoDecimals(d.overWire), c.m);
    }
    EXPECT_EQ(twoDecimals(thread55Dimensions(nominalInches55({0, 3, 4}), 10, 1.441).overWire), "19.55");
}

// The folded constants are the 55° profile's own: 0.64033 P deep, the best wire touching at the pitch
// line, and M over that wire landing on the pitch diameter plus the wire's offset.
TEST(Thread55Dimensions, FoldedConstantsAgreeWithTheProfile) {
    const double n = 11;
    const double p = 25.4 / n;
    const Thread55Dimensions d = thread55Dimensions(1, n, 0);
    EXPECT_NEAR(d.tool.threadHeight, 0.640327 * p, 1e-5);
    EXPECT_NEAR(d.theoreticalWire, p / (2 * std::cos(27.5 / 180 * 3.14159265358979)), 1e-4);
    EXPECT_NEAR(d.pitchDiameter - d.internalMinorDiameter, (1.13266 - 0.64033) * p, 1e-12);
    // A wire of the theoretical size: M = d2 + 3.1657 w − 0.9605 P, close to d2 + 0.8 P for 55°.
    const Thread55Dimensions best = thread55Dimensions(1, n, d.theoreticalWire);
    EXPECT_NEAR(best.overWire - best.pitchDiameter, 3.1657 * 0.5637 * p - 0.9605 * p, 1e-12);
}

TEST(Thread55Dimensions, StopsOnZeroThreadsPerInchAndOverflow) {
    EXPECT_THROW(thread55Dimensions(0.5, 0, 1), CalculationStopped);
    EXPECT_THROW(thread55Dimensions(1e308, 12, 1), CalculationStopped);
}

}  // namespace
}  // namespace varnuk
