#include "stale_results.h"

namespace varnuk::test {
namespace {

constexpr char NoData[] = "螺纹无参数";

// The metric window shows signed deviations, upper first; its internal pitch diameter shows EI on the
// upper line and EI + TD2 on the lower one. The inch windows show the external deviations as
// magnitudes under "-", so the lower deviation's magnitude is the larger.
const std::vector<LimitPair> MetricExternalPairs = {{"t7", "t8"}, {"t17", "t18"}};
const std::vector<LimitPair> MetricInternalPairs = {{"Text2", "Text9"}};
const std::vector<LimitPair> InchExternalPairs = {{"t5", "Text2"}, {"t8", "t7"}, {"t18", "t17"}};

struct Window {
    const char* name;
    std::vector<Input> external;  // a series thread with a wire that measures, before the class
    std::vector<Input> internal;
    std::vector<LimitPair> externalPairs;
    std::vector<LimitPair> internalPairs;
};

// Metric d 30 P 6 and D 20 P 4; American 1 inch 8 per inch; British 2 inches 8 per inch.
const Window Metric{"Form35",
                    {{"t1", "30"}, {"t2", "6"}, {"txtd01", "3.287"}},
                    {{"Text3", "20"}, {"Text4", "4"}},
                    MetricExternalPairs,
                    MetricInternalPairs};
const Window American{"Form37",
                      {{"t1", "1"}, {"t2", "8"}, {"txtd01", "2.02"}},
                      {{"Text3", "1"}, {"Text4", "8"}},
                      InchExternalPairs,
                      {}};
const Window British{"Form38",
                     {{"t1", "2"}, {"t2", "8"}, {"txtd01", "1.833"}},
                     {{"Text3", "2"}, {"Text4", "8"}},
                     InchExternalPairs,
                     {}};

// The good click in the class of the case, so that a deviation below 0 in that class shows after
// both clicks.
ExtremeCase external(const Window& window, std::string title, const char* d, const char* pitch,
                     const char* classOption, const char* message = "") {
    std::vector<Input> good = window.external;
    good.push_back({classOption, "on"});
    return {std::move(title),
            window.name,
            0,
            std::move(good),
            {{"t1", d}, {"t2", pitch}, {"txtd01", "0.118"}, {classOption, "on"}},
            "Command2",
            message,
            window.externalPairs};
}

ExtremeCase internal(const Window& window, std::string title, const char* D, const char* pitch,
                     const char* classOption, const char* message = "") {
    std::vector<Input> good = window.internal;
    good.push_back({classOption, "on"});
    return {std::move(title),
            window.name,
            1,
            std::move(good),
            {{"Text3", D}, {"Text4", pitch}, {classOption, "on"}},
            "Command1",
            message,
            window.internalPairs};
}

const std::vector<ExtremeCase> Cases = {
    external(Metric, "metric external 3×0.05 7c", "3", "0.05", "Op7c"),
    external(Metric, "metric external 10×0.1 8c", "10", "0.1", "Op8c"),
    external(Metric, "metric external 10×5.7 9c, just short of the core stop", "10", "5.7", "Op9c"),
    external(Metric, "metric external 1000×44 8c, a size beyond the table", "1000", "44", "Op8c"),
    external(Metric, "metric external 100000×200 7c, a huge size", "100000", "200", "Op7c"),
    internal(Metric, "metric internal 3×0.05 7A", "3", "0.05", "Op7A"),
    internal(Metric, "metric internal 10×6.5 8A, just short of the core stop", "10", "6.5", "Op8A"),
    internal(Metric, "metric internal 100000×200 9A, a huge size", "100000", "200", "Op9A"),

    external(American, "American external 1/4-300 2A", "0.25", "300", "Op2A"),
    external(American, "American external 1-1000 3A", "1", "1000", "Op3A"),
    external(American, "American external 1/2-2.7 2A, just short of the core stop", "0.5", "2.7", "Op2A"),
    external(American, "American external 10000-1 3A, a huge size", "10000", "1", "Op3A"),
    internal(American, "American internal 1/4-300 2B", "0.25", "300", "Op2B"),
    internal(American, "American internal 1/2-2.5 3B, just short of the core stop", "0.5", "2.5", "Op3B"),
    internal(American, "American internal 10000-1 2B, a huge size", "10000", "1", "Op2B"),

    external(British, "British external 1/4-300, medium class", "0.25", "300", "Op5", NoData),
    external(British, "British external 1/2-2.1, close class, just short of the core stop", "0.5", "2.1",
             "Op4", NoData),
    external(British, "British external 10000-1, free class, a huge size", "10000", "1", "Op6", NoData),
    internal(British, "British internal 1/4-300, close class", "0.25", "300", "Op1", NoData),
    internal(British, "British internal 10000-1, free class, a huge size", "10000", "1", "Op3", NoData),
};

INSTANTIATE_TEST_SUITE_P(Buttress, ExtremeResults, testing::ValuesIn(Cases));

}  // namespace
}  // namespace varnuk::test
