// The spool rows are held against the flange data rows they repeat, so that a slip in one cell shows
// without restating the rows; the weights of the printed examples check the order of the volume terms.
#include "weights/wellhead/spool_flanges.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "common/calculation_stop.h"
#include "common/numbers.h"
#include "weights/wellhead/flange_dimensions.h"

namespace varnuk::wellhead {
namespace {

using B = NominalBore;
using F = FlangeField;
using P = PressureRating;

std::string keyName(PressureRating pressure, NominalBore bore) {
    return std::string(caption(pressure)) + " " + std::string(caption(bore));
}

// The number a text starts with: "165±2" gives 165.
double leadingNumber(const char* text) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    EXPECT_NE(end, text) << text;
    return value;
}

// "8-￠20(+2/-0.5)" gives 8 holes of 20.
std::pair<double, double> holes(const char* text) {
    char* end = nullptr;
    const double count = std::strtod(text, &end);
    const std::string rest(end);
    const std::string sign = "-￠";
    EXPECT_EQ(rest.rfind(sign, 0), 0u) << text;
    return {count, std::strtod(rest.c_str() + sign.size(), nullptr)};
}

TEST(SpoolFlangeTable, HasExactlyTheKeysOfTheFlangeDataInTheSameOrder) {
    ASSERT_EQ(std::size(SpoolFlangeTable), std::size(FlangeDimensionTable));
    ASSERT_EQ(std::size(SpoolFlangeTable), 71u);
    for (std::size_t i = 0; i < std::size(SpoolFlangeTable); ++i) {
        EXPECT_EQ(SpoolFlangeTable[i].pressure, FlangeDimensionTable[i].pressure) << i;
        EXPECT_EQ(SpoolFlangeTable[i].bore, FlangeDimensionTable[i].bore) << i;
    }
    std::set<std::pair<P, B>> keys;
    for (const SpoolFlangeRow& row : SpoolFlangeTable) keys.insert({row.pressure, row.bore});
    EXPECT_EQ(keys.size(), 71u);
}

TEST(SpoolFlangeTable, FlangeSizesEqualTheFlangeDataOnEveryRow) {
    for (const SpoolFlangeRow& row : SpoolFlangeTable) {
        const FlangeDimensionRow* flange = flangeDimensions(row.pressure, row.bore);
        ASSERT_NE(flange, nullptr) << keyName(row.pressure, row.bore);
        const std::string key = keyName(row.pressure, row.bore);
        EXPECT_EQ(row.outsideDiameter, leadingNumber((*flange)[F::outsideDiameter])) << key;
        EXPECT_EQ(row.totalThickness, leadingNumber((*flange)[F::totalThickness])) << key;
        EXPECT_EQ(row.hubDiameter, leadingNumber((*flange)[F::hubDiameter])) << key;
        EXPECT_EQ(row.maxBore, leadingNumber((*flange)[F::maxBore])) << key;
    }
}

TEST(SpoolFlangeTable, HolesAreTheMetricHolesButOnSixRowsTheInchHoles) {
    const std::set<std::pair<P, B>> inchRows = {
        {P::Psi2000, B::In2_1_16},  {P::Psi2000, B::In4_1_16},   {P::Psi3000, B::In3_1_8},
        {P::Psi10000, B::In2_9_16}, {P::Psi15000, B::In1_13_16}, {P::Psi15000, B::In2_1_16},
    };
    int metric = 0;
    for (const SpoolFlangeRow& row : SpoolFlangeTable) {
        const FlangeDimensionRow* flange = flangeDimensions(row.pressure, row.bore);
        ASSERT_NE(flange, nullptr);
        const bool inch = inchRows.contains({row.pressure, row.bore});
        const auto expected = holes((*flange)[inch ? F::inchBoltHoles : F::metricBoltHoles]);
        const std::string key = keyName(row.pressure, row.bore);
        EXPECT_EQ(row.boltHoleCount, expected.first) << key;
        EXPECT_EQ(row.boltHoleDiameter, expected.second) << key;
        if (!inch) ++metric;
    }
    EXPECT_EQ(metric, 65);
}

TEST(SpoolFlangeTable, KeysWithoutARowFindNone) {
    EXPECT_EQ(spoolFlange(P::Psi2000, B::In1_13_16), nullptr);
    EXPECT_EQ(spoolFlange(P::Psi20000, B::In5_1_8), nullptr);
    EXPECT_EQ(spoolFlange(P::Psi15000, B::In16_3_4), nullptr);
    ASSERT_NE(spoolFlange(P::Psi5000, B::In2_1_16), nullptr);
    EXPECT_EQ(spoolFlange(P::Psi5000, B::In2_1_16)->hubDiameter, 104.8);
}

// The weight of one spool of density 7.85, as the window shows it.
std::string shownWeight(P pressure, B bore, double length, double count = 1, double density = 7.85) {
    const SpoolFlangeRow* row = spoolFlange(pressure, bore);
    EXPECT_NE(row, nullptr);
    if (!row) return {};
    const SpoolDimensions d{row->outsideDiameter,
                            row->totalThickness,
                            row->hubDiameter,
                            row->maxBore,
                            row->boltHoleCount,
                            row->boltHoleDiameter,
                            length};
    return formatNumber(defaultNumberText(spoolWeight(spoolVolumeOverPi(d), count, density)), "0.0");
}

TEST(SpoolWeight, ReproducesThePrintedExamples) {
    EXPECT_EQ(shownWeight(P::Psi5000, B::In2_1_16, 1000), "67.5");
    EXPECT_EQ(shownWeight(P::Psi5000, B::In2_1_16, 1000, 2), "134.9");
    EXPECT_EQ(shownWeight(P::Psi5000, B::In2_1_16, 1000, 1, 2.7), "23.2");
    EXPECT_EQ(shownWeight(P::Psi5000, B::In2_1_16, 92.2), "21.8");
    EXPECT_EQ(shownWeight(P::Psi2000, B::In2_1_16, 500), "20.0");
    EXPECT_EQ(shownWeight(P::Psi3000, B::In13_5_8, 800), "451.7");
    EXPECT_EQ(shownWeight(P::Psi10000, B::In1_13_16, 1000), "46.7");
    EXPECT_EQ(shownWeight(P::Psi10000, B::In5_1_8, 1000), "268.0");
    EXPECT_EQ(shownWeight(P::Psi15000, B::In18_3_4, 1000), "4425.6");
    EXPECT_EQ(shownWeight(P::Psi20000, B::In13_5_8, 1000), "4877.1");
    EXPECT_EQ(shownWeight(P::Psi5000, B::In2_1_16, 1000, 0), "0.0");
}

TEST(SpoolWeight, AnOverflowStopsInsteadOfGivingInfinity) {
    const SpoolDimensions d{215, 46.1, 104.8, 53.2, 8, 25, 1e308};
    EXPECT_ANY_THROW(spoolVolumeOverPi(d));
    EXPECT_ANY_THROW(spoolWeight(1e308, 1e308, 7.85));
}

TEST(SpoolShape, TheLengthAgainstBothFlanges) {
    SpoolDimensions d{};
    d.totalThickness = 50;
    d.length = 99.9;
    EXPECT_THROW(requireShape(d), CalculationStopped);
    d.length = 100;  // two flanges and no body: still a spool
    EXPECT_NO_THROW(requireShape(d));
    d.length = 460;
    EXPECT_NO_THROW(requireShape(d));
}

}  // namespace
}  // namespace varnuk::wellhead
