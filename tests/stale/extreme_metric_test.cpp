#include "metric_inputs.h"
#include "stale_results.h"

namespace varnuk::test {
namespace {

using namespace metric_inputs;

constexpr int External = 0;
constexpr int Internal = 1;
constexpr int CheckPlugs = 2;

constexpr char NoData[] = "螺纹无参数";

// M10x1.5 6g with a wire that measures it; M1x0.25 4g, a series thread whose ring gauges sit below
// their tolerance zone (ZR below 0), for the smallest threads the tables hold.
const std::vector<Input> External15 = {
    {"txtd", "10"}, {"txte", "1.5"}, {"Combo1", "6"}, {"Combo2", "g"}, {"txtd01", "0.866"}};
const std::vector<Input> SmallExternal15 = {
    {"txtd", "1"}, {"txte", "0.25"}, {"Combo1", "4"}, {"Combo2", "g"}, {"txtd01", "0.142"}};

// The limits of each page, maximum first, as deviations and as diameters. Beside them each gauge's
// sizes, which a gauge that can be made has in this order: a ring's pitch diameter above its minor, a
// plug's major above its pitch diameter and its pitch diameter above its minor.
const std::vector<LimitPair> External15Pairs = {
    {"mm4", "mm5"}, {"mm7", "mm8"}, {"mm11", "mm12"}, {"Text2", "Text5"}, {"Text15", "Text14"}};
const std::vector<LimitPair> Internal15Pairs = {{"m30", "EI"},  {"m10", "EI1"}, {"m16", "m18"},
                                                {"m23", "m25"}, {"m18", "m22"}, {"m25", "m29"}};
const std::vector<LimitPair> External22Pairs = {
    {"mm4", "mm5"}, {"mm7", "mm8"}, {"mm11", "mm12"}, {"Text5", "Text6"}, {"Text8", "Text7"}};
const std::vector<LimitPair> Internal22Pairs = {{"m8", "m50"},  {"m10", "m51"}, {"m16", "m18"},
                                                {"m23", "m25"}, {"m18", "m22"}, {"m25", "m29"}};

ExtremeCase standardExternal(const char* title, std::vector<Input> extreme, const char* message = "") {
    return {title, "Form15", External, External15, std::move(extreme), "Command3", message, External15Pairs};
}
ExtremeCase smallExternal(const char* title, std::vector<Input> extreme, const char* message = "") {
    return {title,      "Form15", External,       SmallExternal15, std::move(extreme),
            "Command3", message,  External15Pairs};
}
ExtremeCase standardInternal(const char* title, std::vector<Input> extreme, const char* message = "") {
    return {title, "Form15", Internal, Internal15, std::move(extreme), "Command1", message, Internal15Pairs};
}
ExtremeCase checkPlug(const char* title, std::vector<Input> extreme, const char* message = "") {
    return {title,      "Form15", CheckPlugs,      CheckPlugs15, std::move(extreme),
            "Command6", message,  checkPlugPairs()};
}
ExtremeCase formulaExternal(const char* title, std::vector<Input> extreme, const char* message = "") {
    return {title, "Form22", External, External22, std::move(extreme), "Command3", message, External22Pairs};
}
ExtremeCase formulaInternal(const char* title, std::vector<Input> extreme, const char* message = "") {
    return {title, "Form22", Internal, Internal22, std::move(extreme), "Command1", message, Internal22Pairs};
}

// The standard window's tables hold the series pitches only: a pitch or size beyond them stops with
// "螺纹无参数"; the thread's own limits stand where the gauge tables alone end. The formula window
// computes any pitch: below about 0.03 its major-diameter tolerance turns negative and the major
// row stays empty; its plug gauges end with the gauge table.
const ExtremeCase Cases[] = {
    standardExternal("M10x0.05 6g", {{"txte", "0.05"}}, NoData),
    standardExternal("M10x0.05 4h", {{"txte", "0.05"}, {"Combo1", "4"}, {"Combo2", "h"}}, NoData),
    standardExternal("M10x7.5 8g", {{"txte", "7.5"}, {"Combo1", "8"}}, NoData),
    smallExternal("M1x0.2 3h", {{"txte", "0.2"}, {"Combo1", "3"}, {"Combo2", "h"}}),
    smallExternal("M1x0.25 5g", {{"Combo1", "5"}, {"Combo2", "g"}}),
    standardExternal("M0.5x0.2 4g", {{"txtd", "0.5"}, {"txte", "0.2"}, {"Combo1", "4"}}, NoData),
    standardExternal("M300x8 8e", {{"txtd", "300"}, {"txte", "8"}, {"Combo1", "8"}, {"Combo2", "e"}}),
    standardExternal("M1000x6 8e", {{"txtd", "1000"}, {"txte", "6"}, {"Combo1", "8"}, {"Combo2", "e"}},
                     NoData),

    standardInternal("M16x0.05 6H", {{"txtb", "0.05"}}, NoData),
    standardInternal("M16x12 7G", {{"txtb", "12"}, {"Combo4", "7"}, {"OpG", "on"}}, NoData),
    standardInternal("M1x0.2 4H", {{"txta", "1"}, {"txtb", "0.2"}, {"Combo4", "4"}}),
    standardInternal("M1x0.2 5G", {{"txta", "1"}, {"txtb", "0.2"}, {"Combo4", "5"}, {"OpG", "on"}}, NoData),
    standardInternal("M300x8 8H", {{"txta", "300"}, {"txtb", "8"}, {"Combo4", "8"}}, NoData),
    standardInternal("M300x8 4G", {{"txta", "300"}, {"txtb", "8"}, {"Combo4", "4"}, {"OpG", "on"}}),
    standardInternal("M1000x6 8G", {{"txta", "1000"}, {"txtb", "6"}, {"Combo4", "8"}, {"OpG", "on"}}, NoData),

    checkPlug("M16x0.05 6h", {{"txtX", "0.05"}}, NoData),
    checkPlug("M16x12 9e", {{"txtX", "12"}, {"Combo5", "9"}, {"Combo3", "e"}}, NoData),
    checkPlug("M1x0.2 3h", {{"txtZ", "1"}, {"txtX", "0.2"}, {"Combo5", "3"}}),
    checkPlug("M1x0.25 4g", {{"txtZ", "1"}, {"txtX", "0.25"}, {"Combo5", "4"}, {"Combo3", "g"}}),
    checkPlug("M300x8 9e", {{"txtZ", "300"}, {"txtX", "8"}, {"Combo5", "9"}, {"Combo3", "e"}}, NoData),
    checkPlug("M300x8 4f", {{"txtZ", "300"}, {"txtX", "8"}, {"Combo5", "4"}, {"Combo3", "f"}}),
    checkPlug("M1000x6 8g", {{"txtZ", "1000"}, {"txtX", "6"}, {"Combo5", "8"}, {"Combo3", "g"}}, NoData),

    formulaExternal("M10x0.05 6g", {{"e", "0.05"}}),
    formulaExternal("M10x0.02 3h", {{"e", "0.02"}, {"Combo1", "3"}, {"Combo2", "h"}}),
    formulaExternal("M10x0.02 9e", {{"e", "0.02"}, {"Combo1", "9"}, {"Combo2", "e"}}),
    formulaExternal("M10x0.02 5f", {{"e", "0.02"}, {"Combo1", "5"}, {"Combo2", "f"}}),
    formulaExternal("M10x7.5 9e", {{"e", "7.5"}, {"Combo1", "9"}, {"Combo2", "e"}}),
    formulaExternal("M10x7.5 3h", {{"e", "7.5"}, {"Combo1", "3"}, {"Combo2", "h"}}),
    formulaExternal("M0.1x0.05 4f", {{"txtd", "0.1"}, {"e", "0.05"}, {"Combo1", "4"}, {"Combo2", "f"}}),
    formulaExternal("M1000x60 8g", {{"txtd", "1000"}, {"e", "60"}, {"Combo1", "8"}}),

    formulaInternal("M16x0.05 6H", {{"m4", "0.05"}}),
    formulaInternal("M16x0.02 4G", {{"m4", "0.02"}, {"Combo4", "4"}, {"OpG", "on"}}, NoData),
    formulaInternal("M16x0.02 8H", {{"m4", "0.02"}, {"Combo4", "8"}}),
    formulaInternal("M16x12 8G", {{"m4", "12"}, {"Combo4", "8"}, {"OpG", "on"}}, NoData),
    formulaInternal("M16x12 4H", {{"m4", "12"}, {"Combo4", "4"}}),
    formulaInternal("M0.1x0.05 5H", {{"m3", "0.1"}, {"m4", "0.05"}, {"Combo4", "5"}}),
    formulaInternal("M1000x60 7G", {{"m3", "1000"}, {"m4", "60"}, {"Combo4", "7"}, {"OpG", "on"}}, NoData),
};

INSTANTIATE_TEST_SUITE_P(Metric, ExtremeResults, testing::ValuesIn(Cases));

}  // namespace
}  // namespace varnuk::test
