#include "threads/shared/frame_wires.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace varnuk {
namespace {

void expectRange(const std::optional<WireRange>& range, const WireRange& expected) {
    ASSERT_TRUE(range.has_value());
    EXPECT_DOUBLE_EQ(range->minimum, expected.minimum);
    EXPECT_DOUBLE_EQ(range->maximum, expected.maximum);
}

std::string noteOf(const FrameWires& wires) {
    const std::optional<WireRange> range = wires.refusedRange();
    return range ? wireRangeNote(*range) : std::string();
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
    EXPECT_TRUE(wires.measuresGauge(SixtyDegreeProfile, GoMajor, GoPitch));
    EXPECT_FALSE(wires.measuresGauge(SixtyDegreeProfile, NotGoMajor, NotGoPitch));
    const WireRange go = measuringWireRange(gaugeProfile(SixtyDegreeProfile, Pitch, GoMajor, GoPitch), Pitch);
    const WireRange notGo =
        measuringWireRange(gaugeProfile(SixtyDegreeProfile, Pitch, NotGoMajor, NotGoPitch), Pitch);
    expectRange(wires.refusedRange(), {go.minimum, notGo.maximum});
    EXPECT_EQ(wireRangeNote(*wires.refusedRange()), "三针须在 0.760–1.069 之间");

    FrameWires both(Pitch, 1.0);
    EXPECT_TRUE(both.measuresGauge(SixtyDegreeProfile, GoMajor, GoPitch));
    EXPECT_TRUE(both.measuresGauge(SixtyDegreeProfile, NotGoMajor, NotGoPitch));
    EXPECT_FALSE(both.refusedRange());
}

// Where no wire measures every M, the note names the wires of the first M refused.
TEST(FrameWires, WithoutACommonRangeTheFirstRefusedRange) {
    // A crest 1.2P over the pitch line takes only wires larger than any the thread takes.
    constexpr double highCrest = GoPitch + 2 * 1.2 * Pitch;
    FrameWires wires(Pitch, 0.866);
    EXPECT_TRUE(wires.measures(SixtyDegreeProfile));
    EXPECT_FALSE(wires.measuresGauge(SixtyDegreeProfile, highCrest, GoPitch));
    const WireRange high =
        measuringWireRange(gaugeProfile(SixtyDegreeProfile, Pitch, highCrest, GoPitch), Pitch);
    ASSERT_GT(high.minimum, measuringWireRange(SixtyDegreeProfile, Pitch).maximum);
    expectRange(wires.refusedRange(), high);
}

// The note of a frame over the order of its Ms, with 60° gauges of P 1.5 over the pitch diameter
// 9.043: the thread's basic profile (0.758–1.515), a plug cut 0.1P over its pitch line (0.650–1.066),
// one whose crest stands 1.2P over it (1.634–3.266, apart from the others) and one cut 0.15P below it,
// which no wire measures. A refused M that no wire measures is never named: the note names the next
// refused one that has wires, or nothing.
TEST(FrameWires, TheNoteOfAFrameNeverNamesARangeWithoutAWire) {
    enum class Gauge { Thread, Cut, High, NoWire };
    struct Case {
        std::vector<Gauge> gauges;
        double wire;
        std::vector<bool> measured;
        const char* note;
    };
    const Case cases[] = {
        {{Gauge::Thread, Gauge::Cut}, 1.0, {true, true}, ""},
        {{Gauge::Thread, Gauge::Cut}, 1.441, {true, false}, "三针须在 0.758–1.066 之间"},
        {{Gauge::Cut, Gauge::Thread}, 0.118, {false, false}, "三针须在 0.758–1.066 之间"},
        {{Gauge::Thread, Gauge::High}, 0.866, {true, false}, "三针须在 1.634–3.266 之间"},
        {{Gauge::High, Gauge::Thread, Gauge::Cut}, 2.0, {true, false, false}, "三针须在 0.758–1.515 之间"},
        {{Gauge::Thread, Gauge::NoWire}, 0.866, {true, false}, ""},
        {{Gauge::NoWire, Gauge::Thread}, 0.866, {false, true}, ""},
        {{Gauge::NoWire, Gauge::Cut, Gauge::Thread}, 1.2, {false, false, true}, "三针须在 0.650–1.066 之间"},
        {{}, 0.866, {}, ""},
    };
    for (const Case& c : cases) {
        FrameWires wires(Pitch, c.wire);
        std::vector<bool> measured;
        for (const Gauge gauge : c.gauges) {
            switch (gauge) {
                case Gauge::Thread:
                    measured.push_back(wires.measures(SixtyDegreeProfile));
                    break;
                case Gauge::Cut:
                    measured.push_back(
                        wires.measuresGauge(SixtyDegreeProfile, GoPitch + 2 * 0.1 * Pitch, GoPitch));
                    break;
                case Gauge::High:
                    measured.push_back(
                        wires.measuresGauge(SixtyDegreeProfile, GoPitch + 2 * 1.2 * Pitch, GoPitch));
                    break;
                case Gauge::NoWire:
                    measured.push_back(
                        wires.measuresGauge(SixtyDegreeProfile, GoPitch - 2 * 0.15 * Pitch, GoPitch));
                    break;
            }
        }
        EXPECT_EQ(measured, c.measured) << c.wire << " over " << c.gauges.size();
        EXPECT_EQ(noteOf(wires), c.note) << c.wire << " over " << c.gauges.size();
    }
}

// A Unified NOT GO plug of 13 threads per inch cut near its pitch line takes only the smaller wires,
// up to 1.692; a wire of 0 measures nothing.
TEST(FrameWires, ASixtyDegreeGaugeByItsOwnCrest) {
    const double P = 25.4 / 13;
    FrameWires wires(P, 1.833);
    EXPECT_TRUE(wires.measuresGauge(SixtyDegreeProfile, 12.715, 11.438));
    EXPECT_FALSE(wires.measuresGauge(SixtyDegreeProfile, 12.441, 11.595));
    ASSERT_TRUE(wires.refusedRange());
    EXPECT_NEAR(wires.refusedRange()->maximum, 1.6921, 1e-4);
    FrameWires none(P, 0);
    EXPECT_FALSE(none.measuresGauge(SixtyDegreeProfile, 12.441, 11.595));
}

// Trapezoidal D40 P7 7H, one start (T 0.475, TPL 0.026, ZPL 0.035), judged by the pitch, not the
// lead: the thread by its basic profile, 0.486 P to 0.656 P (3.406–4.594 named inward); the GO plug,
// cut at D + ZPL + TPL, takes the thread's range nearly as it is (3.408–4.598); the NOT GO plug, cut
// 0.1 P above its pitch line, only wires up to 4.015, and from 3.339, where a smaller wire would rest
// on the root. The plug frame's note names the wires that measure both plugs.
TEST(FrameWires, TrapezoidalThreadAndPlugs) {
    constexpr double P = 7, D2 = 36.5;
    const double goMajor = 40 + 0.035 + 0.026, goPitch = D2 + 0.035 + 0.026 / 2;
    const double notGoMajor = ((D2 + 0.475) + 1.5 * 0.026) + 0.2 * P, notGoPitch = D2 + 0.475 + 0.026;
    constexpr const char* ThreadNote = "三针须在 3.406–4.594 之间";
    constexpr const char* PlugNote = "三针须在 3.408–4.015 之间";
    struct Case {
        double wire;
        bool thread, go, notGo;
        const char *threadNote, *plugNote;
    };
    const Case cases[] = {
        {3.666, true, true, true, "", ""},
        {3.58, true, true, true, "", ""},
        {4.4, true, true, false, "", PlugNote},
        {4.091, true, true, false, "", PlugNote},
        {3.35, false, false, true, ThreadNote, PlugNote},
        {3.31, false, false, false, ThreadNote, PlugNote},
        {0.118, false, false, false, ThreadNote, PlugNote},
        {4.773, false, false, false, ThreadNote, PlugNote},
    };
    for (const Case& c : cases) {
        FrameWires thread(P, c.wire);
        EXPECT_EQ(thread.measures(TrapezoidalProfile), c.thread) << c.wire;
        EXPECT_EQ(noteOf(thread), c.threadNote) << c.wire;
        FrameWires plugs(P, c.wire);
        EXPECT_EQ(plugs.measuresGauge(TrapezoidalProfile, goMajor, goPitch), c.go) << c.wire;
        EXPECT_EQ(plugs.measuresGauge(TrapezoidalProfile, notGoMajor, notGoPitch), c.notGo) << c.wire;
        EXPECT_EQ(noteOf(plugs), c.plugNote) << c.wire;
    }
}

// A Stub ACME plug by its own crest and root (1-5, mm): the NOT GO plug, judged with the thread's
// root, would take no wire; with its own minor diameter it takes 2.523–2.729.
TEST(FrameWires, AGaugeByItsOwnRootWhereItsMinorDiameterIsGiven) {
    constexpr double P = 5.08;
    FrameWires own(P, 2.6);
    EXPECT_FALSE(own.measuresGauge(StubAcmeProfile, 25.654, 23.876, 22.098));
    EXPECT_TRUE(own.measuresGauge(StubAcmeProfile, 24.765, 24.36876, 22.098));
    EXPECT_EQ(noteOf(own), "三针须在 2.687–2.729 之间");
    FrameWires threadRoot(P, 2.6);
    EXPECT_FALSE(threadRoot.measuresGauge(StubAcmeProfile, 24.765, 24.36876));
    EXPECT_EQ(noteOf(threadRoot), "");
}

}  // namespace
}  // namespace varnuk
