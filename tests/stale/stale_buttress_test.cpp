#include "stale_results.h"

namespace varnuk::test {
namespace {

constexpr int External = 0;
constexpr int Internal = 1;

// The external tab's inputs: diameter, pitch (threads per inch in Form37 and Form38), wire and class
// option.
std::vector<Input> external(const char* d, const char* P, const char* classOption) {
    return {{"t1", d}, {"t2", P}, {"txtd01", "2.02"}, {classOption, "on"}};
}

std::vector<Input> internal(const char* D, const char* P, const char* classOption) {
    return {{"Text3", D}, {"Text4", P}, {classOption, "on"}};
}

// Form35 and Form37 empty the boxes a size without tolerances leaves without a value and end
// without a message; Form38 ends with one, as a tolerance of 0 would show a thread without one.
const std::vector<StaleCase> Cases = {
    {"metric external: a pitch outside the fifteen", "Form35", External, external("30", "6", "Op9c"),
     external("10", "2.5", "Op9c"), "Command2", ""},
    {"metric external: a pitch of the fifteen without a class row", "Form35", External,
     external("30", "6", "Op8c"), external("5.6", "2", "Op7c"), "Command2", ""},
    {"metric internal: a pitch outside the fifteen", "Form35", Internal, internal("20", "4", "Op7A"),
     internal("50", "2.5", "Op7A"), "Command1", ""},
    {"metric internal: the band lists no such pitch", "Form35", Internal, internal("20", "4", "Op9A"),
     internal("30", "4", "Op8A"), "Command1", ""},
    {"American external: a diameter outside the bands", "Form37", External, external("1", "8", "Op2A"),
     external("24.5", "8", "Op3A"), "Command2", ""},
    {"American internal: a diameter outside the bands", "Form37", Internal, internal("1", "8", "Op3B"),
     internal("0.49", "8", "Op2B"), "Command1", ""},
    {"British external: 20 per inch above 6 inches has no row", "Form38", External, external("2", "8", "Op6"),
     external("8", "20", "Op5"), "Command2", "螺纹无参数"},
    {"British internal: 20 per inch above 6 inches has no row", "Form38", Internal, internal("2", "8", "Op3"),
     internal("8", "20", "Op2"), "Command1", "螺纹无参数"},
};

INSTANTIATE_TEST_SUITE_P(Buttress, StaleResults, testing::ValuesIn(Cases));

}  // namespace
}  // namespace varnuk::test
