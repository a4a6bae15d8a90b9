#include "threads/metric/frame_wires.h"

#include <gtest/gtest.h>

namespace varnuk {
namespace {

void expectRange(const std::optional<WireRange>& range, const WireRange& expected) {
    ASSERT_TRUE(range.has_value());
    EXPECT_DOUBLE_EQ(range->minimum, expected.minimum);
    EXPECT_DOUBLE_EQ(range->maximum, expected.maximum);
}

// M10x1.5 6H: the GO plug 10.023 over 9.043 and the NOT GO plug 9.522 over 9.217.
constexpr double Pitch = 1.5;
constexpr double GoMajor = 10.023;
constexpr double GoPitch = 9.043;
constexpr double NotGoMajor = 9.522;
constexpr double NotGoPitch = 9.217;

TEST(FrameWires, AThreadAloneNamesItsOwnRangeOnlyWhenRefused) {
    FrameWires measured(Pitch, 0.866);
    EXPECT_TRUE(measured.measures(SixtyDegreeProfile));
    EXPECT_FALSE(measured.refusedRange());

    FrameWires refused(Pitch, 0.118);
    EXPECT_FALSE(refused.measures(SixtyDegreeProfile));
    expectRange(refused.refusedRange(), measuringWireRange(SixtyDegreeProfile, Pitch));
}

// The NOT GO plug's crest stands 0.1P over its pitch line: the wire 1.441 that measures the GO plug
// touches it above its crest, and the note names the wires that measure both.
TEST(FrameWires, EachGaugeByItsOwnCrestAndTheNoteByAllOfThem) {
    FrameWires wires(Pitch, 1.441);
    EXPECT_TRUE(wires.measuresSixtyDegreeGauge(GoMajor, GoPitch));
    EXPECT_FALSE(wires.measuresSixtyDegreeGauge(NotGoMajor, NotGoPitch));
    const WireRange go = measuringWireRange(gaugeProfile(SixtyDegreeProfile, Pitch, GoMajor, GoPitch), Pitch);
    const WireRange notGo =
        measuringWireRange(gaugeProfile(SixtyDegreeProfile, Pitch, NotGoMajor, NotGoPitch), Pitch);
    expectRange(wires.refusedRange(), {go.minimum, notGo.maximum});
    EXPECT_EQ(wireRangeNote(*wires.refusedRange()), "三针须在 0.760–1.069 之间");

    FrameWires both(Pitch, 1.0);
    EXPECT_TRUE(both.measuresSixtyDegreeGauge(GoMajor, GoPitch));
    EXPECT_TRUE(both.measuresSixtyDegreeGauge(NotGoMajor, NotGoPitch));
    EXPECT_FALSE(both.refusedRange());
}

// Where no wire measures every M, the note names the wires of the first M refused.
TEST(FrameWires, WithoutACommonRangeTheFirstRefusedRange) {
    // A crest 1.2P over the pitch line takes only wires larger than any the thread takes.
    constexpr double highCrest = GoPitch + 2 * 1.2 * Pitch;
    FrameWires wires(Pitch, 0.866);
    EXPECT_TRUE(wires.measures(SixtyDegreeProfile));
    EXPECT_FALSE(wires.measuresSixtyDegreeGauge(highCrest, GoPitch));
    const WireRange high =
        measuringWireRange(gaugeProfile(SixtyDegreeProfile, Pitch, highCrest, GoPitch), Pitch);
    ASSERT_GT(high.minimum, measuringWireRange(SixtyDegreeProfile, Pitch).maximum);
    expectRange(wires.refusedRange(), high);
}

}  // namespace
}  // namespace varnuk
