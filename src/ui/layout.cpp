/*
 * Turns a row's columns and top into rectangles in twips and hands them to the control makers of
 * the layout kit's controls. The shorter box and combo builders forward to the ones that take
 * label names, and these place captions and units through one label helper, so their texts share
 * one drop below the box top. The builders keep no state: the caller passes each top, and gets
 * back the boxes but not their labels. The phrase breaker stands apart, working in pixels on a
 * label that already has its text, font and width.
 */
#include "ui/layout.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace varnuk::ui {

Label* rowLabel(QWidget* parent, const QString& caption, int left, int boxTop, int width,
                const QString& name) {
    // For a box at 360 the label runs from 405 to 675, and the box ends at 675 too.
    return label(parent, name, caption, {left, boxTop + grid::LabelDrop, width, grid::LabelHeight});
}

TextBox* labelledBox(QWidget* parent, const QString& name, const QString& caption, int top,
                     const RowColumns& columns, const QString& unit) {
    // The explicit RowNames picks the overload below; without it the call would come back to this
    // function.
    return labelledBox(parent, name, caption, top, columns, unit, RowNames{});
}

TextBox* labelledBox(QWidget* parent, const QString& name, const QString& caption, int top,
                     const RowColumns& columns, const QString& unit, const RowNames& names) {
    // An empty caption makes no label, and the box still stands in its column, so it lines up with
    // the rows around it.
    if (!caption.isEmpty())
        rowLabel(parent, caption, columns.labelLeft, top, columns.labelWidth, names.label);
    TextBox* box = textBox(parent, name, {columns.boxLeft, top, columns.boxWidth, grid::BoxHeight});
    // With the default columns the box spans 1380 to 2580 and the unit starts at 2640.
    if (!unit.isEmpty()) rowLabel(parent, unit, columns.unitLeft(), top, columns.unitWidth, names.unit);
    return box;
}

ComboBox* labelledCombo(QWidget* parent, const QString& name, const QString& caption, int top,
                        const RowColumns& columns, const QStringList& items, const QString& unit,
                        bool editable) {
    return labelledCombo(parent, name, caption, top, columns, items, unit, RowNames{}, editable);
}

ComboBox* labelledCombo(QWidget* parent, const QString& name, const QString& caption, int top,
                        const RowColumns& columns, const QStringList& items, const QString& unit,
                        const RowNames& names, bool editable) {
    if (!caption.isEmpty())
        rowLabel(parent, caption, columns.labelLeft, top, columns.labelWidth, names.label);
    ComboBox* combo =
        comboBox(parent, name, {columns.boxLeft, top, columns.boxWidth, grid::BoxHeight}, items, editable);
    if (!unit.isEmpty()) rowLabel(parent, unit, columns.unitLeft(), top, columns.unitWidth, names.unit);
    return combo;
}

std::vector<TextBox*> boxRows(QWidget* parent, const RowColumns& columns, std::initializer_list<BoxRow> rows,
                              int top, int pitch) {
    std::vector<TextBox*> boxes;
    for (const BoxRow& row : rows) {
        boxes.push_back(
            labelledBox(parent, QString::fromUtf8(row.name), row.caption, top, columns, row.unit));
        // Rows without a caption or unit take a full pitch too: from 360 at pitch 390 the third
        // row stands at 1140. The boxes return in the order of the entries.
        top += pitch;
    }
    return boxes;
}

DeviationRow deviationRow(QWidget* parent, const QString& caption, int top, const DeviationColumns& columns,
                          const QString& valueName, const QString& upperName, const QString& lowerName) {
    constexpr int stack = grid::BoxHeight + 15;
    // Half of 330 is 165: with top 360 the upper box stands at 360, the value at 525 and the lower
    // box at 690, ending at 1005.
    const int middle = top + stack / 2;
    if (!caption.isEmpty()) rowLabel(parent, caption, columns.labelLeft, middle, columns.labelWidth);
    DeviationRow row{};
    row.upper =
        textBox(parent, upperName, {columns.deviationLeft, top, columns.deviationWidth, grid::BoxHeight});
    row.lower = textBox(parent, lowerName,
                        {columns.deviationLeft, top + stack, columns.deviationWidth, grid::BoxHeight});
    row.value = textBox(parent, valueName, {columns.valueLeft, middle, columns.valueWidth, grid::BoxHeight});
    return row;
}

namespace {

// The lines a wrapping label of this font shows its text in at `width` pixels.
QStringList wrappedLines(const QString& text, const QFont& font, int width) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    QStringList lines;
    layout.beginLayout();
    // A line has no extent until its width is set, so the width comes before the text is read; an
    // invalid line means the text is used up.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // Blanks at a break belong to the line, so they are trimmed to compare with the trimmed
        // phrases.
        lines << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return lines;
}

}  // namespace

void breakBetweenPhrases(Label* label, const QStringList& phrases) {
    QStringList wanted;
    double widest = 0;
    const QFontMetricsF metrics(label->font());
    for (const QString& phrase : phrases) {
        wanted << phrase.trimmed();
        widest = std::max(widest, metrics.horizontalAdvance(phrase));
    }
    const int margins = label->contentsMargins().left() + label->contentsMargins().right();
    // Tries text widths from the widest phrase upwards, rounded up so that a fraction of a pixel
    // does not wrap it, and keeps the first that fits. With a widest phrase of 80.3, margins of 4
    // and a label 100 wide, it tries 81 to 96. Where the phrases do not add up to the label's
    // text, nothing matches and the label stays as it is.
    for (int width = static_cast<int>(std::ceil(widest)); width + margins <= label->width(); ++width) {
        if (wrappedLines(label->text(), label->font(), width) == wanted) {
            label->resize(width + margins, label->height());
            return;
        }
    }
}

CommandButton* rowButton(QWidget* parent, const QString& name, const QString& caption, int left, int top,
                         int width) {
    // The button is 60 taller than a box, so it starts 30 higher: on a row at 360 it spans 330 to
    // 705 around the box's 360 to 675.
    return button(parent, name, caption,
                  {left, top - (grid::ButtonHeight - grid::BoxHeight) / 2, width, grid::ButtonHeight});
}

}  // namespace varnuk::ui
