#include "threads/unified/unified_internal_thread.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "common/calculation_stop.h"
#include "threads/unified/unified_rules.h"
#include "threads/unified/unified_series.h"

namespace varnuk::unified {
namespace {

TEST(MiddleValueRule, TheMiddleOfThreeRoundedToFourDecimals) {
    struct Case {
        double c1, c2, c3;
        double expected;
    };
    const Case cases[] = {
        {0.0197, 0.0108, 0.0115, 0.0115},          // 1/4-20: the third
        {0.01641667, 0.0106, 0.00972222, 0.0106},  // #10-24: the second
        {0.00615625, 0.0075, 0.00380859, 0.0062},  // #1-64: the first, rounded half away
        {0.03283333, 0.01, 0.01, 0.01},            // 1-12 3B: two equal
        {0.005, 0.005, 0.005, 0.005},              // all equal
        {0.0115, 0.0197, 0.0108, 0.0115},          // any order
        {0.0108, 0.0115, 0.0197, 0.0115},
        {0.00444449, 0.001, 0.009, 0.0044},
        {0.00445, 0.001, 0.009, 0.0045},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(middleValueRule(c.c1, c.c2, c.c3), c.expected) << c.c1 << " " << c.c2 << " " << c.c3;
    }
}

std::map<std::string, std::string> finalTexts(const InternalThreadInput& input, float p) {
    std::map<std::string, std::string> texts;
    for (const BoxText& write : internalThreadWrites(input, p).writes) texts[write.box] = write.text;
    return texts;
}

TEST(InternalThread, AWireOfPlugsNeedsEveryToleranceItsStandardUses) {
    EXPECT_TRUE(plugGaugesComplete(internalGaugeTolerances(0.25, 20), GaugeStandard::AsmeB1_2));
    EXPECT_FALSE(plugGaugesComplete(internalGaugeTolerances(0.5, 60), GaugeStandard::JbT10865));
    EXPECT_FALSE(plugGaugesComplete(internalGaugeTolerances(2, 80), GaugeStandard::JbT10865));
    EXPECT_FALSE(plugGaugesComplete(internalGaugeTolerances(1, 8.75), GaugeStandard::AsmeB1_2));
    EXPECT_FALSE(plugGaugesComplete(internalGaugeTolerances(13, 4), GaugeStandard::AsmeB1_2));
    EXPECT_TRUE(plugGaugesComplete(internalGaugeTolerances(13, 4), GaugeStandard::JbT10865));
}

TEST(InternalThread, IncompleteTolerancesEmptyEveryGaugeBox) {
    const auto texts = finalTexts({0.5, 60, 0.118, UnifiedClass::B2, GaugeStandard::AsmeB1_2}, 1 / 60.0f);
    for (const char* box : PlugGaugeBoxes) EXPECT_EQ(texts.at(box), "") << box;
    EXPECT_EQ(texts.at("w16"), "0.4928");
}

// Each plug by its own crest: the NOT GO plug stands 0.433P over its pitch diameter, so 1.833 touches
// it above its crest on 1/2-13 while the GO plug takes it. An M's tolerance and wear limit go with it.
TEST(InternalThread, EachPlugTakesTheWiresOfItsOwnCrest) {
    const InternalThreadWrites jbt = internalThreadWrites(
        {0.5, 13, 1.833, UnifiedClass::B2, GaugeStandard::JbT10865}, singlePrecisionPitch(13));
    std::map<std::string, std::string> texts;
    for (const BoxText& write : jbt.writes) texts[write.box] = write.text;
    for (const char* box : {"w32", "Text3", "Text10"}) EXPECT_NE(texts.at(box), "") << box;
    for (const char* box : {"w33", "Text7", "Text9"}) EXPECT_EQ(texts.at(box), "") << box;
    EXPECT_EQ(jbt.wireNote, "止规三针须在 0.988–1.692 之间");

    const auto asme =
        finalTexts({0.5, 13, 0.118, UnifiedClass::B2, GaugeStandard::AsmeB1_2}, singlePrecisionPitch(13));
    for (const char* box : {"w32", "Text3", "w33", "Text7"}) EXPECT_EQ(asme.at(box), "") << box;
    EXPECT_NE(asme.at("A12"), "");
    EXPECT_EQ(internalThreadWrites({0.5, 13, 1.157, UnifiedClass::B2, GaugeStandard::AsmeB1_2},
                                   singlePrecisionPitch(13))
                  .wireNote,
              "");
}

// 0.25p - 0.4p² turns negative above p = 0.625: on 2-1 it would add -3.810 mm to the minor diameter
// and put its largest (0.767) under its smallest (0.918). No such pair is shown, nor the plain gauges
// that gauge it; under ASME the click then ends with its message. The rest of the thread stands.
TEST(InternalThread, AMinorToleranceBelowZeroLeavesNoMinorLimits) {
    const char* minorRow[] = {"k", "Text8", "Text6", "w23", "Text18", "Text140", "Text19", "Text21"};
    for (const UnifiedClass unifiedClass : {UnifiedClass::B1, UnifiedClass::B2}) {
        for (const GaugeStandard standard : {GaugeStandard::AsmeB1_2, GaugeStandard::JbT10865}) {
            const InternalThreadWrites thread =
                internalThreadWrites({2, 1, 3.55, unifiedClass, standard}, singlePrecisionPitch(1));
            std::map<std::string, std::string> texts;
            for (const BoxText& write : thread.writes) texts[write.box] = write.text;
            for (const char* box : minorRow) EXPECT_EQ(texts.at(box), "") << box;
            EXPECT_EQ(texts.at("w17"), "1.3505");
            EXPECT_NE(texts.at("A7"), "");
            EXPECT_EQ(thread.plainGaugesMissing, standard == GaugeStandard::AsmeB1_2);
        }
    }
    // 1-8 keeps its row: 0.25p - 0.4p² is 0.025 in.
    const InternalThreadWrites series = internalThreadWrites(
        {1, 8, 2.311, UnifiedClass::B2, GaugeStandard::AsmeB1_2}, singlePrecisionPitch(8));
    std::map<std::string, std::string> texts;
    for (const BoxText& write : series.writes) texts[write.box] = write.text;
    for (const char* box : {"k", "Text8", "w23", "Text18", "Text19"}) EXPECT_NE(texts.at(box), "") << box;
    EXPECT_FALSE(series.plainGaugesMissing);
}

TEST(InternalThread, StopsOnANonPositiveDiameter) {
    EXPECT_THROW(internalThreadWrites({0, 20, 0.118, UnifiedClass::B2, GaugeStandard::AsmeB1_2}, 0.05f),
                 CalculationStopped);
}

TEST(UnifiedSeriesTable, ThirtyFourSizesNineteenTextsTheLastTheDefault) {
    EXPECT_EQ(UnifiedSeriesRowCount, 34);
    std::map<std::string_view, int> texts;
    for (const UnifiedSeriesRow& row : UnifiedSeriesTable) ++texts[row.series];
    EXPECT_EQ(texts.size(), 19u);
    EXPECT_EQ(UnifiedSeriesTable[0].size, "1/4(0.25)");
    EXPECT_EQ(UnifiedSeriesTable[33].size, "6(6.0)");
    // The default branch: rows 26 to 33 share the text shown when no earlier row is selected.
    EXPECT_EQ(texts[UnifiedSeriesTable[33].series], 8);
    EXPECT_EQ(UnifiedSeriesTable[33].series, "4UN.6UN.8UN.12UN.16UN");
    EXPECT_EQ(UnifiedSeriesTable[10].series, UnifiedSeriesTable[11].series);
}

}  // namespace
}  // namespace varnuk::unified
