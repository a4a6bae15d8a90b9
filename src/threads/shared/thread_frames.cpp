/*
 * Places labelled boxes, notes and buttons inside frames and hands back pointers to the new
 * controls; nothing is kept here between calls. Both best-wire frames take their two boxes from
 * bestWireRows and then attach a calculation, which runs through ui::liveResult and ends in
 * putWire. The input and command frames are layout alone: no handler is attached to them here.
 */
#include "threads/shared/thread_frames.h"

#include "common/numbers.h"
#include "threads/shared/three_wire.h"
#include "ui/events.h"
#include "ui/window_helpers.h"

namespace varnuk::thread_frames {

using namespace ui::grid;

QStringList wireSizeItems() {
    QStringList items;
    for (const char* size : ThreeWireSizeList) items << QString::fromLatin1(size);
    return items;
}

namespace {

// The wire's text, and at once that text with the pattern "0.000".
void putWire(ui::TextBox* wireBox, const std::string& text) {
    // The text goes in first because formatOwnText works on what the box holds, so the three
    // decimals are rounded from the written text, not from the calculated number.
    wireBox->put(text);
    ui::formatOwnText(wireBox, "0.000");
}

// The best-wire frame's two rows: the pitch box with its unit, the wire box under it.
BestWireBoxes bestWireRows(QWidget* page, const BestWireNames& names, const ui::Twips& area,
                           const ui::RowColumns& columns, const InchBestWireCaptions& captions) {
    auto* frame = ui::frame(page, names.frame, captions.frame, area);
    // It helps to choose the wire: the thread's own sizes are typed first.
    ui::helperPanel(frame);
    BestWireBoxes boxes{};
    // The inch frame shows this same caption although its box takes threads per inch; only the
    // unit tells the two frames apart.
    boxes.pitch = ui::labelledBox(frame, names.pitch, QStringLiteral("输入螺距"), rowTop(0), columns,
                                  captions.pitchUnit);
    boxes.wire = ui::labelledBox(frame, names.wire, captions.wire, rowTop(1), columns);
    return boxes;
}

// The inch form of showBestWire, for inchBestWireFrame.
void showInchBestWire(ui::TextBox* threadsPerInchBox, ui::TextBox* wireBox, double profileAngleDegrees,
                      const InchBestWireForm& form) {
    // The capture must copy: the lambda runs on later changes of the box, when form, which may be
    // a caller's default temporary, is gone.
    ui::liveResult(threadsPerInchBox, wireBox, Accept::Size, [=](double threadsPerInch) {
        putWire(wireBox, inchBestWireText(threadsPerInch, profileAngleDegrees, BestWirePi, form.precision));
    });
}

}  // namespace

void showBestWire(ui::TextBox* pitchBox, ui::TextBox* wireBox, double profileAngleDegrees, double pi) {
    ui::liveResult(pitchBox, wireBox, Accept::Size, [=](double pitch) {
        // With the default angle and π, a pitch of 2 gives about 1.15469, and the box ends at
        // 1.155.
        putWire(wireBox, defaultNumberText(bestWireDiameter(pitch, profileAngleDegrees, pi)));
    });
}

// Rows 0 to 2 hold the boxes and row 3 the note, so a row added in threadInputFrame must be
// counted here too.
int threadInputFrameHeight(const ThreadInputLayout& layout) {
    // Three rows of boxes, then the note's row.
    return rowTop(3, layout.rowPitch) + LabelHeight + BottomMargin;
}

ThreadInputs threadInputFrame(QWidget* page, const ThreadInputNames& names, const ThreadInputLayout& layout) {
    ThreadInputs inputs{};
    inputs.frame = ui::frame(page, names.frame, QStringLiteral("输入螺纹尺寸(牙形角60°)"),
                             {layout.left, layout.top, layout.width, threadInputFrameHeight(layout)});
    inputs.diameter = ui::labelledBox(inputs.frame, names.diameter, layout.diameterCaption,
                                      rowTop(0, layout.rowPitch), layout.columns);
    inputs.pitch = ui::labelledBox(inputs.frame, names.pitch, QStringLiteral("螺距"),
                                   rowTop(1, layout.rowPitch), layout.columns);
    inputs.wire = ui::labelledCombo(inputs.frame, names.wire, QStringLiteral("选择实际三针"),
                                    rowTop(2, layout.rowPitch), layout.columns, wireSizeItems());
    const int noteWidth = layout.width - layout.columns.boxLeft - Margin;
    ui::rowLabel(inputs.frame, QStringLiteral("实际三针≥理论三针"), layout.columns.boxLeft,
                 rowTop(3, layout.rowPitch) - LabelDrop, noteWidth);
    return inputs;
}

BestWireBoxes bestWireFrame(QWidget* page, const BestWireNames& names, const ui::Twips& area,
                            const ui::RowColumns& columns) {
    const BestWireBoxes boxes =
        bestWireRows(page, names, area, columns, {.pitchUnit = QStringLiteral("mm/牙")});
    // No angle or π is passed, so this frame works for 60° and BestWirePi alone; other profile
    // angles need showBestWire called directly.
    showBestWire(boxes.pitch, boxes.wire);
    return boxes;
}

BestWireBoxes inchBestWireFrame(QWidget* page, const BestWireNames& names, const ui::Twips& area,
                                double profileAngleDegrees, const ui::RowColumns& columns,
                                const InchBestWireCaptions& captions, const InchBestWireForm& form) {
    const BestWireBoxes boxes = bestWireRows(page, names, area, columns, captions);
    showInchBestWire(boxes.pitch, boxes.wire, profileAngleDegrees, form);
    return boxes;
}

ui::Label* wireNote(QWidget* parent, const QString& name, const ui::Twips& area) {
    auto* note = ui::label(parent, name, QString(), area);
    note->setWordWrap(false);
    return note;
}

void showWireNote(ui::Label* note, const std::string& text) {
    note->setText(QString::fromStdString(text));
}

void showWireNote(ui::Label* note, const std::optional<WireRange>& refusedRangeMm) {
    // Both branches yield a std::string, so the call goes to the text overload above and not back
    // to this one.
    showWireNote(note, refusedRangeMm ? wireRangeNote(*refusedRangeMm) : std::string());
}

CommandButtons commandFrame(QWidget* page, const CommandNames& names, const ui::Twips& area,
                            CommandOrder order, int buttonHeight, const CommandCaptions& captions) {
    auto* frame = ui::frame(page, names.frame, QStringLiteral("命令"), area);
    // Three buttons with equal gaps between them and at both ends.
    const int inner = area.width - 2 * Margin;
    // Two margins lie outside the buttons and two between them. If Margin were 120, a width of
    // 4200 would give (3960 - 240) / 3 = 1240, with buttons starting at 120, 1480 and 2840 and the
    // last ending at 4080.
    const int buttonWidth = (inner - 2 * Margin) / 3;
    const int top = FirstRow + (area.height - FirstRow - buttonHeight) / 2 - Margin / 2;
    auto at = [&](int slot) {
        return ui::Twips{Margin + slot * (buttonWidth + Margin), top, buttonWidth, buttonHeight};
    };
    const bool clearFirst = order == CommandOrder::ClearFirst;
    CommandButtons buttons{};
    // Qt's default tab order follows creation, so the clear button is created before or after the
    // compute button to match its slot; the print button comes last in both orders.
    if (clearFirst) buttons.clear = ui::button(frame, names.clear, captions.clear, at(0));
    buttons.compute = ui::button(frame, names.compute, captions.compute, at(clearFirst ? 1 : 0));
    if (!clearFirst) buttons.clear = ui::button(frame, names.clear, captions.clear, at(1));
    buttons.print = ui::button(frame, names.print, captions.print, at(2));
    return buttons;
}

}  // namespace varnuk::thread_frames
