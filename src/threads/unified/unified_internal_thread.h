#pragma once

// The internal Unified thread (classes 1B, 2B, 3B) as its tab computes it: the limits of the major,
// pitch and minor diameters in inches and millimetres, the tool and tapping data, and the GO and NOT
// GO thread plug gauges under ASME B1.2-1983 or JB/T 10865-2008.
//
// The tab writes most values as default text and reads several of them back, so the computation is
// given as the ordered list of box writes; a value read back is the number its text holds.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "threads/shared/measuring_wires.h"
#include "threads/unified/unified_external_thread.h"

namespace varnuk::unified {

// The minor-diameter tolerance TD1 in inches that ASME B1.1 adds to the minimum minor diameter: the
// middle one of its three candidates (each as its text reads), rounded to four decimals as the
// standard prints it. Equal values are their own middle.
double middleValueRule(double c1, double c2, double c3);

struct InternalThreadInput {
    double D;                   // nominal diameter, in
    double n;                   // threads per inch
    double w;                   // actual wire, mm
    UnifiedClass unifiedClass;  // B1, B2 or B3
    GaugeStandard standard;
};

// The two cutting values, written before anything can stop: 刀尖宽度 and 牙形实际高度, in mm.
struct InternalToolData {
    double w25;
    double w24;
};
InternalToolData internalToolData(float p);

// The plug-gauge tolerances of one press: the plain gauge's T and the thread gauges' TPL (A10) and
// diameter tolerance (A4), all in mm; a key without a cell gives none.
struct InternalGaugeTolerances {
    std::optional<double> T;
    std::optional<double> TPL;
    std::optional<double> diameter;
};
InternalGaugeTolerances internalGaugeTolerances(double D, double n);

// Whether the chosen standard finds every tolerance it uses (TPL and the diameter tolerance; T
// under ASME B1.2). Without one of them no plug gauge is shown: a gauge with a tolerance of 0 would
// be wrong.
bool plugGaugesComplete(const InternalGaugeTolerances& tolerances, GaugeStandard standard);

// The 27 boxes of the frame "螺纹规参数".
inline constexpr std::array<const char*, 27> PlugGaugeBoxes = {
    "A1",     "A4",     "A5",     "A13",    "A7",     "A10",    "A3",     "A12",    "A11",
    "A8",     "w32",    "Text3",  "w33",    "Text7",  "Text10", "Text9",  "Text18", "Text140",
    "Text19", "Text21", "Text65", "Text67", "Text68", "Text63", "Text61", "Text64", "Text58"};

// Everything after the tool data, in the order written: the major-diameter row, the pitch and
// minor limits of the class, the gauges (or, where the tolerances are incomplete, the 27 gauge
// boxes emptied) and the tapping data. A minor-diameter tolerance below 0 leaves the minor row and the
// plain gauges empty (written as empty texts). Each plug is judged by its own crest, and by its root
// where the plugs' minor diameter is shown (JB/T): where the wire cannot measure a plug, its M, M's
// tolerance and its wear limit stay empty, and `wireNote` names the wires that measure (mm). Stops
// where D is not above 0 or n is negative, before any write. p is the single-precision pitch.
struct InternalThreadWrites {
    std::vector<BoxText> writes;
    std::string wireNote;  // empty where the wire gives both plugs' M, or no plug is shown
    // Under ASME B1.2, a minor-diameter tolerance below 0 (a pitch too coarse for the B1.1 formula)
    // leaves the minor row and the plain gauges that gauge it empty: the click ends with "螺纹无参数".
    bool plainGaugesMissing = false;
};
InternalThreadWrites internalThreadWrites(const InternalThreadInput& input, float p);

}  // namespace varnuk::unified
