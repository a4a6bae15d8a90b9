/*
 * Pins down the lathe's turning, boring and threading times, from the lookup tables up to the
 * final figures. The tables are compared row by row, then the lookups are tried on their band
 * edges, where a wrong comparison would pick the neighbouring row. Time formulas are held to
 * worked values, and the text and column results show where the lathe factor enters.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/calculation_stop.h"
#include "common/numbers.h"
#include "machining_time/lathe_times.h"

namespace varnuk::machining_time {
namespace {

TEST(SlendernessTable, RowsAsPrinted) {
    ASSERT_EQ(std::size(SlendernessTable), 6u);
    const double lowers[] = {0.001, 3, 5, 7.5, 10, 30};
    const double ks[] = {1.2, 1.4, 1.6, 1.8, 2, 2.2};
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(SlendernessTable[i].ratio.lower, lowers[i]) << i;
        EXPECT_EQ(SlendernessTable[i].k, ks[i]) << i;
        // Each upper limit must equal the next row's lower one, leaving no gap; the last row has
        // no successor, and lowers[6] would be out of bounds.
        if (i < 5) {
            EXPECT_EQ(SlendernessTable[i].ratio.upper, lowers[i + 1]) << i;
        }
    }
}

TEST(SlendernessFactor, EachBandIncludesItsLowerLimit) {
    EXPECT_EQ(slendernessFactor(0), 0);
    // The lowest limit is the exception to the band rule: exactly 0.001 still gives 0, whereas
    // exactly 3 already gives 1.4.
    EXPECT_EQ(slendernessFactor(0.001), 0);
    EXPECT_EQ(slendernessFactor(-5), 0);
    EXPECT_EQ(slendernessFactor(0.0011), 1.2);
    EXPECT_EQ(slendernessFactor(3), 1.4);
    EXPECT_EQ(slendernessFactor(5), 1.6);
    EXPECT_EQ(slendernessFactor(7.5), 1.8);
    EXPECT_EQ(slendernessFactor(10), 2);
    EXPECT_EQ(slendernessFactor(30), 2.2);
    EXPECT_EQ(slendernessFactor(1e300), 2.2);
}

TEST(SlendernessFactor, ALengthOfExactlySomeDiametersFallsIntoTheLowerRow) {
    struct Case {
        double multiple;
        double k;
    };
    for (const float d : {20.0f, 7.0f, 150.0f}) {
        for (const Case c : {Case{3, 1.2}, {5, 1.4}, {7.5, 1.6}, {10, 1.8}, {30, 2}}) {
            // The divisor is outerTurningDiameter(d), not d. For d = 20 and a length of 60 the
            // ratio must stay below 3 to give 1.2, so that function has to return slightly more
            // than 20.
            const double ratio = c.multiple * d / outerTurningDiameter(d);
            EXPECT_EQ(slendernessFactor(ratio), c.k) << d << " x" << c.multiple;
        }
    }
}

TEST(OuterTurning, ExamplesOfTheStandard) {
    EXPECT_EQ(formatNumber(outerTurningTime(20, 250, 1), "0.0"), "1.6");
    EXPECT_NEAR(outerTurningTime(20, 250, 1), 1.626, 0.0001);
    EXPECT_NEAR(outerTurningTime(20, 100, 2), 1.568, 0.001);
    EXPECT_EQ(outerTurningTime(20, 0, 1), 0);
    // A third argument of 0 leaves a quarter of the time for 1, about 0.41 of 1.626.
    EXPECT_DOUBLE_EQ(outerTurningTime(20, 250, 0), 0.25 * outerTurningTime(20, 250, 1));
}

// Rounded to one decimal first; a factor other than 1 then multiplies the rounded time.
TEST(OuterTurningTimeText, RoundsBeforeTheLatheFactor) {
    struct Case {
        float d;
        double l, n, factor;
        const char* text;
    };
    // In the second row 2.2224 × 1.3 would be 2.889, but the rounded 2.2 gives 2.86. The product
    // isn't rounded again, hence its two decimals.
    const Case cases[] = {
        {50, 300, 1, 1, "2.2"},       // 2.22240027648
        {50, 300, 1, 1.3, "2.86"},    // 2.2 × 1.3
        {36.6f, 700, 2, 1.4, "9.8"},  // 7.00249319586797 shows 7.0
        {120, 150, 3, 1.5, "7.05"},   // 4.6854002592 shows 4.7
    };
    for (const Case& c : cases) EXPECT_EQ(outerTurningTimeText(c.d, c.l, c.n, c.factor), c.text) << c.d;
}

TEST(BoreTurning, LengthFactorFromThreeDiameters) {
    EXPECT_EQ(boreLengthFactor(40, 100), 1.0f);
    // 150 / 50 = 3 meets the threshold and gives 1 + 0.00635 × 3² = 1.05715, while 100 / 40 = 2.5
    // stays at 1. The exact comparison needs the expected value in single precision too.
    EXPECT_EQ(boreLengthFactor(50, 150), static_cast<float>(1 + 0.00635 * 9));
    EXPECT_EQ(formatNumber(boreTurningTime(40, 100, 1), "0.0"), "2.0");
    EXPECT_NEAR(boreTurningTime(50, 150, 1), 2.955, 0.001);
    EXPECT_THROW(boreTurningTime(0, 0, 1), CalculationStopped);
    EXPECT_THROW(boreTurningTime(-4, -20, 1), CalculationStopped);
}

// t = boreTurningTime × the lathe factor, then t × 1, 1.9, 3.1 and 3.9; 20 × 100 takes the
// single-precision length factor 1.15875.
TEST(BoreTurningColumns, LatheFactorThenTheColumns) {
    struct Case {
        double d, l, n, factor;
        const char* columns[4];
    };
    // The texts carry up to fifteen significant digits, so a length factor computed in double
    // would change the 20 × 100 row from about the eighth digit.
    const Case cases[] = {
        {60, 100, 2, 1.3, {"5.10492521617497", "9.69935791073244", "15.8252681701424", "19.9092083430824"}},
        {20, 100, 1, 1, {"1.71832799771945", "3.26482319566696", "5.32681679293031", "6.70147919110587"}},
        {45, 400, 2, 1.5, {"23.4060707451668", "44.4715344158169", "72.558819310017", "91.2836759061504"}},
    };
    for (const Case& c : cases) {
        const std::array<double, 4> columns = boreTurningColumns(c.d, c.l, c.n, c.factor);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(defaultNumberText(columns[i]), c.columns[i]) << c.d << " " << i;
    }
    EXPECT_THROW(boreTurningColumns(-60, 100, 2, 1.3), CalculationStopped);
}

TEST(ThreadPitchTable, RowsAsPrinted) {
    ASSERT_EQ(std::size(ThreadPitchTable), 10u);
    const double edges[] = {0.625, 0.875, 1.375, 1.625, 2.25, 2.75, 3.25, 3.75, 4.75, 5.25};
    const double c1[] = {6, 3.9, 2.7, 2.4, 2.1, 1, 2, 2.4, 2.5, 4.7};
    const float c2[] = {6, 5.1f, 4.5f, 4.1f, 3.2f, 2.8f, 2.4f, 2.3f, 2.1f, 1.1f};
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(ThreadPitchTable[i].c1, c1[i]) << i;
        EXPECT_EQ(ThreadPitchTable[i].c2, c2[i]) << i;
        EXPECT_EQ(ThreadPitchTable[i].pitch.upper, edges[i]) << i;
        if (i > 0) {
            EXPECT_EQ(ThreadPitchTable[i].pitch.lower, edges[i - 1]) << i;
        }
    }
}

TEST(ThreadPitchTable, EveryEdgeTakesTheRowAboveIt) {
    auto row = [](double p) -> int {
        // Turns the returned pointer into a one-based row number by its distance from the table
        // start; 0 stands for null.
        const ThreadPitchRow* r = threadPitchRow(p);
        return r ? static_cast<int>(r - ThreadPitchTable) + 1 : 0;
    };
    EXPECT_EQ(row(-1), 1);
    EXPECT_EQ(row(0.5), 1);
    EXPECT_EQ(row(0.625), 2);
    EXPECT_EQ(row(0.875), 3);
    EXPECT_EQ(row(1.375), 4);
    EXPECT_EQ(row(1.5), 4);
    EXPECT_EQ(row(1.625), 5);
    EXPECT_EQ(row(2.25), 6);
    EXPECT_EQ(row(2.75), 7);
    EXPECT_EQ(row(3.25), 8);
    EXPECT_EQ(row(3.75), 9);
    EXPECT_EQ(row(4.75), 10);
    EXPECT_EQ(row(5.2499), 10);
    // The last upper limit is exclusive, so 5.25 has no row although 5.2499 does; at the other end
    // even -1 lands in row 1.
    EXPECT_EQ(row(5.25), 0);
    EXPECT_EQ(row(6), 0);
}

TEST(ThreadTimes, ExamplesOfTheStandard) {
    // Dereferencing is valid because 1.5 lies in row 4, from 1.375 up to 1.625; a pitch of 5.25
    // would return null.
    const double triangular = triangularThreadTime(20, *threadPitchRow(1.5), 50);
    EXPECT_NEAR(triangular, 3.002, 0.001);
    EXPECT_EQ(formatNumber(triangular, "0.0"), "3.0");
    EXPECT_NEAR(trapezoidalThreadTime(40, 6, 100), 17.453, 0.001);
}

}  // namespace
}  // namespace varnuk::machining_time
