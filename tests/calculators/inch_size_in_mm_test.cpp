#include <gtest/gtest.h>

#include "calculators/common_calculations.h"
#include "common/calculation_stop.h"
#include "common/numbers.h"

namespace varnuk {
namespace {

// x × 25.4 taken to 15 digits, then to three decimals with halves away from zero: 0.0625 in is
// 1.58749999999999991 mm in binary, 1.5875 in 15 digits, and shows 1.588.
TEST(InchSizeInMm, RoundsTheFifteenDigitTextToThreeDecimals) {
    EXPECT_EQ(inchSizeInMm(1.375), 34.925);
    EXPECT_EQ(inchSizeInMm(0.0625), 1.588);
    EXPECT_EQ(inchSizeInMm(0.3125), 7.938);
    EXPECT_EQ(inchSizeInMm(2.0004), 50.81);
    EXPECT_THROW(inchSizeInMm(1e308), CalculationStopped);
}

}  // namespace
}  // namespace varnuk
