#include "weights/parts/second_weight_formulas.h"

#include <algorithm>
#include <cmath>

#include "common/checked.h"
#include "weights/parts/part_shapes.h"

namespace varnuk {

using parts::requireHolesInside;
using parts::requireStepsAndBores;

namespace {

double inUnit(double weight, LengthUnit unit) {
    return unit == LengthUnit::Inch ? weight * InchVolumeFactor : weight;
}

std::size_t column(SectionMaterial material) {
    return static_cast<std::size_t>(material);
}

}  // namespace

void requireShape(const TwoBoreSleeve& p) {
    const double L = p.L;
    requireStepsAndBores(L, {{p.D, 0, L}}, {{p.d1, 0, p.l1}, {p.d2, p.l1, L}});
}

float twoBoreSleeveWeight(const TwoBoreSleeve& p, LengthUnit unit) {
    const double D = p.D, d1 = p.d1, l1 = p.l1, d2 = p.d2, L = p.L, rho = p.density;
    const double volume = square(D) * L - square(d1) * l1 - square(d2) * (L - l1);
    return toSingle(inUnit(volume * (rho * WeightPi * 0.25) * 0.000001, unit));
}

void requireShape(const ThreeStepBoreSleeve& p) {
    requireStepsAndBores(p.L, {{p.D, 0, p.L}}, {{p.d1, 0, p.l1}, {p.d2, p.l1, p.l2}, {p.d3, p.l2, p.L}});
}

double threeStepBoreSleeveWeight(const ThreeStepBoreSleeve& p, LengthUnit unit) {
    const double volume =
        square(p.D) * p.L - square(p.d3) * (p.L - p.l2) - square(p.d2) * (p.l2 - p.l1) - square(p.d1) * p.l1;
    return finite(inUnit((p.density * WeightPi * 0.25) * volume * 0.000001, unit));
}

void requireShape(const SteppedBoredShaft& p) {
    const double L = p.L, step = p.l1 + p.l2;
    requireStepsAndBores(L, {{p.D1, 0, p.l1}, {p.D2, p.l1, step}, {p.D3, step, L}},
                         {{p.d1, 0, p.lb}, {p.d2, p.lb, L}});
}

float steppedBoredShaftWeight(const SteppedBoredShaft& p, LengthUnit unit) {
    const double D1 = p.D1, l1 = p.l1, D2 = p.D2, l2 = p.l2, D3 = p.D3, L = p.L, d1 = p.d1, lb = p.lb,
                 d2 = p.d2, rho = p.density;
    const double volume = square(D1) * l1 + square(D2) * l2 + square(D3) * (L - l1 - l2) - square(d1) * lb -
                          square(d2) * (L - lb);
    return toSingle(inUnit(volume * (rho * WeightPi * 0.25) * 0.000001, unit));
}

void requireShape(const FlangedPart& p) {
    const double L = p.L;
    requireStepsAndBores(L, {{p.Df, 0, p.T}, {p.Db, p.T, L}}, {{p.d1, 0, p.l1}, {p.d2, p.l1, L}});
    requireHolesInside(p.n, p.h, p.Df);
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

void requireShape(const ValveBody& p) {
    // Along the run: a flange, the run body, the vertical body across it, the run body and a flange;
    // the run bore comes in from each end to the vertical bore, through the vertical body's wall.
    const double L = p.L, left = (L - p.C) / 2, right = (L + p.C) / 2;
    requireStepsAndBores(
        L, {{p.F, 0, p.T}, {p.B, p.T, left}, {p.C, left, right}, {p.B, right, L - p.T}, {p.F, L - p.T, L}},
        {{p.b, 0, (L - p.c) / 2}, {p.b, (L + p.c) / 2, L}});
    // Down the vertical body from its top: the bore to its depth.
    requireStepsAndBores(p.H, {{p.C, 0, p.H}}, {{p.c, 0, p.k}});
}

double valveBodyWeight(const ValveBody& p, LengthUnit unit) {
    // The run body stops at the vertical body, the run bore at the vertical bore.
    const double volume = square(p.B) * (p.L - 2 * p.T - p.C) + 2 * p.T * square(p.F) + p.H * square(p.C) -
                          square(p.b) * (p.L - p.c) - p.k * square(p.c);
    return finite(inUnit(p.density * WeightPi * 0.25 * volume * 0.000001, unit));
}

void requireShape(const CombinedValve& p) {
    // From the bottom face: the lower and the upper cylinder, then the block, whose bore must pass
    // inside its smaller side.
    requireStepsAndBores(p.v, {{p.n, 0, p.s}, {p.b, p.s, p.a}, {std::min(p.z, p.x), p.a, p.v}},
                         {{p.c, 0, p.v}});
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

void requireShape(const CasingHead& p) {
    const double L = p.L, step = p.T1 + p.ls;
    requireStepsAndBores(L, {{p.F1, 0, p.T1}, {p.S, p.T1, step}, {p.B, step, L - p.T2}, {p.F2, L - p.T2, L}},
                         {{p.e1, 0, p.k1}, {p.e, p.k1, L - p.k2}, {p.e2, L - p.k2, L}});
    requireHolesInside(p.n, p.h, p.F1);
}

double casingHeadWeight(const CasingHead& p, LengthUnit unit) {
    const double volume = p.ls * square(p.S) + p.T1 * square(p.F1) +
                          (p.L - p.T1 - p.ls - p.T2) * square(p.B) + p.T2 * square(p.F2) -
                          (p.L - p.k1 - p.k2) * square(p.e) - p.n * p.T1 * square(p.h) - p.k1 * square(p.e1) -
                          p.k2 * square(p.e2);
    return finite(inUnit(p.density * WeightPi * 0.25 * volume * 0.000001, unit));
}

void requireShape(const WeldNeckFlange& p) {
    // The bore runs out through the neck's thinner end.
    requireStepsAndBores(p.L, {{p.D, 0, p.T}, {std::min(p.neck1, p.neck2), p.T, p.L}}, {{p.b, 0, p.L}});
    requireHolesInside(p.n, p.h, p.D);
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
