#include "threads/shared/frame_wires.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varnuk {
namespace {

// The note's forms over Ms judged with given wires (mm), in the order a frame shows them.
TEST(FrameWireNote, SaysWhichMItSpeaksOf) {
    constexpr WireRange Go{2.6871, 2.9004}, NotGo{2.3004, 2.6509}, Both{2.6871, 2.7291};
    constexpr WireRange Full{1.0571, 1.52}, Cut{0.8, 1.3987}, Worn{0.6, 0.95};
    constexpr WireRange NoWire{1.0001, 1.0009};  // holds no whole thousandth
    struct Case {
        const char* title;
        std::vector<JudgedM> ms;
        const char* note;
    };
    const Case cases[] = {
        {"every M given", {{"通规", Go, true}, {"止规", Both, true}}, ""},
        {"no M", {}, ""},
        {"one M refused", {{"", Go, false}}, "三针须在 2.688–2.900 之间"},
        {"one M that no wire measures", {{"", NoWire, false}}, "无可测三针"},
        // One wire measures both: the range is theirs, bare where neither was given.
        {"every M refused", {{"通规", Go, false}, {"止规", Both, false}}, "三针须在 2.688–2.729 之间"},
        // The refused M named, with the wires that keep the given one too.
        {"the NOT GO plug refused",
         {{"通规", Go, true}, {"止规", Both, false}},
         "止规三针须在 2.688–2.729 之间"},
        {"the GO plug refused", {{"通规", Go, false}, {"止规", Both, true}}, "通规三针须在 2.688–2.729 之间"},
        {"two check plugs refused",
         {{"TT", Full, true}, {"TZ", Cut, false}, {"TS", Cut, false}, {"ZT", Full, true}},
         "TZ、TS三针须在 1.058–1.398 之间"},
        // No wire measures both: each range, whether the wire gave one of them or none.
        {"no common wire, none given",
         {{"通规", Go, false}, {"止规", NotGo, false}},
         "无共用三针：通规 2.688–2.900，止规 2.301–2.650"},
        {"no common wire, the GO plug given",
         {{"通规", Go, true}, {"止规", NotGo, false}},
         "无共用三针：通规 2.688–2.900，止规 2.301–2.650"},
        // Ms that share wires are grouped, each group with the wires of all its Ms, in the frame's
        // order of their first M.
        {"check plugs in groups",
         {{"TT", Full, false},
          {"TZ", Cut, true},
          {"TS", Worn, true},
          {"ZT", Full, false},
          {"ZZ", Worn, true},
          {"ZS", Cut, true}},
         "无共用三针：TT、TZ、ZT、ZS 1.058–1.398，TS、ZZ 0.600–0.950"},
        // A gauge that no wire measures is said to be so, never given a range without a wire.
        {"a plug without a wire",
         {{"通规", Go, true}, {"止规", NoWire, false}},
         "无共用三针：通规 2.688–2.900，止规无可测三针"},
        {"plugs without a wire share the line",
         {{"TT", NoWire, false}, {"TZ", Cut, true}, {"TS", NoWire, false}},
         "无共用三针：TT、TS无可测三针，TZ 0.800–1.398"},
        // Rounded inward, two ranges that meet inside one thousandth share no wire.
        {"ranges that meet between two thousandths",
         {{"通规", {1.0002, 1.5}, false}, {"止规", {0.5, 1.0008}, false}},
         "无共用三针：通规 1.001–1.500，止规 0.500–1.000"},
    };
    for (const Case& c : cases) EXPECT_EQ(frameWireNote(c.ms), c.note) << c.title;
}

// M10×1.5 6H: the GO plug 10.023 over 9.043, the NOT GO plug 9.522 over 9.217, both with the minor
// diameter 8.376 at most. Over its own root the NOT GO plug takes 0.535–1.069 (its crest sets both
// limits); over the thread's root, H/4 below its pitch line, no wire below 0.650 clears that root.
TEST(FrameWires, EachPlugByItsOwnCrestAndRoot) {
    constexpr double P = 1.5;
    constexpr GaugeDiameters Go{10.023, 9.043, 8.376}, NotGo{9.522, 9.217, 8.376};
    constexpr GaugeDiameters NotGoOverTheThreadsRoot{9.522, 9.217, std::nullopt};
    struct Case {
        double wire;
        GaugeDiameters notGo;
        bool go, notGoMeasured;
        const char* note;
    };
    const Case cases[] = {
        {0.118, NotGo, false, false, "三针须在 0.760–1.069 之间"},
        {0.6, NotGo, false, true, "通规三针须在 0.760–1.069 之间"},
        {0.6, NotGoOverTheThreadsRoot, false, false, "三针须在 0.760–1.069 之间"},
        {1.0, NotGo, true, true, ""},
        {1.441, NotGo, true, false, "止规三针须在 0.760–1.069 之间"},
    };
    for (const Case& c : cases) {
        FrameWires wires(P, c.wire);
        EXPECT_EQ(wires.measuresGauge("通规", SixtyDegreeProfile, Go), c.go) << c.wire;
        EXPECT_EQ(wires.measuresGauge("止规", SixtyDegreeProfile, c.notGo), c.notGoMeasured) << c.wire;
        EXPECT_EQ(wires.note(), c.note) << c.wire;
    }
}

// A thread alone names its own range only where the wire cannot give its M.
TEST(FrameWires, AThreadAlone) {
    FrameWires measured(2, 1.157);
    EXPECT_TRUE(measured.measures(SixtyDegreeProfile));
    EXPECT_EQ(measured.note(), "");
    FrameWires refused(2, 0.118);
    EXPECT_FALSE(refused.measures(SixtyDegreeProfile));
    EXPECT_EQ(refused.note(), "三针须在 1.011–2.020 之间");
}

// A gauge whose crest does not stand above its pitch line cannot be made: no wire gives its M, and the
// note speaks of the other plug only (1/4-32 ACME: the NOT GO plug's 6.152 lies below its 6.164).
TEST(FrameWires, AGaugeThatCannotBeMadeIsNoM) {
    constexpr double P = 25.4 / 32;
    for (const double crest : {6.152, 6.164}) {
        FrameWires wires(P, 0.433);
        EXPECT_TRUE(wires.measuresGauge("通规", AcmeProfile, {6.477, 5.953, 5.302}));
        EXPECT_FALSE(wires.measuresGauge("止规", AcmeProfile, {crest, 6.164, 5.302})) << crest;
        EXPECT_EQ(wires.note(), "") << crest;

        FrameWires none(P, 0.118);
        EXPECT_FALSE(none.measuresGauge("通规", AcmeProfile, {6.477, 5.953, 5.302}));
        EXPECT_FALSE(none.measuresGauge("止规", AcmeProfile, {crest, 6.164, 5.302}));
        EXPECT_EQ(none.note(), "三针须在 0.413–0.549 之间") << crest;
    }
}

// Trapezoidal D40 P7 7H, one start (T 0.475, TPL 0.026, ZPL 0.035), judged by the pitch, not the lead,
// each plug over the plugs' minor diameter 32 (D − P − 2ac): the GO plug, cut at D + ZPL + TPL, takes
// 3.408–4.598; the NOT GO plug, cut 0.1P above its pitch line, 2.976–4.015: its crest, not its root,
// sets its smallest wire.
TEST(FrameWires, TrapezoidalPlugs) {
    constexpr double P = 7, D2 = 36.5, Minor = 32;
    const GaugeDiameters go{40 + 0.035 + 0.026, D2 + 0.035 + 0.026 / 2, Minor};
    const GaugeDiameters notGo{((D2 + 0.475) + 1.5 * 0.026) + 0.2 * P, D2 + 0.475 + 0.026, Minor};
    struct Case {
        double wire;
        bool go, notGo;
        const char* note;
    };
    const Case cases[] = {
        {3.666, true, true, ""},
        {4.4, true, false, "止规三针须在 3.408–4.015 之间"},
        {3.31, false, true, "通规三针须在 3.408–4.015 之间"},
        {2.98, false, true, "通规三针须在 3.408–4.015 之间"},
        {2.97, false, false, "三针须在 3.408–4.015 之间"},
        {4.773, false, false, "三针须在 3.408–4.015 之间"},
    };
    for (const Case& c : cases) {
        FrameWires plugs(P, c.wire);
        EXPECT_EQ(plugs.measuresGauge("通规", TrapezoidalProfile, go), c.go) << c.wire;
        EXPECT_EQ(plugs.measuresGauge("止规", TrapezoidalProfile, notGo), c.notGo) << c.wire;
        EXPECT_EQ(plugs.note(), c.note) << c.wire;
    }
}

// Stub ACME 1-5 (mm): the GO plug takes 2.687–3.098, the NOT GO plug over its own root 2.523–2.729;
// 2.886 gives the GO plug's M, and the note names the NOT GO plug with the wires that give both.
TEST(FrameWires, StubAcmePlugsOverTheirOwnRoot) {
    constexpr double P = 5.08;
    FrameWires wires(P, 2.886);
    EXPECT_TRUE(wires.measuresGauge("通规", StubAcmeProfile, {25.654, 23.876, 22.098}));
    EXPECT_FALSE(wires.measuresGauge("止规", StubAcmeProfile, {24.765, 24.36876, 22.098}));
    EXPECT_EQ(wires.note(), "止规三针须在 2.687–2.729 之间");
    FrameWires notGoOnly(P, 2.6);
    EXPECT_FALSE(notGoOnly.measuresGauge("通规", StubAcmeProfile, {25.654, 23.876, 22.098}));
    EXPECT_TRUE(notGoOnly.measuresGauge("止规", StubAcmeProfile, {24.765, 24.36876, 22.098}));
    EXPECT_EQ(notGoOnly.note(), "通规三针须在 2.687–2.729 之间");
}

}  // namespace
}  // namespace varnuk
