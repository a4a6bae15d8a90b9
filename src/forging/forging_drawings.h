#pragma once

// The strokes every tab's drawing is made of, and the drawing of a part with two diameters, shared by
// the short stepped part and the stepped shaft: the boxes of both tabs stand at the same places on it.

#include <QString>

#include "forging/forging_frames.h"
#include "ui/controls.h"

namespace varnuk::forging {

// A forging's dashed outline, drawn side by side clockwise from the top left corner.
void dashedRectangle(ui::Drawing* d, int left, int top, int right, int bottom);
// A part's section and the forging's outline `grow` twips around it.
void sectionInOutline(ui::Drawing* d, int left, int top, int right, int bottom, int grow);
// A size across: extension lines at `left` and `right` from `from` to `to`, the dimension line at `at`.
void widthDimension(ui::Drawing* d, int left, int right, int from, int to, int at);
// A size up: extension lines at `top` and `bottom` from `from` to `to`, the dimension line at `at`.
void heightDimension(ui::Drawing* d, int top, int bottom, int from, int to, int at);

// A box of a stepped tab and the window's member that keeps it.
struct SteppedBox {
    ui::TextBox*& member;
    const char* name;
};

// The boxes of a stepped tab and the design names of its labels that have one.
struct SteppedPartNames {
    SteppedBox bigDiameter;    // input D
    SteppedBox smallDiameter;  // input d
    SteppedBox stepLength;     // input l
    SteppedBox totalLength;    // input L
    SteppedBox forgingBig;     // D_f and t_D
    SteppedBox forgingBigTolerance;
    SteppedBox forgingTotal;  // L_f and t_L
    SteppedBox forgingTotalTolerance;
    SteppedBox forgingStep;  // l_f and t_l
    SteppedBox forgingStepTolerance;
    SteppedBox forgingSmall;  // d_f and t_d
    SteppedBox forgingSmallTolerance;
    SteppedBox forgingWeight;
    SteppedBox productWeight;
    QString bigCaptionName = {};
    QString bigPlusMinusName = {};
    QString smallCaptionName = {};
    QString smallPlusMinusName = {};
    QString stepPlusMinusName = {};
    QString totalPlusMinusName = {};
};

// Where the sheet of both stepped tabs stands in the frame.
inline constexpr QPoint SteppedPartSheet{0, 0};

// Draws the part and places the boxes with their labels.
void steppedPartBoxes(const TabFrame& tab, const SteppedPartNames& names);

}  // namespace varnuk::forging
