#include "threads/rolling/unified_blank.h"

#include "common/band_lookup.h"
#include "common/checked.h"
#include "common/numbers.h"

namespace varnuk::rolling {

using unified::UnifiedClass;

namespace {

// x written with the pattern and read back.
double rounded(double x, const char* pattern) {
    return strictNumber(formatNumber(x, pattern));
}

}  // namespace

const UnifiedRolledProfile* unifiedRolledProfile(double n) {
    return lastMatch(UnifiedRolledProfileTable,
                     [n](const UnifiedRolledProfile& row) { return row.threadsPerInch == n; });
}

UnifiedBlankLimits unifiedBlankLimits(double D, double n, UnifiedClass unifiedClass) {
    UnifiedBlankLimits out{};
    out.LE = unified::engagementLength(D, n);
    out.Td2 = unified::unroundedPitchDiameterTolerance(D, out.LE, n);
    const double Td2 = out.Td2;
    const double p = divide(1, n);

    UnifiedRolledProfile k{};
    if (const UnifiedRolledProfile* row = unifiedRolledProfile(n)) k = *row;

    // Each class rounds at its own place; the largest pitch diameter never.
    const double basic = D - 0.64952 * p;
    switch (unifiedClass) {
        case UnifiedClass::A1:
            out.d2max = basic - 0.3 * Td2;
            out.d2min = rounded(basic, "0.0000") - 1.8 * Td2;
            break;
        case UnifiedClass::A2:
            out.d2max = basic - 0.3 * Td2;
            out.d2min = rounded(out.d2max, "0.0000") - Td2;
            break;
        default:
            out.d2max = basic;
            out.d2min = rounded(basic, "0.0000") - 0.75 * Td2;
            break;
    }

    const double daMax = 25.4 * out.d2max + 2 * k.k2;
    // The root at the largest pitch diameter enters as the three decimals a result box shows.
    const double dfMax = strictNumber(formatNumber(defaultNumberText(25.4 * out.d2max - 2 * k.k3), "0.000"));
    const double daMin = 25.4 * out.d2min + 2 * k.k4;
    const double dfMin = 25.4 * out.d2min - 2 * k.k1;

    out.P = divide(25.4, n);
    out.maximum = {25.4 * out.d2max, daMax, dfMax};
    out.minimum = {25.4 * out.d2min, daMin, dfMin};
    return out;
}

}  // namespace varnuk::rolling
