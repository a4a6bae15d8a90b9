#include "weights/parts/second_weight_formulas.h"

#include <cmath>

#include "common/checked.h"

namespace varnuk {

namespace {

double inUnit(double weight, LengthUnit unit) {
    return unit == LengthUnit::Inch ? weight * InchVolumeFactor : weight;
}

std::size_t column(SectionMaterial material) {
    return static_cast<std::size_t>(material);
}

}  // namespace

float twoBoreSleeveWeight(const TwoBoreSleeve& p, LengthUnit unit) {
    const double D = p.D, d1 = p.d1, l1 = p.l1, d2 = p.d2, L = p.L, rho = p.density;
    const double volume = square(D) * L - square(d1) * l1 - square(d2) * (L - l1);
    return toSingle(inUnit(volume * (rho * WeightPi * 0.25) * 0.000001, unit));
}

double threeStepBoreSleeveWeight(const ThreeStepBoreSleeve& p, LengthUnit unit) {
    const double volume =
        square(p.D) * p.L - square(p.d3) * (p.L - p.l2) - square(p.d2) * (p.l2 - p.l1) - square(p.d1) * p.l1;
    return finite(inUnit((p.density * WeightPi * 0.25) * volume * 0.000001, unit));
}

float steppedBoredShaftWeight(const SteppedBoredShaft& p, LengthUnit unit) {
    const double D1 = p.D1, l1 = p.l1, D2 = p.D2, l2 = p.l2, D3 = p.D3, L = p.L, d1 = p.d1, lb = p.lb,
                 d2 = p.d2, rho = p.density;
    const double volume = square(D1) * l1 + square(D2) * l2 + square(D3) * (L - l1 - l2) - square(d1) * lb -
                          square(d2) * (L - lb);
    return toSingle(inUnit(volume * (rho * WeightPi * 0.25) * 0.000001, unit));
}

float flangedPartWeight(const FlangedPart& p, LengthUnit unit) {
    const double Df = p.Df, T = p.T, Db = p.Db, L = p.L, d1 = p.d1, l1 = p.l1, d2 = p.d2, n = p.n, h = p.h,
                 rho = p.density;
    const double pi = WeightPi;
    // The holes pass through the flange thickness in both units.
    const double mass = pi * halfSquared(Db) * rho * (L - T) + pi * halfSquared(Df) * rho * T -
                        pi * halfSquared(d2) * rho * (L - l1) - pi * halfSquared(d1) * rho * l1 -
                        n * pi * halfSquared(h) * T * rho;
    return toSingle(inUnit(mass * 0.000001, unit));
}

double valveBodyWeight(const ValveBody& p, LengthUnit unit) {
    // The run body stops at the vertical body, the run bore at the vertical bore.
    const double volume = square(p.B) * (p.L - 2 * p.T - p.C) + 2 * p.T * square(p.F) + p.H * square(p.C) -
                          square(p.b) * (p.L - p.c) - p.k * square(p.c);
    return finite(inUnit(p.density * WeightPi * 0.25 * volume * 0.000001, unit));
}

double combinedValveWeight(const CombinedValve& p) {
    const double volume = p.z * p.x * (p.v - p.a) + (p.a - p.s) * square(p.b) * 3.14 / 4 +
                          p.s * square(p.n) * 3.14 / 4 - p.v * square(p.c) * 3.14 / 4;
    return finite(volume * 7.8 / 1000000);
}

double squareTubeWeight(double a, double t, double L, double density, LengthUnit unit) {
    const double weight = L * density * square(a) / 1000000 - L * density * square(a - 2 * t) / 1000000;
    return finite(inUnit(weight, unit));
}

double rectangularTubeWeight(double w, double h, double t, double L, double density, LengthUnit unit) {
    const double weight = density * L * w * h / 1000000 - density * L * (h - 2 * t) * (w - 2 * t) / 1000000;
    return finite(inUnit(weight, unit));
}

double casingHeadWeight(const CasingHead& p, LengthUnit unit) {
    const double volume = p.ls * square(p.S) + p.T1 * square(p.F1) +
                          (p.L - p.T1 - p.ls - p.T2) * square(p.B) + p.T2 * square(p.F2) -
                          (p.L - p.k1 - p.k2) * square(p.e) - p.n * p.T1 * square(p.h) - p.k1 * square(p.e1) -
                          p.k2 * square(p.e2);
    return finite(inUnit(p.density * WeightPi * 0.25 * volume * 0.000001, unit));
}

double weldNeckFlangeWeight(const WeldNeckFlange& p, LengthUnit unit) {
    const double pi = WeightPi;
    const double r = (p.neck1 / 2 + p.neck2 / 2) / 2;
    const double volume = p.T * pi * halfSquared(p.D) + (p.L - p.T) * pi * (r * r) -
                          p.n * p.T * pi * halfSquared(p.h) - p.L * pi * halfSquared(p.b);
    return finite(inUnit(p.density * volume * 0.000001, unit));
}

double barMassCoefficient(BarShape shape, SectionMaterial material) {
    return BarMassCoefficient[static_cast<std::size_t>(shape)][column(material)];
}

double barWeight(BarShape shape, SectionMaterial material, double size, double L, double count) {
    const double k = barMassCoefficient(shape, material);
    return finite(count * (size * k * size * L / 1000));
}

float sectionTubeWeight(SectionMaterial material, float D, float d, float L, double count) {
    const double pi = WeightPi;
    const double rho = SectionDensity[column(material)];
    const double outer = D, inner = d, length = L;
    const double weight = count * (((outer / 2) * outer / 2) * pi * rho * length * 0.000001 -
                                   ((inner / 2) * inner / 2) * pi * rho * length * 0.000001);
    return toSingle(weight);
}

double plateWeight(SectionMaterial material, double L, double W, double T, double count) {
    const double rho = SectionDensity[column(material)];
    return finite(count * (L * rho * W * T / 1000000));
}

float flattedDiscWeight(const FlattedDisc& p, LengthUnit unit) {
    const double pi = WeightPi;
    const double R = static_cast<double>(p.D) / 2;
    const double h = static_cast<double>(p.s) / 2;
    const double halfChord = squareRoot(R * R - h * h);
    // Half the angle one flat cuts off, in degrees by the window's π.
    const double theta = std::atan(divide(halfChord, h));
    const double degrees = theta * 180 / pi;
    const double segment = R * R * pi / 360 * degrees * 2 - h * halfChord;
    const double area = R * R * pi - 2 * segment;
    return toSingle(inUnit(area * p.t * 0.000001 * p.density, unit));
}

}  // namespace varnuk
