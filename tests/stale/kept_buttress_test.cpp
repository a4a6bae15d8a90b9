#include "stale_results.h"

#include <utility>

namespace varnuk::test {
namespace {

struct Good {
    const char* window;
    std::vector<Input> external;  // every box of tab 0 filled, M over a wire that measures included
    std::vector<Input> internal;
};

// Metric d 30 P 6 and D 20 P 4; American 1 inch 8 per inch; British 2 inches 8 per inch.
const Good Metric{"Form35",
                  {{"t1", "30"}, {"t2", "6"}, {"txtd01", "3.287"}, {"Op8c", "on"}},
                  {{"Text3", "20"}, {"Text4", "4"}, {"Op9A", "on"}}};
const Good American{"Form37",
                    {{"t1", "1"}, {"t2", "8"}, {"txtd01", "2.02"}, {"Op3A", "on"}},
                    {{"Text3", "1"}, {"Text4", "8"}, {"Op2B", "on"}}};
const Good British{"Form38",
                   {{"t1", "2"}, {"t2", "8"}, {"txtd01", "1.833"}, {"Op4", "on"}},
                   {{"Text3", "2"}, {"Text4", "8"}, {"Op1", "on"}}};

KeptCase external(const Good& good, const char* title, std::vector<Input> bad) {
    return {title, good.window, 0, good.external, std::move(bad), "Command2", "请输入参数"};
}

KeptCase internal(const Good& good, const char* title, std::vector<Input> bad) {
    return {title, good.window, 1, good.internal, std::move(bad), "Command1", "请输入参数"};
}

// No diameter or pitch (threads per inch) of 0 or less, over each window's good inputs.
std::vector<KeptCase> impossible(const Good& good) {
    std::vector<KeptCase> cases =
        joined({impossibleSizes("external", good.window, 0, "Command2", {}, {{"t1"}, {"t2"}}),
                impossibleSizes("internal", good.window, 1, "Command1", {}, {{"Text3"}, {"Text4"}})});
    for (KeptCase& c : cases) c.good = c.page == 0 ? good.external : good.internal;
    return cases;
}

// The inch windows form the pitch 1 / n and its tolerance from √p before their first write: 0 or a
// negative number of threads per inch stops there.
const std::vector<KeptCase> Listed = {
    external(Metric, "external: a diameter that is no number", {{"t1", "abc"}}),
    external(Metric, "external: an empty pitch", {{"t2", ""}}),
    external(Metric, "external: a pitch of 1e9", {{"t2", "1e9"}}),
    external(Metric, "external: a wire that is no number", {{"txtd01", "x"}}),
    internal(Metric, "internal: an empty diameter", {{"Text3", ""}}),
    internal(Metric, "internal: a pitch that is no number", {{"Text4", "abc"}}),
    external(American, "external: a diameter that is no number", {{"t1", "abc"}}),
    external(American, "external: 0 threads per inch", {{"t2", "0"}}),
    external(American, "external: a negative number of threads per inch", {{"t2", "-8"}}),
    external(American, "external: a wire that is no number", {{"txtd01", "x"}}),
    internal(American, "internal: a diameter that is no number", {{"Text3", "abc"}}),
    internal(American, "internal: 0 threads per inch", {{"Text4", "0"}}),
    internal(American, "internal: a negative number of threads per inch", {{"Text4", "-8"}}),
    external(British, "external: a diameter that is no number", {{"t1", "abc"}}),
    external(British, "external: 0 threads per inch", {{"t2", "0"}}),
    external(British, "external: a wire that is no number", {{"txtd01", "x"}}),
    internal(British, "internal: a diameter that is no number", {{"Text3", "abc"}}),
    internal(British, "internal: 0 threads per inch", {{"Text4", "0"}}),
    external(British, "external: a diameter of -5, which has no table row", {{"t1", "-5"}}),
};

// A pitch too coarse for the diameter leaves the thread no core.
const std::vector<KeptCase> NoCore = {
    external(Metric, "external: d 10 P 6", {{"t1", "10"}, {"t2", "6"}}),
    internal(Metric, "internal: D 8 P 6", {{"Text3", "8"}, {"Text4", "6"}}),
    external(American, "external: 1-1", {{"t1", "1"}, {"t2", "1"}}),
    internal(American, "internal: 1-1", {{"Text3", "1"}, {"Text4", "1"}}),
    external(British, "external: 1-1", {{"t1", "1"}, {"t2", "1"}}),
    internal(British, "internal: 0.5-1", {{"Text3", "0.5"}, {"Text4", "1"}}),
};

const std::vector<KeptCase> Cases =
    joined({Listed, NoCore, impossible(Metric), impossible(American), impossible(British)});

INSTANTIATE_TEST_SUITE_P(Buttress, KeptResults, testing::ValuesIn(Cases));

}  // namespace
}  // namespace varnuk::test
