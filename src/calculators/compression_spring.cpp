#include "calculators/compression_spring.h"

#include <cmath>

#include "common/band_lookup.h"
#include "common/calculation_stop.h"
#include "common/checked.h"
#include "common/shapes.h"

namespace varnuk {

namespace {

// π in the spring's own formulas, and in the conversion of the helix angle to degrees.
constexpr double SpringPi = 3.14;
constexpr double DegreePi = 3.1415;

}  // namespace

float preferredCoilCount(float activeCoils) {
    float n = activeCoils;
    if (aboveBelow(0, PreferredCoilCounts.front()).containsSingle(n)) n = PreferredCoilCounts.front();
    for (std::size_t i = 1; i < PreferredCoilCounts.size(); ++i) {
        if (aboveBelow(PreferredCoilCounts[i - 1], PreferredCoilCounts[i]).containsSingle(n)) {
            n = PreferredCoilCounts[i];
        }
    }
    return n;
}

SpringDesign designSpring(const SpringInput& input) {
    // Widened once: no formula below multiplies two floats.
    const double D2 = input.meanDiameter;
    const double d = input.wireDiameter;
    const double G = input.shearModulus;
    const double H1 = input.installedHeight;
    const double F1 = input.minLoad;
    const double F2 = input.maxLoad;
    const double stroke = input.stroke;

    // A wire as thick as the coil leaves no hole, a stroke longer than the installed height would
    // press the spring below nothing, and loads that do not rise give no rate: the formulas would
    // still give numbers, loads and heights below 0 among them.
    requireInside(d, D2);
    requireWithin(stroke, H1);
    if (!(F1 < F2)) throw CalculationStopped();

    SpringDesign s{};
    s.springIndex = toSingle(divide(D2, d));
    s.rate = toSingle(divide(F2 - F1, stroke));
    s.maxDeflection = toSingle(divide(F2, s.rate));
    const double deflection = s.maxDeflection;

    // Lengths in metres and G in N/m², so n comes out as a count. C^4 is taken from D2 / d itself,
    // not from the single-precision C.
    const double indexToTheFourth = power(divide(D2, d), 4);
    s.activeCoils = toSingle(
        divide(finite((deflection * 0.001) * (D2 * 0.001) * (G * 1e9)), finite(indexToTheFourth * 8 * F2)));
    s.activeCoils = preferredCoilCount(s.activeCoils);
    const double n = s.activeCoils;

    s.totalCoils = toSingle(n + 2);
    const double n1 = s.totalCoils;
    s.freeLength = toSingle(deflection - stroke + H1);
    const double H0 = s.freeLength;
    s.pitch = toSingle(divide(H0 - 1.5 * d, n));
    const double t = s.pitch;

    // The helix angle is the arc tangent of the pitch over the mean coil circumference; one coil of
    // wire is that circumference over the cosine of the angle.
    const double helix = std::atan(divide(t, SpringPi * D2));
    s.helixAngle = toSingle(helix * 180 / DegreePi);
    s.developedLength = toSingle(divide(finite(SpringPi * D2 * n1), std::cos(helix)));

    s.slenderness = toSingle(divide(H0, D2));
    s.outerDiameter = toSingle(D2 + d);
    s.workingHeight = toSingle(H1 - stroke);
    s.solidHeight = toSingle((n1 - 0.5) * d);
    const double H3 = s.solidHeight;
    s.solidLoad = toSingle(divide(H0 - H3, deflection) * F2);
    return s;
}

}  // namespace varnuk
