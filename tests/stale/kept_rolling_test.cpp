#include "stale_results.h"

namespace varnuk::test {
namespace {

constexpr int Metric = 0;
constexpr int Unified = 1;

constexpr char DiameterMessage[] = "请输入公称直径";
constexpr char PitchMessage[] = "请输入螺距";
constexpr char InputMessage[] = "请输入参数";

// M10x1.5 6h with a coating of 0.005.
const std::vector<Input> MetricThread = {
    {"txtd", "10"}, {"txte", "1.5"}, {"Text101", "0.005"}, {"Combo1", "6"}, {"Combo2", "h"}};
// 0-1/2-13 2A.
const std::vector<Input> UnifiedThread = {
    {"txtw1", "0"}, {"txtw2", "1"}, {"txtw3", "2"}, {"txtw4", "13"}, {"Op2", "on"}};

KeptCase metric(const char* title, std::vector<Input> bad, const char* message) {
    return {title, "Form32", Metric, MetricThread, std::move(bad), "Command3", message};
}
KeptCase unified(const char* title, std::vector<Input> bad, const char* message) {
    return {title, "Form32", Unified, UnifiedThread, std::move(bad), "Command10", message};
}

const KeptCase Cases[] = {
    metric("metric: no diameter", {{"txtd", ""}}, DiameterMessage),
    metric("metric: no pitch", {{"txte", ""}}, PitchMessage),
    metric("metric: a pitch of 0", {{"txte", "0"}}, PitchMessage),
    metric("metric: a coating that is no number", {{"Text101", "abc"}}, InputMessage),
    // A coating below 0 would give a blank above the thread (12.986 for M10x1.5 6h with -1).
    metric("metric: a coating below 0", {{"Text101", "-1"}}, InputMessage),
    metric("metric: a coating a hair below 0", {{"Text101", "-0.001"}}, InputMessage),

    unified("inch: a numerator over an empty denominator", {{"txtw3", ""}}, InputMessage),
    unified("inch: a numerator over a zero denominator", {{"txtw3", "0"}}, InputMessage),
    unified("inch: a whole that is no number", {{"txtw1", "abc"}}, InputMessage),
    unified("inch: a diameter of 0", {{"txtw2", "0"}}, InputMessage),
    unified("inch: no threads per inch", {{"txtw4", ""}}, InputMessage),
    unified("inch: negative threads per inch", {{"txtw4", "-13"}}, InputMessage),
};

// The cases of impossibleSizes with a real thread as their good click: no one value in every box is a
// thread the tables hold.
std::vector<KeptCase> after(const std::vector<Input>& good, std::vector<KeptCase> cases) {
    for (KeptCase& c : cases) c.good = good;
    return cases;
}

// A diameter, pitch or count of 0 or less, on both compute buttons. The inch diameter is the whole
// and the fraction together: its whole is 0, so a numerator of 0 or less makes it 0 or less.
const std::vector<KeptCase> ImpossibleSizes = joined({
    after(MetricThread, impossibleSizes("metric", "Form32", Metric, "Command3", {},
                                        {{"txtd", DiameterMessage}, {"txte", PitchMessage}})),
    after(UnifiedThread, impossibleSizes("inch", "Form32", Unified, "Command10", {},
                                         {{"txtw2", InputMessage}, {"txtw4", InputMessage}})),
});

INSTANTIATE_TEST_SUITE_P(Rolling, KeptResults, testing::ValuesIn(Cases));
INSTANTIATE_TEST_SUITE_P(RollingSizes, KeptResults, testing::ValuesIn(ImpossibleSizes));

}  // namespace
}  // namespace varnuk::test
