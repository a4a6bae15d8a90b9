#pragma once

// The layout kit: the twips grid every window is placed on and the row builders that put labels,
// boxes and units on it. Windows whose positions are not given lay out their frames with these so
// that every window reads like its siblings: frames for groups, inputs left, results right, a label
// before its box and the unit after it.

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

#include "ui/controls.h"

namespace varnuk::ui {

namespace grid {

// A text box or combo box one line high.
inline constexpr int BoxHeight = 315;
// A label one line high.
inline constexpr int LabelHeight = 270;
// A label beside a box sits this far below the box's top so that their texts line up.
inline constexpr int LabelDrop = 45;
// The inner margin of a frame, left and right, and the gap between neighbouring frames.
inline constexpr int Margin = 120;
// The top of the first row inside a frame, under the frame's caption.
inline constexpr int FirstRow = 360;
// From one row's top to the next: the compact pitch and the roomy one.
inline constexpr int RowPitch = 390;
inline constexpr int WideRowPitch = 450;
// Under the last row of a frame, down to its bottom border.
inline constexpr int BottomMargin = 195;
// The gap between a box and its unit, or a label and its box.
inline constexpr int Gap = 60;
// Command buttons.
inline constexpr int ButtonHeight = 375;
inline constexpr int ButtonWidth = 1200;

// The top of row `row` (from 0) of a frame.
constexpr int rowTop(int row, int pitch = RowPitch, int first = FirstRow) {
    return first + row * pitch;
}

// The height of a frame that holds `rows` rows.
constexpr int frameHeight(int rows, int pitch = RowPitch, int first = FirstRow) {
    return first + (rows - 1) * pitch + BoxHeight + BottomMargin;
}

}  // namespace grid

// Where the parts of a label-and-box row stand inside their frame, in twips. The unit stands after
// the box, a gap to its right.
struct RowColumns {
    int labelLeft = grid::Margin;
    int labelWidth = 1200;
    int boxLeft = grid::Margin + 1200 + grid::Gap;
    int boxWidth = 1200;
    int unitWidth = 720;

    constexpr int unitLeft() const { return boxLeft + boxWidth + grid::Gap; }
    // The same columns moved `dx` to the right.
    constexpr RowColumns shifted(int dx) const {
        return {labelLeft + dx, labelWidth, boxLeft + dx, boxWidth, unitWidth};
    }
};

// A label whose text lines up with a box whose top is `boxTop`.
Label* rowLabel(QWidget* parent, const QString& caption, int left, int boxTop, int width,
                const QString& name = {});

// Label, box and (when given) unit on one row whose top is `top`.
TextBox* labelledBox(QWidget* parent, const QString& name, const QString& caption, int top,
                     const RowColumns& columns, const QString& unit = {});

// Label, combo box and (when given) unit on one row.
ComboBox* labelledCombo(QWidget* parent, const QString& name, const QString& caption, int top,
                        const RowColumns& columns, const QStringList& items, const QString& unit = {},
                        bool editable = true);

// The design names of a row's label and unit, where a window's tests or texts refer to them
// ("Label1(0)", "Label2(0)"); an empty name leaves that label unnamed.
struct RowNames {
    QString label;
    QString unit = {};
};

// The same rows with their label and unit named.
TextBox* labelledBox(QWidget* parent, const QString& name, const QString& caption, int top,
                     const RowColumns& columns, const QString& unit, const RowNames& names);
ComboBox* labelledCombo(QWidget* parent, const QString& name, const QString& caption, int top,
                        const RowColumns& columns, const QStringList& items, const QString& unit,
                        const RowNames& names, bool editable = true);

// A frame of label-and-box rows, one per entry, from the first row down at `pitch`.
struct BoxRow {
    const char* name;
    QString caption;
    QString unit = {};
};
std::vector<TextBox*> boxRows(QWidget* parent, const RowColumns& columns, std::initializer_list<BoxRow> rows,
                              int top = grid::FirstRow, int pitch = grid::RowPitch);

// A result with its deviation pair: the caption, the value, and to its right the upper deviation
// over the lower one, the value standing half-way between them.
struct DeviationColumns {
    int labelLeft = grid::Margin;
    int labelWidth = 900;
    int valueLeft = 1080;
    int valueWidth = 1320;
    int deviationLeft = 2520;
    int deviationWidth = 1080;
};
struct DeviationRow {
    TextBox* value;
    TextBox* upper;
    TextBox* lower;
};
// The height of a deviation row: two boxes one above the other.
inline constexpr int DeviationRowHeight = 2 * grid::BoxHeight + 15;
DeviationRow deviationRow(QWidget* parent, const QString& caption, int top, const DeviationColumns& columns,
                          const QString& valueName, const QString& upperName, const QString& lowerName);

// Narrows a wrapping label so that its text, the phrases one after the other (blanks between them are
// allowed), breaks only between phrases, one phrase a line: Chinese text otherwise breaks between any
// two characters and can leave the last characters of a word alone on a line. The width is measured in
// the label's font, so the breaks hold for any font. A label whose phrases cannot be laid out so (a
// phrase wider than the label) keeps its width.
void breakBetweenPhrases(Label* label, const QStringList& phrases);

// A command button that stands on a row of boxes, centred on the row's height.
CommandButton* rowButton(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                         int width = grid::ButtonWidth);

}  // namespace varnuk::ui
