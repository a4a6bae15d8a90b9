#pragma once

// The weights of the parts of the third complex-part weight window. Each formula keeps the order of
// its factors and its own π, on the values as its panel holds them (float for a panel that keeps
// single-precision values, double for one that reads strictly or in double precision); the weight is
// rounded once to its own kind. requireShape, beside each part, stops the click where its numbers
// describe no such part (a bore as wide as a step it runs through, steps or bores longer than the
// part, holes wider than their flange, a cone steeper than its height allows).

#include "weights/parts/weight_panel.h"

namespace varnuk {

// A choke valve body: a vertical body with a top boss, a side run, two equal flanges of 8 bolt holes
// each; P1 ... P13 and p14 as the panel names its boxes.
struct ChokeValve {
    float P1, P2, P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, p14;
    float density;
};
void requireShape(const ChokeValve& part);
float chokeValveWeight(const ChokeValve& part);

// A cylinder crossed by a branch cylinder, both bored through.
struct ThreadedCross {
    double mainDiameter, mainBore, mainLength;        // Text35, Text36, Text37
    double branchLength, branchDiameter, branchBore;  // Text34, Text41, Text40
    double density;                                   // Text38
};
void requireShape(const ThreadedCross& part);
double threadedCrossWeight(const ThreadedCross& part);

// A cast cross: a vertical body with two equal flanges, a horizontal body with two equal flanges of
// another size, bored through both ways.
struct CastCross {
    double verticalFlange, verticalFlangeThickness, verticalHoles, verticalHole;  // Text20, 32, 33, 23
    double verticalBody, verticalLength, verticalBore;                            // Text29, 24, 21
    double sideFlange, sideFlangeThickness, sideHoles, sideHole;                  // Text25, 31, 22, 30
    double sideBody, sideLength, sideBore;                                        // Text27, 28, 26
    double density;                                                               // Text15
};
void requireShape(const CastCross& part);
double castCrossWeight(const CastCross& part);

// A Y-type valve: a plate-like Y body of constant thickness on a neck with a collar, bored along its
// axis; K2 ... K10 and KK2 as the panel names its boxes.
struct YValve {
    double K2, K3, K4, K5, K6, K7, K8, K10;
    double thickness;  // KK2
    double density;    // KK3
};
void requireShape(const YValve& part);
double yValveWeight(const YValve& part);

// A combination valve: three cylinders on one axis with an axial bore, radial holes, two side bores,
// a flat on the main cylinder and two side flats; q1 ... q14 as the panel names its boxes.
struct CombinationValve {
    double q1, q2, q3, q4, q5, q6, q7, q8, q9, q10, q11, q12, q13, q14;
    double density;
};
void requireShape(const CombinationValve& part);
// The weight as the panel holds it, in single precision; stops on a main cylinder of diameter 0 and
// on a flat at or beyond its radius.
float combinationValveWeight(const CombinationValve& part);
// The same as the panel writes it: rounded to three decimals, then held in single precision.
float combinationValveShownWeight(const CombinationValve& part);

// A ring of round section: (π²/4)·D·d², D through the centres of the sections.
double ringWeight(double meanDiameter, double sectionDiameter, double density);

// A sleeve with a bore of three steps: the middle bore takes the rest of the length.
struct ThreeBoreSleeve {
    float I1, I2, I3, I4, I5, I6, I7;
    double density;
};
void requireShape(const ThreeBoreSleeve& part);
float threeBoreSleeveWeight(const ThreeBoreSleeve& part, LengthUnit unit);

// A plate of constant thickness with a trapezoid outline.
struct TrapezoidPlate {
    float w50, w51, w52, w53, w54;
};
float trapezoidPlateWeight(const TrapezoidPlate& part);

// A truncated cone by its two end diameters, with an axial bore through its height.
struct ConeByDiameters {
    float U1, U2, U3, U4;
    float density;
};
void requireShape(const ConeByDiameters& part);
double coneByDiametersWeight(const ConeByDiameters& part, LengthUnit unit);

// A truncated cone by its base diameter, height and half angle (degrees, in either unit), with an
// axial bore.
struct ConeByHalfAngle {
    float B2, B3, B4;
    float halfAngle;
    float density;
};
// The smaller end's diameter, B4 − 2·B3·tan a, held in single precision. Below 0 the side reaches the
// axis within the height: the cone has its point inside the part, and there is no truncated cone.
float coneSmallEnd(const ConeByHalfAngle& part);
// A half angle from 0° (a cylinder) up to, not including, 90°; the side meets the axis at the top face
// at most (a whole cone); a bore narrower than the smaller end.
void requireShape(const ConeByHalfAngle& part);
double coneByHalfAngleWeight(const ConeByHalfAngle& part, LengthUnit unit);

// A tube with a flange at each end, a bore of two steps and drilled flanges; T1 ... T18 as the panel
// names its boxes.
struct RotaryBody {
    double T1, T3, T4, T5, T6, T7, T8, T9, T10;
    double T11;       // specific gravity
    double T12;       // count
    double T13, T16;  // right flange holes
    double T17, T18;  // left flange holes
};
void requireShape(const RotaryBody& part);
double rotaryBodyWeight(const RotaryBody& part, LengthUnit unit);

}  // namespace varnuk
