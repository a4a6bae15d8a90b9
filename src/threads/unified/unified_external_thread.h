#pragma once

// The external Unified thread (classes 1A, 2A, 3A) as its tab computes it: the limits of the major,
// pitch and minor diameters in inches and millimetres, the over-wire value, the lead angle, the tool
// data, and the GO and NOT GO thread ring gauges under ASME B1.2-1983 or JB/T 10865-2008.
//
// The tab writes its intermediate values as default text and reads some of them back, so every value
// here that stands for a box is the number that box gives back: the value to 15 significant digits.

#include <array>
#include <string>
#include <vector>

#include "threads/unified/unified_gauge_tables.h"
#include "threads/unified/unified_rules.h"

namespace varnuk::unified {

// The value x written with `decimals` decimals and read back.
double roundedTo(double x, int decimals);

struct ExternalThreadInput {
    double D;  // nominal diameter, in
    double n;  // threads per inch
    double w;  // actual wire, mm
    UnifiedClass unifiedClass;
};

// Actual thread height and tool tip width in mm from the single-precision pitch.
struct UnifiedToolData {
    double w13;  // 牙形实际高度
    double w14;  // 刀尖宽度
};
UnifiedToolData unifiedToolData(float P);

// The class step: each value as its box holds it before the final formatting.
struct ExternalLimits {
    double w5, w6, w7, w8;     // major: max, min (in), max (mm), tolerance (mm)
    double w9, w10, w11, w12;  // pitch: max, min (in), max (mm), tolerance (mm)
    double Text2;              // over-wire value M, mm
    double Text5;              // maximum minor diameter (UNR), in
};
// Td2 is the six-decimal class-2A tolerance, P the single-precision pitch.
ExternalLimits externalLimits(const ExternalThreadInput& input, double Td2, float P);

// Lead angle in degrees, four decimals, from n and the maximum pitch diameter as shown (four
// decimals). Stops where that diameter is 0.
double unifiedLeadAngle(double n, double w9);

enum class GaugeStandard { AsmeB1_2, JbT10865 };

// The 36 boxes of the GO and NOT GO ring frames.
inline constexpr std::array<const char*, 36> RingGaugeBoxes = {
    "Text16", "Text15",  "Text300",  "Text25",   "Text26", "Text600", "Text1200", "Text28", "Text29",
    "Text30", "Text33",  "Text700",  "Text1400", "Text34", "Text36",  "Text11",   "Text12", "Text22",
    "Text17", "Text142", "Text800",  "Text27",   "Text35", "Text900", "Text100",  "Text44", "Text45",
    "Text46", "Text47",  "Text1000", "Text400",  "Text40", "Text41",  "Text42",   "Text48", "Text20"};

// The ring boxes written without a pattern, which the final pass gives "0.000".
inline constexpr std::array<const char*, 12> RingGaugeFormattedBoxes = {
    "Text44",  "Text40",  "Text100", "Text300",  "Text400",  "Text600",
    "Text700", "Text800", "Text900", "Text1000", "Text1200", "Text1400"};

// Whether the chosen standard finds every tolerance it uses (TR and Ta; T under ASME B1.2). Without
// one of them no ring gauge is shown: a gauge with a tolerance of 0 would be wrong.
bool ringGaugesComplete(const UnifiedGaugeTolerances& tolerances, GaugeStandard standard);

// The GO ring's wear deviation "中径磨损偏差", written before the length of engagement: 2·TR in mm.
std::string goWearDeviation(double TR);

// One write of the ring step: the box's design name and its new text (empty text empties it).
struct BoxText {
    const char* box;
    std::string text;
};

struct RingGaugeInput {
    ExternalThreadInput thread;
    float P;
    double Td2;
    double T, TR, Ta;  // a complete set: T (mm), TR and Ta (in)
    GaugeStandard standard;
    ExternalLimits limits;
    std::string w7Text;  // the text of w7, copied into the JB/T major diameters
};

// The ring step, the "-" of the NOT GO wear box with the emptying of the JB/T boxes under ASME, and
// the four tolerance boxes both standards show, in the order written. Every one of the 36 ring
// boxes except Text22 (written before) is written or emptied.
std::vector<BoxText> ringGaugeLimits(const RingGaugeInput& input);

}  // namespace varnuk::unified
