#include "stale_results.h"

namespace varnuk::test {
namespace {

constexpr char NoData[] = "螺纹无参数";

// The external page gives each diameter with its deviations; the pitch diameter's and M's are the
// limit pairs, the upper deviation first. The internal page shows no pair of limits in two boxes.
const std::vector<LimitPair> ExternalPairs = {{"t7", "t8"}, {"t17", "t18"}};

// Tr40×7, one start, wire 3.58 (it measures), in the class of the case, whose fundamental deviation
// es is the good click's too: every box of the external tab filled, both rings included; then a
// thread beyond the series in that class and the start count given.
ExtremeCase external(std::string title, const char* d, const char* P, const char* classOption,
                     const char* starts, const char* message) {
    return {std::move(title),
            "Form19",
            0,
            {{"t1", "40"}, {"t2", "7"}, {"Combo1", "1"}, {"txtd01", "3.58"}, {classOption, "on"}},
            {{"t1", d}, {"t2", P}, {"Combo1", starts}, {"txtd01", "0.118"}, {classOption, "on"}},
            "Command2",
            message,
            ExternalPairs};
}

// D40 P7, wire 3.666, class 7H: the plugs and their M included.
ExtremeCase internal(std::string title, const char* D, const char* P, const char* classOption,
                     const char* starts) {
    return {std::move(title),
            "Form19",
            1,
            {{"Text3", "40"}, {"Text4", "7"}, {"Combo2", "1"}, {"txtd02", "3.666"}, {"Op7", "on"}},
            {{"Text3", D}, {"Text4", P}, {"Combo2", starts}, {"txtd02", "0.118"}, {classOption, "on"}},
            "Command1",
            "",
            {}};
}

const std::vector<ExtremeCase> Cases = {
    // The crest clearance of 0.15 outgrows the root width on a pitch of 0.1 (Tr3×0.1 showed -0.04).
    external("external Tr3×0.1 7h", "3", "0.1", "Op7h", "1", ""),
    external("external Tr3×0.1 7e, no GO ring", "3", "0.1", "Op7e", "1", NoData),
    // The GO ring's minor diameter lies above its pitch diameter: no GO ring.
    external("external Tr10×0.05 7h", "10", "0.05", "Op7h", "1", NoData),
    external("external Tr100×0.05 8c, four starts", "100", "0.05", "Op8c", "4", NoData),
    external("external Tr3×0.15 8e", "3", "0.15", "Op8e", "1", ""),
    external("external Tr10×8.5 8c, just short of the core stop", "10", "8.5", "Op8c", "1", ""),
    external("external Tr3×2.4 7e, two starts, just short of the core stop", "3", "2.4", "Op7e", "2", ""),
    external("external Tr100000×200 7h, a huge size", "100000", "200", "Op7h", "1", ""),
    external("external Tr1000×300 8c, a pitch beyond the ring table", "1000", "300", "Op8c", "1", NoData),

    internal("internal Tr3×0.05 7H", "3", "0.05", "Op7", "1"),
    internal("internal Tr0.5×0.1 9H, a tiny size", "0.5", "0.1", "Op9", "4"),
    internal("internal Tr10×8.5 8H, just short of the core stop", "10", "8.5", "Op8", "1"),
    internal("internal Tr100000×200 9H, a huge size", "100000", "200", "Op9", "2"),
};

INSTANTIATE_TEST_SUITE_P(Trapezoidal, ExtremeResults, testing::ValuesIn(Cases));

}  // namespace
}  // namespace varnuk::test
