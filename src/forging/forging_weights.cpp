#include "forging/forging_weights.h"

#include "common/checked.h"

namespace varnuk::forging {

double cylinderWeight(double rho, double l, double d) {
    // The volume in the order the weight standards write it: l × π/4, then × d².
    const double volume = finite(l * PiQuarter * finite(d * d));
    return finite(rho * volume) / 1000000;
}

double steppedPartWeight(double A, double p, double B, double q, double rho) {
    return finite(cylinderWeight(rho, p, A) + cylinderWeight(rho, q, B));
}

double solidForgingWeight(double rho, double Df, double tD, double Hf, double tH) {
    return cylinderWeight(rho, Hf + tH / 2, Df + tD / 2);
}

double discWithHoleWeight(double rho, double D, double H, double d) {
    return finite(cylinderWeight(rho, H, D) - cylinderWeight(rho, H, d));
}

double discWithHoleForgingWeight(double rho, double Df, double tD, double Hf, double tH, double df,
                                 double td) {
    return finite(solidForgingWeight(rho, Df, tD, Hf, tH) - cylinderWeight(rho, Hf - tH / 2, df + td / 2));
}

double prismWeight(double rho, double L, double a, double b) {
    return finite(rho * finite(L * finite(a * b))) / 1000000;
}

double hollowForgingWeight(double rho, double Df, double tD, double Hf, double tH, double df, double td) {
    return finite(solidForgingWeight(rho, Df, tD, Hf, tH) - cylinderWeight(rho, Hf + tH / 2, df - td / 2));
}

double steppedProductWeight(double D, double l, double d, double L, double rho) {
    return steppedPartWeight(D, l, d, L - l, rho);
}

double steppedForgingWeight(double Df, double tD, double lf, double tl, double df, double td, double Lf,
                            double rho) {
    return steppedPartWeight(Df + tD / 2, lf + tl / 2, df + td / 2, Lf - lf, rho);
}

double prismForgingWeight(double rho, double Lf, double tL, double Hf, double tH, double Bf, double tB) {
    return prismWeight(rho, Lf + tL / 2, Hf + tH / 2, Bf + tB / 2);
}

}  // namespace varnuk::forging
