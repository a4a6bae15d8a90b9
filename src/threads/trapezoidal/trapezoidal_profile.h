#pragma once

// The basic sizes of trapezoidal (30°) threads from the nominal diameter, the pitch P and the crest
// clearance ac, as the trapezoidal window writes them, and the start factor applied to the
// pitch-diameter tolerance. Values in mm.

#include "threads/trapezoidal/trapezoidal_tolerances.h"

namespace varnuk::trapezoidal {

// The external thread's pitch and minor diameters and the two values written on its profile sketch.
struct ExternalThreadSizes {
    double d2;            // d − 0.5 P
    double d3;            // (d − P) − 2 ac
    double sketchHeight;  // 0.5 P + ac, the tooth height
    double sketchCrest;   // 0.366 P − 0.536 ac, the crest width
};
ExternalThreadSizes externalThreadSizes(double d, double pitch, double ac);

// The internal thread's major, pitch and minor diameters.
struct InternalThreadSizes {
    double D4;  // D + 2 ac
    double D2;  // D − 0.5 P
    double D1;  // D − P
};
InternalThreadSizes internalThreadSizes(double D, double pitch, double ac);

// The external thread's single-start base tolerance, with the representative diameter of d held in
// single precision.
double externalBaseTolerance(double d, double pitch);

// The external pitch-diameter tolerance after the start factor, a lower deviation held in single
// precision: factor × (−T0).
float externalStartTolerance(const StartCount& starts, double minusT0);

// The internal pitch-diameter tolerance after the start factor: TD2 × factor.
double internalStartTolerance(double td2, const StartCount& starts);

// The lower deviation of the external pitch diameter: es as the window shows it, plus −T widened.
double pitchDiameterLowerDeviation(double esShown, float minusT);

}  // namespace varnuk::trapezoidal
