#pragma once

// What every machining-time standard shares: a base time in minutes from a polynomial in the
// dimensions, the share that each further pass, hole or stroke adds, and the lathe factor of the
// turning window. Times are in minutes, dimensions in millimetres.

#include <optional>
#include <string_view>

namespace varnuk::machining_time {

// An operation repeated n times costs first × t0 + n × (further × t0), with first + further = 1: one
// repetition costs t0 itself, each further one adds further × t0, and n = 0 leaves first × t0. The
// count is used as typed, a fractional one too; the windows refuse a count below 0 before it gets here.
struct RepeatShare {
    double first;
    double further;

    // t0 × first + n × (t0 × further), in this order.
    constexpr double time(double base, double count) const { return base * first + count * (base * further); }
};

// Turning passes on the lathe and drilled or tapped holes on the radial drill.
inline constexpr RepeatShare PassesAndHoles{0.25, 0.75};
// Face-milling passes on the boring mill; roughing strokes on the shaper, where the base time is
// first multiplied by ShaperStrokeFactor.
inline constexpr RepeatShare MillingPassesAndStrokes{0.15, 0.85};
inline constexpr double ShaperStrokeFactor = 0.73;

// The rough planing time of a face planed in n strokes on the shaper:
// 0.73 × 0.85 × n × base + 0.73 × 0.15 × base; one stroke gives 0.73 × base.
constexpr double shaperRoughTime(double base, double strokes) {
    const RepeatShare& s = MillingPassesAndStrokes;
    return ShaperStrokeFactor * s.further * strokes * base + ShaperStrokeFactor * s.first * base;
}

// The lathe models of the turning window and their time factors.
struct LatheModel {
    const char* name;
    double factor;
};

// clang-format off
inline constexpr LatheModel LatheModelFactor[] = {
    // combo text  factor
    {"C6140",      1},
    {"C630",       1.3},
    {"C6180",      1.4},
    {"C61100",     1.5},
};
// clang-format on

// The factor of the lathe whose name is exactly `text` (case and blanks count), or nullopt.
std::optional<double> latheModelFactor(std::string_view text);

}  // namespace varnuk::machining_time
