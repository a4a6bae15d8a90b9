#pragma once

// Limits and deviations of metric threads formed from a deviation as its box shows it, as the metric
// windows write them. Values in mm.

namespace varnuk {

// A tolerance as the lower deviation it gives: −T.
double lowerDeviationOf(double tolerance);

// A limit of a diameter: the basic size + a deviation as shown.
double diameterLimit(double basic, double deviationShown);

// An external diameter's lower deviation: es as shown + (−T).
double externalLowerDeviation(double esShown, double minusTolerance);

// An internal diameter's upper deviation: EI as shown + T. Stops beyond the double range.
double internalUpperDeviation(double eiShown, double tolerance);

}  // namespace varnuk
