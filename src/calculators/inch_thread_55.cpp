#include "calculators/inch_thread_55.h"

#include "common/band_lookup.h"
#include "common/calculation_stop.h"
#include "common/checked.h"

namespace varnuk {

double nominalInches55(const InchSize55& size) {
    return mixedInchDiameter(size.whole, size.numerator, size.denominator, "");
}

Thread55Dimensions thread55Dimensions(double nominalInches, double n, double wire) {
    const double size = finite(25.4 * nominalInches);
    Thread55Dimensions d{};
    d.externalMajorDiameter = finite(size - ((0.075 * divide(1, n)) * 25.4 + 0.05));
    d.pitchDiameter = finite(size - divide(0.64033 * 25.4, n));
    d.internalMinorDiameter = finite(size - divide(1.13266 * 25.4, n));
    d.tool.threadHeight = divide(0.64033 * 25.4, n);
    d.tool.toolTipWidth = divide(0.1667 * 25.4, n);
    // Folded three-wire forms: 0.5637 = 1 / (2 cos 27.5°), 3.1657 = 1 + 1 / sin 27.5° and
    // 0.9605 = cot 27.5° / 2, each to four decimals.
    d.theoreticalWire = divide(0.5637 * 25.4, n);
    d.overWire = finite((d.pitchDiameter + 3.1657 * wire) - divide(0.9605 * 25.4, n));
    return d;
}

std::optional<double> tapDrill55(const InchSize55& size) {
    const TapDrill55Row* row = firstMatch(TapDrill55Table, [&size](const TapDrill55Row& r) {
        return size.whole == r.whole && size.numerator == r.numerator &&
               singleKeyMatches(size.denominator, r.denominator);
    });
    if (!row) return std::nullopt;
    return row->drill;
}

}  // namespace varnuk
