#pragma once

// The thread plug gauges of the standard metric window's internal thread: the blank of the
// double-ended gauge, the gauge tolerances by the thread's pitch-diameter tolerance TD2, the
// allowance on the NOT GO plug's minor diameter, and the gauge sizes. All in mm.
//
// The gauge tolerances are this window's own copy: its first ZPL and TPL band reaches down to a TD2
// of 0, and every band takes its upper limit. The formula window keeps its own table
// (PlugGaugeToleranceTable) with other limits.

#include <optional>

#include "common/band_lookup.h"
#include "threads/metric/ring_gauges.h"
#include "threads/metric/tolerance_class.h"

namespace varnuk {

// ---------------------------------------------------------------- the blank

struct PlugGaugeBlankRow {
    Band D;      // compared in double precision
    Band pitch;  // a class of P, compared in single precision
    double l;    // overall length, above the sketch
    double tl2;  // length of the GO end
    double zl2;  // length of the NOT GO end
    double dd1;  // diameter of the handle
};

// Rows of one range of D leave no gap between their pitch classes; D runs from 1 to 100 mm, and
// [1, 3] has a row only up to P 0.5.
// clang-format off
inline constexpr PlugGaugeBlankRow PlugGaugeBlankTable[] = {
    // D band                    pitch class               l      tl2   zl2   dd1
    {{1,  3, LowerIncluded},     atMost(0.5),             62.5,   6.5,  5,    5},
    {{3,  6},                    atMost(0.75),            70.5,   6,    4.5,  7},
    {{3,  6},                    above(0.75),             74,     8,    6,    7},
    {{6,  10},                   atMost(0.75),            83,     7,    6,    9},
    {{6,  10},                   aboveBelow(0.75, 1.25),  84,     8,    6,    9},
    {{6,  10},                   atLeast(1.25),           90,     12,   8,    9},
    {{10, 14},                   atMost(1),               91,     8,    6,    11},
    {{10, 14},                   aboveBelow(1, 1.75),     97,     12,   8,    11},
    {{10, 14},                   atLeast(1.75),           103,    16,   10,   11},
    {{14, 18},                   atMost(1),               106,    10,   6,    13.5},
    {{14, 18},                   aboveAtMost(1, 1.5),     112,    14,   8,    13.5},
    {{14, 18},                   aboveAtMost(1.5, 2),     116,    16,   10,   13.5},
    {{14, 18},                   above(2),                124,    20,   14,   13.5},
    {{18, 24},                   atMost(1),               124,    12,   8,    17.5},
    {{18, 24},                   aboveAtMost(1, 1.5),     126,    14,   8,    17.5},
    {{18, 24},                   aboveAtMost(1.5, 2),     132,    16,   12,   17.5},
    {{18, 24},                   aboveAtMost(2, 2.5),     140,    20,   16,   17.5},
    {{18, 24},                   above(2.5),              144,    24,   16,   17.5},
    {{24, 30},                   atMost(1.5),             128,    14,   10,   17.5},
    {{24, 30},                   aboveAtMost(1.5, 2),     132,    16,   12,   17.5},
    {{24, 30},                   aboveAtMost(2, 3),       144,    24,   16,   17.5},
    {{24, 30},                   above(3),                150,    28,   18,   17.5},
    {{30, 40},                   atMost(1.5),             146,    14,   10,   25},
    {{30, 40},                   aboveAtMost(1.5, 2),     150,    16,   12,   25},
    {{30, 40},                   aboveAtMost(2, 3),       162,    24,   16,   25},
    {{30, 40},                   above(3),                174,    32,   20,   25},
    {{40, 50},                   atMost(2),               154,    16,   12,   25},
    {{40, 50},                   aboveAtMost(2, 3),       167,    25,   16,   25},
    {{40, 50},                   aboveAtMost(3, 4),       183,    32,   25,   25},
    {{40, 50},                   above(4),                191,    40,   25,   25},
    {{50, 62},                   atMost(2),               172,    16,   16,   28},
    {{50, 62},                   aboveAtMost(2, 3),       183,    25,   18,   28},
    {{50, 62},                   aboveAtMost(3, 4),       197,    32,   25,   28},
    {{50, 62},                   aboveAtMost(4, 5),       210,    45,   25,   28},
    {{50, 62},                   above(5),                217,    45,   32,   28},
    {{62, 100},                  atMost(2),               172,    16,   16,   32},
    {{62, 100},                  aboveAtMost(2, 3),       183,    25,   18,   32},
    {{62, 100},                  aboveAtMost(3, 4),       194,    35,   25,   32},
    {{62, 100},                  above(4),                225,    50,   35,   32},
};
// clang-format on

// The blank for D (double precision) and P (single precision), the last matching row, or nullptr.
const PlugGaugeBlankRow* plugGaugeBlank(double D, float pitch);

// ---------------------------------------------------------------- the gauge tolerances

// ZPL places the GO plug's pitch-diameter zone above the thread's lowest pitch diameter; TPL is the
// plugs' tolerance.
struct StandardPlugGaugeToleranceRow {
    Band td2;
    double zpl;
    double tpl;
};

// clang-format off
inline constexpr StandardPlugGaugeToleranceRow StandardPlugGaugeToleranceTable[] = {
    // TD2 band                   ZPL     TPL
    {{0,     0.05, LowerIncluded}, 0,      0.006},
    {{0.05,  0.08},                0.002,  0.007},
    {{0.08,  0.125},               0.006,  0.009},
    {{0.125, 0.2},                 0.012,  0.011},
    {{0.2,   0.315},               0.016,  0.014},
    {{0.315, 0.5},                 0.024,  0.018},
    {{0.5,   0.67},                0.032,  0.022},
};
// clang-format on

// WGO and WNG: how far the GO and NOT GO plugs may wear below their pitch-diameter zone.
struct StandardPlugGaugeWearRow {
    Band td2;
    double wgo;
    double wng;
};

// clang-format off
inline constexpr StandardPlugGaugeWearRow StandardPlugGaugeWearTable[] = {
    // TD2 band        WGO      WNG
    {{0.024, 0.05},    0.008,   0.006},
    {{0.05,  0.08},    0.0095,  0.0075},
    {{0.08,  0.125},   0.0125,  0.0095},
    {{0.125, 0.2},     0.0175,  0.0115},
    {{0.2,   0.315},   0.021,   0.015},
    {{0.315, 0.5},     0.027,   0.019},
    {{0.5,   0.67},    0.033,   0.023},
};
// clang-format on

// Each value is none where no band of its table holds TD2 (compared in double precision).
struct StandardPlugGaugeTolerances {
    std::optional<double> zpl;
    std::optional<double> tpl;
    std::optional<double> wgo;
    std::optional<double> wng;
};

StandardPlugGaugeTolerances standardPlugGaugeTolerances(double td2);

// ---------------------------------------------------------------- the NOT GO minor-diameter allowance

struct NotGoPlugMinorAllowanceRow {
    ToleranceGrade grade;
    DiameterBand band;
    double pitch;
    double allowance;
};

// Position H reads every row; G the rows of grades 5, 6 and 7. Grade 8 has none.
// clang-format off
inline constexpr NotGoPlugMinorAllowanceRow NotGoPlugMinorAllowanceTable[] = {
    // grade                 band of D                P      allowance
    {ToleranceGrade::Four,  DiameterBand::UpTo1_4,   0.2,   0.046},
    {ToleranceGrade::Four,  DiameterBand::UpTo1_4,   0.25,  0.029},
    {ToleranceGrade::Four,  DiameterBand::UpTo1_4,   0.3,   0.011},
    {ToleranceGrade::Four,  DiameterBand::UpTo2_8,   0.2,   0.048},
    {ToleranceGrade::Four,  DiameterBand::UpTo2_8,   0.25,  0.032},
    {ToleranceGrade::Four,  DiameterBand::UpTo5_6,   0.35,  0.002},
    {ToleranceGrade::Five,  DiameterBand::UpTo1_4,   0.25,  0.041},
    {ToleranceGrade::Five,  DiameterBand::UpTo1_4,   0.3,   0.024},
    {ToleranceGrade::Five,  DiameterBand::UpTo2_8,   0.25,  0.045},
    {ToleranceGrade::Five,  DiameterBand::UpTo2_8,   0.35,  0.009},
    {ToleranceGrade::Five,  DiameterBand::UpTo5_6,   0.35,  0.013},
    {ToleranceGrade::Six,   DiameterBand::UpTo2_8,   0.35,  0.029},
    {ToleranceGrade::Six,   DiameterBand::UpTo2_8,   0.4,   0.012},
    {ToleranceGrade::Six,   DiameterBand::UpTo5_6,   0.35,  0.034},
    {ToleranceGrade::Seven, DiameterBand::UpTo5_6,   0.5,   0.004},
    {ToleranceGrade::Seven, DiameterBand::UpTo11_2,  0.5,   0.021},
    {ToleranceGrade::Seven, DiameterBand::UpTo22_4,  0.5,   0.031},
};
// clang-format on

// The allowance for position H or G, the grade, D and a pitch key, or none where no row matches.
std::optional<double> notGoPlugMinorAllowance(TolerancePosition position, ToleranceGrade grade, double D,
                                              float pitch);

// ---------------------------------------------------------------- the gauge sizes

// Each size is the largest size of its gauge, its sum taken left to right in the order its working
// line shows the terms, so that the last digit comes out as the window has always shown it. EI is
// the lower deviation of the thread, TD2 its pitch-diameter tolerance.

// GO major: D + ZPL + TPL + EI.
double standardGoPlugMajorDiameter(double D, double zpl, double tpl, double ei);
// GO pitch: D2 + ZPL + TPL/2 + EI.
double standardGoPlugPitchDiameter(double D2, double zpl, double tpl, double ei);
// NOT GO major: D2 + EI + TD2 + 1.5·TPL + 2·F1, with 2·F1 = 0.2·P.
double standardNotGoPlugMajorDiameter(double D2, double ei, double td2, double tpl, double pitch);
// NOT GO pitch: D2 + EI + TD2 + TPL.
double standardNotGoPlugPitchDiameter(double D2, double ei, double td2, double tpl);
// The NOT GO over-wire value from the terms themselves: (D2 + TD2 + EI + TPL) + 0.6495·P − 1.515·P + 3·w.
double standardNotGoPlugOverWire(double D2, double td2, double ei, double tpl, double pitch, double wire);
// How far a plug may wear below its pitch diameter, as a deviation: −(wear allowance + TPL/2).
double plugWearDeviation(double wearAllowance, double tpl);
// The GO plug's minor diameter at most: D1 + EI.
double standardGoPlugMinorDiameter(double D1, double ei);
// The NOT GO plug's minor diameter at most: D1 + EI + the allowance.
double standardNotGoPlugMinorDiameter(double D1, double ei, double allowance);

}  // namespace varnuk
