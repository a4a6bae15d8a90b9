#include "stale_results.h"

#include <utility>

namespace varnuk::test {
namespace {

// The 55° inch thread 1/2-12 over a 1.193 wire, M included; the worm of module 2 on a 22.4 reference
// diameter, one start, its wire and M included.
const std::vector<Input> GoodInchThread55 = {
    {"txtw1", ""}, {"txtw2", "1"}, {"txtw3", "2"}, {"txtw4", "12"}, {"txtw18", "1.193"}};
const std::vector<Input> GoodWorm = {{"txtdf", "22.4"}, {"txtmc", "2"}, {"txtz1", "1"}};

KeptCase inchThread55(const char* title, std::vector<Input> bad) {
    return {title, "Form49", -1, GoodInchThread55, std::move(bad), "Command1", "请输入参数"};
}

KeptCase worm(const char* title, std::vector<Input> bad) {
    return {title, "Form11", -1, GoodWorm, std::move(bad), "Command2", "请输入参数"};
}

// 1 inch with 8 threads per inch over a 1.833 wire: a whole size, so that 0 or -5 whole inches leave
// no size at all.
const std::vector<Input> GoodWholeInch55 = {
    {"txtw1", "1"}, {"txtw2", ""}, {"txtw3", ""}, {"txtw4", "8"}, {"txtw18", "1.833"}};

std::vector<KeptCase> after(const std::vector<Input>& good, std::vector<KeptCase> cases) {
    for (KeptCase& c : cases) c.good = good;
    return cases;
}

const std::vector<KeptCase> Listed = {
    // A pitch too coarse for the diameter leaves the thread no core.
    inchThread55("55°: 1-1", {{"txtw1", "1"}, {"txtw2", ""}, {"txtw3", ""}, {"txtw4", "1"}}),
    inchThread55("a whole size of 1e100", {{"txtw1", "1e100"}}),
    inchThread55("a numerator over an empty denominator", {{"txtw3", ""}}),
    inchThread55("a numerator over a denominator of 0", {{"txtw3", "0"}}),
    inchThread55("0 threads per inch", {{"txtw4", "0"}}),
    inchThread55("threads per inch with a word after the number", {{"txtw4", "12牙"}}),
    inchThread55("a wire that is no number", {{"txtw18", "abc"}}),
    worm("a reference diameter with a unit", {{"txtdf", "22.4mm"}}),
    worm("a reference diameter of 0", {{"txtdf", "0"}}),
    worm("an empty module", {{"txtmc", ""}}),
    worm("a module of 0", {{"txtmc", "0"}}),
    worm("an empty number of starts", {{"txtz1", ""}}),
    inchThread55("a fraction below 0", {{"txtw2", "-1"}}),
    worm("a reference diameter that is 0 in single precision", {{"txtdf", "1e-50"}}),
    // A module too large for the reference diameter leaves the worm no root circle (d1 − 2.4 m).
    worm("the module and the reference diameter swapped: d1 5, m 50", {{"txtdf", "5"}, {"txtmc", "50"}}),
    worm("a module of 10 on a reference diameter of 22.4", {{"txtmc", "10"}}),
    worm("a reference diameter of 4.7 under a module of 2", {{"txtdf", "4.7"}}),
    {"worm 4.81, module 2, just a root: a reference diameter of 4.7",
     "Form11",
     -1,
     {{"txtdf", "4.81"}, {"txtmc", "2"}, {"txtz1", "1"}},
     {{"txtdf", "4.7"}},
     "Command2",
     "请输入参数"},
};

const std::vector<KeptCase> Cases = joined({
    Listed,
    after(GoodWholeInch55,
          impossibleSizes("55° inch thread", "Form49", -1, "Command1", {}, {{"txtw1"}, {"txtw4"}})),
    after(GoodWorm, impossibleSizes("worm", "Form11", -1, "Command2", {}, {{"txtdf"}, {"txtmc"}, {"txtz1"}})),
});

INSTANTIATE_TEST_SUITE_P(Calculators, KeptResults, testing::ValuesIn(Cases));

}  // namespace
}  // namespace varnuk::test
