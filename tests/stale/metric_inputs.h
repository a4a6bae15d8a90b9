#pragma once

// The good inputs the metric windows' stale and kept tables both start from: Form15's internal tab
// and check plugs with M16x2 (6H; 6h), Form22's external tab with M10x1.25 6g and its internal tab
// with M16x2 6H, each with a wire that measures its pitch.

#include "stale_results.h"

namespace varnuk::test::metric_inputs {

inline const std::vector<Input> Internal15 = {
    {"txta", "16"}, {"txtb", "2"}, {"Combo4", "6"}, {"txtd02", "1.157"}};
inline const std::vector<Input> CheckPlugs15 = {
    {"txtZ", "16"}, {"txtX", "2"}, {"Combo5", "6"}, {"Combo3", "h"}, {"txtd03", "1.157"}};
inline const std::vector<Input> External22 = {
    {"txtd", "10"}, {"e", "1.25"}, {"Combo1", "6"}, {"Combo2", "g"}, {"txtd01", "0.724"}};
inline const std::vector<Input> Internal22 = {
    {"m3", "16"}, {"m4", "2"}, {"Combo4", "6"}, {"txtd02", "1.157"}};

}  // namespace varnuk::test::metric_inputs
