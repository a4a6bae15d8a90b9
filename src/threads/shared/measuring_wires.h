#pragma once

// Which wires can measure a thread: a wire gives a usable over-wire value M only where it rests on
// both flanks and stands out over the crest. A smaller wire lies low in the groove and the anvils of
// the micrometer touch the crests instead; on a shallow thread it may sink to the root and rest on the
// root's flat instead of the flanks; a larger one touches the flanks above their straight part (or
// above the crest). The limits follow from the basic profile in the axial section, the lead angle
// ignored, as the published wire tables give them.

#include <initializer_list>
#include <numbers>
#include <optional>
#include <string>

namespace varnuk {

// A basic thread profile as a wire sees it, in multiples of the pitch P. The pitch line is where the
// groove is P / 2 wide, so it lies half-way up the fundamental triangle.
struct WireProfile {
    double flankAngle1;  // degrees between one flank and the radial direction
    double flankAngle2;  // the other flank's angle (the same for a symmetric thread)
    double crestHeight;  // the external thread's crest above the pitch line, × P
    double crestRadius;  // the radius of a rounded crest (symmetric threads only), × P; 0 for a flat crest
    double
        rootDepth;  // the external thread's root, where a small wire comes to rest, below the pitch line, × P
};

// ISO metric and Unified: 60°, crest 3H/8 above the pitch line (H = 0.866025 P); the root no higher
// than the basic profile's, H/4 below it.
inline constexpr WireProfile SixtyDegreeProfile{30, 30, 0.375 * 0.8660254037844386, 0,
                                                0.25 * 0.8660254037844386};
// Whitworth form, 55° with rounded crests and roots: H/3 either side of the pitch line
// (H = 0.960491 P), r = 0.137329 P.
inline constexpr WireProfile WhitworthProfile{27.5, 27.5, 0.960491 / 3, 0.137329, 0.960491 / 3};
// Metric trapezoidal, 30°: basic height 0.5 P (the external root lies deeper by the clearance).
inline constexpr WireProfile TrapezoidalProfile{15, 15, 0.25, 0, 0.25};
// ACME, 29°: basic height 0.5 P, the external root on the basic profile.
inline constexpr WireProfile AcmeProfile{14.5, 14.5, 0.25, 0, 0.25};
// Stub ACME, 29°: basic height 0.3 P, the external root on the basic profile. So shallow that its
// root, not its crest, sets the smallest wire.
inline constexpr WireProfile StubAcmeProfile{14.5, 14.5, 0.15, 0, 0.15};
// Metric buttress, 3°/30°: d2 = d − 0.75 P, d3 = d − 1.735534 P.
inline constexpr WireProfile MetricButtressProfile{3, 30, 0.375, 0, 1.735534 / 2 - 0.375};
// American buttress, 7°/45°: d2 = d − 0.6 p, d3 = d − 1.32542 p.
inline constexpr WireProfile AmericanButtressProfile{7, 45, 0.3, 0, 1.32542 / 2 - 0.3};
// British Standard buttress, 7°/45°: d2 = d − 0.4 p, d3 = d − 1.01172 p.
inline constexpr WireProfile BritishButtressProfile{7, 45, 0.2, 0, 1.01172 / 2 - 0.2};

// Archimedean worm, 20° axial profile angle: the axial section is a rack of pitch px = π m whose tooth
// is as thick as its gap on the reference line, with an addendum of m = px / π above it and a
// dedendum of 1.2 m below it.
inline constexpr WireProfile ArchimedeanWormProfile{20, 20, std::numbers::inv_pi, 0,
                                                    1.2 * std::numbers::inv_pi};

// The profile of a gauge made to the thread's flanks, with its crest at its own major diameter: a NOT
// GO plug or a check plug is truncated near its pitch line, so a wire that measures the thread may
// touch above such a gauge's crest. Its root is the thread's, or, where its minor diameter is given,
// its own: (pitchDiameter − minorDiameter) / 2 / pitch below its pitch line. A shallow thread needs
// that (a Stub ACME NOT GO plug, judged with the thread's root, takes no wire on most sizes); on
// deeper ones the root sets no limit. Diameters and pitch in one unit.
WireProfile gaugeProfile(const WireProfile& thread, double pitch, double majorDiameter, double pitchDiameter,
                         std::optional<double> minorDiameter = std::nullopt);

// The smallest and the largest wire that can measure, in the unit of the pitch.
struct WireRange {
    double minimum;
    double maximum;
};

// The wire range of a profile for the pitch P (mm or inches; the range comes out in the same unit):
// the smallest wire whose top stands over the crest and whose lowest point stays above the root, up
// to the largest whose contact stays on the straight flank. Empty (minimum above maximum) where no
// wire can measure, as on a gauge truncated too far.
WireRange measuringWireRange(const WireProfile& profile, double pitch);

// Whether a wire of the given diameter (in the pitch's unit) can measure the thread: within the range,
// limits included. False for a pitch or wire that is not positive, or not a number.
bool wireCanMeasure(const WireProfile& profile, double pitch, double wire);

// The wires that measure every one of the ranges (a thread and its gauges in one frame), or nullopt
// where no wire does.
std::optional<WireRange> commonWireRange(std::initializer_list<WireRange> ranges);

// The wires a note names for a range in mm: its limits in whole thousandths of a millimetre, rounded
// inward so that every wire named measures, typed as the note shows it and read in double or single
// precision. None (minimum above maximum) where no such wire lies in the range.
struct NamedWires {
    long long minimum;  // thousandths of a mm
    long long maximum;
    bool none() const { return minimum > maximum; }
};
NamedWires namedWires(const WireRange& rangeMm);
// "1.011–2.020": the limits of named wires, to three decimals.
std::string namedWiresText(const NamedWires& wires);

// The note a window shows where the chosen wire cannot give M: "三针须在 1.011–2.020 之间", the range
// in mm to three decimals, rounded inward so that every wire it names measures (namedWires).
std::string wireRangeNote(const WireRange& rangeMm);

}  // namespace varnuk
