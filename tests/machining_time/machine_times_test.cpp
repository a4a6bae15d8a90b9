// The base times of the vertical lathe, gantry planer, shaper, vertical mill, boring mill, grinder and
// radial drill against the worked examples of their standards, each shown with its pattern.
#include <gtest/gtest.h>

#include <string>

#include "common/calculation_stop.h"
#include "common/numbers.h"
#include "machining_time/boring_mill_times.h"
#include "machining_time/gantry_planer_times.h"
#include "machining_time/grinding_times.h"
#include "machining_time/planing_times.h"
#include "machining_time/radial_drilling_times.h"
#include "machining_time/vertical_lathe_times.h"
#include "machining_time/vertical_milling_times.h"

namespace varnuk::machining_time {
namespace {

// One expected figure: a calculated value, the pattern that formats it and the text it must give;
// what is the label printed on failure.
struct Shown {
    const char* what;
    double value;
    const char* pattern;
    const char* text;
};

// Compares formatted text, so the pattern also sets the tolerance: 0.0 hides a change that doesn't
// move the first decimal. A mismatch doesn't stop the loop.
void expectShown(std::initializer_list<Shown> cases) {
    for (const Shown& c : cases) EXPECT_EQ(formatNumber(c.value, c.pattern), c.text) << c.what;
}

TEST(VerticalLathe, Examples) {
    // Zero diameters still cost time, 2.0 for outer turning and 10.32 for the groove; an early
    // return on 0 would break both cases.
    expectShown({
        {"outer 100 x 200", verticalLatheOuterTime(100, 200), "0.00", "6.84"},
        {"bore 100 x 200", verticalLatheBoreTime(100, 200), "0.00", "9.68"},
        {"groove 500 10 5", verticalLatheGrooveTime(500, 10, 5), "0.00", "11.87"},
        {"outer zero", verticalLatheOuterTime(0, 0), "0.0", "2.0"},
        {"groove zero", verticalLatheGrooveTime(0, 1, 1), "0.00", "10.32"},
    });
}

TEST(GantryPlaner, Examples) {
    // The second T-slot case changes only L, to 0, and still expects 24.8 of the 36.739.
    expectShown({
        {"flat 200 x 1000", gantryFlatFaceTime(200, 1000), "0.00", "18.00"},
        {"inclined 200 x 1000", gantryInclinedFaceTime(200, 1000), "0.00", "61.12"},
        {"groove 1000 20 10", gantryStraightGrooveTime(1000, 20, 10), "0.0", "14.6"},
        {"T-slot", gantryTSlotTime({500, 22, 15, 16, 8}), "0.000", "36.739"},
        {"T-slot L 0", gantryTSlotTime({0, 22, 15, 16, 8}), "0.0", "24.8"},
    });
}

TEST(Shaper, FacesSlotsAndChamfers) {
    // Further strokes don't repeat the whole time. The flat face figures fit 0.15 of the
    // one-stroke time once plus 0.85 per stroke: 36.6 × 1.85 gives 67.7 for two, and the empty
    // face falls from 0.8 to 0.1 at zero strokes.
    expectShown({
        {"flat rough 1 stroke", flatFaceTimes(500, 200, 1).rough, "0.0", "36.6"},
        {"flat fine", flatFaceTimes(500, 200, 1).fine, "0.0", "50.1"},
        {"flat rough 2 strokes", flatFaceTimes(500, 200, 2).rough, "0.0", "67.7"},
        {"flat empty, 1 stroke", flatFaceTimes(0, 0, 1).rough, "0.0", "0.8"},
        {"flat empty, 0 strokes", flatFaceTimes(0, 0, 0).rough, "0.0", "0.1"},
        {"vertical rough", verticalFaceTimes(300, 100, 1).rough, "0.0", "14.7"},
        {"vertical fine", verticalFaceTimes(300, 100, 1).fine, "0.0", "20.2"},
        {"vertical 2 strokes", verticalFaceTimes(300, 100, 2).rough, "0.0", "27.3"},
        {"slot rough", slotTimes(20, 200, 10).rough, "0.0", "8.3"},
        {"slot fine", slotTimes(20, 200, 10).fine, "0.0", "11.8"},
        {"slot empty rough", slotTimes(0, 0, 0).rough, "0.0", "2.7"},
        {"slot empty fine", slotTimes(0, 0, 0).fine, "0.0", "3.8"},
        {"chamfer 500 x 5", chamferTime(500, 5), "0.0", "2.9"},
        {"chamfer 1000 x 10", chamferTime(1000, 10), "0.0", "8.6"},
        {"chamfer h 0.28", chamferTime(500, 0.28), "0.0", "1.1"},
        {"block one each", blockRoughTime(500, 200, 100, BlockStrokes::OneEach), "0", "131"},
        {"block one and two", blockRoughTime(500, 200, 100, BlockStrokes::OneAndTwo), "0", "187"},
        {"block two each", blockRoughTime(500, 200, 100, BlockStrokes::TwoEach), "0", "242"},
    });
    // The factor isn't proportional to depth: 5 gives 0.9 and 10 doubles it, but 2.5 gives 0.4
    // rather than 0.45, and 0.28 gives 0.
    EXPECT_EQ(chamferPassFactor(5), 0.9);
    EXPECT_EQ(chamferPassFactor(2.5), 0.4);
    EXPECT_EQ(chamferPassFactor(10), 1.8);
    EXPECT_EQ(chamferPassFactor(0.28), 0);
    // The rough term alone, as the standard lists it.
    EXPECT_NEAR(chamferTime(500, 5) - chamferPlaningBaseTime(500, 5), 1.149, 0.001);
    // Doubling length and depth together raises this term more than fourfold, from 1.149 to 4.859.
    EXPECT_NEAR(chamferTime(1000, 10) - chamferPlaningBaseTime(1000, 10), 4.859, 0.001);
}

TEST(VerticalMill, Examples) {
    // Depth 0 makes a general keyway cost nothing, while a standard keyway of zero size keeps 2.7
    // plain and 2.9 precise, so precise isn't a fixed multiple of plain. The last hexagon case
    // expects -2.0: the result isn't clamped at zero.
    expectShown({
        {"carbide plain", carbideFaceMillingTimes(500, 100).plain, "0.0", "3.9"},
        {"carbide precise", carbideFaceMillingTimes(500, 100).precise, "0.0", "10.6"},
        {"end mill plain", endMillFaceMillingTimes(500, 100).plain, "0.0", "7.2"},
        {"end mill precise", endMillFaceMillingTimes(500, 100).precise, "0.0", "21.1"},
        {"general keyway", generalKeywayTime(100, 20, 5), "0.0", "9.4"},
        {"general keyway x1.2", 1.2 * generalKeywayTime(100, 20, 5), "0.0", "11.3"},
        {"general keyway depth 1", generalKeywayTime(100, 20, 1), "0.0", "5.9"},
        {"general keyway depth 0", generalKeywayTime(100, 20, 0), "0.0", "0.0"},
        {"standard keyway", standardKeywayTimes(100, 20).plain, "0.0", "9.6"},
        {"standard keyway precise", standardKeywayTimes(100, 20).precise, "0.0", "14.4"},
        {"standard keyway zero", standardKeywayTimes(0, 0).plain, "0.0", "2.7"},
        {"standard keyway zero precise", standardKeywayTimes(0, 0).precise, "0.0", "2.9"},
        {"drilling", millDrillingTime(20, 40), "0.0", "2.5"},
        {"square", squareMillingTime(50, 100), "0.0", "9.8"},
        {"hexagon", hexagonMillingTime(30, 50), "0.0", "7.4"},
        {"hexagon negative", hexagonMillingTime(1, 1000), "0.0", "-2.0"},
    });
    EXPECT_THROW(generalKeywayTime(100, 20, -1), CalculationStopped);
}

TEST(BoringMill, Examples) {
    // Time doesn't rise steadily with diameter: 60 must equal 100 exactly, although 80 between
    // them takes 8.84 against 11.00.
    EXPECT_EQ(singlePointBoringTime(60, 200), singlePointBoringTime(100, 200));
    expectShown({
        {"single point 100", singlePointBoringTime(100, 200), "0.00", "11.00"},
        {"single point 80", singlePointBoringTime(80, 200), "0.00", "8.84"},
        {"facing head", facingHeadTime(100, 200), "0.00", "9.43"},
        {"milling base", carbideFaceMillingBase(100, 200), "0.000", "2.216"},
        {"drilling", boringMillDrillingTime(20, 50), "0.0000", "2.7425"},
        {"outside diameter", outsideDiameterBoringTime(100, 100), "0.000", "3.288"},
    });
}

// The Ra 12.5 column in n passes, 0.15 t0 + n (0.85 t0); the finer columns t0 × 1.1, 1.2, 1.3.
TEST(BoringMillFaceMilling, PassesOnlyInTheRoughColumn) {
    struct Case {
        double b, l, n;
        const char *rough, *fine1, *fine2, *fine3;
    };
    // In the first row t0 is 6.079, so two passes give 0.15 × 6.079 + 2 × 0.85 × 6.079 = 11.24615,
    // and the next column is 1.1 × 6.079 = 6.6869. With one pass the rough column is t0 itself,
    // 3.7254 in the second row.
    const Case cases[] = {
        {200, 500, 2, "11.24615", "6.6869", "7.2948", "7.9027"},
        {150, 320, 1, "3.7254", "4.09794", "4.47048", "4.84302"},
        {80, 1000, 3, "16.30692", "6.64356", "7.24752", "7.85148"},
    };
    for (const Case& c : cases) {
        const FaceMillingTimes t = boringMillFaceMillingTimes(c.b, c.l, c.n);
        EXPECT_EQ(defaultNumberText(t.rough), c.rough) << c.b;
        // The finer columns ignore n, so with three passes the rough 16.30692 exceeds even the
        // finest, 7.85148.
        EXPECT_EQ(defaultNumberText(t.finer[0]), c.fine1) << c.b;
        EXPECT_EQ(defaultNumberText(t.finer[1]), c.fine2) << c.b;
        EXPECT_EQ(defaultNumberText(t.finer[2]), c.fine3) << c.b;
    }
}

TEST(Grinder, Examples) {
    // The surface case of length 1200 expects -11.5 where 500 gives 10.3068: the formula turns
    // negative and its result is returned as it is.
    expectShown({
        {"surface 1.6", surfaceGrinding16Time(500, 100, 0.2), "0.000", "4.968"},
        {"surface 0.8", surfaceGrinding08Time(500, 100, 0.3), "0.0000", "10.3068"},
        {"surface 0.8 long", surfaceGrinding08Time(1200, 100, 0.3), "0.0", "-11.5"},
        {"cylindrical 50 x 100", cylindricalGrindingTime({200, 40, 50, 100}), "0.0", "4.8"},
        {"cylindrical small", cylindricalGrindingTime({200, 40, 20, 30}), "0.0", "1.0"},
        {"cylindrical d' 30", cylindricalGrindingTime({100, 20, 20, 100}), "0.0", "2.5"},
        {"cylindrical l' 40", cylindricalGrindingTime({100, 20, 60, 20}), "0.0", "2.4"},
        {"face", faceGrindingTime(200, 10), "0.0", "1.1"},
        {"internal", internalGrindingTime(50, 100, 0.2), "0.0", "7.4"},
    });
    // The last two sizes count as at least 30 and 40, so 20 and 30 must give exactly the time of
    // 30 and 40. The cases labelled d' 30 and l' 40 each reach one of these floors.
    EXPECT_EQ(cylindricalGrindingTime({200, 40, 20, 30}), cylindricalGrindingTime({200, 40, 30, 40}));
    EXPECT_THROW(cylindricalGrindingTime({200, 0, 50, 100}), CalculationStopped);
    EXPECT_THROW(internalGrindingTime(0, 100, 0.2), CalculationStopped);
}

TEST(RadialDrill, Examples) {
    // K multiplies the unrounded time: 1.25 times the shown 1.6 would be 2.0, but 1.9 is expected.
    // Extra holes cost less than the first, as a quarter of the single-hole time is counted once:
    // four holes take 3.25 times as long, 6.1 against 1.9.
    expectShown({
        {"drilling 20 x 40", drillingTime(20, 40, 1), "0.0", "1.9"},
        {"drilling 4 holes", drillingTime(20, 40, 4), "0.0", "6.1"},
        {"drilling 0 holes", drillingTime(20, 40, 0), "0.0", "0.5"},
        {"drilling 8 x 40", drillingTime(8, 40, 1), "0.0", "1.6"},
        {"drilling 8 x 40, K 1.25", 1.25 * drillingTime(8, 40, 1), "0.0", "1.9"},
        {"tapping", tappingTime(16, 20, 1), "0.0", "0.8"},
        {"tapping 3", tappingTime(16, 20, 3), "0.0", "1.9"},
        {"core drilling", coreDrillingTime(30, 50), "0.00", "2.07"},
        {"straight reaming", straightReamingTime(20, 40), "0.0", "2.3"},
        {"taper reaming", taperReamingTime(20, 40), "0.0", "3.7"},
        {"flange 20 x 8", flangeHolesTime(20, 8), "0", "16"},
        {"flange 16 x 4", flangeHolesTime(16, 4), "0", "7"},
        {"flange 24 x 12", flangeHolesTime(24, 12), "0", "28"},
    });
    // With no holes a quarter of the base remains; for size 20 that base is drilling at 18 × 30
    // plus tapping at 20 × 20.
    EXPECT_DOUBLE_EQ(flangeHolesTime(20, 0), 0.25 * (drillingBaseTime(18, 30) + tappingBaseTime(20, 20)));
    EXPECT_THROW(tappingBaseTime(-16, 20), CalculationStopped);
}

}  // namespace
}  // namespace varnuk::machining_time
