#include "threads/acme/stub_acme.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/calculation_stop.h"
#include "common/numbers.h"
#include "threads/acme/acme_limits.h"
#include "threads/acme/acme_thread.h"
#include "threads/acme/stub_acme_series.h"
#include "threads/shared/measuring_wires.h"
#include "threads/shared/three_wire.h"

namespace varnuk {
namespace {

std::string text(double value) {
    return defaultNumberText(value);
}

struct ToleranceCase {
    double D;
    double n;
    const char* t1;
    const char* t;
    const char* pitchToleranceMm;  // T × 25.4, as s12 shows it
    const char* minorToleranceMm;  // s16
};

// The half cases: T1 + T2 ends in a 5 at the fifth decimal and the single-precision T2, just below
// its decimal text, takes the sum below the half.
TEST(StubAcmeTolerance, RoundsAsTheStandardPrintsIt) {
    const ToleranceCase cases[] = {
        {1, 5, "0.00600", "0.0194", "0.493", "0.493"},    {2.125, 4, "0.00875", "0.0237", "0.602", "0.603"},
        {0.75, 6, "0.00520", "0.0174", "0.442", "0.443"}, {6, 2, "0.01470", "0.0359", "0.912", "0.912"},
        {0, 5, "0.00000", "0.0134", "0.340", "0.341"},
    };
    for (const ToleranceCase& c : cases) {
        const StubAcmeTolerance tolerance = stubAcmeTolerance(c.D, c.n);
        EXPECT_EQ(tolerance.t1, c.t1) << c.D << "-" << c.n;
        EXPECT_EQ(tolerance.t, c.t) << c.D << "-" << c.n;
        EXPECT_EQ(formatNumber(defaultNumberText(strictNumber(tolerance.t) * 25.4), "0.000"),
                  c.pitchToleranceMm)
            << c.D << "-" << c.n;
        EXPECT_EQ(formatNumber(defaultNumberText(tolerance.minorTolerance * 25.4), "0.000"),
                  c.minorToleranceMm)
            << c.D << "-" << c.n;
    }
}

TEST(StubAcmeTolerance, TheSinglePrecisionPitchTermDecidesTheHalf) {
    const StubAcmeTolerance tolerance = stubAcmeTolerance(2.125, 4);
    EXPECT_EQ(tolerance.t2, 0.015f);
    EXPECT_LT(static_cast<double>(tolerance.t2), 0.015);
    // In double precision the same sum would round up.
    EXPECT_EQ(formatNumber(0.00875 + 0.015, "0.0000"), "0.0238");
}

TEST(StubAcmeTolerance, NoPitchOrANegativeSizeStops) {
    EXPECT_THROW(stubAcmeTolerance(1, 0), CalculationStopped);
    EXPECT_THROW(stubAcmeTolerance(1, -4), CalculationStopped);
    EXPECT_THROW(stubAcmeTolerance(-1, 4), CalculationStopped);
}

TEST(StubAcmeClearance, ChangesAbove10ThreadsPerInch) {
    EXPECT_EQ(stubAcmeClearance(10), 0.02);
    EXPECT_EQ(stubAcmeClearance(10.5), 0.01);
    EXPECT_EQ(stubAcmeClearance(11), 0.01);
    EXPECT_EQ(stubAcmeClearance(2), 0.02);
}

StubAcmeLimits standardLimits(const StubAcmeSeriesRow& row, StubAcmeLimit limit) {
    switch (limit) {
        case StubAcmeLimit::s10:
            return {row.externalPitch.second, 0};
        case StubAcmeLimit::s13:
            return {row.externalMinor.first, 0};
        case StubAcmeLimit::s14:
            return {row.externalMinor.second, 0};
        case StubAcmeLimit::s21:
            return {row.internalPitch.first, 0};
        case StubAcmeLimit::s22:
            return {row.internalPitch.second, 0};
        case StubAcmeLimit::s26:
            return {row.internalMinor.second, 0};
    }
    return {};
}

TEST(StubAcmeOverrides, EachFixedValueIsTheStandardSeriesCell) {
    for (const StubAcmeOverride& o : StubAcmeOverrides) {
        const StubAcmeSeriesRow* row = nullptr;
        for (const StubAcmeSeriesRow& r : StubAcmeStandardTable) {
            if (r.externalMajor.first == o.D && r.threadsPerInch == o.threadsPerInch) row = &r;
        }
        ASSERT_NE(row, nullptr) << o.D << "-" << o.threadsPerInch;
        EXPECT_EQ(o.inches, standardLimits(*row, o.limit).first) << row->size;
    }
}

TEST(StubAcmeOverrides, ApplyOnlyToTheExactSize) {
    EXPECT_EQ(stubAcmeOverride(StubAcmeLimit::s21, 0.25, 16), 0.2312);
    EXPECT_EQ(stubAcmeOverride(StubAcmeLimit::s13, 0.3125, 14), 0.2597);
    EXPECT_EQ(stubAcmeOverride(StubAcmeLimit::s26, 0.625, 8), 0.5562);
    EXPECT_EQ(stubAcmeOverride(StubAcmeLimit::s21, 0.25, 14), std::nullopt);
    EXPECT_EQ(stubAcmeOverride(StubAcmeLimit::s21, 0.2500001, 16), std::nullopt);
    EXPECT_EQ(stubAcmeOverride(StubAcmeLimit::s26, 0.25, 16), std::nullopt);
    EXPECT_EQ(stubAcmeOverride(StubAcmeLimit::s10, 0.3125, 14), std::nullopt);
}

struct GaugeCase {
    double n;
    const char* written;  // the default text the box receives
    const char* shown;
};

TEST(StubAcmeGaugePitchTolerance, FiveBandsTakeEveryThreadCount) {
    const GaugeCase cases[] = {
        {13.0001, "0.0127", "0.013"}, {40, "0.0127", "0.013"},  {13, "0.01524", "0.015"},
        {9.5, "0.01524", "0.015"},    {9, "0.01778", "0.018"},  {5.5, "0.02032", "0.020"},
        {5.6, "0.01778", "0.018"},    {2.5, "0.0254", "0.025"}, {2.51, "0.02032", "0.020"},
        {1, "0.0254", "0.025"},       {-3, "0.0254", "0.025"},
    };
    for (const GaugeCase& c : cases) {
        const std::string text = defaultNumberText(stubAcmeGaugePitchTolerance(c.n));
        EXPECT_EQ(text, c.written) << c.n;
        EXPECT_EQ(formatNumber(text, "0.000"), c.shown) << c.n;
    }
}

TEST(StubAcmeOverWire, TheSwitchingAngleIsUnroundedFromTheRoundedDepth) {
    // 1/4-16, G 0.004: d2 = 25.4 × ((0.25 − 0.0188) − 0.004), with 0.3/16 = 0.01875 rounded up.
    const double expected =
        std::atan(1.5875 / ((25.4 * ((0.25 - 0.0188) - 0.004)) * 3.1415926)) * (180 / 3.1415926);
    EXPECT_EQ(stubAcmeSwitchingAngle(0.25, 16, 0.004), expected);
    EXPECT_GT(expected, 3);
    // 0.3/10 is 0.0300 exactly, so D = 0.03 gives a pitch diameter of 0.
    EXPECT_THROW(stubAcmeSwitchingAngle(0.03, 10, 0), CalculationStopped);
    EXPECT_THROW(stubAcmeSwitchingAngle(1, 0, 0), CalculationStopped);
}

TEST(StubAcmeOverWire, ALargeLeadAngleMeasuresMoreThanTheSmallAngleFormula) {
    const double P = 25.4 / 16;
    for (double d2 : {25.4 * (0.25 - 0.3 / 16 - 0.004), 25.4 * (0.25 - 0.3 / 16), 25.4 * 0.2417}) {
        for (auto ordinate : {StubAcmeWireOrdinate::Double, StubAcmeWireOrdinate::SingleAtStart}) {
            const double large = strictNumber(stubAcmeLargeLeadAngleM(d2, 0.866, P, ordinate));
            EXPECT_GT(large, acmeOverWireM(d2, 0.866, P)) << d2;
        }
    }
}

TEST(StubAcmeLimits, FormulaLimitsBeforeTheFixedValues) {
    struct Case {
        double D, n, T, minorTolerance, G;
        const char* values[18];  // majorMinimum ... internalMinorMm in the struct's order
    };
    const Case cases[] = {
        {1,
         5,
         0.0113,
         0.0194,
         0.008,
         {"0.99", "25.4", "0.932", "0.9207", "23.6728", "0.28702", "0.86", "21.844", "0.49276", "1.02",
          "1.0313", "25.908", "0.94", "0.9513", "23.876", "0.88", "0.89", "22.352"}},
        {0.75,
         7,
         0.0107,
         0.0189,
         0.007,
         {"0.742857142857143", "19.05", "0.700142857142857", "0.689442857142857", "17.7836285714286",
          "0.27178", "0.644285714285714", "16.3648571428571", "0.48006", "0.77", "0.7807", "19.558",
          "0.707142857142857", "0.717842857142857", "17.9614285714286", "0.664285714285714",
          "0.671428571428571", "16.8728571428571"}},
    };
    for (const Case& c : cases) {
        const StubAcmeWorkedLimits l = stubAcmeLimits(c.D, c.n, c.T, c.minorTolerance, c.G);
        const double values[] = {l.majorMinimum,         l.majorMm,
                                 l.pitchMaximum,         l.pitchMinimum,
                                 l.pitchMaximumMm,       l.toleranceMm,
                                 l.minorMaximum,         l.minorMaximumMm,
                                 l.minorToleranceMm,     l.internalMajorMinimum,
                                 l.internalMajorMaximum, l.internalMajorMm,
                                 l.internalPitchMinimum, l.internalPitchMaximum,
                                 l.internalPitchMm,      l.internalMinorMinimum,
                                 l.internalMinorMaximum, l.internalMinorMm};
        for (int i = 0; i < 18; ++i) EXPECT_EQ(text(values[i]), c.values[i]) << c.D << " " << i;
    }
}

// The GO plug's major diameter takes the Stub ACME clearance over D; the other plug sizes and
// lengths are the ACME plugs'.
TEST(StubAcmeLimits, PlugGauges) {
    EXPECT_EQ(text(acmeGoPlugMajorMm(1 + stubAcmeClearance(5), 5)), "25.654");
    EXPECT_EQ(text(acmeGoPlugMajorMm(0.5 + stubAcmeClearance(16), 16)), "12.827");
    EXPECT_EQ(text(acmePlugMinorMm(0.88)), "22.098");
    EXPECT_EQ(text(stubAcmeNotGoPlugMajorMm(1, 5)), "24.765");
    EXPECT_EQ(text(stubAcmeNotGoPlugMajorMm(1, 7)), "24.9464285714286");
    EXPECT_EQ(text(inchesToMm(0.9437)), "23.96998");
    EXPECT_EQ(text(acmeGoLength(5.08)), "40.64");
    EXPECT_EQ(text(acmeNotGoLength(5.08)), "25.4");
    EXPECT_EQ(text(acmeGoLength(25.4 / 7)), "29.0285714285714");
    EXPECT_EQ(text(stubAcmeExternalOverWireM(1, 5, 0.008, static_cast<float>(2.886), 5.08)),
              "28.2638581442333");
}

// The best wire of this shallow thread is the middle of the wires that measure it, 0.5711P; the 29°
// best wire 0.5165P rests on its root.
TEST(StubAcmeBestWire, TheMiddleOfTheWiresThatMeasure) {
    struct Case {
        double n;
        const char* text;
    };
    const Case cases[] = {{5, " 2.901046"}, {16, " 0.9065769"}, {10, " 1.450523"}, {1, " 14.50523"}};
    for (const Case& c : cases) {
        EXPECT_EQ(stubAcmeBestWireText(c.n), c.text) << c.n;
        const double P = 25.4 / c.n;
        EXPECT_TRUE(wireCanMeasure(StubAcmeProfile, P, strictNumber(c.text))) << c.n;
        EXPECT_FALSE(wireCanMeasure(StubAcmeProfile, P, bestWireDiameter(P, 29))) << c.n;
    }
    EXPECT_THROW(stubAcmeBestWireText(0), CalculationStopped);
}

// 1-5's plugs as the window sizes them (mm): GO major 25.654, pitch 23.876; NOT GO major 24.765, pitch
// 24.36876; both with the minor diameter limit 22.098.
TEST(StubAcmePlugProfile, EachPlugByItsOwnCrestAndRoot) {
    constexpr double P = 5.08;
    const WireRange go = measuringWireRange(gaugeProfile(StubAcmeProfile, P, 25.654, 23.876, 22.098), P);
    EXPECT_NEAR(go.minimum, 2.6866, 1e-4);  // its root, 0.175P below its pitch line
    EXPECT_NEAR(go.maximum, 3.0985, 1e-4);
    const WireRange notGo = measuringWireRange(gaugeProfile(StubAcmeProfile, P, 24.765, 24.36876, 22.098), P);
    EXPECT_NEAR(notGo.minimum, 2.5220, 1e-4);
    EXPECT_NEAR(notGo.maximum, 2.7294, 1e-4);  // its crest, 0.039P over its pitch line
    // The thread's root, 0.15P below the NOT GO plug's pitch line, would leave it no wire at all.
    const WireRange withThreadRoot =
        measuringWireRange(gaugeProfile(StubAcmeProfile, P, 24.765, 24.36876), P);
    EXPECT_GT(withThreadRoot.minimum, withThreadRoot.maximum);
}

// On every standard size each plug takes some wire, its M measurable.
TEST(StubAcmePlugProfile, EveryStandardSizesPlugsTakeAWire) {
    for (const StubAcmeSeriesRow& row : StubAcmeStandardTable) {
        const double D = row.externalMajor.first;
        const double n = row.threadsPerInch;
        const double P = 25.4 / n;
        const double minor = acmePlugMinorMm(row.internalMinor.first);
        const WireProfile go =
            gaugeProfile(StubAcmeProfile, P, acmeGoPlugMajorMm(D + stubAcmeClearance(n), n),
                         inchesToMm(row.internalPitch.first), minor);
        const WireProfile notGo = gaugeProfile(StubAcmeProfile, P, stubAcmeNotGoPlugMajorMm(D, n),
                                               inchesToMm(row.internalPitch.second), minor);
        for (const WireProfile& plug : {go, notGo}) {
            const WireRange range = measuringWireRange(plug, P);
            EXPECT_LT(range.minimum, range.maximum) << row.size;
        }
    }
}

}  // namespace
}  // namespace varnuk
