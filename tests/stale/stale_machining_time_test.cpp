#include "stale_results.h"

namespace varnuk::test {
namespace {

// A formula of the standards that leaves its range for valid sizes gives a time below 0: the
// operation's boxes are then empty, as in a fresh window, with no earlier time beside the new sizes.
// {title, window, page, first inputs, second inputs, button, message}
const std::vector<StaleCase> Cases = {
    {"a coarse pitch cut long on a small triangular thread gives no time",
     "Form1",
     4,
     {{"Text30", "20"}, {"Text31", "1.5"}, {"Text9", "50"}},
     {{"Text30", "7"}, {"Text31", "5"}, {"Text9", "2000"}},
     "Command3",
     ""},
    {"a thin thread tapped deep gives no time",
     "Form5",
     -1,
     {{"Text15", "16"}, {"Text12", "20"}, {"Text7", "1"}},
     {{"Text15", "1"}, {"Text12", "1000"}, {"Text7", "1"}},
     "Command1",
     ""},
    {"a long hexagon on a thin bar gives no time",
     "Form24",
     -1,
     {{"Text26", "30"}, {"Text25", "50"}},
     {{"Text26", "1"}, {"Text25", "1000"}},
     "Command7",
     ""},
    {"a long cut with the facing head on a small diameter gives no time",
     "Form25",
     1,
     {{"Text16", "100"}, {"Text15", "200"}},
     {{"Text16", "10"}, {"Text15", "1000"}},
     "Command2",
     ""},
    {"a surface ground to Ra 0.8 beyond 1062 mm long gives no time",
     "Form26",
     2,
     {{"Text6", "500"}, {"Text7", "100"}, {"Text8", "0.3"}},
     {{"Text6", "1200"}, {"Text7", "100"}, {"Text8", "0.3"}},
     "Command2",
     ""},
};

INSTANTIATE_TEST_SUITE_P(MachiningTime, StaleResults, testing::ValuesIn(Cases));

}  // namespace
}  // namespace varnuk::test
