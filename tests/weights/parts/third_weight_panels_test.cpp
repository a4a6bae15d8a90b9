#include <gtest/gtest.h>

#include "common/numbers.h"
#include "weights/parts/circular_segment.h"
#include "weights/parts/third_weight_formulas.h"

namespace varnuk {
namespace {

// The combination valve without flats is its three cylinders less the axial bore:
// 3.1415 × 470 000 × 7.85 / 1 000 000 = 11.59056425, shown to three decimals as the float 11.591.
TEST(CombinationValveShownWeight, RoundedToThreeDecimalsThenSingle) {
    CombinationValve valve{};
    valve.q1 = 300;
    valve.q9 = 100;
    valve.q2 = 100;
    valve.q10 = 80;
    valve.q12 = 100;
    valve.q8 = 60;
    valve.q11 = 20;
    valve.q5 = 50 - 1e-9;
    valve.q4 = 50 - 1e-9;
    valve.density = 7.85;
    EXPECT_EQ(combinationValveShownWeight(valve), 11.591f);
    valve.density = 1;  // 1.476505 shows 1.477
    EXPECT_EQ(combinationValveShownWeight(valve), 1.477f);
}

// R × (angle × 0.017453), worked independently.
TEST(SegmentArc, RadiusTimesTheAngleInRadians) {
    EXPECT_EQ(defaultNumberText(segmentArc(50, 73.74)), "64.349211");
    EXPECT_EQ(defaultNumberText(segmentArc(120, 151.045)), "316.3426062");
}

}  // namespace
}  // namespace varnuk
