/*
 * Turns the dimensions and density of a part into its weight: the outside solids are added up,
 * bores and holes are taken off, and what remains is scaled by density, by a unit factor and,
 * where the part has one, by a count. The weight functions do not repeat the shape checks, so a
 * caller runs the matching requireShape first. A step without a length of its own takes what the
 * others leave of L; with steps too long for L that remainder would turn negative and quietly
 * lower the weight. Inch input runs through the same volume formula and is scaled to millimetre
 * terms.
 */
#include "weights/parts/first_weight_formulas.h"

#include <cmath>

#include <algorithm>

#include "common/checked.h"
#include "common/shapes.h"
#include "weights/parts/part_shapes.h"

namespace varnuk {

using parts::requireHolesInside;
using parts::requireStepsAndBores;

void requireShape(const FlangedBody& p) {
    const double L = p.L;
    // Steps and bores are given as diameter, start and end along the axis. With L 200, T1 20 and
    // T2 30 the outside runs 0 to 20, 20 to 170 and 170 to 200, so neighbours share a boundary and
    // leave no gap.
    requireStepsAndBores(L, {{p.D1, 0, p.T1}, {p.Db, p.T1, L - p.T2}, {p.D2, L - p.T2, L}}, {{p.d, 0, L}});
    requireHolesInside(p.N1, p.h1, p.D1);
    requireHolesInside(p.N2, p.h2, p.D2);
}

float flangedBodyWeight(const FlangedBody& p, LengthUnit unit) {
    const double D1 = p.D1, T1 = p.T1, D2 = p.D2, T2 = p.T2, Db = p.Db, d = p.d, L = p.L, rho = p.density;
    const double pi = WeightPi;
    // Keep the order of the factors: regrouping a floating-point product can change its last bits,
    // and with them the rounded result.
    const double volume = halfSquared(D2) * rho * pi * T2 + halfSquared(D1) * rho * pi * T1 +
                          halfSquared(Db) * rho * pi * (L - T1 - T2) - halfSquared(d) * rho * pi * L -
                          p.N1 * (halfSquared(p.h1) * rho * pi * T1) -
                          p.N2 * (halfSquared(p.h2) * rho * pi * T2);
    double weight = p.count * (volume * KilogramsPerGramMillimetre);
    // One factor covers the whole sum because each term is a product of three lengths; the density
    // is not converted.
    if (unit == LengthUnit::Inch) weight = timesInchCubed(weight);
    return toSingle(weight);
}

void requireShape(const SteppedBush& p) {
    const double L = p.L;
    // The outside changes at L1 and the bore at l1, independently. With L1 30 and l1 50 the first
    // bore also runs under the small step from 30 to 50, so d1 has to fit inside D2 as well as D1.
    requireStepsAndBores(L, {{p.D1, 0, p.L1}, {p.D2, p.L1, L}}, {{p.d1, 0, p.l1}, {p.d2, p.l1, L}});
}

float steppedBushWeight(const SteppedBush& p, LengthUnit unit) {
    const double D1 = p.D1, L1 = p.L1, D2 = p.D2, L = p.L, d1 = p.d1, l1 = p.l1, d2 = p.d2, rho = p.density;
    const double pi = WeightPi;
    const double volume = halfSquared(D2) * pi * rho * (L - L1) + halfSquared(D1) * pi * rho * L1 -
                          halfSquared(d1) * pi * rho * l1 - halfSquared(d2) * pi * rho * (L - l1);
    // In inches the count comes after the unit factor.
    const double weight = unit == LengthUnit::Inch
                              ? timesInchCubed(volume * KilogramsPerGramMillimetre) * p.count
                              : p.count * (volume * KilogramsPerGramMillimetre);
    return toSingle(weight);
}

void requireShape(const FlangedBush& p) {
    const double L = p.L;
    requireStepsAndBores(L, {{p.D1, 0, p.T1}, {p.D2, p.T1, L}}, {{p.d, 0, L}});
    requireHolesInside(p.N, p.h, p.D1);
}

float flangedBushWeight(const FlangedBush& p, LengthUnit unit) {
    const double D1 = p.D1, T1 = p.T1, D2 = p.D2, L = p.L, d = p.d, rho = p.density;
    const double pi = WeightPi;
    // The holes pierce the flange alone, so their depth is T1 and not L.
    const double volume = halfSquared(D2) * rho * pi * (L - T1) + halfSquared(D1) * rho * pi * T1 -
                          halfSquared(d) * rho * pi * L - p.N * halfSquared(p.h) * T1 * pi * rho;
    double weight = volume * KilogramsPerGramMillimetre;
    if (unit == LengthUnit::Inch) weight = timesInchCubed(weight);
    return toSingle(weight);
}

void requireShape(const BlindBoredCylinder& p) {
    requireStepsAndBores(p.L, {{p.D, 0, p.L}}, {{p.d, 0, p.l}});
}

double blindBoredCylinderWeight(const BlindBoredCylinder& p, LengthUnit unit) {
    const double D = p.D, L = p.L, d = p.d, l = p.l, rho = p.density;
    const double pi = WeightPi;
    const double volume = halfSquared(D) * pi * rho * L - halfSquared(d) * pi * rho * l;
    double weight = volume * KilogramsPerGramMillimetre;
    if (unit == LengthUnit::Inch) weight = timesInchCubed(weight);
    // The result stays in double precision here, without the rounding to single.
    return finite(weight);
}

void requireShape(const CrossBlock& p) {
    // A bore is limited by the shorter side of the section it crosses: with A 80 and B 50, d1 is
    // held against 50.
    requireInside(p.d1, std::min(p.A, p.B));
    requireInside(p.d2, std::min(p.H, p.B));
}

float crossBlockWeight(const CrossBlock& p, LengthUnit unit) {
    const double pi = WeightPi;
    const double k = p.count * p.density;
    // The first bore is taken off over the full height H. The second loses a share of d1 from its
    // length A, since the material where the two cross is already gone and would otherwise be
    // subtracted twice.
    const double volume = p.B * (p.H * p.A) - p.H * (pi * halfSquared(p.d1)) -
                          (pi * halfSquared(p.d2)) * (p.A - BoreOverlapFactor * p.d1);
    double weight = (k * volume) / GramMillimetresPerKilogram;
    if (unit == LengthUnit::Inch) weight = InchVolumeFactor * weight;
    return toSingle(weight);
}

void requireShape(const TeeBlock& p) {
    requireInside(p.d1, std::min(p.A, p.B));
    requireInside(p.d2, std::min(p.H, p.B));
}

double teeBlockWeight(const TeeBlock& p, LengthUnit unit) {
    const double pi = WeightPi;
    const double rho = p.density;
    // The branch reaches from the top face to the main bore, so its depth is half of what H leaves
    // after the overlap share of d2. The main bore is taken off over the full width A.
    const double mass = ((p.A * p.H) * p.B) * rho -
                        ((p.H - BoreOverlapFactor * p.d2) / 2) * (rho * (pi * halfSquared(p.d1))) -
                        p.A * (rho * (pi * halfSquared(p.d2)));
    double weight = static_cast<double>(p.count) * (mass / GramMillimetresPerKilogram);
    if (unit == LengthUnit::Inch) weight = InchVolumeFactor * weight;
    return finite(weight);
}

void requireShape(const FlatCollarShaft& p) {
    const double L = p.L;
    // From the right end face: the right flange, the step, the collar; the body takes the rest.
    const double flange = L - p.T5, step = flange - p.L4, collar = step - p.L3;
    // With L 300, T5 20, L4 50 and L3 40 the boundaries fall at 280, 230 and 190, so the body runs
    // from T1 to 190.
    requireStepsAndBores(L,
                         {{p.D1, 0, p.T1},
                          {p.D2, p.T1, collar},
                          {p.D3, collar, step},
                          {p.D4, step, flange},
                          {p.D5, flange, L}},
                         {{p.d1, 0, p.l1}, {p.d2, p.l1, L - p.l3}, {p.d3, L - p.l3, L}});
    requireHolesInside(p.N1, p.h1, p.D1);
    requireHolesInside(p.N2, p.h2, p.D5);
}

// Takes the circular sector over the flat's chord and subtracts the triangle between chord and
// axis. For D3 100 and P 60 the angle is about 106.26 degrees, the sector about 2318 and the
// triangle 30 * 80 / 2 = 1200, which leaves a cap of about 1118. P 0 cuts away half the collar.
double collarFlatSegmentWeight(double P, double D3, double L3, double density) {
    const double x = divide(P / 2, D3 / 2);
    // At P equal to D3, x is 1 and the small excess keeps the root at about 0.00001 instead of 0,
    // so the division below still works and the angle comes out close to 0.
    const double root = squareRoot(-x * x + 1.0000000001);
    const double theta = (2 * std::atan(1.0) + std::atan(divide(-x, root))) * 2 * (180 / 3.1415926);
    const double R = D3 / 2;
    const double c = P / 2;
    const double sector = theta * (R * R * 3.1415926 / 360);
    const double triangle = c * (squareRoot(R * R - c * c) * 2) / 2;
    return (sector - triangle) * density * L3 * (1 / 1000000.0);
}

float flatCollarShaftWeight(const FlatCollarShaft& p, LengthUnit unit) {
    const double D1 = p.D1, T1 = p.T1, D2 = p.D2, D3 = p.D3, L3 = p.L3, D4 = p.D4, L4 = p.L4, D5 = p.D5,
                 T5 = p.T5, L = p.L, d1 = p.d1, rho = p.density;
    const double q = PiQuarter;
    const double e6 = GramMillimetresPerKilogram;
    // Computed in the same terms as the other pieces and subtracted before the inch factor, so
    // that the factor covers the cap too.
    const double segment = collarFlatSegmentWeight(p.P, D3, L3, rho);
    // The collar is counted as a full disc and the cap comes off at the end. The middle bore fills
    // what the end bores leave: L 300, l1 100 and l3 80 give it 120.
    double weight = square(D1) * (rho * q) * T1 / e6 + (L - T1 - T5 - L4 - L3) * (D2 * q * D2 * rho) / e6 +
                    square(D3) * (L3 * q) * rho / e6 + square(D4) * (L4 * q) * rho / e6 +
                    square(D5) * (T5 * q) * rho / e6 - square(d1) * (p.l1 * q) * rho / e6 -
                    p.N1 * (square(p.h1) * (T1 * q) * rho) / e6 -
                    p.N2 * (square(p.h2) * (T5 * q) * rho) / e6 - p.l3 * q * square(p.d3) * rho / e6 -
                    ((L - p.l1) - p.l3) * q * square(p.d2) * rho / e6 - segment;
    if (unit == LengthUnit::Inch) weight = weight * InchVolumeFactor;
    return toSingle(weight);
}

void requireShape(const FourStepShaft& p) {
    const double L = p.L, step = p.T1 + p.L2;
    requireStepsAndBores(
        L, {{p.D1, 0, p.T1}, {p.D2, p.T1, step}, {p.D3, step, L - p.T4}, {p.D4, L - p.T4, L}}, {{p.d, 0, L}});
    requireHolesInside(p.N1, p.h1, p.D1);
    requireHolesInside(p.N2, p.h2, p.D4);
}

float fourStepShaftWeight(const FourStepShaft& p, LengthUnit unit) {
    const double D1 = p.D1, T1 = p.T1, D2 = p.D2, L2 = p.L2, D3 = p.D3, D4 = p.D4, T4 = p.T4, L = p.L,
                 d = p.d, rho = p.density;
    // This sums squared diameters times lengths; the quarter of pi common to all terms enters
    // once, through k.
    const double volume = (L - T1 - L2 - T4) * square(D3) + (L2 * square(D2) + T1 * square(D1)) +
                          T4 * square(D4) - L * square(d) - p.N1 * (T1 * square(p.h1)) -
                          p.N2 * (T4 * square(p.h2));
    const double k = rho * WeightPi * 0.25;
    // Both branches multiply the same quantities, but in a different order, which can differ in
    // the last bits.
    const double weight = unit == LengthUnit::Inch
                              ? k * volume * KilogramsPerGramMillimetre * InchVolumeFactor
                              : volume * k * KilogramsPerGramMillimetre;
    return toSingle(weight);
}

void requireShape(const ThreeStepShaft& p) {
    const double L = p.L, collar = L - p.L3 - p.L2;
    requireStepsAndBores(L, {{p.D1, 0, collar}, {p.D2, collar, L - p.L3}, {p.D3, L - p.L3, L}},
                         {{p.d, 0, L}});
}

float threeStepShaftWeight(const ThreeStepShaft& p, LengthUnit unit) {
    const double D1 = p.D1, D2 = p.D2, L2 = p.L2, D3 = p.D3, L3 = p.L3, L = p.L, d = p.d, rho = p.density;
    // For D1 50, D2 70, L2 20, D3 40, L3 30, L 100 and d 20 the left step is 50 long and the sum
    // is 125000 + 98000 + 48000 - 40000 = 231000, before density and the quarter of pi.
    const double volume = (L - L2 - L3) * square(D1) + L2 * square(D2) + L3 * square(D3) - L * square(d);
    double weight = volume * (rho * WeightPi * 0.25) * KilogramsPerGramMillimetre;
    if (unit == LengthUnit::Inch) weight = weight * InchVolumeFactor;
    return toSingle(weight);
}

void requireShape(const HoledRing& p) {
    requireInside(p.d, p.D);
    requireHolesInside(p.N, p.h, p.D);
}

float holedRingWeight(const HoledRing& p, LengthUnit unit) {
    const double D = p.D, d = p.d, H = p.H, rho = p.density;
    const double e6 = GramMillimetresPerKilogram;
    const double k = rho * PiQuarter;
    // Bore and holes both run through the full height H, so each is subtracted over H, and the
    // count multiplies the finished ring.
    double weight =
        p.count * (square(D) * k * H / e6 - H * (k * square(d)) / e6 - p.N * (square(p.h) * k * H) / e6);
    if (unit == LengthUnit::Inch) weight = weight * InchVolumeFactor;
    return toSingle(weight);
}

}  // namespace varnuk
