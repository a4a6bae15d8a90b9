#include "forging/forging_sizes.h"

#include "common/checked.h"

namespace varnuk::forging {

double forgedSize(double finished, int sign, int allowance) {
    return finished + sign * allowance;
}

double flatBarForgedHeight(double H, float appliedAllowance) {
    return H + static_cast<double>(appliedAllowance);
}

RingForgingSizes ringForgingSizes(float D, float H, float d, const RingCell& cell) {
    const float t = ringWall(D, d);
    const double k = wallCoefficient(D, t);
    const double m = toleranceMultiplier(t);
    const auto& [outer, height, bore] = cell.dims;
    return {toSingle(D + static_cast<double>(outer.a)), toSingle(k * height.a + H), toSingle(d - k * bore.a),
            toSingle(m * height.t), toSingle(m * bore.t)};
}

SleeveForgingSizes sleeveForgingSizes(double D, double H, double d, const SleeveCell& cell) {
    const float t = sleeveWall(D, d);
    const double k = sleeveWallCoefficient(D, t);
    const double m = sleeveToleranceMultiplier(t);
    const auto& [outer, height, bore] = cell.dims;
    return {D + outer.a, H + k * height.a, d - k * bore.a, toSingle(m * height.t), toSingle(m * bore.t)};
}

}  // namespace varnuk::forging
