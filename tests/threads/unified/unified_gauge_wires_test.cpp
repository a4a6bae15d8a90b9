#include "threads/unified/unified_gauge_wires.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace varnuk::unified {
namespace {

// The note of a frame of gauges: nothing where the wire gives every M; else the wires that give them
// all, or, where none does, those of the first gauge the wire cannot measure; never a range that
// names no wire.
TEST(FrameWireNote, TheCommonWiresElseTheFirstRefusedGauges) {
    constexpr WireRange Full{1.0, 2.0}, Cut{0.85, 1.4}, Apart{2.5, 3.0}, NoWire{2.0, 1.5};
    struct Case {
        std::vector<GaugeWire> gauges;
        std::optional<WireRange> note;
    };
    const Case cases[] = {
        {{{Full, true}, {Cut, true}}, std::nullopt},
        {{{Full, true}, {Cut, false}}, WireRange{1.0, 1.4}},
        {{{Full, false}, {Cut, false}, {Full, false}}, WireRange{1.0, 1.4}},
        {{{Full, true}, {Apart, false}}, Apart},
        {{{Apart, true}, {Full, false}, {Cut, false}}, Full},
        {{{Full, true}, {NoWire, false}}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<WireRange> note = frameWireNote(c.gauges);
        ASSERT_EQ(note.has_value(), c.note.has_value()) << c.gauges.size();
        if (note) {
            EXPECT_EQ(note->minimum, c.note->minimum);
            EXPECT_EQ(note->maximum, c.note->maximum);
        }
    }
}

// A 60° gauge cut off near its pitch line takes only the smaller wires.
TEST(GaugeWire, AGaugeByItsOwnCrest) {
    const double P = 25.4 / 13;
    const GaugeWire full = gaugeWire(P, 12.715, 11.438, 1.833);
    EXPECT_TRUE(full.measures);
    const GaugeWire notGo = gaugeWire(P, 12.441, 11.595, 1.833);
    EXPECT_FALSE(notGo.measures);
    EXPECT_NEAR(notGo.range.maximum, 1.6921, 1e-4);
    EXPECT_FALSE(gaugeWire(P, 12.441, 11.595, 0).measures);
}

}  // namespace
}  // namespace varnuk::unified
