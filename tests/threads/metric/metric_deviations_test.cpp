#include "threads/metric/metric_deviations.h"

#include <gtest/gtest.h>

#include <string>

#include "common/calculation_stop.h"
#include "common/numbers.h"
#include "threads/metric/iso_tolerance_formulas.h"
#include "threads/metric/plug_gauges.h"
#include "threads/metric/standard_plug_gauges.h"

namespace varnuk {
namespace {

std::string text(double value) {
    return defaultNumberText(value);
}

// Expected texts worked independently in double precision, written with 15 significant digits.
TEST(MetricDeviations, LimitsFromDeviationsAsShown) {
    EXPECT_EQ(text(lowerDeviationOf(0.236)), "-0.236");
    EXPECT_EQ(text(diameterLimit(10, -0.032)), "9.968");
    EXPECT_EQ(text(externalLowerDeviation(-0.032, -0.236)), "-0.268");
    EXPECT_EQ(text(internalUpperDeviation(0.032, 0.236)), "0.268");
    EXPECT_THROW(internalUpperDeviation(1e308, 1e308), CalculationStopped);
    EXPECT_EQ(text(standardGoPlugMinorDiameter(8.376, 0.032)), "8.408");
    EXPECT_THROW(standardGoPlugMinorDiameter(1e308, 1e308), CalculationStopped);
    EXPECT_EQ(text(plugMajorDiameterTolerance(0.012)), "-0.024");
    EXPECT_EQ(text(plugPitchDiameterTolerance(0.012)), "-0.012");
}

TEST(MetricDeviations, FormulaValuesInMillimetres) {
    EXPECT_EQ(text(micrometresToMm(-32)), "-0.032");
    EXPECT_EQ(text(isoMajorDiameterLowerDeviation(-32, 236)), "-0.268");
    EXPECT_EQ(text(isoMajorDiameterLowerDeviation(-38, 150)), "-0.188");
    // EI of G at P 1.5 is 31.5 µm.
    EXPECT_EQ(text(isoInternalPitchUpperDeviationG(0.2, 1.5)), "0.2315");
    // At P 1.23456 EI is 28.58016 µm: the pitch diameter takes all of it, the minor diameter 28.580.
    EXPECT_EQ(text(isoInternalPitchUpperDeviationG(0.3, 1.23456)), "0.32858016");
    EXPECT_EQ(text(isoInternalMinorUpperDeviationG(0.3, 1.23456)), "0.32858");
    EXPECT_EQ(text(singleRepresentativeDiameter(10)), "8.31999969482422");
    EXPECT_EQ(text(singleRepresentativeDiameter(20)), "16.4750003814697");
}

}  // namespace
}  // namespace varnuk
