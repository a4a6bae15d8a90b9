// The part weights against volumes worked out independently: each part as a sum of cylinders and
// prisms with the π of its formula, to the digit its weight box shows.
#include <gtest/gtest.h>

#include <cmath>

#include "common/calculation_stop.h"
#include "common/numbers.h"
#include "weights/parts/first_weight_formulas.h"

namespace varnuk {
namespace {

// Four decimals of π and no more: with the full value the inch case below would come to about
// 101032.4 instead of 101029.4.
constexpr double Pi = 3.1415;

// The volume of a cylinder with the weight windows' π.
double cylinder(double D, double L) {
    return Pi * D * D / 4 * L;
}

std::string shown(double weight) {
    return formatNumber(weight, "0.000");
}
// A float is first turned into its default text, so its seven significant digits are all the
// pattern sees: a weight near 101029.42 reads "101029.4" and shows as "101029.400". Formatted
// directly, it would show digits that single precision does not hold.
std::string shown(float weight) {
    return formatNumber(defaultNumberText(weight), "0.000");
}

TEST(FirstWeightFormulas, FlangedBodyIsItsCylindersLessBoreAndHoles) {
    struct Case {
        FlangedBody part;
        const char* expected;
    };
    // The plain 100 by 100 cylinder is 785375 mm³, 6.165 kg at 7.85. Four holes of 10 through a
    // flange 10 thick take away 3141.5 mm³, about 0.025 kg, at either end, which leaves 6.141. The
    // last case has no fixed figure and is checked against the volume alone.
    const Case cases[] = {
        {{100, 10, 100, 10, 100, 0, 100, 7.85f, 0, 0, 0, 0, 1}, "6.165"},
        {{100, 10, 100, 10, 100, 0, 100, 7.85f, 4, 10, 0, 0, 1}, "6.141"},
        {{100, 10, 100, 10, 100, 0, 100, 7.85f, 0, 0, 4, 10, 1}, "6.141"},
        {{200, 20, 160, 15, 90, 40, 300, 7.85f, 6, 18, 4, 14, 3}, nullptr},
    };
    for (const Case& c : cases) {
        const FlangedBody& p = c.part;
        // The body fills what the two flanges leave of L, the bore runs through the whole length,
        // and a hole goes only as deep as its own flange.
        const double volume = cylinder(p.D1, p.T1) + cylinder(p.D2, p.T2) +
                              cylinder(p.Db, p.L - p.T1 - p.T2) - cylinder(p.d, p.L) -
                              p.N1 * cylinder(p.h1, p.T1) - p.N2 * cylinder(p.h2, p.T2);
        const double expected = volume * p.density * 1e-6 * p.count;
        const float weight = flangedBodyWeight(p, LengthUnit::Millimetre);
        EXPECT_EQ(shown(weight), shown(expected));
        if (c.expected) {
            EXPECT_EQ(shown(weight), c.expected);
        }
    }
}

TEST(FirstWeightFormulas, FlangedBodyInInchesShowsSevenDigits) {
    // 785375 cubic inches at 16387.064 mm³ each weigh about 101029.42 kg, and the seven digits of
    // a single end at 101029.4.
    const FlangedBody part{100, 10, 100, 10, 100, 0, 100, 7.85f, 0, 0, 0, 0, 1};
    EXPECT_EQ(shown(flangedBodyWeight(part, LengthUnit::Inch)), "101029.400");
}

TEST(FirstWeightFormulas, SteppedBushAndTube) {
    const SteppedBush bush{120, 40, 80, 150, 60, 30, 40, 7.85f, 2};
    // 150 is the whole length, so the step of 80 is 150 − 40 = 110 long, and the bore of 40 takes
    // what the bore of 60 leaves, 150 − 30 = 120.
    const double volume = cylinder(120, 40) + cylinder(80, 110) - cylinder(60, 30) - cylinder(40, 120);
    EXPECT_EQ(shown(steppedBushWeight(bush, LengthUnit::Millimetre)), shown(volume * 7.85 * 1e-6 * 2));

    // The blind bore is 60 deep: 785375 − 117806.25 = 667568.75 mm³, which is 5.2404146875 kg. The
    // aluminium case scales that figure by the ratio of the densities.
    const BlindBoredCylinder tube{100, 100, 50, 60, 7.85f};
    EXPECT_EQ(shown(blindBoredCylinderWeight(tube, LengthUnit::Millimetre)), "5.240");
    const BlindBoredCylinder aluminium{100, 100, 50, 60, 2.7f};
    EXPECT_EQ(shown(blindBoredCylinderWeight(aluminium, LengthUnit::Millimetre)),
              shown(5.2404146875 * 2.7 / 7.85));
}

TEST(FirstWeightFormulas, FlangedBushIsOnePartWithItsHoles) {
    // 120 includes the flange of 20, which leaves 100 for the step of 90. The 6 counts holes
    // through the flange, not parts.
    const FlangedBush bush{160, 20, 90, 120, 40, 7.85f, 6, 12};
    const double volume = cylinder(160, 20) + cylinder(90, 100) - cylinder(40, 120) - 6 * cylinder(12, 20);
    EXPECT_EQ(shown(flangedBushWeight(bush, LengthUnit::Millimetre)), shown(volume * 7.85e-6));
}

TEST(FirstWeightFormulas, CrossAndTeeBlocks) {
    EXPECT_EQ(shown(crossBlockWeight({200, 200, 100, 50, 40, 7.85, 1}, LengthUnit::Millimetre)), "26.764");
    EXPECT_EQ(shown(teeBlockWeight({200, 200, 100, 50, 40, 7.85, 1}, LengthUnit::Millimetre)), "28.148");
    // Without bores both weigh the solid block.
    EXPECT_EQ(shown(crossBlockWeight({200, 150, 80, 0, 0, 7.85, 3}, LengthUnit::Millimetre)), "56.520");
    EXPECT_EQ(shown(teeBlockWeight({200, 150, 80, 0, 0, 7.85, 3}, LengthUnit::Millimetre)), "56.520");
    // The cross: the crossing bore shortened by 0.85·d1; the tee: the branch down to the main bore.
    const double cross = 200.0 * 200 * 100 - cylinder(50, 200) - cylinder(40, 200 - 0.85 * 50);
    EXPECT_EQ(shown(crossBlockWeight({200, 200, 100, 50, 40, 7.85, 1}, LengthUnit::Millimetre)),
              shown(cross * 7.85e-6));
    // Here the bore of 50 is the branch and the bore of 40 runs the full 200. The branch is (200 −
    // 34) / 2 = 83 long.
    const double tee = 200.0 * 200 * 100 - cylinder(50, (200 - 0.85 * 40) / 2) - cylinder(40, 200);
    EXPECT_EQ(shown(teeBlockWeight({200, 200, 100, 50, 40, 7.85, 1}, LengthUnit::Millimetre)),
              shown(tee * 7.85e-6));
}

// The cap of a collar cut off by a flat c from the axis: R²·acos(c/R) − c·√(R² − c²) per unit length.
double segmentArea(double R, double c) {
    // At c = 0 this is the half circle and at c = R it is 0. R must be above 0 and c must not
    // exceed it, or acos and the root have no value.
    return R * R * std::acos(c / R) - c * std::sqrt(R * R - c * c);
}

TEST(FirstWeightFormulas, CollarFlatCutsOffItsSegment) {
    // L equals L3 and the remaining fields are 0, so the collar is all there is to weigh.
    auto shaft = [](double P) {
        FlatCollarShaft s{};
        s.D3 = 100;
        s.L3 = 100;
        s.L = 100;
        s.density = 7.85f;
        s.P = P;
        return s;
    };
    EXPECT_EQ(shown(flatCollarShaftWeight(shaft(0), LengthUnit::Millimetre)), "3.083");
    EXPECT_EQ(shown(flatCollarShaftWeight(shaft(50), LengthUnit::Millimetre)), "4.960");
    EXPECT_EQ(shown(flatCollarShaftWeight(shaft(100), LengthUnit::Millimetre)), "6.165");
    for (double P : {0.0, 20.0, 50.0, 80.0, 99.0}) {
        const double expected = (cylinder(100, 100) - segmentArea(50, P / 2) * 100) * 7.85e-6;
        EXPECT_EQ(shown(flatCollarShaftWeight(shaft(P), LengthUnit::Millimetre)), shown(expected)) << P;
    }
}

// With D3 = 0 there is no radius to measure the flat against, even at P = 0, and a P just over D3
// puts the flat outside the collar.
TEST(FirstWeightFormulas, CollarWithoutDiameterOrFlatBeyondItStops) {
    FlatCollarShaft s{};
    s.D3 = 0;
    s.L3 = 100;
    EXPECT_THROW(flatCollarShaftWeight(s, LengthUnit::Millimetre), CalculationStopped);
    s.D3 = 100;
    s.P = 100.01;
    EXPECT_THROW(flatCollarShaftWeight(s, LengthUnit::Millimetre), CalculationStopped);
}

TEST(FirstWeightFormulas, FlatCollarShaftIsItsStepsLessBoresAndHoles) {
    FlatCollarShaft s{};
    s.D1 = 200, s.T1 = 20, s.D2 = 80, s.D3 = 120, s.L3 = 60, s.D4 = 100, s.L4 = 50, s.D5 = 180, s.T5 = 25,
    s.L = 500;
    s.d1 = 40, s.l1 = 100, s.d3 = 50, s.l3 = 120, s.d2 = 30, s.N1 = 4, s.h1 = 18, s.N2 = 6, s.h2 = 14,
    s.P = 100;
    s.density = 7.85f;
    // The shaft of 80 takes what the other steps leave, 345, and the bore of 30 what the end bores
    // leave, 280. P = 100 puts the flat 50 from the axis of a collar of radius 60.
    const double volume = cylinder(200, 20) + cylinder(80, 500 - 20 - 25 - 50 - 60) + cylinder(120, 60) +
                          cylinder(100, 50) + cylinder(180, 25) - cylinder(40, 100) - 4 * cylinder(18, 20) -
                          6 * cylinder(14, 25) - cylinder(50, 120) - cylinder(30, 500 - 100 - 120) -
                          segmentArea(60, 50) * 60;
    EXPECT_EQ(shown(flatCollarShaftWeight(s, LengthUnit::Millimetre)), shown(volume * 7.85e-6));
}

// The main shaft's own length is not a field but the rest of the whole: 400 − 20 − 40 − 25 = 315
// for four steps, 300 − 30 − 50 = 220 for three.
TEST(FirstWeightFormulas, SteppedShaftsAndRing) {
    const FourStepShaft four{200, 20, 120, 40, 80, 180, 25, 400, 30, 7.85f, 4, 18, 6, 14};
    const double fourVolume = cylinder(200, 20) + cylinder(120, 40) + cylinder(80, 400 - 20 - 40 - 25) +
                              cylinder(180, 25) - cylinder(30, 400) - 4 * cylinder(18, 20) -
                              6 * cylinder(14, 25);
    EXPECT_EQ(shown(fourStepShaftWeight(four, LengthUnit::Millimetre)), shown(fourVolume * 7.85e-6));

    const ThreeStepShaft three{80, 120, 30, 60, 50, 300, 20, 7.85f};
    const double threeVolume =
        cylinder(80, 300 - 30 - 50) + cylinder(120, 30) + cylinder(60, 50) - cylinder(20, 300);
    EXPECT_EQ(shown(threeStepShaftWeight(three, LengthUnit::Millimetre)), shown(threeVolume * 7.85e-6));

    EXPECT_EQ(shown(holedRingWeight({100, 50, 10, 7.85f, 0, 0, 1}, LengthUnit::Millimetre)), "0.462");
    const double ringVolume = cylinder(300, 40) - cylinder(200, 40) - 8 * cylinder(18, 40);
    EXPECT_EQ(shown(holedRingWeight({300, 200, 40, 7.85f, 8, 18, 3}, LengthUnit::Millimetre)),
              shown(ringVolume * 7.85e-6 * 3));
}

// These formulas return such a result without a stop. With bore and shaft both 100 the volumes
// cancel, and LE leaves room for rounding below 0; a bore of 90 in a shaft of 80 gives about
// −1.048.
TEST(FirstWeightFormulas, BoresAsLargeAsTheShaftWeighNothingOrLess) {
    EXPECT_LE(fourStepShaftWeight({100, 10, 100, 10, 100, 100, 10, 100, 100, 7.85f, 0, 0, 0, 0},
                                  LengthUnit::Millimetre),
              0.0f);
    EXPECT_LT(threeStepShaftWeight({80, 80, 10, 80, 10, 100, 90, 7.85f}, LengthUnit::Millimetre), 0.0f);
}

// Every part in inches with its millimetre dimensions divided by 25.4 weighs what it weighs in
// millimetres, to the last digit of its kind. The sizes are whole multiples of 5 in (127 mm), which
// single precision holds exactly in both units.
TEST(FirstWeightFormulas, InchesGiveTheMillimetreWeight) {
    constexpr float I = 127;  // 5 in
    auto same = [](float mm, float inch) { EXPECT_EQ(defaultNumberText(mm), defaultNumberText(inch)); };
    same(flangedBodyWeight({4 * I, I, 3 * I, I, 2 * I, I, 8 * I, 7.85f, 0, 0, 0, 0, 2},
                           LengthUnit::Millimetre),
         flangedBodyWeight({20, 5, 15, 5, 10, 5, 40, 7.85f, 0, 0, 0, 0, 2}, LengthUnit::Inch));
    same(steppedBushWeight({4 * I, 2 * I, 3 * I, 8 * I, 2 * I, I, I, 7.85f, 1}, LengthUnit::Millimetre),
         steppedBushWeight({20, 10, 15, 40, 10, 5, 5, 7.85f, 1}, LengthUnit::Inch));
    same(flangedBushWeight({4 * I, I, 2 * I, 6 * I, I, 7.85f, 0, 0}, LengthUnit::Millimetre),
         flangedBushWeight({20, 5, 10, 30, 5, 7.85f, 0, 0}, LengthUnit::Inch));
    same(threeStepShaftWeight({2 * I, 3 * I, I, 2 * I, I, 8 * I, I, 7.85f}, LengthUnit::Millimetre),
         threeStepShaftWeight({10, 15, 5, 10, 5, 40, 5, 7.85f}, LengthUnit::Inch));
    same(fourStepShaftWeight({4 * I, I, 3 * I, I, 2 * I, 4 * I, I, 8 * I, I, 7.85f, 0, 0, 0, 0},
                             LengthUnit::Millimetre),
         fourStepShaftWeight({20, 5, 15, 5, 10, 20, 5, 40, 5, 7.85f, 0, 0, 0, 0}, LengthUnit::Inch));
    same(holedRingWeight({4 * I, 2 * I, I, 7.85f, 0, 0, 1}, LengthUnit::Millimetre),
         holedRingWeight({20, 10, 5, 7.85f, 0, 0, 1}, LengthUnit::Inch));
    same(crossBlockWeight({4 * I, 3 * I, 2 * I, I, I, 7.85, 1}, LengthUnit::Millimetre),
         crossBlockWeight({20, 15, 10, 5, 5, 7.85, 1}, LengthUnit::Inch));
    // Compared outside same, whose float parameters would narrow a double result before the texts
    // are made.
    EXPECT_EQ(defaultNumberText(teeBlockWeight({4 * I, 3 * I, 2 * I, I, I, 7.85, 1}, LengthUnit::Millimetre)),
              defaultNumberText(teeBlockWeight({20, 15, 10, 5, 5, 7.85, 1}, LengthUnit::Inch)));
    // This weight is compared to three decimals only, not to the last digit as the others are.
    EXPECT_EQ(
        formatNumber(blindBoredCylinderWeight({4 * I, 8 * I, 2 * I, 4 * I, 7.85f}, LengthUnit::Millimetre),
                     "0.000"),
        formatNumber(blindBoredCylinderWeight({20, 40, 10, 20, 7.85f}, LengthUnit::Inch), "0.000"));
}

}  // namespace
}  // namespace varnuk
