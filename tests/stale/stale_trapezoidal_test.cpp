#include "stale_results.h"

namespace varnuk::test {
namespace {

constexpr int External = 0;
constexpr int Internal = 1;

// The external tab's inputs: diameter, pitch, start count, wire and class option (Op7h, Op7e, Op8e,
// Op8c).
std::vector<Input> external(const char* d, const char* P, const char* starts, const char* wire,
                            const char* classOption) {
    return {{"t1", d}, {"t2", P}, {"Combo1", starts}, {"txtd01", wire}, {classOption, "on"}};
}

// The internal tab's inputs: diameter, pitch, start count, wire and class option (Op7, Op8, Op9).
std::vector<Input> internal(const char* D, const char* P, const char* starts, const char* wire,
                            const char* classOption) {
    return {{"Text3", D}, {"Text4", P}, {"Combo2", starts}, {"txtd02", wire}, {classOption, "on"}};
}

// The internal tab's plug-gauge table covers every tolerance: its one stop is the start count.
const std::vector<StaleCase> Cases = {
    {"external: a start count without a factor gives no T, ring, M or lead angle", "Form19", External,
     external("40", "7", "2", "3.58", "Op8c"), external("30", "6", "6", "3.106", "Op7h"), "Command2",
     "螺纹无参数"},
    {"external: a tolerance beyond the ring table", "Form19", External,
     external("40", "7", "1", "3.58", "Op7h"), external("1000", "300", "1", "6.212", "Op8c"), "Command2",
     "螺纹无参数"},
    {"external: a GO ring whose minor diameter lies above its pitch diameter", "Form19", External,
     external("40", "7", "1", "3.58", "Op7h"), external("10", "0.05", "1", "0.025", "Op7h"), "Command2",
     "螺纹无参数"},
    {"internal: a start count without a factor gives no T, plug or lead angle", "Form19", Internal,
     internal("40", "7", "2", "3.666", "Op8"), internal("30", "3", "1.5", "1.553", "Op7"), "Command1",
     "螺纹无参数"},
};

INSTANTIATE_TEST_SUITE_P(Trapezoidal, StaleResults, testing::ValuesIn(Cases));

}  // namespace
}  // namespace varnuk::test
