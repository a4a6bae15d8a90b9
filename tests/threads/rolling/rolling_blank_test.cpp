#include "threads/rolling/rolling_blank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/calculation_stop.h"
#include "common/numbers.h"

namespace varnuk::rolling {
namespace {

TEST(RollingBlankDiameter, IsThePitchDiameterWhenCrestAndRootLieOnIt) {
    for (double d2 : {0.5, 9.026, 28.376, 300.0}) {
        EXPECT_DOUBLE_EQ(rollingBlankDiameter(1.5, d2, d2, d2), d2) << d2;
    }
}

// One pitch of the rolled 60° profile with flat crest and root, the tooth P/2 wide at d2, turned
// about the axis: the cylinder of the same volume and length has the blank's diameter.
double numericalBlankDiameter(double P, double d2, double da, double df) {
    const double t = std::tan(std::acos(-1.0) / 6);
    const double R2 = d2 / 2, Ra = da / 2, Rf = df / 2;
    // The tooth's axial width at radius r, clipped to the pitch and to nothing.
    auto width = [&](double r) { return std::clamp(P / 2 - 2 * t * (r - R2), 0.0, P); };
    // Volume per pitch: the root cylinder and, above it, shells 2πr·w(r)·dr (Simpson's rule).
    const int n = 20000;
    const double h = (Ra - Rf) / n;
    double sum = 0;
    for (int i = 0; i <= n; ++i) {
        const double r = Rf + i * h;
        const double f = 2 * r * width(r);
        sum += (i == 0 || i == n ? 1 : (i % 2 ? 4 : 2)) * f;
    }
    const double r0Squared = Rf * Rf + sum * h / 3 / P;
    return 2 * std::sqrt(r0Squared);
}

TEST(RollingBlankDiameter, HoldsTheVolumeOfTheRolledProfile) {
    struct Profile {
        double P, d2, da, df;
    };
    // Crest and root flats of the metric offsets (M10×1.5 and M3×0.5 at their largest pitch
    // diameters) and of a deep profile.
    const Profile profiles[] = {
        {1.5, 8.95, 8.95 + 2 * 0.467, 8.95 - 0.926},
        {0.5, 2.65, 2.65 + 2 * 0.15, 2.65 - 0.338},
        {2.0, 14.6, 14.6 + 1.2, 14.6 - 1.1},
    };
    for (const Profile& p : profiles) {
        EXPECT_NEAR(rollingBlankDiameter(p.P, p.d2, p.da, p.df),
                    numericalBlankDiameter(p.P, p.d2, p.da, p.df), 1e-6)
            << p.P << " " << p.d2;
    }
}

TEST(RollingBlankDiameter, StopsOnZeroPitchAndNegativeRadicand) {
    EXPECT_THROW(rollingBlankDiameter(0, 9, 9.5, 8.5), CalculationStopped);
    // A root far below a tiny crest: more metal leaves than the profile holds.
    EXPECT_THROW(rollingBlankDiameter(10, 0.5, 0.5, -20), CalculationStopped);
}

TEST(BlankToleranceCap, ShowsTheSpreadBelowATenthAndATenthFromThere) {
    EXPECT_DOUBLE_EQ(cappedBlankTolerance(0.099), 0.099);
    EXPECT_DOUBLE_EQ(cappedBlankTolerance(0.1), 0.1);
    EXPECT_DOUBLE_EQ(cappedBlankTolerance(0.25), 0.1);
    // From the two shown diameters: their spread worked independently, capped above 0.1.
    EXPECT_EQ(defaultNumberText(blankTolerance(10.35, 10.28)), "0.0700000000000003");
    EXPECT_EQ(defaultNumberText(blankTolerance(8.123, 8.1)), "0.0229999999999997");
    EXPECT_EQ(blankTolerance(10.5, 10.28), 0.1);
    EXPECT_EQ(blankTolerance(10.28, 10.28), 0);
}

// The largest blank below the smallest, as the boxes show them, is no pair; one alone stays alone.
TEST(BlankPair, GivesNeitherWhereTheLargestShowsBelowTheSmallest) {
    struct Case {
        std::optional<double> largest, smallest;
        bool pair;
    };
    const Case cases[] = {
        {9.026, 8.9, true},          {2.6071, 2.6065, true},  // both show 2.607: a spread of 0
        {2.607, 2.6106, false},                               // 2.607 below 2.611
        {std::nullopt, 0.559, true}, {0.559, std::nullopt, true},
    };
    for (const Case& c : cases) {
        const BlankPair pair = blankPair(c.largest, c.smallest);
        if (c.pair) {
            EXPECT_EQ(pair.largest, c.largest);
            EXPECT_EQ(pair.smallest, c.smallest);
        } else {
            EXPECT_FALSE(pair.largest || pair.smallest) << *c.largest << " " << *c.smallest;
        }
    }
}

}  // namespace
}  // namespace varnuk::rolling
