#pragma once

// The forging sizes the forging window writes from a cell of allowances: the finished size plus (or,
// for a bore, less) the allowance, and for rings and sleeves the allowances and tolerances scaled by
// the wall's coefficient k and multiplier m. Sizes in mm.

#include "forging/ring_tables.h"
#include "forging/sleeve_tables.h"

namespace varnuk::forging {

// A forging size from the finished size: finished + sign × allowance (sign −1 for a bore).
double forgedSize(double finished, int sign, int allowance);

// The rectangular bar's forged height: H + the applied height allowance, widened.
double flatBarForgedHeight(double H, float appliedAllowance);

// A ring's forging, each value held in single precision: the outer diameter D + a, the height
// k × a + H, the bore d − k × a, and the tolerances m × t of the height and the bore, with the wall
// D/2 − d/2 choosing k and m.
struct RingForgingSizes {
    float outerDiameter;
    float height;
    float bore;
    float heightTolerance;
    float boreTolerance;
};
RingForgingSizes ringForgingSizes(float D, float H, float d, const RingCell& cell);

// A sleeve's forging: the outer diameter D + a, the height H + k × a, the bore d − k × a, and the
// tolerances m × t of the height and the bore held in single precision.
struct SleeveForgingSizes {
    double outerDiameter;
    double height;
    double bore;
    float heightTolerance;
    float boreTolerance;
};
SleeveForgingSizes sleeveForgingSizes(double D, double H, double d, const SleeveCell& cell);

}  // namespace varnuk::forging
