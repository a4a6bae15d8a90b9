#include "weights/wellhead/spool_flanges.h"

#include "common/checked.h"
#include "common/shapes.h"

namespace varnuk::wellhead {

const SpoolFlangeRow* spoolFlange(PressureRating pressure, NominalBore bore) {
    for (const SpoolFlangeRow& row : SpoolFlangeTable) {
        if (row.pressure == pressure && row.bore == bore) return &row;
    }
    return nullptr;
}

void requireShape(const SpoolDimensions& d) {
    requireWithin(d.totalThickness + d.totalThickness, d.length);
}

double spoolVolumeOverPi(const SpoolDimensions& d) {
    const double flanges = d.totalThickness + d.totalThickness;
    double v = (d.length - flanges) * power(d.hubDiameter / 2, 2);
    v = v + 2 * (d.totalThickness * power(d.outsideDiameter / 2, 2));
    v = v - d.length * power(d.maxBore / 2, 2);
    v = v - 2 * (d.holeCount * (d.totalThickness * power(d.holeDiameter / 2, 2)));
    return finite(v);
}

double spoolWeight(double volumeOverPi, double count, double density) {
    return finite(((volumeOverPi * 0.000001) * count) * density * 3.1415);
}

}  // namespace varnuk::wellhead
