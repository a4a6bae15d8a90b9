#include "calculators/compression_spring.h"

#include <gtest/gtest.h>

#include <string>

#include "common/calculation_stop.h"
#include "common/numbers.h"

namespace varnuk {
namespace {

TEST(PreferredCoilCounts, AscendWithoutEleven) {
    EXPECT_EQ(PreferredCoilCounts.front(), 2);
    EXPECT_EQ(PreferredCoilCounts.back(), 30);
    for (std::size_t i = 1; i < PreferredCoilCounts.size(); ++i) {
        EXPECT_LT(PreferredCoilCounts[i - 1], PreferredCoilCounts[i]) << i;
        EXPECT_NE(PreferredCoilCounts[i], 11) << i;
    }
}

TEST(PreferredCoilCount, RaisesToTheNextPreferredCountOnly) {
    struct Case {
        float computed, preferred;
    };
    const Case cases[] = {
        {0.001f, 2},       {1.5f, 2},      {2, 2},         {2.1f, 2.25f}, {2.25f, 2.25f},
        {3.857421875f, 4}, {10.5f, 10.5f}, {10.7f, 11.5f}, {11, 11.5f},   {14.6f, 15},
        {29, 30},          {30, 30},       {31, 31},       {0, 0},        {-3, -3},
    };
    for (const Case& c : cases) EXPECT_EQ(preferredCoilCount(c.computed), c.preferred) << c.computed;
}

struct Shown {
    std::string index, activeCoils, totalCoils, freeLength, pitch, helixAngle, developedLength, slenderness,
        outerDiameter, workingHeight, solidHeight, solidLoad;
};

Shown shown(const SpringDesign& s) {
    return {formatNumber(s.springIndex, "0.00"),   formatNumber(s.activeCoils, "0.0"),
            formatNumber(s.totalCoils, "0.0"),     formatNumber(s.freeLength, "0"),
            formatNumber(s.pitch, "0.00"),         formatNumber(s.helixAngle, "0.00"),
            formatNumber(s.developedLength, "0"),  formatNumber(s.slenderness, "0.00"),
            formatNumber(s.outerDiameter, "0.00"), defaultNumberText(s.workingHeight),
            formatNumber(s.solidHeight, "0"),      formatNumber(s.solidLoad, "0")};
}

// d 2.5, D2 20, G 79, H1 50, F1 100, F2 250, λ 12. γ = arctan(13.5625 / 62.8) = 0.21270 rad = 12.187°
// (with 180 / 3.1415), L = 62.8 · 6 / cos γ = 385.49.
TEST(DesignSpring, MatchesTheWorkedExample) {
    const SpringDesign s = designSpring({20, 2.5f, 79, 50, 100, 250, 12});
    EXPECT_EQ(s.rate, 12.5f);
    EXPECT_EQ(s.maxDeflection, 20);
    EXPECT_EQ(s.activeCoils, 4);  // computed 3.857, raised to the preferred 4
    EXPECT_EQ(s.pitch, 13.5625f);
    const Shown t = shown(s);
    EXPECT_EQ(t.index, "8.00");
    EXPECT_EQ(t.activeCoils, "4.0");
    EXPECT_EQ(t.totalCoils, "6.0");
    EXPECT_EQ(t.freeLength, "58");
    EXPECT_EQ(t.pitch, "13.56");
    EXPECT_EQ(t.helixAngle, "12.19");
    EXPECT_EQ(t.developedLength, "385");
    EXPECT_EQ(t.slenderness, "2.90");
    EXPECT_EQ(t.outerDiameter, "22.50");
    EXPECT_EQ(t.workingHeight, "38");
    EXPECT_EQ(t.solidHeight, "14");
    EXPECT_EQ(t.solidLoad, "553");
}

// A pitch equal to the mean circumference (t = 31.4 on D2 = 10) winds the wire at 45°, and one coil
// is then √2 times the circumference: the angle is the arc tangent, not the ratio read as radians.
TEST(DesignSpring, HelixAngleIsTheArcTangentOfPitchOverCircumference) {
    const SpringDesign s = designSpring({10, 1, 320, 127.1f, 0, 100, 10});
    EXPECT_EQ(s.activeCoils, 4);
    EXPECT_EQ(formatNumber(s.pitch, "0.00"), "31.40");
    EXPECT_EQ(formatNumber(s.helixAngle, "0.00"), "45.00");
    EXPECT_NEAR(s.developedLength, 3.14 * 10 * 6 * 1.4142136, 0.01);
}

TEST(DesignSpring, KeepsTheActiveCoilsItRaisesOrLeaves) {
    // d 1, D2 10, H1 50, F1 0, F2 100, λ 10: n = G / 80.
    struct Case {
        float shearModulus;
        const char* activeCoils;
        const char* pitch;  // (50 − 1.5) / n
    };
    const Case cases[] = {{180, "2.3", "21.56"}, {856, "11.5", "4.22"}, {2480, "31.0", "1.56"}};
    for (const Case& c : cases) {
        const SpringDesign s = designSpring({10, 1, c.shearModulus, 50, 0, 100, 10});
        EXPECT_EQ(formatNumber(s.activeCoils, "0.0"), c.activeCoils) << c.shearModulus;
        EXPECT_EQ(formatNumber(s.pitch, "0.00"), c.pitch) << c.shearModulus;
    }
    EXPECT_EQ(designSpring({10, 1, 180, 50, 0, 100, 10}).activeCoils, 2.25f);
}

TEST(DesignSpring, StopsWhereAFormulaHasNoValue) {
    struct Case {
        const char* what;
        SpringInput input;
    };
    const Case cases[] = {
        {"no wire diameter", {20, 0, 79, 50, 100, 250, 12}},
        {"no mean diameter", {0, 2.5f, 79, 50, 100, 250, 12}},
        {"both diameters 0", {0, 0, 79, 50, 100, 250, 12}},
        {"no stroke", {20, 2.5f, 79, 50, 100, 250, 0}},
        {"equal loads", {20, 2.5f, 79, 50, 250, 250, 12}},
        {"no shear modulus, so no coils", {20, 2.5f, 0, 50, 100, 250, 12}},
        {"no largest load", {20, 2.5f, 79, 50, 100, 0, 12}},
        {"rate beyond single precision", {20, 2.5f, 79, 50, 0, 3e38f, 1e-30f}},
    };
    for (const Case& c : cases) EXPECT_THROW(designSpring(c.input), CalculationStopped) << c.what;
}

TEST(DesignSpring, StopsWhereTheSizesGiveNoSpring) {
    struct Case {
        const char* what;
        SpringInput input;
    };
    const Case cases[] = {
        {"a wire as thick as the mean diameter", {20, 20, 79, 50, 100, 250, 12}},
        {"a wire thicker than the mean diameter", {20, 25, 79, 50, 100, 250, 12}},
        {"a largest load below the smallest", {20, 2.5f, 79, 50, 250, 100, 12}},
        {"a stroke longer than the installed height", {20, 2.5f, 79, 10, 100, 250, 12}},
    };
    for (const Case& c : cases) EXPECT_THROW(designSpring(c.input), CalculationStopped) << c.what;
    // Just inside: a wire a little thinner than the coil still winds one, and a stroke of the whole
    // installed height leaves a working height of 0.
    EXPECT_NO_THROW(designSpring({20, 19.9f, 79, 50, 100, 250, 12}));
    EXPECT_EQ(designSpring({20, 2.5f, 79, 12, 100, 250, 12}).workingHeight, 0);
}

}  // namespace
}  // namespace varnuk
