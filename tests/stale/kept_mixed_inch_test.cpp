// Every window that reads an inch size as whole + numerator / denominator: a fraction with a negative
// numerator, or a numerator over a negative, zero or empty denominator, is no way to write an inch
// size. The click stops with the window's diameter message before any write, so the good click's
// results stay (2 + (-1)/2 is no 1½ in thread, 2 + 1/(-1) no 1 in thread). A size's whole inches below
// 0 write no size either, even where the fraction would lift the sum above 0 (-1 + 3/2). The two
// converters take a whole of any sign, as they convert any number, but no such fraction either.

#include "stale_results.h"

namespace varnuk::test {
namespace {

constexpr char DiameterMessage[] = "请输入公称直径";
constexpr char InputMessage[] = "请输入参数";

// A window's mixed-inch boxes, its good click with 2-1/2 in them, its button and its message.
struct MixedInchBoxes {
    std::string title;
    std::string window;
    int page;
    std::string whole, numerator, denominator;
    std::vector<Input> others;  // the good click's other inputs
    std::string button;
    std::string message;
    bool converts = false;  // a converter: any whole converts
};

// The fractions that write no inch size, each typed over 2-1/2.
struct BadFraction {
    const char* title;
    const char* numerator;
    const char* denominator;
};
constexpr BadFraction BadFractions[] = {
    {"a negative numerator", "-1", "2"}, {"a negative denominator", "1", "-1"}, {"both negative", "-1", "-2"},
    {"a zero denominator", "1", "0"},    {"an empty denominator", "1", ""},
};

std::vector<KeptCase> badFractions(const MixedInchBoxes& w) {
    std::vector<KeptCase> cases;
    std::vector<Input> good = w.others;
    good.push_back({w.whole, "2"});
    good.push_back({w.numerator, "1"});
    good.push_back({w.denominator, "2"});
    for (const BadFraction& bad : BadFractions) {
        cases.push_back({w.title + ": " + bad.title,
                         w.window,
                         w.page,
                         good,
                         {{w.numerator, bad.numerator}, {w.denominator, bad.denominator}},
                         w.button,
                         w.message});
    }
    if (!w.converts) {
        cases.push_back({w.title + ": a whole below 0 under a fraction that lifts the sum above 0",
                         w.window,
                         w.page,
                         good,
                         {{w.whole, "-1"}, {w.numerator, "3"}, {w.denominator, "2"}},
                         w.button,
                         w.message});
    }
    return cases;
}

const MixedInchBoxes Windows[] = {
    {"ACME internal thread",
     "Form21",
     1,
     "txtw100",
     "txtw200",
     "txtw300",
     {{"txtw400", "4"}, {"txtd02", "3.55"}, {"Op10", "on"}},
     "Command10",
     DiameterMessage},
    {"ACME fraction converter",
     "Form21",
     0,
     "Text1000",
     "text3000",
     "text4000",
     {},
     "Command1000",
     InputMessage,
     true},
    {"Unified check plugs",
     "Form20",
     3,
     "txtText43",
     "txtText42",
     "txtText41",
     {{"txtText40", "6"}, {"txtd03", "2.311"}, {"Option2", "on"}},
     "Command8",
     InputMessage},
    {"Unified rolling blank",
     "Form32",
     1,
     "txtw1",
     "txtw2",
     "txtw3",
     {{"txtw4", "6"}},
     "Command10",
     InputMessage},
    {"55° inch thread",
     "Form49",
     -1,
     "txtw1",
     "txtw2",
     "txtw3",
     {{"txtw4", "6"}, {"txtw18", "2.311"}},
     "Command1",
     InputMessage},
    {"fraction converter",
     "Form6",
     0,
     "txtText1000",
     "txttext3000",
     "txttext4000",
     {},
     "Command1000",
     InputMessage,
     true},
};

std::vector<KeptCase> allCases() {
    std::vector<KeptCase> cases;
    for (const MixedInchBoxes& w : Windows) {
        const std::vector<KeptCase> own = badFractions(w);
        cases.insert(cases.end(), own.begin(), own.end());
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(MixedInch, KeptResults, testing::ValuesIn(allCases()));

}  // namespace
}  // namespace varnuk::test
