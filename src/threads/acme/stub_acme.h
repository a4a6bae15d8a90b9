#pragma once

// Stub ACME threads (29°, a 0.3p basic depth, class 2G only), sized by formula from the nominal
// diameter D in inches and the threads per inch n: the pitch-diameter tolerance as the standard
// rounds it, the limits by formula and the fixed limits three standard sizes print instead, and the
// plug gauges' pitch-diameter tolerance and NOT GO major diameter.

#include <array>
#include <optional>
#include <string>

#include "common/band_lookup.h"
#include "threads/shared/measuring_wires.h"

namespace varnuk {

// The best wire of a Stub ACME thread as its box first receives it: the middle of the wires that
// measure the thread (measuringWireRange of StubAcmeProfile, 0.5456P to 0.5966P, so 0.5711P), for
// n threads per inch held in single precision, the wire held in single precision and written with a
// leading blank. The 29° best wire of the full ACME depth, 0.5165P, would rest on the root of this
// shallow thread. Stops on n = 0.
std::string stubAcmeBestWireText(double threadsPerInch);

// The pitch-diameter tolerance of class 2G in its rounded steps, in inches.
struct StubAcmeTolerance {
    std::string t1;  // 0.006 × √D as the text "0.00000"
    float t2;        // 0.03 × √p as the text "0.00000", held in single precision
    std::string t;   // T1 + T2 as the text "0.0000": the tolerance of the pitch limits
    // The minor-diameter tolerance of the external thread: T1 + 0.03 × √p, with the second term
    // neither rounded nor held in single precision, and the sum not rounded.
    double minorTolerance;
};

// Stops (CalculationStopped) on n = 0, n < 0 and D < 0.
StubAcmeTolerance stubAcmeTolerance(double D, double threadsPerInch);

// The clearance of the internal major diameter over D and of the external minor diameter below the
// internal minor, in inches: 0.01 above 10 threads per inch, else 0.02. The GO plug's major diameter
// takes the same clearance, so that the plug never stands above the internal thread's minimum major.
double stubAcmeClearance(double threadsPerInch);

// The limit boxes that the fixed values of the standard sizes replace.
enum class StubAcmeLimit { s10, s13, s14, s21, s22, s26 };

struct StubAcmeOverride {
    double D;
    double threadsPerInch;
    StubAcmeLimit limit;
    double inches;
};

// clang-format off
// 1/4-16, 5/16-14 and 5/8-8, one fixed limit a row, in the order they are applied.
inline constexpr std::array<StubAcmeOverride, 8> StubAcmeOverrides = {{
    // D        n    limit                  inch
    {0.25,    16,  StubAcmeLimit::s10,  0.2167},
    {0.25,    16,  StubAcmeLimit::s13,  0.2024},
    {0.3125,  14,  StubAcmeLimit::s13,  0.2597},
    {0.25,    16,  StubAcmeLimit::s14,  0.1919},
    {0.3125,  14,  StubAcmeLimit::s14,  0.2483},
    {0.25,    16,  StubAcmeLimit::s21,  0.2312},
    {0.25,    16,  StubAcmeLimit::s22,  0.2417},
    {0.625,    8,  StubAcmeLimit::s26,  0.5562},
}};
// clang-format on

// The fixed value of `limit` for the size D-n, compared exactly as read; nullopt for any other size.
std::optional<double> stubAcmeOverride(StubAcmeLimit limit, double D, double threadsPerInch);

// The pitch-diameter tolerance of the GO and NOT GO plugs, by threads per inch; the bands take every n.
struct StubAcmeGaugePitchRow {
    Band threadsPerInch;
    double inches;
};

// clang-format off
inline constexpr std::array<StubAcmeGaugePitchRow, 5> StubAcmeGaugePitchTolerance = {{
    // n above  at most    inch
    {above(13),            0.0005},
    {{9,        13},       0.0006},
    {{5.5,      9},        0.0007},
    {{2.5,      5.5},      0.0008},
    {atMost(2.5),          0.0010},
}};
// clang-format on

// The plug pitch-diameter tolerance in mm: the band's inches × 25.4.
double stubAcmeGaugePitchTolerance(double threadsPerInch);

// The lead angle in degrees that chooses the over-wire method, unrounded: from the maximum pitch
// diameter of the external thread in mm, 25.4 × ((D − 0.3p) − G), with 0.3p rounded to four places.
// Stops on n = 0 and on a pitch diameter of 0.
double stubAcmeSwitchingAngle(double D, double threadsPerInch, double allowance);

// Which ordinate of the wire centre the large-lead-angle value holds in single precision: the
// external thread's value holds y at the starting radius, the gauges' values hold none.
enum class StubAcmeWireOrdinate { Double, SingleAtStart };

// The over-wire value for a large lead angle (one start, 14.5° half angle), as the text "0.000".
std::string stubAcmeLargeLeadAngleM(double pitchDiameter, double wire, double pitch,
                                    StubAcmeWireOrdinate ordinate);

// The limits of the external and internal thread, before the fixed values of the standard sizes
// replace some of them, with T the pitch tolerance, G the allowance and c the clearance.
struct StubAcmeWorkedLimits {
    double majorMinimum;          // D − 0.05 × (1 / n)
    double majorMm;               // D × 25.4
    double pitchMaximum;          // E − G, E = D − 0.3 × (1 / n)
    double pitchMinimum;          // (E − T) − G
    double pitchMaximumMm;        // (E − G) × 25.4
    double toleranceMm;           // T × 25.4, for the external and the internal thread
    double minorMaximum;          // (D − 0.6 × (1 / n)) − c
    double minorMaximumMm;        // ((D − 0.6 / n) − c) × 25.4
    double minorToleranceMm;      // the minor tolerance × 25.4
    double internalMajorMinimum;  // D + c
    double internalMajorMaximum;  // (D + c) + T
    double internalMajorMm;       // (D + c) × 25.4
    double internalPitchMinimum;  // E
    double internalPitchMaximum;  // E + T
    double internalPitchMm;       // E × 25.4
    double internalMinorMinimum;  // D − 0.6 / n
    double internalMinorMaximum;  // (D − 0.6 / n) + 0.05 / n
    double internalMinorMm;       // (D − 0.6 / n) × 25.4
};
StubAcmeWorkedLimits stubAcmeLimits(double D, double threadsPerInch, double T, double minorTolerance,
                                    double allowance);

// The NOT GO plug's major diameter in mm: 25.4 × (D − (1 / n) / 8). The other plug sizes are the
// ACME plugs' formulas.
double stubAcmeNotGoPlugMajorMm(double D, double threadsPerInch);

// The external thread's small-angle M in mm: M of 25.4 × ((D − 0.3 × (1 / n)) − G).
double stubAcmeExternalOverWireM(double D, double threadsPerInch, double allowance, double wire,
                                 double pitch);

}  // namespace varnuk
