#include "forging/forging_sizes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "common/numbers.h"

namespace varnuk::forging {
namespace {

std::string text(double value) {
    return defaultNumberText(value);
}

// The five values of a ring's or a sleeve's forging, widened to show all their digits.
template <class Sizes>
void expectSizes(const Sizes& sizes, const std::array<const char*, 5>& texts) {
    const double values[] = {sizes.outerDiameter, sizes.height, sizes.bore, sizes.heightTolerance,
                             sizes.boreTolerance};
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(text(values[i]), texts[i]) << i;
}

// A cell of the fixture's own: outer diameter a 6 t 3, height a 5 t 2, bore a 7 t 3.
constexpr AllowanceCell<3> Cell{{0, 1000}, {0, 1000}, {{{6, 3}, {5, 2}, {7, 3}}}};

TEST(ForgedSize, FinishedPlusOrLessTheAllowance) {
    EXPECT_EQ(text(forgedSize(90, 1, 5)), "95");
    EXPECT_EQ(text(forgedSize(120, -1, 7)), "113");
    // 3.6 as a float is 3.5999999046325684.
    EXPECT_EQ(text(flatBarForgedHeight(45.5, 3.6f)), "49.0999999046326");
}

// D 450, d 410: a wall of 20 takes k = 1.3f and m = 1.2f; each value formed in double, held in single
// precision (k × 5 + 60 is 66.49999976, the float 66.5), and widened here to show all its digits.
TEST(RingForgingSizes, ScaledByTheWallAndHeldInSinglePrecision) {
    const RingForgingSizes sizes = ringForgingSizes(450, 60, 410, Cell);
    expectSizes(sizes, {"456", "66.5", "400.899993896484", "2.40000009536743", "3.60000014305115"});
    EXPECT_EQ(formatNumber(sizes.height, "0"), "67");
    // A wall above 40 takes k = m = 1.
    const RingForgingSizes thick = ringForgingSizes(400, 100, 200, Cell);
    EXPECT_EQ(thick.height, 105.0f);
    EXPECT_EQ(thick.bore, 193.0f);
    EXPECT_EQ(thick.boreTolerance, 3.0f);
}

// D 300, d 250: a wall of 25 takes k = 1.1f and m = 1.3f; the sizes stay in double precision.
TEST(SleeveForgingSizes, ScaledByTheWall) {
    expectSizes(sleeveForgingSizes(300, 400, 250, Cell),
                {"306", "405.500000119209", "242.299999833107", "2.59999990463257", "3.89999985694885"});
}

}  // namespace
}  // namespace varnuk::forging
