#include "stale_results.h"

namespace varnuk::test {
namespace {

constexpr int External = 0;
constexpr int Internal = 1;
constexpr int CheckPlugs = 3;

// The external tab's inputs: diameter, threads per inch, wire, class option, gauge standard option.
std::vector<Input> external(const char* D, const char* n, const char* classOption, const char* standard) {
    return {{"txtw1", D}, {"txtw4", n}, {"txtd01", "1.157"}, {classOption, "on"}, {standard, "on"}};
}

std::vector<Input> internal(const char* D, const char* n, const char* classOption, const char* standard) {
    return {{"txtw100", D}, {"txtw400", n}, {"txtd02", "1.157"}, {classOption, "on"}, {standard, "on"}};
}

// The check-plug tab's mixed-inch diameter, threads per inch, wire and class.
std::vector<Input> checkPlug(const char* whole, const char* numerator, const char* denominator, const char* n,
                             const char* classOption) {
    return {{"txtText43", whole}, {"txtText42", numerator}, {"txtText41", denominator},
            {"txtText40", n},     {"txtd03", "1.157"},      {classOption, "on"}};
}

// Option4 / Option5 and Op7 / Op6 are the ASME B1.2 and JB/T 10865 gauge standards of the external
// and the internal tab.
const std::vector<StaleCase> Cases = {
    {"ring gauges: 4 per inch at D 1 has no TR", "Form20", External, external("0.5", "13", "Op2", "Option4"),
     external("1", "4", "Op2", "Option4"), "Command1", "螺纹无参数"},
    {"ring gauges: JB/T boxes of an earlier press, then ASME without TR", "Form20", External,
     external("0.5", "13", "Op2", "Option5"), external("1", "4", "Op2", "Option4"), "Command1", "螺纹无参数"},
    {"ring gauges: 60 per inch has no thread-gauge tolerance under JB/T", "Form20", External,
     external("0.5", "13", "Op3", "Option5"), external("0.1", "60", "Op3", "Option5"), "Command1",
     "螺纹无参数"},
    {"ring gauges: D above 12.01 has no plain gauge under ASME", "Form20", External,
     external("0.5", "13", "Op1", "Option4"), external("12.5", "8", "Op1", "Option4"), "Command1",
     "螺纹无参数"},

    {"plug gauges: 60 per inch has no thread-gauge tolerance", "Form20", Internal,
     internal("0.25", "20", "Op20", "Op7"), internal("0.5", "60", "Op20", "Op7"), "Command10", "螺纹无参数"},
    {"plug gauges: 8.75 per inch matches no row under JB/T", "Form20", Internal,
     internal("1", "8", "Op20", "Op6"), internal("1", "8.75", "Op20", "Op6"), "Command10", "螺纹无参数"},
    {"plug gauges: JB/T boxes of an earlier press, then D 13 without a plain gauge", "Form20", Internal,
     internal("1", "8", "Op30", "Op6"), internal("13", "4", "Op30", "Op7"), "Command10", "螺纹无参数"},
    {"plug gauges: 80 per inch at D 2 has a diameter tolerance but no TPL", "Form20", Internal,
     internal("0.5", "13", "Op10", "Op7"), internal("2", "80", "Op10", "Op7"), "Command10", "螺纹无参数"},
    {"plug gauges: 2-1 has no minor limits, so no plain gauges under ASME", "Form20", Internal,
     internal("0.5", "13", "Op10", "Op7"), internal("2", "1", "Op10", "Op7"), "Command10", "螺纹无参数"},

    {"check plugs: 27 per inch has no offsets", "Form20", CheckPlugs,
     checkPlug("0.5", "", "", "13", "Option2"), checkPlug("0.5", "", "", "27", "Option2"), "Command8",
     "螺纹无参数"},
    {"check plugs: 13.5 per inch at D 2 has no major tolerance", "Form20", CheckPlugs,
     checkPlug("1", "1", "2", "12", "Option3"), checkPlug("2", "", "", "13.5", "Option3"), "Command8",
     "螺纹无参数"},
    {"check plugs: 80 per inch at D 2 has no ring pitch tolerance", "Form20", CheckPlugs,
     checkPlug("0", "1", "4", "20", "Option1"), checkPlug("2", "", "", "80", "Option1"), "Command8",
     "螺纹无参数"},
};

INSTANTIATE_TEST_SUITE_P(Unified, StaleResults, testing::ValuesIn(Cases));

}  // namespace
}  // namespace varnuk::test
