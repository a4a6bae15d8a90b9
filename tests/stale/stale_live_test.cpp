#include "stale_results.h"

namespace varnuk::test {
namespace {

// Texts that give a change event no number: an emptied box, no digits, a sign alone, 1e9 or more in
// either direction, a fraction, trailing letters, blanks inside the number.
std::vector<std::string> noNumber(std::vector<std::string> more = {}) {
    std::vector<std::string> texts = {"", "abc", "-", "5e9", "-6e226", "1/0", "12abc", "12 12"};
    texts.insert(texts.end(), more.begin(), more.end());
    return texts;
}

// A best wire needs a pitch, or a count of threads per inch, above 0.
const std::vector<std::string> NoPitch = noNumber({"0", "-0", "-1.5", "-6"});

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
    {"Form15", 0, "Text4", "2", "Text3", NoPitch},
    {"Form15", 1, "m1", "2", "m2", NoPitch},
    {"Form15", 2, "Text19", "2", "Text101", NoPitch},
    {"Form22", 0, "Text4", "2", "Text3", NoPitch},
    {"Form22", 1, "m1", "2", "m2", NoPitch},
    {"Form19", 0, "Text15", "6", "Text16", NoPitch},
    {"Form19", 1, "Text18", "6", "Text17", NoPitch},
    {"Form20", 0, "txtsz10", "13", "txtsz30", NoPitch},
    {"Form20", 1, "txtT1", "13", "txtT2", NoPitch},
    {"Form20", 3, "Text120", "13", "Text1010", NoPitch},
    {"Form21", 0, "txtsz10", "8", "txtsz30", NoPitch},
    {"Form21", 1, "txtT1", "8", "txtT2", NoPitch},
    {"Form18", 0, "txtT1", "8", "txtT2", NoPitch},
    {"Form35", 0, "Text15", "6", "Text16", NoPitch},
    {"Form37", 0, "Text15", "8", "Text16", NoPitch},
    {"Form38", 0, "Text15", "8", "Text16", NoPitch},
};

INSTANTIATE_TEST_SUITE_P(Live, LiveResults, testing::ValuesIn(Cases));

}  // namespace
}  // namespace varnuk::test
