#include "threads/shared/measuring_wires.h"

#include <gtest/gtest.h>

#include <limits>

#include "common/numbers.h"

namespace varnuk {
namespace {

std::string factor(double wire, double pitch) {
    return formatNumber(wire / pitch, "0.000");
}

// The smallest and largest wire per pitch of each basic profile, as the wire tables publish them
// (60°: 0.505P–1.010P; 29°: 0.487P–0.650P; 30°: 0.486P–0.656P; Stub ACME 0.447P–0.597P) and, for the
// rounded 55°, the buttress and the worm profiles, as the same geometry gives them.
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
        {"Stub ACME", StubAcmeProfile, "0.447", "0.597"},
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

// Each profile's best wire (touching the flanks at the pitch line) lies inside its range.
TEST(MeasuringWireRange, HoldsTheBestWire) {
    EXPECT_TRUE(wireCanMeasure(SixtyDegreeProfile, 1, 0.57735));
    EXPECT_TRUE(wireCanMeasure(AcmeProfile, 1, 0.51645));
    EXPECT_TRUE(wireCanMeasure(TrapezoidalProfile, 1, 0.51764));
    EXPECT_TRUE(wireCanMeasure(StubAcmeProfile, 1, 0.51645));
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
