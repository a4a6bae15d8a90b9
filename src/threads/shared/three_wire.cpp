/*
 * Turns thread sizes into wire diameters, over-wire values, pitches and lead angles, keeping no
 * state between calls. The simple formulas build on halfAngleRadians and the checked divide, which
 * stops the calculation on a zero divisor. largeLeadAngleM only picks the last value of
 * largeLeadAngleSteps, so both give the same M. Regrouping a formula or moving a rounding can
 * change the last digits.
 */
#include "threads/shared/three_wire.h"

#include <cmath>

#include "common/calculation_stop.h"
#include "common/checked.h"
#include "common/numbers.h"

namespace varnuk {

namespace {

// Rounded to six decimals with halves away from zero and read back, as the steps use these values.
double sixDecimals(double value) {
    return strictNumber(formatNumber(value, "0.000000"));
}

double singleIf(bool single, double value) {
    return single ? static_cast<double>(toSingle(value)) : value;
}

}  // namespace

double halfAngleRadians(double profileAngleDegrees, double pi) {
    return ((profileAngleDegrees / 2) * pi) / 180;
}

double halfAngleRadiansDividedFirst(double profileAngleDegrees, double pi) {
    return ((profileAngleDegrees / 2) / 180) * pi;
}

double bestWireDiameter(double pitch, double profileAngleDegrees, double pi) {
    const double beta = halfAngleRadians(profileAngleDegrees, pi);
    // A wire of this size touches the flanks at the pitch line: the groove's half width there, P /
    // 4, equals the wire's radius times cos β.
    return divide(pitch, std::cos(beta) * 2);
}

double threeWireM(double pitchDiameter, double wire, double pitch, double profileAngleDegrees, double pi) {
    const double beta = halfAngleRadians(profileAngleDegrees, pi);
    // For d2 = 10, w = 1.155, P = 2 and 60°, this is about 10 + 3.465 - 1.732 = 11.733.
    return finite((pitchDiameter + wire * (divide(1, std::sin(beta)) + 1)) -
                  (pitch / 2) * divide(1, std::tan(beta)));
}

double threadsPerInchPitch(double threadsPerInch) {
    return divide(MillimetresPerInch, threadsPerInch);
}

double inchPitch(double threadsPerInch) {
    return divide(1, threadsPerInch);
}

double mixedInchDiameter(double whole, double numerator, double denominator, const char* message) {
    if (numerator == 0) return whole;
    // The negated comparison also catches a denominator that is not a number, which a test for 0
    // or less would let through.
    if (numerator < 0 || !(denominator > 0)) stopWith(message);
    return whole + divide(numerator, denominator);
}

std::string inchBestWireText(double threadsPerInch, double profileAngleDegrees, double pi,
                             WirePrecision precision) {
    if (precision == WirePrecision::Double) {
        return defaultNumberText(
            bestWireDiameter(threadsPerInchPitch(threadsPerInch), profileAngleDegrees, pi));
    }
    // Only n and the finished wire are narrowed to single; the pitch and the cosine between them
    // stay in double.
    const float n = toSingle(threadsPerInch);
    const double pitch = threadsPerInchPitch(n);
    const float wire = toSingle(bestWireDiameter(pitch, profileAngleDegrees, pi));
    return blankLedNumberText(wire);
}

double leadAngle(double pitch, double starts, double pitchDiameter, double pi) {
    return std::atan(divide(pitch * starts, pi * pitchDiameter)) * 180 / pi;
}

double largeLeadAngleM(const LargeLeadAngleInput& input, const LargeLeadAngleOptions& options) {
    return largeLeadAngleSteps(input, options).m;
}

LargeLeadAngleSteps largeLeadAngleSteps(const LargeLeadAngleInput& in, const LargeLeadAngleOptions& options) {
    using Y = LargeLeadAngleOptions::SinglePrecisionY;
    const double pi = in.pi;
    const double d2 = in.pitchDiameter;
    const double p = in.pitch;
    const double w = in.wire;
    LargeLeadAngleSteps st{};

    const double beta = options.roundAngles ? sixDecimals(in.halfAngle) : in.halfAngle;
    double c = std::cos(beta);
    double s = std::sin(beta);
    double g = std::tan(beta);
    if (options.roundAngles) {
        // Each function is taken from the already rounded β and rounded separately, so g need not
        // equal s / c exactly.
        c = sixDecimals(c);
        s = sixDecimals(s);
        g = sixDecimals(g);
    }
    st.halfAngle = beta;
    st.cosine = c;
    st.sine = s;
    st.tangent = g;

    // First approximation from the axial section.
    const double u1 = 0.5 * ((divide(d2, c) - divide(p, 2 * s)) + w * divide(1, g));
    const double lead = in.starts * p;
    const auto radius = [&](double u) { return squareRoot(4 * (pi * pi) * (u * u) + lead * lead); };
    const auto x = [&](double u, double r) { return u * c + divide(pi * w * u * s, r); };
    const auto y = [&](double r) { return -divide(lead * w, options.yDivisor * r); };
    st.u1 = u1;
    st.lead = lead;

    const double r1 = radius(u1);
    const double x1 = x(u1, r1);
    // Rounding y here reaches c1 and so the correction; rounding y2 below affects only the final
    // square root.
    const double y1 = singleIf(options.singlePrecisionY == Y::AtStart, y(r1));
    st.r1 = r1;
    st.x1 = x1;
    st.y1 = y1;

    // The two expressions of the contact condition, and the correction from their difference.
    const double cPrime = divide(pi, lead) * ((p / 2 - d2 * g) - divide(2 * pi * w * u1 * c, r1));
    const double c1 = -divide(y1, x1) - divide(2 * pi * u1 * s, lead);
    // One Newton-like step, not repeated: counting only the term of c1 linear in u, cPrime - c1
    // grows by 2πs / lead per unit of u. With lead 6 and s 0.5, a difference of 0.01 moves u by
    // about -0.0191.
    const double deltaU = -divide(lead * (cPrime - c1), 2 * pi * s);
    const double u2 = u1 + deltaU;
    st.cPrime = cPrime;
    st.c1 = c1;
    st.deltaC = cPrime - c1;
    st.deltaU = deltaU;
    st.u2 = u2;

    const double r2 = radius(u2);
    const double x2 = x(u2, r2);
    const double y2 = singleIf(options.singlePrecisionY == Y::AtCorrected, y(r2));
    st.r2 = r2;
    st.x2 = x2;
    st.y2 = y2;
    // The root is the wire centre's distance from the axis; doubling it spans both sides, and w
    // adds half a wire at each end.
    st.m = finite(2 * squareRoot(x2 * x2 + y2 * y2) + w);
    return st;
}

}  // namespace varnuk
