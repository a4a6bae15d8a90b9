#pragma once

// The over-wire values of one frame and the wire that measures them all. A frame may show the M of
// the thread, of GO and NOT GO plug gauges or of a set of check plugs; each M is judged by the profile
// of what it measures (a NOT GO plug or a check plug truncated near its pitch line takes smaller wires
// than the thread), and where any M is refused the frame's note names the wires that measure every
// one of them.

#include <optional>
#include <vector>

#include "threads/shared/measuring_wires.h"

namespace varnuk {

class FrameWires {
  public:
    // The pitch and the chosen wire, in one unit (mm where the note is shown).
    FrameWires(double pitch, double wire) : pitch_(pitch), wire_(wire) {}

    // Whether the wire measures what has this profile: a thread by its basic profile, a gauge by
    // gaugeProfile. The answer counts for the note; judge the Ms in the order the frame shows them.
    bool measures(const WireProfile& profile);
    // Whether the wire measures a gauge made to the thread's flanks with its own major and pitch
    // diameters, and its own minor diameter where given (gaugeProfile).
    bool measuresGauge(const WireProfile& thread, double majorDiameter, double pitchDiameter,
                       std::optional<double> minorDiameter = std::nullopt);

    // The wires the note names: nullopt while every M asked for was given. Otherwise the wires that
    // measure every M of the frame, or where no wire does, those of the first M refused that some
    // wire measures; nullopt where no refused M has any, since a range that names no wire would tell
    // the user nothing true.
    std::optional<WireRange> refusedRange() const;

  private:
    double pitch_;
    double wire_;
    std::vector<WireRange> ranges_;
    bool refused_ = false;
    std::optional<WireRange> firstRefused_;
};

}  // namespace varnuk
