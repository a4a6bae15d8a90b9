#include "threads/acme/acme_limits.h"

#include <gtest/gtest.h>

#include <string>

#include "common/calculation_stop.h"
#include "common/numbers.h"

namespace varnuk {
namespace {

std::string text(double value) {
    return defaultNumberText(value);
}

// Every expected text is worked independently in double precision, operand for operand, and written
// with 15 significant digits; the over-wire values from M = (d2 + w (1 / sin β + 1)) − (P / 2) / tan β,
// β = (29 / 2) × 3.1415 / 180.

TEST(AcmeLimits, InchLimitsAndMillimetres) {
    EXPECT_EQ(text(inchesToMm(0.7)), "17.78");
    EXPECT_EQ(text(inchSpanMm(1.0, 0.995)), "0.127");
    EXPECT_EQ(text(inchMinimum(0.9375, 0.0049)), "0.9326");
    EXPECT_EQ(text(acmeMajorMinimum(1, 5)), "0.99");    // 0.05 p below 12 threads per inch
    EXPECT_EQ(text(acmeMajorMinimum(1, 12)), "0.995");  // 0.005 from 12
    EXPECT_EQ(text(acmePitchMaximum(1, 0.2, 0.007)), "0.893");
    EXPECT_EQ(text(acmeMinorMaximum(1, 0.2, 0.02)), "0.78");
    EXPECT_EQ(text(acmeMinorMinimum(0.78, 0.0049)), "0.77265");
    EXPECT_EQ(text(acmeMinorToleranceMm(0.0049)), "0.18669");
}

TEST(AcmeLimits, ExternalOverWireChoosesByTheShownLeadAngle) {
    // 1-5 2G: d2 = 0.892 in, 4.0823°, the large-angle value to three decimals.
    const double d2 = (1 - 0.5 * (1.0 / 5) - 0.008) * 25.4;
    EXPECT_EQ(acmeExternalOverWireText(d2, d2, static_cast<float>(2.886), 25.4 / 5), "27.272");
    // 72.5 mm at 6 threads per inch leans 1.0648°: the small-angle value, unrounded.
    EXPECT_EQ(acmeExternalOverWireText(72.5, 72.5, static_cast<float>(2.05), 25.4 / 6), "74.5529961166829");
    EXPECT_THROW(acmeExternalOverWireText(1, 0, 2.05, 25.4 / 6), CalculationStopped);
}

TEST(AcmeLimits, InternalThread) {
    struct Case {
        double D, n;
        const char* values[11];  // goLength ... notGoMajorMm in the struct's order
    };
    const Case cases[] = {
        {1, 5, {"40.64", "25.4", "1.02", "1.04", "25.908", "0.9", "22.86", "0.8", "0.81", "20.32", "24.13"}},
        {0.5,
         16,
         {"12.7", "7.9375", "0.51", "0.52", "12.954", "0.46875", "11.90625", "0.4375", "0.4425", "11.1125",
          "12.303125"}},
    };
    for (const Case& c : cases) {
        const AcmeInternalLimits l = acmeInternalLimits(c.D, c.n, 25.4 / c.n);
        const double values[] = {l.goLength,       l.notGoLength,    l.majorMinimum,   l.majorMaximum,
                                 l.majorMinimumMm, l.pitchMinimum,   l.pitchMinimumMm, l.minorMinimum,
                                 l.minorMaximum,   l.minorMinimumMm, l.notGoMajorMm};
        for (int i = 0; i < 11; ++i) EXPECT_EQ(text(values[i]), c.values[i]) << c.D << " " << i;
    }
    EXPECT_EQ(text(acmeInternalPitchMaximum(1, 5, 0.0063)), "0.9063");
    EXPECT_EQ(text(acmeGoPlugMajorMm(1.02, 5)), "25.654");
    EXPECT_EQ(text(acmeGoPlugMajorMm(0.51, 16)), "12.827");
    EXPECT_EQ(text(acmePlugMinorMm(0.8)), "20.066");
    EXPECT_EQ(acmePlugMajorTolerance(10), 0.0508);
    EXPECT_EQ(acmePlugMajorTolerance(11), 0.0254);
}

TEST(AcmeLimits, WornPlugs) {
    const acme::PlugGaugeTolerances plug{0.007, 0.0095, 0.0075};
    const double w = static_cast<float>(2.886);
    EXPECT_EQ(text(acmeGoPlugWearM(22.86, plug, w, 5.08)), "27.4380581442333");
    EXPECT_EQ(text(acmeNotGoPlugWearM(23.02, plug, 0.0178, w, 5.08)), "27.5822581442333");
}

}  // namespace
}  // namespace varnuk
