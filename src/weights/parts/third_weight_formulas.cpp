#include "weights/parts/third_weight_formulas.h"

#include <algorithm>
#include <cmath>

#include "common/checked.h"
#include "common/numbers.h"
#include "common/shapes.h"
#include "weights/parts/circular_segment.h"
#include "weights/parts/part_shapes.h"

namespace varnuk {

using parts::requireHolesInside;
using parts::requireStepsAndBores;

void requireShape(const ChokeValve& p) {
    // Down from the top face: the boss, the body, the lower flange; the top, middle and lower bores.
    const double P10 = p.P10, flange = P10 - p.P9;
    requireStepsAndBores(P10, {{p.P1, 0, p.P11}, {p.P13, p.P11, flange}, {p.P5, flange, P10}},
                         {{p.P2, 0, p.P6}, {p.P3, p.P6, p.P12}, {p.P4, p.P12, P10}});
    // Out from the vertical axis to the side flange's face: the run and its flange, the side bore.
    const double P8 = p.P8;
    requireStepsAndBores(P8, {{p.P13, 0, P8 - p.P9}, {p.P5, P8 - p.P9, P8}}, {{p.P7, 0, P8}});
    // The 2 × 8 bolt holes of the two flanges.
    requireHolesInside(16, p.p14, p.P5);
}

float chokeValveWeight(const ChokeValve& p) {
    const double P1 = p.P1, P2 = p.P2, P3 = p.P3, P4 = p.P4, P5 = p.P5, P6 = p.P6, P7 = p.P7, P8 = p.P8,
                 P9 = p.P9, P10 = p.P10, P11 = p.P11, P12 = p.P12, P13 = p.P13, p14 = p.p14;
    const double rho = p.density;
    // The side run is shortened by a third of the boss, its bore by a third of the middle bore; the
    // last term is the 2 × 8 bolt holes.
    const double volume = halfSquared(P13) * (P8 - P9 - P1 / 3) + halfSquared(P1) * P11 +
                          halfSquared(P5) * P9 + halfSquared(P5) * P9 + halfSquared(P13) * (P10 - P11 - P9) -
                          halfSquared(P2) * P6 - halfSquared(P3) * (P12 - P6) -
                          halfSquared(P4) * (P10 - P12) - halfSquared(P7) * (P8 - P3 / 3) -
                          halfSquared(p14) * P9 * 16;
    return toSingle(volume * (rho * WeightPi * (1.0 / 1000000)));
}

void requireShape(const ThreadedCross& p) {
    requireInside(p.mainBore, p.mainDiameter);
    // Along the branch, end face to end face, as the weight takes it: the branch body less 0.73 of the
    // main body across its middle, the branch bore less 0.845 of the main bore.
    const double Lb = p.branchLength, middle = Lb / 2;
    const double body = 0.73 * p.mainDiameter / 2, bore = 0.845 * p.mainBore / 2;
    requireStepsAndBores(Lb,
                         {{p.branchDiameter, 0, middle - body},
                          {p.mainDiameter, middle - body, middle + body},
                          {p.branchDiameter, middle + body, Lb}},
                         {{p.branchBore, 0, middle - bore}, {p.branchBore, middle + bore, Lb}});
}

double threadedCrossWeight(const ThreadedCross& p) {
    const double volume = p.mainLength * (p.mainDiameter * p.mainDiameter) +
                          (p.branchLength - 0.73 * p.mainDiameter) * (p.branchDiameter * p.branchDiameter) -
                          p.mainLength * (p.mainBore * p.mainBore) -
                          (p.branchLength - 0.845 * p.mainBore) * (p.branchBore * p.branchBore);
    return finite(p.density * PiQuarter * (1.0 / 1000000) * volume);
}

void requireShape(const CastCross& p) {
    const double V = p.verticalLength, T = p.verticalFlangeThickness;
    requireStepsAndBores(V,
                         {{p.verticalFlange, 0, T}, {p.verticalBody, T, V - T}, {p.verticalFlange, V - T, V}},
                         {{p.verticalBore, 0, V}});
    // Across, as the weight takes it: the side flanges and the horizontal body, which gives up 0.85 of
    // the vertical body across its middle.
    const double S = p.sideLength, t = p.sideFlangeThickness, middle = S / 2;
    const double crossing = 0.85 * p.verticalBody / 2;
    requireStepsAndBores(S,
                         {{p.sideFlange, 0, t},
                          {p.sideBody, t, middle - crossing},
                          {p.verticalBody, middle - crossing, middle + crossing},
                          {p.sideBody, middle + crossing, S - t},
                          {p.sideFlange, S - t, S}},
                         {{p.sideBore, 0, S}});
    requireHolesInside(p.verticalHoles, p.verticalHole, p.verticalFlange);
    requireHolesInside(p.sideHoles, p.sideHole, p.sideFlange);
}

double castCrossWeight(const CastCross& p) {
    const double volume =
        (p.sideLength - 2 * p.sideFlangeThickness - 0.85 * p.verticalBody) * (p.sideBody * p.sideBody) +
        2 * p.sideFlangeThickness * (p.sideFlange * p.sideFlange) +
        2 * p.verticalFlangeThickness * (p.verticalFlange * p.verticalFlange) +
        (p.verticalLength - 2 * p.verticalFlangeThickness) * (p.verticalBody * p.verticalBody) -
        2 * p.verticalHoles * p.verticalFlangeThickness * (p.verticalHole * p.verticalHole) -
        2 * p.sideHoles * p.sideFlangeThickness * (p.sideHole * p.sideHole) -
        p.verticalLength * (p.verticalBore * p.verticalBore) -
        (p.sideLength - 0.845 * p.verticalBore) * (p.sideBore * p.sideBore);
    return finite(p.density * PiQuarter * (1.0 / 1000000) * volume);
}

void requireShape(const YValve& p) {
    // Up from the bottom face: the collar, the neck, the middle block and the square head, the plates
    // of the thickness KK2; the axial bore through them all.
    const double top = p.K10 + p.K6;
    requireStepsAndBores(top,
                         {{p.K5, 0, p.K7},
                          {p.K4, p.K7, p.K8},
                          {std::min(p.K3, p.thickness), p.K8, p.K10},
                          {std::min(p.K6, p.thickness), p.K10, top}},
                         {{p.K2, 0, top}});
}

double yValveWeight(const YValve& p) {
    const double pi = WeightPi;
    const double volume = p.thickness * p.K6 * p.K6 + p.thickness * p.K3 * (p.K10 - p.K8) +
                          p.K7 * halfSquared(p.K5) * pi + (p.K8 - p.K7) * halfSquared(p.K4) * pi -
                          (p.K10 + 2 * p.K6) * halfSquared(p.K2) * pi;
    return divide(p.density * volume, 1000000);
}

void requireShape(const CombinationValve& p) {
    const double L = p.q1, second = p.q2 + p.q12;
    requireStepsAndBores(L, {{p.q9, 0, p.q2}, {p.q10, p.q2, second}, {p.q8, second, L}}, {{p.q11, 0, L}});
}

float combinationValveWeight(const CombinationValve& p) {
    const double pi = WeightPi;
    // The radial holes are shortened by 0.67 of the axial bore, the side bores reach to it.
    const double volume = halfSquared(p.q9) * p.q2 + halfSquared(p.q10) * p.q12 +
                          halfSquared(p.q8) * (p.q1 - p.q2 - p.q12) - halfSquared(p.q11) * p.q1 -
                          halfSquared(p.q13) * p.q14 * (p.q3 - p.q11 * 0.67) -
                          halfSquared(p.q7) * 2 * (p.q4 - p.q11);
    const double body = (pi * p.density) * (1.0 / 1000000) * volume;
    const SegmentPi segmentPi{pi, pi};
    const double flat = circularSegmentWeight(p.q9 / 2, p.q5, p.q2, p.density, segmentPi).weight;
    const double sideFlats = circularSegmentWeight(p.q9 / 2, p.q4, p.q6, p.density, segmentPi, 2).weight;
    return toSingle(body - flat - sideFlats);
}

float combinationValveShownWeight(const CombinationValve& part) {
    return toSingle(strictNumber(formatNumber(combinationValveWeight(part), "0.000")));
}

double ringWeight(double meanDiameter, double sectionDiameter, double density) {
    return finite(density * (meanDiameter * (WeightPi * WeightPi * 0.25)) *
                  (sectionDiameter * sectionDiameter) * (1.0 / 1000000));
}

void requireShape(const ThreeBoreSleeve& p) {
    const double L = p.I7, right = L - p.I6;
    requireStepsAndBores(L, {{p.I4, 0, L}}, {{p.I1, 0, p.I5}, {p.I2, p.I5, right}, {p.I3, right, L}});
}

float threeBoreSleeveWeight(const ThreeBoreSleeve& p, LengthUnit unit) {
    const double I1 = p.I1, I2 = p.I2, I3 = p.I3, I4 = p.I4, I5 = p.I5, I6 = p.I6, I7 = p.I7;
    const double volume =
        halfSquared(I4) * I7 - halfSquared(I1) * I5 - halfSquared(I3) * I6 - halfSquared(I2) * (I7 - I5 - I6);
    const double factor = unit == LengthUnit::Inch ? PiInchVolumeFactor : WeightPi;
    return toSingle(factor * p.density * (1.0 / 1000000) * volume);
}

float trapezoidPlateWeight(const TrapezoidPlate& p) {
    const double w50 = p.w50, w51 = p.w51, w52 = p.w52, w53 = p.w53, w54 = p.w54;
    return toSingle(((w53 + w50) * w51 / 2 * w52 * w54) / 1000000);
}

namespace {

// A truncated cone of end diameters d1 and d2 and height h less a bore of diameter b, without π.
double boredConeVolume(double d1, double d2, double h, double b) {
    return (halfSquared(d1) + (halfSquared(d2) + (d1 / 2) * (d2 / 2))) * h / 3 - halfSquared(b) * h;
}

double coneWeight(double volume, double density, LengthUnit unit) {
    const double factor = unit == LengthUnit::Inch ? PiInchVolumeFactor : WeightPi;
    return finite(volume * ((density * factor) * (1.0 / 1000000)));
}

}  // namespace

void requireShape(const ConeByDiameters& p) {
    requireInside(p.U2, std::min(p.U1, p.U3));
}

double coneByDiametersWeight(const ConeByDiameters& p, LengthUnit unit) {
    return coneWeight(boredConeVolume(p.U1, p.U3, p.U4, p.U2), p.density, unit);
}

namespace {

// How much narrower the cone is at its top than at its base: 2·B3·tan a.
double coneTaper(const ConeByHalfAngle& p) {
    const double B3 = p.B3;
    const double a = (WeightPi / 180) * p.halfAngle;
    return B3 * std::tan(a) + B3 * std::tan(a);
}

}  // namespace

float coneSmallEnd(const ConeByHalfAngle& p) {
    const double B4 = p.B4;
    return toSingle(B4 - coneTaper(p));
}

void requireShape(const ConeByHalfAngle& p) {
    requireConeHalfAngle(p.halfAngle);
    requireWithin(coneTaper(p), p.B4);
    if (p.B2 > 0) requireInside(p.B2, coneSmallEnd(p));
}

double coneByHalfAngleWeight(const ConeByHalfAngle& p, LengthUnit unit) {
    return coneWeight(boredConeVolume(coneSmallEnd(p), p.B4, p.B3, p.B2), p.density, unit);
}

void requireShape(const RotaryBody& p) {
    // The flanges (T5 × T1, T9 × T4) and the body T7; the bore T6, and T8 to the depth T3 at the right.
    const double L = p.T10, right = L - p.T4, bore = L - p.T3;
    requireStepsAndBores(L, {{p.T5, 0, p.T1}, {p.T7, p.T1, right}, {p.T9, right, L}},
                         {{p.T6, 0, bore}, {p.T8, bore, L}});
    requireHolesInside(p.T17, p.T18, p.T5);
    requireHolesInside(p.T13, p.T16, p.T9);
}

double rotaryBodyWeight(const RotaryBody& p, LengthUnit unit) {
    const double pi = WeightPi;
    if (unit == LengthUnit::Millimetre) {
        const double volume = (p.T10 - p.T1 - p.T4) * halfSquared(p.T7) + p.T1 * halfSquared(p.T5) +
                              p.T4 * halfSquared(p.T9) - (p.T10 - p.T3) * halfSquared(p.T6) -
                              p.T3 * halfSquared(p.T8) - p.T17 * p.T1 * halfSquared(p.T18) -
                              p.T13 * p.T4 * halfSquared(p.T16);
        return finite(p.T11 * ((p.T12 * (volume * 0.000001)) * pi));
    }
    // In inches every term carries the specific gravity and π, and the unit factor comes last.
    auto term = [&](double length, double d) { return length * (d / 2) * (d / 2) * p.T11 * pi; };
    const double mass = term(p.T10 - p.T1 - p.T4, p.T7) + term(p.T1, p.T5) + term(p.T4, p.T9) -
                        term(p.T10 - p.T3, p.T6) - term(p.T3, p.T8) - p.T17 * term(p.T1, p.T18) -
                        p.T13 * term(p.T4, p.T16);
    return finite(timesInchCubed(p.T12 * (mass * 0.000001)));
}

}  // namespace varnuk
