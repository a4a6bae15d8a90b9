#pragma once

// The ISO 965-1 tolerance formulas for metric 60° threads, used where a window computes its
// tolerances instead of looking them up. Every formula gives micrometres; the windows divide by 1000
// to show millimetres. P is the pitch and d (D) a diameter, both in mm.
//
// The fractional powers are formed from logarithms, the way the formula windows form them, so each
// formula that takes one stops (CalculationStopped) on a pitch of 0 or less.

#include <limits>
#include <optional>
#include <string_view>

#include "common/band_lookup.h"

namespace varnuk {

// x^(2/3) as (e^(ln x / 3))², x^0.4 as (e^(ln x / 5))², x^0.1 as e^(ln x / 10), x^0.7 as (e^(ln x / 10))^7.
double powerTwoThirds(double x);
double powerPoint4(double x);
double powerPoint1(double x);
double powerPoint7(double x);

// Tolerance positions of metric threads: e, f, g, h external; G, H internal.
enum class ExternalPosition { e, f, g, h };
enum class InternalPosition { G, H };

// The position whose letter is the whole text ("e", "f", "g", "h"); nullopt for anything else
// (an upper-case E, a letter with a blank beside it, an empty text).
std::optional<ExternalPosition> externalPositionOf(std::string_view text);

// es in µm: e −(50 + 11·P), f −(30 + 11·P), g −(15 + 11·P), h 0.
double isoFundamentalDeviation(ExternalPosition position, double pitch);
// EI in µm: G +(15 + 11·P), H 0.
double isoFundamentalDeviation(InternalPosition position, double pitch);

// GradeFactor, the factor of a grade on the grade-6 pitch- and minor-diameter tolerances, and k, the
// coarser factor on the grade-6 major-diameter tolerance Td. A grade is its digit as the whole text.
struct GradeFactorRow {
    const char* grade;
    double factor;               // GradeFactor
    double majorDiameterFactor;  // k of Td
};

// clang-format off
inline constexpr GradeFactorRow GradeFactorTable[] = {
    // grade  GradeFactor  k of Td
    {"3",     0.5,         0.63},
    {"4",     0.63,        0.63},
    {"5",     0.8,         1},
    {"6",     1,           1},
    {"7",     1.25,        1},
    {"8",     1.6,         1.6},
    {"9",     2,           1.6},
};
// clang-format on

// The row of the grade whose digit is the whole text, or nullptr: " 6", "06" and "6.0" are no grade.
const GradeFactorRow* gradeFactorRow(std::string_view grade);
std::optional<double> gradeFactor(std::string_view grade);

// Td of a grade: k × (180·P^(2/3) − 3.15/√P).
double isoMajorDiameterTolerance(double pitch, double majorDiameterFactor);
// Td2 of an external thread: dm^0.1 · P^0.4 · 90 · f, multiplied in this order.
double isoPitchDiameterTolerance(double pitch, double representativeDiameter, double factor);
// TD2 of an internal thread: f · 118 · P^0.4 · dm^0.1, multiplied in this order.
double isoInternalPitchDiameterTolerance(double pitch, double representativeDiameter, double factor);
// TD1 of an internal thread: f · 230 · P^0.7.
double isoInternalMinorDiameterTolerance(double pitch, double factor);

// The lower deviation of an external pitch diameter in mm, es − Td2 from the two in µm: each is first
// rounded to the micrometre, as the tolerance tables print them, so the difference carries no
// rounding of its own.
double roundedPitchDiameterLowerDeviation(double fundamentalDeviation, double pitchDiameterTolerance);

// The formula window's values in mm. A deviation or tolerance of the formulas in µm, in mm: x / 1000.
double micrometresToMm(double micrometres);
// The external major diameter's lower deviation in mm from es and Td in µm: (es − Td) / 1000.
double isoMajorDiameterLowerDeviation(double fundamentalDeviation, double majorDiameterTolerance);
// The internal pitch diameter's upper deviation with position G: TD2 (mm) + EI / 1000.
double isoInternalPitchUpperDeviationG(double pitchDiameterToleranceMm, double pitch);
// The internal minor diameter's upper deviation with position G: TD1 (mm) + EI / 1000, EI first
// rounded to three decimals of a micrometre.
double isoInternalMinorUpperDeviationG(double minorDiameterToleranceMm, double pitch);

// RepresentativeDiameter: the diameter that stands for the nominal diameter in the pitch-diameter
// tolerance formulas. Its bands are its own, not those of the tolerance tables; each includes its
// upper limit, and together they cover every number.
struct RepresentativeDiameterRow {
    Band nominal;
    double diameter;
};

// clang-format off
inline constexpr RepresentativeDiameterRow RepresentativeDiameterTable[] = {
    // d greater than                           d at most                                representative
    {{-std::numeric_limits<double>::infinity(), 11.5},                                    8.32},
    {{11.5,                                     23},                                      16.475},
    {{23,                                       46.5},                                    32.72},
    {{46.5,                                     92.5},                                    66.23},
    {{92.5,                                     182.5},                                   106.1},
    {{182.5,                                    std::numeric_limits<double>::infinity()}, 338.86},
};
// clang-format on

double representativeDiameter(double nominalDiameter);
// The same held in single precision, as the external formulas take it.
float singleRepresentativeDiameter(double nominalDiameter);

}  // namespace varnuk
