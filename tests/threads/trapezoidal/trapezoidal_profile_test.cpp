#include "threads/trapezoidal/trapezoidal_profile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/calculation_stop.h"
#include "common/numbers.h"
#include "threads/trapezoidal/trapezoidal_gauges.h"
#include "threads/trapezoidal/trapezoidal_over_wire.h"

namespace varnuk::trapezoidal {
namespace {

std::string text(double value) {
    return defaultNumberText(value);
}

std::string three(double value) {
    return formatNumber(value, "0.000");
}

// The expected texts are worked independently, in double precision, operand for operand.
TEST(TrapezoidalThreadSizes, ExternalAndInternal) {
    struct Case {
        double d, P, ac;
        const char *d2, *d3, *height, *crest;
        const char *D4, *D1;
    };
    const Case cases[] = {
        {40, 7, 0.5, "36.5", "32", "4", "2.294", "41", "33"},
        {10, 1.5, 0.15, "9.25", "8.2", "0.9", "0.4686", "10.3", "8.5"},
        {22.7, 3, 0.25, "21.2", "19.2", "1.75", "0.964", "23.2", "19.7"},
        {125.3, 13, 1, "118.8", "110.3", "7.5", "4.222", "127.3", "112.3"},
    };
    for (const Case& c : cases) {
        const ExternalThreadSizes e = externalThreadSizes(c.d, c.P, c.ac);
        EXPECT_EQ(text(e.d2), c.d2) << c.d;
        EXPECT_EQ(text(e.d3), c.d3) << c.d;
        EXPECT_EQ(text(e.sketchHeight), c.height) << c.d;
        EXPECT_EQ(text(e.sketchCrest), c.crest) << c.d;
        const InternalThreadSizes i = internalThreadSizes(c.d, c.P, c.ac);
        EXPECT_EQ(text(i.D4), c.D4) << c.d;
        EXPECT_EQ(text(i.D2), c.d2) << c.d;
        EXPECT_EQ(text(i.D1), c.D1) << c.d;
    }
}

TEST(TrapezoidalStartTolerances, ExternalHeldInSinglePrecision) {
    // Tr40x7, two starts: 1.12 × −0.425 is −0.476 as a float, −0.47600001096725464 widened.
    const float minusT = externalStartTolerance(*startCountOf("2"), -0.425);
    EXPECT_EQ(defaultNumberText(minusT), "-0.476");
    EXPECT_EQ(text(pitchDiameterLowerDeviation(-0.236, minusT)), "-0.712000010967255");
    EXPECT_EQ(text(pitchDiameterLowerDeviation(0, externalStartTolerance(*startCountOf("1"), -0.355))),
              "-0.354999989271164");
    // The internal tolerance stays in double precision.
    EXPECT_EQ(text(internalStartTolerance(0.475, *startCountOf("3"))), "0.59375");
    EXPECT_EQ(text(internalStartTolerance(0.53, *startCountOf("4"))), "0.742");
}

TEST(TrapezoidalStartTolerances, ExternalBaseAtTheSingleRepresentativeDiameter) {
    // (e^(ln P / 5))² × (−90) × e^(ln Drep / 10) × 0.001, Drep 32.496 and 16.248 as floats.
    EXPECT_EQ(text(externalBaseTolerance(40, 7)), "-0.277628926545959");
    EXPECT_EQ(text(externalBaseTolerance(20, 3)), "-0.184574202324456");
    EXPECT_THROW(externalBaseTolerance(40, 0), CalculationStopped);
}

TEST(TrapezoidalMajorDiameter, LowerDeviationOnlyForTheListedPitches) {
    EXPECT_EQ(majorDiameterLowerDeviationOf(7), -0.425);
    EXPECT_EQ(majorDiameterLowerDeviationOf(1.5), -0.15);
    EXPECT_FALSE(majorDiameterLowerDeviationOf(6.5));
}

TEST(TrapezoidalGaugeDeviations, RowsAndLowerDeviations) {
    const RingGaugeToleranceRow* row = ringGaugeRowOfDeviations(-0.355, -0.355f);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->TR, 0.042);
    EXPECT_EQ(ringGaugeRowOfDeviations(-2.5, -2.5f), nullptr);
    EXPECT_EQ(ringGaugeRowOfDeviations(-0.1, 0.0f), nullptr);

    const RingGaugeLimits r = ringGaugeLimits({40, 7, 0, -0.355f, 0.5, {0.042, 0.048, 0.036, 0.063}});
    EXPECT_EQ(r.minusWGO, -0.048);
    const PlugGaugeLimits p = plugGaugeLimits(40, 3, 0.25, 0.335, plugGaugeTolerances(0.335));
    EXPECT_EQ(text(p.majorLower), "-0.052");
    EXPECT_EQ(text(p.pitchLower), "-0.026");
}

// The lead angle of the pitch diameter chooses the form: 36.5 P7 leans 3.493°, 38.5 P3 1.421°, 36.44
// P6 3.000° (still the small-angle form).
TEST(TrapezoidalOverWireChoice, ExternalText) {
    EXPECT_EQ(externalOverWireText(36.5, 7, 1, 3.58), "40.874");
    EXPECT_EQ(externalOverWireText(38.5, 3, 1, 1.553), "40.455792");
    EXPECT_EQ(externalOverWireText(36.44, 6, 1, 3.106), "40.351584");
    EXPECT_THROW(externalOverWireText(0, 6, 1, 3.106), CalculationStopped);
}

// The pitch diameter as its box shows it, two decimals of its default text: 3 − 0.5 × 6 shows 0.00
// and stops the lead angle; a half of a hundredth rounds away from zero.
TEST(TrapezoidalOverWireChoice, ShownPitchDiameter) {
    EXPECT_EQ(shownPitchDiameter(36.5), 36.5);
    EXPECT_EQ(shownPitchDiameter(36.435), 36.44);
    EXPECT_EQ(shownPitchDiameter(0.004), 0);
    EXPECT_THROW(externalOverWire(shownPitchDiameter(3 - 0.5 * 6), 6, 1, 3.106), CalculationStopped);
    EXPECT_THROW(externalOverWire(shownPitchDiameter(3 - 0.5 * 6), 6, 1, std::nullopt), CalculationStopped);
}

// M only beside a wire that measures the thread (FrameWires judges it); the lead angle stands either
// way.
TEST(TrapezoidalOverWireChoice, ExternalValueOnlyFromAWireThatMeasures) {
    struct Case {
        int starts;
        std::optional<double> wire;
        const char* m;
    };
    const Case cases[] = {
        {1, 3.58, "40.874"},
        {2, 3.58, "40.944"},
        {1, std::nullopt, ""},
        {2, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        const ExternalOverWire w = externalOverWire(36.5, 7, c.starts, c.wire);
        EXPECT_EQ(w.m, c.m) << c.starts << " / " << c.wire.value_or(0);
        EXPECT_EQ(three(w.leadAngle), c.starts == 1 ? "3.493" : "6.961") << c.starts;
    }
}

// D40 P7 7H, one start: T 0.475, TPL 0.026, ZPL 0.035. Each plug's M only beside a wire that measures
// that plug (its own crest, judged by FrameWires); the lead angle of D2 stands either way.
TEST(TrapezoidalOverWireChoice, PlugValuesOnlyFromAWireThatMeasuresThatPlug) {
    const PlugOverWire measured = plugOverWire(36.5, 36.548, 37.001, 7, 1, PlugWires{3.666, 3.666});
    EXPECT_EQ(three(measured.leadAngle), "3.493");
    EXPECT_EQ(measured.goM, 41.34);
    EXPECT_EQ(measured.notGoM, 41.792);
    const PlugOverWire none = plugOverWire(36.5, 36.548, 37.001, 7, 1, PlugWires{});
    EXPECT_EQ(three(none.leadAngle), "3.493");
    EXPECT_EQ(none.goM, std::nullopt);
    EXPECT_EQ(none.notGoM, std::nullopt);
    const PlugOverWire goOnly = plugOverWire(36.5, 36.548, 37.001, 7, 1, PlugWires{4.4, std::nullopt});
    EXPECT_TRUE(goOnly.goM);
    EXPECT_EQ(goOnly.notGoM, std::nullopt);
    EXPECT_THROW(plugOverWire(0, 0.048, 0.501, 7, 1, PlugWires{3.666, 3.666}), CalculationStopped);
}

TEST(TrapezoidalOverWireChoice, PlugValueFromTheGivenLeadAngle) {
    const double steep = trapezoidalLeadAngle(7, 1, 36.5);
    EXPECT_EQ(plugOverWireM(36.5 + 0.035 + 0.026 / 2, 7, 1, 3.666, steep), 41.34);
    EXPECT_EQ(plugOverWireM(36.5 + 0.475 + 0.026, 7, 1, 3.666, steep), 41.792);
    // A flat angle takes the small-angle form of the plug's own diameter, unrounded.
    EXPECT_EQ(text(plugOverWireM(38.548, 3, 1, 1.553, trapezoidalLeadAngle(3, 1, 38.5))), "40.503792");
}

}  // namespace
}  // namespace varnuk::trapezoidal
