#include <gtest/gtest.h>

#include "common/numbers.h"
#include "threads/rolling/rolling_blank.h"

namespace varnuk::rolling {
namespace {

// The spread of the two shown diameters, worked independently, and the cap above 0.1.
TEST(BlankTolerance, SpreadOfTheShownDiametersCapped) {
    EXPECT_EQ(defaultNumberText(blankTolerance(10.35, 10.28)), "0.0700000000000003");
    EXPECT_EQ(defaultNumberText(blankTolerance(8.123, 8.1)), "0.0229999999999997");
    EXPECT_EQ(blankTolerance(10.5, 10.28), 0.1);
    EXPECT_EQ(blankTolerance(10.28, 10.28), 0);
}

}  // namespace
}  // namespace varnuk::rolling
