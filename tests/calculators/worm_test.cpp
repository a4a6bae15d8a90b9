#include <gtest/gtest.h>

#include <cmath>

#include "calculators/worm_dimensions.h"
#include "calculators/worm_tables.h"
#include "common/calculation_stop.h"
#include "common/numbers.h"
#include "threads/shared/measuring_wires.h"

namespace varnuk {
namespace {

std::string twoDecimals(float value) {
    return formatNumber(value, "0.00");
}

TEST(WireByModuleTable, HoldsTheTwelveModulesInOrder) {
    ASSERT_EQ(std::size(WireByModuleTable), 12u);
    const WireByModuleRow expected[] = {{0.3, 0.511}, {0.4, 0.724}, {0.5, 0.866}, {0.6, 1.008},
                                        {0.7, 1.441}, {0.8, 1.441}, {1, 1.732},   {1.25, 2.311},
                                        {1.5, 2.595}, {2, 3.468},   {2.5, 4.211}, {3, 5.176}};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(WireByModuleTable[i].module, expected[i].module) << i;
        EXPECT_EQ(WireByModuleTable[i].wire, expected[i].wire) << i;
    }
}

// Each module's wire rests on both flanks of the 20° axial profile with its top over the crest, so
// every module with a wire gets its M.
TEST(WireByModuleTable, EveryWireCanMeasureItsWorm) {
    for (const WireByModuleRow& row : WireByModuleTable) {
        EXPECT_TRUE(wireCanMeasure(ArchimedeanWormProfile, 3.1415 * row.module, row.wire)) << row.module;
        const float m = static_cast<float>(row.module);
        EXPECT_TRUE(archimedeanWorm({20 * m, m, 1.0f}).overWire.has_value()) << row.module;
    }
}

TEST(WireForModule, MatchesTheModuleInSinglePrecision) {
    EXPECT_EQ(wireForModule(2.0f), 3.468f);
    EXPECT_EQ(wireForModule(0.7f), 1.441f);
    EXPECT_EQ(wireForModule(0.8f), 1.441f);
    EXPECT_EQ(wireForModule(static_cast<float>(0.3)), 0.511f);
    EXPECT_EQ(wireForModule(3.0f), 5.176f);
    EXPECT_EQ(wireForModule(4.0f), std::nullopt);
    EXPECT_EQ(wireForModule(2.0001f), std::nullopt);
    EXPECT_EQ(wireForModule(0.0f), std::nullopt);
}

TEST(ToDegreesMinutesSeconds, RoundsSecondsAndCarriesAFullMinute) {
    struct Case {
        double degrees;
        int d, m, s;
    };
    const Case cases[] = {
        {5.102154, 5, 6, 8},
        {21.801409, 21, 48, 5},
        {10 + 30.0 / 60 + 59.6 / 3600, 10, 31, 0},  // 59.6″ rounds to a full minute
        {10 + 59.0 / 60 + 59.7 / 3600, 11, 0, 0},   // ... and 60′ to a full degree
        {10 + 30.0 / 60 + 59.4 / 3600, 10, 30, 59},
        {0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const DegreesMinutesSeconds dms = toDegreesMinutesSeconds(static_cast<float>(c.degrees));
        EXPECT_EQ(dms.degrees, c.d) << c.degrees;
        EXPECT_EQ(dms.minutes, c.m) << c.degrees;
        EXPECT_EQ(dms.seconds, c.s) << c.degrees;
    }
}

TEST(ArchimedeanWorm, MatchesTheWorkedWorm) {
    const WormDimensions w = archimedeanWorm({22.4f, 2.0f, 1.0f});
    ASSERT_TRUE(w.wire.has_value());
    EXPECT_EQ(blankLedNumberText(*w.wire), " 3.468");
    EXPECT_EQ(twoDecimals(w.tipDiameter), "26.40");
    EXPECT_EQ(twoDecimals(w.rootDiameter), "17.60");
    EXPECT_EQ(twoDecimals(w.axialPitch), "6.28");
    EXPECT_EQ(twoDecimals(w.normalPitch), "6.26");
    EXPECT_EQ(twoDecimals(w.normalProfileAngle), "19.93");
    EXPECT_EQ(blankLedNumberText(w.diameterQuotient), " 11.2");
    EXPECT_EQ(twoDecimals(w.normalChordalThickness), "3.13");
    EXPECT_EQ(twoDecimals(w.chordalHeight), "2.00");
    EXPECT_EQ(twoDecimals(w.axialThickness), "3.14");
    EXPECT_EQ(twoDecimals(w.crestWidth), "1.69");
    EXPECT_EQ(twoDecimals(w.rootWidth), "1.39");
    EXPECT_EQ(twoDecimals(w.toothHeight), "4.40");
    EXPECT_EQ(w.leadAngle.degrees, 5);
    EXPECT_EQ(w.leadAngle.minutes, 6);
    EXPECT_EQ(w.leadAngle.seconds, 8);
    ASSERT_TRUE(w.overWire.has_value());
    EXPECT_EQ(twoDecimals(*w.overWire), "27.41");
}

TEST(ArchimedeanWorm, AModuleWithoutAWireHasNoM) {
    const WormDimensions w = archimedeanWorm({40.0f, 4.0f, 4.0f});
    EXPECT_EQ(w.wire, std::nullopt);
    EXPECT_EQ(w.overWire, std::nullopt);
    EXPECT_EQ(twoDecimals(w.normalPitch), "11.67");
    EXPECT_EQ(w.leadAngle.degrees, 21);
    EXPECT_EQ(w.leadAngle.minutes, 48);
    EXPECT_EQ(w.leadAngle.seconds, 5);
    // The wires that would measure it: 0.512 to 0.779 of the axial pitch 3.1415 × 4.
    EXPECT_EQ(wireRangeNote(w.wireRange), "三针须在 6.439–9.784 之间");
}

TEST(ArchimedeanWorm, QuotientKeepsItsSinglePrecisionDigits) {
    const WormDimensions w = archimedeanWorm({10.0f, 0.7f, 1.0f});
    EXPECT_EQ(blankLedNumberText(w.diameterQuotient), " 14.28571");
    EXPECT_EQ(w.wire, 1.441f);
}

// M in the normal section: the two factors cos γ cancel, so the pitch term is (π m / 2) / tan 20°.
TEST(ArchimedeanWorm, OverWireLosesTheLeadAngleInItsPitchTerm) {
    const WormDimensions w = archimedeanWorm({22.4f, 2.0f, 1.0f});
    const double alphaN = w.normalProfileAngle * 0.01745;
    const double expected = (22.4 + (1 / std::sin(alphaN) + 1) * 3.468) - (3.1415 * 2 / 2) / 0.3639;
    EXPECT_NEAR(*w.overWire, expected, 2e-4);
}

TEST(ArchimedeanWorm, StopsOnAZeroModuleOrDiameter) {
    EXPECT_THROW(archimedeanWorm({22.4f, 0.0f, 1.0f}), CalculationStopped);
    EXPECT_THROW(archimedeanWorm({0.0f, 2.0f, 1.0f}), CalculationStopped);
    EXPECT_THROW(archimedeanWorm({0.0f, 2.0f, 0.0f}), CalculationStopped);
}

}  // namespace
}  // namespace varnuk
