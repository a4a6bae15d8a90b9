#pragma once

// The thread gauges of trapezoidal threads: the GO and NOT GO ring gauges of the external thread and
// the plug gauges of the internal thread, with their tolerances by the thread's pitch-diameter
// tolerance. Values in mm.

#include "common/band_lookup.h"
#include "threads/trapezoidal/trapezoidal_tolerances.h"

namespace varnuk::trapezoidal {

// The ring-gauge tolerances by the band of the pitch-diameter tolerance. ZR has its own column for
// class 7h; TR, WGO and WNG are the same for every class.
struct RingGaugeToleranceRow {
    Band t;
    double TR;
    double WGO;
    double WNG;
    double ZRh7;
    double ZRother;  // 7e, 8e and 8c
};
// clang-format off
inline constexpr RingGaugeToleranceRow TrapezoidalRingGaugeToleranceTable[] = {
    // band of T      TR     WGO    WNG    ZR 7h   ZR 7e 8e 8c
    {{0,    0.125},  0.02,  0.023, 0.017, 0.038,  0.003},
    {{0.125, 0.2},   0.026, 0.03,  0.022, 0.0445, 0.012},
    {{0.2,  0.315},  0.033, 0.037, 0.028, 0.0525, 0.017},
    {{0.315, 0.5},   0.042, 0.048, 0.036, 0.063,  0.029},
    {{0.5,  0.8},    0.054, 0.06,  0.045, 0.075,  0.04},
    {{0.8,  1.18},   0.066, 0.072, 0.054, 0.09,   0.048},
    {{1.18, 1.7},    0.08,  0.09,  0.068, 0.117,  0.058},
    {{1.7,  2.4},    0.096, 0.108, 0.081, 0.142,  0.07},
};
// clang-format on

// The four tolerances of a ring gauge for a class.
struct RingGaugeTolerances {
    double TR;
    double WGO;
    double WNG;
    double ZR;
};

// The row's upper limit is tested on T0, the tolerance before the start factor, in double
// precision; its lower limit on T, the tolerance after it, in single precision. With one start this
// is the band of T; with several it is the band that holds T as long as T0 stays within 2.4. The
// last matching row wins; none matches for T0 above 2.4 or T of 0.
const RingGaugeToleranceRow* ringGaugeRow(double t0, float t);
RingGaugeTolerances ringGaugeTolerances(const RingGaugeToleranceRow& row, ExternalClass cls);
// The same row from the two tolerances as the external click holds them, lower deviations −T0 and −T.
const RingGaugeToleranceRow* ringGaugeRowOfDeviations(double minusT0, float minusT);

// What the ring sizes are formed from, as the external thread's click holds them.
struct RingGaugeInputs {
    double d;      // nominal diameter
    double pitch;  // P
    double es;     // upper deviation of the pitch diameter, as shown
    float minusT;  // pitch-diameter tolerance after the start factor, negative
    double ac;     // crest clearance
    RingGaugeTolerances gauge;
};

struct RingGaugeLimits {
    double d2;                   // d − 0.5 P, the basic pitch diameter
    double goMajor;              // d + 2 ac, lower limit of both rings
    double goPitch;              // ((d2 + es) − ZR) − TR / 2
    double goWear;               // WGO + 0.5 TR
    double dMinusP;              // d − P
    double halfTR;               // 0.5 TR
    double goMinor;              // (d − P) − 0.5 TR
    double notGoPitch;           // ((es + d2) − T) − TR
    double notGoWear;            // WNG + 0.5 TR
    double notGoMinor;           // (((es + d2) − T) − 1.5 TR) − 0.2 P
    double f1;                   // 0.1 P
    double notGoMinorTolerance;  // 2 TR
    double minusWGO;             // −WGO, the GO wear line's first term
};

// The sums run left to right as the worked lines show them; T is the single-precision value widened.
RingGaugeLimits ringGaugeLimits(const RingGaugeInputs& in);

// A ring's minor diameter lies below its pitch diameter, or the ring has no flanks to gauge with. The
// GO ring's pitch diameter stands 0.5 P + es − ZR above its minor: on the finest pitches (0.05 mm in
// 7h; 0.1 mm where es is below 0) ZR and es take it down to the minor, and no such ring can be made. The NOT
// GO ring's minor lies 0.5 TR + 0.2 P below its pitch diameter on every thread.
bool goRingCanBeMade(const RingGaugeLimits& limits);

// The plug-gauge tolerances by the band of the multi-start pitch-diameter tolerance T; the bands
// cover every number, the first without a lower and the last without an upper limit.
struct PlugGaugeToleranceRow {
    Band t;
    double TPL;  // manufacturing tolerance of both plugs
    double ZPL;  // middle of the GO plug's pitch-diameter zone above the thread's lower limit
    double WGO;  // wear allowance of the GO plug
    double WNG;  // wear allowance of the NOT GO plug
};
// clang-format off
inline constexpr PlugGaugeToleranceRow TrapezoidalPlugGaugeToleranceTable[] = {
    // band of T     TPL    ZPL    WGO    WNG
    {atMost(0.125),  0.013, 0.009, 0.018, 0.014},
    {{0.125, 0.2},   0.016, 0.017, 0.025, 0.017},
    {{0.2,  0.315},  0.02,  0.023, 0.03,  0.022},
    {{0.315, 0.5},   0.026, 0.035, 0.039, 0.028},
    {{0.5,  0.8},    0.032, 0.046, 0.048, 0.033},
    {{0.8,  1.18},   0.038, 0.054, 0.057, 0.039},
    {{1.18, 1.7},    0.048, 0.064, 0.072, 0.049},
    {above(1.7),     0.058, 0.076, 0.087, 0.06},
};
// clang-format on

// The row whose band holds T (always one).
const PlugGaugeToleranceRow& plugGaugeTolerances(double t);

// The internal thread's diameters and its plug sizes, as the internal thread's click shows them.
struct PlugGaugeLimits {
    double D4;          // D + 2 ac, the major diameter
    double D2;          // D − 0.5 P, the basic pitch diameter
    double D1;          // D − P, the minor diameter
    double goMajor;     // D + ZPL + TPL
    double goPitch;     // D2 + ZPL + TPL / 2
    double goWear;      // D2 + ZPL − WGO
    double notGoMajor;  // ((D2 + T) + 1.5 TPL) + 0.2 P
    double notGoPitch;  // D2 + T + TPL
    double notGoWear;   // D2 + T + TPL / 2 − WNG
    double minor;       // (D − P) − 2 ac, of both plugs
    double f1;          // 0.1 P
    double majorLower;  // −2 TPL, the lower deviation of both plugs' major diameters
    double pitchLower;  // −TPL, the lower deviation of both plugs' pitch diameters
};

// The sums run left to right as the worked lines show them; T is the pitch-diameter tolerance after
// the start factor.
PlugGaugeLimits plugGaugeLimits(double D, double pitch, double ac, double T,
                                const PlugGaugeToleranceRow& plug);

}  // namespace varnuk::trapezoidal
