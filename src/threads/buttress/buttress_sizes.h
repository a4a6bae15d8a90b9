#pragma once

// The sizes the three buttress windows write, from their basic profiles (buttress_profiles.h) and
// tolerances. The metric window works in mm of the pitch P; the inch windows take D in inches and the
// pitch p = 1/n in inches and show mm. Each window multiplies in its own order, so each has its own
// functions here; the 25.4 stands where its window's formula puts it.

#include "threads/buttress/buttress_tolerances.h"
#include "threads/shared/three_wire.h"

namespace varnuk::buttress {

// The diameters and the two sketch values of an external thread (the metric window copies the
// nominal diameter as typed and has no major here).
struct ButtressExternalSizes {
    double major;
    double pitchDiameter;
    double minor;
    double sketchHeight;
    double sketchCrest;
};

// The diameters of an internal thread (the metric window copies the nominal diameter as typed).
struct ButtressInternalSizes {
    double major;
    double pitchDiameter;
    double minor;
};

// ---- metric buttress, mm --------------------------------------------------------------------------

// w = P × 0.5433.
double metricButtressBestWire(double pitch);
// d − P × 0.75, d − P × 1.735534, P × 0.375, P × 0.263841 (no major).
ButtressExternalSizes metricButtressExternalSizes(double d, double pitch);
// M = (w × 4.4237 + d2) − P × 1.5879, from d2 as shown.
double metricButtressOverWire(double pitchDiameter, double wire, double pitch);
// The lower deviations of the pitch and minor diameters: es as shown − Td2, and −Td3.
struct ButtressLowerDeviations {
    double pitchDiameter;
    double minor;
};
ButtressLowerDeviations metricButtressLowerDeviations(double esShown, const ExternalTolerances& tolerances);
// D − P × 0.75 and D − P × 1.5 (no major).
ButtressInternalSizes metricButtressInternalSizes(double D, double pitch);
// The upper deviation of the internal pitch diameter: EI as shown + TD2.
double metricButtressPitchUpperDeviation(double eiShown, double td2);

// ---- inch buttress, D in inches, results in mm ----------------------------------------------------

// The best wire of both inch profiles: (1 / n) × 0.6143 × 25.4. Stops on n = 0.
double inchButtressBestWire(double threadsPerInch);

// American buttress: 25.4 D, 25.4 (D − 0.6 p), 25.4 (D − 1.32542 p), 25.4 × 0.3 × p,
// 25.4 × 0.0928 × p.
ButtressExternalSizes americanButtressExternalSizes(double D, double p);
// M = E + 3.1569 G − 0.8906 p × 25.4, from E as shown.
double americanButtressOverWire(double pitchDiameter, double wire, double p);
// The allowance es in mm: 25.4 × 0.6667 T2.
double americanButtressAllowance(double T2);
enum class AmericanClass { Two, Three };
// The lower deviation (a magnitude) from es as shown: es + 25.4 T2 for class 2, es + 25.4 × 0.6667 × T2
// for class 3.
double americanButtressLowerDeviation(double esShown, double T2, AmericanClass cls);
// 25.4 (D + 0.12542 p), 25.4 (D − 0.6 p), 25.4 (D − 1.2 p).
ButtressInternalSizes americanButtressInternalSizes(double D, double p);
// The internal pitch and minor tolerance in mm: 25.4 T2 for class 2, 25.4 × (0.6667 T2) for class 3.
double americanButtressInternalTolerance(double T2, AmericanClass cls);

// British Standard buttress: 25.4 D, (D − p × 0.4) × 25.4, (D − p × 1.01172) × 25.4,
// p × 0.2 × 25.4, p × 0.27544 × 25.4.
ButtressExternalSizes britishButtressExternalSizes(double D, double p);
// M = (E + 3.1569 w) − p × 0.8906 × 25.4, from E as shown.
double britishButtressOverWire(double pitchDiameter, double wire, double p);
// (D + 0.21172 / n) × 25.4, (D − 0.4 / n) × 25.4, (D − 0.8 / n) × 25.4. Stops on n = 0.
ButtressInternalSizes britishButtressInternalSizes(double D, double threadsPerInch);
// The tolerance of a class from the medium-class cell in mm: the cell itself for the medium class,
// the cell widened times the class factor for the others.
double bsClassTolerance(float medium, BsClass cls);
// The external lower deviation (a magnitude): es + the class's tolerance.
double bsLowerDeviation(double es, float medium, BsClass cls);

}  // namespace varnuk::buttress
