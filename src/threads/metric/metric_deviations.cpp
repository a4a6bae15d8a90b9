#include "threads/metric/metric_deviations.h"

#include "common/checked.h"

namespace varnuk {

double lowerDeviationOf(double tolerance) {
    return -tolerance;
}

double diameterLimit(double basic, double deviationShown) {
    return basic + deviationShown;
}

double externalLowerDeviation(double esShown, double minusTolerance) {
    return esShown + minusTolerance;
}

double internalUpperDeviation(double eiShown, double tolerance) {
    return finite(eiShown + tolerance);
}

}  // namespace varnuk
