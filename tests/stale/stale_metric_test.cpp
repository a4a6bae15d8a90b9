#include "stale_results.h"

namespace varnuk::test {
namespace {

// {title, window, page, first inputs, second inputs, button, message}
const std::vector<StaleCase> Cases = {};

INSTANTIATE_TEST_SUITE_P(Metric, StaleResults, testing::ValuesIn(Cases));

}  // namespace
}  // namespace varnuk::test
