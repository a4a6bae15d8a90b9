#pragma once

// The over-wire values of one frame and the note that names the wires that measure them. A frame may
// show the M of the thread, of GO and NOT GO plug gauges or of a set of check plugs; each M is judged
// by the profile of what it measures (a NOT GO plug or a check plug truncated near its pitch line
// takes smaller wires than the thread), and where any M is refused the frame's note says which wires
// give it, naming the Ms it speaks of wherever the frame shows more than one.

#include <optional>
#include <string>
#include <vector>

#include "threads/shared/measuring_wires.h"

namespace varnuk {

// One M of a frame as its note sees it: its name as the frame's labels give it ("通规", "止规", "TT",
// "螺纹"; empty in a frame of one M), the wires that measure it and whether the chosen wire did.
struct JudgedM {
    std::string name;
    WireRange wires;
    bool measured;
};

// The note of a frame whose Ms are judged, in the order the frame shows them; empty while every M
// was given. With one M: "三针须在 a–b 之间". With more, where one wire measures every M: that range,
// bare where every M was refused, after the refused Ms' names where some were given ("止规三针须在
// a–b 之间"); where no wire measures every M, one line that says so and names the wires of each M,
// the Ms that share wires grouped in the order the frame shows them ("无共用三针：通规 2.687–2.900，
// 止规 2.301–2.650"), an M that no wire measures as such ("止规无可测三针"). Every limit is rounded
// inward to the thousandth (namedWires), so every wire a note names gives every M it names that
// range for.
std::string frameWireNote(const std::vector<JudgedM>& ms);

// A gauge's diameters as its window shows them; the minor diameter where the window shows one (a
// gauge's shown minor is its largest, so a wire that clears it clears the gauge).
struct GaugeDiameters {
    double major;
    double pitch;
    std::optional<double> minor = std::nullopt;
};

class FrameWires {
  public:
    // The pitch and the chosen wire, in mm (the note names millimetres).
    FrameWires(double pitch, double wire) : pitch_(pitch), wire_(wire) {}

    // Whether the wire measures what has this profile: a thread by its basic profile, a gauge by
    // gaugeProfile. Judge the Ms in the order the frame shows them, each with its name (none where
    // the frame shows one M). A gauge whose crest does not stand above its pitch line cannot be made:
    // it has no M and the note never names it.
    bool measures(const WireProfile& profile, const std::string& name = {});
    // Whether the wire measures a gauge made to the thread's flanks with its own diameters
    // (gaugeProfile): its crest, and its root where its minor diameter is given.
    bool measuresGauge(const std::string& name, const WireProfile& thread, const GaugeDiameters& gauge);

    // The frame's note (frameWireNote): empty while every M asked for was given.
    std::string note() const { return frameWireNote(ms_); }

  private:
    double pitch_;
    double wire_;
    std::vector<JudgedM> ms_;
};

}  // namespace varnuk
