/*
 * Checks the hole-circle tables and the coordinate texts computed from them, without opening a
 * window. The structural tests walk Tabs and recompute from the first hole and the hole count what
 * a table must contain: spacing, diameter lines, signs, reference angles and number of boxes. The
 * text tests send rows of layout, diameter, box name and expected text through shown, which picks
 * one entry out of shownTexts. Some expected texts depend on angles being stored as degrees times
 * 3.1415926, so changing those literals moves results that lie on a rounding boundary.
 */
#include "holecircles/hole_circle_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace varnuk::holecircles {
namespace {

// The layout is borrowed, not owned. axisBoxes names the boxes of holes lying on the X or Y axis;
// it is empty for the half-pitch tabs, whose holes all miss the axes (22.5, 67.5, 112.5 and so
// on).
struct Tab {
    const char* title;
    const HoleCircleLayout* layout;
    std::vector<std::string> axisBoxes;
};

// The number of axis boxes follows from the spacing: 3 holes meet the axes at 0 degrees alone, 6
// holes at 0 and 180, and 8, 12, 16, 20 or 24 holes at all four axis directions.
const Tab Tabs[] = {
    {"axis-start 3", &AxisStart3, {"Text1"}},
    {"axis-start 6", &AxisStart6, {"T37", "T27"}},
    {"axis-start 8", &AxisStart8, {"X4", "X1", "X11", "X8"}},
    {"axis-start 12", &AxisStart12, {"T8", "T2", "T20", "T13"}},
    {"axis-start 16", &AxisStart16, {"A8", "A1", "A22", "A15"}},
    {"axis-start 20", &AxisStart20, {"B10", "B1", "B28", "B19"}},
    {"axis-start 24", &AxisStart24, {"T61", "Text2", "T83", "T72"}},
    {"half-pitch 8", &HalfPitch8, {}},
    {"half-pitch 12", &HalfPitch12, {}},
    {"half-pitch 16", &HalfPitch16, {}},
};

// Returns a reference into layout.boxes, not a copy, because shown derives the index from its
// address. An unknown name throws, so a misspelt table row fails its test instead of reading past
// the end.
const CoordinateBox& boxNamed(const HoleCircleLayout& layout, const std::string& name) {
    const auto it = std::find_if(layout.boxes.begin(), layout.boxes.end(),
                                 [&](const CoordinateBox& box) { return name == box.name; });
    if (it == layout.boxes.end()) throw std::invalid_argument("no box " + name);
    return *it;
}

std::string shown(const HoleCircleLayout& layout, double diameter, const std::string& name) {
    const std::vector<std::string> texts = shownTexts(layout, diameter);
    // Subtracting the start of the array from the box's address gives its index. This relies on
    // shownTexts returning its texts in the order of layout.boxes.
    const auto index = static_cast<std::size_t>(&boxNamed(layout, name) - layout.boxes.data());
    return texts[index];
}

TEST(ReferenceAngles, EachLiteralIsTheAngleTimesTheShortPi) {
    for (const ReferenceAngle& angle : AllReferenceAngles) {
        // The products have at most eight decimals; the literal must be exactly that product.
        EXPECT_NEAR(angle.piTimesDegrees, angle.degrees * 3.1415926, 1e-9) << angle.degrees;
        // Guards against replacing the literals by products with full π. For 60 degrees the short
        // product is 188.495556, the full one about 188.4955592.
        EXPECT_NE(angle.piTimesDegrees, angle.degrees * std::numbers::pi) << angle.degrees;
    }
}

TEST(ReferenceAngles, TheShortPiMakesEveryAngleSlightlySmall) {
    // The effects the windows show at rounding boundaries.
    EXPECT_GT(std::cos(Angle60.piTimesDegrees / 180), 0.5);
    // Sine rises with the angle, so a slightly small 30 degrees falls below one half, while the
    // cosine of a slightly small 60 degrees lands above it. A radius of 0.05 therefore gives 0.02
    // by the sine and 0.03 by the cosine.
    EXPECT_LT(std::sin(Angle30.piTimesDegrees / 180), 0.5);
    // At 45 degrees the two functions would otherwise agree; here the cosine is the larger. With D
    // = 81.19 that separates 28.71 from 28.70.
    EXPECT_GT(std::cos(Angle45.piTimesDegrees / 180), std::sin(Angle45.piTimesDegrees / 180));
}

TEST(HoleCircleLayouts, HolesAreEvenlySpacedFromTheFirst) {
    for (const Tab& tab : Tabs) {
        SCOPED_TRACE(tab.title);
        std::set<double> holes;
        // The X and Y boxes of one hole collapse into one entry, provided both carry the identical
        // hole value. The set also sorts, so the loop below meets the holes in ascending order.
        for (const CoordinateBox& box : tab.layout->boxes) holes.insert(box.hole);
        ASSERT_EQ(static_cast<int>(holes.size()), tab.layout->holes);
        int k = 0;
        for (double hole : holes) {
            // The factor 360.0 keeps the division in floating point: 16 holes are 22.5 degrees
            // apart, which integer division would cut to 22.
            EXPECT_DOUBLE_EQ(hole, tab.layout->firstHole + k * 360.0 / tab.layout->holes);
            ++k;
        }
    }
}

// A line at an angle also covers the hole at that angle plus 180. With 3 holes at 0, 120 and 240
// no two are opposite, so 240 gives the line at 60 and three lines remain; with 8 holes four lines
// serve all.
TEST(HoleCircleLayouts, OneDiameterLineRunsThroughEachHoleAndItsOpposite) {
    struct Case {
        const HoleCircleLayout* layout;
        std::vector<double> lines;
    };
    const Case cases[] = {
        {&AxisStart3, {0, 60, 120}},
        {&AxisStart6, {0, 60, 120}},
        {&AxisStart8, {0, 45, 90, 135}},
        {&AxisStart12, {0, 30, 60, 90, 120, 150}},
        {&AxisStart20, {0, 18, 36, 54, 72, 90, 108, 126, 144, 162}},
        {&HalfPitch8, {22.5, 67.5, 112.5, 157.5}},
        {&HalfPitch12, {15, 45, 75, 105, 135, 165}},
        {&HalfPitch16, {11.25, 33.75, 56.25, 78.75, 101.25, 123.75, 146.25, 168.75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.layout->holes << " holes from " << c.layout->firstHole);
        // Compares the vectors exactly, so the lines must come in ascending order and be reduced
        // below 180 degrees.
        EXPECT_EQ(diameterLines(*c.layout), c.lines);
    }
    for (const Tab& tab : Tabs) {
        SCOPED_TRACE(tab.title);
        const std::vector<double> lines = diameterLines(*tab.layout);
        // Covers the layouts without a written-out list too: 16 holes must give 8 lines and 24
        // holes 12.
        const std::size_t expected = tab.layout->holes % 2 == 0 ? tab.layout->holes / 2 : tab.layout->holes;
        EXPECT_EQ(lines.size(), expected);
    }
}

TEST(HoleCircleLayouts, EveryBoxOnceWithOneOfTheTabsAnglesAndTheSignOfItsQuadrant) {
    for (const Tab& tab : Tabs) {
        SCOPED_TRACE(tab.title);
        std::set<std::string> names;
        for (const CoordinateBox& box : tab.layout->boxes) {
            SCOPED_TRACE(box.name);
            // insert reports false for a name already present. Unique names matter because
            // boxNamed stops at the first match.
            EXPECT_TRUE(names.insert(box.name).second) << "twice";

            const double radians = box.hole * std::numbers::pi / 180;
            const double coordinate = box.axis == Axis::X ? std::cos(radians) : std::sin(radians);
            // The cosine of 90 degrees computes to about 6e-17 instead of zero, hence a threshold.
            // The assertion also makes the sign test below meaningful.
            ASSERT_GT(std::abs(coordinate), 1e-9) << "a box for a zero coordinate";
            const std::string label = box.label;
            EXPECT_EQ(label[0], box.axis == Axis::X ? 'X' : 'Y');
            // The label's sign comes from the hole's position, not from the diameter. A hole at
            // 135 degrees needs X- and Y+.
            EXPECT_EQ(label[1], coordinate > 0 ? '+' : '-');

            const bool onAxis = std::fmod(box.hole, 90) == 0;
            // Compares two truth values, so it fails both for an axis hole with a sine or cosine
            // and for any other hole that uses the plain radius.
            EXPECT_EQ(box.function == Function::Radius, onAxis);
            if (onAxis) {
                EXPECT_EQ(box.angle, nullptr);
                continue;
            }
            ASSERT_NE(box.angle, nullptr);
            const auto& angles = tab.layout->angles;
            // Compares the values and not the addresses, so a box may point to a different object
            // than the entry in the layout's own list.
            EXPECT_TRUE(std::any_of(angles.begin(), angles.end(), [&](const ReferenceAngle& a) {
                return a.degrees == box.angle->degrees && a.piTimesDegrees == box.angle->piTimesDegrees;
            }));
            // The reference angle is the acute angle between the hole's radius and the X axis.
            const double acute = std::abs(std::atan(std::tan(radians))) * 180 / std::numbers::pi;
            // The arctangent of the tangent folds any direction into the range from -90 to 90
            // degrees, and the absolute value drops the side. A hole at 157.5 degrees folds to
            // -22.5 and so needs the reference angle 22.5.
            EXPECT_NEAR(box.angle->degrees, acute, 1e-9);
        }
        // One box per non-zero coordinate.
        int expected = 0;
        for (int k = 0; k < tab.layout->holes; ++k) {
            const double hole = tab.layout->firstHole + k * 360.0 / tab.layout->holes;
            // An axis hole has one non-zero coordinate, any other hole two. For 12 holes from 0
            // that makes 4 * 1 + 8 * 2 = 20 boxes.
            expected += std::fmod(hole, 90) == 0 ? 1 : 2;
        }
        // Finds boxes missing from a table, which the loop over the existing boxes cannot notice.
        EXPECT_EQ(static_cast<int>(tab.layout->boxes.size()), expected);
    }
}

TEST(HoleCircleLayouts, TheAxisBoxesAreTheNamedOnesAndKeepTheirDefaultText) {
    for (const Tab& tab : Tabs) {
        SCOPED_TRACE(tab.title);
        std::vector<std::string> radiusBoxes;
        for (const CoordinateBox& box : tab.layout->boxes) {
            if (keepsDefaultText(box)) radiusBoxes.push_back(box.name);
        }
        std::vector<std::string> expected = tab.axisBoxes;
        // Both lists are sorted because the table order of the boxes need not match the order in
        // Tabs. For the half-pitch tabs both must be empty.
        std::sort(radiusBoxes.begin(), radiusBoxes.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(radiusBoxes, expected);
    }
}

TEST(HoleCircleLayouts, OnlyTheAxisStartEightHoleTabTakesTheSineForX) {
    for (const Tab& tab : Tabs) {
        for (const CoordinateBox& box : tab.layout->boxes) {
            if (box.function == Function::Radius) continue;
            // Off the axes this layout has 45-degree holes, where sine and cosine differ only
            // through the short π. The swap shows at D = 81.19: X2 takes the sine and reads 28.70,
            // X3 the cosine and reads 28.71.
            const bool swapped = tab.layout == &AxisStart8;
            const Function xFunction = swapped ? Function::Sin : Function::Cos;
            const Function yFunction = swapped ? Function::Cos : Function::Sin;
            EXPECT_EQ(box.function, box.axis == Axis::X ? xFunction : yFunction)
                << tab.title << " " << box.name;
        }
    }
}

TEST(NumberOrder, LettersThenNumber) {
    std::vector<std::string> names;
    // numberOrder yields indices into boxes, which are turned into names here to make the expected
    // order readable.
    for (std::size_t i : numberOrder(HalfPitch16)) names.push_back(HalfPitch16.boxes[i].name);
    ASSERT_EQ(names.size(), 32u);
    EXPECT_EQ(names[0], "A1");
    EXPECT_EQ(names[1], "A2");
    // The number counts as a number: plain text order would put A10 straight after A1.
    EXPECT_EQ(names[9], "A10");
    EXPECT_EQ(names[27], "A28");
    // The longer prefix Text follows A, and within it gaps in the numbering are allowed: 2 is
    // followed by 11.
    EXPECT_EQ((std::vector<std::string>(names.begin() + 28, names.end())),
              (std::vector<std::string>{"Text1", "Text2", "Text11", "Text12"}));
}

struct Example {
    const HoleCircleLayout* layout;
    double diameter;
    const char* box;
    const char* text;
};

TEST(ShownTexts, ExamplesOfTheAxisStartWindow) {
    // Axis boxes show R as it is, other boxes R times sine or cosine with two decimals. D = 25.4
    // gives 12.7 on an axis and 12.7 * 0.5 = 6.35 off it. A negative diameter passes its sign
    // through to the text.
    const Example examples[] = {
        // D = 100.
        {&AxisStart3, 100, "Text1", "50"},
        {&AxisStart3, 100, "T97", "25.00"},
        {&AxisStart3, 100, "T95", "25.00"},
        {&AxisStart3, 100, "T98", "43.30"},
        {&AxisStart3, 100, "T96", "43.30"},
        {&AxisStart8, 100, "X4", "50"},
        {&AxisStart8, 100, "X2", "35.36"},
        {&AxisStart8, 100, "X13", "35.36"},
        {&AxisStart12, 100, "T6", "43.30"},
        {&AxisStart12, 100, "T3", "43.30"},
        {&AxisStart12, 100, "T5", "25.00"},
        {&AxisStart12, 100, "T4", "25.00"},
        {&AxisStart12, 100, "T8", "50"},
        {&AxisStart12, 100, "T2", "50"},
        {&AxisStart16, 100, "A6", "46.19"},
        {&AxisStart16, 100, "A7", "19.13"},
        {&AxisStart16, 100, "A25", "35.36"},
        {&AxisStart16, 100, "A26", "35.36"},
        {&AxisStart16, 100, "A13", "19.13"},
        {&AxisStart16, 100, "A14", "46.19"},
        {&AxisStart20, 100, "B8", "47.55"},
        {&AxisStart20, 100, "B9", "15.45"},
        {&AxisStart20, 100, "B31", "40.45"},
        {&AxisStart20, 100, "B32", "29.39"},
        {&AxisStart20, 100, "B22", "29.39"},
        {&AxisStart20, 100, "B23", "40.45"},
        {&AxisStart20, 100, "B17", "15.45"},
        {&AxisStart20, 100, "B18", "47.55"},
        {&AxisStart24, 100, "T61", "50"},
        {&AxisStart24, 100, "T59", "48.30"},
        {&AxisStart24, 100, "T60", "12.94"},
        {&AxisStart24, 100, "T58", "25.00"},
        {&AxisStart24, 100, "T92", "12.94"},
        {&AxisStart24, 100, "T93", "48.30"},
        // Axis boxes keep the default text of R.
        {&AxisStart8, 25.4, "X1", "12.7"},
        {&AxisStart12, 25.4, "T6", "11.00"},
        {&AxisStart12, 25.4, "T5", "6.35"},
        {&AxisStart16, 101, "A1", "50.5"},
        {&AxisStart24, 25, "T83", "12.5"},
        {&AxisStart24, 25, "T57", "10.83"},
        {&AxisStart24, 25, "T58", "6.25"},
        {&AxisStart24, 349.25, "T72", "174.625"},
        // The short π at rounding boundaries.
        {&AxisStart12, 1.1, "T4", "0.28"},
        {&AxisStart12, 1.1, "T5", "0.27"},
        {&AxisStart6, 1.1, "T40", "0.28"},
        {&AxisStart6, 1.1, "T33", "0.28"},
        {&AxisStart8, 81.19, "X2", "28.70"},
        {&AxisStart8, 81.19, "X3", "28.71"},
        {&AxisStart24, 0.1, "T58", "0.02"},
        {&AxisStart24, 0.1, "T53", "0.03"},
        {&AxisStart24, 1000000, "T55", "353553.40"},
        {&AxisStart24, 1000000, "T56", "353553.39"},
        {&AxisStart24, 1000000, "T53", "250000.01"},
        {&AxisStart24, 1000000, "T58", "250000.00"},
        {&AxisStart16, 1000000, "A4", "353553.40"},
        {&AxisStart16, 1000000, "A5", "353553.39"},
        // Zero and negative diameters.
        {&AxisStart24, 0, "T61", "0"},
        {&AxisStart24, 0, "T59", "0.00"},
        {&AxisStart3, -100, "Text1", "-50"},
        {&AxisStart3, -100, "T97", "-25.00"},
        {&AxisStart24, -100, "T59", "-48.30"},
        {&AxisStart24, -100, "T60", "-12.94"},
        {&AxisStart16, -100, "A6", "-46.19"},
        {&AxisStart16, -100, "A7", "-19.13"},
    };
    for (const Example& e : examples) {
        // An unknown box name makes shown throw, which ends the test at that row, while a wrong
        // text is reported and the loop goes on.
        EXPECT_EQ(shown(*e.layout, e.diameter, e.box), e.text) << e.box << " with D = " << e.diameter;
    }
}

TEST(ShownTexts, ExamplesOfTheHalfPitchWindow) {
    // The pairs for D = 238.5, 81.19 and 131.25 lie on rounding boundaries. With R = 119.25 the
    // product is close to 45.635, so the cosine of 67.5 degrees gives 45.64 and the sine of 22.5
    // degrees 45.63.
    const Example examples[] = {
        {&HalfPitch8, 100, "X2", "46.19"},      {&HalfPitch8, 100, "X3", "19.13"},
        {&HalfPitch8, 100, "Text5", "19.13"},   {&HalfPitch8, 100, "X1", "46.19"},
        {&HalfPitch8, 200, "X2", "92.39"},      {&HalfPitch8, 200, "X3", "38.27"},
        {&HalfPitch8, 238.5, "Text5", "45.64"}, {&HalfPitch8, 238.5, "X3", "45.63"},
        {&HalfPitch8, 0, "X2", "0.00"},         {&HalfPitch8, -100, "X2", "-46.19"},
        {&HalfPitch12, 100, "T8", "48.30"},     {&HalfPitch12, 100, "T3", "48.30"},
        {&HalfPitch12, 100, "Text7", "12.94"},  {&HalfPitch12, 100, "T4", "12.94"},
        {&HalfPitch12, 100, "T6", "35.36"},     {&HalfPitch12, 100, "T5", "35.36"},
        {&HalfPitch12, 81.19, "T6", "28.71"},   {&HalfPitch12, 81.19, "T5", "28.70"},
        {&HalfPitch12, 131.25, "T4", "16.99"},  {&HalfPitch12, 131.25, "Text7", "16.98"},
        {&HalfPitch16, 100, "A8", "49.04"},     {&HalfPitch16, 100, "A3", "49.04"},
        {&HalfPitch16, 100, "Text1", "9.75"},   {&HalfPitch16, 100, "A2", "9.75"},
        {&HalfPitch16, 100, "A6", "41.57"},     {&HalfPitch16, 100, "A5", "41.57"},
        {&HalfPitch16, 100, "A7", "27.78"},     {&HalfPitch16, 100, "A4", "27.78"},
        {&HalfPitch16, 100, "A20", "41.57"},    {&HalfPitch16, 100, "A21", "27.78"},
        {&HalfPitch16, -100, "A8", "-49.04"},   {&HalfPitch16, -100, "Text1", "-9.75"},
        {&HalfPitch16, -100, "A6", "-41.57"},   {&HalfPitch16, -100, "A7", "-27.78"},
    };
    for (const Example& e : examples) {
        EXPECT_EQ(shown(*e.layout, e.diameter, e.box), e.text) << e.box << " with D = " << e.diameter;
    }
}

TEST(ShownTexts, EveryHalfPitchBoxHasTwoDecimalsAndZeroGivesZero) {
    for (const HoleCircleLayout* layout : {&HalfPitch8, &HalfPitch12, &HalfPitch16}) {
        // This holds for the half-pitch layouts because they have no axis boxes; an axis box would
        // show a plain 0 instead.
        for (const std::string& text : shownTexts(*layout, 0)) EXPECT_EQ(text, "0.00");
    }
}

}  // namespace
}  // namespace varnuk::holecircles
