#include "threads/trapezoidal/trapezoidal_tolerances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "common/calculation_stop.h"
#include "common/numbers.h"

namespace varnuk::trapezoidal {
namespace {

using C = ExternalClass;
using I = InternalClass;

std::string three(double value) {
    return formatNumber(value, "0.000");
}

TEST(TrapezoidalTables, HoldTheirRows) {
    EXPECT_EQ(std::size(TrapezoidalRepresentativeDiameter), 6u);
    EXPECT_EQ(std::size(CrestClearance), 4u);
    EXPECT_EQ(std::size(StartCountFactor), 5u);
    EXPECT_EQ(std::size(TrapezoidalMajorDiameterToleranceTable), 16u);
    EXPECT_EQ(std::size(TrapezoidalFundamentalDeviationTable), 22u);
    EXPECT_EQ(std::size(TrapezoidalPitchDiameterToleranceTable), 45u);
    EXPECT_EQ(std::size(TrapezoidalMinorDiameterToleranceTable), 16u);
    EXPECT_EQ(std::size(TrapezoidalInternalPitchDiameterToleranceTable), 45u);
}

TEST(TrapezoidalRepresentativeDiameter, ExcludesTheLowerAndIncludesTheUpperEdge) {
    const std::pair<double, double> cases[] = {
        {-5, 9.38},     {0, 9.38},        {11.2, 9.38},    {11.21, 16.248}, {22.4, 16.248},
        {22.5, 32.496}, {45, 32.496},     {45.01, 64.343}, {90, 64.343},    {90.5, 130.767},
        {180, 130.767}, {180.5, 238.746}, {1000, 238.746},
    };
    for (const auto& [d, drep] : cases) EXPECT_EQ(representativeDiameter(d), drep) << d;
}

TEST(CrestClearance, IncludesTheLowerAndExcludesTheUpperEdge) {
    const std::pair<double, double> cases[] = {
        {0.5, 0.15}, {1.74, 0.15}, {1.75, 0.25}, {5.49, 0.25}, {5.5, 0.5}, {12.9, 0.5}, {13, 1}, {44, 1},
    };
    for (const auto& [p, ac] : cases) EXPECT_EQ(crestClearance(p), ac) << p;
}

TEST(StartCountFactor, OnlyTheWholeTextsOneToFiveNameAStartCount) {
    ASSERT_TRUE(startCountOf("1"));
    EXPECT_EQ(startCountOf("1")->factor, 1);
    EXPECT_EQ(startCountOf("2")->factor, 1.12);
    EXPECT_EQ(startCountOf("5")->starts, 5);
    EXPECT_EQ(startCountOf("5")->factor, 1.6);
    for (const char* text : {"6", " 1", "1 ", "1.0", "", "0", "一"}) EXPECT_FALSE(startCountOf(text)) << text;
}

// A click's start count: a text that counts no start at all is no thread and stops; any other text
// the list lacks gives no start count, as before.
TEST(StartCountFactor, AClickStopsOnNoStartAtAll) {
    EXPECT_EQ(clickedStartCount("3")->starts, 3);
    for (const char* text : {"", "  ", "0", "-0", "-5", " -1 ", "0.0"}) {
        EXPECT_THROW(clickedStartCount(text), CalculationStopped) << "\"" << text << "\"";
    }
    for (const char* text : {"6", " 1", "1.0", "0.5", "abc", "一"}) {
        EXPECT_FALSE(clickedStartCount(text)) << text;
    }
}

TEST(TrapezoidalBaseTolerance, IsTheGradeSixFormulaAtTheRepresentativeDiameter) {
    // d 40, P 4: −0.22195 (T0 0.27743 for grade 7).
    const double base = trapezoidalBaseTolerance(4, static_cast<float>(representativeDiameter(40)));
    EXPECT_NEAR(base, -0.22195, 0.000005);
    EXPECT_NEAR(1.25 * base, -0.27743, 0.000005);
    EXPECT_THROW(trapezoidalBaseTolerance(0, 9.38f), CalculationStopped);
    EXPECT_THROW(trapezoidalBaseTolerance(-2, 9.38f), CalculationStopped);
}

TEST(TrapezoidalMajorDiameterTolerance, TableByExactPitchElseTheFormula) {
    EXPECT_EQ(majorDiameterToleranceOf(3), 0.236);
    EXPECT_EQ(majorDiameterToleranceOf(7.0), 0.425);
    EXPECT_EQ(majorDiameterToleranceOf(22), 0.9);
    EXPECT_FALSE(majorDiameterToleranceOf(2.5));
    EXPECT_FALSE(majorDiameterToleranceOf(2.01));
    EXPECT_FALSE(majorDiameterToleranceOf(24));
    EXPECT_EQ(formatNumber(majorDiameterToleranceFormula(2.5), "-0.000"), "-0.208");
    EXPECT_EQ(formatNumber(majorDiameterToleranceFormula(24), "-0.000"), "-0.943");
    EXPECT_THROW(majorDiameterToleranceFormula(0), CalculationStopped);
}

TEST(TrapezoidalFundamentalDeviation, TableByExactPitchElseThePositionsFormula) {
    using Pos = ExternalPosition;
    EXPECT_EQ(fundamentalDeviationOf(Pos::h, 3.5), 0.0);
    EXPECT_EQ(fundamentalDeviationOf(Pos::e, 3), -0.085);
    EXPECT_EQ(fundamentalDeviationOf(Pos::c, 2), -0.15);
    EXPECT_EQ(fundamentalDeviationOf(Pos::c, 44), -0.63);
    EXPECT_FALSE(fundamentalDeviationOf(Pos::e, 3.5));
    EXPECT_FALSE(fundamentalDeviationOf(Pos::c, 2.01));
    // The formulas where the table has no row, and where it overrides them.
    EXPECT_EQ(three(fundamentalDeviationFormula(Pos::e, 3.5)), "-0.089");
    EXPECT_EQ(three(fundamentalDeviationFormula(Pos::c, 2.5)), "-0.154");
    EXPECT_EQ(three(fundamentalDeviationFormula(Pos::c, 2)), "-0.147");
    EXPECT_EQ(three(fundamentalDeviationFormula(Pos::e, 3)), "-0.083");
}

TEST(TrapezoidalPitchDiameterToleranceTable, KeysAreTheBandOfDAndTheExactPitch) {
    struct Case {
        double d, p;
        int row;  // -1: none
    };
    const Case cases[] = {
        {5.6, 1.5, -1},  {5.61, 1.5, 0}, {11.2, 1.5, 0}, {11.2, 2, 1}, {11.21, 2, 3},
        {12, 1.5, -1},   {40, 7.0, 11},  {40, 2.01, -1}, {40, 4, -1},  {355, 44, 44},
        {355.5, 44, -1}, {400, 8, -1},   {200, 32, 41},  {22.4, 8, 7}, {22.5, 8, 12},
    };
    for (const Case& c : cases) {
        const PitchDiameterToleranceRow* row = pitchDiameterToleranceRow(c.d, c.p);
        EXPECT_EQ(row ? row - TrapezoidalPitchDiameterToleranceTable : -1, c.row) << c.d << " " << c.p;
    }
}

TEST(TrapezoidalPitchDiameterToleranceTable, MinorToleranceIsOneAndAQuarterPitchToleranceAndEs) {
    for (const PitchDiameterToleranceRow& row : TrapezoidalPitchDiameterToleranceTable) {
        for (C cls : {C::h7, C::e7, C::e8, C::c8}) {
            const double es = *fundamentalDeviationOf(externalClassInfo(cls).position, row.pitch);
            EXPECT_NEAR(td3Of(row, cls), 1.25 * td2Of(row, cls) + std::fabs(es), 0.0005 + 1e-12)
                << row.pitch << " " << externalClassInfo(cls).caption;
        }
    }
}

TEST(TrapezoidalClassTolerances, FormulaValuesUnlessTheTableHasTheSize) {
    const float drep = static_cast<float>(representativeDiameter(40));
    const double base = trapezoidalBaseTolerance(4, drep);
    // 7e, d 40, P 4: no row; es −0.095 from table A.
    ClassTolerances t = trapezoidalClassTolerances(C::e7, 40, 4, -0.095, base);
    EXPECT_NEAR(t.minusT0, -0.27743, 0.000005);
    EXPECT_EQ(three(t.minusTd3), "-0.442");
    // 7h, d 11.2, P 1.5: the row of (5.6, 11.2]; d 5.6 keeps the formula.
    t = trapezoidalClassTolerances(C::h7, 11.2, 1.5, 0, -0.1);
    EXPECT_EQ(t.minusT0, -0.17);
    EXPECT_EQ(t.minusTd3, -0.212);
    t = trapezoidalClassTolerances(C::h7, 5.6, 1.5, 0, -0.1);
    EXPECT_EQ(t.minusT0, 1.25 * -0.1);
    // 7h and 8e, d 200, P 32.
    EXPECT_EQ(trapezoidalClassTolerances(C::h7, 200, 32, 0, -1).minusTd3, -1);
    EXPECT_EQ(trapezoidalClassTolerances(C::e8, 200, 32, -0.265, -1).minusT0, -1);
    // Grade 8's formula factor is 1.6 on T0 and 2 on Td3.
    t = trapezoidalClassTolerances(C::c8, 400, 7, -0.25, -0.5);
    EXPECT_EQ(t.minusT0, -0.8);
    EXPECT_EQ(three(t.minusTd3), "-1.250");
}

TEST(TrapezoidalMinorDiameterToleranceTable, ExactPitchElseTheFormula) {
    EXPECT_EQ(internalMinorDiameterTolerance(3), 0.315);
    EXPECT_EQ(internalMinorDiameterTolerance(7.00), 0.56);
    EXPECT_EQ(internalMinorDiameterTolerance(22), 1.25);
    EXPECT_EQ(three(internalMinorDiameterTolerance(2.5)), "0.275");
    EXPECT_EQ(three(internalMinorDiameterTolerance(24)), "1.340");
    EXPECT_EQ(three(internalMinorDiameterTolerance(1.25)), "0.169");
    EXPECT_THROW(internalMinorDiameterTolerance(0), CalculationStopped);
}

TEST(TrapezoidalInternalPitchDiameterToleranceTable, BandEdgesAndExactPitches) {
    struct Case {
        double D, p;
        double h7, h8, h9;  // 0: no row
    };
    const Case cases[] = {
        {5.6, 1.5, 0, 0, 0},         {5.61, 1.5, 0.224, 0.28, 0.355},
        {11.2, 2, 0.25, 0.315, 0.4}, {22.4, 8, 0.475, 0.6, 0.75},
        {22.5, 8, 0.5, 0.63, 0.8},   {355, 44, 1.25, 1.5, 1.9},
        {355.5, 44, 0, 0, 0},        {12, 1.5, 0, 0, 0},
        {30, 2.5, 0, 0, 0},          {60, 9, 0.56, 0.71, 0.9},
        {60, 10, 0.56, 0.71, 0.9},   {40, 2.01, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const InternalPitchDiameterToleranceRow* row = internalPitchDiameterToleranceRow(c.D, c.p);
        if (c.h7 == 0) {
            EXPECT_FALSE(row) << c.D << " " << c.p;
            continue;
        }
        ASSERT_TRUE(row) << c.D << " " << c.p;
        EXPECT_EQ(td2Of(*row, I::H7), c.h7);
        EXPECT_EQ(td2Of(*row, I::H8), c.h8);
        EXPECT_EQ(td2Of(*row, I::H9), c.h9);
    }
}

TEST(InternalPitchDiameterTolerance, FormulaAtTheRepresentativeDiameterInSinglePrecision) {
    const auto formulaTd2 = [](I cls, double D, double p) {
        return internalPitchDiameterTolerance(cls, D, p, internalBaseTolerance(p, representativeDiameter(D)));
    };
    EXPECT_EQ(three(formulaTd2(I::H7, 30, 2.5)), "0.313");
    EXPECT_EQ(three(formulaTd2(I::H9, 30, 2.5) * 1.25), "0.609");
    EXPECT_EQ(three(formulaTd2(I::H7, 11.2, 2.5)), "0.276");
    EXPECT_EQ(three(formulaTd2(I::H7, 11.21, 2.5)), "0.292");
    EXPECT_EQ(three(formulaTd2(I::H7, 5, 2.5)), "0.276");
    EXPECT_EQ(three(formulaTd2(I::H7, 400, 7)), "0.576");
    EXPECT_EQ(formulaTd2(I::H8, 40, 7), 0.6);
    EXPECT_THROW(internalBaseTolerance(0, 9.38), CalculationStopped);
}

}  // namespace
}  // namespace varnuk::trapezoidal
