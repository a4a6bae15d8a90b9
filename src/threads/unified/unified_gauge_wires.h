#pragma once

// Which wires measure the gauges of the Unified window: each gauge judged by its own crest, since a
// NOT GO plug or a check plug is truncated near its pitch line, and the note of a frame whose Ms the
// chosen wire does not all give.

#include <optional>
#include <span>

#include "threads/shared/measuring_wires.h"

namespace varnuk::unified {

// The wires that measure one gauge, and whether the chosen one is among them.
struct GaugeWire {
    WireRange range;  // mm
    bool measures;
};

// A 60° gauge of the given major and pitch diameters (mm) for the pitch P (mm), with the wire w (mm).
GaugeWire gaugeWire(double pitch, double majorDiameter, double pitchDiameter, double wire);

// What the note of a frame names: nothing where the wire gives every M of the frame; else the wires
// that give them all, or, where none does, those of the first gauge it cannot measure.
std::optional<WireRange> frameWireNote(std::span<const GaugeWire> gauges);

}  // namespace varnuk::unified
