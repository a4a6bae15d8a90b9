#include "weights/parts/circular_segment.h"

#include <cmath>

#include "common/checked.h"

namespace varnuk {

double segmentAngle(double R, double c, double piAngle) {
    const double x = divide(c, R);
    return 2 * (2 * std::atan(1.0) + std::atan(divide(-x, squareRoot(-x * x + 1)))) * (180 / piAngle);
}

double segmentArea(double R, double c, double angle, double piSector) {
    const double sector = angle * ((R * R * piSector) / 360);
    const double triangle = c * (squareRoot(R * R - c * c) + squareRoot(R * R - c * c)) / 2;
    return sector - triangle;
}

double segmentChord(double R, double c) {
    return squareRoot(R * R - c * c) + squareRoot(R * R - c * c);
}

double segmentArc(double R, double angle) {
    return R * (angle * 0.017453);
}

double segmentPrismWeight(double area, double t, double density) {
    return finite(t * (density * area) * (1.0 / 1000000));
}

CircularSegment circularSegmentWeight(double R, double c, double t, double density, const SegmentPi& pi,
                                      double areaFactor) {
    CircularSegment s{};
    s.angle = segmentAngle(R, c, pi.angle);
    s.area = areaFactor * segmentArea(R, c, s.angle, pi.sector);
    s.weight = segmentPrismWeight(s.area, t, density);
    return s;
}

}  // namespace varnuk
