#include "threads/buttress/buttress_sizes.h"

#include "common/checked.h"
#include "common/numbers.h"
#include "threads/buttress/buttress_profiles.h"

namespace varnuk::buttress {

namespace {

constexpr double Mm = MillimetresPerInch;
constexpr const ButtressProfile& Metric = MetricButtressProfile;
constexpr const ButtressProfile& American = AmericanButtressProfile;
constexpr const ButtressProfile& British = BritishButtressProfile;

}  // namespace

// ---- metric buttress --------------------------------------------------------------------------------

double metricButtressBestWire(double pitch) {
    return pitch * Metric.bestWire;
}

ButtressExternalSizes metricButtressExternalSizes(double d, double pitch) {
    const double P = pitch;
    ButtressExternalSizes out{};
    out.pitchDiameter = d - P * Metric.pitchDiameter;
    out.minor = d - P * Metric.externalMinor;
    out.sketchHeight = P * Metric.sketchHeight;
    out.sketchCrest = P * Metric.sketchCrest;
    return out;
}

double metricButtressOverWire(double pitchDiameter, double wire, double pitch) {
    return (wire * Metric.overWireWire + pitchDiameter) - pitch * Metric.overWirePitch;
}

ButtressLowerDeviations metricButtressLowerDeviations(double esShown, const ExternalTolerances& tolerances) {
    return {esShown - tolerances.td2, -tolerances.td3};
}

ButtressInternalSizes metricButtressInternalSizes(double D, double pitch) {
    const double P = pitch;
    ButtressInternalSizes out{};
    out.pitchDiameter = D - P * Metric.pitchDiameter;
    out.minor = D - P * Metric.internalMinor;
    return out;
}

double metricButtressPitchUpperDeviation(double eiShown, double td2) {
    return eiShown + td2;
}

// ---- inch buttress ----------------------------------------------------------------------------------

double inchButtressBestWire(double threadsPerInch) {
    // Both inch profiles share the 7°/45° best-wire factor.
    static_assert(American.bestWire == British.bestWire);
    return divide(1, threadsPerInch) * American.bestWire * Mm;
}

ButtressExternalSizes americanButtressExternalSizes(double D, double p) {
    ButtressExternalSizes out{};
    out.major = Mm * D;
    out.pitchDiameter = Mm * (D - American.pitchDiameter * p);
    out.minor = Mm * (D - American.externalMinor * p);
    out.sketchHeight = Mm * American.sketchHeight * p;
    out.sketchCrest = Mm * American.sketchCrest * p;
    return out;
}

double americanButtressOverWire(double pitchDiameter, double wire, double p) {
    return pitchDiameter + American.overWireWire * wire - American.overWirePitch * p * Mm;
}

double americanButtressAllowance(double T2) {
    return Mm * ButtressAllowance(T2);
}

double americanButtressLowerDeviation(double esShown, double T2, AmericanClass cls) {
    if (cls == AmericanClass::Three) return esShown + Mm * ClassThreeFactor * T2;
    return esShown + Mm * T2;
}

ButtressInternalSizes americanButtressInternalSizes(double D, double p) {
    return {Mm * (D + American.internalMajor * p), Mm * (D - American.pitchDiameter * p),
            Mm * (D - American.internalMinor * p)};
}

double americanButtressInternalTolerance(double T2, AmericanClass cls) {
    const double T = cls == AmericanClass::Three ? ClassThreeFactor * T2 : T2;
    return Mm * T;
}

ButtressExternalSizes britishButtressExternalSizes(double D, double p) {
    ButtressExternalSizes out{};
    out.major = Mm * D;
    out.pitchDiameter = (D - p * British.pitchDiameter) * Mm;
    out.minor = (D - p * British.externalMinor) * Mm;
    out.sketchHeight = p * British.sketchHeight * Mm;
    out.sketchCrest = p * British.sketchCrest * Mm;
    return out;
}

double britishButtressOverWire(double pitchDiameter, double wire, double p) {
    return (pitchDiameter + British.overWireWire * wire) - p * British.overWirePitch * Mm;
}

ButtressInternalSizes britishButtressInternalSizes(double D, double threadsPerInch) {
    const double n = threadsPerInch;
    return {(D + divide(British.internalMajor, n)) * Mm, (D - divide(British.pitchDiameter, n)) * Mm,
            (D - divide(British.internalMinor, n)) * Mm};
}

double bsClassTolerance(float medium, BsClass cls) {
    if (cls == BsClass::Medium) return medium;
    return static_cast<double>(medium) * bsClassFactor(cls);
}

double bsLowerDeviation(double es, float medium, BsClass cls) {
    return es + bsClassTolerance(medium, cls);
}

}  // namespace varnuk::buttress
