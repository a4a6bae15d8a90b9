#pragma once

// What every tab of the forging window shares: its frame with the density box, the three buttons
// and the notes; and the compute engine every tab runs (allowance look-up, forging sizes, product
// weight, forging weight read back from the result boxes, the "0.00" rewrite).

#include <QPoint>
#include <QString>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

#include "forging/allowance_cell.h"
#include "ui/controls.h"
#include "ui/layout.h"

namespace varnuk::forging {

// Every tab's frame stands at one place on its page, and in it, at one place on every tab, the
// density box under its note beside the three buttons in a row, then a rule across the frame and the
// two notes: the user finds them where they were on the tab before. Above them the tab's sheet
// carries the drawing of its part with its boxes, at the place the tab's plan gives it.
struct TabFramePlan {
    const char* frame;
    QString caption;
    // Where the sheet's top left corner stands in the frame, in twips; the tab's drawing and its boxes
    // are placed in the sheet's twips.
    QPoint sheet;
    const char* density;
    const char* compute;
    const char* clear;
    const char* print;
    QString note1;
    QString note2;
    // The design names of the notes where they have one.
    QString note1Name = {};
    QString note2Name = {};
    QString densityNoteName = {};
};

struct TabFrame {
    ui::Frame* frame;
    ui::Drawing* drawing;  // the sheet; the tab draws its part on it
    QPoint sheet;          // the sheet's place in the frame, in twips
    ui::TextBox* density;
    ui::CommandButton* compute;
    ui::CommandButton* clear;
    ui::CommandButton* print;
};

inline const QString DensityNote = QStringLiteral("可输入各种材料的比重进行计算");

TabFrame buildTabFrame(QWidget* page, const TabFramePlan& plan);

// A box of a tab at its twips on the sheet, ui::grid::BoxHeight high.
ui::TextBox* box(const TabFrame& tab, const char* name, int left, int top, int width);
// A caption label at its twips on the sheet, one line high.
ui::Label* caption(const TabFrame& tab, const QString& text, int left, int top, int width,
                   const QString& name = {});
// A caption standing just above a box whose top is `boxTop`.
ui::Label* captionAbove(const TabFrame& tab, const QString& text, int left, int boxTop, int width,
                        const QString& name = {});
// A forging size and its tolerance box with "±" between them: the tolerance box starts at
// `toleranceLeft`, the "±" stands centred in the gap.
struct SizePair {
    ui::TextBox* size;
    ui::TextBox* tolerance;
    // The window keeps both boxes in members named as the boxes are.
    void into(ui::TextBox*& sizeMember, ui::TextBox*& toleranceMember) const {
        sizeMember = size;
        toleranceMember = tolerance;
    }
};
SizePair sizePair(const TabFrame& tab, const char* sizeName, const char* toleranceName, int left, int top,
                  int width, int toleranceLeft, int toleranceWidth, const QString& plusMinusName = {});
// A weight: its caption before the box, "Kg" after it.
ui::TextBox* weightBox(const TabFrame& tab, const char* name, const QString& text, int left, int top,
                       int captionWidth = 1080);

// One write of a matching cell: a forging size, the finished size plus (sign -1: less) the allowance
// of `dimension`; or, without a finished size, the tolerance of `dimension` as a whole number. A
// forging size below 0 is no size: its box and `tolerance`, the box of its tolerance, are emptied.
struct CellWrite {
    ui::TextBox* box;
    std::size_t dimension;
    std::optional<double> finished = {};
    int sign = 1;
    ui::TextBox* tolerance = nullptr;
};

// The writes in their order.
void writeCell(std::span<const Allowance> allowances, std::initializer_list<CellWrite> writes);

// A forged bore of 0 or less, as its box shows it (an empty box: below 0), is not pierced: its size
// and its tolerance box are emptied, and the forging weighs as a solid one. True where the forging
// keeps its bore.
bool keepPiercedBore(ui::TextBox* bore, ui::TextBox* tolerance);

// Whether the part is a body: every one of its sizes, its wall (outer diameter less bore) and its
// small end's length (total length less step) among them, is 0 or more. A bore wider than the part or
// a step longer than the shaft leaves a size below 0; such a part has no weight, nor has its forging.
bool isBody(const std::vector<double>& sizes);

// The steps of a tab's compute. Before them the tab reads every input, the density too, so that a
// box that holds no number stops the click with nothing of it on screen, and tests the shape's range:
// a size out of range shows a message, and the compute goes on.
struct ForgingCompute {
    // Writes the forging sizes and tolerances of the matching cell; false when no cell matches.
    std::function<bool()> lookUp;
    // The boxes the look-up writes.
    std::vector<ui::TextBox*> forgingBoxes;
    ui::TextBox* productWeightBox;
    std::function<double()> productWeight;
    ui::TextBox* forgingWeightBox;
    // From the forging boxes' texts, read back.
    std::function<double()> forgingWeight;
    // The part's sizes as isBody takes them: where one is below 0, both weight boxes are emptied.
    std::vector<double> partSizes;
};

// Runs a tab's compute. Without a cell for the typed sizes the tab's forging boxes and its forging
// weight are emptied rather than left holding an earlier part's forging, and only the product's
// weight is shown; a part that is no body shows neither weight.
void computeForging(const ForgingCompute& steps);

}  // namespace varnuk::forging
