#include "metric_inputs.h"
#include "stale_results.h"

namespace varnuk::test {
namespace {

using namespace metric_inputs;

// Form15's external tab and check plugs after M16x2 6h, its internal tab after M16x2 6H, all with
// wire 1.157; Form22's external tab after M10x1.25 6g with wire 0.724 and its internal tab after
// M16x2 6H with wire 1.157. Every row types a bad input, often with new good ones beside it, so
// a click that wrote before its stop would show the new thread's values.
const std::vector<Input> External15 = {
    {"txtd", "16"}, {"txte", "2"}, {"Combo1", "6"}, {"Combo2", "h"}, {"txtd01", "1.157"}};

constexpr char Input[] = "请输入参数";
constexpr char Diameter[] = "请输入公称直径";
constexpr char Pitch[] = "请输入螺距";

// {title, window, page, good inputs, bad inputs, button, message}
const std::vector<KeptCase> Cases = {
    // Form15, external thread.
    {"external: an emptied wire keeps M16x2",
     "Form15",
     0,
     External15,
     {{"txtd", "20"}, {"txte", "2.5"}, {"txtd01", ""}},
     "Command3",
     Input},
    {"external: a wire that is no number keeps M16x2",
     "Form15",
     0,
     External15,
     {{"txtd", "10"}, {"txte", "1.5"}, {"Combo2", "g"}, {"txtd01", "0.8x"}},
     "Command3",
     Input},
    {"external: a huge wire keeps M16x2",
     "Form15",
     0,
     External15,
     {{"txte", "1.5"}, {"txtd01", "1e100"}},
     "Command3",
     Input},
    {"external: a diameter that is no number keeps M16x2",
     "Form15",
     0,
     External15,
     {{"txtd", "abc"}, {"txte", "1.5"}},
     "Command3",
     Diameter},
    {"external: a huge pitch keeps M16x2",
     "Form15",
     0,
     External15,
     {{"txtd", "20"}, {"txte", "1e100"}},
     "Command3",
     Pitch},

    // Form15, internal thread.
    {"internal: an emptied wire keeps M16x2",
     "Form15",
     1,
     Internal15,
     {{"txta", "20"}, {"txtb", "2.5"}, {"txtd02", ""}},
     "Command1",
     Input},
    {"internal: a wire that is no number keeps M16x2, with G chosen",
     "Form15",
     1,
     Internal15,
     {{"txta", "10"}, {"txtb", "1.5"}, {"OpG", ""}, {"txtd02", "abc"}},
     "Command1",
     Input},
    {"internal: a diameter that is no number keeps M16x2",
     "Form15",
     1,
     Internal15,
     {{"txta", "abc"}},
     "Command1",
     Diameter},
    {"internal: a pitch with a blank inside keeps M16x2",
     "Form15",
     1,
     Internal15,
     {{"txta", "20"}, {"txtb", "2 5"}},
     "Command1",
     Pitch},

    // Form15, check plugs.
    {"check plugs: an emptied wire keeps M16x2",
     "Form15",
     2,
     CheckPlugs15,
     {{"txtZ", "20"}, {"txtX", "2.5"}, {"txtd03", ""}},
     "Command6",
     Input},
    {"check plugs: a wire that is no number keeps M16x2",
     "Form15",
     2,
     CheckPlugs15,
     {{"txtX", "1.5"}, {"txtd03", "1,2"}},
     "Command6",
     Input},
    {"check plugs: a diameter that is no number keeps M16x2",
     "Form15",
     2,
     CheckPlugs15,
     {{"txtZ", "abc"}},
     "Command6",
     Diameter},
    {"check plugs: a huge pitch keeps M16x2",
     "Form15",
     2,
     CheckPlugs15,
     {{"txtZ", "20"}, {"txtX", "1e100"}},
     "Command6",
     Pitch},

    // Form22, external thread.
    {"formula external: an emptied wire keeps M10x1.25",
     "Form22",
     0,
     External22,
     {{"txtd", "12"}, {"txtd01", ""}},
     "Command3",
     Input},
    {"formula external: a pitch of 0 keeps M10x1.25",
     "Form22",
     0,
     External22,
     {{"txtd", "12"}, {"e", "0"}},
     "Command3",
     Input},
    {"formula external: a pitch that is no number keeps M10x1.25, position h too",
     "Form22",
     0,
     External22,
     {{"txtd", "12"}, {"e", "abc"}, {"Combo2", "h"}},
     "Command3",
     Input},
    {"formula external: a diameter typed as a fraction keeps M10x1.25",
     "Form22",
     0,
     External22,
     {{"txtd", "7/16"}},
     "Command3",
     Input},

    // Form22, internal thread.
    {"formula internal: an emptied wire keeps M16x2",
     "Form22",
     1,
     Internal22,
     {{"m3", "20"}, {"m4", "2.5"}, {"txtd02", ""}},
     "Command1",
     Input},
    {"formula internal: a negative pitch keeps M16x2, with G chosen",
     "Form22",
     1,
     Internal22,
     {{"m3", "20"}, {"m4", "-1"}, {"OpG", ""}},
     "Command1",
     Input},
    {"formula internal: a huge pitch keeps M16x2",
     "Form22",
     1,
     Internal22,
     {{"m3", "20"}, {"m4", "1e100"}},
     "Command1",
     Input},
    {"formula internal: a diameter that is no number keeps M16x2",
     "Form22",
     1,
     Internal22,
     {{"m3", "abc"}},
     "Command1",
     Input},
};

// The cases of impossibleSizes with a real thread as their good click: no one value in every box is a
// thread the tables hold.
std::vector<KeptCase> after(const decltype(KeptCase::good)& good, std::vector<KeptCase> cases) {
    for (KeptCase& c : cases) c.good = good;
    return cases;
}

// A diameter or pitch of 0 or less, on every compute button.
const std::vector<KeptCase> ImpossibleSizes = joined({
    after(External15,
          impossibleSizes("external", "Form15", 0, "Command3", {}, {{"txtd", Diameter}, {"txte", Pitch}})),
    after(Internal15,
          impossibleSizes("internal", "Form15", 1, "Command1", {}, {{"txta", Diameter}, {"txtb", Pitch}})),
    after(CheckPlugs15,
          impossibleSizes("check plugs", "Form15", 2, "Command6", {}, {{"txtZ", Diameter}, {"txtX", Pitch}})),
    after(External22,
          impossibleSizes("formula external", "Form22", 0, "Command3", {}, {{"txtd", Input}, {"e", Input}})),
    after(Internal22,
          impossibleSizes("formula internal", "Form22", 1, "Command1", {}, {{"m3", Input}, {"m4", Input}})),
});

// A pitch too coarse for the diameter leaves the thread no core (M1×1): the diameter's message.
const std::vector<KeptCase> NoCore = {
    {"external: M1×1", "Form15", 0, External15, {{"txtd", "1"}, {"txte", "1"}}, "Command3", Diameter},
    {"internal: M1×1", "Form15", 1, Internal15, {{"txta", "1"}, {"txtb", "1"}}, "Command1", Diameter},
    {"check plugs: M1×1", "Form15", 2, CheckPlugs15, {{"txtZ", "1"}, {"txtX", "1"}}, "Command6", Diameter},
    {"formula external: M1×1", "Form22", 0, External22, {{"txtd", "1"}, {"e", "1"}}, "Command3", Input},
    {"formula internal: M1×1", "Form22", 1, Internal22, {{"m3", "1"}, {"m4", "1"}}, "Command1", Input},
};

INSTANTIATE_TEST_SUITE_P(Metric, KeptResults, testing::ValuesIn(Cases));
INSTANTIATE_TEST_SUITE_P(MetricNoCore, KeptResults, testing::ValuesIn(NoCore));
INSTANTIATE_TEST_SUITE_P(MetricSizes, KeptResults, testing::ValuesIn(ImpossibleSizes));

}  // namespace
}  // namespace varnuk::test
