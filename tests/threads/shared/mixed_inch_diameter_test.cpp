#include <gtest/gtest.h>

#include <string>

#include "common/calculation_stop.h"
#include "common/numbers.h"
#include "threads/shared/three_wire.h"

namespace varnuk {
namespace {

constexpr char Message[] = "请输入公称直径";

// The diameter's default text, or "stop: " and the stop's message.
std::string outcome(double whole, double numerator, double denominator) {
    try {
        return defaultNumberText(mixedInchDiameter(whole, numerator, denominator, Message));
    } catch (const CalculationStopped& stop) {
        return "stop: " + stop.message();
    }
}

// whole + numerator / denominator, exactly: a fraction is the same size as its decimal.
TEST(MixedInchDiameter, WholeAndFractionOrAStop) {
    struct Case {
        double whole, numerator, denominator;
        std::string expected;
    };
    const Case cases[] = {
        {1, 3, 8, "1.375"},
        {2.5, 7, 16, "2.9375"},
        {0.5, 5, 16, "0.8125"},
        {0, 1, 2, "0.5"},
        {0, 5, 8, "0.625"},
        {1, 1, 3, "1.33333333333333"},
        // An empty fraction adds nothing, whatever its denominator.
        {2, 0, 0, "2"},
        {7, 0, 0, "7"},
        {3, 0, 8, "3"},
        // A numerator over no denominator is no size: the caller's message.
        {0, 1, 0, std::string("stop: ") + Message},
        {1, 1, 0, std::string("stop: ") + Message},
        // Nor is a fraction below 0: 2 + (-1)/2 would be 1.5, 2 + 1/(-1) would be 1, each in silence.
        {2, -1, 2, std::string("stop: ") + Message},
        {2, 1, -1, std::string("stop: ") + Message},
        {2, -1, -2, std::string("stop: ") + Message},
        {0, -5, 0, std::string("stop: ") + Message},
        // The whole is the caller's to judge: a size stops at 0 or less, a converter converts it.
        {-1, 1, 2, "-0.5"},
        {-2, 0, 0, "-2"},
        // A quotient beyond the double range stops without a message.
        {0, 1E300, 1E-300, "stop: "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(outcome(c.whole, c.numerator, c.denominator), c.expected)
            << c.whole << " " << c.numerator << "/" << c.denominator;
    }
}

// The halves the limits are rounded on stay halves: 0 + 5/8 is 0.625 to the last bit.
TEST(MixedInchDiameter, AFractionIsExactlyItsDecimal) {
    EXPECT_EQ(mixedInchDiameter(0, 5, 8, Message), 0.625);
    EXPECT_EQ(mixedInchDiameter(1, 1, 4, Message), 1.25);
    EXPECT_EQ(mixedInchDiameter(0, 3, 16, Message), 0.1875);
}

}  // namespace
}  // namespace varnuk
