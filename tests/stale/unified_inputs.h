#pragma once

// The good inputs the Unified window's kept and extreme tables both start from: ½-13 2A under ASME
// B1.2 with the 1.157 wire, which stands on the flanks, so that every box of the external tab, M and
// the ring gauges included, is written; ½-13 2B under JB/T 10865, whose plugs show their M values and
// wear limits too; the check plugs of 0-1/2-13 2A. The tabs' page numbers beside them.

#include "stale_results.h"

namespace varnuk::test::unified_inputs {

inline constexpr int External = 0;
inline constexpr int Internal = 1;
inline constexpr int CheckPlugs = 3;

inline const std::vector<Input> ExternalThread = {
    {"txtw1", "0.5"}, {"txtw4", "13"}, {"txtd01", "1.157"}, {"Op2", "on"}, {"Option4", "on"}};
inline const std::vector<Input> InternalThread = {
    {"txtw100", "0.5"}, {"txtw400", "13"}, {"txtd02", "1.157"}, {"Op20", "on"}, {"Op6", "on"}};
inline const std::vector<Input> CheckPlug = {{"txtText43", "0"},  {"txtText42", "1"},  {"txtText41", "2"},
                                             {"txtText40", "13"}, {"txtd03", "1.157"}, {"Option2", "on"}};

}  // namespace varnuk::test::unified_inputs
