#include <gtest/gtest.h>

#include <string>

#include "common/calculation_stop.h"
#include "threads/rolling/metric_blank.h"
#include "threads/rolling/rolling_blank.h"
#include "threads/rolling/unified_blank.h"
#include "threads/shared/three_wire.h"

namespace varnuk::rolling {
namespace {

std::string stopMessage(const MetricBlankInput& in) {
    try {
        metricBlankTerms(in);
    } catch (const CalculationStopped& stop) {
        return stop.message().empty() ? "(stop)" : stop.message();
    }
    return "(none)";
}

struct StopCase {
    double d;
    double P;
    const char* grade;
    const char* position;
    const char* message;
};

TEST(MetricBlankTerms, StopWhereTheTablesHoldNothingForTheThread) {
    const StopCase cases[] = {
        {10, 0.45, "6", "e", NoEPositionMessage},
        {10, 0.475, "6", "e", NoEPositionMessage},
        {10, 0.32, "6", "f", NoFPositionMessage},
        {10, 0.1, "6", "g", "螺纹无参数"},
        {10, 12.5, "6", "g", "螺纹无参数"},
        {10, 12.5, "6", "e", "螺纹无参数"},
        {10, 1.5, "6", "G", "螺纹无参数"},
        {10, 1.5, "6", "", "螺纹无参数"},
        {10, 1.5, "9", "h", "螺纹无参数"},
        {10, 1.5, "", "h", "螺纹无参数"},
        {10, 0.75, "8", "h", "螺纹无参数"},
        {10, 0.8, "8", "h", "螺纹无参数"},
        {2, 0.3, "7", "h", "螺纹无参数"},
        {0.99, 0.2, "6", "h", "螺纹无参数"},
        {400, 1, "6", "h", "螺纹无参数"},
        // The position's message comes before the grade's.
        {10, 0.45, "9", "e", NoEPositionMessage},
        {10, 1.5, "6", "h", "(none)"},
        {10, 12.5, "6", "h", "(none)"},
        // Va and V without a row stay 0; the Td2 of the interval stands.
        {8, 1.1, "6", "h", "(none)"},
    };
    for (const StopCase& c : cases) {
        EXPECT_EQ(stopMessage({c.d, static_cast<float>(c.P), c.grade, c.position}), c.message)
            << c.d << " " << c.P << " " << c.grade << c.position;
    }
}

TEST(MetricBlankLimits, ReduceThePitchDiameterByTheCoatingAndTheErrorTerms) {
    // M10×1.5 6h: Va 30, V 0.03, L 12, Td2 0.132 (TR 18, ZR 8), c1..c4 of 1.5.
    const MetricBlankTerms terms = metricBlankTerms({10, 1.5f, "6", "h"});
    const MetricBlankLimits a = metricBlankLimits(terms, 0);
    const double d2c = 10 - 0.64952 * 1.5;
    const double fAlpha = (30 * (0.36 * 1.5)) * 0.001;
    const double fP = ((0.03 / 25) * 1.732) * 12;
    const double fG = (8 + 18 / 2.0) * 0.001;
    EXPECT_EQ(a.maximum.d2, ((d2c - fP) - fAlpha) - fG);
    EXPECT_EQ(a.maximum.da, a.maximum.d2 + 2 * 0.467);
    EXPECT_EQ(a.maximum.df, a.maximum.d2 - 0.926);
    EXPECT_EQ(a.minimum.d2, d2c - 0.132);
    EXPECT_EQ(a.minimum.da, a.minimum.d2 + 1.004);
    EXPECT_EQ(a.minimum.df, a.minimum.d2 - 2 * 0.433);

    const MetricBlankLimits coated = metricBlankLimits(terms, 0.01);
    EXPECT_NEAR(a.maximum.d2 - coated.maximum.d2, 0.04, 1e-12);
    const EmpiricalBlank bare = empiricalBlankDiameters(10, a);
    const EmpiricalBlank thin = empiricalBlankDiameters(10, coated);
    EXPECT_EQ(bare.maximum, "9.065");
    EXPECT_EQ(thin.maximum, "9.025");
    EXPECT_EQ(bare.minimum, "8.854");
    EXPECT_EQ(thin.minimum, "8.814");
}

// A limit whose rolled root reaches the axis leaves no core to roll: the volume formula, which squares
// the root diameter, would give a plausible blank for it. The root diameter 0 is the edge.
TEST(RolledBlankDiameter, NoneWhereTheRootIsZeroOrLess) {
    EXPECT_EQ(rolledBlankDiameter(1.5, {9.026, 9.026, 9.026}), 9.026);
    const double withRoot = *rolledBlankDiameter(1.5, {0.95, 0.95 + 0.934, 0.95 - 0.926});
    EXPECT_GT(withRoot, 0.95 - 0.926);
    EXPECT_LT(withRoot, 0.95 + 0.934);
    EXPECT_FALSE(rolledBlankDiameter(1.5, {0.926, 0.926 + 0.934, 0}));
    EXPECT_FALSE(rolledBlankDiameter(1.5, {0.5, 0.5 + 0.934, 0.5 - 0.926}));
    // A pitch diameter below 0, as 1/16-8 has, would give the blank of a mirrored profile.
    EXPECT_FALSE(rolledBlankDiameter(3.175, {-0.475, -0.475 + 1.99, -0.475 - 1.932}));
}

// An empirical blank of 0 or less is none: M10x1.5 6h (9.065 and 8.854 bare) under a coating of
// 2.25 keeps the largest blank only, under 100 neither.
TEST(EmpiricalBlankDiameters, EmptyWhereTheBlankComesOutZeroOrLess) {
    const MetricBlankTerms terms = metricBlankTerms({10, 1.5f, "6", "h"});
    const EmpiricalBlank thick = empiricalBlankDiameters(10, metricBlankLimits(terms, 2.25));
    EXPECT_EQ(thick.maximum, "0.0649999999999995");
    EXPECT_EQ(thick.minimum, "");
    const EmpiricalBlank edge = empiricalBlankDiameters(10, metricBlankLimits(terms, 2.26625));
    EXPECT_EQ(edge.maximum, "");
    const EmpiricalBlank none = empiricalBlankDiameters(10, metricBlankLimits(terms, 100));
    EXPECT_EQ(none.maximum, "");
    EXPECT_EQ(none.minimum, "");
}

TEST(UnifiedRolledProfileTable, HoldsTwentyOneThreadCountsFromEightyToEight) {
    EXPECT_EQ(std::size(UnifiedRolledProfileTable), 21u);
    EXPECT_EQ(unifiedRolledProfile(13)->k4, 0.650);
    EXPECT_EQ(unifiedRolledProfile(27), nullptr);
    EXPECT_EQ(unifiedRolledProfile(4), nullptr);
}

TEST(UnifiedBlankLimits, FollowTheUnifiedRules) {
    // Half an inch as the inch tab forms it from 0 + 1/2.
    const double half = mixedInchDiameter(0, 1, 2, "");
    EXPECT_EQ(unifiedBlankLimits(half, 13, unified::UnifiedClass::A2).Td2, 0.004964);
    const UnifiedBlankLimits twelve = unifiedBlankLimits(half, 12, unified::UnifiedClass::A2);
    EXPECT_DOUBLE_EQ(twelve.LE, 0.75);
    EXPECT_EQ(twelve.Td2, 0.005351);
    EXPECT_DOUBLE_EQ(unifiedBlankLimits(7, 4, unified::UnifiedClass::A2).LE, 2.25);
    // Without a row every offset is 0: crest and root lie on the pitch diameter.
    const UnifiedBlankLimits bare = unifiedBlankLimits(half, 27, unified::UnifiedClass::A2);
    EXPECT_EQ(bare.minimum.da, bare.minimum.d2);
    EXPECT_EQ(bare.minimum.df, bare.minimum.d2);
    EXPECT_THROW(unifiedBlankLimits(half, 0, unified::UnifiedClass::A2), CalculationStopped);
    EXPECT_THROW(unifiedBlankLimits(half, -13, unified::UnifiedClass::A2), CalculationStopped);
    EXPECT_THROW(unifiedBlankLimits(0, 13, unified::UnifiedClass::A2), CalculationStopped);
}

}  // namespace
}  // namespace varnuk::rolling
