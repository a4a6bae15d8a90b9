#include "threads/metric/plug_gauges.h"

#include "common/checked.h"

namespace varnuk {

std::optional<PlugGaugeTolerances> plugGaugeTolerances(double td2) {
    const auto* row = lastMatch(PlugGaugeToleranceTable,
                                [td2](const PlugGaugeToleranceRow& r) { return r.td2.contains(td2); });
    return row ? std::optional(row->tolerances) : std::nullopt;
}

std::optional<PlugGaugeTolerances> plugGaugeTolerances(float td2) {
    const auto* row = lastMatch(PlugGaugeToleranceTable,
                                [td2](const PlugGaugeToleranceRow& r) { return r.td2.containsSingle(td2); });
    return row ? std::optional(row->tolerances) : std::nullopt;
}

double goPlugMajorDiameter(double D, double ei, const PlugGaugeTolerances& t) {
    return finite(D + ei + t.zpl + t.tpl);
}

double goPlugPitchDiameter(double D2, double ei, const PlugGaugeTolerances& t) {
    return finite(D2 + ei + t.zpl + t.tpl / 2);
}

double notGoPlugMajorDiameter(double D2, double es, const PlugGaugeTolerances& t, double pitch) {
    return finite(D2 + es + 1.5 * t.tpl + 0.2 * pitch);
}

double notGoPlugPitchDiameter(double D2, double es, const PlugGaugeTolerances& t) {
    return finite(D2 + es + t.tpl);
}

double plugMajorDiameterTolerance(const PlugGaugeTolerances& t) {
    return plugMajorDiameterTolerance(t.tpl);
}

double plugPitchDiameterTolerance(const PlugGaugeTolerances& t) {
    return plugPitchDiameterTolerance(t.tpl);
}

double plugMajorDiameterTolerance(double tpl) {
    return -2 * tpl;
}

double plugPitchDiameterTolerance(double tpl) {
    return -tpl;
}

double plugOverWire(double plugPitchDiameter, double pitch, double wire) {
    return finite(plugPitchDiameter + 0.6495 * pitch - 1.515 * pitch + 3 * wire);
}

double plugWearLimit(double plugPitchDiameter, double tpl, double wearAllowance) {
    return finite(plugPitchDiameter - (tpl / 2 + wearAllowance));
}

PlugGaugeLimits plugGaugeLimits(const PlugGaugeLimitsInput& in) {
    const PlugGaugeTolerances& t = in.tolerances;
    const double goPitch = goPlugPitchDiameter(in.D2, in.ei, t);
    const double notGoPitch = notGoPlugPitchDiameter(in.D2, in.es, t);
    return {
        {goPlugMajorDiameter(in.D, in.ei, t), plugMajorDiameterTolerance(t), goPitch,
         plugPitchDiameterTolerance(t), plugOverWire(goPitch, in.pitch, in.wire),
         plugWearLimit(goPitch, t.tpl, t.wgo), in.D1},
        {notGoPlugMajorDiameter(in.D2, in.es, t, in.pitch), plugMajorDiameterTolerance(t), notGoPitch,
         plugPitchDiameterTolerance(t), plugOverWire(notGoPitch, in.pitch, in.wire),
         plugWearLimit(notGoPitch, t.tpl, t.wng), in.D1},
    };
}

}  // namespace varnuk
