#include <gtest/gtest.h>

#include "threads/shared/three_wire.h"

namespace varnuk {
namespace {

// ((α / 2) / 180) × π against ((α / 2) × π) / 180, worked independently: the orders part in the last
// bit for 3° and 9°, and agree for 30°.
TEST(HalfAngleRadiansDividedFirst, KeepsItsOwnOrder) {
    EXPECT_EQ(halfAngleRadiansDividedFirst(3, 3.1415926), 0.026179938333333333);
    EXPECT_EQ(halfAngleRadians(3, 3.1415926), 0.026179938333333336);
    EXPECT_EQ(halfAngleRadiansDividedFirst(9, 3.1415926), 0.07853981500000001);
    EXPECT_EQ(halfAngleRadians(9, 3.1415926), 0.078539815);
    EXPECT_EQ(halfAngleRadiansDividedFirst(30, 3.1415926), 0.2617993833333333);
}

}  // namespace
}  // namespace varnuk
