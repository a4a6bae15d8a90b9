/*
 * Holds the fixed tables behind the hole-circle tabs and the arithmetic that turns a diameter into
 * the texts of their boxes. Each layout object joins a hole count and first angle to a table of
 * boxes, and the functions work from that layout alone, with no state kept between calls. For a
 * compute, shownTexts takes each box through coordinateValue and then through the number
 * formatting, keeping the table's order. numberOrder gives the separate order by box name, and
 * diameterLines derives the lines to draw from the hole count and first angle, without reading the
 * boxes.
 */
#include "holecircles/hole_circle_layout.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>
#include <tuple>

#include "common/numbers.h"

namespace varnuk::holecircles {

namespace {

// Short aliases keep each table row to one line per hole, so the angles, functions and signs can
// be compared by column.
constexpr Axis X = Axis::X;
constexpr Axis Y = Axis::Y;
// Rows with R carry a null angle, while rows with Cos or Sin must point to one, because
// coordinateValue dereferences it for those two functions.
constexpr Function R = Function::Radius;
constexpr Function Cos = Function::Cos;
constexpr Function Sin = Function::Sin;

// One row per hole, counterclockwise from the positive X axis: the X box, then the Y box; a hole on
// an axis has only the box of its non-zero coordinate.
// clang-format off
constexpr CoordinateBox Holes3[] = {
    {"Text1",   0, X, R,   nullptr,  "X+"},
    {"T97",   120, X, Cos, &Angle60, "X-"}, {"T98", 120, Y, Sin, &Angle60, "Y+"},
    {"T95",   240, X, Cos, &Angle60, "X-"}, {"T96", 240, Y, Sin, &Angle60, "Y-"},
};

// The holes at 0° and 180° lie on the X axis and have one box each, so six holes give 2 × 6 − 2 =
// 10 boxes. Both show the plain radius and differ only in the sign label.
constexpr CoordinateBox Holes6[] = {
    {"T37",   0, X, R,   nullptr,  "X+"},
    {"T40",  60, X, Cos, &Angle60, "X+"}, {"T41",  60, Y, Sin, &Angle60, "Y+"},
    {"T7",  120, X, Cos, &Angle60, "X-"}, {"T14", 120, Y, Sin, &Angle60, "Y+"},
    {"T27", 180, X, R,   nullptr,  "X-"},
    {"T30", 240, X, Cos, &Angle60, "X-"}, {"T31", 240, Y, Sin, &Angle60, "Y-"},
    {"T33", 300, X, Cos, &Angle60, "X+"}, {"T34", 300, Y, Sin, &Angle60, "Y-"},
};

// The 45° holes take the sine for X and the cosine for Y.
constexpr CoordinateBox Holes8[] = {
    {"X4",    0, X, R,   nullptr,  "X+"},
    {"X2",   45, X, Sin, &Angle45, "X+"}, {"X3",  45, Y, Cos, &Angle45, "Y+"},
    {"X1",   90, Y, R,   nullptr,  "Y+"},
    {"X12", 135, X, Sin, &Angle45, "X-"}, {"X13", 135, Y, Cos, &Angle45, "Y+"},
    {"X11", 180, X, R,   nullptr,  "X-"},
    {"X9",  225, X, Sin, &Angle45, "X-"}, {"X10", 225, Y, Cos, &Angle45, "Y-"},
    {"X8",  270, Y, R,   nullptr,  "Y-"},
    {"X5",  315, X, Sin, &Angle45, "X+"}, {"X6",  315, Y, Cos, &Angle45, "Y-"},
};

// The reference angle follows from the quadrant: the hole's angle itself up to 90°, then 180 −
// hole, hole − 180 and 360 − hole. The holes at 30°, 150°, 210° and 330° therefore all use Angle30
// and get the same magnitudes; only their labels tell them apart.
constexpr CoordinateBox Holes12[] = {
    {"T8",    0, X, R,   nullptr,  "X+"},
    {"T6",   30, X, Cos, &Angle30, "X+"}, {"T5",  30, Y, Sin, &Angle30, "Y+"},
    {"T4",   60, X, Cos, &Angle60, "X+"}, {"T3",  60, Y, Sin, &Angle60, "Y+"},
    {"T2",   90, Y, R,   nullptr,  "Y+"},
    {"T24", 120, X, Cos, &Angle60, "X-"}, {"T23", 120, Y, Sin, &Angle60, "Y+"},
    {"T22", 150, X, Cos, &Angle30, "X-"}, {"T21", 150, Y, Sin, &Angle30, "Y+"},
    {"T20", 180, X, R,   nullptr,  "X-"},
    {"T18", 210, X, Cos, &Angle30, "X-"}, {"T17", 210, Y, Sin, &Angle30, "Y-"},
    {"T16", 240, X, Cos, &Angle60, "X-"}, {"T15", 240, Y, Sin, &Angle60, "Y-"},
    {"T13", 270, Y, R,   nullptr,  "Y-"},
    {"T12", 300, X, Cos, &Angle60, "X+"}, {"T11", 300, Y, Sin, &Angle60, "Y-"},
    {"T10", 330, X, Cos, &Angle30, "X+"}, {"T9",  330, Y, Sin, &Angle30, "Y-"},
};

// Four of the sixteen holes lie on an axis, which leaves 2 × 16 − 4 = 28 boxes. In the third
// quadrant, for example, 247.5° gives 247.5 − 180 = 67.5°, with both signs negative.
constexpr CoordinateBox Holes16[] = {
    {"A8",      0, X, R,   nullptr,    "X+"},
    {"A6",   22.5, X, Cos, &Angle22_5, "X+"}, {"A7",   22.5, Y, Sin, &Angle22_5, "Y+"},
    {"A4",     45, X, Cos, &Angle45,   "X+"}, {"A5",     45, Y, Sin, &Angle45,   "Y+"},
    {"A2",   67.5, X, Cos, &Angle67_5, "X+"}, {"A3",   67.5, Y, Sin, &Angle67_5, "Y+"},
    {"A1",     90, Y, R,   nullptr,    "Y+"},
    {"A27", 112.5, X, Cos, &Angle67_5, "X-"}, {"A28", 112.5, Y, Sin, &Angle67_5, "Y+"},
    {"A25",   135, X, Cos, &Angle45,   "X-"}, {"A26",   135, Y, Sin, &Angle45,   "Y+"},
    {"A23", 157.5, X, Cos, &Angle22_5, "X-"}, {"A24", 157.5, Y, Sin, &Angle22_5, "Y+"},
    {"A22",   180, X, R,   nullptr,    "X-"},
    {"A20", 202.5, X, Cos, &Angle22_5, "X-"}, {"A21", 202.5, Y, Sin, &Angle22_5, "Y-"},
    {"A18",   225, X, Cos, &Angle45,   "X-"}, {"A19",   225, Y, Sin, &Angle45,   "Y-"},
    {"A16", 247.5, X, Cos, &Angle67_5, "X-"}, {"A17", 247.5, Y, Sin, &Angle67_5, "Y-"},
    {"A15",   270, Y, R,   nullptr,    "Y-"},
    {"A13", 292.5, X, Cos, &Angle67_5, "X+"}, {"A14", 292.5, Y, Sin, &Angle67_5, "Y-"},
    {"A11",   315, X, Cos, &Angle45,   "X+"}, {"A12",   315, Y, Sin, &Angle45,   "Y-"},
    {"A9",  337.5, X, Cos, &Angle22_5, "X+"}, {"A10", 337.5, Y, Sin, &Angle22_5, "Y-"},
};

// With a pitch of 18° every fifth hole falls on an axis, and the four holes between two axes run
// through the reference angles 18, 36, 54 and 72, upwards or downwards depending on the quadrant.
constexpr CoordinateBox Holes20[] = {
    {"B10",   0, X, R,   nullptr,  "X+"},
    {"B8",   18, X, Cos, &Angle18, "X+"}, {"B9",   18, Y, Sin, &Angle18, "Y+"},
    {"B6",   36, X, Cos, &Angle36, "X+"}, {"B7",   36, Y, Sin, &Angle36, "Y+"},
    {"B4",   54, X, Cos, &Angle54, "X+"}, {"B5",   54, Y, Sin, &Angle54, "Y+"},
    {"B2",   72, X, Cos, &Angle72, "X+"}, {"B3",   72, Y, Sin, &Angle72, "Y+"},
    {"B1",   90, Y, R,   nullptr,  "Y+"},
    {"B35", 108, X, Cos, &Angle72, "X-"}, {"B36", 108, Y, Sin, &Angle72, "Y+"},
    {"B33", 126, X, Cos, &Angle54, "X-"}, {"B34", 126, Y, Sin, &Angle54, "Y+"},
    {"B31", 144, X, Cos, &Angle36, "X-"}, {"B32", 144, Y, Sin, &Angle36, "Y+"},
    {"B29", 162, X, Cos, &Angle18, "X-"}, {"B30", 162, Y, Sin, &Angle18, "Y+"},
    {"B28", 180, X, R,   nullptr,  "X-"},
    {"B26", 198, X, Cos, &Angle18, "X-"}, {"B27", 198, Y, Sin, &Angle18, "Y-"},
    {"B24", 216, X, Cos, &Angle36, "X-"}, {"B25", 216, Y, Sin, &Angle36, "Y-"},
    {"B22", 234, X, Cos, &Angle54, "X-"}, {"B23", 234, Y, Sin, &Angle54, "Y-"},
    {"B20", 252, X, Cos, &Angle72, "X-"}, {"B21", 252, Y, Sin, &Angle72, "Y-"},
    {"B19", 270, Y, R,   nullptr,  "Y-"},
    {"B17", 288, X, Cos, &Angle72, "X+"}, {"B18", 288, Y, Sin, &Angle72, "Y-"},
    {"B15", 306, X, Cos, &Angle54, "X+"}, {"B16", 306, Y, Sin, &Angle54, "Y-"},
    {"B13", 324, X, Cos, &Angle36, "X+"}, {"B14", 324, Y, Sin, &Angle36, "Y-"},
    {"B11", 342, X, Cos, &Angle18, "X+"}, {"B12", 342, Y, Sin, &Angle18, "Y-"},
};

// The box at 90° is named Text2 among names that start with a plain T. Its letters sort after "T",
// so numberOrder puts it behind T93 although it stands in the middle of this table.
constexpr CoordinateBox Holes24[] = {
    {"T61",     0, X, R,   nullptr,  "X+"},
    {"T59",    15, X, Cos, &Angle15, "X+"}, {"T60",  15, Y, Sin, &Angle15, "Y+"},
    {"T57",    30, X, Cos, &Angle30, "X+"}, {"T58",  30, Y, Sin, &Angle30, "Y+"},
    {"T55",    45, X, Cos, &Angle45, "X+"}, {"T56",  45, Y, Sin, &Angle45, "Y+"},
    {"T53",    60, X, Cos, &Angle60, "X+"}, {"T54",  60, Y, Sin, &Angle60, "Y+"},
    {"T51",    75, X, Cos, &Angle75, "X+"}, {"T52",  75, Y, Sin, &Angle75, "Y+"},
    {"Text2",  90, Y, R,   nullptr,  "Y+"},
    {"T92",   105, X, Cos, &Angle75, "X-"}, {"T93", 105, Y, Sin, &Angle75, "Y+"},
    {"T90",   120, X, Cos, &Angle60, "X-"}, {"T91", 120, Y, Sin, &Angle60, "Y+"},
    {"T88",   135, X, Cos, &Angle45, "X-"}, {"T89", 135, Y, Sin, &Angle45, "Y+"},
    {"T86",   150, X, Cos, &Angle30, "X-"}, {"T87", 150, Y, Sin, &Angle30, "Y+"},
    {"T84",   165, X, Cos, &Angle15, "X-"}, {"T85", 165, Y, Sin, &Angle15, "Y+"},
    {"T83",   180, X, R,   nullptr,  "X-"},
    {"T81",   195, X, Cos, &Angle15, "X-"}, {"T82", 195, Y, Sin, &Angle15, "Y-"},
    {"T79",   210, X, Cos, &Angle30, "X-"}, {"T80", 210, Y, Sin, &Angle30, "Y-"},
    {"T77",   225, X, Cos, &Angle45, "X-"}, {"T78", 225, Y, Sin, &Angle45, "Y-"},
    {"T75",   240, X, Cos, &Angle60, "X-"}, {"T76", 240, Y, Sin, &Angle60, "Y-"},
    {"T73",   255, X, Cos, &Angle75, "X-"}, {"T74", 255, Y, Sin, &Angle75, "Y-"},
    {"T72",   270, Y, R,   nullptr,  "Y-"},
    {"T70",   285, X, Cos, &Angle75, "X+"}, {"T71", 285, Y, Sin, &Angle75, "Y-"},
    {"T68",   300, X, Cos, &Angle60, "X+"}, {"T69", 300, Y, Sin, &Angle60, "Y-"},
    {"T66",   315, X, Cos, &Angle45, "X+"}, {"T67", 315, Y, Sin, &Angle45, "Y-"},
    {"T64",   330, X, Cos, &Angle30, "X+"}, {"T65", 330, Y, Sin, &Angle30, "Y-"},
    {"T62",   345, X, Cos, &Angle15, "X+"}, {"T63", 345, Y, Sin, &Angle15, "Y-"},
};

// No hole lies on an axis here, since 22.5 + 45k is never a multiple of 90. Each hole therefore
// has two boxes with a reference angle, and no row uses the radius. The names do not reveal the
// axis: at 67.5° Text5 holds X and X1 holds Y, so read the axis from the row.
constexpr CoordinateBox HalfPitchHoles8[] = {
    {"X2",    22.5, X, Cos, &Angle22_5, "X+"}, {"X3",    22.5, Y, Sin, &Angle22_5, "Y+"},
    {"Text5", 67.5, X, Cos, &Angle67_5, "X+"}, {"X1",    67.5, Y, Sin, &Angle67_5, "Y+"},
    {"X12",  112.5, X, Cos, &Angle67_5, "X-"}, {"X13",  112.5, Y, Sin, &Angle67_5, "Y+"},
    {"X11",  157.5, X, Cos, &Angle22_5, "X-"}, {"Text4", 157.5, Y, Sin, &Angle22_5, "Y+"},
    {"X9",   202.5, X, Cos, &Angle22_5, "X-"}, {"X10",  202.5, Y, Sin, &Angle22_5, "Y-"},
    {"Text6", 247.5, X, Cos, &Angle67_5, "X-"}, {"X8",  247.5, Y, Sin, &Angle67_5, "Y-"},
    {"X5",   292.5, X, Cos, &Angle67_5, "X+"}, {"X6",   292.5, Y, Sin, &Angle67_5, "Y-"},
    {"X4",   337.5, X, Cos, &Angle22_5, "X+"}, {"Text3", 337.5, Y, Sin, &Angle22_5, "Y-"},
};

// At the 45° reference angle both boxes of a hole show practically the same magnitude: a diameter
// of 100 gives about 35.36 for X and for Y.
constexpr CoordinateBox HalfPitchHoles12[] = {
    {"T8",     15, X, Cos, &Angle15, "X+"}, {"Text7",  15, Y, Sin, &Angle15, "Y+"},
    {"T6",     45, X, Cos, &Angle45, "X+"}, {"T5",     45, Y, Sin, &Angle45, "Y+"},
    {"T4",     75, X, Cos, &Angle75, "X+"}, {"T3",     75, Y, Sin, &Angle75, "Y+"},
    {"Text8", 105, X, Cos, &Angle75, "X-"}, {"T2",    105, Y, Sin, &Angle75, "Y+"},
    {"T24",   135, X, Cos, &Angle45, "X-"}, {"T23",   135, Y, Sin, &Angle45, "Y+"},
    {"T22",   165, X, Cos, &Angle15, "X-"}, {"T21",   165, Y, Sin, &Angle15, "Y+"},
    {"Text9", 195, X, Cos, &Angle15, "X-"}, {"T20",   195, Y, Sin, &Angle15, "Y-"},
    {"T18",   225, X, Cos, &Angle45, "X-"}, {"T17",   225, Y, Sin, &Angle45, "Y-"},
    {"T16",   255, X, Cos, &Angle75, "X-"}, {"T15",   255, Y, Sin, &Angle75, "Y-"},
    {"Text10", 285, X, Cos, &Angle75, "X+"}, {"T13",  285, Y, Sin, &Angle75, "Y-"},
    {"T12",   315, X, Cos, &Angle45, "X+"}, {"T11",   315, Y, Sin, &Angle45, "Y-"},
    {"T10",   345, X, Cos, &Angle15, "X+"}, {"T9",    345, Y, Sin, &Angle15, "Y-"},
};

// As an example, the hole at 281.25° has the reference angle 360 − 281.25 = 78.75°. A diameter of
// 100 gives about 9.75 for X, labelled "X+", and about 49.04 for Y, labelled "Y-".
constexpr CoordinateBox HalfPitchHoles16[] = {
    {"A8",      11.25, X, Cos, &Angle11_25, "X+"}, {"Text1",  11.25, Y, Sin, &Angle11_25, "Y+"},
    {"A6",      33.75, X, Cos, &Angle33_75, "X+"}, {"A7",     33.75, Y, Sin, &Angle33_75, "Y+"},
    {"A4",      56.25, X, Cos, &Angle56_25, "X+"}, {"A5",     56.25, Y, Sin, &Angle56_25, "Y+"},
    {"A2",      78.75, X, Cos, &Angle78_75, "X+"}, {"A3",     78.75, Y, Sin, &Angle78_75, "Y+"},
    {"Text11", 101.25, X, Cos, &Angle78_75, "X-"}, {"A1",    101.25, Y, Sin, &Angle78_75, "Y+"},
    {"A27",    123.75, X, Cos, &Angle56_25, "X-"}, {"A28",   123.75, Y, Sin, &Angle56_25, "Y+"},
    {"A25",    146.25, X, Cos, &Angle33_75, "X-"}, {"A26",   146.25, Y, Sin, &Angle33_75, "Y+"},
    {"A23",    168.75, X, Cos, &Angle11_25, "X-"}, {"A24",   168.75, Y, Sin, &Angle11_25, "Y+"},
    {"Text2",  191.25, X, Cos, &Angle11_25, "X-"}, {"A22",   191.25, Y, Sin, &Angle11_25, "Y-"},
    {"A20",    213.75, X, Cos, &Angle33_75, "X-"}, {"A21",   213.75, Y, Sin, &Angle33_75, "Y-"},
    {"A18",    236.25, X, Cos, &Angle56_25, "X-"}, {"A19",   236.25, Y, Sin, &Angle56_25, "Y-"},
    {"A16",    258.75, X, Cos, &Angle78_75, "X-"}, {"A17",   258.75, Y, Sin, &Angle78_75, "Y-"},
    {"Text12", 281.25, X, Cos, &Angle78_75, "X+"}, {"A15",   281.25, Y, Sin, &Angle78_75, "Y-"},
    {"A13",    303.75, X, Cos, &Angle56_25, "X+"}, {"A14",   303.75, Y, Sin, &Angle56_25, "Y-"},
    {"A11",    326.25, X, Cos, &Angle33_75, "X+"}, {"A12",   326.25, Y, Sin, &Angle33_75, "Y-"},
    {"A9",     348.75, X, Cos, &Angle11_25, "X+"}, {"A10",   348.75, Y, Sin, &Angle11_25, "Y-"},
};
// clang-format on

constexpr ReferenceAngle Angles60[] = {Angle60};
// Each of these lists holds the distinct reference angles of its table once, ascending. A table
// row that takes a new angle needs the matching list extended, as nothing here derives one from
// the other.
constexpr ReferenceAngle Angles45[] = {Angle45};
constexpr ReferenceAngle Angles30And60[] = {Angle30, Angle60};
constexpr ReferenceAngle AnglesOf16[] = {Angle22_5, Angle45, Angle67_5};
constexpr ReferenceAngle AnglesOf20[] = {Angle18, Angle36, Angle54, Angle72};
constexpr ReferenceAngle AnglesOf24[] = {Angle15, Angle30, Angle45, Angle60, Angle75};
constexpr ReferenceAngle HalfPitchAngles8[] = {Angle22_5, Angle67_5};
constexpr ReferenceAngle HalfPitchAngles12[] = {Angle15, Angle45, Angle75};
constexpr ReferenceAngle HalfPitchAngles16[] = {Angle11_25, Angle33_75, Angle56_25, Angle78_75};

// "T93" → ("T", 93); a name without a number has number 0.
std::pair<std::string_view, int> nameParts(std::string_view name) {
    // Walks back from the end over the trailing digits, so digits earlier in a name would stay
    // with the letters. The cast to unsigned char is needed because std::isdigit is undefined for
    // negative char values.
    std::size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    // Stays 0 when the name ends in no digit, as the loop below then has nothing to read.
    int number = 0;
    // Builds the number digit by digit: for "93", 0 × 10 + 9 = 9, then 9 × 10 + 3 = 93. The sum is
    // a plain int without an overflow check, which is ample for the one or two digits of the table
    // names.
    for (char c : name.substr(digits)) number = number * 10 + (c - '0');
    // The letters are a view into the caller's characters, not a copy, so the result must not
    // outlive the name. The table names are string literals and last for the whole run.
    return {name.substr(0, digits), number};
}

}  // namespace

// The layouts hold spans over the tables above, not copies, which works because those arrays have
// static storage. The header's extern declarations give these const objects external linkage;
// without them each would be local to this source file.
const HoleCircleLayout AxisStart3{3, 0, Holes3, Angles60};
const HoleCircleLayout AxisStart6{6, 0, Holes6, Angles60};
const HoleCircleLayout AxisStart8{8, 0, Holes8, Angles45};
const HoleCircleLayout AxisStart12{12, 0, Holes12, Angles30And60};
const HoleCircleLayout AxisStart16{16, 0, Holes16, AnglesOf16};
const HoleCircleLayout AxisStart20{20, 0, Holes20, AnglesOf20};
const HoleCircleLayout AxisStart24{24, 0, Holes24, AnglesOf24};

// The first hole stands at half of 360 / holes: 45 / 2 = 22.5 here, then 30 / 2 = 15 and 22.5 / 2
// = 11.25. A changed hole count needs this angle and the table changed with it.
const HoleCircleLayout HalfPitch8{8, 22.5, HalfPitchHoles8, HalfPitchAngles8};
const HoleCircleLayout HalfPitch12{12, 15, HalfPitchHoles12, HalfPitchAngles12};
const HoleCircleLayout HalfPitch16{16, 11.25, HalfPitchHoles16, HalfPitchAngles16};

// For a positive diameter the result is a magnitude, because the reference angles are acute; the
// sign exists only in the box's label. With a diameter of 100, the X box of the hole at 120° gives
// 50 × cos(188.495556 / 180), about 25, beside the label "X-".
double coordinateValue(const CoordinateBox& box, double diameter) {
    const double radius = diameter / 2;
    switch (box.function) {
        case Function::Cos:
            return radius * std::cos(box.angle->piTimesDegrees / 180);
        case Function::Sin:
            return radius * std::sin(box.angle->piTimesDegrees / 180);
        // Leaves the switch without touching the angle, which is null for these boxes.
        case Function::Radius:
            break;
    }
    return radius;
}

// Element k of the result is the position in layout.boxes of the k-th box by name. For the
// three-hole layout the result is 3, 4, 1, 2, 0: T95, T96, T97, T98, then Text1.
std::vector<std::size_t> numberOrder(const HoleCircleLayout& layout) {
    std::vector<std::size_t> order(layout.boxes.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Comparing pairs orders by letters first and by numeric value second. Comparing the whole
    // names as text would put "A10" before "A2".
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return nameParts(layout.boxes[a].name) < nameParts(layout.boxes[b].name);
    });
    return order;
}

std::vector<std::string> shownTexts(const HoleCircleLayout& layout, double diameter) {
    std::vector<std::string> texts;
    texts.reserve(layout.boxes.size());
    for (const CoordinateBox& box : layout.boxes)
        texts.push_back(defaultNumberText(coordinateValue(box, diameter)));
    // The second pass starts from the default text and not from the double, so "0.00" is applied
    // to the digits already written out. Both passes use the same index as layout.boxes, which
    // callers need to match texts to boxes.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (!keepsDefaultText(layout.boxes[i])) texts[i] = formatNumber(texts[i], "0.00");
    }
    return texts;
}

// Opposite holes differ by 180° and so fall on the same direction. Eight holes from 0° give 0, 45,
// 90 and 135; three holes give 0, 120 and 240, which becomes 60. With no holes the loop never runs
// and the list is empty.
std::vector<double> diameterLines(const HoleCircleLayout& layout) {
    std::vector<double> lines;
    for (int k = 0; k < layout.holes; ++k) {
        // The factor 360.0 keeps the division in floating point; in integers 360 / 16 would lose
        // the half of 22.5. A direction of exactly 180 becomes 0, so the X axis is listed once.
        const double direction = std::fmod(layout.firstHole + k * 360.0 / layout.holes, 180.0);
        // The exact comparison of doubles finds the duplicates because the angles of all the
        // layouts here are exactly representable in binary, such as 22.5 and 11.25. A hole count
        // like 7 would give rounded quotients, and equal directions could then differ in their
        // last bits.
        if (std::find(lines.begin(), lines.end(), direction) == lines.end()) lines.push_back(direction);
    }
    // Needed for the odd count, where folding leaves the directions out of order: 0, 120, 60
    // becomes 0, 60, 120.
    std::sort(lines.begin(), lines.end());
    return lines;
}

}  // namespace varnuk::holecircles
