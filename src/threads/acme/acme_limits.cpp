#include "threads/acme/acme_limits.h"

#include "common/numbers.h"
#include "threads/acme/acme_thread.h"
#include "threads/acme/stub_acme.h"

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
    out.goLength = P * 8;
    out.notGoLength = P * 5;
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

// ---- Stub ACME ------------------------------------------------------------------------------------

StubAcmeWorkedLimits stubAcmeLimits(double D, double threadsPerInch, double T, double minorTolerance,
                                    double allowance) {
    const double n = threadsPerInch;
    const double G = allowance;
    const double E = D - 0.3 * (1 / n);
    const double c = stubAcmeClearance(n);
    StubAcmeWorkedLimits out{};
    out.majorMinimum = D - 0.05 * (1 / n);
    out.majorMm = D * mm;
    out.pitchMaximum = E - G;
    out.pitchMinimum = (E - T) - G;
    out.pitchMaximumMm = (E - G) * mm;
    out.toleranceMm = T * mm;
    out.minorMaximum = (D - 0.6 * (1 / n)) - c;
    out.minorMaximumMm = ((D - 0.6 / n) - c) * mm;
    out.minorToleranceMm = minorTolerance * mm;
    out.internalMajorMinimum = D + c;
    out.internalMajorMaximum = (D + c) + T;
    out.internalMajorMm = (D + c) * mm;
    out.internalPitchMinimum = E;
    out.internalPitchMaximum = E + T;
    out.internalPitchMm = E * mm;
    out.internalMinorMinimum = D - 0.6 / n;
    out.internalMinorMaximum = (D - 0.6 / n) + 0.05 / n;
    out.internalMinorMm = (D - 0.6 / n) * mm;
    return out;
}

double stubAcmeGoPlugMajorMm(double D, double threadsPerInch) {
    const double c = stubAcmeClearance(threadsPerInch);
    return mm * ((D + c) - (threadsPerInch > 10 ? 0.005 : 0.01));
}

double stubAcmePlugMinorMm(double internalMinorMinimumShown) {
    return mm * (internalMinorMinimumShown - 0.01);
}

double stubAcmeNotGoPlugMajorMm(double D, double threadsPerInch) {
    const double n = threadsPerInch;
    return mm * (D - (1 / n) / 8);
}

double stubAcmeMm(double inchesShown) {
    return mm * inchesShown;
}

double stubAcmeGoLength(double pitch) {
    return 8 * pitch;
}

double stubAcmeNotGoLength(double pitch) {
    return 5 * pitch;
}

double stubAcmeExternalOverWireM(double D, double threadsPerInch, double allowance, double wire,
                                 double pitch) {
    const double n = threadsPerInch;
    return acmeOverWireM(mm * ((D - 0.3 * (1 / n)) - allowance), wire, pitch);
}

}  // namespace varnuk
