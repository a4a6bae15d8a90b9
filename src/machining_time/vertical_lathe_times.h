#pragma once

// The vertical lathe's base times, each evaluated left to right. Dimensions in mm, times in minutes.

#include <array>

namespace varnuk::machining_time {

// Turning outer diameters and faces: (L × 0.24 × D + 2040) / 1000.
double verticalLatheOuterTime(double diameter, double length);
// Its finer roughness columns (Ra 6.3, 3.2, 1.6): factors on the Ra 12.5 time as shown.
inline constexpr std::array<double, 3> VerticalLatheOuterRoughness{1.45, 1.94, 2.47};
// Boring inner holes: (D × 0.34 × L + 2880) / 1000.
double verticalLatheBoreTime(double diameter, double length);
inline constexpr std::array<double, 3> VerticalLatheBoreRoughness{1.54, 2.15, 3};
// Turning inner and outer grooves: (D × 0.062 × B × T + 10320) / 1000.
double verticalLatheGrooveTime(double diameter, double width, double depth);
// Its finer roughness columns (Ra 6.3, 3.2).
inline constexpr std::array<double, 2> VerticalLatheGrooveRoughness{1.1, 1.21};

}  // namespace varnuk::machining_time
