#pragma once

// The 55° inch thread: its main dimensions from the nominal size in inches and the threads per inch,
// and the tap drills of the listed sizes. Every coefficient is folded for the 55° profile and given
// per inch; the product with 25.4 is formed before the division by the threads per inch.

#include <optional>

#include "threads/shared/three_wire.h"

namespace varnuk {

// A nominal size typed as whole inches, numerator and denominator; the denominator is held in single
// precision, as it is compared with the tap-drill keys.
struct InchSize55 {
    double whole;
    double numerator;
    float denominator;
};

// The size in inches, whole + numerator / denominator exactly (mixedInchDiameter): a whole size needs
// no denominator; a negative numerator and a non-zero numerator over an empty, zero or negative
// denominator are no size, and stop the calculation.
double nominalInches55(const InchSize55& size);

struct Thread55Dimensions {
    double externalMajorDiameter;  // 大径
    double pitchDiameter;          // 中径, external and internal
    double internalMinorDiameter;  // 小径
    ThreadToolData tool;           // the same for the external and the internal thread
    double theoreticalWire;        // 理论三针
    double overWire;               // M值 over the chosen wire
};

// All dimensions in mm for the size D in inches, n threads per inch and the chosen wire in mm. Stops
// on n = 0 and on a size beyond the number range.
Thread55Dimensions thread55Dimensions(double nominalInches, double threadsPerInch, double wire);

// One row of the tap-drill table; a denominator of 0 stands for a size in whole inches (its box holds 0
// or nothing).
struct TapDrill55Row {
    const char* size;
    int whole;
    int numerator;
    int denominator;
    double drill;  // mm
};

// clang-format off
inline constexpr TapDrill55Row TapDrill55Table[] = {
    // size      whole  numerator  denominator  tap drill (mm)
    {"3/16",     0,     3,         16,           3.9},
    {"1/4",      0,     1,          4,           5.2},
    {"5/16",     0,     5,         16,           6.7},
    {"3/8",      0,     3,          8,           8.1},
    {"1/2",      0,     1,          2,          10.7},
    {"5/8",      0,     5,          8,          13.8},
    {"3/4",      0,     3,          4,          16.8},
    {"7/8",      0,     7,          8,          19.7},
    {"1",        1,     0,          0,          22.5},
    {"1-1/8",    1,     1,          8,          25.2},
    {"1-1/4",    1,     1,          4,          28.4},
    {"1-1/2",    1,     1,          2,          34.2},
    {"1-3/4",    1,     3,          4,          39.7},
    {"2",        2,     0,          0,          45.6},
};
// clang-format on

// The tap drill of the size as typed: the row whose whole inches, numerator and denominator equal the
// typed ones exactly (so 2/4 is not 1/2, and 1-0/1 is not 1), or nothing.
std::optional<double> tapDrill55(const InchSize55& size);

}  // namespace varnuk
