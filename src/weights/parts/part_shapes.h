#pragma once

// The shapes of the parts the weight panels weigh. A panel reads its boxes with the Accept readers,
// then checks that its numbers together describe a part that can exist, with these rules beside the
// shared ones of common/shapes.h, before its first write: each stops the click with "请输入参数"
// where no such part exists.

#include <initializer_list>

namespace varnuk::parts {

// A stretch of a part's axis, measured from one end face: a step of the outside, or a bore, of
// `diameter` from `from` to `to`. A stretch of diameter 0 is no such step or bore (the user types 0
// for what the part has not), whatever its length.
struct Stretch {
    double diameter;
    double from;
    double to;
};

// A part of length L made of steps and bores along one axis: a stepped shaft, a flanged sleeve. It
// exists when every step and every bore that is there lies within the length with a length of 0 or
// more, no two steps and no two bores take the same stretch of the axis, and each bore is narrower
// than every step it runs through: a bore as wide as a step cuts the part in two there.
//
// The ends are sums of typed lengths, and 0.1 + 0.2 is not 0.3 in binary: ends that meet to within a
// millionth of L meet.
void requireStepsAndBores(double L, std::initializer_list<Stretch> steps,
                          std::initializer_list<Stretch> bores);

// Holes drilled through a flange, where there are any (a count and a diameter above 0), are each
// narrower than the flange.
void requireHolesInside(double count, double hole, double flange);

}  // namespace varnuk::parts
