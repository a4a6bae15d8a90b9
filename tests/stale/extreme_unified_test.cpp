#include "stale_results.h"
#include "unified_inputs.h"

namespace varnuk::test {
namespace {

using namespace unified_inputs;

constexpr char NoData[] = "螺纹无参数";

// The same ½-13 2A under JB/T 10865, whose rings show their worked lines with the allowance es.
std::vector<Input> underJbT(std::vector<Input> thread) {
    thread.push_back({"Option5", "on"});
    return thread;
}

// The limits of each page, maximum first: the major and pitch diameters of the external thread, the
// pitch and minor diameters of the internal one. Beside them each gauge's sizes, which a gauge that
// can be made has in this order: a ring's pitch diameter above its minor, a plug's major above its
// pitch diameter and its pitch diameter above its minor.
const std::vector<LimitPair> ExternalPairs = {
    {"w5", "w6"}, {"w9", "w10"}, {"Text600", "Text700"}, {"Text900", "Text1000"}};
const std::vector<LimitPair> InternalPairs = {{"w16", "w17"}, {"k", "Text8"}, {"A1", "A7"},
                                              {"A5", "A3"},   {"A7", "A11"},  {"A3", "A8"}};

ExtremeCase external(const char* title, std::vector<Input> extreme, const char* message = "") {
    return {title,      "Form20", External,     ExternalThread, std::move(extreme),
            "Command1", message,  ExternalPairs};
}
ExtremeCase externalJbT(const char* title, std::vector<Input> extreme, const char* message = "") {
    return {title,      "Form20", External,     underJbT(ExternalThread), underJbT(std::move(extreme)),
            "Command1", message,  ExternalPairs};
}
ExtremeCase internal(const char* title, std::vector<Input> extreme, const char* message = "") {
    return {title,       "Form20", Internal,     InternalThread, std::move(extreme),
            "Command10", message,  InternalPairs};
}
ExtremeCase checkPlug(const char* title, std::vector<Input> extreme, const char* message = "") {
    return {title,      "Form20", CheckPlugs,      CheckPlug, std::move(extreme),
            "Command8", message,  checkPlugPairs()};
}

const ExtremeCase Cases[] = {
    // Coarser than any series: the gauge tables stop at 4 threads per inch, the thread's own limits
    // are written.
    external("2-1 1A", {{"txtw1", "2"}, {"txtw4", "1"}, {"Op1", "on"}}, NoData),
    external("2-0.7 2A", {{"txtw1", "2"}, {"txtw4", "0.7"}}, NoData),
    externalJbT("2-1 2A", {{"txtw1", "2"}, {"txtw4", "1"}}, NoData),
    externalJbT("2-0.7 3A", {{"txtw1", "2"}, {"txtw4", "0.7"}, {"Op3", "on"}}, NoData),
    // Finer than any series: no gauge tolerances beyond 80 threads per inch.
    external("1/2-300 2A", {{"txtw4", "300"}}, NoData),
    external("1/2-1000 3A", {{"txtw4", "1000"}, {"Op3", "on"}}, NoData),
    externalJbT("1/2-1000 1A", {{"txtw4", "1000"}, {"Op1", "on"}}, NoData),
    // Sizes off the series: no plain gauge tolerance below 0.02 or above 12 inches under ASME.
    external("0.02-80 2A", {{"txtw1", "0.02"}, {"txtw4", "80"}}, NoData),
    externalJbT("0.02-80 3A", {{"txtw1", "0.02"}, {"txtw4", "80"}, {"Op3", "on"}}),
    external("100-4 1A", {{"txtw1", "100"}, {"txtw4", "4"}, {"Op1", "on"}}, NoData),
    externalJbT("100-4 2A", {{"txtw1", "100"}, {"txtw4", "4"}}),
    externalJbT("100-4 1A", {{"txtw1", "100"}, {"txtw4", "4"}, {"Op1", "on"}}),

    // 0.25p - 0.4p² turns negative above p = 0.625: no minor limits, and under ASME no plain gauges.
    internal("2-1 1B", {{"txtw100", "2"}, {"txtw400", "1"}, {"Op10", "on"}}),
    internal("2-1 2B", {{"txtw100", "2"}, {"txtw400", "1"}}),
    internal("2-1 2B ASME", {{"txtw100", "2"}, {"txtw400", "1"}, {"Op7", "on"}}, NoData),
    internal("2-1 3B", {{"txtw100", "2"}, {"txtw400", "1"}, {"Op30", "on"}}),
    internal("2-0.7 1B ASME", {{"txtw100", "2"}, {"txtw400", "0.7"}, {"Op10", "on"}, {"Op7", "on"}}, NoData),
    internal("2-0.7 2B", {{"txtw100", "2"}, {"txtw400", "0.7"}}),
    internal("100-1 2B ASME", {{"txtw100", "100"}, {"txtw400", "1"}, {"Op7", "on"}}, NoData),
    internal("1/2-300 2B", {{"txtw400", "300"}}, NoData),
    internal("1/2-1000 1B ASME", {{"txtw400", "1000"}, {"Op10", "on"}, {"Op7", "on"}}, NoData),
    internal("1/2-1000 3B", {{"txtw400", "1000"}, {"Op30", "on"}}, NoData),
    internal("0.02-80 2B", {{"txtw100", "0.02"}, {"txtw400", "80"}}),
    internal("0.02-80 3B ASME", {{"txtw100", "0.02"}, {"txtw400", "80"}, {"Op30", "on"}, {"Op7", "on"}},
             NoData),
    internal("100-4 1B", {{"txtw100", "100"}, {"txtw400", "4"}, {"Op10", "on"}}),

    checkPlug("2-1 2A", {{"txtText43", "2"}, {"txtText42", "0"}, {"txtText40", "1"}}, NoData),
    checkPlug("1/2-300 2A", {{"txtText40", "300"}}, NoData),
    checkPlug("1/2-1000 3A", {{"txtText40", "1000"}, {"Option3", "on"}}, NoData),
    checkPlug("1/50-80 1A",
              {{"txtText42", "1"}, {"txtText41", "50"}, {"txtText40", "80"}, {"Option1", "on"}}),
    checkPlug("1/50-80 3A",
              {{"txtText42", "1"}, {"txtText41", "50"}, {"txtText40", "80"}, {"Option3", "on"}}),
    checkPlug("100-4 2A", {{"txtText43", "100"}, {"txtText42", "0"}, {"txtText40", "4"}}, NoData),
    checkPlug("4-4 1A", {{"txtText43", "4"}, {"txtText42", "0"}, {"txtText40", "4"}, {"Option1", "on"}}),
};

INSTANTIATE_TEST_SUITE_P(Unified, ExtremeResults, testing::ValuesIn(Cases));

}  // namespace
}  // namespace varnuk::test
