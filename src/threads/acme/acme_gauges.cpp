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

}  // namespace acme

}  // namespace varnuk
