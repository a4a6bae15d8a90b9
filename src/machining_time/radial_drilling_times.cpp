#include "machining_time/radial_drilling_times.h"

#include "common/checked.h"
#include "machining_time/time_model.h"

namespace varnuk::machining_time {

double drillingBaseTime(double d, double l) {
    const double squared = d * d;
    return finite((0.016 * squared * l + 24.4 * l + 0.335 * squared + 520) / 1000);
}

double tappingBaseTime(double d, double l) {
    const double root = squareRoot(d);
    return finite((4.8 * l * root - 6 * l + 77.98 * root + 202) / 1000);
}

double coreDrillingTime(double d, double l) {
    const double squared = d * d;
    return finite((0.0172 * squared * l + 11.8 * l + 0.3514 * squared + 388) / 1000);
}

double straightReamingTime(double d, double l) {
    return finite((0.0105 * (d * d) * l + 30.6 * l + 15.3 * d + 621) / 1000);
}

double taperReamingTime(double d, double l) {
    return finite((0.023 * (d * d) * l + 67.3 * l + 33.62 * d + 1.366) / 1000);
}

double drillingTime(double d, double l, double holes) {
    return finite(PassesAndHoles.time(drillingBaseTime(d, l), holes));
}

double tappingTime(double d, double l, double holes) {
    return finite(PassesAndHoles.time(tappingBaseTime(d, l), holes));
}

double flangeHolesTime(double d, double holes) {
    const double drilling = drillingTime(flangeTapHoleDiameter(d), 1.5 * d, holes);
    const double chamfers = 0.1 * holes;
    const double tapping = tappingTime(d, d, holes);
    return finite(drilling + chamfers + tapping);
}

}  // namespace varnuk::machining_time
