/*
 * Derives basic thread sizes as linear expressions in diameter, pitch and clearance, and carries
 * the external tolerance as a negative number from base value through start factor to lower
 * deviation.
 */
#include "threads/trapezoidal/trapezoidal_profile.h"

#include "common/checked.h"

namespace varnuk::trapezoidal {

ExternalThreadSizes externalThreadSizes(double d, double pitch, double ac) {
    const double P = pitch;
    // For d = 40, P = 7 and ac = 0.5: d2 = 36.5, d3 = 32, height 4, crest 2.294.
    return {d - 0.5 * P, (d - P) - 2 * ac, 0.5 * P + ac, 0.366 * P - 0.536 * ac};
}

InternalThreadSizes internalThreadSizes(double D, double pitch, double ac) {
    const double P = pitch;
    return {D + 2 * ac, D - 0.5 * P, D - P};
}

double externalBaseTolerance(double d, double pitch) {
    return trapezoidalBaseTolerance(pitch, toSingle(representativeDiameter(d)));
}

float externalStartTolerance(const StartCount& starts, double minusT0) {
    return toSingle(starts.factor * minusT0);
}

double internalStartTolerance(double td2, const StartCount& starts) {
    return td2 * starts.factor;
}

double pitchDiameterLowerDeviation(double esShown, float minusT) {
    return esShown + static_cast<double>(minusT);
}

}  // namespace varnuk::trapezoidal
