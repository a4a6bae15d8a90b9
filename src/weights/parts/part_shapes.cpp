#include "weights/parts/part_shapes.h"

#include <algorithm>
#include <vector>

#include "common/shapes.h"

namespace varnuk::parts {

namespace {

// Ends that meet to within this share of the part's length meet.
constexpr double LengthRounding = 1e-6;

std::vector<Stretch> thereOnly(std::initializer_list<Stretch> stretches) {
    std::vector<Stretch> there;
    std::ranges::copy_if(stretches, std::back_inserter(there),
                         [](const Stretch& s) { return s.diameter > 0; });
    return there;
}

// Each stretch within [0, L] and no shorter than nothing; of any two, the one that begins later
// begins where or after the other ends.
void requireOneAfterAnother(const std::vector<Stretch>& stretches, double L, double slack) {
    for (const Stretch& s : stretches) {
        requireWithin(0, s.from + slack);
        requireWithin(s.from, s.to + slack);
        requireWithin(s.to, L + slack);
    }
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        for (std::size_t j = i + 1; j < stretches.size(); ++j) {
            const Stretch& a = stretches[i];
            const Stretch& b = stretches[j];
            requireWithin(std::min(a.to, b.to), std::max(a.from, b.from) + slack);
        }
    }
}

}  // namespace

void requireStepsAndBores(double L, std::initializer_list<Stretch> stepList,
                          std::initializer_list<Stretch> boreList) {
    const double slack = L * LengthRounding;
    const std::vector<Stretch> steps = thereOnly(stepList);
    const std::vector<Stretch> bores = thereOnly(boreList);
    requireOneAfterAnother(steps, L, slack);
    requireOneAfterAnother(bores, L, slack);
    for (const Stretch& bore : bores) {
        for (const Stretch& step : steps) {
            const double common = std::min(bore.to, step.to) - std::max(bore.from, step.from);
            if (common > slack) requireInside(bore.diameter, step.diameter);
        }
    }
}

void requireHolesInside(double count, double hole, double flange) {
    if (count > 0 && hole > 0) requireInside(hole, flange);
}

}  // namespace varnuk::parts
