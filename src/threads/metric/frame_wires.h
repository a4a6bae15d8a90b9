#pragma once

// The over-wire values of one frame and the wire that measures them all. A frame may show the M of
// the thread or of several gauges; each M is judged by the crest of what it measures (a NOT GO plug
// or a check plug truncated near its pitch line takes smaller wires than the thread), and where any
// M is refused the frame's note names the wires that measure every one of them.

#include <optional>
#include <vector>

#include "threads/shared/measuring_wires.h"

namespace varnuk {

class FrameWires {
  public:
    // The pitch and the chosen wire, in mm.
    FrameWires(double pitch, double wire) : pitch_(pitch), wire_(wire) {}

    // Whether the wire measures a thread of this basic profile; the answer counts for the note.
    bool measures(const WireProfile& profile);
    // Whether the wire measures a 60° gauge of this major and pitch diameter (its own crest).
    bool measuresSixtyDegreeGauge(double majorDiameter, double pitchDiameter);

    // The wires the note names: nullopt while every M asked for was given. Otherwise the wires that
    // measure every M of the frame, or where no wire does, those of the first M refused.
    std::optional<WireRange> refusedRange() const;

  private:
    double pitch_;
    double wire_;
    std::vector<WireRange> ranges_;
    bool refused_ = false;
    std::optional<WireRange> firstRefused_;
};

}  // namespace varnuk
