#include "threads/unified/unified_external_thread.h"

#include <cmath>

#include "common/checked.h"
#include "common/numbers.h"
#include "threads/shared/three_wire.h"

namespace varnuk::unified {

namespace {

constexpr const char* Patterns[] = {"0",       "0.0",      "0.00",      "0.000",     "0.0000",
                                    "0.00000", "0.000000", "0.0000000", "0.00000000"};

constexpr double mm = MillimetresPerInch;

std::string r3(double x) {
    return formatNumber(x, "0.000");
}

// p^(2/3) as the square of exp(ln(p)/3).
double twoThirds(double pitch) {
    const double root = exponential(logarithm(pitch) / 3);
    return root * root;
}

}  // namespace

double roundedTo(double x, int decimals) {
    return strictNumber(formatNumber(x, Patterns[decimals]));
}

UnifiedToolData unifiedToolData(float P) {
    const double pitch = static_cast<double>(P);
    return {pitch * 0.63145 * mm, pitch * 0.16 * mm};
}

ExternalLimits externalLimits(const ExternalThreadInput& input, double Td2, float P) {
    const double D = input.D;
    const double n = input.n;
    const double p = divide(1, n);
    const double Ps = static_cast<double>(P);
    const UnifiedClassFactors& factors = classFactors(input.unifiedClass);
    const double c = factors.pitchTolerance;
    const double m = factors.majorTolerance;
    // threeWireM for 60° with π as 3.1415: the sine and tangent of (60/2)·3.1415/180.
    const auto overWire = [&](double d2) { return threeWireM(d2 * mm, input.w, mm / n, 60, 3.1415); };

    ExternalLimits limits{};
    if (input.unifiedClass == UnifiedClass::A3) {
        const double P23 = twoThirds(Ps);
        limits.w5 = boxValue(D);
        limits.w6 = boxValue(D - roundedTo(0.06 * P23, 4));
        limits.w7 = boxValue(D * mm);
        limits.w8 = boxValue(P23 * 0.06 * mm);
        limits.w9 = boxValue(roundedTo(D - roundedTo(Ps * 0.64951905, 6), 6));
        // The minimum from the maximum as shown, rounded as the standard prints it.
        limits.w10 = boxValue(roundedTo(roundedTo(limits.w9, 4) - roundedTo(0.75 * Td2, 6), 4));
        limits.w11 = boxValue(roundedTo(limits.w9, 4) * mm);
        limits.w12 = boxValue(Td2 * 0.75 * mm);
        limits.Text2 = boxValue(overWire(D - Ps * 0.64952));
        limits.Text5 = boxValue(roundedTo(D, 4) - roundedTo(Ps * 1.19078493, 7));
        return limits;
    }
    // es enters the major diameters and M unrounded, the pitch diameter rounded to four decimals.
    const double es = factors.allowance * Td2;
    const double p23 = twoThirds(p);
    limits.w5 = boxValue(D - es);
    limits.w6 = boxValue(limits.w5 - roundedTo(m * p23, 4));
    limits.w7 = boxValue((D - es) * mm);
    limits.w8 = boxValue(p23 * m * mm);
    limits.w9 = boxValue(D - roundedTo(Ps * 0.64951905, 6) - roundedTo(es, 4));
    limits.w10 = boxValue(limits.w9 - roundedTo(c * Td2, 4));
    limits.w11 = boxValue(roundedTo(limits.w9, 4) * mm);
    limits.w12 = boxValue(Td2 * c * mm);
    limits.Text2 = boxValue(overWire(D - 0.64952 * p - es));
    limits.Text5 = boxValue(roundedTo(D - es, 4) - roundedTo(1.19078493 * p, 7));
    return limits;
}

double unifiedLeadAngle(double n, double w9) {
    const double pitch = divide(mm, n);
    return roundedTo((180 / 3.1415926) * std::atan(divide(pitch, w9 * 3.1415926 * mm)), 4);
}

bool ringGaugesComplete(const UnifiedGaugeTolerances& tolerances, GaugeStandard standard) {
    return tolerances.TR && tolerances.Ta && (standard == GaugeStandard::JbT10865 || tolerances.T);
}

std::string goWearDeviation(double TR) {
    return r3(2 * TR * mm);
}

std::vector<BoxText> ringGaugeLimits(const RingGaugeInput& in) {
    const double D = in.thread.D;
    const double p = divide(1, in.thread.n);
    const double P = static_cast<double>(in.P);
    const UnifiedClass cls = in.thread.unifiedClass;
    const double c = classFactors(cls).pitchTolerance;
    const ExternalLimits& l = in.limits;
    const bool class1A = cls == UnifiedClass::A1;
    const bool class3A = cls == UnifiedClass::A3;
    const auto number = [](double x) { return defaultNumberText(x); };

    std::vector<BoxText> writes;
    const auto put = [&](const char* box, std::string text) { writes.push_back({box, std::move(text)}); };

    if (in.standard == GaugeStandard::AsmeB1_2) {
        // GO ring.
        put("Text16", r3(l.w7 - in.T));
        put("Text15", r3(in.T));
        put("Text600",
            number(class1A ? l.w11 - in.TR * mm : roundedTo(l.w9, 4) * mm - roundedTo(in.TR * mm, 5)));
        for (const char* box : {"Text28", "Text29", "Text30", "Text33"}) put(box, "");
        put("Text700",
            number(class1A ? l.w11 - (P * 0.8660254 / 2) * mm - in.Ta * mm
                           : roundedTo(l.w9, 4) * mm - roundedTo(p * 0.8660254 / 2, 5) * mm - in.Ta * mm));
        for (const char* box : {"Text34", "Text36", "Text11", "Text12"}) put(box, "");
        // NOT GO ring.
        put("Text17", r3(l.w6 * mm));
        put("Text142", r3(in.T));
        put("Text900", number(roundedTo(l.w10, 4) * mm));
        for (const char* box : {"Text44", "Text45", "Text46", "Text47"}) put(box, "");
        put("Text1000", number(class3A ? (roundedTo(l.w10, 8) - roundedTo(P * 0.8660254 / 4, 8)) * mm
                                       : roundedTo(l.w10, 4) * mm - roundedTo(P * 0.8660254 / 4, 5) * mm));
        for (const char* box : {"Text40", "Text41", "Text42", "Text48"}) put(box, "");
    } else {
        const std::string allowanceMm = class3A ? "0" : r3(-in.Td2 * 0.3 * mm);
        const std::string allowanceInch = class3A ? "0" : r3(roundedTo(-0.3 * in.Td2, 4) * mm);
        const double basicPitch = roundedTo(D - P * 0.64951905, 4) * mm;
        // The ASME plain gauges do not belong to a JB/T ring: no earlier press's values stay.
        put("Text16", "");
        put("Text15", "");
        put("Text300", in.w7Text);
        put("Text25", r3(D * mm));
        put("Text26", allowanceMm);
        put("Text600", number(l.w9 * mm - 2 * in.TR * mm));
        put("Text28", class1A ? r3(roundedTo(D - P * 0.64951905, 4) * mm) : r3((D - P * 0.64951905) * mm));
        put("Text29", allowanceInch);
        put("Text30", r3(1.5 * in.TR * mm));
        put("Text33", r3(in.TR * mm));
        put("Text700", number((l.w9 - in.Ta - (p / 4) * 1.732) * mm));
        put("Text34", r3(D * mm - P * 0.64951905 * mm));
        put("Text36", allowanceInch);
        put("Text11", r3(in.Ta * mm));
        put("Text12", r3(class1A ? P * mm : p * mm));
        put("Text17", "");
        put("Text142", "");
        put("Text800", in.w7Text);
        put("Text27", r3(D * mm));
        put("Text35", allowanceMm);
        put("Text900", number(l.w11 - l.w12 - (in.TR * mm) / 2));
        put("Text44", number(basicPitch));
        put("Text45", allowanceInch);
        put("Text46", r3(c * in.Td2 * mm));
        put("Text47", r3(in.TR * mm));
        put("Text1000", number((l.w10 - (P / 8) * 1.732) * mm));
        put("Text40", number(basicPitch));
        put("Text41", allowanceInch);
        put("Text42", r3(c * in.Td2 * mm));
        put("Text48", r3(p * mm));
    }

    put("Text20", "-");
    if (in.standard == GaugeStandard::AsmeB1_2) {
        for (const char* box :
             {"Text300", "Text25", "Text26", "Text800", "Text27", "Text35", "Text20", "Text22"})
            put(box, "");
    }
    put("Text400", number(in.Ta * mm));
    put("Text1400", number(in.Ta * mm));
    put("Text100", number(in.TR * mm));
    put("Text1200", number(in.TR * mm));
    return writes;
}

}  // namespace varnuk::unified
