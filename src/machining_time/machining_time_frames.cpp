#include "machining_time/machining_time_frames.h"

#include <algorithm>

#include "common/numbers.h"
#include "ui/layout.h"
#include "ui/window.h"
#include "ui/window_helpers.h"

namespace varnuk::machining_time_frames {

using ui::grid::BoxHeight;
using ui::grid::Gap;
using ui::grid::LabelHeight;

int captionWidth(const QString& caption) {
    // A Chinese character takes about 12 pixels at 9 points, a Latin one about 7.
    int width = 60;
    for (const QChar c : caption) width += c.unicode() >= 0x2E80 ? 195 : 105;
    return width;
}

ui::Frame* packageFrame(QWidget* parent, const QString& frameName, const QString& caption,
                        const QString& packageName, const QString& packageTitle, const QString& fileName,
                        const ui::Twips& area) {
    ui::Frame* frame = ui::frame(parent, frameName, caption, area);
    const int width = std::min(std::max(2400, captionWidth(packageTitle) + 360), area.width - 240);
    ui::embeddedPackage(frame, packageName, packageTitle, fileName,
                        {(area.width - width) / 2, 300, width, std::min(900, area.height - 420)});
    return frame;
}

std::vector<ui::TextBox*> inputRow(QWidget* frame, int left, int top, int boxWidth,
                                   std::initializer_list<Field> fields, int* right) {
    std::vector<ui::TextBox*> boxes;
    int x = left;
    for (const Field& f : fields) {
        const int width = captionWidth(f.label);
        ui::rowLabel(frame, f.label, x, top, width, f.labelName ? QString::fromUtf8(f.labelName) : QString());
        x += width;
        boxes.push_back(ui::textBox(frame, QString::fromUtf8(f.box), {x, top, boxWidth, BoxHeight}));
        x += boxWidth + 2 * Gap;
    }
    if (right) *right = x;
    return boxes;
}

Field roughnessColumn(const char* box, const char* ra, const char* labelName) {
    return {box, QStringLiteral("粗糙度") + QString::fromLatin1(ra), labelName};
}

std::vector<ui::TextBox*> resultColumns(QWidget* frame, int left, int top, int columnWidth,
                                        std::initializer_list<Field> columns) {
    std::vector<ui::TextBox*> boxes;
    int x = left;
    for (const Field& c : columns) {
        ui::label(frame, c.labelName ? QString::fromUtf8(c.labelName) : QString(), c.label,
                  {x, top, columnWidth - Gap, LabelHeight});
        boxes.push_back(ui::textBox(frame, QString::fromUtf8(c.box),
                                    {x, top + LabelHeight + 30, columnWidth - 2 * Gap, BoxHeight}));
        x += columnWidth;
    }
    return boxes;
}

std::vector<ui::TextBox*> labelledColumn(QWidget* frame, int left, int top, int labelWidth, int boxWidth,
                                         int pitch, std::initializer_list<Field> fields) {
    std::vector<ui::TextBox*> boxes;
    for (const Field& f : fields) {
        ui::rowLabel(frame, f.label, left, top, labelWidth,
                     f.labelName ? QString::fromUtf8(f.labelName) : QString());
        boxes.push_back(
            ui::textBox(frame, QString::fromUtf8(f.box), {left + labelWidth, top, boxWidth, BoxHeight}));
        top += pitch;
    }
    return boxes;
}

bool noTime(double time, const std::vector<ui::TextBox*>& results) {
    if (!(time < 0)) return false;
    for (ui::TextBox* box : results) ui::writeText(box, {});
    return true;
}

void showTime(ui::TextBox* box, double time, const char* pattern) {
    if (noTime(time, {box})) return;
    ui::writeNumber(box, time);
    ui::formatOwnText(box, pattern);
}

void showFinerColumn(const ui::TextBox* base, ui::TextBox* column, double factor) {
    // The finer column multiplies the time as shown, already rounded to the base pattern.
    ui::writeNumber(column, strictNumber(base->str()) * factor, "0.0");
}

OperationTab operationTab(QWidget* page, const QString& inputFrameName, std::initializer_list<Field> inputs,
                          const char* buttonName, const QString& buttonCaption,
                          const QString& resultFrameName, std::initializer_list<Field> results,
                          const OperationTabLayout& layout) {
    OperationTab tab{};
    const int m = ui::grid::Margin;
    tab.inputFrame = ui::frame(page, inputFrameName, QStringLiteral("输入参数"),
                               {m, m, layout.width, ui::grid::frameHeight(1)});
    int right = 0;
    tab.inputs = inputRow(tab.inputFrame, m, ui::grid::FirstRow, layout.inputBoxWidth, inputs, &right);
    tab.button = ui::rowButton(tab.inputFrame, QString::fromUtf8(buttonName), buttonCaption,
                               std::max(right, layout.width - m - ui::grid::ButtonWidth), ui::grid::FirstRow);
    const int resultTop = m + ui::grid::frameHeight(1) + m;
    const int resultHeight = ui::grid::FirstRow + LabelHeight + 30 + BoxHeight + ui::grid::BottomMargin;
    tab.resultFrame = ui::frame(page, resultFrameName, QStringLiteral("显示工时"),
                                {m, resultTop, layout.width, resultHeight});
    tab.results = resultColumns(tab.resultFrame, m, ui::grid::FirstRow, layout.columnWidth, results);
    tab.bottom = resultTop + resultHeight;
    return tab;
}

void finishOperationTab(ui::Window* window, QWidget* page, const OperationTab& tab) {
    window->setDefaultButton(tab.button, page);
    ui::readingTabOrder(page, {tab.results.begin(), tab.results.end()});
}

}  // namespace varnuk::machining_time_frames
