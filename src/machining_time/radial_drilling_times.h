#pragma once

// The radial drill's base times (machine Z50; the Z80 takes 1.5 times as long). Dimensions in mm,
// times in minutes.

namespace varnuk::machining_time {

// (0.016 × D² × L + 24.4 × L + 0.335 × D² + 520) / 1000: drilling; the flange's tap holes.
double drillingBaseTime(double diameter, double depth);
// (4.8 × L × √d − 6 × L + 77.98 × √d + 202) / 1000: tapping; the flange's threads. Stops on a
// negative diameter; below 0 for a thread under 1.5625 mm tapped deep.
double tappingBaseTime(double diameter, double depth);
// (0.0172 × D² × L + 11.8 × L + 0.3514 × D² + 388) / 1000.
double coreDrillingTime(double diameter, double depth);
// (0.0105 × D² × L + 30.6 × L + 15.3 × D + 621) / 1000.
double straightReamingTime(double diameter, double depth);
// (0.023 × D² × L + 67.3 × L + 33.62 × D + 1.366) / 1000; the constant is 1.366, not 1366.
double taperReamingTime(double diameter, double depth);

// n holes drilled or tapped: one hole costs the base time, each further one three quarters of it.
double drillingTime(double diameter, double depth, double holes);
double tappingTime(double diameter, double depth, double holes);

// The tap hole of a flange's thread of diameter d: d − 2.
constexpr double flangeTapHoleDiameter(double diameter) {
    return diameter - 2;
}
// Drilling, chamfering (0.1 minute a hole) and tapping the n threaded holes of a flange with thread
// diameter d: tap holes drilled 1.5 × d deep, threads d deep.
double flangeHolesTime(double diameter, double holes);

// The K rows under a time t, the Z50 time as its box holds it. Drilling marked-out, angled, through
// or shallow holes, or with long drills: K × t.
inline constexpr double SpecialHoleFactor = 1.25;
// Drilling 350 deep or more, tapping and the flange's holes on the Z80: K × t. Taper threads take
// t + t.
inline constexpr double Z80Factor = 1.5;

}  // namespace varnuk::machining_time
