#include "stale_results.h"

#include <utility>

namespace varnuk::test {
namespace {

// Tr40×7, one start, wire 3.58 (it measures), class 7h: every box of the external tab filled, the
// ring gauges and M included; on the internal tab D40 P7 with wire 3.666 and class 7H, the plugs and
// their M included.
const std::vector<Input> GoodExternal = {
    {"t1", "40"}, {"t2", "7"}, {"Combo1", "1"}, {"txtd01", "3.58"}, {"Op7h", "on"}};
const std::vector<Input> GoodInternal = {
    {"Text3", "40"}, {"Text4", "7"}, {"Combo2", "1"}, {"txtd02", "3.666"}, {"Op7", "on"}};

KeptCase external(const char* title, std::vector<Input> bad, const char* message) {
    return {title, "Form19", 0, GoodExternal, std::move(bad), "Command2", message};
}

KeptCase internal(const char* title, std::vector<Input> bad, const char* message) {
    return {title, "Form19", 1, GoodInternal, std::move(bad), "Command1", message};
}

// The cases with the tab's good inputs in place of the same value in every box.
std::vector<KeptCase> after(const std::vector<Input>& good, std::vector<KeptCase> cases) {
    for (KeptCase& c : cases) c.good = good;
    return cases;
}

// A pitch diameter of 0 (d = P / 2) has no lead angle: the click stops there, before its first write.
const std::vector<KeptCase> Cases = joined({
    {
        external("external: a diameter that is no number", {{"t1", "abc"}}, "请输入公称直径"),
        external("external: a diameter of 1e9", {{"t1", "1e9"}}, "请输入公称直径"),
        external("external: an empty pitch", {{"t2", ""}}, "请输入螺距"),
        external("external: a wire that is no number", {{"txtd01", "x"}}, "请输入参数"),
        external("external: a pitch too coarse for the diameter", {{"t1", "3"}, {"t2", "6"}},
                 "请输入公称直径"),
        external("external: no start count at all", {{"Combo1", ""}}, "请输入参数"),
        internal("internal: a diameter that is no number", {{"Text3", "abc"}}, "请输入公称直径"),
        internal("internal: an empty pitch", {{"Text4", ""}}, "请输入螺距"),
        internal("internal: a wire that is no number", {{"txtd02", "x"}}, "请输入参数"),
        internal("internal: a pitch too coarse for the diameter", {{"Text3", "1.5"}, {"Text4", "3"}},
                 "请输入公称直径"),
        internal("internal: no start count at all", {{"Combo2", ""}}, "请输入参数"),
    },
    after(GoodExternal, impossibleSizes("external", "Form19", 0, "Command2", {},
                                        {{"t1", "请输入公称直径"}, {"t2", "请输入螺距"}, {"Combo1"}})),
    after(GoodInternal, impossibleSizes("internal", "Form19", 1, "Command1", {},
                                        {{"Text3", "请输入公称直径"}, {"Text4", "请输入螺距"}, {"Combo2"}})),
});

INSTANTIATE_TEST_SUITE_P(Trapezoidal, KeptResults, testing::ValuesIn(Cases));

}  // namespace
}  // namespace varnuk::test
