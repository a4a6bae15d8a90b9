#pragma once

// The limits the ACME window writes, from the nominal diameter D in inches, the threads
// per inch n (pitch p = 1/n in inches, P in mm), the allowance and the tolerances. Inch limits are
// rounded by their boxes; several limits are then read back as shown and carried on, so the functions
// that take a value "as shown" receive the box's text read back. Each formula keeps the operand order
// its window writes it in.

#include <string>

#include "threads/acme/acme_gauges.h"

namespace varnuk {

// A minimum limit from its maximum as shown and the tolerance: max − T.
double inchMinimum(double maximumShown, double T);

// The span of two inch limits in mm, from both as shown: (max − min) × 25.4.
double inchSpanMm(double maximumShown, double minimumShown);

// ---- ACME, external thread ------------------------------------------------------------------------

// The major diameter's minimum: D − the major tolerance.
double acmeMajorMinimum(double D, double threadsPerInch);
// The pitch diameter's maximum: D − 0.5 p − A.
double acmePitchMaximum(double D, double p, double allowance);
// The minor diameter's maximum: D − p − c.
double acmeMinorMaximum(double D, double p, double clearance);
// The minor diameter's minimum from its maximum as shown: max − 1.5 T.
double acmeMinorMinimum(double maximumShown, double T);
// The minor diameter's tolerance in mm: 1.5 × T × 25.4.
double acmeMinorToleranceMm(double T);
// M as its box receives it: the small-angle value of the pitch maximum in mm, unrounded, where the
// lead angle of the pitch maximum as shown, to four decimals, is at most 3°; else the large-angle
// value of the shown diameter to three decimals (worked first either way).
std::string acmeExternalOverWireText(double pitchMaximumMm, double pitchMaximumShownMm, double wire,
                                     double pitch);

// ---- ACME, internal thread ------------------------------------------------------------------------

// The internal thread's limits that need no tolerance, with c the minor clearance of n.
struct AcmeInternalLimits {
    double goLength;        // P × 8, the GO plug's thread length in mm
    double notGoLength;     // P × 5, the NOT GO plug's
    double majorMinimum;    // D + c
    double majorMaximum;    // (D + c) + c
    double majorMinimumMm;  // (D + c) × 25.4
    double pitchMinimum;    // D − 0.5 × (1 / n)
    double pitchMinimumMm;  // (D − 0.5 × (1 / n)) × 25.4
    double minorMinimum;    // D − 1 / n
    double minorMaximum;    // (D − 1 / n) + (0.005 from 12 threads per inch, else 0.05 / n)
    double minorMinimumMm;  // (D − 1 / n) × 25.4
    double notGoMajorMm;    // (D − (1 / n) / 4) × 25.4
};
AcmeInternalLimits acmeInternalLimits(double D, double threadsPerInch, double pitch);
// The plugs' thread lengths in mm: P × 8 for the GO plug, P × 5 for the NOT GO plug.
double acmeGoLength(double pitch);
double acmeNotGoLength(double pitch);
// The plugs' major-diameter tolerance in mm: 0.0508 up to 10 threads per inch, else 0.0254.
double acmePlugMajorTolerance(double threadsPerInch);
// The pitch diameter's maximum: (D − 0.5 × (1 / n)) + T.
double acmeInternalPitchMaximum(double D, double threadsPerInch, double T);
// The GO plug's major diameter in mm from the internal major minimum as shown:
// (min − (0.005 above 10 threads per inch, else 0.01)) × 25.4.
double acmeGoPlugMajorMm(double majorMinimumShown, double threadsPerInch);
// Both plugs' minor diameter in mm from the internal minor minimum as shown: (min − 0.01) × 25.4.
double acmePlugMinorMm(double minorMinimumShown);
// The worn GO plug's M, from its pitch diameter as shown: M of (d2 − (WGO + TPL / 2)).
double acmeGoPlugWearM(double pitchShown, const acme::PlugGaugeTolerances& plug, double wire, double pitch);
// The worn NOT GO plug's M, from its pitch diameter and tolerance as shown:
// M of ((d2 − (WNG + TPL / 2)) − tolerance).
double acmeNotGoPlugWearM(double pitchShown, const acme::PlugGaugeTolerances& plug, double toleranceShown,
                          double wire, double pitch);

}  // namespace varnuk
