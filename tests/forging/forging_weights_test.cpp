// The weights of the forging window: the operand order of each term shows in the default text.

#include <gtest/gtest.h>

#include <limits>

#include "common/calculation_stop.h"
#include "common/numbers.h"
#include "forging/forging_weights.h"

namespace varnuk::forging {
namespace {

// Density comes first, then length, then diameter: 30 × 0.785375 × 80² × 7.85 / 1 000 000 is
// 1.1837, shown as 1.18. Swapping length and diameter changes the result, since the diameter alone
// is squared.
TEST(CylinderWeight, WeighsADiscAndItsForging) {
    EXPECT_EQ(formatNumber(cylinderWeight(7.85, 30, 80), "0.00"), "1.18");
    EXPECT_EQ(formatNumber(cylinderWeight(7.85, 37, 87), "0.00"), "1.73");
    EXPECT_EQ(formatNumber(cylinderWeight(7.85, 150, 300), "0.00"), "83.23");
    EXPECT_EQ(formatNumber(cylinderWeight(7.85, 162, 313), "0.00"), "97.85");
    // The default text shows far more digits than the two-decimal format, so it pins the factor
    // 0.785375, which is 3.1415 / 4; a fuller value of pi would fail here.
    EXPECT_EQ(defaultNumberText(cylinderWeight(7.85, 30, 50)), "0.46238953125");
}

TEST(CylinderWeight, ADensityOfZeroWeighsNothing) {
    EXPECT_EQ(formatNumber(cylinderWeight(0, 30, 80), "0.00"), "0.00");
}

// A result beyond the range of a double throws instead of coming back as infinity. The first call
// overflows through its dimensions, the second through the density.
TEST(CylinderWeight, AnOverflowStops) {
    EXPECT_THROW(cylinderWeight(7.85, 1e300, 1e300), CalculationStopped);
    EXPECT_THROW(cylinderWeight(1e308, 1e10, 1e10), CalculationStopped);
}

// Here diameter and its tolerance come before height and its tolerance, the reverse of
// cylinderWeight. 86 + 2/2 gives 87 and 36 + 2/2 gives 37, hence the cylinder of length 37 and
// diameter 87.
TEST(SolidForgingWeight, TakesHalfEachToleranceOnTheOutside) {
    EXPECT_EQ(solidForgingWeight(7.85, 86, 2, 36, 2), cylinderWeight(7.85, 37, 87));
    EXPECT_EQ(formatNumber(solidForgingWeight(7.85, 97, 2, 36, 2), "0.00"), "2.19");
    // A bore of diameter 0 and tolerance 0 takes nothing off a hollow forging.
    EXPECT_EQ(hollowForgingWeight(7.85, 97, 2, 36, 2, 0, 0), solidForgingWeight(7.85, 97, 2, 36, 2));
}

// Each end is a diameter followed by its own length, and the density comes last.
TEST(SteppedPartWeight, AddsTheTwoEnds) {
    EXPECT_EQ(formatNumber(steppedPartWeight(100, 200, 80, 400, 7.85), "0.00"), "28.11");
    EXPECT_EQ(formatNumber(steppedPartWeight(112, 224, 92, 400, 7.85), "0.00"), "38.20");
    EXPECT_EQ(formatNumber(steppedPartWeight(100, 80, 60, 120, 7.85), "0.00"), "7.60");
    EXPECT_EQ(formatNumber(steppedPartWeight(110.5, 89 + 1.5, 70.5, 120, 7.85), "0.00"), "10.49");
}

// A negative length is neither refused nor clamped: the second end adds about −2.22 to 18.50. The
// sum is compared with a tolerance of a few units in the last place.
TEST(SteppedPartWeight, ANegativeLengthGivesANegativeTerm) {
    const double whole = steppedPartWeight(100, 300, 60, -100, 7.85);
    EXPECT_LT(whole, cylinderWeight(7.85, 300, 100));
    EXPECT_DOUBLE_EQ(whole, cylinderWeight(7.85, 300, 100) + cylinderWeight(7.85, -100, 60));
}

// The order is outer diameter, height, bore. A bore of 120 in an outside of 100 gives a negative
// weight, not a stop.
TEST(DiscWithHoleWeight, TakesTheBoreOff) {
    EXPECT_EQ(defaultNumberText(discWithHoleWeight(7.85, 100, 160, 20)), "9.4697376");
    EXPECT_EQ(defaultNumberText(discWithHoleWeight(7.85, 100, 50, 120)), "-1.356342625");
}

// The bore is 8 + 5/2 = 10.5 wide and 168 − 3/2 = 166.5 high, while the outside is 169.5 high.
// Taking the bore over 169.5 would give 12.41, so even two decimals tell the heights apart.
TEST(DiscWithHoleWeight, TheForgingsBoreStandsOverTheHeightLessHalfItsTolerance) {
    EXPECT_EQ(formatNumber(discWithHoleForgingWeight(7.85, 108, 3, 168, 3, 8, 5), "0.00"), "12.42");
    const double expected = cylinderWeight(7.85, 169.5, 109.5) - cylinderWeight(7.85, 166.5, 10.5);
    EXPECT_EQ(discWithHoleForgingWeight(7.85, 108, 3, 168, 3, 8, 5), expected);
}

TEST(PrismWeight, WeighsASquareAndARectangularBar) {
    EXPECT_EQ(defaultNumberText(prismWeight(7.85, 2000, 21, 21)), "6.9237");
    EXPECT_EQ(formatNumber(prismWeight(7.85, 1200, 100, 100), "0.00"), "94.20");
    // 45.6000003814697 is 45.6 held in single precision and widened; a plain 45.6 would give
    // 62.4074375925 and fail.
    EXPECT_EQ(defaultNumberText(prismWeight(7.85, 1431, 45.6000003814697 + 2.5, 113 + 2.5)),
              "62.4074380874386");
    EXPECT_THROW(prismWeight(7.85, 1e300, 1e300, 1e300), CalculationStopped);
}

// Unlike the disc with a hole, the bore here shrinks: 41 − 4/2 = 39, taken over the outside's full
// 36 + 2/2 = 37.
TEST(HollowForgingWeight, TheBoreLosesHalfItsToleranceOverTheOutsidesHeight) {
    EXPECT_EQ(defaultNumberText(discWithHoleWeight(7.85, 90, 30, 50)), "1.03575255");
    EXPECT_EQ(defaultNumberText(hollowForgingWeight(7.85, 97, 2, 36, 2, 41, 4)), "1.84383066000625");
    EXPECT_EQ(formatNumber(hollowForgingWeight(7.85, 160, 4, 212, 7, 87, 7), "0.00"), "25.60");
}

// ρ (l × 0.785375 × d²) / 1 000 000 a cylinder, ρ (L (a b)) / 1 000 000 a prism, worked independently.
TEST(ForgingWeights, SteppedAndPrismForgings) {
    // The last length is the overall one, so the second end is 250 − 100 = 150 long.
    EXPECT_EQ(defaultNumberText(steppedProductWeight(80, 100, 50, 250, 7.85)), "6.25767165625");
    // Diameters become 87.5 and 57.5 and the first length 104 + 2/2 = 105, but the second length
    // stays 258 − 104 = 154, without the tolerance.
    EXPECT_EQ(defaultNumberText(steppedForgingWeight(86, 3, 104, 2, 56, 3, 258, 7.85)), "8.09532325082031");
    // Each dimension gains half its tolerance: 512 × 67.5 × 107.5.
    EXPECT_EQ(defaultNumberText(prismForgingWeight(7.85, 510, 4, 66, 3, 106, 3)), "29.16432");
    EXPECT_EQ(defaultNumberText(prismForgingWeight(7.85, 510, 4, 66, 3, 66, 3)), "18.31248");
}

}  // namespace
}  // namespace varnuk::forging
