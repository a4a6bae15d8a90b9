#include "stale_results.h"

namespace varnuk::test {
namespace {

// The 55° inch thread: 1-8 with a wire that measures (its basic sizes, the tool's, the best wire, M
// and the tap drill), then threads far finer, coarser, smaller or larger. The window shows basic
// sizes, no pair of limits.
ExtremeCase inchThread55(std::string title, const char* whole, const char* numerator, const char* denominator,
                         const char* n) {
    return {
        std::move(title),
        "Form49",
        -1,
        {{"txtw1", "1"}, {"txtw2", ""}, {"txtw3", ""}, {"txtw4", "8"}, {"txtw18", "1.8"}},
        {{"txtw1", whole}, {"txtw2", numerator}, {"txtw3", denominator}, {"txtw4", n}, {"txtw18", "0.118"}},
        "Command1",
        "",
        {}};
}

const std::vector<ExtremeCase> Cases = {
    inchThread55("1/4-300", "0", "1", "4", "300"),
    inchThread55("1/64-1000, a tiny size", "0", "1", "64", "1000"),
    inchThread55("1/2-2.6, just short of the core stop", "0", "1", "2", "2.6"),
    inchThread55("100000-1, a huge size", "100000", "", "", "1"),
};

INSTANTIATE_TEST_SUITE_P(InchThread55, ExtremeResults, testing::ValuesIn(Cases));

}  // namespace
}  // namespace varnuk::test
