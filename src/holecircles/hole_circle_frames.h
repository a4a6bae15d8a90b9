#pragma once

// One tab of a hole-circle window: the bolt circle drawn with its diameter lines, and beside each
// hole the boxes of its non-zero coordinates, each with its sign label on its left.

#include <QPoint>
#include <QString>
#include <vector>

#include "holecircles/hole_circle_layout.h"
#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/window.h"

namespace varnuk::holecircles {

// Sizes in twips shared by both windows.
inline constexpr int CoordinateBoxWidth = 690;
// From the top of a hole's X box to the top of its Y box.
inline constexpr int CoordinateRowPitch = 360;
inline constexpr int SignLabelWidth = 270;
// The label's left edge is this far left of its box.
inline constexpr int SignLabelOffset = 285;

// The size of both windows.
inline constexpr int WindowWidth = 10350;
inline constexpr int WindowHeight = 8460;

// The drawing of a tab: the bolt circle and the diameters through its holes.
struct CircleDrawing {
    // The design name of the circle; the drawing widget carries it.
    QString name;
    ui::Twips circle;
    // The side of a small circle drawn at each hole; 0 draws none.
    int holeMark = 0;
    // Besides the diameters through the holes, the centre line along the X axis (where no hole lies
    // on it).
    bool xAxis = false;
};

// Where each hole's boxes stand: outside the circle, `gap` twips beyond the end of the hole's line,
// straight on from the line. Where neighbours would crowd each other, `slid` moves a hole's boxes
// sideways by hand, still against the end of its line, and `led` sets them further off, joined to
// the end of the line by a short leader so that they cannot be read as a neighbour's.
struct BoxPlacement {
    int gap = 60;
    struct Shift {
        double hole;
        // Twips right and down from the boxes' place straight on from the line.
        QPoint by;
    };
    std::vector<Shift> slid = {};
    std::vector<Shift> led = {};
    // A coordinate box narrower or wider than the others, in twips.
    struct Width {
        const char* box;
        int twips;
    };
    std::vector<Width> widths = {};
};

// The coordinate boxes of one tab, in the order of layout.boxes.
struct CoordinateBoxes {
    const HoleCircleLayout* layout;
    std::vector<ui::TextBox*> boxes;
};

// Draws the circle over the whole frame (the boxes stand on top of it) and builds the coordinate
// boxes with their sign labels and zero labels. Labels are elements of the window's array `Label1`;
// `nextLabel` is the next free index, advanced past the labels built here.
CoordinateBoxes buildHoleCircle(QWidget* frame, const HoleCircleLayout& layout, const CircleDrawing& drawing,
                                const BoxPlacement& placement, int& nextLabel);

// The end of the line that marks the hole, where its boxes stand, in the frame's twips.
QPoint lineEnd(const ui::Twips& circle, double degrees);

// The click of a tab's "显 示": reads the diameter from `input`, writes every box its default text
// in the order of the box numbers, then rewrites each box that does not keep it from its own text
// with "0.00". A diameter that is no number, or no more than 0, stops the click with "请输入参数" and
// no box changes.
void computeHoleCircle(const ui::TextBox* input, const CoordinateBoxes& boxes);

// The names of a tab's frame, its input box with the label above it, its compute and print buttons,
// and the clear button of the windows that have one.
struct TabControls {
    const char* page;
    const char* frame;
    const char* input;
    const char* inputLabel;
    const char* compute;
    const char* print;
    const char* clear = nullptr;
};

// Adds a page to `tabs` with a frame over the whole page, the circle with its coordinate boxes and the
// tab's controls in the control column. Returns the frame.
QWidget* buildTab(ui::Window* window, ui::TabDialog* tabs, const TabControls& controls,
                  const HoleCircleLayout& layout, const CircleDrawing& drawing, const BoxPlacement& placement,
                  int& nextLabel);

}  // namespace varnuk::holecircles
