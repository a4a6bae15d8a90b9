#include "threads/shared/frame_wires.h"

#include <algorithm>
#include <limits>

namespace varnuk {

namespace {

std::string joined(const std::vector<std::string>& parts, const char* separator) {
    std::string text;
    for (const std::string& part : parts) text += (text.empty() ? "" : separator) + part;
    return text;
}

NamedWires common(const NamedWires& a, const NamedWires& b) {
    return {std::max(a.minimum, b.minimum), std::min(a.maximum, b.maximum)};
}

// Ms that one wire measures, with the wires that measure them all; or the Ms no wire measures.
struct Group {
    std::vector<std::string> names;
    NamedWires wires;
};

// Each M joins the first group, in the frame's order, whose wires it shares; the Ms that no wire
// measures make one group, where the first of them stands.
std::vector<Group> groupsOf(const std::vector<JudgedM>& ms, const std::vector<NamedWires>& wires) {
    std::vector<Group> groups;
    const auto noWire = [](const Group& group) { return group.wires.none(); };
    for (std::size_t i = 0; i < ms.size(); ++i) {
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
            return wires[i].none() ? noWire(g) : !noWire(g) && !common(g.wires, wires[i]).none();
        });
        if (group == groups.end()) {
            groups.push_back({{ms[i].name}, wires[i]});
        } else {
            group->names.push_back(ms[i].name);
            if (!wires[i].none()) group->wires = common(group->wires, wires[i]);
        }
    }
    return groups;
}

}  // namespace

std::string frameWireNote(const std::vector<JudgedM>& ms) {
    const bool anyMeasured = std::any_of(ms.begin(), ms.end(), [](const JudgedM& m) { return m.measured; });
    const bool everyMeasured = std::all_of(ms.begin(), ms.end(), [](const JudgedM& m) { return m.measured; });
    if (everyMeasured) return {};

    std::vector<NamedWires> wires;
    NamedWires all{std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max()};
    for (const JudgedM& m : ms) {
        wires.push_back(namedWires(m.wires));
        all = common(all, wires.back());
    }
    if (!all.none()) {
        std::vector<std::string> refused;
        for (const JudgedM& m : ms) {
            if (!m.measured) refused.push_back(m.name);
        }
        return (anyMeasured ? joined(refused, "、") : std::string()) + "三针须在 " + namedWiresText(all) +
               " 之间";
    }
    if (ms.size() == 1) return ms.front().name + "无可测三针";

    std::vector<std::string> parts;
    for (const Group& group : groupsOf(ms, wires)) {
        const std::string names = joined(group.names, "、");
        parts.push_back(group.wires.none() ? names + "无可测三针"
                                           : names + " " + namedWiresText(group.wires));
    }
    return "无共用三针：" + joined(parts, "，");
}

bool FrameWires::measures(const WireProfile& profile, const std::string& name) {
    if (!(profile.crestHeight > 0)) return false;
    const bool measured = wireCanMeasure(profile, pitch_, wire_);
    ms_.push_back({name, measuringWireRange(profile, pitch_), measured});
    return measured;
}

bool FrameWires::measuresGauge(const std::string& name, const WireProfile& thread,
                               const GaugeDiameters& gauge) {
    return measures(gaugeProfile(thread, pitch_, gauge.major, gauge.pitch, gauge.minor), name);
}

}  // namespace varnuk
