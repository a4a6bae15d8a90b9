#pragma once

// Thread plug gauges for ACME internal threads: the pitch-diameter tolerance of the GO and NOT GO
// plugs by threads per inch, and the plugs' gauge tolerance and wear allowances by the thread's
// pitch-diameter tolerance. Results in mm.

#include <array>
#include <optional>

#include "common/band_lookup.h"
#include "threads/acme/acme_classes.h"

namespace varnuk {

// One row of the plug pitch-diameter tolerance: a key on n and the tolerance in inches (whole
// ten-thousandths). `orMore` makes the key a lower bound (n >= key) instead of an exact match.
struct AcmeGaugePitchRow {
    double threadsPerInch;
    double inches;
    bool orMore = false;
};

inline constexpr bool OrMore = true;

// clang-format off
// Class 2G: 12 and more threads per inch, then exact keys.
inline constexpr std::array<AcmeGaugePitchRow, 9> AcmeGaugePitchTolerance2G = {{
    // n      inch
    {12,     0.0006, OrMore},
    {10,     0.0007},
    {8,      0.0008},
    {6,      0.0009},
    {5,      0.001},
    {4,      0.0011},
    {3.5,    0.0012},
    {3,      0.0013},
    {2,      0.0015},
}};

// Classes 3G and 4G share one column, exact keys only.
inline constexpr std::array<AcmeGaugePitchRow, 11> AcmeGaugePitchTolerance3G4G = {{
    // n      inch
    {32,     0.0005},
    {16,     0.0005},
    {14,     0.0005},
    {12,     0.0006},
    {10,     0.0006},
    {8,      0.0007},
    {6,      0.0007},
    {5,      0.0008},
    {4,      0.0008},
    {3,      0.0008},
    {2,      0.001},
}};
// clang-format on

// The plug pitch-diameter tolerance in mm (inches × 25.4) for n threads per inch, compared as read;
// nullopt where the class's column has no row for n.
std::optional<double> acmeGaugePitchTolerance(AcmeClass acmeClass, double threadsPerInch);

namespace acme {

// TPL, the plugs' pitch-diameter tolerance; WGO and WNG, the wear allowances of the GO and NOT GO plugs.
struct PlugGaugeTolerances {
    double tpl = 0;
    double wgo = 0;
    double wng = 0;
};

// Keyed by the internal thread's pitch-diameter tolerance x in mm, x above the first limit and at most
// the second. The top band has an upper limit in classes 3G and 4G only.
struct PlugGaugeToleranceRow {
    Band class2G;
    Band class3G4G;
    PlugGaugeTolerances tolerances;
};

// clang-format off
inline constexpr std::array<PlugGaugeToleranceRow, 7> PlugGaugeToleranceTable = {{
    // 2G: x above  at most    3G/4G: x above  at most    TPL     WGO     WNG
    {{0.024,        0.05},     {0.024,         0.05},     {0.006, 0.008,  0.006}},
    {{0.05,         0.08},     {0.05,          0.08},     {0.007, 0.0095, 0.0075}},
    {{0.08,         0.125},    {0.08,          0.125},    {0.009, 0.0125, 0.0095}},
    {{0.125,        0.2},      {0.125,         0.2},      {0.011, 0.0175, 0.0115}},
    {{0.2,          0.315},    {0.2,           0.315},    {0.014, 0.021,  0.015}},
    {{0.315,        0.5},      {0.315,         0.5},      {0.018, 0.027,  0.019}},
    {above(0.5),               {0.5,           0.67},     {0.022, 0.033,  0.023}},
}};
// clang-format on

// The gauge tolerances of the band holding x; nullopt outside every band of the class (no gauge).
std::optional<PlugGaugeTolerances> plugGaugeTolerances(AcmeClass acmeClass, double x);

}  // namespace acme

}  // namespace varnuk
