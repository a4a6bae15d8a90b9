#include "threads/buttress/buttress_thread_window.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

#include "common/numbers.h"
#include "threads/buttress/buttress_drawings.h"
#include "threads/buttress/buttress_profiles.h"
#include "threads/buttress/buttress_sizes.h"
#include "threads/shared/measuring_wires.h"
#include "threads/shared/thread_frames.h"
#include "threads/shared/three_wire.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk {

namespace {

using namespace ui::grid;

// ---- layout, in twips ----------------------------------------------------------------------------

constexpr int FrameWidth = 7680;
constexpr int PageWidth = FrameWidth + 2 * Margin;
constexpr int WindowWidth = PageWidth + 2 * Margin + 60;

constexpr int below(int top, int height) {
    return top + height + Margin;
}

// Tab 0: best wire and commands, the inputs across the width, the results, over-wire and sketch.
constexpr int BestWireWidth = 4440;
constexpr int TopHeight = frameHeight(2);
constexpr int InputTop = below(Margin, TopHeight);
constexpr int InputHeight = frameHeight(2);
constexpr int ResultTop = below(InputTop, InputHeight);
constexpr int ResultRowPitch = 690;
constexpr int ResultFirstRow = FirstRow + 450;
constexpr int ResultHeight = ResultFirstRow + 2 * ResultRowPitch + ui::DeviationRowHeight + BottomMargin;
constexpr int BottomTop = below(ResultTop, ResultHeight);
constexpr int OverWireWidth = 3780;
// Under M and its limits, the note that names the wires which measure where the chosen one cannot.
constexpr int WireNoteTop = FirstRow + ui::DeviationRowHeight + 60;
constexpr int OverWireHeight = WireNoteTop + LabelHeight + 150;
constexpr int SketchHeight = 2400;
constexpr int PageHeight = below(BottomTop, SketchHeight);

constexpr int TabBarAndFoot = 600;
constexpr ui::Twips TabArea{Margin, Margin, PageWidth + 60, PageHeight + TabBarAndFoot};
constexpr int WindowHeight = TabArea.top + TabArea.height + Margin;

// Input rows: two to a row, label, box and unit.
constexpr ui::RowColumns LeftInput{Margin, 1200, Margin + 1200 + Gap, 1320, 600};
constexpr ui::RowColumns RightInput = LeftInput.shifted(3840);

// A result row: caption, value, and at its right the sign labels and the deviation boxes.
constexpr int CaptionWidth = 840;
constexpr int ValueLeft = Margin + CaptionWidth + Gap;
constexpr int ValueWidth = 2400;
constexpr int SignLeft = ValueLeft + ValueWidth + 120;
constexpr int SignWidth = 180;
constexpr int DeviationLeft = SignLeft + SignWidth + Gap;
constexpr int DeviationWidth = 1080;

// The over-wire row is narrower.
constexpr int MValueWidth = 1440;

struct RowPlace {
    int valueLeft;
    int valueWidth;
    int signLeft;
    int deviationLeft;
};
constexpr RowPlace ResultPlace{ValueLeft, ValueWidth, SignLeft, DeviationLeft};
constexpr RowPlace OverWirePlace{Margin + 600 + Gap, MValueWidth, Margin + 600 + 2 * Gap + MValueWidth + 60,
                                 Margin + 600 + 3 * Gap + MValueWidth + 60 + SignWidth};

// One line of a deviation pair: a box with its sign label before it, or a fixed text in its place.
struct Line {
    const char* box = nullptr;    // nullptr: the fixed text below
    const char* sign = nullptr;   // the label before the box ("-", "+"), or the fixed text itself
    const char* label = nullptr;  // the label's design name
};

struct PairBoxes {
    ui::TextBox* value;
    ui::TextBox* upper;
    ui::TextBox* lower;
};

// A caption, its value box, and to its right an upper and a lower line of deviations.
PairBoxes resultRow(QWidget* frame, const char* caption, const char* captionName, const char* value, int top,
                    const RowPlace& place, const Line& upper, const Line& lower) {
    const int valueTop = top + (ui::DeviationRowHeight - BoxHeight) / 2;
    ui::rowLabel(frame, QString::fromUtf8(caption), Margin, valueTop, place.valueLeft - Margin - Gap,
                 QString::fromLatin1(captionName));
    PairBoxes boxes{};
    boxes.value = ui::textBox(frame, QString::fromLatin1(value),
                              {place.valueLeft, valueTop, place.valueWidth, BoxHeight});
    const auto line = [&](const Line& l, int boxTop) -> ui::TextBox* {
        const QString labelName = l.label ? QString::fromLatin1(l.label) : QString();
        if (!l.box) {
            if (l.sign)
                ui::rowLabel(frame, QString::fromUtf8(l.sign), place.deviationLeft + 60, boxTop, 600,
                             labelName);
            return nullptr;
        }
        if (l.sign)
            ui::rowLabel(frame, QString::fromUtf8(l.sign), place.signLeft, boxTop, SignWidth, labelName);
        return ui::textBox(frame, QString::fromLatin1(l.box),
                           {place.deviationLeft, boxTop, DeviationWidth, BoxHeight});
    };
    boxes.upper = line(upper, top);
    boxes.lower = line(lower, top + BoxHeight + 15);
    return boxes;
}

// The class options of a frame on one row under its caption.
std::vector<ui::OptionButton*> classOptions(QWidget* frame,
                                            const std::vector<ButtressWindowPlan::Option>& options,
                                            int selected) {
    std::vector<ui::OptionButton*> buttons;
    int left = Margin + 120;
    for (std::size_t i = 0; i < options.size(); ++i) {
        const QString caption = QString::fromUtf8(options[i].caption);
        const int width = 300 + 210 * static_cast<int>(caption.size());
        buttons.push_back(ui::optionButton(frame, QString::fromLatin1(options[i].name), caption,
                                           {left, FirstRow, width, BoxHeight},
                                           static_cast<int>(i) == selected));
        left += width + 360;
    }
    return buttons;
}

}  // namespace

ButtressThreadWindow::ButtressThreadWindow(const ButtressWindowPlan& plan)
    : Window(QString::fromLatin1(plan.name), QString::fromUtf8(plan.caption), WindowWidth, WindowHeight) {
    SSTab1 = ui::tabDialog(this, QStringLiteral("SSTab1"), TabArea);
    externalPage = SSTab1->addPage(QString::fromUtf8(plan.externalTab));
    internalPage = SSTab1->addPage(QString::fromUtf8(plan.internalTab));
    buildExternalTab(plan);
    buildInternalTab(plan);
    SSTab1->setCurrentIndex(0);

    ui::onClick(Command2, [this] { computeExternalThread(); });
    ui::onClick(Command1, [this] { computeInternalThread(); });
    ui::liveResult(Text15, Text16, Accept::Size, [this](double pitch) { showBestWire(pitch); });
    ui::printWindow(Command4, this);
    ui::printWindow(Command3, this);
    ui::selfFormatting({t9, Text16}, "0.000");
    ui::selfFormatting({Text1, Text10}, "0.00");

    // Enter in a tab's input computes that tab; Tab runs through its inputs, its buttons, then its
    // results.
    setDefaultButton(Command2, externalPage);
    setDefaultButton(Command1, internalPage);
    // The wire the load step chooses comes after the sizes the user types.
    ui::holdsDefault({txtd01});
    ui::readingTabOrder(externalPage, ui::resultBoxes(externalPage, {t1, t2, Text15}));
    ui::readingTabOrder(internalPage, ui::resultBoxes(internalPage, {Text3, Text4}));
}

void ButtressThreadWindow::load() {
    txtd01->put(DefaultWireSize);
}

bool ButtressThreadWindow::externalClassIs(int index) const {
    return externalOptions[static_cast<std::size_t>(index)]->isChecked();
}

bool ButtressThreadWindow::internalClassIs(int index) const {
    return internalOptions[static_cast<std::size_t>(index)]->isChecked();
}

void ButtressThreadWindow::writeExternalSizes(const buttress::ButtressExternalSizes& sizes) {
    ui::writeText(t6, defaultNumberText(sizes.pitchDiameter));
    ui::writeText(t9, defaultNumberText(sizes.minor));
    ui::writeText(Text10, defaultNumberText(sizes.sketchHeight));
    ui::writeText(Text1, defaultNumberText(sizes.sketchCrest));
}

void ButtressThreadWindow::writeInternalSizes(const buttress::ButtressInternalSizes& sizes) {
    ui::writeText(Text6, defaultNumberText(sizes.pitchDiameter));
    ui::writeText(Text7, defaultNumberText(sizes.minor));
}

void ButtressThreadWindow::showWireNote(const WireProfile& profile, double pitchMm, double wire) {
    std::optional<WireRange> refused;
    if (!wireCanMeasure(profile, pitchMm, wire)) refused = measuringWireRange(profile, pitchMm);
    thread_frames::showWireNote(WireNote0, refused);
}

void ButtressThreadWindow::buildExternalTab(const ButtressWindowPlan& plan) {
    QWidget* page = externalPage;
    const bool inch = plan.inch;

    auto* Frame1 = ui::frame(page, QStringLiteral("Frame1"), QStringLiteral("三针直径计算"),
                             {Margin, Margin, BestWireWidth, TopHeight});
    // It helps to choose the wire: the thread's own sizes are typed first.
    ui::helperPanel(Frame1);
    Text15 = ui::labelledBox(Frame1, QStringLiteral("Text15"), QStringLiteral("输入螺距"), rowTop(0),
                             LeftInput, inch ? QStringLiteral("牙/寸") : QStringLiteral("mm/牙"),
                             {QString(), inch ? QStringLiteral("lblMD(17)") : QStringLiteral("Label1(0)")});
    Text16 = ui::labelledBox(Frame1, QStringLiteral("Text16"), QStringLiteral("计算三针直径"), rowTop(1),
                             LeftInput, QString(), {QStringLiteral("Label1(2)")});

    const int commandsLeft = Margin + BestWireWidth + Margin;
    const int commandsWidth = FrameWidth - BestWireWidth - Margin;
    auto* commands = ui::frame(page, ui::arrayName("Frame3", 1), QStringLiteral("命令"),
                               {commandsLeft, Margin, commandsWidth, TopHeight});
    const int buttonWidth = (commandsWidth - 3 * Margin - 120) / 2;
    const int buttonTop = FirstRow + (TopHeight - FirstRow - BottomMargin - ButtonHeight) / 2;
    Command2 = ui::button(commands, QStringLiteral("Command2"), QStringLiteral("计算"),
                          {Margin + 60, buttonTop, buttonWidth, ButtonHeight});
    Command4 = ui::button(commands, QStringLiteral("Command4"), QStringLiteral("打印"),
                          {2 * Margin + 60 + buttonWidth + 120, buttonTop, buttonWidth, ButtonHeight});

    auto* inputs = ui::frame(page, ui::arrayName("Frame3", 0), QString::fromUtf8(plan.inputFrame),
                             {Margin, InputTop, FrameWidth, InputHeight});
    const QString inchUnit = inch ? QStringLiteral("英寸") : QStringLiteral("mm");
    const QString pitchUnit = inch ? QStringLiteral("牙/寸") : QStringLiteral("mm");
    t1 = ui::labelledBox(inputs, QStringLiteral("t1"), QStringLiteral("公称直径D"), rowTop(0), LeftInput,
                         inchUnit,
                         {QStringLiteral("lblMD(0)"), inch ? QStringLiteral("lblMD(18)") : QString()});
    t2 = ui::labelledBox(inputs, QStringLiteral("t2"), QStringLiteral("螺距P"), rowTop(0), RightInput,
                         pitchUnit,
                         {QStringLiteral("lblMD(1)"), inch ? QStringLiteral("lblMD(16)") : QString()});
    txtd01 = ui::labelledCombo(inputs, QStringLiteral("txtd01"), QStringLiteral("选择实际三针"), rowTop(1),
                               LeftInput, thread_frames::wireSizeItems(), QStringLiteral("mm"),
                               {QStringLiteral("Label1(3)")});
    ui::rowLabel(inputs, QStringLiteral("实际三针≥理论三针"), RightInput.labelLeft, rowTop(1), 2700,
                 QStringLiteral("Label1(6)"));

    auto* results = ui::frame(page, ui::arrayName("Frame3", 2), QString::fromUtf8(plan.externalFrame),
                              {Margin, ResultTop, FrameWidth, ResultHeight});
    externalOptions = classOptions(results, plan.externalOptions, plan.externalDefault);
    const auto rowAt = [](int n) { return ResultFirstRow + n * ResultRowPitch; };
    if (inch) {
        PairBoxes row = resultRow(results, "大径", "lblMD(3)", "t3", rowAt(0), ResultPlace,
                                  {"Text2", "-", "lblMD(10)"}, {"t5", "-", "lblMD(12)"});
        t3 = row.value, Text2 = row.upper, t5 = row.lower;
        row = resultRow(results, "中径", "lblMD(4)", "t6", rowAt(1), ResultPlace, {"t7", "-", "lblMD(19)"},
                        {"t8", "-", "lblMD(20)"});
        t6 = row.value, t7 = row.upper, t8 = row.lower;
        t9 = resultRow(results, "小径≥", "lblMD(2)", "t9", rowAt(2), ResultPlace, {}, {}).value;
    } else {
        PairBoxes row = resultRow(results, "大径", "lblMD(3)", "t3", rowAt(0), ResultPlace,
                                  {nullptr, "0", "lblMD(10)"}, {"t5"});
        t3 = row.value, t5 = row.lower;
        row = resultRow(results, "中径", "lblMD(4)", "t6", rowAt(1), ResultPlace, {"t7"}, {"t8"});
        t6 = row.value, t7 = row.upper, t8 = row.lower;
        row = resultRow(results, "小径", "lblMD(2)", "t9", rowAt(2), ResultPlace, {nullptr, "0", "lblMD(12)"},
                        {"t34"});
        t9 = row.value, t34 = row.lower;
    }

    auto* overWire = ui::frame(page, ui::arrayName("Frame3", 4), QStringLiteral("外螺纹三针测量"),
                               {Margin, BottomTop, OverWireWidth, OverWireHeight});
    const PairBoxes m =
        inch ? resultRow(overWire, "M值", "lblMD(11)", "t16", FirstRow, OverWirePlace,
                         {"t17", "-", "lblMD(22)"}, {"t18", "-", "lblMD(21)"})
             : resultRow(overWire, "M值", "lblMD(11)", "t16", FirstRow, OverWirePlace, {"t17"}, {"t18"});
    t16 = m.value, t17 = m.upper, t18 = m.lower;
    WireNote0 = thread_frames::wireNote(overWire, QStringLiteral("WireNote0"),
                                        {Margin, WireNoteTop, OverWireWidth - 2 * Margin, LabelHeight});

    const int sketchLeft = Margin + OverWireWidth + Margin;
    const int sketchWidth = FrameWidth - OverWireWidth - Margin;
    auto* Frame2 = ui::frame(page, QStringLiteral("Frame2"), QStringLiteral("螺纹牙形"),
                             {sketchLeft, BottomTop, sketchWidth, SketchHeight});
    const buttress_drawings::SketchBoxes places =
        buttress_drawings::toothSketch(Frame2, {0, 0, sketchWidth, SketchHeight},
                                       plan.profile.loadFlankDegrees, plan.profile.clearanceFlankDegrees);
    Text10 = ui::textBox(Frame2, QStringLiteral("Text10"), places.height);
    Text1 = ui::textBox(Frame2, QStringLiteral("Text1"), places.crestWidth);
}

void ButtressThreadWindow::buildInternalTab(const ButtressWindowPlan& plan) {
    QWidget* page = internalPage;
    const bool inch = plan.inch;

    auto* inputs = ui::frame(page, ui::arrayName("Frame3", 5), QString::fromUtf8(plan.internalInputFrame),
                             {Margin, Margin, FrameWidth, InputHeight});
    Text3 = ui::labelledBox(inputs, QStringLiteral("Text3"), QStringLiteral("公称直径D"), rowTop(0),
                            LeftInput, inch ? QStringLiteral("英寸") : QStringLiteral("mm"),
                            {QStringLiteral("lblMD(15)"), inch ? QStringLiteral("lblMD(55)") : QString()});
    Text4 = ui::labelledBox(inputs, QStringLiteral("Text4"), QStringLiteral("螺距"), rowTop(1), LeftInput,
                            inch ? QStringLiteral("牙/寸") : QStringLiteral("mm"),
                            {QStringLiteral("lblMD(28)"), inch ? QStringLiteral("lblMD(57)") : QString()});
    const int buttonTop = FirstRow + (InputHeight - FirstRow - BottomMargin - ButtonHeight) / 2;
    Command1 = ui::button(inputs, QStringLiteral("Command1"), QStringLiteral("计 算"),
                          {RightInput.labelLeft, buttonTop, ButtonWidth + 240, ButtonHeight});
    Command3 =
        ui::button(inputs, QStringLiteral("Command3"), QStringLiteral("打 印"),
                   {RightInput.labelLeft + ButtonWidth + 480, buttonTop, ButtonWidth + 240, ButtonHeight});

    auto* results = ui::frame(page, ui::arrayName("Frame3", 3), QString::fromUtf8(plan.internalFrame),
                              {Margin, InputTop, FrameWidth, ResultHeight});
    internalOptions = classOptions(results, plan.internalOptions, plan.internalDefault);
    const auto rowAt = [](int n) { return ResultFirstRow + n * ResultRowPitch; };
    Text5 = resultRow(results, "大径≥", "lblMD(7)", "Text5", rowAt(0), ResultPlace, {}, {}).value;
    const PairBoxes pitch = inch ? resultRow(results, "中径", "lblMD(8)", "Text6", rowAt(1), ResultPlace,
                                             {"Text9", "+", "lblMD(13)"}, {nullptr, "0", "lblMD(14)"})
                                 : resultRow(results, "中径", "lblMD(8)", "Text6", rowAt(1), ResultPlace,
                                             {"Text9", "+", "lblMD(13)"}, {"Text2", "+", "lblMD(14)"});
    Text6 = pitch.value, Text9 = pitch.upper;
    if (!inch) Text2 = pitch.lower;
    const PairBoxes minor = resultRow(results, "小径", "lblMD(9)", "Text7", rowAt(2), ResultPlace,
                                      {"Text8", "+", "lblMD(6)"}, {nullptr, "0", "lblMD(5)"});
    Text7 = minor.value, Text8 = minor.upper;
}

}  // namespace varnuk
