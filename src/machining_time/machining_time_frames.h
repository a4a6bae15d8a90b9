#pragma once

// What every machining-time window is built from: a frame holding the picture of a printed
// time table, a row of labelled inputs with the compute button at its end, columns of results with
// their labels above them, and the write-then-read-back of a base time and its roughness columns.

#include <QString>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "ui/controls.h"
#include "ui/window_helpers.h"

namespace varnuk::ui {
class Window;
}

namespace varnuk::machining_time_frames {

// The width in twips that a one-line caption needs at the windows' 9-point font.
int captionWidth(const QString& caption);

// A frame holding one embedded package: the picture of a printed time table.
ui::Frame* packageFrame(QWidget* parent, const QString& frameName, const QString& caption,
                        const QString& packageName, const QString& packageTitle, const QString& fileName,
                        const ui::Twips& area);

// A labelled box: the box's design name, its label, and the label's own design name where it has one.
struct Field {
    const char* box;
    QString label;
    const char* labelName = nullptr;
};

// Label, box, label, box ... on one row from `left`, each label as wide as its caption; the row's
// right end in twips is returned through `right`.
std::vector<ui::TextBox*> inputRow(QWidget* frame, int left, int top, int boxWidth,
                                   std::initializer_list<Field> fields, int* right = nullptr);

// A result column for surface roughness Ra `ra`, labelled "粗糙度" and the value.
Field roughnessColumn(const char* box, const char* ra, const char* labelName = nullptr);

// Result columns `columnWidth` apart from `left`, each label above its box.
std::vector<ui::TextBox*> resultColumns(QWidget* frame, int left, int top, int columnWidth,
                                        std::initializer_list<Field> columns);

// Boxes one under another, each label at its left in a column `labelWidth` wide.
std::vector<ui::TextBox*> labelledColumn(QWidget* frame, int left, int top, int labelWidth, int boxWidth,
                                         int pitch, std::initializer_list<Field> fields);

// A time below 0 is no time: a formula of the standards has left the range it was drawn up for (a
// coarse pitch on a small thread cut long, a long surface ground to Ra 0.8, a long hexagon on a thin
// bar). Where `time` is below 0 this empties `results`, every box the operation writes, so that neither
// a negative time nor an earlier click's time stands beside these inputs, and returns true: the click
// then writes nothing more.
bool noTime(double time, const std::vector<ui::TextBox*>& results);

// A time written with its default text, then formatted from its own text with `pattern`; a time below
// 0 empties the box (noTime).
void showTime(ui::TextBox* box, double time, const char* pattern);

// A finer roughness column: the base box's text read back, times the column's factor, with "0.0".
void showFinerColumn(const ui::TextBox* base, ui::TextBox* column, double factor);

// The roughness columns of an operation: the base time written with `basePattern` into the first
// box, then each further box by showFinerColumn with its factor of the standard. A base time below 0
// empties them all (noTime).
template <std::size_t N>
void showRoughnessColumns(ui::TextBox* base, double time, const char* basePattern,
                          ui::TextBox* const (&columns)[N], const std::array<double, N>& factors) {
    std::vector<ui::TextBox*> boxes{base};
    boxes.insert(boxes.end(), std::begin(columns), std::end(columns));
    if (noTime(time, boxes)) return;
    ui::writeNumber(base, time, basePattern);
    for (std::size_t i = 0; i < N; ++i) showFinerColumn(base, columns[i], factors[i]);
}

// An operation's tab: an input frame with its row of boxes and the compute button at the row's end,
// and under it a result frame "显示工时" with its columns, labels above boxes.
struct OperationTab {
    ui::Frame* inputFrame;
    std::vector<ui::TextBox*> inputs;
    ui::CommandButton* button;
    ui::Frame* resultFrame;
    std::vector<ui::TextBox*> results;
    int bottom;  // twips, the result frame's lower edge
};
struct OperationTabLayout {
    int width;  // of both frames
    int inputBoxWidth = 900;
    int columnWidth = 1560;
};
OperationTab operationTab(QWidget* page, const QString& inputFrameName, std::initializer_list<Field> inputs,
                          const char* buttonName, const QString& buttonCaption,
                          const QString& resultFrameName, std::initializer_list<Field> results,
                          const OperationTabLayout& layout);

// Enter in `page` presses the tab's button, and the page reads its inputs, the button, then the
// results. Called once the page holds all its controls.
void finishOperationTab(ui::Window* window, QWidget* page, const OperationTab& tab);

}  // namespace varnuk::machining_time_frames
