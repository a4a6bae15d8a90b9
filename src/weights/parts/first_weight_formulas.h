#pragma once

// The weights of the parts of the first complex-part weight window. Each formula is evaluated in
// double precision in the order of its factors, on the values as the panel holds them (float where the
// panel keeps single-precision values, double where it keeps double precision or reads a box
// strictly), and the weight is rounded once to its own kind. In inches every length is in inches and
// the weight is turned into millimetre terms by the panel's form of the inch volume factor.
//
// requireShape, beside each part, stops the click where its numbers describe no such part: a bore
// as wide as a step it runs through, steps or bores longer than the part, holes wider than their
// flange.

#include "weights/parts/weight_panel.h"

namespace varnuk {

// A hollow body with a drilled flange at each end and a plain bore through its length.
struct FlangedBody {
    float D1, T1;  // left flange: diameter, thickness
    float D2, T2;  // right flange
    float Db;      // body between the flanges
    float d;       // bore, through the whole length
    float L;       // total length
    float density;
    double N1, h1;  // holes of the left flange: count, diameter
    double N2, h2;  // holes of the right flange
    double count;
};
void requireShape(const FlangedBody& part);
float flangedBodyWeight(const FlangedBody& part, LengthUnit unit);

// A bush of two outside steps with a bore of two steps.
struct SteppedBush {
    float D1, L1;  // large outside step
    float D2;      // small outside step, over the rest of the length
    float L;       // total length
    float d1, l1;  // first bore step, at the large end
    float d2;      // second bore step, over the rest of the length
    float density;
    double count;
};
void requireShape(const SteppedBush& part);
float steppedBushWeight(const SteppedBush& part, LengthUnit unit);

// A bush with one drilled flange and a plain bore through its length; one part.
struct FlangedBush {
    float D1, T1;  // flange
    float D2;      // body, over the rest of the length
    float L;
    float d;  // bore
    float density;
    double N, h;  // flange holes
};
void requireShape(const FlangedBush& part);
float flangedBushWeight(const FlangedBush& part, LengthUnit unit);

// A cylinder with a blind bore from one end; one part.
struct BlindBoredCylinder {
    float D, L;
    float d, l;  // bore diameter and depth
    float density;
};
void requireShape(const BlindBoredCylinder& part);
double blindBoredCylinderWeight(const BlindBoredCylinder& part, LengthUnit unit);

// A rectangular block drilled through along its height (d1) and, crossing that bore, along its width
// (d2): the second bore is shortened by the overlap with the first.
struct CrossBlock {
    double A, H, B;  // width, height, thickness
    double d1, d2;
    double density;
    double count;
};
// Each bore lies inside the section of the block across it: d1 inside A × B, d2 inside H × B.
void requireShape(const CrossBlock& part);
float crossBlockWeight(const CrossBlock& part, LengthUnit unit);

// A rectangular block with the main bore (d2) through its width and a branch bore (d1) from the top
// face down to it.
struct TeeBlock {
    double A, H, B;
    double d1, d2;
    double density;
    float count;
};
// The branch lies inside A × B, the main bore inside H × B.
void requireShape(const TeeBlock& part);
double teeBlockWeight(const TeeBlock& part, LengthUnit unit);

// A shaft of a flange, a body, a collar with a flat, a step and a second flange; a bore from each end
// and a middle bore joining them; drilled flanges.
struct FlatCollarShaft {
    float D1, T1;  // left flange
    float D2;      // body, over the rest of the length
    float D3, L3;  // collar with the flat
    float D4, L4;  // step between collar and right flange
    float D5, T5;  // right flange
    float L;
    float d1;       // bore from the left end (lenient)
    double l1;      // its depth
    double d3, l3;  // bore from the right end
    double d2;      // middle bore, over the rest of the length
    double N1, h1, N2, h2;
    double P;  // the flat lies at P/2 from the axis
    float density;
};
void requireShape(const FlatCollarShaft& part);
// Stops on a collar of diameter 0 and on a flat farther from the axis than the collar's radius.
float flatCollarShaftWeight(const FlatCollarShaft& part, LengthUnit unit);

// The collar flat's own steps: the weight of the cap of a collar of diameter D3 and length L3 that a
// flat at c = P/2 from the axis cuts off, with the central angle from 2·arccos(c/R) in degrees (the
// arccos written through arctan, with 1.0000000001 under its root).
double collarFlatSegmentWeight(double P, double D3, double L3, double density);

// A shaft of four steps with a flange at each end, a bore through its length and drilled flanges.
struct FourStepShaft {
    float D1, T1;  // left flange
    float D2, L2;  // step next to it
    float D3;      // body, over the rest of the length
    float D4, T4;  // right flange
    float L;
    float d;  // bore
    float density;
    double N1, h1, N2, h2;
};
void requireShape(const FourStepShaft& part);
float fourStepShaftWeight(const FourStepShaft& part, LengthUnit unit);

// A shaft of three steps with a bore through its length.
struct ThreeStepShaft {
    float D1;      // left step, over the rest of the length
    float D2, L2;  // collar
    float D3, L3;  // right step
    float L;
    float d;
    float density;
};
void requireShape(const ThreeStepShaft& part);
float threeStepShaftWeight(const ThreeStepShaft& part, LengthUnit unit);

// A ring with axial through-holes.
struct HoledRing {
    float D, d, H;
    float density;
    double N, h;
    double count;
};
void requireShape(const HoledRing& part);
float holedRingWeight(const HoledRing& part, LengthUnit unit);

}  // namespace varnuk
