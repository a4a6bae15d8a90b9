#pragma once

// The gantry planer's base times, each term evaluated left to right. Dimensions in mm, times in
// minutes.

#include <array>

namespace varnuk::machining_time {

// Flat and side faces: (L × 0.07 × B + 4000) / 1000.
double gantryFlatFaceTime(double width, double length);
// Inclined faces: (B × 0.3 × L + 1120) / 1000.
double gantryInclinedFaceTime(double width, double length);
// The finer roughness columns of both (Ra 6.3, 3.2, 1.6): factors on the Ra 12.5 time as shown.
inline constexpr std::array<double, 3> GantryFlatFaceRoughness{1.15, 1.53, 1.95};
inline constexpr std::array<double, 3> GantryInclinedFaceRoughness{1.7, 2.04, 2.58};
// Straight grooves: ((B × 0.008 + 0.65) × L × T + 6500) / 1000.
double gantryStraightGrooveTime(double length, double width, double depth);
// Its finer roughness columns (Ra 6.3, 3.2).
inline constexpr std::array<double, 2> GantryGrooveRoughness{1.37, 2};

// A T-slot of length L: the wide part (height b, undercut h) with the constant 24800, plus the
// opening (width B, depth t) as a straight groove without its constant.
struct TSlot {
    double length;    // L
    double opening;   // B
    double neck;      // t, the depth of the opening down to the wide part
    double height;    // b, the height of the wide part
    double undercut;  // h, the width of the undercut beside the opening
};
// ((b × 0.016 + 1.18) × L × h + 24800) / 1000 + (B × 0.008 + 0.65) × L × t / 1000.
double gantryTSlotTime(const TSlot& slot);
// Its Ra 6.3 column, from the Ra 12.5 time as shown.
inline constexpr double GantryTSlotFineFactor = 1.3;

}  // namespace varnuk::machining_time
