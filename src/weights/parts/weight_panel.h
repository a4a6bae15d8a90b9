#pragma once

// What every weight panel shares: the weight of a volume, the unit choice and the literals the
// formulas carry. Each literal stands in its formula as written there, since the order of factors and
// the value of π decide the last digits that the weight boxes show.

namespace varnuk {

// The option pair of a panel. The two options are tested one after the other; the last selected one
// gives the weight.
enum class LengthUnit { Millimetre, Inch };

// π in the weight formulas.
inline constexpr double WeightPi = 3.1415;

// π/4 in cylinder volumes 0.785375 · D² · L (3.1415 / 4).
inline constexpr double PiQuarter = 0.785375;

// Cubic millimetres per cubic inch, 25.4³, in its three written forms: the literal as a last factor,
// the three factors of 25.4 applied last, and folded with π into one constant (the product of the two
// literals, which is not the same double as the decimal 51479.961556).
inline constexpr double InchVolumeFactor = 16387.064;
constexpr double timesInchCubed(double weight) {
    return weight * 25.4 * 25.4 * 25.4;
}
inline constexpr double PiInchVolumeFactor = WeightPi * InchVolumeFactor;

// The share of a crossing bore's diameter taken off the length of a bore that runs into it, so that
// the material both remove is not removed twice.
inline constexpr double BoreOverlapFactor = 0.85;

// x·x, and (x/2)·(x/2): the square of a radius as the formulas form it, from the diameter.
constexpr double square(double x) {
    return x * x;
}
constexpr double halfSquared(double x) {
    return (x / 2) * (x / 2);
}

// Cubic millimetres times grams per cubic centimetre to kilograms.
inline constexpr double KilogramsPerGramMillimetre = 0.000001;
inline constexpr double GramMillimetresPerKilogram = 1000000;

}  // namespace varnuk
