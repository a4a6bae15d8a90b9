#include "calculators/common_calculations.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/calculation_stop.h"
#include "common/numbers.h"

namespace varnuk {
namespace {

struct MixedInchCase {
    float whole;
    float numerator;
    float denominator;
    const char* inches;  // formatNumber(size, "0.000000")
};

TEST(MixedInchSize, AddsTheFractionOverTheDenominatorExactly) {
    const MixedInchCase cases[] = {
        {1, 2, 3, "1.666667"},   {0, 1, 4, "0.250000"}, {0, 0, 0, "0.000000"},  // all boxes empty
        {2, 0, 0, "2.000000"},  // a zero numerator needs no denominator
        {-1, 1, 2, "-0.500000"},
    };
    for (const MixedInchCase& c : cases) {
        EXPECT_EQ(formatNumber(mixedInchSize(c.whole, c.numerator, c.denominator), "0.000000"), c.inches)
            << c.whole << "-" << c.numerator << "/" << c.denominator;
    }
    // A fraction is its decimal: 1/4 is exactly a quarter, 5/8 exactly 0.625.
    EXPECT_EQ(mixedInchSize(0, 1, 4), 0.25);
    EXPECT_EQ(mixedInchSize(0, 5, 8), 0.625);
}

TEST(MixedInchSize, ANumeratorWithoutADenominatorIsNoSize) {
    EXPECT_THROW(mixedInchSize(1, 1, 0), CalculationStopped);
    EXPECT_THROW(mixedInchSize(0, -3, 0), CalculationStopped);
    EXPECT_THROW(mixedInchSize(1, 1, -0.0f), CalculationStopped);
}

// x × 25.4 taken to 15 digits, then to three decimals with halves away from zero: 0.0625 in is
// 1.58749999999999991 mm in binary, 1.5875 in 15 digits, and shows 1.588.
TEST(InchSizeInMm, RoundsTheFifteenDigitTextToThreeDecimals) {
    EXPECT_EQ(inchSizeInMm(1.375), 34.925);
    EXPECT_EQ(inchSizeInMm(0.0625), 1.588);
    EXPECT_EQ(inchSizeInMm(0.3125), 7.938);
    EXPECT_EQ(inchSizeInMm(2.0004), 50.81);
    EXPECT_THROW(inchSizeInMm(1e308), CalculationStopped);
}

std::string mm(float value) {
    return formatNumber(value, "0.000");
}

TEST(InchLimitsInMm, GivesTheSameRowsForTheLimitsInEitherOrder) {
    for (const auto& [first, second] : {std::pair{1.23f, 1.25f}, std::pair{1.25f, 1.23f}}) {
        const InchLimitsMm limits = inchLimitsInMm(first, second);
        EXPECT_EQ(mm(limits.lower), "31.242");
        EXPECT_EQ(mm(limits.mean), "31.496");
        EXPECT_EQ(defaultNumberText(limits.upper), "31.75");
        EXPECT_EQ(mm(limits.width), "0.508");
        EXPECT_EQ(mm(limits.half), "0.254");
    }
}

TEST(InchLimitsInMm, KeepsSinglePrecisionInWhatItStores) {
    const InchLimitsMm limits = inchLimitsInMm(1.23f, 1.25f);
    // The width of 0.02 inch carries the single-precision error of 1.23.
    EXPECT_EQ(defaultNumberText(limits.width), "0.5079995");
    EXPECT_EQ(defaultNumberText(limits.lower), "31.242");
}

TEST(InchLimitsInMm, EqualLimitsHaveNoWidth) {
    const InchLimitsMm limits = inchLimitsInMm(1, 1);
    EXPECT_EQ(limits.width, 0.0f);
    EXPECT_EQ(limits.half, 0.0f);
    EXPECT_EQ(limits.lower, limits.upper);
}

TEST(InchLimitsInMm, StopsBeyondSinglePrecision) {
    EXPECT_THROW(inchLimitsInMm(1e38f, 1), CalculationStopped);
}

TEST(Angles, UseTheirOwnPi) {
    EXPECT_EQ(radiansOf(180), 3.1415926);
    EXPECT_EQ(degreesOf(3.1415926), 180);
    EXPECT_EQ(formatNumber(radiansOf(60), "0.000000"), "1.047198");
    EXPECT_EQ(formatNumber(degreesOf(1.0471), "0.000"), "59.994");
    EXPECT_EQ(formatNumber(decimalDegrees(8, 5, 8), "0.00000"), "8.08556");
    EXPECT_EQ(formatNumber(angleOfLegs(4, 3), "0.000"), "53.130");
}

TEST(Angles, ALegOfZeroHasNoAngle) {
    EXPECT_THROW(angleOfLegs(4, 0), CalculationStopped);
}

TEST(RootOf, TakesTheRootThroughLogarithms) {
    EXPECT_EQ(formatNumber(rootOf(64, 6), "0.000"), "2.000");
    EXPECT_EQ(formatNumber(rootOf(2, 1), "0.000"), "2.000");
    EXPECT_EQ(formatNumber(rootOf(8, -3), "0.000"), "0.500");
}

TEST(RootOf, StopsWhereNoRealRootIsTaken) {
    EXPECT_THROW(rootOf(0, 2), CalculationStopped);
    EXPECT_THROW(rootOf(-8, 3), CalculationStopped);
    EXPECT_THROW(rootOf(4, 0), CalculationStopped);
    EXPECT_THROW(rootOf(1e300, 0.001), CalculationStopped);
}

// The boxes of a calculation as plain strings, in the order of the cell enumeration, with the
// order in which the calculation wrote them.
template <class Cell, std::size_t N>
struct Texts final : TextCells<Cell> {
    std::array<std::string, N> texts{};
    std::vector<Cell> written{};

    std::string text(Cell cell) const override { return texts.at(static_cast<std::size_t>(cell)); }
    void write(Cell cell, const std::string& text) override {
        texts.at(static_cast<std::size_t>(cell)) = text;
        written.push_back(cell);
    }
};

using TriangleTexts = Texts<TriangleCell, 4>;
using HexagonTexts = Texts<HexagonCell, 3>;
using DmsTexts = Texts<DmsCell, 4>;

// Texts in the order leg a, leg b, hypotenuse c, angle A.
struct TriangleCase {
    std::array<std::string, 4> given;
    std::array<std::string, 4> solved;
};

TEST(SolveRightTriangle, AnyTwoSizesGiveTheOtherTwoRoundedToThreeDecimals) {
    const TriangleCase cases[] = {
        {{"3", "", "", "30"}, {"3", "1.732", "3.464", "30"}},            // leg a and angle
        {{"3", "", "5", ""}, {"3", "4.000", "5", "53.130"}},             // leg a and hypotenuse
        {{"", "", "10", "30"}, {"8.660", "5.000", "10", "30"}},          // hypotenuse and angle
        {{"", "5", "", "30"}, {"8.660", "5", "10.000", "30"}},           // leg b and angle
        {{"3", "4", "", ""}, {"3", "4", "5.000", "53.130"}},             // both legs
        {{"", "4", "5", ""}, {"3.000", "4", "5", "53.130"}},             // leg b and hypotenuse
        {{"3", "4", "6", ""}, {"3", "4", "6", ""}},                      // three given: no block runs
        {{"3", "1.732", "3.464", "30"}, {"3", "1.732", "3.464", "30"}},  // a second press
    };
    for (const TriangleCase& c : cases) {
        TriangleTexts t;
        t.texts = c.given;
        solveRightTriangle(t);
        EXPECT_EQ(t.texts, c.solved) << c.given[0] << " | " << c.given[1] << " | " << c.given[2] << " | "
                                     << c.given[3];
    }
}

TEST(SolveRightTriangle, TheAngleIsTakenFromTheRoundedLegJustWritten) {
    // Hypotenuse 2 and leg a 1: leg b is √3, written 1.732; the angle from 1.732 is 59.999°, not the
    // 60.000° of √3 itself.
    TriangleTexts t;
    t.texts = {"1", "", "2", ""};
    solveRightTriangle(t);
    EXPECT_EQ(t.texts, (std::array<std::string, 4>{"1", "1.732", "2", "59.999"}));
    EXPECT_EQ(t.written, (std::vector{TriangleCell::LegB, TriangleCell::AngleA}));
}

TEST(SolveRightTriangle, AStopWritesNothing) {
    struct StopCase {
        const char* why;
        std::array<std::string, 4> given;
    };
    const StopCase cases[] = {
        {"one size only", {"3", "", "", ""}},
        {"the angle only", {"", "", "", "30"}},
        {"nothing given", {"", "", "", ""}},
        {"a hypotenuse shorter than the leg", {"5", "", "3", ""}},
        {"a text that is no number", {"3", "", "", "x"}},
        // No side of 0 or less, whichever block reads it.
        {"leg a 0 with the angle", {"0", "", "", "30"}},
        {"leg a below 0 with the angle", {"-3", "", "", "30"}},
        {"leg b below 0 with the angle", {"", "-5", "", "30"}},
        {"a hypotenuse of 0 with the angle", {"", "", "0", "30"}},
        {"leg a 0 with leg b: the hypotenuse would stand before the angle stops", {"0", "4", "", ""}},
        {"leg b below 0 with leg a", {"3", "-4", "", ""}},
        {"a hypotenuse below 0 with leg b", {"", "4", "-5", ""}},
        // A hypotenuse as long as the leg leaves the other leg 0, written and then read back.
        {"a hypotenuse as long as leg a", {"3", "", "3", ""}},
        {"a hypotenuse as long as leg b", {"", "4", "4", ""}},
        // Leg a of √(c² − b²) = 0.0003 shows 0.000: no leg to take the angle from.
        {"leg a that shows as 0.000", {"", "5", "5.00000001", ""}},
        // No right triangle has an angle A of 0 or 90° or more.
        {"angle 0 with leg a", {"3", "", "", "0"}},
        {"angle 0 with leg b", {"", "4", "", "0"}},
        {"angle below 0", {"3", "", "", "-30"}},
        {"angle 90", {"", "", "10", "90"}},
        {"angle over 90", {"3", "", "", "120"}},
        {"angle over 180", {"3", "", "", "200"}},
    };
    for (const StopCase& c : cases) {
        TriangleTexts t;
        t.texts = c.given;
        EXPECT_THROW(solveRightTriangle(t), CalculationStopped) << c.why;
        EXPECT_EQ(t.texts, c.given) << c.why;
        EXPECT_TRUE(t.written.empty()) << c.why;
    }
}

TEST(SolveRightTriangle, AnAngleJustInsideTheRangeGivesPositiveSides) {
    const TriangleCase cases[] = {
        {{"3", "", "", "0.01"}, {"3", "0.001", "3.000", "0.01"}},
        {{"3", "", "", "89.99"}, {"3", "17186.096", "17186.096", "89.99"}},
    };
    for (const TriangleCase& c : cases) {
        TriangleTexts t;
        t.texts = c.given;
        solveRightTriangle(t);
        EXPECT_EQ(t.texts, c.solved) << c.given[3];
    }
}

// Texts in the order side, across corners, across flats.
TEST(SolveHexagon, AnyOneSizeGivesTheOtherTwo) {
    const std::array<std::array<std::string, 3>, 3> given = {
        {{"10", "", ""}, {"", "", "17.321"}, {"", "20", ""}}};
    const std::array<std::array<std::string, 3>, 3> solved = {
        {{"10", "20.000", "17.321"}, {"10.001", "20.001", "17.321"}, {"10.000", "20", "17.321"}}};
    for (std::size_t i = 0; i < given.size(); ++i) {
        HexagonTexts t;
        t.texts = given[i];
        solveHexagon(t);
        EXPECT_EQ(t.texts, solved[i]) << i;
    }
}

TEST(SolveHexagon, TheSideFromAcrossFlatsIsHalfTheRoundedAcrossCorners) {
    // Across flats 17.321 gives across corners 20.00087, written 20.001; the side is half of the
    // written 20.001, 10.0005, which rounds to 10.001 where half of 20.00087 would give 10.000.
    HexagonTexts t;
    t.texts = {"", "", "17.321"};
    solveHexagon(t);
    EXPECT_EQ(t.texts, (std::array<std::string, 3>{"10.001", "20.001", "17.321"}));
    EXPECT_EQ(t.written, (std::vector{HexagonCell::AcrossCorners, HexagonCell::Side}));
}

TEST(SolveHexagon, NothingGivenStopsWithoutWriting) {
    HexagonTexts t;
    EXPECT_THROW(solveHexagon(t), CalculationStopped);
    EXPECT_TRUE(t.written.empty());
}

TEST(SolveHexagon, ASizeOf0OrLessStopsWithoutWriting) {
    const std::array<std::array<std::string, 3>, 7> given = {{
        {"0", "", ""},
        {"-10", "", ""},
        {"", "0", ""},
        {"", "-20", ""},
        {"", "", "0"},
        {"", "", "-17.321"},
        // Across corners from these flats is 0.0001, written 0.000: no side to halve.
        {"", "", "0.0001"},
    }};
    for (const auto& texts : given) {
        HexagonTexts t;
        t.texts = texts;
        EXPECT_THROW(solveHexagon(t), CalculationStopped)
            << texts[0] << " | " << texts[1] << " | " << texts[2];
        EXPECT_TRUE(t.written.empty()) << texts[0] << " | " << texts[1] << " | " << texts[2];
    }
}

// Texts in the order degrees, minutes, seconds, decimal degrees.
TEST(DegreesMinutesSeconds, ThreeBoxesGiveDecimalDegrees) {
    DmsTexts t;
    t.texts = {"8", "5", "8", ""};
    dmsToDecimalDegrees(t);
    EXPECT_EQ(formatNumber(t.texts[3], "0.000"), "8.086");
    EXPECT_EQ(t.texts[3].substr(0, 9), "8.0855555");
}

TEST(DegreesMinutesSeconds, AnEmptyBoxStopsBeforeAnyWrite) {
    DmsTexts t;
    t.texts = {"8", "5", "", ""};
    EXPECT_THROW(dmsToDecimalDegrees(t), CalculationStopped);
    EXPECT_TRUE(t.written.empty());
}

TEST(DegreesMinutesSeconds, DecimalDegreesSplitIntoWholeDegreesMinutesAndSeconds) {
    struct Case {
        const char* decimal;
        const char* degrees;
        const char* minutes;
        const char* seconds;  // rounded to three decimals, as its box shows it
    };
    const Case cases[] = {
        {"8.08555", "8", "5", "7.980"},
        {"30", "30", "0", "0.000"},
        {"0", "0", "0", "0.000"},
        {"0.5", "0", "30", "0.000"},
        {"0.0001", "0", "0", "0.360"},
        {"359.9999", "359", "59", "59.640"},
        // Minutes of 41.99999999999997 in binary: the seconds would show 60.000 and carry.
        {"10.7", "10", "42", "0.000"},
        {"20.2", "20", "12", "0.000"},
        {"45.3", "45", "18", "0.000"},
        {"59.99999999", "60", "0", "0.000"},  // the carry goes on into the degrees
        // The sign stands on the first part that is not zero.
        {"-8.5", "-8", "30", "0.000"},
        {"-0.5", "0", "-30", "0.000"},
        {"-0.01", "0", "0", "-36.000"},
        {"-10.7", "-10", "42", "0.000"},
        {"-180", "-180", "0", "0.000"},
    };
    for (const Case& c : cases) {
        DmsTexts t;
        t.texts = {"", "", "", c.decimal};
        decimalDegreesToDms(t);
        EXPECT_EQ(t.texts[0], c.degrees) << c.decimal;
        EXPECT_EQ(t.texts[1], c.minutes) << c.decimal;
        EXPECT_EQ(formatNumber(t.texts[2], "0.000"), c.seconds) << c.decimal;
        EXPECT_EQ(t.written, (std::vector{DmsCell::Degrees, DmsCell::Minutes, DmsCell::Seconds}));

        // Read back the other way, the sign taken from whichever part carries it, the shown parts give
        // the angle to the precision shown: half a thousandth of a second.
        const double d = strictNumber(t.texts[0]);
        const double m = strictNumber(t.texts[1]);
        const double sec = strictNumber(formatNumber(t.texts[2], "0.000"));
        const double sign = (d < 0 || m < 0 || sec < 0) ? -1 : 1;
        const double back = sign * decimalDegrees(std::fabs(d), std::fabs(m), std::fabs(sec));
        EXPECT_NEAR(back, strictNumber(c.decimal), 0.0005 / 3600 + 1e-12) << c.decimal;
    }
}

TEST(DegreesMinutesSeconds, AnEmptyDecimalStopsBeforeAnyWrite) {
    DmsTexts t;
    EXPECT_THROW(decimalDegreesToDms(t), CalculationStopped);
    EXPECT_TRUE(t.written.empty());
}

// True where the calculation, given these texts, stops before it writes any box.
template <class Cell, std::size_t N>
bool stopsBeforeWriting(void (*calculate)(TextCells<Cell>&), std::array<std::string, N> given) {
    Texts<Cell, N> t;
    t.texts = std::move(given);
    try {
        calculate(t);
    } catch (const CalculationStopped&) {
        return t.written.empty();
    }
    return false;
}

// A size typed into a box of these calculations is one below 1e9; a result the calculation wrote
// itself is read back whatever its size.
TEST(ReadBackCalculations, ATypedSizeOf1e9OrMoreStopsBeforeAnyWrite) {
    using Four = std::array<std::string, 4>;
    using Three = std::array<std::string, 3>;
    for (const std::string size : {"1e9", "-1e9", "1e100", "-1e300"}) {
        EXPECT_TRUE(stopsBeforeWriting(solveRightTriangle, Four{size, "", "", "30"})) << "leg a " << size;
        EXPECT_TRUE(stopsBeforeWriting(solveRightTriangle, Four{"3", "", "", size})) << "angle " << size;
        EXPECT_TRUE(stopsBeforeWriting(solveRightTriangle, Four{"", "4", size, ""})) << "hypotenuse " << size;
        EXPECT_TRUE(stopsBeforeWriting(solveHexagon, Three{size, "", ""})) << "side " << size;
        EXPECT_TRUE(stopsBeforeWriting(dmsToDecimalDegrees, Four{"8", size, "8", ""})) << "minutes " << size;
        EXPECT_TRUE(stopsBeforeWriting(decimalDegreesToDms, Four{"", "", "", size})) << "degrees " << size;
    }
}

TEST(ReadBackCalculations, AWrittenResultOf1e9OrMoreIsReadBack) {
    // Across flats 900 000 000 gives across corners beyond 1e9, written and then halved for the side.
    HexagonTexts hexagon;
    hexagon.texts = {"", "", "900000000"};
    solveHexagon(hexagon);
    EXPECT_EQ(hexagon.texts, (std::array<std::string, 3>{"519615247.630", "1039230495.259", "900000000"}));

    // A size just below the bound still computes.
    TriangleTexts triangle;
    triangle.texts = {"999999999", "", "", "45"};
    solveRightTriangle(triangle);
    EXPECT_EQ(triangle.written, (std::vector{TriangleCell::LegB, TriangleCell::HypotenuseC}));
}

TEST(HypotenuseOf, IsTheRootOfTheSumOfSquares) {
    EXPECT_EQ(hypotenuseOf(3, 4), 5);
    EXPECT_EQ(formatNumber(hypotenuseOf(1, 1), "0.000"), "1.414");
    EXPECT_THROW(hypotenuseOf(1e200, 1), CalculationStopped);
}

}  // namespace
}  // namespace varnuk
