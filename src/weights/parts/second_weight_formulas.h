#pragma once

// The weights of the parts of the second complex-part weight window, and the bars, tube and plate
// weighed by material. Each formula keeps the order of its factors and its own π, on the values as
// its panel holds them; in inches the weight is multiplied by 16387.064 last. requireShape, beside
// each part, stops the click where its numbers describe no such part (a bore as wide as a step it
// runs through, steps or bores longer than the part, holes wider than their flange).

#include <array>

#include "weights/parts/weight_panel.h"

namespace varnuk {

// A sleeve with a wide bore from the left end and a narrow one over the rest of the length.
struct TwoBoreSleeve {
    float D, d1, l1, d2, L;
    float density;
};
void requireShape(const TwoBoreSleeve& part);
float twoBoreSleeveWeight(const TwoBoreSleeve& part, LengthUnit unit);

// A sleeve with a bore of three diameters; l2 is measured from the left end face.
struct ThreeStepBoreSleeve {
    double D, L, d1, l1, d2, l2, d3;
    double density;
};
void requireShape(const ThreeStepBoreSleeve& part);
double threeStepBoreSleeveWeight(const ThreeStepBoreSleeve& part, LengthUnit unit);

// A shaft of three outside steps with a bore of two diameters.
struct SteppedBoredShaft {
    float D1, l1, D2, l2, D3, L;
    float d1, lb, d2;
    float density;
};
void requireShape(const SteppedBoredShaft& part);
float steppedBoredShaftWeight(const SteppedBoredShaft& part, LengthUnit unit);

// A flange with a body, a bore of two diameters and through holes in the flange.
struct FlangedPart {
    float Df, T, Db, L;
    float d1, l1, d2;
    float n, h;
    float density;
};
void requireShape(const FlangedPart& part);
float flangedPartWeight(const FlangedPart& part, LengthUnit unit);

// A valve body: a run between two equal end flanges, crossed at its middle by a vertical body bored
// from the top.
struct ValveBody {
    double L, F, T, B, C, H, b, c, k;
    double density;
};
void requireShape(const ValveBody& part);
double valveBodyWeight(const ValveBody& part, LengthUnit unit);

// A block standing on a two-step cylinder, bored through from top to bottom; steel of 7.8.
struct CombinedValve {
    double z, x, v, a, s, n, b, c;
};
void requireShape(const CombinedValve& part);
double combinedValveWeight(const CombinedValve& part);

// Tubes of square and rectangular section.
double squareTubeWeight(double a, double t, double L, double density, LengthUnit unit);
double rectangularTubeWeight(double w, double h, double t, double L, double density, LengthUnit unit);

// A casing head: left flange, a step, the body and a right flange; a counterbore at each end joined
// by a through bore; through holes in the left flange.
struct CasingHead {
    double L, F1, T1, S, ls, B, F2, T2;
    double e1, k1, e, e2, k2;
    double n, h;
    double density;
};
void requireShape(const CasingHead& part);
double casingHeadWeight(const CasingHead& part, LengthUnit unit);

// A weld-neck flange: the neck counts as a cylinder of the mean of its two end radii.
struct WeldNeckFlange {
    double D, T, neck1, neck2, L, b;
    double n, h;
    double density;
};
void requireShape(const WeldNeckFlange& part);
double weldNeckFlangeWeight(const WeldNeckFlange& part, LengthUnit unit);

// The four materials of the section panels, in the order their options stand.
enum class SectionMaterial { CarbonSteel, Copper, Brass, Aluminium };
inline constexpr std::size_t SectionMaterialCount = 4;

// Specific gravity of each material, g/cm³.
inline constexpr std::array<double, SectionMaterialCount> SectionDensity{7.85, 8.9, 8.5, 2.742};

// BarMassCoefficient: kg per metre of length and per mm² of the size squared (d², a², s²).
//                                  碳素钢      紫铜      黄铜      铝
enum class BarShape { Round, Square, Hexagon };
inline constexpr std::array<std::array<double, SectionMaterialCount>, 3> BarMassCoefficient{{
    /* round, per d²   */ {0.006165, 0.00699, 0.006675, 0.002153},
    /* square, per a²  */ {0.00785, 0.0089, 0.0085, 0.002742},
    /* hexagon, per s² */ {0.0068, 0.007709, 0.007363, 0.002375},
}};

double barMassCoefficient(BarShape shape, SectionMaterial material);

// n × size·k·size·L / 1000.
double barWeight(BarShape shape, SectionMaterial material, double size, double L, double count);
// A tube of the material, in single precision as its panel holds it.
float sectionTubeWeight(SectionMaterial material, float D, float d, float L, double count);
double plateWeight(SectionMaterial material, double L, double W, double T, double count);

// A disc cut by two parallel flats at s/2 from its centre. Stops on s = 0 and on s > D.
struct FlattedDisc {
    float D, s, t;
    float density;
};
float flattedDiscWeight(const FlattedDisc& part, LengthUnit unit);

}  // namespace varnuk
