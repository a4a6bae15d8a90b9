#include <gtest/gtest.h>

#include "common/numbers.h"
#include "weights/parts/circular_segment.h"
#include "weights/parts/third_weight_formulas.h"

namespace varnuk {
namespace {

// A combination valve without flats (each flat at the edge of its circle), worked independently:
// (3600 × 80 + 2025 × 70 + 625 × 100 − 225 × 250) × 3.1415 × 7.85 / 1 000 000 = 10.7520979, shown to
// three decimals as the float 10.752.
TEST(CombinationValveShownWeight, RoundedToThreeDecimalsThenSingle) {
    CombinationValve valve{};
    valve.q1 = 250;
    valve.q2 = 80;
    valve.q8 = 50;
    valve.q9 = 120;
    valve.q10 = 90;
    valve.q11 = 30;
    valve.q12 = 70;
    valve.q4 = valve.q5 = 60 - 1e-9;
    valve.density = 7.85;
    EXPECT_EQ(combinationValveShownWeight(valve), 10.752f);
    valve.density = 1;  // 1.369694 shows 1.370
    EXPECT_EQ(combinationValveShownWeight(valve), 1.37f);
}

// R × (angle × 0.017453), worked independently.
TEST(SegmentArc, RadiusTimesTheAngleInRadians) {
    EXPECT_EQ(defaultNumberText(segmentArc(50, 73.74)), "64.349211");
    EXPECT_EQ(defaultNumberText(segmentArc(120, 151.045)), "316.3426062");
}

}  // namespace
}  // namespace varnuk
