// The factor rows and columns the machining-time windows write beside a base time, and the two
// lathe results that fold the lathe's factor in. Every expected text is worked independently in
// double precision, operand for operand, and written with 15 significant digits.

#include <gtest/gtest.h>

#include <string>

#include "common/calculation_stop.h"
#include "common/numbers.h"
#include "machining_time/boring_mill_times.h"
#include "machining_time/gantry_planer_times.h"
#include "machining_time/lathe_times.h"
#include "machining_time/radial_drilling_times.h"
#include "machining_time/time_model.h"
#include "machining_time/vertical_lathe_times.h"
#include "machining_time/vertical_milling_times.h"

namespace varnuk::machining_time {
namespace {

std::string text(double value) {
    return defaultNumberText(value);
}

TEST(FactoredTime, TimesTheFactorOfTheStandard) {
    EXPECT_EQ(text(factoredTime(2.3, SinglePointBoringRoughness[0])), "3.634");
    EXPECT_EQ(text(factoredTime(2.07, GantryTSlotFineFactor)), "2.691");
    EXPECT_EQ(text(factoredTime(0.35, OutsideDiameterBoringRoughness[1])), "0.7245");
}

// The Ra 12.5 column in n passes, 0.15 t0 + n (0.85 t0); the finer columns t0 × 1.1, 1.2, 1.3.
TEST(BoringMillFaceMilling, PassesOnlyInTheRoughColumn) {
    struct Case {
        double b, l, n;
        const char *rough, *fine1, *fine2, *fine3;
    };
    const Case cases[] = {
        {200, 500, 2, "11.24615", "6.6869", "7.2948", "7.9027"},
        {150, 320, 1, "3.7254", "4.09794", "4.47048", "4.84302"},
        {80, 1000, 3, "16.30692", "6.64356", "7.24752", "7.85148"},
    };
    for (const Case& c : cases) {
        const FaceMillingTimes t = boringMillFaceMillingTimes(c.b, c.l, c.n);
        EXPECT_EQ(text(t.rough), c.rough) << c.b;
        EXPECT_EQ(text(t.finer[0]), c.fine1) << c.b;
        EXPECT_EQ(text(t.finer[1]), c.fine2) << c.b;
        EXPECT_EQ(text(t.finer[2]), c.fine3) << c.b;
    }
}

TEST(RadialDrillingRows, FromTheTimeAsItsBoxHoldsIt) {
    const DrillingRows drilling = drillingRows(1.23456789012345);
    EXPECT_EQ(text(drilling.special), "1.54320986265431");
    EXPECT_EQ(text(drilling.z80), "1.85185183518518");
    const TappingRows tapping = tappingRows(1.23456789012345);
    EXPECT_EQ(text(tapping.z80), "1.85185183518518");
    EXPECT_EQ(text(tapping.taper), "2.4691357802469");
    EXPECT_EQ(text(flangeHolesZ80Time(0.7)), "1.05");
    EXPECT_EQ(text(generalKeywayPreciseTime(1.23456789012345)), "1.48148146814814");
    EXPECT_EQ(text(generalKeywayPreciseTime(0.7)), "0.84");
}

// Rounded to one decimal first; a factor other than 1 then multiplies the rounded time.
TEST(OuterTurningTimeText, RoundsBeforeTheLatheFactor) {
    struct Case {
        float d;
        double l, n, factor;
        const char* text;
    };
    const Case cases[] = {
        {50, 300, 1, 1, "2.2"},       // 2.22240027648
        {50, 300, 1, 1.3, "2.86"},    // 2.2 × 1.3
        {36.6f, 700, 2, 1.4, "9.8"},  // 7.00249319586797 shows 7.0
        {120, 150, 3, 1.5, "7.05"},   // 4.6854002592 shows 4.7
    };
    for (const Case& c : cases) EXPECT_EQ(outerTurningTimeText(c.d, c.l, c.n, c.factor), c.text) << c.d;
}

// t = boreTurningTime × the lathe factor, then t × 1, 1.9, 3.1 and 3.9; 20 × 100 takes the
// single-precision length factor 1.15875.
TEST(BoreTurningColumns, LatheFactorThenTheColumns) {
    struct Case {
        double d, l, n, factor;
        const char* columns[4];
    };
    const Case cases[] = {
        {60, 100, 2, 1.3, {"5.10492521617497", "9.69935791073244", "15.8252681701424", "19.9092083430824"}},
        {20, 100, 1, 1, {"1.71832799771945", "3.26482319566696", "5.32681679293031", "6.70147919110587"}},
        {45, 400, 2, 1.5, {"23.4060707451668", "44.4715344158169", "72.558819310017", "91.2836759061504"}},
    };
    for (const Case& c : cases) {
        const std::array<double, 4> columns = boreTurningColumns(c.d, c.l, c.n, c.factor);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(text(columns[i]), c.columns[i]) << c.d << " " << i;
    }
    EXPECT_THROW(boreTurningColumns(-60, 100, 2, 1.3), CalculationStopped);
}

}  // namespace
}  // namespace varnuk::machining_time
