#pragma once

// The six check plugs of the Unified thread ring gauges by JB/T 10865-2008 (TT, TZ, TS for the GO
// ring, ZT, ZZ, ZS for the NOT GO ring): their gauge tolerances by threads per inch n and nominal
// diameter D (inches), and their major, pitch and minor diameters and over-wire values in mm.

#include <array>
#include <optional>
#include <string>

#include "common/band_lookup.h"
#include "threads/shared/measuring_wires.h"
#include "threads/unified/unified_rules.h"

namespace varnuk::unified {

// A threads-per-inch key of the check-plug tables: one or two exact counts ("n = 72 or 80"), or a
// closed band ("36 <= n <= 56"), n compared in double precision.
struct CountKey {
    double first;
    double second;
    bool band;
    constexpr bool matches(double n) const {
        return band ? first <= n && n <= second : n == first || n == second;
    }
};
constexpr CountKey count(double n) {
    return {n, n, false};
}
constexpr CountKey counts(double a, double b) {
    return {a, b, false};
}
constexpr CountKey band(double lower, double upper) {
    return {lower, upper, true};
}

struct CheckPlugCell {
    CountKey n;
    Band D;
    double value;  // mm
};

struct CheckPlugOffsetRow {
    CountKey n;
    double go;     // GO-ring offset oG (TT, TS), mm
    double notGo;  // NOT GO-ring offset oN (ZT, ZS), mm
};

// clang-format off
// The ring gauges' pitch-diameter tolerance, held in single precision.
inline constexpr CheckPlugCell RingPitchTolerance[] = {
    // n                 D                     TR
    {counts(72, 80),     atMost(1.5),          0.005},
    {count(64),          atMost(1.5),          0.005},
    {band(36, 56),       atMost(1.5),          0.005},
    {band(36, 56),       aboveAtMost(1.5, 4),  0.008},
    {band(18, 32),       atMost(1.5),          0.008},
    {band(18, 32),       aboveAtMost(1.5, 4),  0.010},
    {band(18, 32),       above(4),             0.013},
    {band(10, 16),       atMost(1.5),          0.008},
    {band(10, 16),       aboveAtMost(1.5, 4),  0.010},
    {band(10, 16),       above(4),             0.015},
    {count(9),           atMost(1.5),          0.008},
    {count(9),           aboveAtMost(1.5, 4),  0.010},
    {count(9),           above(4),             0.015},
    {band(7, 8),         atMost(1.5),          0.010},
    {band(7, 8),         aboveAtMost(1.5, 4),  0.013},
    {band(7, 8),         above(4),             0.015},
    {count(6),           atMost(1.5),          0.010},
    {count(6),           aboveAtMost(1.5, 4),  0.013},
    {count(6),           above(4),             0.015},
    {band(4.5, 5),       aboveAtMost(1.5, 4),  0.013},
    {band(4.5, 5),       above(4),             0.015},
    {count(4),           aboveAtMost(1.5, 4),  0.013},
    {count(4),           above(4),             0.015},
};

inline constexpr CheckPlugOffsetRow CheckPlugOffsets[] = {
    // n                 oG     oN
    {counts(72, 80),     0.007, 0.005},
    {count(64),          0.007, 0.005},
    {band(28, 56),       0.007, 0.005},
    {band(20, 24),       0.008, 0.005},
    {count(18),          0.008, 0.006},
    {count(16),          0.008, 0.006},
    {band(13, 14),       0.010, 0.006},
    {band(8, 12),        0.010, 0.007},
    {count(7),           0.012, 0.007},
    {count(6),           0.013, 0.007},
    {band(4.5, 5),       0.013, 0.007},
    {count(4),           0.013, 0.007},
};

inline constexpr CheckPlugCell CheckPlugMajorTolerance[] = {
    // n                 D                     TM
    {counts(72, 80),     atMost(0.5),          0.008},
    {counts(72, 80),     aboveAtMost(0.5, 4),  0.008},
    {count(64),          atMost(0.5),          0.008},
    {count(64),          aboveAtMost(0.5, 4),  0.010},
    {band(44, 56),       atMost(0.5),          0.008},
    {band(44, 56),       aboveAtMost(0.5, 4),  0.010},
    {counts(36, 40),     atMost(0.5),          0.008},
    {counts(36, 40),     aboveAtMost(0.5, 4),  0.010},
    {counts(28, 32),     atMost(0.5),          0.013},
    {counts(28, 32),     aboveAtMost(0.5, 4),  0.013},
    {counts(28, 32),     above(4),             0.018},
    {counts(20, 24),     atMost(0.5),          0.013},
    {counts(20, 24),     aboveAtMost(0.5, 4),  0.013},
    {counts(20, 24),     above(4),             0.018},
    {count(18),          atMost(0.5),          0.013},
    {count(18),          aboveAtMost(0.5, 4),  0.013},
    {count(18),          above(4),             0.018},
    {count(16),          atMost(0.5),          0.015},
    {count(16),          aboveAtMost(0.5, 4),  0.015},
    {count(16),          above(4),             0.023},
    {counts(13, 14),     atMost(0.5),          0.015},
    {counts(13, 14),     aboveAtMost(0.5, 4),  0.015},
    {counts(13, 14),     above(4),             0.023},
    {counts(11, 12),     atMost(0.5),          0.015},
    {counts(11, 12),     aboveAtMost(0.5, 4),  0.015},
    {counts(11, 12),     above(4),             0.023},
    {count(10),          aboveAtMost(0.5, 4),  0.015},
    {count(10),          above(4),             0.023},
    {counts(8, 9),       aboveAtMost(0.5, 4),  0.018},
    {counts(8, 9),       above(4),             0.028},
    {count(7),           aboveAtMost(0.5, 4),  0.018},
    {count(7),           above(4),             0.028},
    {count(6),           aboveAtMost(0.5, 4),  0.020},
    {count(6),           above(4),             0.033},
    {counts(4.5, 5),     aboveAtMost(0.5, 4),  0.020},
    {counts(4.5, 5),     above(4),             0.033},
    {count(4),           aboveAtMost(0.5, 4),  0.023},
    {count(4),           above(4),             0.038},
};

inline constexpr CheckPlugCell CheckPlugPitchTolerance[] = {
    // n                 D                     TC
    {counts(72, 80),     atMost(0.5),          0.004},
    {counts(72, 80),     aboveAtMost(0.5, 1.5),0.005},
    {count(64),          atMost(0.5),          0.004},
    {count(64),          aboveAtMost(0.5, 1.5),0.005},
    {band(44, 56),       atMost(0.5),          0.004},
    {band(44, 56),       aboveAtMost(0.5, 1.5),0.005},
    {band(44, 56),       aboveAtMost(1.5, 4),  0.006},
    {counts(36, 40),     atMost(0.5),          0.004},
    {counts(36, 40),     aboveAtMost(0.5, 1.5),0.005},
    {counts(36, 40),     aboveAtMost(1.5, 4),  0.006},
    {band(18, 32),       atMost(0.5),          0.004},
    {band(18, 32),       aboveAtMost(0.5, 1.5),0.005},
    {band(18, 32),       aboveAtMost(1.5, 4),  0.006},
    {band(18, 32),       aboveAtMost(4, 8),    0.007},
    {band(11, 16),       atMost(0.5),          0.005},
    {band(11, 16),       aboveAtMost(0.5, 1.5),0.006},
    {band(11, 16),       aboveAtMost(1.5, 4),  0.007},
    {band(11, 16),       aboveAtMost(4, 8),    0.008},
    {band(8, 10),        aboveAtMost(0.5, 1.5),0.006},
    {band(8, 10),        aboveAtMost(1.5, 4),  0.007},
    {band(8, 10),        aboveAtMost(4, 8),    0.008},
    {counts(6, 7),       aboveAtMost(0.5, 1.5),0.006},
    {counts(6, 7),       aboveAtMost(1.5, 4),  0.007},
    {counts(6, 7),       aboveAtMost(4, 8),    0.010},
    {counts(4.5, 5),     aboveAtMost(1.5, 4),  0.007},
    {counts(4.5, 5),     aboveAtMost(4, 8),    0.010},
    {count(4),           aboveAtMost(1.5, 4),  0.007},
    {count(4),           aboveAtMost(4, 8),    0.010},
};
// clang-format on

// The five tolerances of one press; a key without a row gives none, never 0.
struct CheckPlugTolerances {
    std::optional<float> TR;   // ring pitch tolerance, single precision
    std::optional<double> oG;  // GO-ring offset
    std::optional<double> oN;  // NOT GO-ring offset
    std::optional<double> TM;  // check plugs' major-diameter tolerance
    std::optional<double> TC;  // check plugs' pitch-diameter tolerance
    bool complete() const { return TR && oG && oN && TM && TC; }
};

std::optional<float> ringPitchTolerance(double n, double D);
std::optional<double> checkPlugMajorTolerance(double n, double D);
std::optional<double> checkPlugPitchTolerance(double n, double D);
const CheckPlugOffsetRow* checkPlugOffsets(double n);
// The four tables in their order.
CheckPlugTolerances checkPlugToleranceTables(double n, double D);

struct CheckPlugInput {
    double D;                   // nominal diameter, in
    double n;                   // threads per inch
    double w;                   // actual wire, mm
    UnifiedClass unifiedClass;  // A1, A2 or A3
};

// One row of the grid: major, pitch, over-wire and largest minor diameter, each as its box shows it
// ("0.000"). The over-wire value is empty where the wire cannot measure that plug: each plug is
// judged by its own crest, its major and pitch diameters as shown, since the NOT GO and wear check
// plugs of the GO ring are truncated near their pitch line.
struct CheckPlugRow {
    std::string major, pitch, overWire, minor;
};

struct CheckPlugResult {
    bool complete;  // every tolerance found; without one, nothing below is filled
    double LE;
    double Td2;
    // TM, TC, and TC as the tolerance of the M column, which is empty with every M of the column.
    std::string Text31, Text32, Text39;
    std::array<CheckPlugRow, 6> rows;  // TT, TZ, TS, ZT, ZZ, ZS
    // The note on the wires that measure the plugs (mm), where the chosen one cannot give every M;
    // else empty.
    std::string wireNote;
};

// LE, Td2 and the grid. Stops where n is 0 or negative or D is not above 0, before the tolerances
// are consulted; where a tolerance has no row the result is not complete and holds no grid.
CheckPlugResult checkPlugs(const CheckPlugInput& input);

}  // namespace varnuk::unified
