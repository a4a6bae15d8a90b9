#include "machining_time/vertical_milling_times.h"

#include "common/checked.h"

namespace varnuk::machining_time {

AccuracyTimes carbideFaceMillingTimes(double l, double b) {
    return {finite((2.75 * l + 8 * b + 0.029 * l * b + 323) / 1000),
            finite((7.7 * l + 22.3 * b + 0.063 * l * b + 1360) / 1000)};
}

AccuracyTimes endMillFaceMillingTimes(double l, double b) {
    return {finite((2.84 * l + 1.05 * b + 0.1 * l * b + 627) / 1000),
            finite((8.1 * l + 3.8 * b + 0.27 * l * b + 3190) / 1000)};
}

double generalKeywayTime(double l, double b, double t) {
    return finite((0.037 * l + 0.0028 * b * b + 1.124) * power(t, 0.2857));
}

AccuracyTimes standardKeywayTimes(double l, double b) {
    return {finite(l * (0.0012 * b + 0.045) + 2.7), finite(l * (0.0019 * b + 0.077) + 2.9)};
}

double millDrillingTime(double d, double h) {
    return finite((12.88 * d + 10.8 * h + 0.6 * d * h + 1328) / 1000);
}

double squareMillingTime(double d, double l) {
    return finite((72 * d + 42.57 * l + 0.19 * d * l + 1030) / 1000);
}

double hexagonMillingTime(double d, double l) {
    return finite((21 * d + 3.4 * d * l - 7.4 * l + 2017) / 1000);
}

}  // namespace varnuk::machining_time
