#include "weights/wellhead/tee_cross_bodies.h"

#include "common/checked.h"

namespace varnuk::wellhead {

const TeeCrossBodyRow* teeCrossBody(PressureRating pressure, NominalBore main, NominalBore branch) {
    for (const TeeCrossBodyRow& row : TeeCrossBodyTable) {
        if (row.pressure == pressure && row.main == main && row.branch == branch) return &row;
    }
    return nullptr;
}

double bodyVolume(double a, double b, double t, double mainBore, double branchBore, double branchDivisor) {
    double p = b * a;
    p = t * p;
    double m = power(mainBore / 2, 2);
    m = m * 3.1415;
    p = p - b * m;
    double n = power(branchBore / 2, 2);
    n = n * 3.1415;
    double q = a * n;
    q = q * 0.85;
    q = divide(q, branchDivisor);
    return finite(p - q);
}

double bodyWeight(double volume) {
    return finite(volume / 1000000 * 7.6);
}

double weightWithStudsAndNuts(double bodyWeight, double studNutWeight) {
    return finite(bodyWeight + studNutWeight);
}

}  // namespace varnuk::wellhead
