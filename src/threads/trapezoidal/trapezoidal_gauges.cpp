#include "threads/trapezoidal/trapezoidal_gauges.h"

#include "common/calculation_stop.h"
#include "threads/metric/plug_gauges.h"
#include "threads/trapezoidal/trapezoidal_profile.h"

namespace varnuk::trapezoidal {

const RingGaugeToleranceRow* ringGaugeRow(double t0, float t) {
    return lastMatch(TrapezoidalRingGaugeToleranceTable, [&](const RingGaugeToleranceRow& row) {
        return t0 <= row.t.upper && t > static_cast<float>(row.t.lower);
    });
}

const RingGaugeToleranceRow* ringGaugeRowOfDeviations(double minusT0, float minusT) {
    return ringGaugeRow(-minusT0, -minusT);
}

RingGaugeTolerances ringGaugeTolerances(const RingGaugeToleranceRow& row, ExternalClass cls) {
    return {row.TR, row.WGO, row.WNG, cls == ExternalClass::h7 ? row.ZRh7 : row.ZRother};
}

RingGaugeLimits ringGaugeLimits(const RingGaugeInputs& in) {
    const RingGaugeTolerances& g = in.gauge;
    const double t = -static_cast<double>(in.minusT);
    RingGaugeLimits out{};
    out.d2 = in.d - 0.5 * in.pitch;
    out.goMajor = in.d + 2 * in.ac;
    out.goPitch = ((out.d2 + in.es) - g.ZR) - g.TR / 2;
    out.goWear = g.WGO + 0.5 * g.TR;
    out.dMinusP = in.d - in.pitch;
    out.halfTR = 0.5 * g.TR;
    out.goMinor = out.dMinusP - 0.5 * g.TR;
    out.notGoPitch = ((in.es + out.d2) - t) - g.TR;
    out.notGoWear = g.WNG + 0.5 * g.TR;
    out.notGoMinor = (((in.es + out.d2) - t) - 1.5 * g.TR) - 0.2 * in.pitch;
    out.f1 = 0.1 * in.pitch;
    out.notGoMinorTolerance = 2 * g.TR;
    out.minusWGO = -g.WGO;
    return out;
}

bool goRingCanBeMade(const RingGaugeLimits& limits) {
    return limits.goMinor < limits.goPitch;
}

const PlugGaugeToleranceRow& plugGaugeTolerances(double t) {
    const PlugGaugeToleranceRow* row = lastMatch(
        TrapezoidalPlugGaugeToleranceTable, [&](const PlugGaugeToleranceRow& r) { return r.t.contains(t); });
    // The bands cover every finite number; only a value that is no number falls through.
    if (!row) throw CalculationStopped();
    return *row;
}

PlugGaugeLimits plugGaugeLimits(double D, double pitch, double ac, double T,
                                const PlugGaugeToleranceRow& plug) {
    const double P = pitch;
    const InternalThreadSizes sizes = internalThreadSizes(D, P, ac);
    PlugGaugeLimits out{};
    out.D4 = sizes.D4;
    out.D2 = sizes.D2;
    out.D1 = sizes.D1;
    const double D2 = out.D2;
    out.goMajor = D + plug.ZPL + plug.TPL;
    out.goPitch = D2 + plug.ZPL + plug.TPL / 2;
    out.goWear = D2 + plug.ZPL - plug.WGO;
    out.notGoMajor = ((D2 + T) + 1.5 * plug.TPL) + 0.2 * P;
    out.notGoPitch = D2 + T + plug.TPL;
    out.notGoWear = D2 + T + plug.TPL / 2 - plug.WNG;
    out.minor = (D - P) - 2 * ac;
    out.f1 = 0.1 * P;
    // The plugs' lower deviations are the metric plugs': −2 TPL and −TPL.
    out.majorLower = plugMajorDiameterTolerance(plug.TPL);
    out.pitchLower = plugPitchDiameterTolerance(plug.TPL);
    return out;
}

}  // namespace varnuk::trapezoidal
