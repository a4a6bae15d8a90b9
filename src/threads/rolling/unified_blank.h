#pragma once

// The blank of a rolled Unified inch thread of class 1A, 2A or 3A: its pitch-diameter limits from
// the Unified rules, and the crest and root of the rolled profile at each limit in millimetres.

#include <optional>

#include "threads/rolling/metric_blank.h"
#include "threads/unified/unified_rules.h"

namespace varnuk::rolling {

// Offsets of the rolled crest and root from the pitch diameter, in mm, by threads per inch: at the
// largest pitch diameter the crest stands 2·k2 above it and the root 2·k3 below, at the smallest the
// crest 2·k4 above and the root 2·k1 below.
struct UnifiedRolledProfile {
    double threadsPerInch;  // exact key
    double k1, k2, k3, k4;
};

// clang-format off
inline constexpr UnifiedRolledProfile UnifiedRolledProfileTable[] = {
    // n   k1     k2     k3     k4
    {80, 0.092, 0.096, 0.117, 0.113},
    {72, 0.102, 0.107, 0.127, 0.125},
    {64, 0.115, 0.120, 0.140, 0.139},
    {56, 0.132, 0.138, 0.157, 0.158},
    {48, 0.153, 0.161, 0.178, 0.182},
    {44, 0.167, 0.176, 0.192, 0.198},
    {40, 0.184, 0.193, 0.209, 0.216},
    {36, 0.205, 0.215, 0.230, 0.239},
    {32, 0.230, 0.242, 0.255, 0.268},
    {28, 0.263, 0.278, 0.293, 0.305},
    {24, 0.307, 0.329, 0.337, 0.359},
    {20, 0.368, 0.396, 0.398, 0.428},
    {18, 0.409, 0.440, 0.439, 0.474},
    {16, 0.461, 0.496, 0.496, 0.531},
    {14, 0.526, 0.567, 0.561, 0.605},
    {13, 0.567, 0.610, 0.602, 0.650},
    {12, 0.614, 0.662, 0.654, 0.708},
    {11, 0.670, 0.721, 0.710, 0.770},
    {10, 0.737, 0.795, 0.782, 0.846},
    { 9, 0.818, 0.883, 0.863, 0.937},
    { 8, 0.921, 0.995, 0.966, 1.052},
};
// clang-format on

// The row of n, or nullptr (every offset then 0).
const UnifiedRolledProfile* unifiedRolledProfile(double n);

struct UnifiedBlankLimits {
    double P;             // pitch in mm, 25.4/n
    double LE;            // length of engagement, inches
    double Td2;           // class-2A pitch-diameter tolerance, inches, six decimals
    double d2max;         // inches
    double d2min;         // inches
    RolledLimit maximum;  // mm; its root already brought to three decimals
    RolledLimit minimum;  // mm
};

// Everything up to the rolled profile's limits for D inches, n threads per inch and an external
// class. Stops on n = 0, n < 0 and D ≤ 0.
UnifiedBlankLimits unifiedBlankLimits(double D, double n, unified::UnifiedClass unifiedClass);

}  // namespace varnuk::rolling
