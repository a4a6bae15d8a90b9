#include "threads/acme/acme_limits.h"

#include "common/numbers.h"
#include "threads/acme/acme_thread.h"

namespace varnuk {

namespace {

constexpr double mm = MillimetresPerInch;

}  // namespace

double inchMinimum(double maximumShown, double T) {
    return maximumShown - T;
}

double inchSpanMm(double maximumShown, double minimumShown) {
    return (maximumShown - minimumShown) * mm;
}

// ---- ACME, external thread ------------------------------------------------------------------------

double acmeMajorMinimum(double D, double threadsPerInch) {
    return D - acmeMajorTolerance(threadsPerInch);
}

double acmePitchMaximum(double D, double p, double allowance) {
    return D - 0.5 * p - allowance;
}

double acmeMinorMaximum(double D, double p, double clearance) {
    return D - p - clearance;
}

double acmeMinorMinimum(double maximumShown, double T) {
    return maximumShown - 1.5 * T;
}

double acmeMinorToleranceMm(double T) {
    return 1.5 * T * mm;
}

std::string acmeExternalOverWireText(double pitchMaximumMm, double pitchMaximumShownMm, double wire,
                                     double pitch) {
    const std::string largeAngleM =
        formatNumber(acmeLargeLeadAngleM(pitchMaximumShownMm, wire, pitch), "0.000");
    const std::string angle = formatNumber(acmeLeadAngle(pitch, pitchMaximumShownMm), "0.0000");
    if (strictNumber(angle) <= AcmeLargeLeadAngleThreshold) {
        return defaultNumberText(acmeOverWireM(pitchMaximumMm, wire, pitch));
    }
    return largeAngleM;
}

// ---- ACME, internal thread ------------------------------------------------------------------------

AcmeInternalLimits acmeInternalLimits(double D, double threadsPerInch, double pitch) {
    const double n = threadsPerInch;
    const double P = pitch;
    const double c = acmeMinorClearance(n);
    AcmeInternalLimits out{};
    out.goLength = acmeGoLength(P);
    out.notGoLength = acmeNotGoLength(P);
    out.majorMinimum = D + c;
    out.majorMaximum = (D + c) + c;
    out.majorMinimumMm = (D + c) * mm;
    out.pitchMinimum = D - 0.5 * (1 / n);
    out.pitchMinimumMm = (D - 0.5 * (1 / n)) * mm;
    out.minorMinimum = D - 1 / n;
    out.minorMaximum = (D - 1 / n) + (n >= 12 ? 0.005 : 0.05 / n);
    out.minorMinimumMm = (D - 1 / n) * mm;
    out.notGoMajorMm = (D - (1 / n) / 4) * mm;
    return out;
}

double acmeGoLength(double pitch) {
    return pitch * 8;
}

double acmeNotGoLength(double pitch) {
    return pitch * 5;
}

double acmePlugMajorTolerance(double threadsPerInch) {
    return threadsPerInch <= 10 ? 0.0508 : 0.0254;
}

double acmeInternalPitchMaximum(double D, double threadsPerInch, double T) {
    const double n = threadsPerInch;
    return (D - 0.5 * (1 / n)) + T;
}

double acmeGoPlugMajorMm(double majorMinimumShown, double threadsPerInch) {
    return (majorMinimumShown - (threadsPerInch > 10 ? 0.005 : 0.01)) * mm;
}

double acmePlugMinorMm(double minorMinimumShown) {
    return (minorMinimumShown - 0.01) * mm;
}

double acmeGoPlugWearM(double pitchShown, const acme::PlugGaugeTolerances& plug, double wire, double pitch) {
    return acmeOverWireM(pitchShown - (plug.wgo + plug.tpl / 2), wire, pitch);
}

double acmeNotGoPlugWearM(double pitchShown, const acme::PlugGaugeTolerances& plug, double toleranceShown,
                          double wire, double pitch) {
    return acmeOverWireM((pitchShown - (plug.wng + plug.tpl / 2)) - toleranceShown, wire, pitch);
}

}  // namespace varnuk
