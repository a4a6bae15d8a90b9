#include <gtest/gtest.h>

#include "common/numbers.h"
#include "threads/unified/unified_check_plugs.h"

namespace varnuk::unified {
namespace {

// whole + numerator / (denominator + 1E-12), worked independently in double precision.
TEST(CheckPlugDiameter, WholeAndFraction) {
    EXPECT_EQ(defaultNumberText(checkPlugDiameter(1, 3, 8)), "1.37499999999995");
    EXPECT_EQ(defaultNumberText(checkPlugDiameter(0.5, 5, 16)), "0.81249999999998");
    // An empty fraction adds nothing.
    EXPECT_EQ(checkPlugDiameter(2, 0, 0), 2);
}

}  // namespace
}  // namespace varnuk::unified
