#include "threads/unified/unified_check_plugs.h"

#include <gtest/gtest.h>

#include <optional>

#include "common/calculation_stop.h"

namespace varnuk::unified {
namespace {

using Opt = std::optional<double>;
using OptF = std::optional<float>;
constexpr Opt none = std::nullopt;
constexpr OptF noRing = std::nullopt;

struct LookupCase {
    double n;
    double D;
    OptF TR;
    Opt oG, oN, TM, TC;
};

// The look-ups of one press: exact counts against bands, the first column taking D down to 0 and
// below, the open last columns and the pitch table's last column closed at 8.
TEST(CheckPlugToleranceTables, EachTableKeepsItsOwnKeysAndColumns) {
    const LookupCase cases[] = {
        {20, 0.5, 0.008f, 0.008, 0.005, 0.013, 0.004}, {20, 0.75, 0.008f, 0.008, 0.005, 0.013, 0.005},
        {24, 1.5, 0.008f, 0.008, 0.005, 0.013, 0.005}, {80, 0.25, 0.005f, 0.007, 0.005, 0.008, 0.004},
        {80, 2, noRing, 0.007, 0.005, 0.008, none},    {32, 1, 0.008f, 0.007, 0.005, 0.013, 0.005},
        {16, 1, 0.008f, 0.008, 0.006, 0.015, 0.006},   {5, 3, 0.013f, 0.013, 0.007, 0.020, 0.007},
        {4, 1.25, noRing, 0.013, 0.007, 0.023, none},  {4, 8, 0.015f, 0.013, 0.007, 0.038, 0.010},
        {4, 8.5, 0.015f, 0.013, 0.007, 0.038, none},   {11.5, 1, 0.008f, 0.010, 0.007, none, 0.006},
        {27, 0.5, 0.008f, none, none, none, 0.004},    {13.5, 2, 0.010f, 0.010, 0.006, none, 0.007},
        {48, 3, 0.008f, 0.007, 0.005, 0.010, 0.006},   {4.75, 2, 0.013f, 0.013, 0.007, none, none},
        {0, 0.5, noRing, none, none, none, none},      {81, 0.5, noRing, none, none, none, none},
        {3.5, 2, noRing, none, none, none, none},      {13, 0, 0.008f, 0.010, 0.006, 0.015, 0.005},
        {13, -1, 0.008f, 0.010, 0.006, 0.015, 0.005},  {72, 0.25, 0.005f, 0.007, 0.005, 0.008, 0.004},
        {76, 0.25, noRing, none, none, none, none},    {36, 4, 0.008f, 0.007, 0.005, 0.010, 0.006},
        {40, 4.01, noRing, 0.007, 0.005, none, none},  {10, 0.5, 0.008f, 0.010, 0.007, none, none},
        {9, 5, 0.015f, 0.010, 0.007, 0.028, 0.008},
    };
    for (const LookupCase& c : cases) {
        const CheckPlugTolerances t = checkPlugToleranceTables(c.n, c.D);
        EXPECT_EQ(t.TR, c.TR) << "n " << c.n << " D " << c.D;
        EXPECT_EQ(t.oG, c.oG) << "n " << c.n << " D " << c.D;
        EXPECT_EQ(t.oN, c.oN) << "n " << c.n << " D " << c.D;
        EXPECT_EQ(t.TM, c.TM) << "n " << c.n << " D " << c.D;
        EXPECT_EQ(t.TC, c.TC) << "n " << c.n << " D " << c.D;
        EXPECT_EQ(t.complete(), c.TR && c.oG && c.oN && c.TM && c.TC) << "n " << c.n << " D " << c.D;
    }
}

TEST(CheckPlugToleranceTables, TheRingPitchToleranceIsTheNearestSingle) {
    EXPECT_EQ(*ringPitchTolerance(72, 1), 0.005f);
    EXPECT_NE(static_cast<double>(*ringPitchTolerance(72, 1)), 0.005);
    EXPECT_LT(static_cast<double>(*ringPitchTolerance(72, 1)), 0.005);
}

// Every size of the standard series with its coarse, fine and extra-fine pitch has a check plug.
TEST(CheckPlugToleranceTables, EveryStandardSeriesSizeHasEveryTolerance) {
    struct Size {
        double D;
        double n[3];
    };
    const Size sizes[] = {
        {0.25, {20, 28, 32}},  {0.3125, {18, 24, 32}}, {0.375, {16, 24, 32}}, {0.4375, {14, 20, 28}},
        {0.5, {13, 20, 28}},   {0.5625, {12, 18, 24}}, {0.625, {11, 18, 24}}, {0.75, {10, 16, 20}},
        {0.875, {9, 14, 20}},  {1, {8, 12, 20}},       {1.125, {7, 12, 18}},  {1.375, {6, 12, 18}},
        {1.75, {5, 6, 16}},    {2, {4.5, 8, 20}},      {3, {4, 6, 16}},       {6, {4, 8, 12}},
        {0.073, {64, 72, 80}}, {0.112, {40, 48, 44}},  {0.19, {24, 32, 36}},  {0.06, {80, 80, 80}},
    };
    for (const Size& s : sizes) {
        for (double n : s.n) EXPECT_TRUE(checkPlugToleranceTables(n, s.D).complete()) << s.D << "-" << n;
    }
}

TEST(CheckPlugs, HalfInchThirteenClassTwoA) {
    const CheckPlugResult r = checkPlugs({0.5, 13, 1.157, UnifiedClass::A2});
    ASSERT_TRUE(r.complete);
    EXPECT_DOUBLE_EQ(r.LE, 0.5);
    EXPECT_DOUBLE_EQ(r.Td2, 0.004964);
    EXPECT_EQ(r.Text31, "0.015");
    EXPECT_EQ(r.Text32, "0.005");
    EXPECT_EQ(r.rows[0].major, "12.677");
    EXPECT_EQ(r.rows[3].pitch, "11.261");
    EXPECT_EQ(r.rows[5].overWire, "13.056");
    EXPECT_EQ(r.rows[4].minor, "10.138");
}

// The fraction 1/2 with its tiny term lies just below 0.5 and gives the same plugs.
TEST(CheckPlugs, TheTinyTermDoesNotMoveAResult) {
    const double D = 0 + 1 / (2 + 1E-12);
    const CheckPlugResult a = checkPlugs({D, 13, 1.157, UnifiedClass::A3});
    const CheckPlugResult b = checkPlugs({0.5, 13, 1.157, UnifiedClass::A3});
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(a.rows[i].major, b.rows[i].major);
        EXPECT_EQ(a.rows[i].pitch, b.rows[i].pitch);
        EXPECT_EQ(a.rows[i].minor, b.rows[i].minor);
    }
}

// Each check plug by its own crest: TZ and TS stand only 0.2P + TC/2 over their pitch line, so 1.441
// touches them above it while the other four take it; the M column keeps its tolerance while any M
// stands, and the note names the wires that measure all six.
TEST(CheckPlugs, EachPlugTakesTheWiresOfItsOwnCrest) {
    const CheckPlugResult some = checkPlugs({0.5, 13, 1.441, UnifiedClass::A1});
    const char* const expected[] = {"14.002", "", "", "13.829", "13.840", "13.845"};
    for (std::size_t row = 0; row < 6; ++row) EXPECT_EQ(some.rows[row].overWire, expected[row]) << row;
    EXPECT_EQ(some.Text39, "0.005");
    // From ZT's crest to TZ's and TS's.
    EXPECT_EQ(some.wireNote, "TZ、TS三针须在 1.058–1.398 之间");

    const CheckPlugResult none = checkPlugs({0.5, 13, 0.118, UnifiedClass::A1});
    for (const CheckPlugRow& row : none.rows) EXPECT_EQ(row.overWire, "");
    EXPECT_EQ(none.Text39, "");
    EXPECT_EQ(none.Text32, "0.005");
    EXPECT_EQ(none.wireNote, "三针须在 1.058–1.398 之间");

    const CheckPlugResult all = checkPlugs({0.5, 13, 1.157, UnifiedClass::A1});
    EXPECT_EQ(all.wireNote, "");
    EXPECT_EQ(all.Text39, "0.005");
}

TEST(CheckPlugs, NoTablesAnswerMeansNoGrid) {
    const CheckPlugResult r = checkPlugs({0.5, 27, 1.157, UnifiedClass::A1});
    EXPECT_FALSE(r.complete);
    EXPECT_EQ(r.rows[0].major, "");
}

TEST(CheckPlugs, InvalidInputsStop) {
    EXPECT_THROW(checkPlugs({0.5, 0, 1, UnifiedClass::A1}), CalculationStopped);
    EXPECT_THROW(checkPlugs({0.5, -13, 1, UnifiedClass::A1}), CalculationStopped);
    EXPECT_THROW(checkPlugs({0, 13, 1, UnifiedClass::A1}), CalculationStopped);
}

}  // namespace
}  // namespace varnuk::unified
