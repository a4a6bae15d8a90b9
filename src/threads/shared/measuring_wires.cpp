#include "threads/shared/measuring_wires.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace varnuk {

namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

}  // namespace

WireRange measuringWireRange(const WireProfile& profile, double pitch) {
    const double a1 = radians(profile.flankAngle1);
    const double a2 = radians(profile.flankAngle2);
    // The wire's centre lies on the bisector of the groove: half the included angle, tilted from the
    // radial by half the difference of the flank angles.
    const double halfIncluded = (a1 + a2) / 2;
    const double tilt = std::abs(a2 - a1) / 2;
    // Heights above the groove's sharp vertex, × P: the pitch line at H / 2, H = P / (tan a1 + tan a2).
    const double pitchLine = 0.5 / (std::tan(a1) + std::tan(a2));
    const double crest = pitchLine + profile.crestHeight;
    // A rounded crest leaves the straight flank r (1 − sin β) below the crest's top.
    const double flankTop = crest - profile.crestRadius * (1 - std::sin(halfIncluded));
    // A wire of diameter w: its top stands (w / 2)(cos tilt / sin half + 1) above the vertex; it
    // touches the steeper flank highest, (w / 2) cot(half) cos(steeper flank angle) above the vertex.
    const double topPerWire = (std::cos(tilt) / std::sin(halfIncluded) + 1) / 2;
    const double contactPerWire = std::cos(std::min(a1, a2)) / std::tan(halfIncluded) / 2;
    return {crest / topPerWire * pitch, flankTop / contactPerWire * pitch};
}

bool wireCanMeasure(const WireProfile& profile, double pitch, double wire) {
    if (!(pitch > 0) || !(wire > 0) || !std::isfinite(pitch) || !std::isfinite(wire)) return false;
    const WireRange range = measuringWireRange(profile, pitch);
    return wire >= range.minimum && wire <= range.maximum;
}

}  // namespace varnuk
