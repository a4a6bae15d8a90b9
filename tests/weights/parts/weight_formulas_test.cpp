// The circular segment and the part weights of the second and third weight windows against volumes
// worked out independently (tori, frustums, tubes, discs with flats), each with its panel's π, to the
// digit its weight box shows.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/calculation_stop.h"
#include "common/numbers.h"
#include "weights/parts/circular_segment.h"
#include "weights/parts/second_weight_formulas.h"
#include "weights/parts/third_weight_formulas.h"

namespace varnuk {
namespace {

// The expected volumes need the panels' π: the true one is larger by about 3 parts in 100 000,
// which on 15.662 is nearly 0.0005, enough to turn the third decimal.
constexpr double Pi = 3.1415;

std::string shown(double weight, const char* pattern = "0.000") {
    return formatNumber(weight, pattern);
}
// Chosen by the formula's return type: a single is turned into its own default text first, so the
// pattern rounds the digits a single shows and not those of its widening to double.
std::string shown(float weight, const char* pattern = "0.000") {
    return formatNumber(defaultNumberText(weight), pattern);
}

// The expected area holds no π, so the one that turns the angle into degrees has to cancel against
// the one in the area. For c = 30 it is 2500 × acos 0.6 − 30 × 40, about 1118.24; a negative c
// makes the triangle term add.
TEST(CircularSegment, AreaIsTheSectorLessTheTriangleWhenBothPiAgree) {
    for (double pi : {3.1415926, 3.1415}) {
        for (double c : {-45.0, -30.0, -1.0, 0.0, 0.5, 10.0, 30.0, 49.0}) {
            const double R = 50;
            const double angle = segmentAngle(R, c, pi);
            const double area = segmentArea(R, c, angle, pi);
            EXPECT_NEAR(area, R * R * std::acos(c / R) - c * std::sqrt(R * R - c * c), 1e-9)
                << pi << " " << c;
        }
    }
}

TEST(CircularSegment, NoFlatDistanceGivesTheHalfDiscAndANegativeOneTheLargerPart) {
    const SegmentPi pi{3.1415926, 3.1415926};
    const CircularSegment half = circularSegmentWeight(50, 0, 100, 7.85, pi);
    // The half turn is 180 × π / 3.1415926, so the shortened π shows in the sixth decimal.
    EXPECT_EQ(defaultNumberText(half.angle), "180.000003070469");
    EXPECT_NEAR(half.area, std::numbers::pi * 2500 / 2, 1e-9);
    EXPECT_EQ(shown(half.weight), "3.083");
    const CircularSegment small = circularSegmentWeight(50, 30, 100, 7.85, pi);
    const CircularSegment large = circularSegmentWeight(50, -30, 100, 7.85, pi);
    // Flats at 30 and −30 cut the disc into two complementary parts, so together they give the
    // whole disc.
    EXPECT_NEAR(small.area + large.area, std::numbers::pi * 2500, 1e-9);
    EXPECT_EQ(shown(small.weight), "0.878");
    EXPECT_EQ(shown(large.weight), "5.288");
    EXPECT_GT(large.angle, 180);
    // Half the chord is √(50² − 30²) = 40.
    EXPECT_DOUBLE_EQ(segmentChord(50, 30), 80);
}

TEST(CircularSegment, TheFactorMultipliesTheArea) {
    const SegmentPi pi{Pi, Pi};
    const CircularSegment one = circularSegmentWeight(40, 25, 30, 7.85, pi);
    const CircularSegment two = circularSegmentWeight(40, 25, 30, 7.85, pi, 2);
    EXPECT_DOUBLE_EQ(two.area, 2 * one.area);
    // The area returned already holds the factor, so the weight must not apply it again. Dividing
    // by 1 000 000 turns mm³ times g/cm³ into kilograms.
    EXPECT_DOUBLE_EQ(two.weight, 30 * (7.85 * two.area) * (1.0 / 1000000));
}

// The flat must lie strictly inside the circle. At −50 the segment would be the full disc, yet it
// stops like the one at 50, and a radius of 0 stops whatever the distance.
TEST(CircularSegment, NoSegmentStops) {
    const SegmentPi pi{Pi, Pi};
    for (auto [R, c] : {std::pair{50.0, 50.0}, {50.0, 60.0}, {50.0, -50.0}, {0.0, 0.0}, {0.0, 10.0}}) {
        EXPECT_THROW(circularSegmentWeight(R, c, 10, 7.85, pi), CalculationStopped) << R << " " << c;
    }
}

// R × (angle × 0.017453), worked independently.
TEST(CircularSegment, ArcIsTheRadiusTimesTheAngleInRadians) {
    EXPECT_EQ(defaultNumberText(segmentArc(50, 73.74)), "64.349211");
    EXPECT_EQ(defaultNumberText(segmentArc(120, 151.045)), "316.3426062");
}

TEST(ThirdWeightFormulas, RingIsATorus) {
    for (auto [D, d] : {std::pair{200.0, 20.0}, {90.0, 12.5}, {1000.0, 60.0}}) {
        // The section's area π/4 × d² times the path π × D of its centre, so D is the mean
        // diameter of the ring.
        const double torus = Pi * Pi / 4 * D * d * d;
        EXPECT_EQ(shown(ringWeight(D, d, 7.85)), shown(torus * 7.85e-6)) << D;
    }
    EXPECT_EQ(shown(ringWeight(200, 20, 7.85)), "1.549");
}

TEST(ThirdWeightFormulas, ConesAreFrustumsLessTheirBore) {
    struct Case {
        float big, small, height, bore;
    };
    // The first cone has 100² + 100 × 60 + 60² = 19600, times π × 80 / 12, less a bore of 25132:
    // about 385357 mm³, or 3.025 kg. The second is a plain cylinder, whose half angle is 0.
    for (const Case& c : {Case{100, 60, 80, 20}, Case{50, 50, 40, 0}, Case{300, 120, 250, 80}}) {
        const double frustum = Pi * c.height / 12 * (c.big * c.big + c.big * c.small + c.small * c.small) -
                               Pi * c.bore * c.bore / 4 * c.height;
        // The fields run small end, bore, big end, height, an order unlike that of Case; all are
        // floats, so a swap would still compile.
        const ConeByDiameters cone{c.small, c.bore, c.big, c.height, 7.85f};
        EXPECT_EQ(shown(coneByDiametersWeight(cone, LengthUnit::Millimetre)), shown(frustum * 7.85f * 1e-6));
        const double inch = coneByDiametersWeight(cone, LengthUnit::Inch);
        // The tolerance grows with the weight, since the inch results are 16387.064 times larger.
        EXPECT_NEAR(inch, frustum * 7.85f * 1e-6 * 16387.064, 1e-9 * inch);
        // The same cone by its half angle.
        const double halfAngle = std::atan((c.big - c.small) / 2 / c.height) * 180 / Pi;
        // The degrees are made with the panel's Pi, so that the formula's way back to radians
        // restores the slope. The first cone gives atan(20 / 80), about 14.04°.
        const ConeByHalfAngle byAngle{c.bore, c.height, c.big, static_cast<float>(halfAngle), 7.85f};
        EXPECT_EQ(shown(coneByHalfAngleWeight(byAngle, LengthUnit::Millimetre)),
                  shown(frustum * 7.85f * 1e-6));
    }
}

TEST(ThirdWeightFormulas, AConeWhoseSideReachesTheAxisWithinItsHeightHasNoSmallEnd) {
    // B2, B3 (height), B4 (base), half angle, density: tan 26° is 0.4877, so the side of a base of
    // 100 reaches the axis at the height 102.5.
    EXPECT_FLOAT_EQ(coneSmallEnd({0, 80, 100, 0, 7.85f}), 100);
    // 100 − 2 × 80 × 0.4877 is about 21.96.
    EXPECT_NEAR(coneSmallEnd({0, 80, 100, 26, 7.85f}), 21.96, 0.01);
    // At a height of 120 the result is about −17: coneSmallEnd reports the missing end by its sign
    // and does not stop.
    EXPECT_LT(coneSmallEnd({0, 120, 100, 26, 7.85f}), 0);
}

TEST(ThirdWeightFormulas, CrossesAndValvesAreTheirCylindersLessTheirBores) {
    const ThreadedCross cross{100, 50, 200, 300, 80, 40, 7.85};
    EXPECT_EQ(shown(threadedCrossWeight(cross)), "15.662");
    // Dividing by the density and π/4 leaves the sum of diameter² × length, a whole number that
    // tests the geometry apart from π and rounding.
    EXPECT_DOUBLE_EQ(threadedCrossWeight(cross) / (7.85 * 0.785375e-6), 2540400);
    // A cast cross of plain flanges: the flanges alone.
    CastCross cast{};
    cast.verticalFlange = 300;
    cast.verticalFlangeThickness = 30;
    cast.density = 7.85;
    // The dimensions left at 0 add nothing, which leaves two discs of radius 150 and thickness 30.
    EXPECT_EQ(shown(castCrossWeight(cast)), shown(2 * Pi * 150 * 150 * 30 * 7.85e-6));
    // The combination valve without flats is its three cylinders less the axial bore.
    CombinationValve valve{};
    valve.q1 = 300;
    valve.q9 = 100;
    valve.q2 = 100;
    valve.q10 = 80;
    valve.q12 = 100;
    valve.q8 = 60;
    valve.q11 = 20;
    // Just inside the radius of 50, where the segment cut off is practically nothing; a flat
    // exactly on the circle would be no segment.
    valve.q5 = 50 - 1e-9;
    valve.q4 = 50 - 1e-9;
    valve.density = 7.85;
    // The third cylinder's length is what the other two leave of q1, 300 − 100 − 100 = 100, while
    // the bore of radius 10 runs through all 300.
    const double tubes = (Pi * 2500 * 100 + Pi * 1600 * 100 + Pi * 900 * 100 - Pi * 100 * 300) * 7.85e-6;
    EXPECT_EQ(shown(combinationValveWeight(valve)), shown(tubes));
    // The circle shrinks to nothing while its flats stay near 50, so no segment exists.
    valve.q9 = 0;
    EXPECT_THROW(combinationValveWeight(valve), CalculationStopped);
}

TEST(ThirdWeightFormulas, InchFormsUseTheProductOfPiAndTheInchFactor) {
    const ThreeBoreSleeve sleeve{0, 0, 0, 1, 0, 0, 1, 7.85};
    const double expected = PiInchVolumeFactor * 7.85 * (1.0 / 1000000) * 0.25;
    // Exact equality holds only if the formula works in double and narrows once, at the end.
    EXPECT_EQ(threeBoreSleeveWeight(sleeve, LengthUnit::Inch), static_cast<float>(expected));
    // The product of the two literals differs from this decimal in its last binary place, so
    // replacing it by the decimal would break exact comparisons.
    EXPECT_NE(PiInchVolumeFactor, 51479.961556);
    EXPECT_EQ(PiInchVolumeFactor, 3.1415 * 16387.064);
    const ThreeBoreSleeve mm{0, 0, 0, 25.4f, 0, 0, 25.4f, 7.85};
    EXPECT_EQ(shown(threeBoreSleeveWeight(mm, LengthUnit::Millimetre)),
              shown(threeBoreSleeveWeight(sleeve, LengthUnit::Inch)));
    // The rotary body: the same part in millimetres and in inches.
    RotaryBody body{10, 0, 10, 100, 0, 100, 0, 100, 100, 7.85, 1, 0, 0, 0, 0};
    RotaryBody inch{0.1, 0, 0.1, 1, 0, 1, 0, 1, 1, 7.85, 1, 0, 0, 0, 0};
    // A solid cylinder of 100 by 100; the inch body is held against its own, 1 by 1, with
    // 16387.064 mm³ to the cubic inch.
    const double solid = Pi * 2500 * 100 * 7.85e-6;
    EXPECT_NEAR(rotaryBodyWeight(body, LengthUnit::Millimetre), solid, 1e-12);
    EXPECT_NEAR(rotaryBodyWeight(inch, LengthUnit::Inch), Pi * 0.25 * 7.85e-6 * 16387.064, 1e-12);
}

TEST(ThirdWeightFormulas, TrapezoidAndChokeValveHoldTheirWeightInSinglePrecision) {
    EXPECT_EQ(shown(trapezoidPlateWeight({100, 50, 10, 60, 7.85f}), "0.00"), "0.31");
    ChokeValve choke{};
    choke.P5 = 1000;
    choke.P9 = 1000;
    choke.density = 78.59735f;
    // A single carries about seven significant digits, so the value ends at 123456.8 and the last
    // 0 comes from the pattern.
    EXPECT_EQ(shown(chokeValveWeight(choke), "0.00"), "123456.80");
}

// A combination valve without flats (each flat at the edge of its circle), worked independently:
// (3600 × 80 + 2025 × 70 + 625 × 100 − 225 × 250) × 3.1415 × 7.85 / 1 000 000 = 10.7520979, shown to
// three decimals as the float 10.752.
TEST(ThirdWeightFormulas, CombinationValveShownWeightIsRoundedToThreeDecimalsThenSingle) {
    CombinationValve valve{};
    valve.q1 = 250;
    valve.q2 = 80;
    valve.q8 = 50;
    valve.q9 = 120;
    valve.q10 = 90;
    valve.q11 = 30;
    valve.q12 = 70;
    valve.q4 = valve.q5 = 60 - 1e-9;
    valve.density = 7.85;
    // 10.7520979 narrowed directly would be a different single, so this exact comparison proves
    // that the rounding to three decimals comes first.
    EXPECT_EQ(combinationValveShownWeight(valve), 10.752f);
    valve.density = 1;  // 1.369694 shows 1.370
    EXPECT_EQ(combinationValveShownWeight(valve), 1.37f);
}

TEST(SecondWeightFormulas, TubesAndSleevesAreDifferencesOfCylinders) {
    // In diameter² × length: 100² × 200, less 60² × 50, less 40² over the remaining 150, leaves 1
    // 580 000; times π/4 and the density this is 9.741.
    EXPECT_EQ(shown(twoBoreSleeveWeight({100, 60, 50, 40, 200, 7.85f}, LengthUnit::Millimetre)), "9.741");
    EXPECT_EQ(shown(squareTubeWeight(50, 5, 1000, 7.85, LengthUnit::Millimetre)), "7.065");
    // Walls of 20 meet in the middle of a side of 40, so the tube is solid, which is allowed.
    EXPECT_EQ(squareTubeWeight(40, 20, 1000, 7.85, LengthUnit::Millimetre), 1000 * 7.85 * 1600 / 1000000);
    EXPECT_DOUBLE_EQ(rectangularTubeWeight(50, 50, 5, 1000, 7.85, LengthUnit::Millimetre),
                     squareTubeWeight(50, 5, 1000, 7.85, LengthUnit::Millimetre));
    EXPECT_DOUBLE_EQ(squareTubeWeight(2, 0.2, 40, 7.85, LengthUnit::Inch),
                     squareTubeWeight(2, 0.2, 40, 7.85, LengthUnit::Millimetre) * 16387.064);
    // Both depths are measured from the same end: the 40 bore stops at 50 like the 60 one, so it
    // has no length, and the 30 bore takes the other 150.
    const ThreeStepBoreSleeve same{100, 200, 60, 50, 40, 50, 30, 7.85};
    EXPECT_EQ(shown(threeStepBoreSleeveWeight(same, LengthUnit::Millimetre)),
              shown((Pi * 2500 * 200 - Pi * 225 * 150 - Pi * 900 * 50) * 7.85e-6));
}

TEST(SecondWeightFormulas, WeldNeckFlangeCountsItsNeckByTheMeanRadius) {
    const WeldNeckFlange flange{200, 20, 100, 80, 80, 50, 4, 18, 7.85};
    // The neck runs from 100 to 80 in diameter over 80 − 20 = 60. A true frustum would be about
    // 0.012 kg heavier, so the two methods differ in the digits shown.
    const double r = 45;
    const double volume = Pi * 1e4 * 20 + Pi * r * r * 60 - 4 * Pi * 81 * 20 - Pi * 625 * 80;
    EXPECT_EQ(shown(weldNeckFlangeWeight(flange, LengthUnit::Millimetre)), shown(volume * 7.85e-6));
    // Rounding twice is visible: the weight is about 6.536, becomes 6.54 at two decimals, and is
    // then written with three.
    EXPECT_EQ(
        formatNumber(formatNumber(weldNeckFlangeWeight(flange, LengthUnit::Millimetre), "0.00"), "0.000"),
        "6.540");
}

TEST(SecondWeightFormulas, SectionsByMaterial) {
    EXPECT_EQ(shown(barWeight(BarShape::Round, SectionMaterial::CarbonSteel, 20, 1000, 1)), "2.466");
    // The last argument is the number of pieces, here 2.
    EXPECT_EQ(shown(barWeight(BarShape::Round, SectionMaterial::Copper, 20, 1000, 2)), "5.592");
    EXPECT_EQ(shown(plateWeight(SectionMaterial::Aluminium, 1000, 500, 10, 1)), "13.710");
    // The square coefficient is the specific gravity per 1000; the round one about π/4 of it.
    for (std::size_t m = 0; m < SectionMaterialCount; ++m) {
        EXPECT_DOUBLE_EQ(BarMassCoefficient[1][m] * 1000, SectionDensity[m]) << m;
        EXPECT_NEAR(BarMassCoefficient[0][m] / BarMassCoefficient[1][m], std::numbers::pi / 4, 0.002) << m;
        // √3/2 is the area of a regular hexagon against the square of its width across flats.
        EXPECT_NEAR(BarMassCoefficient[2][m] / BarMassCoefficient[1][m], std::sqrt(3.0) / 2, 0.001) << m;
    }
    // A tube with no bore is a solid cylinder of the material; with d = D it weighs nothing.
    EXPECT_EQ(shown(sectionTubeWeight(SectionMaterial::Brass, 100, 0, 1000, 1)),
              shown(Pi * 2500 * 8.5 * 1000 * 1e-6));
    EXPECT_EQ(sectionTubeWeight(SectionMaterial::Brass, 100, 100, 1000, 1), 0.0f);
}

TEST(SecondWeightFormulas, DiscWithTwoFlatsIsTheDiscLessTwoSegments) {
    const float rho = 7.85f;
    EXPECT_EQ(shown(flattedDiscWeight({100, 60, 10, rho}, LengthUnit::Millimetre)), "0.441");
    // Flats 60 apart lie 30 from the centre, with half chords of 40. The two segments take about
    // 2236.5 of the disc's 7853.75 mm².
    const double twoSegments = 2 * (2500 * std::acos(30.0 / 50) - 30 * 40);
    EXPECT_EQ(shown(flattedDiscWeight({100, 60, 10, rho}, LengthUnit::Millimetre)),
              shown((Pi * 2500 - twoSegments) * 10 * 1e-6 * rho));
    // Flats as far apart as the diameter only touch the circle; here that gives the whole disc and
    // no stop, unlike circularSegmentWeight with its flat at the radius.
    EXPECT_EQ(shown(flattedDiscWeight({100, 100, 10, rho}, LengthUnit::Millimetre)),
              shown(Pi * 2500 * 10 * 1e-6 * rho));
    EXPECT_THROW(flattedDiscWeight({100, 0, 10, rho}, LengthUnit::Millimetre), CalculationStopped);
    EXPECT_THROW(flattedDiscWeight({100, 120, 10, rho}, LengthUnit::Millimetre), CalculationStopped);
}

}  // namespace
}  // namespace varnuk
