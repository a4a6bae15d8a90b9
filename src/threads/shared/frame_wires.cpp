#include "threads/shared/frame_wires.h"

namespace varnuk {

bool FrameWires::measures(const WireProfile& profile) {
    const WireRange range = measuringWireRange(profile, pitch_);
    const bool measured = wireCanMeasure(profile, pitch_, wire_);
    ranges_.push_back(range);
    // A gauge truncated so far that no wire measures it has no range to name.
    if (!measured && !firstRefused_ && range.minimum <= range.maximum) firstRefused_ = range;
    if (!measured) refused_ = true;
    return measured;
}

bool FrameWires::measuresGauge(const WireProfile& thread, double majorDiameter, double pitchDiameter,
                               std::optional<double> minorDiameter) {
    return measures(gaugeProfile(thread, pitch_, majorDiameter, pitchDiameter, minorDiameter));
}

std::optional<WireRange> FrameWires::refusedRange() const {
    if (!refused_) return std::nullopt;
    std::optional<WireRange> common = ranges_.front();
    for (const WireRange& range : ranges_) {
        if (common) common = commonWireRange({*common, range});
    }
    return common ? common : firstRefused_;
}

}  // namespace varnuk
