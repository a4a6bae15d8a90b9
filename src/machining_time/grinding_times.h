#pragma once

// The grinder's times. Dimensions in mm, the grinding allowance a in mm, times in minutes.

namespace varnuk::machining_time {

// Surface grinding to Ra 1.6: (a / 0.2) × (0.075732·L·B + 1181.4) / 1000.
double surfaceGrinding16Time(double length, double width, double allowance);
// Surface grinding to Ra 0.8: (a / 0.3) × (0.075732·L·B + 1181.4) / 1000 + (2·B + 60) / (92 − 0.0866·L).
// Stops where the divisor is zero; beyond L = 92 / 0.0866 the second term turns negative, and where
// it outweighs the first the window shows no time.
double surfaceGrinding08Time(double length, double width, double allowance);

// Cylindrical grinding of an outside diameter.
struct CylindricalGrinding {
    double totalLength;       // Lt
    double smallestDiameter;  // dmin
    double diameter;          // D, computed as 30 at 30 and below
    double length;            // L, computed as 40 at 40 and below
};
// F = 0.00499·D' + 0.001·D'·L' − 0.00553·L' − 0.1686 and T = (1 + 0.01·Lt / dmin) × F.
double cylindricalGrindingTime(const CylindricalGrinding& job);
// Face grinding:
// ((0.040365·D·h + 13.04·h + 0.3248·D + 346.7) / 1000) × ((0.02806·D·h + 1540) / 1000) + 0.15.
double faceGrindingTime(double diameter, double height);
// Internal grinding: (a / 0.2) × (1 + 0.04·L / D) × (0.411878·D·L + 4809.66) / 1000.
double internalGrindingTime(double diameter, double length, double allowance);

}  // namespace varnuk::machining_time
