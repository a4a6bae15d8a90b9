#include "stale_results.h"

namespace varnuk::test {
namespace {

constexpr int Metric = 0;
constexpr int Unified = 1;

constexpr char NoData[] = "螺纹无参数";

// M10x1.5 6h without a coating, and 0-1/2-13 2A: series threads whose blanks are published.
const std::vector<Input> MetricThread = {
    {"txtd", "10"}, {"txte", "1.5"}, {"Text101", "0"}, {"Combo1", "6"}, {"Combo2", "h"}};
const std::vector<Input> UnifiedThread = {
    {"txtw1", "0"}, {"txtw2", "1"}, {"txtw3", "2"}, {"txtw4", "13"}, {"Op2", "on"}};

// Each group: the largest and the smallest blank.
const std::vector<LimitPair> MetricPairs = {{"Text3", "Text4"}, {"d0max", "d0min"}};
const std::vector<LimitPair> UnifiedPairs = {{"Text30", "Text40"}};

ExtremeCase metric(const char* title, std::vector<Input> extreme, const char* message = "") {
    return {title, "Form32", Metric, MetricThread, std::move(extreme), "Command3", message, MetricPairs};
}
ExtremeCase unified(const char* title, std::vector<Input> extreme, const char* message = "") {
    return {title, "Form32", Unified, UnifiedThread, std::move(extreme), "Command10", message, UnifiedPairs};
}

// The metric tables hold pitches from 0.05 (for positions h and g's smallest) to 8 and diameters from
// 1 to 600; grade 9 has no tolerances. Coarse pitches on small diameters with fine grades lose more
// to the error terms than the pitch-diameter tolerance gives: the largest blank comes out below the
// smallest, which is no pair of limits.
const ExtremeCase Cases[] = {
    metric("M10x0.05 6h", {{"txte", "0.05"}}),
    metric("M10x0.05 4g", {{"txte", "0.05"}, {"Combo1", "4"}, {"Combo2", "g"}}, NoData),
    metric("M10x7.5 6h", {{"txte", "7.5"}}),
    metric("M10x7.5 3e", {{"txte", "7.5"}, {"Combo1", "3"}, {"Combo2", "e"}}),
    metric("M10x1.5 9h", {{"Combo1", "9"}}, NoData),
    metric("M4x2.5 3h", {{"txtd", "4"}, {"txte", "2.5"}, {"Combo1", "3"}}),
    metric("M5x3.5 5e", {{"txtd", "5"}, {"txte", "3.5"}, {"Combo1", "5"}, {"Combo2", "e"}}),
    metric("M1x0.4 3f", {{"txtd", "1"}, {"txte", "0.4"}, {"Combo1", "3"}, {"Combo2", "f"}}),
    metric("M1x0.75 4g", {{"txtd", "1"}, {"txte", "0.75"}, {"Combo1", "4"}, {"Combo2", "g"}}),
    metric("M0.5x0.2 4h", {{"txtd", "0.5"}, {"txte", "0.2"}, {"Combo1", "4"}}, NoData),
    metric("M1000x6 8g", {{"txtd", "1000"}, {"txte", "6"}, {"Combo1", "8"}, {"Combo2", "g"}}, NoData),
    metric("M10x1.5 6h coated 1.2", {{"Text101", "1.2"}}),
    metric("M10x1.5 6h coated 3", {{"Text101", "3"}}),

    unified("2-1 1A", {{"txtw1", "2"}, {"txtw2", "0"}, {"txtw4", "1"}, {"Op1", "on"}}),
    unified("2-1 2A", {{"txtw1", "2"}, {"txtw2", "0"}, {"txtw4", "1"}}),
    unified("2-1 3A", {{"txtw1", "2"}, {"txtw2", "0"}, {"txtw4", "1"}, {"Op3", "on"}}),
    unified("2-0.7 1A", {{"txtw1", "2"}, {"txtw2", "0"}, {"txtw4", "0.7"}, {"Op1", "on"}}),
    unified("1/2-300 2A", {{"txtw4", "300"}}),
    unified("1/2-1000 1A", {{"txtw4", "1000"}, {"Op1", "on"}}),
    unified("1/2-1000 3A", {{"txtw4", "1000"}, {"Op3", "on"}}),
    unified("1/100-1000 2A", {{"txtw2", "1"}, {"txtw3", "100"}, {"txtw4", "1000"}}),
    unified("0-1/10-13 1A", {{"txtw2", "1"}, {"txtw3", "10"}, {"Op1", "on"}}),
    unified("100-4 1A", {{"txtw1", "100"}, {"txtw2", "0"}, {"txtw4", "4"}, {"Op1", "on"}}),
};

INSTANTIATE_TEST_SUITE_P(Rolling, ExtremeResults, testing::ValuesIn(Cases));

}  // namespace
}  // namespace varnuk::test
