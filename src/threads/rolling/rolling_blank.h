#pragma once

// The blank of a rolled thread: rolling displaces metal without removing it, so the blank's cross
// section carries the volume of the rolled profile. Lengths in mm.

#include <optional>

namespace varnuk::rolling {

// The blank diameter d0 whose cylinder holds the volume of one pitch of the rolled 60° profile with
// pitch diameter d2, crest diameter da and root diameter df (flat crest and root, flanks at 30° to
// the radius). With da = df = d2 it gives d2. Stops on P = 0 and on a negative radicand.
double rollingBlankDiameter(double P, double d2, double da, double df);

// The largest and the smallest blank of a group, each where its limit leaves a blank. Where the
// largest shows below the smallest (to the three decimals a result box shows: a pitch so coarse for
// a fine grade that the error terms take more than the pitch-diameter tolerance), the two are no
// pair of limits and neither is given.
struct BlankPair {
    std::optional<double> largest;
    std::optional<double> smallest;
};
BlankPair blankPair(const std::optional<double>& largest, const std::optional<double>& smallest);

// The largest tolerance a blank is given: a wider spread between the largest and the smallest blank
// diameter is met by raising the smallest.
inline constexpr double BlankToleranceCap = 0.1;

// The tolerance shown for the spread maximum − minimum of two shown diameters.
constexpr double cappedBlankTolerance(double spread) {
    return spread < BlankToleranceCap ? spread : BlankToleranceCap;
}

// The tolerance of a blank group from its largest and smallest diameter as shown: the capped spread
// maximum − minimum.
constexpr double blankTolerance(double maximumShown, double minimumShown) {
    return cappedBlankTolerance(maximumShown - minimumShown);
}

}  // namespace varnuk::rolling
