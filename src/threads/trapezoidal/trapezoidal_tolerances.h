#pragma once

// The tolerances of metric trapezoidal threads (GB/T 5796.4): the representative diameters and crest
// clearances, the start-count factor, the base tolerance of the formulas, and the tables of the
// external and internal thread by exact pitch and by nominal-diameter band and pitch. Values in mm.
//
// Where a table has no row for a size, the ISO tolerance formulas taken at the representative
// diameter give the value, so that any size can be computed. The buttress windows read the same
// tables over their own keys.

#include <array>
#include <optional>
#include <string_view>

#include "common/band_lookup.h"
#include "threads/metric/tolerance_class.h"

namespace varnuk::trapezoidal {

// The diameter at which the pitch-diameter tolerance formula is taken, by the band of d.
struct RepresentativeDiameterRow {
    Band d;
    double representative;
};
// clang-format off
inline constexpr RepresentativeDiameterRow TrapezoidalRepresentativeDiameter[] = {
    // band of d            Drep
    {atMost(11.2),          9.38},
    {{11.2, 22.4},          16.248},
    {{22.4, 45},            32.496},
    {{45,   90},            64.343},
    {{90,   180},           130.767},
    {above(180),            238.746},
};
// clang-format on
double representativeDiameter(double d);

// The crest clearance ac by the pitch: these bands include their lower and exclude their upper limit.
struct CrestClearanceRow {
    Band pitch;
    double ac;
};
// clang-format off
inline constexpr CrestClearanceRow CrestClearance[] = {
    // band of P                       ac
    {below(1.75),                      0.15},
    {{1.75, 5.5, LowerIncluded, false}, 0.25},
    {{5.5,  13,  LowerIncluded, false}, 0.5},
    {atLeast(13),                      1},
};
// clang-format on
double crestClearance(double pitch);

// The number of starts a start-count combo names, and the factor its pitch-diameter tolerance takes.
struct StartCount {
    const char* text;
    double factor;
    int starts;
};
// clang-format off
inline constexpr StartCount StartCountFactor[] = {
    // text  factor  n
    {"1",    1,      1},
    {"2",    1.12,   2},
    {"3",    1.25,   3},
    {"4",    1.4,    4},
    {"5",    1.6,    5},
};
// clang-format on
// Only the whole text "1" to "5" names a start count (" 1", "6" and "1.0" name none).
std::optional<StartCount> startCountOf(std::string_view text);
// startCountOf as a click reads its combo: a text that counts no start at all (an empty text, or a
// number of 0 or less) is no thread, and the calculation stops as for a size that is no number; any
// other text the list does not hold gives no start count.
std::optional<StartCount> clickedStartCount(std::string_view text);

// The external thread's base tolerance, a lower deviation: −0.090 × P^0.4 × Drep^0.1, computed as
// (exp(ln P / 5))² × (−90) × exp(ln Drep / 10) × 0.001 with Drep held in single precision. Stops on
// P <= 0.
double trapezoidalBaseTolerance(double pitch, float representative);

// ---------------------------------------------------------------------------------------------
// External thread

// A tolerance by exact pitch.
struct PitchTolerance {
    double pitch;
    double tolerance;
};

// The major-diameter tolerance Td (grade 4) by exact pitch.
// clang-format off
inline constexpr PitchTolerance TrapezoidalMajorDiameterToleranceTable[] = {
    // P    Td
    {1.5,  0.15},
    {2,    0.18},
    {3,    0.236},
    {4,    0.3},
    {5,    0.335},
    {6,    0.375},
    {7,    0.425},
    {8,    0.45},
    {9,    0.5},
    {10,   0.53},
    {12,   0.6},
    {14,   0.67},
    {16,   0.71},
    {18,   0.8},
    {20,   0.85},
    {22,   0.9},
};
// clang-format on
// 0.63 times the grade-6 formula: (180 × P^(2/3) − 3.15 / √P) × 0.63 / 1000, P^(2/3) taken as
// exp(ln(P × P) / 3). Stops on P <= 0.
double majorDiameterToleranceFormula(double pitch);
// The table's Td for the exact pitch, or none.
std::optional<double> majorDiameterToleranceOf(double pitch);
// The same as the lower deviation −Td.
std::optional<double> majorDiameterLowerDeviationOf(double pitch);

// The four external classes, as the option buttons offer them.
enum class ExternalClass { h7, e7, e8, c8 };
enum class ExternalPosition { h, e, c };

struct ExternalClassInfo {
    const char* caption;
    ExternalPosition position;
    int grade;
    double gradeFactor;  // on the grade-6 formula value
};
constexpr ExternalClassInfo externalClassInfo(ExternalClass cls) {
    switch (cls) {
        case ExternalClass::h7:
            return {"7h", ExternalPosition::h, 7, 1.25};
        case ExternalClass::e7:
            return {"7e", ExternalPosition::e, 7, 1.25};
        case ExternalClass::e8:
            return {"8e", ExternalPosition::e, 8, 1.6};
        case ExternalClass::c8:
            return {"8c", ExternalPosition::c, 8, 1.6};
    }
    return {"7h", ExternalPosition::h, 7, 1.25};
}

// The fundamental deviation es of the positions e and c by exact pitch (h is 0 at every pitch).
struct FundamentalDeviationRow {
    double pitch;
    double e;
    double c;
};
// clang-format off
inline constexpr FundamentalDeviationRow TrapezoidalFundamentalDeviationTable[] = {
    // P    es e    es c
    {1.5,  -0.067, -0.140},
    {2,    -0.071, -0.150},
    {3,    -0.085, -0.170},
    {4,    -0.095, -0.190},
    {5,    -0.106, -0.212},
    {6,    -0.118, -0.236},
    {7,    -0.125, -0.250},
    {8,    -0.132, -0.265},
    {9,    -0.140, -0.280},
    {10,   -0.150, -0.300},
    {12,   -0.160, -0.335},
    {14,   -0.180, -0.355},
    {16,   -0.190, -0.375},
    {18,   -0.200, -0.400},
    {20,   -0.212, -0.425},
    {22,   -0.224, -0.450},
    {24,   -0.236, -0.475},
    {28,   -0.250, -0.500},
    {32,   -0.265, -0.530},
    {36,   -0.280, -0.560},
    {40,   -0.300, -0.600},
    {44,   -0.315, -0.630},
};
// clang-format on

// The formula es of a position: e −(11P + 50)/1000 up to P 3, else −47.49 √P / 1000; c
// −(11P + 125)/1000 up to P 2, else −94.12 √P / 1000 − 0.005; h 0.
double fundamentalDeviationFormula(ExternalPosition position, double pitch);
// The table's es for the exact pitch (0 for h at every pitch), or none.
std::optional<double> fundamentalDeviationOf(ExternalPosition position, double pitch);

// Td2 of grades 7 and 8 and Td3 of the four classes by band of d and exact pitch. In every row Td3 is
// 1.25 × Td2 + |es| to the nearest micrometre, as the standard lists it.
struct PitchDiameterToleranceRow {
    DiameterBand band;
    double pitch;
    double td2Grade7;
    double td2Grade8;
    double td3h7;
    double td3e7;
    double td3e8;
    double td3c8;
};
// clang-format off
inline constexpr PitchDiameterToleranceRow TrapezoidalPitchDiameterToleranceTable[] = {
    // band of d             P     Td2 7  Td2 8  Td3 7h Td3 7e Td3 8e Td3 8c
    {DiameterBand::UpTo11_2, 1.5, 0.170, 0.212, 0.212, 0.279, 0.332, 0.405},
    {DiameterBand::UpTo11_2, 2,   0.190, 0.236, 0.238, 0.309, 0.366, 0.445},
    {DiameterBand::UpTo11_2, 3,   0.212, 0.265, 0.265, 0.350, 0.416, 0.501},
    {DiameterBand::UpTo22_4, 2,   0.200, 0.250, 0.250, 0.321, 0.383, 0.462},
    {DiameterBand::UpTo22_4, 3,   0.224, 0.280, 0.280, 0.365, 0.435, 0.520},
    {DiameterBand::UpTo22_4, 4,   0.265, 0.335, 0.331, 0.426, 0.514, 0.609},
    {DiameterBand::UpTo22_4, 5,   0.280, 0.355, 0.350, 0.456, 0.550, 0.656},
    {DiameterBand::UpTo22_4, 8,   0.355, 0.450, 0.444, 0.576, 0.695, 0.828},
    {DiameterBand::UpTo45,   3,   0.250, 0.315, 0.312, 0.397, 0.479, 0.564},
    {DiameterBand::UpTo45,   5,   0.300, 0.375, 0.375, 0.481, 0.575, 0.681},
    {DiameterBand::UpTo45,   6,   0.335, 0.425, 0.419, 0.537, 0.649, 0.767},
    {DiameterBand::UpTo45,   7,   0.355, 0.450, 0.444, 0.569, 0.688, 0.813},
    {DiameterBand::UpTo45,   8,   0.375, 0.475, 0.469, 0.601, 0.726, 0.859},
    {DiameterBand::UpTo45,   10,  0.400, 0.500, 0.500, 0.650, 0.775, 0.925},
    {DiameterBand::UpTo45,   12,  0.425, 0.530, 0.531, 0.691, 0.823, 0.998},
    {DiameterBand::UpTo90,   3,   0.265, 0.335, 0.331, 0.416, 0.504, 0.589},
    {DiameterBand::UpTo90,   4,   0.300, 0.375, 0.375, 0.470, 0.564, 0.659},
    {DiameterBand::UpTo90,   8,   0.400, 0.500, 0.500, 0.632, 0.757, 0.890},
    {DiameterBand::UpTo90,   9,   0.425, 0.530, 0.531, 0.671, 0.803, 0.943},
    {DiameterBand::UpTo90,   10,  0.425, 0.530, 0.531, 0.681, 0.813, 0.963},
    {DiameterBand::UpTo90,   12,  0.475, 0.600, 0.594, 0.754, 0.910, 1.085},
    {DiameterBand::UpTo90,   14,  0.500, 0.630, 0.625, 0.805, 0.967, 1.142},
    {DiameterBand::UpTo90,   16,  0.530, 0.670, 0.662, 0.853, 1.028, 1.213},
    {DiameterBand::UpTo90,   18,  0.560, 0.710, 0.700, 0.900, 1.088, 1.288},
    {DiameterBand::UpTo180,  4,   0.315, 0.400, 0.394, 0.489, 0.595, 0.690},
    {DiameterBand::UpTo180,  6,   0.375, 0.475, 0.469, 0.587, 0.712, 0.830},
    {DiameterBand::UpTo180,  8,   0.425, 0.530, 0.531, 0.663, 0.795, 0.928},
    {DiameterBand::UpTo180,  12,  0.500, 0.630, 0.625, 0.785, 0.947, 1.122},
    {DiameterBand::UpTo180,  14,  0.530, 0.670, 0.662, 0.843, 1.018, 1.193},
    {DiameterBand::UpTo180,  16,  0.560, 0.710, 0.700, 0.890, 1.078, 1.263},
    {DiameterBand::UpTo180,  18,  0.600, 0.750, 0.750, 0.950, 1.138, 1.338},
    {DiameterBand::UpTo180,  20,  0.600, 0.750, 0.750, 0.962, 1.150, 1.363},
    {DiameterBand::UpTo180,  22,  0.630, 0.800, 0.788, 1.011, 1.224, 1.450},
    {DiameterBand::UpTo180,  24,  0.670, 0.850, 0.838, 1.074, 1.299, 1.538},
    {DiameterBand::UpTo180,  28,  0.710, 0.900, 0.888, 1.138, 1.375, 1.625},
    {DiameterBand::UpTo355,  8,   0.450, 0.560, 0.562, 0.695, 0.832, 0.965},
    {DiameterBand::UpTo355,  12,  0.530, 0.670, 0.662, 0.823, 0.998, 1.173},
    {DiameterBand::UpTo355,  18,  0.630, 0.800, 0.788, 0.987, 1.200, 1.400},
    {DiameterBand::UpTo355,  20,  0.670, 0.850, 0.838, 1.050, 1.275, 1.488},
    {DiameterBand::UpTo355,  22,  0.670, 0.850, 0.838, 1.062, 1.287, 1.513},
    {DiameterBand::UpTo355,  24,  0.710, 0.900, 0.888, 1.124, 1.361, 1.600},
    {DiameterBand::UpTo355,  32,  0.800, 1.000, 1.000, 1.265, 1.515, 1.780},
    {DiameterBand::UpTo355,  36,  0.850, 1.060, 1.062, 1.343, 1.605, 1.885},
    {DiameterBand::UpTo355,  40,  0.850, 1.060, 1.062, 1.363, 1.625, 1.925},
    {DiameterBand::UpTo355,  44,  0.900, 1.120, 1.125, 1.440, 1.715, 2.030},
};
// clang-format on

// The row of d's band (lower limit excluded) and the exact pitch, or nullptr.
const PitchDiameterToleranceRow* pitchDiameterToleranceRow(double d, double pitch);
// The Td2 and Td3 of a class in a row.
double td2Of(const PitchDiameterToleranceRow& row, ExternalClass cls);
double td3Of(const PitchDiameterToleranceRow& row, ExternalClass cls);

// What the class step hands on: the pitch-diameter tolerance before the start factor and the
// minor-diameter tolerance, both as lower deviations (zero or negative).
struct ClassTolerances {
    double minusT0;
    double minusTd3;
};

// The class step: the formula values (−T0 = grade factor × base, −Td3 = es + 1.25 × grade factor ×
// base), replaced by the table row of d's band and the exact pitch where there is one. `es` is the
// fundamental deviation as the window shows it (three decimals), `base` the single-start base
// tolerance.
ClassTolerances trapezoidalClassTolerances(ExternalClass cls, double d, double pitch, double es, double base);

// ---------------------------------------------------------------------------------------------
// Internal thread

enum class InternalClass { H7, H8, H9 };

// The formula factor of each internal class on the base tolerance.
constexpr double internalGradeFactor(InternalClass cls) {
    switch (cls) {
        case InternalClass::H7:
            return 1.7;
        case InternalClass::H8:
            return 2.12;
        case InternalClass::H9:
            return 2.65;
    }
    return 1.7;
}

// The minor-diameter tolerance TD1 of the internal thread by exact pitch.
// clang-format off
inline constexpr PitchTolerance TrapezoidalMinorDiameterToleranceTable[] = {
    // P    TD1
    {1.5,  0.19},
    {2,    0.236},
    {3,    0.315},
    {4,    0.375},
    {5,    0.45},
    {6,    0.5},
    {7,    0.56},
    {8,    0.63},
    {9,    0.67},
    {10,   0.71},
    {12,   0.8},
    {14,   0.9},
    {16,   1},
    {18,   1.12},
    {20,   1.18},
    {22,   1.25},
};
// clang-format on
// TD1: the table's value for the exact pitch, else 0.001 × 0.63 × 230 × P^0.7. Stops on P <= 0.
double internalMinorDiameterTolerance(double pitch);

// TD2 of the internal classes by band of D and exact pitch.
struct InternalPitchDiameterToleranceRow {
    DiameterBand band;
    double pitch;
    double h7;
    double h8;
    double h9;
};
// clang-format off
inline constexpr InternalPitchDiameterToleranceRow TrapezoidalInternalPitchDiameterToleranceTable[] = {
    // band of D             P     7H     8H     9H
    {DiameterBand::UpTo11_2, 1.5, 0.224, 0.28,  0.355},
    {DiameterBand::UpTo11_2, 2,   0.25,  0.315, 0.4},
    {DiameterBand::UpTo11_2, 3,   0.28,  0.355, 0.45},
    {DiameterBand::UpTo22_4, 2,   0.265, 0.335, 0.425},
    {DiameterBand::UpTo22_4, 3,   0.3,   0.375, 0.475},
    {DiameterBand::UpTo22_4, 4,   0.355, 0.45,  0.56},
    {DiameterBand::UpTo22_4, 5,   0.375, 0.475, 0.6},
    {DiameterBand::UpTo22_4, 8,   0.475, 0.6,   0.75},
    {DiameterBand::UpTo45,   3,   0.335, 0.425, 0.53},
    {DiameterBand::UpTo45,   5,   0.4,   0.5,   0.63},
    {DiameterBand::UpTo45,   6,   0.45,  0.56,  0.71},
    {DiameterBand::UpTo45,   7,   0.475, 0.6,   0.75},
    {DiameterBand::UpTo45,   8,   0.5,   0.63,  0.8},
    {DiameterBand::UpTo45,   10,  0.53,  0.67,  0.85},
    {DiameterBand::UpTo45,   12,  0.56,  0.71,  0.9},
    {DiameterBand::UpTo90,   3,   0.355, 0.45,  0.56},
    {DiameterBand::UpTo90,   4,   0.4,   0.5,   0.63},
    {DiameterBand::UpTo90,   8,   0.53,  0.67,  0.85},
    {DiameterBand::UpTo90,   9,   0.56,  0.71,  0.9},
    {DiameterBand::UpTo90,   10,  0.56,  0.71,  0.9},
    {DiameterBand::UpTo90,   12,  0.63,  0.8,   1},
    {DiameterBand::UpTo90,   14,  0.67,  0.85,  1.06},
    {DiameterBand::UpTo90,   16,  0.71,  0.9,   1.12},
    {DiameterBand::UpTo90,   18,  0.75,  0.95,  1.18},
    {DiameterBand::UpTo180,  4,   0.425, 0.53,  0.67},
    {DiameterBand::UpTo180,  6,   0.5,   0.63,  0.8},
    {DiameterBand::UpTo180,  8,   0.56,  0.71,  0.9},
    {DiameterBand::UpTo180,  12,  0.67,  0.85,  1.06},
    {DiameterBand::UpTo180,  14,  0.71,  0.9,   1.12},
    {DiameterBand::UpTo180,  16,  0.75,  0.95,  1.18},
    {DiameterBand::UpTo180,  18,  0.8,   1,     1.25},
    {DiameterBand::UpTo180,  20,  0.8,   1,     1.25},
    {DiameterBand::UpTo180,  22,  0.85,  1.06,  1.32},
    {DiameterBand::UpTo180,  24,  0.9,   1.12,  1.4},
    {DiameterBand::UpTo180,  28,  0.95,  1.18,  1.5},
    {DiameterBand::UpTo355,  8,   0.6,   0.75,  0.95},
    {DiameterBand::UpTo355,  12,  0.71,  0.9,   1.12},
    {DiameterBand::UpTo355,  18,  0.85,  1.06,  1.32},
    {DiameterBand::UpTo355,  20,  0.9,   1.12,  1.4},
    {DiameterBand::UpTo355,  22,  0.9,   1.12,  1.4},
    {DiameterBand::UpTo355,  24,  0.95,  1.18,  1.5},
    {DiameterBand::UpTo355,  32,  1.06,  1.32,  1.7},
    {DiameterBand::UpTo355,  36,  1.12,  1.4,   1.8},
    {DiameterBand::UpTo355,  40,  1.12,  1.4,   1.8},
    {DiameterBand::UpTo355,  44,  1.25,  1.5,   1.9},
};
// clang-format on

// The row of D's band and the exact pitch, or nullptr.
const InternalPitchDiameterToleranceRow* internalPitchDiameterToleranceRow(double D, double pitch);
double td2Of(const InternalPitchDiameterToleranceRow& row, InternalClass cls);

// The internal thread's base tolerance, held in single precision: 0.001 × 90 × P^0.4 × Drep^0.1
// with Drep in double precision. Stops on P <= 0.
float internalBaseTolerance(double pitch, double representative);

// The single-start TD2 of a class: the table's value for D's band and the exact pitch, else
// grade factor × base (the single-precision base widened).
double internalPitchDiameterTolerance(InternalClass cls, double D, double pitch, float base);

}  // namespace varnuk::trapezoidal
