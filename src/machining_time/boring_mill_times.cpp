#include "machining_time/boring_mill_times.h"

#include "common/checked.h"
#include "machining_time/time_model.h"

namespace varnuk::machining_time {

double singlePointBoringDiameter(double diameter) {
    return diameter < 80 ? 160 - diameter : diameter;
}

double singlePointBoringTime(double diameter, double length) {
    const double d = singlePointBoringDiameter(diameter);
    return finite((9.26 * d + length * (0.494 * d - 12.53) + 2700) / 1000);
}

double facingHeadTime(double d, double l) {
    return finite((5.26 * d + l * (0.438 * d - 12.28) + 2600) / 1000);
}

double carbideFaceMillingBase(double b, double l) {
    return finite((0.028 * b * l + 2.87 * l + 7.62 * b + 320) / 1000);
}

FaceMillingTimes boringMillFaceMillingTimes(double width, double length, double passes) {
    const double base = carbideFaceMillingBase(width, length);
    return {MillingPassesAndStrokes.time(base, passes), {base * 1.1, base * 1.2, base * 1.3}};
}

double boringMillDrillingTime(double d, double h) {
    const double squared = d * d;
    return finite((0.016 * squared * h + 24.4 * h + 0.335 * squared + 520) / 800);
}

double outsideDiameterBoringTime(double d, double l) {
    return finite((5.5 * d + l * (0.16 * d + 8.38) + 300) / 1000);
}

}  // namespace varnuk::machining_time
