#include "threads/metric/standard_plug_gauges.h"

#include "common/band_lookup.h"
#include "common/checked.h"
#include "threads/metric/plug_gauges.h"

namespace varnuk {

const PlugGaugeBlankRow* plugGaugeBlank(double D, float pitch) {
    return lastMatch(PlugGaugeBlankTable, [&](const PlugGaugeBlankRow& row) {
        return row.D.contains(D) && row.pitch.containsSingle(pitch);
    });
}

StandardPlugGaugeTolerances standardPlugGaugeTolerances(double td2) {
    StandardPlugGaugeTolerances out;
    if (const auto* row =
            lastMatch(StandardPlugGaugeToleranceTable,
                      [td2](const StandardPlugGaugeToleranceRow& r) { return r.td2.contains(td2); })) {
        out.zpl = row->zpl;
        out.tpl = row->tpl;
    }
    if (const auto* row = lastMatch(StandardPlugGaugeWearTable, [td2](const StandardPlugGaugeWearRow& r) {
            return r.td2.contains(td2);
        })) {
        out.wgo = row->wgo;
        out.wng = row->wng;
    }
    return out;
}

std::optional<double> notGoPlugMinorAllowance(TolerancePosition position, ToleranceGrade grade, double D,
                                              float pitch) {
    const bool rowsOfGrade =
        (position == TolerancePosition::H && grade >= ToleranceGrade::Four &&
         grade <= ToleranceGrade::Seven) ||
        (position == TolerancePosition::G && grade >= ToleranceGrade::Five && grade <= ToleranceGrade::Seven);
    if (!rowsOfGrade) return std::nullopt;
    const std::optional<DiameterBand> band = diameterBandOf(D);
    if (!band) return std::nullopt;
    const auto* row = lastMatch(NotGoPlugMinorAllowanceTable, [&](const NotGoPlugMinorAllowanceRow& r) {
        return r.grade == grade && r.band == *band && pitchKeyMatches(pitch, r.pitch);
    });
    if (!row) return std::nullopt;
    return row->allowance;
}

double standardGoPlugMajorDiameter(double D, double zpl, double tpl, double ei) {
    return finite(D + zpl + tpl + ei);
}

double standardGoPlugPitchDiameter(double D2, double zpl, double tpl, double ei) {
    return finite(D2 + zpl + tpl / 2 + ei);
}

double standardNotGoPlugMajorDiameter(double D2, double ei, double td2, double tpl, double pitch) {
    return finite(D2 + ei + td2 + 1.5 * tpl + 0.2 * pitch);
}

double standardNotGoPlugPitchDiameter(double D2, double ei, double td2, double tpl) {
    return finite(D2 + ei + td2 + tpl);
}

double standardNotGoPlugOverWire(double D2, double td2, double ei, double tpl, double pitch, double wire) {
    return plugOverWire(D2 + td2 + ei + tpl, pitch, wire);
}

double plugWearDeviation(double wearAllowance, double tpl) {
    return -(wearAllowance + tpl / 2);
}

double standardGoPlugMinorDiameter(double D1, double ei) {
    return finite(D1 + ei);
}

double standardNotGoPlugMinorDiameter(double D1, double ei, double allowance) {
    return finite(D1 + ei + allowance);
}

}  // namespace varnuk
