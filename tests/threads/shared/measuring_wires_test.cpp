#include "threads/shared/measuring_wires.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "common/numbers.h"

namespace varnuk {
namespace {

std::string factor(double wire, double pitch) {
    return formatNumber(wire / pitch, "0.000");
}

// The smallest and largest wire per pitch of each basic profile, as the wire tables publish them
// (60°: 0.505P–1.010P; 29°: 0.487P–0.650P; 30°: 0.486P–0.656P) and, for Stub ACME, whose root sets
// the smallest wire (0.5456P–0.5966P), the rounded 55°, the buttress and the worm profiles, as the same
// geometry gives them.
TEST(MeasuringWireRange, GivesThePublishedFactorsForEveryPitch) {
    struct Case {
        const char* profile;
        WireProfile wires;
        const char* minimum;
        const char* maximum;
    };
    const Case cases[] = {
        {"60°", SixtyDegreeProfile, "0.505", "1.010"},
        {"ACME 29°", AcmeProfile, "0.487", "0.650"},
        {"trapezoidal 30°", TrapezoidalProfile, "0.486", "0.656"},
        {"Stub ACME", StubAcmeProfile, "0.546", "0.597"},
        {"Whitworth 55°", WhitworthProfile, "0.506", "0.853"},
        {"metric buttress 3°/30°", MetricButtressProfile, "0.529", "0.693"},
        {"American buttress 7°/45°", AmericanButtressProfile, "0.472", "0.732"},
        {"British buttress 7°/45°", BritishButtressProfile, "0.409", "0.634"},
        {"Archimedean worm 20°", ArchimedeanWormProfile, "0.512", "0.779"},
    };
    for (const Case& c : cases) {
        for (const double pitch : {0.2, 1.0, 2.0, 7.0, 1.0 / 13, 48.0}) {
            const WireRange range = measuringWireRange(c.wires, pitch);
            EXPECT_EQ(factor(range.minimum, pitch), c.minimum) << c.profile << " P " << pitch;
            EXPECT_EQ(factor(range.maximum, pitch), c.maximum) << c.profile << " P " << pitch;
        }
    }
}

// Stub ACME is 0.3P deep: a wire below 0.5456P sinks to the root's flat before it reaches the crest, so
// the root, not the crest, sets its smallest wire; the middle of its range is 0.5711P.
TEST(MeasuringWireRange, StubAcmeWiresClearTheRoot) {
    const WireRange range = measuringWireRange(StubAcmeProfile, 1);
    EXPECT_EQ(formatNumber(range.minimum, "0.0000"), "0.5456");
    EXPECT_EQ(formatNumber(range.maximum, "0.0000"), "0.5966");
    EXPECT_EQ(formatNumber((range.minimum + range.maximum) / 2, "0.0000"), "0.5711");
    // 1-5 Stub ACME in mm: the 29° best wire 0.5165P (2.624) and the listed 2.311 rest on the root.
    // 2.7714–3.0307 mm, named inward.
    EXPECT_EQ(wireRangeNote(measuringWireRange(StubAcmeProfile, 25.4 / 5)), "三针须在 2.772–3.030 之间");
    EXPECT_FALSE(wireCanMeasure(StubAcmeProfile, 25.4 / 5, 2.311));
    EXPECT_FALSE(wireCanMeasure(StubAcmeProfile, 25.4 / 5, 0.51645 * 25.4 / 5));
    EXPECT_TRUE(wireCanMeasure(StubAcmeProfile, 25.4 / 5, 2.886));
}

// Every other profile is deep enough that a wire standing over the crest clears the root: the root
// does not move their published ranges.
TEST(MeasuringWireRange, EveryOtherProfileClearsItsRootAtItsSmallestWire) {
    for (WireProfile profile :
         {SixtyDegreeProfile, WhitworthProfile, TrapezoidalProfile, AcmeProfile, MetricButtressProfile,
          AmericanButtressProfile, BritishButtressProfile, ArchimedeanWormProfile}) {
        const double withRoot = measuringWireRange(profile, 1).minimum;
        profile.rootDepth = 100;  // no root at all
        EXPECT_EQ(measuringWireRange(profile, 1).minimum, withRoot)
            << profile.flankAngle1 << "/" << profile.flankAngle2;
    }
    WireProfile stub = StubAcmeProfile;
    const double withRoot = measuringWireRange(stub, 1).minimum;
    stub.rootDepth = 100;
    EXPECT_LT(measuringWireRange(stub, 1).minimum, withRoot);
}

// A gauge is judged by its own crest: a NOT GO plug truncated to 0.1P above its pitch line takes only
// wires whose contact stays below that crest, up to 0.711P on the 60° flanks, and from 0.433P, where a
// smaller wire sinks to the thread's root before it reaches the low crest; a GO plug cut at the basic
// major diameter takes the thread's own range.
TEST(GaugeProfile, TakesTheGaugesOwnCrestWithTheThreadsFlanks) {
    const double P = 1.5;
    const WireRange notGo = measuringWireRange(gaugeProfile(SixtyDegreeProfile, P, 9.206 + 0.3, 9.206), P);
    EXPECT_EQ(factor(notGo.minimum, P), "0.433");
    EXPECT_EQ(factor(notGo.maximum, P), "0.711");
    EXPECT_FALSE(wireCanMeasure(gaugeProfile(SixtyDegreeProfile, P, 9.506, 9.206), P, 1.441));
    EXPECT_TRUE(wireCanMeasure(gaugeProfile(SixtyDegreeProfile, P, 9.506, 9.206), P, 0.866));
    const double d2 = 10 - 0.649519 * P;
    const WireRange go = measuringWireRange(gaugeProfile(SixtyDegreeProfile, P, 10, d2), P);
    EXPECT_EQ(factor(go.minimum, P), "0.505");
    EXPECT_EQ(factor(go.maximum, P), "1.010");
    // A rounded 55° crest cut flat below its rounding: the flank runs up to the cut.
    const WireProfile cut = gaugeProfile(WhitworthProfile, 1, 0.4, 0);
    EXPECT_EQ(cut.crestRadius, 0);
    EXPECT_EQ(gaugeProfile(WhitworthProfile, 1, 2 * WhitworthProfile.crestHeight, 0).crestRadius,
              WhitworthProfile.crestRadius);
}

// A gauge's own minor diameter, where given, sets its root (d2 − d1) / 2 / P below its pitch line;
// its crest is the same either way. Without it the root is the thread's.
TEST(GaugeProfile, TakesItsOwnRootWhereItsMinorDiameterIsGiven) {
    const double P = 5.08;
    const WireProfile own = gaugeProfile(StubAcmeProfile, P, 24.765, 24.36876, 22.098);
    const WireProfile threadRoot = gaugeProfile(StubAcmeProfile, P, 24.765, 24.36876);
    EXPECT_DOUBLE_EQ(own.rootDepth, (24.36876 - 22.098) / 2 / P);
    EXPECT_EQ(threadRoot.rootDepth, StubAcmeProfile.rootDepth);
    EXPECT_EQ(own.crestHeight, threadRoot.crestHeight);
    EXPECT_EQ(own.crestRadius, threadRoot.crestRadius);
    EXPECT_EQ(own.flankAngle1, threadRoot.flankAngle1);
    EXPECT_EQ(own.flankAngle2, threadRoot.flankAngle2);
}

TEST(CommonWireRange, IsWhereEveryRangeOverlaps) {
    const auto both = commonWireRange({{0.758, 1.515}, {0.533, 1.066}});
    ASSERT_TRUE(both);
    EXPECT_EQ(both->minimum, 0.758);
    EXPECT_EQ(both->maximum, 1.066);
    EXPECT_FALSE(commonWireRange({{0.5, 0.6}, {0.7, 0.8}}));
    EXPECT_FALSE(commonWireRange({}));
    // M16×2: 1.0104–2.0207 mm, named inward; a limit on a whole thousandth stays.
    EXPECT_EQ(wireRangeNote(measuringWireRange(SixtyDegreeProfile, 2)), "三针须在 1.011–2.020 之间");
    EXPECT_EQ(wireRangeNote({1.5, 2.25}), "三针须在 1.500–2.250 之间");
}

// A note names whole thousandths inside the range: a limit on a whole thousandth stays, unless the
// wire typed there reads outside the range in single precision (2.02 reads 2.0199999, 2.311
// 2.3110001); a range that holds no thousandth, or no number, names no wire.
TEST(NamedWires, AreTheThousandthsThatMeasureAsTyped) {
    struct Case {
        WireRange range;
        const char* named;  // "" where none
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {{1.5, 2.25}, "1.500–2.250"},
        {measuringWireRange(SixtyDegreeProfile, 2), "1.011–2.020"},
        {{1.0110000001, 2.0199999999}, "1.012–2.019"},
        {{2.02, 2.311}, "2.021–2.310"},
        {{1.0001, 1.0009}, ""},
        {{2.5, 2.4}, ""},
        {{nan, 1}, ""},
        {{1, inf}, ""},
    };
    for (const Case& c : cases) {
        const NamedWires named = namedWires(c.range);
        EXPECT_EQ(named.none() ? std::string() : namedWiresText(named), c.named) << c.range.minimum;
    }
}

// Each profile's best wire (touching the flanks at the pitch line) lies inside its range, but for
// Stub ACME, where the 29° best wire lies on the root.
TEST(MeasuringWireRange, HoldsTheBestWire) {
    EXPECT_TRUE(wireCanMeasure(SixtyDegreeProfile, 1, 0.57735));
    EXPECT_TRUE(wireCanMeasure(AcmeProfile, 1, 0.51645));
    EXPECT_TRUE(wireCanMeasure(TrapezoidalProfile, 1, 0.51764));
    EXPECT_FALSE(wireCanMeasure(StubAcmeProfile, 1, 0.51645));
    EXPECT_TRUE(wireCanMeasure(StubAcmeProfile, 1, 0.5711));
    EXPECT_TRUE(wireCanMeasure(WhitworthProfile, 1, 0.56369));
    EXPECT_TRUE(wireCanMeasure(MetricButtressProfile, 1, 0.5433));
    EXPECT_TRUE(wireCanMeasure(AmericanButtressProfile, 1, 0.6143));
    EXPECT_TRUE(wireCanMeasure(BritishButtressProfile, 1, 0.6143));
    EXPECT_TRUE(wireCanMeasure(ArchimedeanWormProfile, 1, 0.53209));
}

TEST(WireCanMeasure, TakesTheListedWiresOnlyWhereTheyStandOnTheFlanks) {
    struct Case {
        WireProfile profile;
        double pitch;
        double wire;
        bool measures;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {SixtyDegreeProfile, 2, 0.118, false},  // M16×2: the combo's first wire lies at the root
        {SixtyDegreeProfile, 2, 1.008, false},  // just below 1.0104
        {SixtyDegreeProfile, 2, 1.047, true},    {SixtyDegreeProfile, 2, 1.157, true},
        {SixtyDegreeProfile, 2, 2.02, true},                                             // just below 2.0206
        {SixtyDegreeProfile, 2, 2.05, false},    {TrapezoidalProfile, 7, 0.118, false},  // Tr40×7
        {TrapezoidalProfile, 7, 3.58, true},     {TrapezoidalProfile, 7, 4.773, false},
        {AcmeProfile, 25.4 / 5, 2.595, true},  // 1-5 ACME, in mm
        {AcmeProfile, 25.4 / 5, 0.118, false},   {SixtyDegreeProfile, 0, 1, false},
        {SixtyDegreeProfile, -2, 1.157, false},  {SixtyDegreeProfile, 2, 0, false},
        {SixtyDegreeProfile, nan, 1.157, false}, {SixtyDegreeProfile, 2, nan, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wireCanMeasure(c.profile, c.pitch, c.wire), c.measures) << c.pitch << " / " << c.wire;
    }
}

}  // namespace
}  // namespace varnuk
