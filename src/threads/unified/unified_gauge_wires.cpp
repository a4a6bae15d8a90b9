/*
 * Pairs each gauge's wire range with a verdict on the chosen wire, then folds a frame's gauges
 * into the one range its note shows.
 */
#include "threads/unified/unified_gauge_wires.h"

#include <algorithm>

namespace varnuk::unified {

GaugeWire gaugeWire(double pitch, double majorDiameter, double pitchDiameter, double wire) {
    const WireProfile gauge = gaugeProfile(SixtyDegreeProfile, pitch, majorDiameter, pitchDiameter);
    return {measuringWireRange(gauge, pitch), wireCanMeasure(gauge, pitch, wire)};
}

std::optional<WireRange> frameWireNote(std::span<const GaugeWire> gauges) {
    const auto refused =
        std::find_if(gauges.begin(), gauges.end(), [](const GaugeWire& g) { return !g.measures; });
    if (refused == gauges.end()) return std::nullopt;
    std::optional<WireRange> common = commonWireRange({refused->range});
    // Narrows the range gauge by gauge; once two ranges share no wire, common stays empty and the
    // remaining gauges are skipped.
    for (const GaugeWire& gauge : gauges) {
        if (common) common = commonWireRange({*common, gauge.range});
    }
    if (common) return common;
    // A range that names no wire would tell the user nothing true.
    return commonWireRange({refused->range});
}

}  // namespace varnuk::unified
