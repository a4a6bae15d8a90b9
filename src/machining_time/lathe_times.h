#pragma once

// The centre lathe's time standards: turning outer diameters and faces, turning bores, and cutting
// triangular (metric) and trapezoidal threads. Dimensions in mm, times in minutes.

#include <array>
#include <optional>
#include <string>

#include "common/band_lookup.h"

namespace varnuk::machining_time {

// The slenderness factor of outer turning by r = L / D'. Rows are tested in order and the last
// match wins; r <= 0.001 (a length of 0) matches none and leaves k = 0.
struct SlendernessRow {
    Band ratio;
    double k;
};

// clang-format off
inline constexpr SlendernessRow SlendernessTable[] = {
    // r = L / D'                        k
    {aboveBelow(0.001, 3),               1.2},
    {{3,   5,   LowerIncluded, false},   1.4},
    {{5,   7.5, LowerIncluded, false},   1.6},
    {{7.5, 10,  LowerIncluded, false},   1.8},
    {{10,  30,  LowerIncluded, false},   2},
    {atLeast(30),                        2.2},
};
// clang-format on

double slendernessFactor(double ratio);

// The diameter outer turning computes with: the diameter held in single precision, widened, plus
// 0.00001, so that a length of exactly 3, 5, 7.5, 10 or 30 diameters falls into the lower row.
double outerTurningDiameter(float diameter);

// The time of outer turning in n passes, before the lathe factor:
// t0 = ((0.192 × D') × L + 1750) / 1000 × 0.3 × k and t = t0 × 0.25 + n × (t0 × 0.75).
double outerTurningTime(float diameter, double length, double passes);

// Outer turning's Ra 12.5 time as its box receives it: the time rounded to one decimal, then, on a
// lathe whose factor is not 1, that rounded time times the factor (its default text).
std::string outerTurningTimeText(float diameter, double length, double passes, double latheFactor);
// Its finer roughness columns (Ra 6.3, 3.2, 1.6): factors on the Ra 12.5 time as shown.
inline constexpr std::array<double, 3> OuterTurningRoughness{1.73, 2.05, 3.4};
// The harder jobs take K = 1.25 (interrupted cuts, reverse faces, necks, slender shafts, turning
// between centres; blind or left-hand threads) or K = 1.5 (very slender shafts, eccentric parts
// between centres; taper and internal threads), on each column's time as shown.
inline constexpr double TurningHarderFactor = 1.25;
inline constexpr double TurningHardestFactor = 1.5;

// The length factor of turning bores, held in single precision: 1 where 3 × D > L, else
// 1 + 0.00635 × (L / D)². Stops where D = 0 and the quotient is needed.
float boreLengthFactor(double diameter, double length);

// The time of turning a bore in n passes, before the lathe factor:
// X = (L × 2.5 × √D × b + 800) / 1000 × 0.82 and t = X × 0.25 + n × (X × 0.75).
double boreTurningTime(double diameter, double length, double passes);
// The four roughness columns of turning a bore on a lathe (Ra 12.5, 6.3, 3.2, 1.6: rough, semi-rough,
// fine and extra-fine turning): t = boreTurningTime × the lathe's factor, then t × 1, 1.9, 3.1, 3.9.
std::array<double, 4> boreTurningColumns(double diameter, double length, double passes, double latheFactor);

// The coefficients of triangular thread cutting by the pitch P; c2 is held in single precision.
struct ThreadPitchRow {
    Band pitch;
    double c1;
    float c2;
};

// clang-format off
inline constexpr ThreadPitchRow ThreadPitchTable[] = {
    // P (mm)                               c1    c2
    {atMost(0.625),                         6,    6},
    {{0.625, 0.875, LowerIncluded, false},  3.9,  5.1f},
    {{0.875, 1.375, LowerIncluded, false},  2.7,  4.5f},
    {{1.375, 1.625, LowerIncluded, false},  2.4,  4.1f},
    {{1.625, 2.25,  LowerIncluded, false},  2.1,  3.2f},
    {{2.25,  2.75,  LowerIncluded, false},  1,    2.8f},
    {{2.75,  3.25,  LowerIncluded, false},  2,    2.4f},
    {{3.25,  3.75,  LowerIncluded, false},  2.4,  2.3f},
    {{3.75,  4.75,  LowerIncluded, false},  2.5,  2.1f},
    {{4.75,  5.25,  LowerIncluded, false},  4.7,  1.1f},
};
// clang-format on

// The last row whose band holds P, or nullptr (P of 5.25 and more).
const ThreadPitchRow* threadPitchRow(double pitch);

// T = (L × (D × (c1 × 0.076 + 0.09) + c2 × 2.8 − 6.9) + 1300) / 600, step by step in that order.
double triangularThreadTime(double diameter, const ThreadPitchRow& row, double length);

// T = L / 30 + (P × 7 / 3.5 + (D × 50 + 120) / 1000).
double trapezoidalThreadTime(double diameter, double pitch, double length);

}  // namespace varnuk::machining_time
