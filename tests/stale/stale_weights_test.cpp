#include "stale_results.h"

namespace varnuk::test {
namespace {

const std::vector<Input> Ring90x30Bore50 = {
    {"txtText49", "90"}, {"txtText54", "30"}, {"txtText57", "50"}, {"Text101", "7.85"}};

// {title, window, page, first inputs, second inputs, button, message}
const std::vector<StaleCase> Cases = {
    {"a ring bore that is not pierced leaves no bore of the earlier ring",
     "Form34",
     8,
     Ring90x30Bore50,
     {{"txtText49", "90"}, {"txtText54", "30"}, {"txtText57", "5"}, {"Text101", "7.85"}},
     "Command12",
     ""},
    {"a ring without a cell leaves no forging of the earlier ring",
     "Form34",
     8,
     Ring90x30Bore50,
     {{"txtText49", "60"}, {"txtText54", "30"}, {"txtText57", "50"}, {"Text101", "7.85"}},
     "Command12",
     ""},
    {"a disc bore that is not pierced leaves no bore of the earlier disc",
     "Form34",
     4,
     {{"Text44", "80"}, {"Text39", "30"}, {"Text36", "30"}, {"Text97", "7.85"}},
     {{"Text44", "80"}, {"Text39", "30"}, {"Text36", "5"}, {"Text97", "7.85"}},
     "Command11",
     "孔允许不冲出"},
    {"a sleeve bore that is not pierced leaves no bore of the earlier sleeve",
     "Form34",
     2,
     {{"Text66", "150"}, {"Text61", "200"}, {"Text58", "100"}, {"Text95", "7.85"}},
     {{"Text66", "150"}, {"Text61", "200"}, {"Text58", "5"}, {"Text95", "7.85"}},
     "Command15",
     "该产品不适用套筒类"},
    {"a spool key without a row leaves no flange of the earlier key",
     "Form48",
     -1,
     {{"Option5000", "on"}, {"Op52", "on"}, {"W17", "1000"}, {"T12", "1"}, {"W19", "7.85"}},
     {{"Option2000", "on"}, {"Op46", "on"}, {"W17", "1000"}, {"T12", "1"}, {"W19", "7.85"}},
     "Commandwg2",
     ""},
    {"a tee key without a row leaves no body of the earlier key",
     "Form46",
     -1,
     {{"Option10000", "on"}, {"Op052", "on"}, {"Op52", "on"}},
     {{"Option20000", "on"}, {"Op052", "on"}, {"Op52", "on"}},
     "Commandw60",
     ""},
    {"a metric bolt size without a nut leaves no nut weight of the earlier size",
     "Form31",
     0,
     {{"Combo1", "M20"}, {"Text1", "200"}, {"Text2", "4"}},
     {{"Combo1", "M8"}, {"Text1", "200"}, {"Text2", "4"}},
     "Command1",
     ""},
};

INSTANTIATE_TEST_SUITE_P(Weights, StaleResults, testing::ValuesIn(Cases));

}  // namespace
}  // namespace varnuk::test
