#include "threads/acme/acme_gauges.h"

#include <span>

#include "common/numbers.h"

namespace varnuk {

std::optional<double> acmeGaugePitchTolerance(AcmeClass acmeClass, double threadsPerInch) {
    const std::span<const AcmeGaugePitchRow> rows =
        acmeClass == AcmeClass::G2 ? std::span<const AcmeGaugePitchRow>(AcmeGaugePitchTolerance2G)
                                   : std::span<const AcmeGaugePitchRow>(AcmeGaugePitchTolerance3G4G);
    const AcmeGaugePitchRow* row = lastMatch(rows, [threadsPerInch](const AcmeGaugePitchRow& r) {
        return r.orMore ? threadsPerInch >= r.threadsPerInch : threadsPerInch == r.threadsPerInch;
    });
    if (!row) return std::nullopt;
    return row->inches * MillimetresPerInch;
}

namespace acme {

std::optional<PlugGaugeTolerances> plugGaugeTolerances(AcmeClass acmeClass, double x) {
    const bool class2G = acmeClass == AcmeClass::G2;
    const PlugGaugeToleranceRow* row = lastMatch(
        PlugGaugeToleranceTable,
        [&](const PlugGaugeToleranceRow& r) { return (class2G ? r.class2G : r.class3G4G).contains(x); });
    if (!row) return std::nullopt;
    return row->tolerances;
}

PlugWire plugWire(const WireProfile& gauge, double pitch, double wire) {
    return {measuringWireRange(gauge, pitch), wireCanMeasure(gauge, pitch, wire)};
}

std::optional<WireRange> plugWireNote(const PlugWire& go, const PlugWire& notGo) {
    if (go.measures && notGo.measures) return std::nullopt;
    if (const std::optional<WireRange> both = commonWireRange({go.range, notGo.range})) return both;
    // A range that names no wire would tell the user nothing true.
    return commonWireRange({go.measures ? notGo.range : go.range});
}

}  // namespace acme

}  // namespace varnuk
