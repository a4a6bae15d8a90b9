/*
 * Computes the measurement M over wires, as display text for an external thread and as numbers for
 * a pair of plug gauges. Both paths derive a lead angle, work the large-angle solution, and then
 * let the angle pick between that and the linear small-angle form. No state is kept between calls.
 */
#include "threads/trapezoidal/trapezoidal_over_wire.h"

#include "common/checked.h"
#include "common/numbers.h"
#include "threads/shared/three_wire.h"

namespace varnuk::trapezoidal {

double trapezoidalLeadAngle(double pitch, int starts, double pitchDiameter) {
    return leadAngle(pitch, starts, pitchDiameter, OverWirePi);
}

bool usesLargeLeadAngle(double leadAngleDegrees) {
    return strictNumber(formatNumber(leadAngleDegrees, "0.000")) > 3;
}

double smallAngleM(double pitchDiameter, double wire, double pitch) {
    // For d2 = 18, w = 2 and P = 4 this gives 18 + 9.728 − 7.464 = 20.264.
    return finite((pitchDiameter + 4.864 * wire) - 1.866 * pitch);
}

double largeLeadAngleM(double pitchDiameter, double pitch, int starts, double wire) {
    LargeLeadAngleInput input{};
    input.pitchDiameter = pitchDiameter;
    input.pitch = pitch;
    input.starts = starts;
    input.wire = wire;
    // Half of the 30° profile angle in radians, built from the same π that goes into the input
    // below.
    input.halfAngle = OverWirePi * (30.0 / 2 / 180);
    input.pi = OverWirePi;
    LargeLeadAngleOptions options;
    options.roundAngles = true;
    options.yDivisor = 2;
    options.singlePrecisionY = LargeLeadAngleOptions::SinglePrecisionY::None;
    return varnuk::largeLeadAngleM(input, options);
}

std::string externalOverWireText(double pitchDiameter, double pitch, int starts, double wire) {
    const double d2 = pitchDiameter;
    // Kept ahead of the choice: a stop in the large-angle solution ends the calculation even where
    // the small-angle value would be the one written.
    const double largeM = largeLeadAngleM(d2, pitch, starts, wire);
    if (usesLargeLeadAngle(trapezoidalLeadAngle(pitch, starts, d2))) return formatNumber(largeM, "0.000");
    return defaultNumberText(smallAngleM(d2, wire, pitch));
}

double shownPitchDiameter(double pitchDiameter) {
    // Reading the text back as a number makes later steps calculate with the displayed digits, not
    // the unrounded diameter.
    return strictNumber(formatNumber(defaultNumberText(pitchDiameter), "0.00"));
}

ExternalOverWire externalOverWire(double pitchDiameter, double pitch, int starts,
                                  std::optional<double> measuringWire) {
    ExternalOverWire out;
    if (measuringWire) out.m = externalOverWireText(pitchDiameter, pitch, starts, *measuringWire);
    out.leadAngle = trapezoidalLeadAngle(pitch, starts, pitchDiameter);
    return out;
}

double plugOverWireM(double pitchDiameter, double pitch, int starts, double wire, double leadAngle) {
    const double d2 = pitchDiameter;
    // Only the large-angle value is rounded; the small-angle value returns at full precision.
    const double largeM = strictNumber(formatNumber(largeLeadAngleM(d2, pitch, starts, wire), "0.000"));
    return usesLargeLeadAngle(leadAngle) ? largeM : smallAngleM(d2, wire, pitch);
}

PlugOverWire plugOverWire(double basicPitchDiameter, double goPitchDiameter, double notGoPitchDiameter,
                          double pitch, int starts, const PlugWires& wires) {
    PlugOverWire out;
    // Must be set before the two M values, which read it. Both plugs therefore use the same form
    // even if their own diameters would fall on different sides of 3°.
    out.leadAngle = trapezoidalLeadAngle(pitch, starts, basicPitchDiameter);
    if (wires.go) out.goM = plugOverWireM(goPitchDiameter, pitch, starts, *wires.go, out.leadAngle);
    if (wires.notGo)
        out.notGoM = plugOverWireM(notGoPitchDiameter, pitch, starts, *wires.notGo, out.leadAngle);
    return out;
}

}  // namespace varnuk::trapezoidal
