#pragma once

#include <string>

#include "common/calculation_stop.h"
#include "common/numbers.h"
#include "common/shapes.h"

namespace varnuk {

// The thread windows' message where their tables or formulas hold nothing for the thread asked for.
inline constexpr char NoThreadDataMessage[] = "螺纹无参数";

[[noreturn]] inline void noThreadData() {
    stopWith(NoThreadDataMessage);
}

// A pitch too coarse for its diameter (M1×1, ½-1) leaves the thread no core: its minor diameter, the
// root's diameter, comes out at 0 or less, and the limits beside it below 0. No such thread can be
// cut or gauged: the click stops with the window's diameter message before anything is written.
inline void requireThreadCore(double minorDiameter, const std::string& diameterMessage = {}) {
    requireCore(minorDiameter, diameterMessage);
}

// The 60° threads: no root of the thread, its gauges or its tap drill lies deeper than 1.5 H
// (1.299038 P, H = 0.866025 P) below the major diameter, so a thread needs a core below that.
inline void requireSixtyDegreeCore(double majorDiameter, double pitch,
                                   const std::string& diameterMessage = {}) {
    requireThreadCore(majorDiameter - 1.299038 * pitch, diameterMessage);
}

}  // namespace varnuk
