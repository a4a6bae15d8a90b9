#pragma once

// Thread plug gauges for metric internal threads: the gauge tolerances by the pitch-diameter
// tolerance TD2 of the thread, and the sizes of the GO and NOT GO plugs built from them. All in mm.

#include <optional>

#include "common/band_lookup.h"

namespace varnuk {

// ZPL places the GO plug's pitch-diameter zone above the thread's lowest pitch diameter; TPL is the
// plugs' tolerance; WGO and WNG are the wear allowances of the GO and NOT GO plugs.
struct PlugGaugeTolerances {
    double zpl = 0;
    double tpl = 0;
    double wgo = 0;
    double wng = 0;
};

struct PlugGaugeToleranceRow {
    Band td2;
    PlugGaugeTolerances tolerances;
};

// A TD2 on a limit belongs to the band it closes: (0.024, 0.05] and so on. A TD2 of 0.024 or less,
// or above 0.67, has no gauge tolerances.
// clang-format off
inline constexpr PlugGaugeToleranceRow PlugGaugeToleranceTable[] = {
    // TD2 above  at most    ZPL     TPL     WGO      WNG
    {{0.024,      0.05},    {0,      0.006,  0.008,   0.006}},
    {{0.05,       0.08},    {0.002,  0.007,  0.0095,  0.0075}},
    {{0.08,       0.125},   {0.006,  0.009,  0.0125,  0.0095}},
    {{0.125,      0.2},     {0.012,  0.011,  0.0175,  0.0115}},
    {{0.2,        0.315},   {0.016,  0.014,  0.021,   0.015}},
    {{0.315,      0.5},     {0.024,  0.018,  0.027,   0.019}},
    {{0.5,        0.67},    {0.032,  0.022,  0.033,   0.023}},
};
// clang-format on

// The tolerances of the band that holds TD2, compared in double precision; nullopt where none does
// (there are no gauges for such a thread in the table).
std::optional<PlugGaugeTolerances> plugGaugeTolerances(double td2);
// The same for a TD2 held in single precision, compared with the band limits rounded to single
// precision.
std::optional<PlugGaugeTolerances> plugGaugeTolerances(float td2);

// plugGaugeLimits. Each size is the largest size of its gauge; its tolerance is a negative number.
// D and D2 are the basic major and pitch diameters, EI the lower and ES the upper deviation of the
// thread's pitch diameter. The terms are added left to right as written.
double goPlugMajorDiameter(double D, double ei, const PlugGaugeTolerances& t);   // D + EI + ZPL + TPL
double goPlugPitchDiameter(double D2, double ei, const PlugGaugeTolerances& t);  // D2 + EI + ZPL + TPL/2
double notGoPlugMajorDiameter(double D2, double es, const PlugGaugeTolerances& t,
                              double pitch);  // D2 + ES + 1.5·TPL + 2·F1
double notGoPlugPitchDiameter(double D2, double es, const PlugGaugeTolerances& t);  // D2 + ES + TPL
double plugMajorDiameterTolerance(const PlugGaugeTolerances& t);                    // −2·TPL
double plugPitchDiameterTolerance(const PlugGaugeTolerances& t);                    // −TPL
double plugMajorDiameterTolerance(double tpl);                                      // −2·TPL
double plugPitchDiameterTolerance(double tpl);                                      // −TPL
// The over-wire value of a plug: the metric three-wire form d − 1.515·P + 3·w taken at
// d = the plug's pitch diameter + 0.6495·P.
double plugOverWire(double plugPitchDiameter, double pitch, double wire);
// The pitch diameter at which a plug is worn out: pitch diameter − (TPL/2 + wear allowance).
double plugWearLimit(double plugPitchDiameter, double tpl, double wearAllowance);

// Both plugs at once, from numbers (a window that reads its boxes back between the steps calls the
// single sizes above instead).
struct PlugGaugeSizes {
    double majorDiameter;
    double majorDiameterTolerance;
    double pitchDiameter;
    double pitchDiameterTolerance;
    double overWire;
    double wearLimit;
    double minorDiameter;  // at most
};

struct PlugGaugeLimitsInput {
    double D;      // basic major diameter
    double D2;     // basic pitch diameter
    double D1;     // basic minor diameter
    double pitch;  // P
    double ei;     // lower deviation of the pitch diameter
    double es;     // upper deviation of the pitch diameter, EI + TD2
    double wire;   // actual wire size w
    PlugGaugeTolerances tolerances;
};

struct PlugGaugeLimits {
    PlugGaugeSizes go;
    PlugGaugeSizes notGo;
};

PlugGaugeLimits plugGaugeLimits(const PlugGaugeLimitsInput& in);

}  // namespace varnuk
