// The weight tables: row counts and the item texts the lists show, and the literals the formulas share.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "common/calculation_stop.h"
#include "common/numbers.h"
#include "weights/parts/bolt_nut_weights.h"
#include "weights/parts/material_densities.h"
#include "weights/parts/steel_sections.h"
#include "weights/parts/weight_panel.h"

namespace varnuk {
namespace {

TEST(WeightTables, SteelSectionRowsAndItems) {
    EXPECT_EQ(AngleSteelCount, 51u);
    EXPECT_EQ(ChannelSteelCount, 15u);
    EXPECT_EQ(AngleSteelTable[50].item, "10#-100*16");
    EXPECT_EQ(AngleSteelTable[50].kilogramsPerMetre, 23.257);
    // The 12.6 channel is listed without the hyphen its neighbours have.
    EXPECT_EQ(ChannelSteelTable[4].item, "12.6#126*53");
    EXPECT_EQ(ChannelSteelTable[4].kilogramsPerMetre, 12.32);
    for (const SteelSection& row : ChannelSteelTable) {
        if (row.item != "12.6#126*53") {
            EXPECT_NE(row.item.find("#-"), std::string_view::npos) << row.item;
        }
    }
    EXPECT_EQ(formatNumber(sectionWeight(1000, 23.257, 2), "0.000"), "46.514");
}

TEST(WeightTables, MaterialListRowsKeepTheirValueColumn) {
    ASSERT_EQ(MaterialDensityCount, 140u);
    EXPECT_TRUE(MaterialDensityList[0].starts_with("灰口铸铁\t"));
    EXPECT_TRUE(MaterialDensityList[0].ends_with("\t6.6~7.4"));
    // Row 75 holds a tab inside the material's name.
    EXPECT_TRUE(MaterialDensityList[75].starts_with("BA113-3\t白铜\t"));
    EXPECT_TRUE(MaterialDensityList[75].ends_with("8.50"));
    EXPECT_TRUE(MaterialDensityList[139].starts_with("泡沫塑料\t"));
    EXPECT_TRUE(MaterialDensityList[139].ends_with("\t0.200"));
    for (std::string_view row : MaterialDensityList) {
        const std::size_t tab = row.rfind('\t');
        ASSERT_NE(tab, std::string_view::npos) << row;
        // What follows the last tab is the value, as a number or a range of two.
        const std::string_view value = row.substr(tab + 1);
        EXPECT_TRUE(isNumberText(value) || value.find('~') != std::string_view::npos) << row;
    }
}

TEST(WeightTables, NutRowsAndSizeItems) {
    EXPECT_EQ(MetricNutCount, 18u);
    EXPECT_EQ(InchNutCount, 17u);
    EXPECT_EQ(metricSizeItem(MetricNutWeightTable[0]), "M16");
    EXPECT_EQ(metricSizeItem(MetricNutWeightTable[17]), "M76");
    // The inch mark is U+2033; the size 1 has none; 1/2″ is accepted but not listed.
    EXPECT_EQ(InchNutWeightTable[FirstListedInchNut].size, "5/8\u2033");
    EXPECT_EQ(InchNutWeightTable[4].size, "1");
    EXPECT_NE(inchNut("1/2\u2033"), nullptr);
    EXPECT_EQ(InchNutCount - FirstListedInchNut, 16u);
}

TEST(WeightTables, EveryInchMarkFindsTheSameInchRow) {
    // The keyboard's double quote, the full-width quote, ″ (U+2033), "in" and 英寸 are one inch mark,
    // after a whole number as after a fraction; the size 1 is listed without one.
    const struct {
        const char* typed;
        const char* row;
    } cases[] = {
        {"1-1/8\"", "1-1/8\u2033"},
        {"1-1/8\uFF02", "1-1/8\u2033"},
        {"3/4\"", "3/4\u2033"},
        {"2\"", "2\u2033"},
        {"1/2\"", "1/2\u2033"},
        {"1", "1"},
        {"1\"", "1"},
        {"1\u2033", "1"},
        {"1\uFF02", "1"},
        {"1in", "1"},
        {"1 IN", "1"},
        {"1 \u82F1\u5BF8", "1"},
        {"1\u3000\u82F1\u5BF8", "1"},
        {" 1 ", "1"},
        {"3/4 \"", "3/4\u2033"},
        {"1-1/8 in", "1-1/8\u2033"},
        {"2\u82F1\u5BF8", "2\u2033"},
    };
    for (const auto& c : cases) {
        const InchNut* row = inchNut(c.typed);
        ASSERT_NE(row, nullptr) << c.typed;
        EXPECT_EQ(row->size, c.row) << c.typed;
    }
    // Still the whole size: no mark where the table lists one, a mark twice, a mark alone, or figures
    // that are no row.
    for (const char* typed : {"2", "2\"\"", "2\u2033\"", "\"", "in", "1 1\"", "11\"", "1inch", "2-3/8\""}) {
        EXPECT_EQ(inchNut(typed), nullptr) << typed;
    }
}

TEST(WeightTables, InchVolumeFactorForms) {
    EXPECT_EQ(InchVolumeFactor, 16387.064);
    EXPECT_EQ(PiQuarter, 0.785375);
    // The product of the two literals is one unit in the last place below the decimal 51479.961556.
    EXPECT_EQ(PiInchVolumeFactor, std::nextafter(51479.961556, 0.0));
    EXPECT_EQ(timesInchCubed(1), 25.4 * 25.4 * 25.4);
}

TEST(BoltSetWeights, MetricSizesWithAndWithoutANut) {
    const BoltSetWeights m20 = metricBoltSetWeights(20, 200, 4);
    EXPECT_NEAR(m20.bolts, 1.935164, 1e-12);
    EXPECT_EQ(formatNumber(m20.bolts, "0.0"), "1.9");
    EXPECT_EQ(formatNumber(*m20.oneNut, "0.0"), "2.3");
    EXPECT_EQ(formatNumber(*m20.twoNuts, "0.0"), "2.6");
    const BoltSetWeights m8 = metricBoltSetWeights(8, 100, 10);
    EXPECT_EQ(formatNumber(m8.bolts, "0.0"), "0.4");
    EXPECT_FALSE(m8.oneNut);
    EXPECT_FALSE(m8.twoNuts);
}

TEST(BoltSetWeights, MetricSizeText) {
    struct Case {
        const char* text;
        double d;
    };
    const Case cases[] = {{"M8", 8},   {"M100", 100}, {"16", 16},    {" M 20 ", 20},
                          {"m24", 24}, {"", 0},       {"M20mm", 20}, {"M\u300016", 16}};
    for (const Case& c : cases) EXPECT_EQ(metricSizeDiameter(c.text), c.d) << c.text;
    // A size that holds no number, or more than one number, computes nothing: only the blank after
    // the letter is dropped, a blank inside the number is none.
    for (const char* text : {"M", "M ", "abc", "Mabc", "M12abc", "2oo", "MM20", "7/16", "M1,5", "M1e100",
                             "M-1e300", "16 16", "M2 2", "M 1 6"})
        EXPECT_THROW(metricSizeDiameter(text), CalculationStopped) << text;
}

TEST(BoltSetWeights, InchSize) {
    const InchNut* size = inchNut("1-1/8\u2033");
    ASSERT_NE(size, nullptr);
    const BoltSetWeights w = inchBoltSetWeights(*size, 10, 2);
    EXPECT_EQ(formatNumber(w.bolts, "0.0"), "2.2");
    EXPECT_EQ(formatNumber(*w.oneNut, "0.0"), "2.7");
    EXPECT_EQ(formatNumber(*w.twoNuts, "0.0"), "3.2");
    EXPECT_NEAR(w.bolts, 2.157, 0.0005);
}

}  // namespace
}  // namespace varnuk
