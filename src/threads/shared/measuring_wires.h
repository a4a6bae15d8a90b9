#pragma once

// Which wires can measure a thread: a wire gives a usable over-wire value M only where it rests on
// both flanks and stands out over the crest. A smaller wire lies low in the groove and the anvils of
// the micrometer touch the crests instead; a larger one touches the flanks above their straight part
// (or above the crest). The limits follow from the basic profile in the axial section, the lead angle
// ignored, as the published wire tables give them.

#include <numbers>

namespace varnuk {

// A basic thread profile as a wire sees it, in multiples of the pitch P. The pitch line is where the
// groove is P / 2 wide, so it lies half-way up the fundamental triangle.
struct WireProfile {
    double flankAngle1;  // degrees between one flank and the radial direction
    double flankAngle2;  // the other flank's angle (the same for a symmetric thread)
    double crestHeight;  // the external thread's crest above the pitch line, × P
    double crestRadius;  // the radius of a rounded crest (symmetric threads only), × P; 0 for a flat crest
};

// ISO metric and Unified: 60°, crest 3H/8 above the pitch line (H = 0.866025 P).
inline constexpr WireProfile SixtyDegreeProfile{30, 30, 0.375 * 0.8660254037844386, 0};
// Whitworth form, 55° with rounded crests: crest H/3 above the pitch line (H = 0.960491 P), r = 0.137329 P.
inline constexpr WireProfile WhitworthProfile{27.5, 27.5, 0.960491 / 3, 0.137329};
// Metric trapezoidal, 30°: basic height 0.5 P.
inline constexpr WireProfile TrapezoidalProfile{15, 15, 0.25, 0};
// ACME, 29°: basic height 0.5 P.
inline constexpr WireProfile AcmeProfile{14.5, 14.5, 0.25, 0};
// Stub ACME, 29°: basic height 0.3 P.
inline constexpr WireProfile StubAcmeProfile{14.5, 14.5, 0.15, 0};
// Metric buttress, 3°/30°: d2 = d − 0.75 P.
inline constexpr WireProfile MetricButtressProfile{3, 30, 0.375, 0};
// American buttress, 7°/45°: d2 = d − 0.6 p.
inline constexpr WireProfile AmericanButtressProfile{7, 45, 0.3, 0};
// British Standard buttress, 7°/45°: d2 = d − 0.4 p.
inline constexpr WireProfile BritishButtressProfile{7, 45, 0.2, 0};

// Archimedean worm, 20° axial profile angle: the axial section is a rack of pitch px = π m whose tooth
// is as thick as its gap on the reference line, with an addendum of m = px / π above it.
inline constexpr WireProfile ArchimedeanWormProfile{20, 20, std::numbers::inv_pi, 0};

// The smallest and the largest wire that can measure, in the unit of the pitch.
struct WireRange {
    double minimum;
    double maximum;
};

// The wire range of a profile for the pitch P (mm or inches; the range comes out in the same unit).
WireRange measuringWireRange(const WireProfile& profile, double pitch);

// Whether a wire of the given diameter (in the pitch's unit) can measure the thread: within the range,
// limits included. False for a pitch or wire that is not positive, or not a number.
bool wireCanMeasure(const WireProfile& profile, double pitch, double wire);

}  // namespace varnuk
