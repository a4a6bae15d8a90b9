#pragma once

// The weights of the forging window, in kilograms, from sizes in millimetres and a specific gravity
// in g/cm³. Every circular term is ρ × (l × 0.785375 × d²) / 1 000 000 with 0.785375 standing for
// π/4 (3.1415 / 4), each term divided on its own before terms are added or subtracted. No size is
// refused: a negative length gives a negative term. A result beyond the double range stops the
// calculation.

namespace varnuk::forging {

inline constexpr double PiQuarter = 0.785375;

// A cylinder of diameter d over the length l.
double cylinderWeight(double rho, double l, double d);

// A body of two coaxial cylinders: diameter A over the length p and diameter B over the length q.
double steppedPartWeight(double A, double p, double B, double q, double rho);

// The finished stepped part: the big end D over the length l, the small end d over the rest L − l.
double steppedProductWeight(double D, double l, double d, double L, double rho);
// Its forging: each diameter and the big end's length plus half its tolerance, the small end over
// Lf − lf (the total length's tolerance takes no part in the weight).
double steppedForgingWeight(double Df, double tD, double lf, double tl, double df, double td, double Lf,
                            double rho);

// A solid forging of diameter Df and height (or length) Hf: each plus half its tolerance.
double solidForgingWeight(double rho, double Df, double tD, double Hf, double tH);

// A disc of outer diameter D and height H with a bore d through it.
double discWithHoleWeight(double rho, double D, double H, double d);

// The forging of a disc with a bore: the outer diameter and the height each plus half its tolerance;
// the bore plus half its tolerance over the height less half the height's tolerance.
double discWithHoleForgingWeight(double rho, double Df, double tD, double Hf, double tH, double df,
                                 double td);

// A prism of length L with the sides a and b: ρ × (L × (a × b)) / 1 000 000.
double prismWeight(double rho, double L, double a, double b);

// The forging of a rectangular or a square bar: each side plus half its tolerance.
double prismForgingWeight(double rho, double Lf, double tL, double Hf, double tH, double Bf, double tB);

// The forging of a ring or a sleeve: the outer diameter and the height each plus half its tolerance,
// the bore less half its tolerance, the bore over the same height as the outside.
double hollowForgingWeight(double rho, double Df, double tD, double Hf, double tH, double df, double td);

}  // namespace varnuk::forging
