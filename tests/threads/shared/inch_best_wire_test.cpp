#include <gtest/gtest.h>

#include "common/calculation_stop.h"
#include "threads/shared/three_wire.h"

namespace varnuk {
namespace {

// The wire of n threads per inch, d0 = (25.4 / n) / (cos β × 2) with β from π = 3.1415, worked
// independently: in single precision n and the wire are rounded to float (the blank-led 7-digit text),
// in double precision the wire is written as its 15-digit text.
TEST(InchBestWireText, SingleAndDoublePrecisionForms) {
    struct Case {
        double n, angle;
        const char* single;
        const char* twice;
    };
    const Case cases[] = {
        {8, 60, " 1.833071", "1.83307076197757"},      {13, 60, " 1.128044", "1.12804354583235"},
        {10, 29, " 1.311781", "1.31178086444954"},     {4, 29, " 3.279452", "3.27945216112385"},
        {27.3, 60, " 0.5371636", "0.537163593253501"}, {10.1, 60, " 1.451937", "1.45193723720996"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(inchBestWireText(c.n, c.angle, 3.1415, WirePrecision::Single), c.single) << c.n;
        EXPECT_EQ(inchBestWireText(c.n, c.angle, 3.1415, WirePrecision::Double), c.twice) << c.n;
    }
}

TEST(InchBestWireText, StopsOnZeroThreadsPerInch) {
    EXPECT_THROW(inchBestWireText(0, 60, 3.1415, WirePrecision::Single), CalculationStopped);
    EXPECT_THROW(inchBestWireText(0, 60, 3.1415, WirePrecision::Double), CalculationStopped);
    // A count too small for single precision is 0 there.
    EXPECT_THROW(inchBestWireText(1e-50, 60, 3.1415, WirePrecision::Single), CalculationStopped);
}

}  // namespace
}  // namespace varnuk
