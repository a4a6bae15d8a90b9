#include <gtest/gtest.h>

#include <string>

#include "common/calculation_stop.h"
#include "common/numbers.h"
#include "threads/shared/three_wire.h"

namespace varnuk {
namespace {

constexpr char Message[] = "请输入公称直径";

// The diameter's default text, or "stop: " and the stop's message.
std::string outcome(double whole, double numerator, double denominator, double term) {
    try {
        return defaultNumberText(mixedInchDiameter(whole, numerator, denominator, term, Message));
    } catch (const CalculationStopped& stop) {
        return "stop: " + stop.message();
    }
}

// whole + numerator / (denominator + term), worked independently in double precision and written
// with 15 significant digits.
TEST(MixedInchDiameter, WholeAndFractionOrAStop) {
    struct Case {
        double whole, numerator, denominator, term;
        std::string expected;
    };
    const Case cases[] = {
        {1, 3, 8, 1E-12, "1.37499999999995"},
        {2.5, 7, 16, 1E-12, "2.93749999999997"},
        {0.5, 5, 16, 1E-12, "0.81249999999998"},
        {0, 1, 2, 1E-12, "0.49999999999975"},
        {1, 3, 8, 0.00001, "1.37499953125059"},
        // An empty fraction adds nothing.
        {2, 0, 0, 1E-12, "2"},
        {7, 0, 0, 1E-12, "7"},
        // A numerator over no denominator is no size, whatever the term: the caller's message.
        {0, 1, 0, 1E-12, std::string("stop: ") + Message},
        {1, 1, 0, 0.00001, std::string("stop: ") + Message},
        // A denominator the term brings to zero divides by zero: a stop without a message.
        {0, 1, -1E-12, 1E-12, "stop: "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(outcome(c.whole, c.numerator, c.denominator, c.term), c.expected)
            << c.whole << " " << c.numerator << "/" << c.denominator << " + " << c.term;
    }
}

}  // namespace
}  // namespace varnuk
