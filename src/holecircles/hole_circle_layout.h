#pragma once

// Hole coordinates on a bolt circle. The origin is the circle's centre, X to the right and Y up;
// holes are counted counterclockwise from the positive X axis. Each coordinate box shows the
// magnitude of one coordinate of one hole and its sign label the sign, so a box is described by its
// function (R·cos α, R·sin α, or R itself for a hole on an axis) of the hole's reference angle α,
// the acute angle between the hole's radius and the X axis.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace varnuk::holecircles {

// A reference angle enters its sine or cosine as piTimesDegrees / 180: the product α·π is one stored
// literal, computed with π = 3.1415926. The literals are the calculation; α is only their name.
struct ReferenceAngle {
    double degrees;
    double piTimesDegrees;
};

inline constexpr ReferenceAngle Angle11_25{11.25, 35.34291675};
inline constexpr ReferenceAngle Angle15{15, 47.123889};
inline constexpr ReferenceAngle Angle18{18, 56.5486668};
inline constexpr ReferenceAngle Angle22_5{22.5, 70.6858335};
inline constexpr ReferenceAngle Angle30{30, 94.247778};
inline constexpr ReferenceAngle Angle33_75{33.75, 106.02875025};
inline constexpr ReferenceAngle Angle36{36, 113.0973336};
inline constexpr ReferenceAngle Angle45{45, 141.371667};
inline constexpr ReferenceAngle Angle54{54, 169.6460004};
inline constexpr ReferenceAngle Angle56_25{56.25, 176.71458375};
inline constexpr ReferenceAngle Angle60{60, 188.495556};
inline constexpr ReferenceAngle Angle67_5{67.5, 212.0575005};
inline constexpr ReferenceAngle Angle72{72, 226.1946672};
inline constexpr ReferenceAngle Angle75{75, 235.619445};
inline constexpr ReferenceAngle Angle78_75{78.75, 247.40041725};

// The stored literal with the digits as written, for tests that compare them with α × 3.1415926.
inline constexpr ReferenceAngle AllReferenceAngles[] = {
    Angle11_25, Angle15,    Angle18, Angle22_5, Angle30, Angle33_75, Angle36,    Angle45,
    Angle54,    Angle56_25, Angle60, Angle67_5, Angle72, Angle75,    Angle78_75,
};

enum class Axis { X, Y };

// What a box shows: the radius itself (a hole on an axis), or R·cos α / R·sin α.
enum class Function { Radius, Cos, Sin };

struct CoordinateBox {
    const char* name;
    // The hole's angle in degrees, counterclockwise from the positive X axis.
    double hole;
    Axis axis;
    Function function;
    // Null for a radius box.
    const ReferenceAngle* angle;
    // "X+", "X-", "Y+" or "Y-": the sign of this coordinate at this hole.
    const char* label;
};

// The plan of one tab: its hole count, the angle of its first hole, and its coordinate boxes, one
// row per hole counterclockwise from the positive X axis (the X box before the Y box).
struct HoleCircleLayout {
    int holes;
    double firstHole;
    std::span<const CoordinateBox> boxes;
    // The reference angles the tab uses.
    std::span<const ReferenceAngle> angles;
};

// The directions of the diameters through the tab's holes, in degrees from 0 up to 180, ascending:
// one line for each pair of opposite holes, and for an odd count one line through each hole.
std::vector<double> diameterLines(const HoleCircleLayout& layout);

// The axis-start window: the first hole on the positive X axis.
extern const HoleCircleLayout AxisStart3;
extern const HoleCircleLayout AxisStart6;
extern const HoleCircleLayout AxisStart8;
extern const HoleCircleLayout AxisStart12;
extern const HoleCircleLayout AxisStart16;
extern const HoleCircleLayout AxisStart20;
extern const HoleCircleLayout AxisStart24;

// The half-pitch window: the first hole half a pitch counterclockwise from the positive X axis.
extern const HoleCircleLayout HalfPitch8;
extern const HoleCircleLayout HalfPitch12;
extern const HoleCircleLayout HalfPitch16;

// The box's value for a pitch-circle diameter: (D / 2) × cos(C / 180), (D / 2) × sin(C / 180), or
// D / 2 for a radius box, in double precision.
double coordinateValue(const CoordinateBox& box, double diameter);

// A radius box keeps its default text; every other box is rewritten from its own text with "0.00".
constexpr bool keepsDefaultText(const CoordinateBox& box) {
    return box.function == Function::Radius;
}

// The positions of the tab's boxes in the order of their numbers: by the letters of the name, then
// by its number ("A1", "A2", ... "A28", "Text1", "Text2", "Text11").
std::vector<std::size_t> numberOrder(const HoleCircleLayout& layout);

// What the boxes show after a compute, in the order of layout.boxes: each value's default text, then
// every box that does not keep it rewritten from that text with "0.00".
std::vector<std::string> shownTexts(const HoleCircleLayout& layout, double diameter);

}  // namespace varnuk::holecircles
