/*
 * Supplies KeptResults cases for the hole-circle tabs of Form28 and Form33, where a single
 * diameter box drives each button. A good click at 100 comes first, then a diameter that has to be
 * refused. The first table gives each tab one kind of bad text or number, and the second takes
 * every tab through the same impossible sizes.
 */
#include "stale_results.h"

namespace varnuk::test {
namespace {

// Every tab: the coordinates of D = 100, then a diameter that gives no bolt circle.
const std::vector<KeptCase> Cases = {
    everyBox("3只孔, D = 100, then a diameter below 0", "Form28", 0, "Command7", {"T99"}, {"T99", "-5"},
             "100"),
    everyBox("6只孔, D = 100, then a diameter of 0", "Form28", 1, "Command4", {"T1"}, {"T1", "0"}, "100"),
    everyBox("8只孔, D = 100, then a diameter that is no number", "Form28", 2, "Command10", {"X15"},
             {"X15", "abc"}, "100"),
    everyBox("12只孔, D = 100, then a diameter of -0", "Form28", 3, "Command1", {"T25"}, {"T25", "-0"},
             "100"),
    everyBox("16只孔, D = 100, then a diameter below 0", "Form28", 4, "Command11", {"A0"}, {"A0", "-100"},
             "100"),
    everyBox("20只孔, D = 100, then a diameter of 1e100", "Form28", 5, "Command14", {"B40"}, {"B40", "1e100"},
             "100"),
    everyBox("24只孔, D = 100, then a diameter with a blank inside", "Form28", 6, "Command5", {"T94"},
             {"T94", "2 2"}, "100"),
    everyBox("8只孔, D = 100, then a diameter below 0", "Form33", 0, "Command10", {"X15"}, {"X15", "-5"},
             "100"),
    everyBox("12只孔, D = 100, then a diameter of 0", "Form33", 1, "Command1", {"T25"}, {"T25", "0"}, "100"),
    everyBox("16只孔, D = 100, then a diameter that is no number", "Form33", 2, "Command11", {"A0"},
             {"A0", "abc"}, "100"),
};

// Every tab's button with a diameter of 0 and of -5 after D = 100.
struct HoleCircleTab {
    // Needed beside the page, because the two windows use the same box and button names for 8, 12
    // and 16 holes: X15 with Command10 is page 2 of Form28 but page 0 of Form33.
    const char* window;
    int page;
    const char* caption;
    const char* input;
    const char* button;
};
// A tab added to either window needs a row here and a case above.
const HoleCircleTab Tabs[] = {
    {"Form28", 0, "3只孔", "T99", "Command7"},  {"Form28", 1, "6只孔", "T1", "Command4"},
    {"Form28", 2, "8只孔", "X15", "Command10"}, {"Form28", 3, "12只孔", "T25", "Command1"},
    {"Form28", 4, "16只孔", "A0", "Command11"}, {"Form28", 5, "20只孔", "B40", "Command14"},
    {"Form28", 6, "24只孔", "T94", "Command5"}, {"Form33", 0, "8只孔", "X15", "Command10"},
    {"Form33", 1, "12只孔", "T25", "Command1"}, {"Form33", 2, "16只孔", "A0", "Command11"},
};

std::vector<KeptCase> impossibleDiameters() {
    std::vector<KeptCase> cases;
    for (const HoleCircleTab& t : Tabs) {
        // The one box is both the input to fill and the size to spoil, hence its name in both
        // lists.
        const std::vector<KeptCase> tab =
            impossibleSizes(t.caption, t.window, t.page, t.button, {t.input}, {{t.input}}, "100");
        cases.insert(cases.end(), tab.begin(), tab.end());
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(HoleCircles, KeptResults, testing::ValuesIn(Cases));
// Built by a call, with no named table: ten tabs with diameters 0 and -5 make 20 cases.
INSTANTIATE_TEST_SUITE_P(HoleCircleDiameters, KeptResults, testing::ValuesIn(impossibleDiameters()));

}  // namespace
}  // namespace varnuk::test
