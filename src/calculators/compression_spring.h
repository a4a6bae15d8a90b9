#pragma once

// Cylindrical helical compression spring of round wire: from the wire and mean diameters, the shear
// modulus, the installed height, the two working loads and the working stroke, the number of active
// coils (raised to a preferred count) and the geometry and loads that follow. Every value is kept in
// single precision, as the window has always shown it; each formula runs in double precision and
// rounds its result to single on store.

#include <array>

namespace varnuk {

// The preferred numbers of active coils, ascending (after 10.5 the halves go on at 11.5).
inline constexpr std::array<float, 36> PreferredCoilCounts = {
    2, 2.25, 2.5, 2.75, 3,  3.25, 3.5,  3.75, 4,    4.25, 4.5, 4.75, 5,  5.5, 6,  6.5, 7,  7.5,
    8, 8.5,  9,   9.5,  10, 10.5, 11.5, 12.5, 13.5, 14.5, 15,  16,   18, 20,  22, 25,  28, 30};

// An n between two preferred counts becomes the upper one, an n between 0 and 2 becomes 2. An n that
// is a preferred count, 0 or less, or 30 or more stays.
float preferredCoilCount(float activeCoils);

struct SpringInput {
    float meanDiameter;     // D2, mm
    float wireDiameter;     // d, mm
    float shearModulus;     // G, GPa
    float installedHeight;  // H1, mm, the length at F1
    float minLoad;          // F1, N
    float maxLoad;          // F2, N
    float stroke;           // λ = H1 − H2, mm
};

struct SpringDesign {
    float springIndex;      // C = D2 / d
    float rate;             // k, N/mm
    float maxDeflection;    // λ2 at F2, mm
    float activeCoils;      // n, a preferred count where one applies
    float totalCoils;       // n1 = n + 2
    float freeLength;       // H0, mm
    float pitch;            // t, mm
    float helixAngle;       // γ, degrees
    float developedLength;  // L, mm
    float slenderness;      // b = H0 / D2
    float outerDiameter;    // D = D2 + d, mm
    float workingHeight;    // H2 = H1 − λ, mm
    float solidHeight;      // H3, mm
    float solidLoad;        // F3 at H3, N
};

// Stops (CalculationStopped) on d = 0, λ = 0, D2 = 0, no active coils and on values beyond the
// single-precision range, and where the sizes give no spring: a wire as thick as the mean diameter or
// thicker (a spring index of 1 or less), a stroke longer than the installed height, and a largest
// working load no larger than the smallest.
SpringDesign designSpring(const SpringInput& input);

}  // namespace varnuk
