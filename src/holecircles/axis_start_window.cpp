#include "holecircles/axis_start_window.h"

namespace varnuk {

using holecircles::BoxPlacement;
using holecircles::CircleDrawing;
using ui::Twips;

namespace {

constexpr Twips Circle{1350, 990, 5730, 5595};

// Twenty holes: the pairs next to the 36° and 54° holes (and their mirror images) make room for
// each other; the 288° pair stands below the others' row, on a leader.
const BoxPlacement Holes20{
    .slid = {{36, {30, 30}},
             {54, {45, -30}},
             {126, {-45, -30}},
             {144, {-30, 30}},
             {216, {-30, -30}},
             {234, {-45, 30}},
             {324, {30, -30}}},
    .led = {{288, {0, 300}}},
};

// Twenty-four holes: the pairs of the five top holes stand side by side above the circle, those
// at 45° and 135° further out on leaders. At the bottom the 255° and 285° pairs stand level with
// the 270° box and the 300° and 315° pairs further out, all four on leaders; the pairs from 195° to
// 240° move up the circle's side to make room.
const BoxPlacement Holes24{
    .slid = {{60, {332, 52}},
             {75, {145, -3}},
             {105, {-144, -3}},
             {120, {-331, 52}},
             {195, {-2, -202}},
             {210, {-8, -385}},
             {225, {-182, -335}},
             {240, {-331, -52}}},
    .led = {{45, {604, -135}},
            {135, {-586, -135}},
            {255, {-145, 179}},
            {285, {145, 179}},
            {300, {332, 282}},
            {315, {604, 35}}},
};

}  // namespace

Form28::Form28()
    : Window(Name, QStringLiteral("28.孔中心距计算"), holecircles::WindowWidth, holecircles::WindowHeight) {
    SSTab1 = ui::tabDialog(this, QStringLiteral("SSTab1"),
                           {0, 0, holecircles::WindowWidth, holecircles::WindowHeight});

    buildTab({"3只孔", "Frame1(3)", "T99", "Label5", "Command7", "Command8"}, holecircles::AxisStart3,
             {QStringLiteral("Shape4"), Circle}, {});
    buildTab({"6只孔", "Frame1(1)", "T1", "Label3", "Command4", "Command3"}, holecircles::AxisStart6,
             {QStringLiteral("Shape2"), Circle}, {});
    buildTab({"8只孔", "Frame1(4)", "X15", "Label6", "Command10", "Command9"}, holecircles::AxisStart8,
             {QStringLiteral("Shape5"), Circle}, {});
    buildTab({"12只孔", "Frame1(0)", "T25", "Label2", "Command1", "Command2"}, holecircles::AxisStart12,
             {QStringLiteral("Shape1"), Circle}, {});
    buildTab({"16只孔", "Frame1(5)", "A0", "Label7", "Command11", "Command12"}, holecircles::AxisStart16,
             {QStringLiteral("Shape6"), Circle}, {});
    buildTab({"20只孔", "Frame1(6)", "B40", "Label4(1)", "Command14", "Command13"}, holecircles::AxisStart20,
             {QStringLiteral("Shape3(1)"), Circle}, Holes20);
    buildTab({"24只孔", "Frame1(2)", "T94", "Label4(0)", "Command5", "Command6"}, holecircles::AxisStart24,
             {QStringLiteral("Shape3(0)"), Circle}, Holes24);

    SSTab1->setCurrentIndex(6);
}

void Form28::buildTab(const holecircles::TabControls& c, const holecircles::HoleCircleLayout& layout,
                      const CircleDrawing& drawing, const BoxPlacement& placement) {
    holecircles::buildTab(this, SSTab1, c, layout, drawing, placement, nextLabel_);
}

}  // namespace varnuk
