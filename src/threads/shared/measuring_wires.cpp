#include "threads/shared/measuring_wires.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "common/numbers.h"

namespace varnuk {

namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

}  // namespace

WireProfile gaugeProfile(const WireProfile& thread, double pitch, double majorDiameter, double pitchDiameter,
                         std::optional<double> minorDiameter) {
    WireProfile gauge = thread;
    gauge.crestHeight = (majorDiameter - pitchDiameter) / 2 / pitch;
    // A crest cut below where the rounding of a rounded crest begins is flat.
    const double halfIncluded = radians(thread.flankAngle1 + thread.flankAngle2) / 2;
    const double roundingStart = thread.crestHeight - thread.crestRadius * (1 - std::sin(halfIncluded));
    if (gauge.crestHeight <= roundingStart) gauge.crestRadius = 0;
    if (minorDiameter) gauge.rootDepth = (pitchDiameter - *minorDiameter) / 2 / pitch;
    return gauge;
}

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
    const double root = pitchLine - profile.rootDepth;
    // A rounded crest leaves the straight flank r (1 − sin β) below the crest's top.
    const double flankTop = crest - profile.crestRadius * (1 - std::sin(halfIncluded));
    // A wire of diameter w: its centre stands (w / 2) cos tilt / sin half above the vertex, its top w / 2
    // higher and its lowest point w / 2 lower; it touches the steeper flank highest,
    // (w / 2) cot(half) cos(steeper flank angle) above the vertex.
    const double centrePerWire = std::cos(tilt) / std::sin(halfIncluded) / 2;
    const double topPerWire = centrePerWire + 0.5;
    const double lowestPerWire = centrePerWire - 0.5;
    const double contactPerWire = std::cos(std::min(a1, a2)) / std::tan(halfIncluded) / 2;
    const double overCrest = crest / topPerWire;
    const double clearOfRoot = root / lowestPerWire;
    return {std::max(overCrest, clearOfRoot) * pitch, flankTop / contactPerWire * pitch};
}

bool wireCanMeasure(const WireProfile& profile, double pitch, double wire) {
    if (!(pitch > 0) || !(wire > 0) || !std::isfinite(pitch) || !std::isfinite(wire)) return false;
    const WireRange range = measuringWireRange(profile, pitch);
    return wire >= range.minimum && wire <= range.maximum;
}

std::optional<WireRange> commonWireRange(std::initializer_list<WireRange> ranges) {
    WireRange common{0, std::numeric_limits<double>::infinity()};
    for (const WireRange& range : ranges) {
        common.minimum = std::max(common.minimum, range.minimum);
        common.maximum = std::min(common.maximum, range.maximum);
    }
    if (ranges.size() == 0 || !(common.minimum <= common.maximum)) return std::nullopt;
    return common;
}

NamedWires namedWires(const WireRange& rangeMm) {
    constexpr NamedWires none{1, 0};
    constexpr double largest = 1e12;
    if (!(std::abs(rangeMm.minimum) < largest) || !(std::abs(rangeMm.maximum) < largest)) return none;
    // A wire typed as the note shows it, as a window reads it: in double precision, and in single
    // precision where the window holds its wire so.
    const auto typed = [](long long thousandths) {
        const double wire = static_cast<double>(thousandths) / 1000;
        return std::pair{wire, static_cast<double>(static_cast<float>(wire))};
    };
    // Inward to the thousandth: the smallest limit up, the largest down. The tolerance keeps a limit
    // that is a whole thousandth where it is, unless the wire typed there would fall outside.
    auto minimum = static_cast<long long>(std::ceil(rangeMm.minimum * 1000 - 1e-6));
    for (auto wire = typed(minimum); wire.first < rangeMm.minimum || wire.second < rangeMm.minimum;
         wire = typed(minimum))
        ++minimum;
    auto maximum = static_cast<long long>(std::floor(rangeMm.maximum * 1000 + 1e-6));
    for (auto wire = typed(maximum); wire.first > rangeMm.maximum || wire.second > rangeMm.maximum;
         wire = typed(maximum))
        --maximum;
    return {minimum, maximum};
}

std::string namedWiresText(const NamedWires& wires) {
    return formatNumber(static_cast<double>(wires.minimum) / 1000, "0.000") + "–" +
           formatNumber(static_cast<double>(wires.maximum) / 1000, "0.000");
}

std::string wireRangeNote(const WireRange& rangeMm) {
    return "三针须在 " + namedWiresText(namedWires(rangeMm)) + " 之间";
}

}  // namespace varnuk
