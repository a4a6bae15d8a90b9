#include "threads/acme/stub_acme.h"

#include "common/checked.h"
#include "common/numbers.h"
#include "threads/acme/acme_thread.h"
#include "threads/shared/three_wire.h"

namespace varnuk {

namespace {

constexpr double mm = MillimetresPerInch;

}  // namespace

std::string stubAcmeBestWireText(double threadsPerInch) {
    const float n = toSingle(threadsPerInch);
    const WireRange range = measuringWireRange(StubAcmeProfile, threadsPerInchPitch(n));
    return blankLedNumberText(toSingle((range.minimum + range.maximum) / 2));
}

StubAcmeTolerance stubAcmeTolerance(double D, double threadsPerInch) {
    StubAcmeTolerance tolerance{};
    tolerance.t1 = formatNumber(0.006 * squareRoot(D), "0.00000");
    const double pitchTerm = 0.03 * squareRoot(divide(1, threadsPerInch));
    tolerance.t2 = toSingle(strictNumber(formatNumber(pitchTerm, "0.00000")));
    // The single-precision T2 can lie just below its decimal text; on a half that decides the rounding.
    tolerance.t = formatNumber(strictNumber(tolerance.t1) + static_cast<double>(tolerance.t2), "0.0000");
    tolerance.minorTolerance = strictNumber(tolerance.t1) + pitchTerm;
    return tolerance;
}

double stubAcmeClearance(double threadsPerInch) {
    return threadsPerInch > 10 ? 0.01 : 0.02;
}

std::optional<double> stubAcmeOverride(StubAcmeLimit limit, double D, double threadsPerInch) {
    const StubAcmeOverride* row = lastMatch(StubAcmeOverrides, [&](const StubAcmeOverride& r) {
        return r.limit == limit && r.D == D && r.threadsPerInch == threadsPerInch;
    });
    if (!row) return std::nullopt;
    return row->inches;
}

double stubAcmeGaugePitchTolerance(double threadsPerInch) {
    double inches = 0;
    const StubAcmeGaugePitchRow* row =
        lastMatch(StubAcmeGaugePitchTolerance,
                  [&](const StubAcmeGaugePitchRow& r) { return r.threadsPerInch.contains(threadsPerInch); });
    if (row) inches = row->inches;
    return inches * MillimetresPerInch;
}

double stubAcmeSwitchingAngle(double D, double threadsPerInch, double allowance) {
    const double depth = strictNumber(formatNumber(0.3 * divide(1, threadsPerInch), "0.0000"));
    const double pitchDiameter = MillimetresPerInch * ((D - depth) - allowance);
    return acmeLeadAngle(threadsPerInchPitch(threadsPerInch), pitchDiameter);
}

std::string stubAcmeLargeLeadAngleM(double pitchDiameter, double wire, double pitch,
                                    StubAcmeWireOrdinate ordinate) {
    constexpr double Pi = 3.1415926;
    using Y = LargeLeadAngleOptions::SinglePrecisionY;
    const LargeLeadAngleInput input{.pitchDiameter = pitchDiameter,
                                    .pitch = pitch,
                                    .starts = 1,
                                    .wire = wire,
                                    .halfAngle = Pi * ((AcmeProfileAngle / 2) / 180),
                                    .pi = Pi};
    const LargeLeadAngleOptions options{
        .roundAngles = true,
        .yDivisor = 2,
        .singlePrecisionY = ordinate == StubAcmeWireOrdinate::SingleAtStart ? Y::AtStart : Y::None};
    return formatNumber(largeLeadAngleM(input, options), "0.000");
}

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

double stubAcmeNotGoPlugMajorMm(double D, double threadsPerInch) {
    const double n = threadsPerInch;
    return mm * (D - (1 / n) / 8);
}

double stubAcmeExternalOverWireM(double D, double threadsPerInch, double allowance, double wire,
                                 double pitch) {
    const double n = threadsPerInch;
    return acmeOverWireM(mm * ((D - 0.3 * (1 / n)) - allowance), wire, pitch);
}

}  // namespace varnuk
