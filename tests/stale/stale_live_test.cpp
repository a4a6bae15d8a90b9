#include "stale_results.h"

namespace varnuk::test {
namespace {

// Texts that give a change event no number: an emptied box, no digits, a sign alone, 1e9 or more in
// either direction, a fraction.
std::vector<std::string> noNumber(std::vector<std::string> more = {}) {
    std::vector<std::string> texts = {"", "abc", "-", "5e9", "-6e226", "1/0"};
    texts.insert(texts.end(), more.begin(), more.end());
    return texts;
}

// A thread per inch count of 0 gives no pitch: the wire's computation stops.
const std::vector<std::string> InchPitchStops = noNumber({"0"});

const std::vector<LiveCase> Cases = {
    // The converters of the main menu's tab "资料软件" and of the entry window.
    {"frmMain", 3, "txtT1", "2", "txtT2", noNumber()},
    {"frmMain", 3, "txtT3", "50.8", "txtT4", noNumber()},
    {"frmMain", 3, "Text12", "10", "Text13", noNumber({"5kg"})},
    {"frmLogin", -1, "txtT1", "2", "txtT2", noNumber()},
    {"frmLogin", -1, "txtT3", "50.8", "txtT4", noNumber()},
    {"frmLogin", -1, "Text12", "10", "Text13", noNumber({"5kg"})},
    // The amount in capitals spells an empty box as "元"; it cannot spell a sign or 2^31 yuan.
    {"frmLogin", -1, "text2", "105", "Text1", {"abc", "-", "-5", "1 5", "5e9", "1/0", "2147483648"}},
    // The best-wire frames: pitch in mm, or threads per inch.
    {"Form15", 0, "Text4", "2", "Text3", noNumber()},
    {"Form15", 1, "m1", "2", "m2", noNumber()},
    {"Form15", 2, "Text19", "2", "Text101", noNumber()},
    {"Form22", 0, "Text4", "2", "Text3", noNumber()},
    {"Form22", 1, "m1", "2", "m2", noNumber()},
    {"Form19", 0, "Text15", "6", "Text16", noNumber()},
    {"Form19", 1, "Text18", "6", "Text17", noNumber()},
    {"Form20", 0, "txtsz10", "13", "txtsz30", InchPitchStops},
    {"Form20", 1, "txtT1", "13", "txtT2", InchPitchStops},
    {"Form20", 3, "Text120", "13", "Text1010", InchPitchStops},
    {"Form21", 0, "txtsz10", "8", "txtsz30", InchPitchStops},
    {"Form21", 1, "txtT1", "8", "txtT2", InchPitchStops},
    {"Form18", 0, "txtT1", "8", "txtT2", InchPitchStops},
    {"Form35", 0, "Text15", "6", "Text16", noNumber()},
    {"Form37", 0, "Text15", "8", "Text16", InchPitchStops},
    {"Form38", 0, "Text15", "8", "Text16", InchPitchStops},
};

INSTANTIATE_TEST_SUITE_P(Live, LiveResults, testing::ValuesIn(Cases));

}  // namespace
}  // namespace varnuk::test
