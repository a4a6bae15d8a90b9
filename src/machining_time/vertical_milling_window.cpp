#include "machining_time/vertical_milling_window.h"

#include "common/numbers.h"
#include "machining_time/machining_time_frames.h"
#include "machining_time/vertical_milling_times.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk {

using namespace machining_time;
using namespace machining_time_frames;
using ui::grid::FirstRow;
using ui::grid::LabelHeight;

namespace {

constexpr int FrameWidth = 5160;
constexpr int RightColumn = 120 + FrameWidth + 120;
constexpr int WindowWidth = RightColumn + FrameWidth + 120;
constexpr int WindowHeight = 6600;
constexpr int InputLabelWidth = 900;
constexpr int ResultLeft = 2400;
constexpr int ResultLabelWidth = 1140;
constexpr int BoxWidth = 960;

// One job's frame: its inputs in a column at the left, its results in a column at the right and
// the compute button under the results.
struct JobFrame {
    std::vector<ui::TextBox*> inputs;
    std::vector<ui::TextBox*> results;
    ui::CommandButton* button;
    int bottom;
};

JobFrame jobFrame(ui::Window* window, const char* name, const QString& caption, int left, int top,
                  std::initializer_list<Field> inputs, std::initializer_list<Field> results,
                  const char* button, const QString& buttonCaption) {
    const int rows = static_cast<int>(std::max(inputs.size(), results.size() + 1));
    const int height = ui::grid::frameHeight(rows);
    auto* frame = ui::frame(window, QString::fromLatin1(name), caption, {left, top, FrameWidth, height});
    JobFrame job{};
    job.inputs = labelledColumn(frame, 120, FirstRow, InputLabelWidth, BoxWidth, ui::grid::RowPitch, inputs);
    job.results =
        labelledColumn(frame, ResultLeft, FirstRow, ResultLabelWidth, BoxWidth, ui::grid::RowPitch, results);
    job.button =
        ui::rowButton(frame, QString::fromLatin1(button), buttonCaption, ResultLeft + ResultLabelWidth,
                      ui::grid::rowTop(static_cast<int>(results.size())), BoxWidth);
    window->setDefaultButton(job.button, frame);
    job.bottom = top + height;
    return job;
}

// Each time is written with its default text and formatted from its own text at the end.
void formatTimes(std::initializer_list<ui::TextBox*> boxes) {
    ui::formatOwnText(boxes, "0.0");
}

}  // namespace

Form24::Form24() : Window(Name, QStringLiteral("24.立铣加工工时计算"), WindowWidth, WindowHeight) {
    packageFrame(this, QStringLiteral("Frame8"), QStringLiteral("装卸时间标准"), QStringLiteral("OLE1"),
                 QStringLiteral("立铣装卸时间标准"), QStringLiteral("vertical_mill_loading_times.png"),
                 {120, 120, FrameWidth, 1320});
    const QString plain = QStringLiteral("无精度要求");
    const QString precise = QStringLiteral("有精度要求");
    const QString compute = QStringLiteral("计 算");

    JobFrame job = jobFrame(this, "Frame1", QStringLiteral("立铣平面(使用硬质合金刀盘)"), 120, 1560,
                            {{"Text1", QStringLiteral("输入长度")}, {"Text2", QStringLiteral("输入宽度")}},
                            {{"Text3", plain}, {"Text4", precise}}, "Command1", compute);
    Text1 = job.inputs[0], Text2 = job.inputs[1], Text3 = job.results[0], Text4 = job.results[1];
    Command1 = job.button;
    ui::label(findChild<QWidget*>(QStringLiteral("Frame1")), QStringLiteral("Label2"),
              QStringLiteral("1.铣床粗铣平面吃刀深为3"), {120, ui::grid::rowTop(2) + 45, 2220, LabelHeight});

    job = jobFrame(this, "Frame5", QStringLiteral("立铣平面(使用高速钢立铣刀)"), 120, job.bottom + 120,
                   {{"Text20", QStringLiteral("输入长度")}, {"Text19", QStringLiteral("输入宽度")}},
                   {{"Text15", plain}, {"Text14", precise}}, "Command5", compute);
    Text20 = job.inputs[0], Text19 = job.inputs[1], Text15 = job.results[0], Text14 = job.results[1];
    Command5 = job.button;
    ui::label(findChild<QWidget*>(QStringLiteral("Frame5")), QStringLiteral("Label3"),
              QStringLiteral("1.铣床粗铣平面吃刀深为3"), {120, ui::grid::rowTop(2) + 45, 2220, LabelHeight});

    job = jobFrame(this, "Frame6", QStringLiteral("立铣四方(使用高速钢铣刀)"), 120, job.bottom + 120,
                   {{"Text21", QStringLiteral("输入外径")}, {"Text22", QStringLiteral("输入长度")}},
                   {{"Text23", QStringLiteral("工时")}}, "Command6", compute);
    Text21 = job.inputs[0], Text22 = job.inputs[1], Text23 = job.results[0], Command6 = job.button;

    job = jobFrame(this, "Frame3", QStringLiteral("立铣一般键槽(使用高速钢铣刀)"), RightColumn, 120,
                   {{"Text9", QStringLiteral("输入槽长")},
                    {"Text10", QStringLiteral("输入槽宽")},
                    {"Text13", QStringLiteral("输入槽深")}},
                   {{"Text11", plain}, {"Text12", precise}}, "Command3", compute);
    Text9 = job.inputs[0], Text10 = job.inputs[1], Text13 = job.inputs[2];
    Text11 = job.results[0], Text12 = job.results[1], Command3 = job.button;

    job = jobFrame(this, "Frame2", QStringLiteral("立铣标准键槽(使用高速钢铣刀)"), RightColumn,
                   job.bottom + 120,
                   {{"Text5", QStringLiteral("输入槽长")}, {"Text6", QStringLiteral("输入槽宽")}},
                   {{"Text7", plain}, {"Text8", precise}}, "Command2", QStringLiteral("计算"));
    Text5 = job.inputs[0], Text6 = job.inputs[1], Text7 = job.results[0], Text8 = job.results[1];
    Command2 = job.button;

    job = jobFrame(this, "Frame4", QStringLiteral("立铣钻头钻孔(使用高速钢铣刀)"), RightColumn,
                   job.bottom + 120,
                   {{"Text18", QStringLiteral("输入孔径")}, {"Text17", QStringLiteral("输入孔深")}},
                   {{"Text16", QStringLiteral("工时")}}, "Command4", compute);
    Text18 = job.inputs[0], Text17 = job.inputs[1], Text16 = job.results[0], Command4 = job.button;

    job = jobFrame(this, "Frame7", QStringLiteral("立铣六方(使用高速钢铣刀)"), RightColumn, job.bottom + 120,
                   {{"Text26", QStringLiteral("输入外径")}, {"Text25", QStringLiteral("输入长度")}},
                   {{"Text24", QStringLiteral("工时")}}, "Command7", compute);
    Text26 = job.inputs[0], Text25 = job.inputs[1], Text24 = job.results[0], Command7 = job.button;

    ui::onClick(Command1, [this] { computeCarbideFace(); });
    ui::onClick(Command5, [this] { computeEndMillFace(); });
    ui::onClick(Command3, [this] { computeGeneralKeyway(); });
    ui::onClick(Command2, [this] { computeStandardKeyway(); });
    ui::onClick(Command4, [this] { computeDrilling(); });
    ui::onClick(Command6, [this] { computeSquare(); });
    ui::onClick(Command7, [this] { computeHexagon(); });

    ui::readingTabOrder(this,
                        {Text3, Text4, Text15, Text14, Text23, Text11, Text12, Text7, Text8, Text16, Text24});
}

void Form24::computeCarbideFace() {
    const double l = ui::requireAmount(Text1);
    const double b = ui::requireSize(Text2);
    const AccuracyTimes times = carbideFaceMillingTimes(l, b);
    ui::writeNumber(Text3, times.plain);
    ui::writeNumber(Text4, times.precise);
    formatTimes({Text3, Text4});
}

void Form24::computeEndMillFace() {
    const double l = ui::requireAmount(Text20);
    const double b = ui::requireSize(Text19);
    const AccuracyTimes times = endMillFaceMillingTimes(l, b);
    ui::writeNumber(Text15, times.plain);
    ui::writeNumber(Text14, times.precise);
    formatTimes({Text15, Text14});
}

void Form24::computeGeneralKeyway() {
    const double l = ui::requireAmount(Text9);
    const double b = ui::requireSize(Text10);
    const double t = ui::requireAmount(Text13);
    ui::writeNumber(Text11, generalKeywayTime(l, b, t));
    // Read back before Text11 is formatted: 1.2 times the unrounded time.
    ui::writeNumber(Text12, GeneralKeywayPreciseFactor * strictNumber(Text11->str()));
    formatTimes({Text11, Text12});
}

void Form24::computeStandardKeyway() {
    const double l = ui::requireAmount(Text5);
    const double b = ui::requireSize(Text6);
    const AccuracyTimes times = standardKeywayTimes(l, b);
    ui::writeNumber(Text7, times.plain);
    ui::writeNumber(Text8, times.precise);
    formatTimes({Text7, Text8});
}

void Form24::computeDrilling() {
    const double d = ui::requireSize(Text18);
    const double h = ui::requireAmount(Text17);
    showTime(Text16, millDrillingTime(d, h), "0.0");
}

void Form24::computeSquare() {
    const double d = ui::requireSize(Text21);
    const double l = ui::requireAmount(Text22);
    showTime(Text23, squareMillingTime(d, l), "0.0");
}

void Form24::computeHexagon() {
    const double d = ui::requireSize(Text26);
    const double l = ui::requireAmount(Text25);
    showTime(Text24, hexagonMillingTime(d, l), "0.0");
}

}  // namespace varnuk
