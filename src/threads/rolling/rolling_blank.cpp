#include "threads/rolling/rolling_blank.h"

#include "common/checked.h"
#include "common/numbers.h"

namespace varnuk::rolling {

double rollingBlankDiameter(double P, double d2, double da, double df) {
    // 0.57735 is tan 30°: the flank's radial rise per unit of axial run, over the pitch.
    const double k = divide(0.57735, 3 * P);
    const double A = 3 * (power(da, 2) - power(df, 2));
    const double B = 2 * (power(da, 3) - power(df, 3));
    const double C = 0.5 * (power(da, 2) + power(df, 2));
    return squareRoot(finite(k * (A * d2 - B) + C));
}

BlankPair blankPair(const std::optional<double>& largest, const std::optional<double>& smallest) {
    if (largest && smallest &&
        strictNumber(formatNumber(*largest, "0.000")) < strictNumber(formatNumber(*smallest, "0.000")))
        return {};
    return {largest, smallest};
}

}  // namespace varnuk::rolling
