#include "stale_results.h"

namespace varnuk::test {
namespace {

constexpr int Internal = 1;

// The ACME internal tab's mixed-inch diameter, threads per inch, wire and class option (Op10 2G, Op20
// 3G, Op30 4G).
std::vector<Input> internal(const char* whole, const char* numerator, const char* denominator, const char* n,
                            const char* classOption) {
    return {{"txtw100", whole}, {"txtw200", numerator}, {"txtw300", denominator},
            {"txtw400", n},     {"txtd02", "2.886"},    {classOption, "on"}};
}

// 1-5 Stub ACME, or a size off its series, with the 2.886 wire.
std::vector<Input> stub(const char* D, const char* n) {
    return {{"txtmd", D}, {"txts4", n}, {"txtd01", "2.886"}};
}

// The external tab finds a value for every thread it computes: it has no such stop. A NOT GO plug
// that cannot be made (its major diameter at or below its pitch diameter) leaves its column empty.
const std::vector<StaleCase> Cases = {
    {"plug gauges: 2.5 per inch has no gauge pitch tolerance", "Form21", Internal,
     internal("2", "1", "2", "3", "Op10"), internal("2", "1", "2", "2.5", "Op10"), "Command10", "螺纹无参数"},
    {"plug gauges: 11 per inch has no gauge pitch tolerance in 2G", "Form21", Internal,
     internal("1", "", "", "12", "Op10"), internal("1", "", "", "11", "Op10"), "Command10", "螺纹无参数"},
    {"plug gauges: 3.5 per inch has no gauge pitch tolerance in 3G", "Form21", Internal,
     internal("1", "", "", "12", "Op20"), internal("1", "", "", "3.5", "Op20"), "Command10", "螺纹无参数"},
    {"plug gauges: 36-2 in 3G lies beyond the plug table, no wear limits", "Form21", Internal,
     internal("36", "", "", "2", "Op10"), internal("36", "", "", "2", "Op20"), "Command10", "螺纹无参数"},
    {"plug gauges: 1/4-32 2G has no NOT GO plug", "Form21", Internal, internal("1", "1", "2", "4", "Op10"),
     internal("0", "1", "4", "32", "Op10"), "Command10", "螺纹无参数"},
    {"Stub ACME: 5-10 has no NOT GO plug", "Form18", 0, stub("1", "5"), stub("5", "10"), "Command5",
     "螺纹无参数"},
};

INSTANTIATE_TEST_SUITE_P(Acme, StaleResults, testing::ValuesIn(Cases));

}  // namespace
}  // namespace varnuk::test
