/*
 * Checks two small rules for assembled wellhead parts: a spool must be at least as long as its two
 * flanges, and studs add to the body's weight unless the sum overflows.
 */
#include <gtest/gtest.h>

#include "common/calculation_stop.h"
#include "common/numbers.h"
#include "weights/wellhead/spool_flanges.h"
#include "weights/wellhead/tee_cross_bodies.h"

namespace varnuk::wellhead {
namespace {

TEST(SpoolShorterThanFlanges, TheLengthAgainstBothFlanges) {
    SpoolDimensions d{};
    d.totalThickness = 50;
    d.length = 99.9;
    EXPECT_TRUE(spoolShorterThanFlanges(d));
    d.length = 100;  // two flanges and no body: still a spool
    EXPECT_FALSE(spoolShorterThanFlanges(d));
    d.length = 460;
    EXPECT_FALSE(spoolShorterThanFlanges(d));
}

TEST(WeightWithStudsAndNuts, BodyPlusStuds) {
    EXPECT_EQ(defaultNumberText(weightWithStudsAndNuts(1523.456, 48.2)), "1571.656");
    EXPECT_EQ(weightWithStudsAndNuts(123.4, 5.6), 129);
    // The sum, 3.4e308, exceeds the largest double, about 1.8e308, and must not come back as
    // infinity.
    EXPECT_THROW(weightWithStudsAndNuts(1.7e308, 1.7e308), CalculationStopped);
}

}  // namespace
}  // namespace varnuk::wellhead
