#include "machining_time/lathe_times.h"

#include "common/checked.h"
#include "common/numbers.h"
#include "machining_time/time_model.h"

namespace varnuk::machining_time {

double slendernessFactor(double ratio) {
    const SlendernessRow* row =
        lastMatch(SlendernessTable, [ratio](const SlendernessRow& r) { return r.ratio.contains(ratio); });
    return row ? row->k : 0;
}

double outerTurningDiameter(float diameter) {
    return static_cast<double>(diameter) + 0.00001;
}

double outerTurningTime(float diameter, double length, double passes) {
    const double d = outerTurningDiameter(diameter);
    const double k = slendernessFactor(divide(length, d));
    const double x = finite((0.192 * d * length + 1750) / 1000);
    const double t0 = x * 0.3 * k;
    return finite(PassesAndHoles.time(t0, passes));
}

std::string outerTurningTimeText(float diameter, double length, double passes, double latheFactor) {
    // The time is rounded to one decimal before the lathe's factor applies.
    const std::string rounded = formatNumber(outerTurningTime(diameter, length, passes), "0.0");
    if (latheFactor == 1) return rounded;
    return defaultNumberText(strictNumber(rounded) * latheFactor);
}

float boreLengthFactor(double diameter, double length) {
    if (3 * diameter > length) return 1;
    const double ratio = divide(length, diameter);
    return toSingle(1 + 0.00635 * (ratio * ratio));
}

double boreTurningTime(double diameter, double length, double passes) {
    const double b = boreLengthFactor(diameter, length);
    const double x = (length * 2.5 * squareRoot(diameter) * b + 800) / 1000 * 0.82;
    return finite(PassesAndHoles.time(finite(x), passes));
}

std::array<double, 4> boreTurningColumns(double diameter, double length, double passes, double latheFactor) {
    const double p = finite(boreTurningTime(diameter, length, passes) * latheFactor);
    return {p * 1, p * 1.9, p * 3.1, p * 3.9};
}

const ThreadPitchRow* threadPitchRow(double pitch) {
    return lastMatch(ThreadPitchTable, [pitch](const ThreadPitchRow& r) { return r.pitch.contains(pitch); });
}

double triangularThreadTime(double diameter, const ThreadPitchRow& row, double length) {
    double t = row.c1 * 0.076 + 0.09;
    t = t * diameter;
    t = t + static_cast<double>(row.c2) * 2.8;
    t = t - 6.9;
    t = t * length;
    t = t + 1300;
    return finite(t / 600);
}

double trapezoidalThreadTime(double diameter, double pitch, double length) {
    return finite(length / 30 + (pitch * 7 / 3.5 + (diameter * 50 + 120) / 1000));
}

}  // namespace varnuk::machining_time
