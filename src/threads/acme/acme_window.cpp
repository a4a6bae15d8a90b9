#include "threads/acme/acme_window.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/numbers.h"
#include "threads/acme/acme_classes.h"
#include "threads/acme/acme_drawings.h"
#include "threads/acme/acme_frames.h"
#include "threads/acme/acme_gauges.h"
#include "threads/acme/acme_limits.h"
#include "threads/acme/acme_thread.h"
#include "threads/shared/frame_wires.h"
#include "threads/shared/measuring_wires.h"
#include "threads/shared/thread_frames.h"
#include "threads/shared/thread_stops.h"
#include "threads/shared/three_wire.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk {

namespace {

constexpr char DiameterMessage[] = "请输入公称直径";
constexpr char PitchMessage[] = "请输入螺距";
constexpr char InputMessage[] = "请输入参数";

// ---- layout, in twips ----------------------------------------------------------------------------

using namespace ui::grid;
using acme::LimitRow;
using acme::limitRow;
using acme::Side;
using acme::sign;
using acme::StackHeight;
using ui::Twips;

constexpr int LeftX = Margin;
constexpr int LeftWidth = 4560;
constexpr int RightX = LeftX + LeftWidth + Margin;
constexpr int RightWidth = 7320;
constexpr int WindowWidth = RightX + RightWidth + Margin + 120;

constexpr int below(int top, int height) {
    return top + height + Margin;
}

// Input rows of the left column: label, box, unit.
constexpr ui::RowColumns InputColumns{Margin, 1200, Margin + 1200 + Gap, 1500, 840};

// Tab 0, left column.
constexpr int ExternalInputHeight = rowTop(3) + LabelHeight + BottomMargin;
constexpr int ClassHeight = frameHeight(1);
constexpr int CommandsHeight = 840;
constexpr int BestWireHeight = frameHeight(2);
constexpr int ConverterHeight = 2160;
constexpr int ExternalClassTop = below(Margin, ExternalInputHeight);
constexpr int ExternalCommandsTop = below(ExternalClassTop, ClassHeight);
constexpr int ExternalBestWireTop = below(ExternalCommandsTop, CommandsHeight);
constexpr int ConverterTop = below(ExternalBestWireTop, BestWireHeight);

// Tab 1, left column: the diameter row holds a fraction, two boxes high.
constexpr int FractionHeight = 2 * BoxHeight + 45;
constexpr int InternalPitchRow = FirstRow + FractionHeight + 75;
constexpr int InternalInputHeight = InternalPitchRow + 2 * RowPitch + LabelHeight + BottomMargin;
constexpr int InternalClassTop = below(Margin, InternalInputHeight);
constexpr int InternalCommandsTop = below(InternalClassTop, ClassHeight);
constexpr int InternalBestWireTop = below(InternalCommandsTop, CommandsHeight);
constexpr int ReferenceButtonTop = below(InternalBestWireTop, BestWireHeight);

// The result rows: caption, two inch limits, the mm value, its deviation pair and "mm".
constexpr int LimitRowPitch = 780;
constexpr int CaptionX = Margin;
constexpr int FirstLimitX = 720;
constexpr int SecondLimitX = 2040;
constexpr int MillimetreX = 3690;
constexpr int LimitWidth = 1080;
constexpr int SignX = 4830;
constexpr int ToleranceX = 5040;
constexpr int ToleranceWidth = 900;
constexpr int UnitX = 5990;

constexpr int limitRowTop(int row) {
    return FirstRow + row * LimitRowPitch;
}

// Tab 0, right column.
constexpr int OverWireRow = limitRowTop(3);
constexpr int LeadAngleRow = OverWireRow + StackHeight + 120;
constexpr int WireNoteTop = LeadAngleRow + BoxHeight + 105;
constexpr int NoteTop = WireNoteTop + LabelHeight + 60;
constexpr int ExternalResultsHeight = NoteTop + 2 * LabelHeight + BottomMargin;
constexpr int ProfileTop = below(Margin, ExternalResultsHeight);
constexpr Twips ProfileDrawing{Margin, FirstRow - 60, 6240, 2460};
constexpr int ProfileHeight = ProfileDrawing.top + ProfileDrawing.height + 60;

// Tab 1, right column: the gauge frame's two halves.
constexpr int InternalResultsHeight = limitRowTop(2) + StackHeight + BottomMargin;
constexpr int GaugesTop = below(Margin, InternalResultsHeight);
constexpr int GaugeHalfWidth = 3600;
constexpr int GaugeCaptionWidth = 1500;
constexpr int GaugeValueX = 1560;
constexpr int GaugeValueWidth = 960;
constexpr int GaugeSignX = 2580;
constexpr int GaugeToleranceX = 2790;
constexpr int GaugeToleranceWidth = 660;

constexpr int ColumnBottom = std::max({ProfileTop + ProfileHeight, ConverterTop + ConverterHeight});
constexpr int GaugesHeight = ColumnBottom - GaugesTop;

// The gauge frame's rows under the heads "螺通规" and "螺止规"; rows 3 and 4 hold a deviation pair, two
// boxes high. Row 6 is the note on the wires.
constexpr int GaugeHeadTop = FirstRow - 30;
constexpr int gaugeRowTop(int row) {
    int top = GaugeHeadTop + LabelHeight + 90;
    for (int i = 0; i < row; ++i) top += (i == 3 || i == 4) ? StackHeight + 105 : RowPitch;
    return top;
}
static_assert(gaugeRowTop(6) + LabelHeight + BottomMargin <= GaugesHeight);

constexpr int TabBarHeight = 480;
constexpr int WindowHeight = ColumnBottom + Margin + TabBarHeight + 120;
constexpr Twips TabArea{60, 60, WindowWidth - 120, WindowHeight - 120};

// A fixed deviation "0" or a sign and its box.
ui::TextBox* box(QWidget* parent, const char* name, int left, int top, int width) {
    return ui::textBox(parent, QString::fromLatin1(name), {left, top, width, BoxHeight});
}

constexpr acme::LimitRowColumns LimitColumns{.captionX = CaptionX,
                                             .captionWidth = FirstLimitX - CaptionX - Gap,
                                             .first = FirstLimitX,
                                             .dash = FirstLimitX + LimitWidth + 45,
                                             .second = SecondLimitX,
                                             .inch = SecondLimitX + LimitWidth + Gap,
                                             .inchWidth = 480,
                                             .millimetres = MillimetreX,
                                             .limitWidth = LimitWidth,
                                             .sign = SignX,
                                             .tolerance = ToleranceX,
                                             .toleranceWidth = ToleranceWidth,
                                             .unit = UnitX,
                                             .unitWidth = 420,
                                             .externalUnit = true};

// A class frame: the three options side by side, the first selected.
struct ClassOptions {
    ui::OptionButton* g2;
    ui::OptionButton* g3;
    ui::OptionButton* g4;
};
ClassOptions classFrame(QWidget* page, const QString& name, const QString& caption, int top,
                        std::initializer_list<const char*> names) {
    auto* frame = ui::frame(page, name, caption, {LeftX, top, LeftWidth, ClassHeight});
    const char* const* option = names.begin();
    const auto at = [](int slot) { return Twips{Margin + 240 + slot * 1440, FirstRow + 15, 1080, 300}; };
    return {ui::optionButton(frame, QString::fromLatin1(option[0]), QStringLiteral("2G"), at(0), true),
            ui::optionButton(frame, QString::fromLatin1(option[1]), QStringLiteral("3G"), at(1)),
            ui::optionButton(frame, QString::fromLatin1(option[2]), QStringLiteral("4G"), at(2))};
}

// A command frame "命令": clear, compute and print, in that order, with the tab's own captions.
thread_frames::CommandButtons commandFrame(QWidget* page, const thread_frames::CommandNames& names, int top,
                                           const thread_frames::CommandCaptions& captions) {
    constexpr int buttonHeight = 420;
    return thread_frames::commandFrame(page, names, {LeftX, top, LeftWidth, CommandsHeight},
                                       thread_frames::CommandOrder::ClearFirst, buttonHeight, captions);
}

// A fraction: the numerator box over a bar over the denominator box, `top` the numerator's top.
std::pair<ui::TextBox*, ui::TextBox*> fraction(QWidget* parent, const char* numerator,
                                               const char* denominator, int left, int top, int width) {
    ui::TextBox* upper = box(parent, numerator, left, top, width);
    ui::drawing(parent, QString(), {left, top + BoxHeight, width, 45})->line(0, 22, width, 22);
    ui::TextBox* lower = box(parent, denominator, left, top + BoxHeight + 45, width);
    return {upper, lower};
}

void write(ui::TextBox* box, double value) {
    ui::writeNumber(box, value);
}

// A box this click has just written, read back: no input, so no input range applies.
double number(const ui::TextBox* box) {
    return strictNumber(box->str());
}

}  // namespace

Form21::Form21() : Window(Name, QStringLiteral("21.ACME螺纹(ASME B1.5-1997)"), WindowWidth, WindowHeight) {
    SSTab1 = ui::tabDialog(this, QStringLiteral("SSTab1"), TabArea);
    buildExternalPage(SSTab1->addPage(QStringLiteral("外螺纹参数(ACME螺纹)")));
    buildInternalPage(SSTab1->addPage(QStringLiteral("内螺纹参数(ACME螺纹)")));
    SSTab1->setCurrentIndex(0);
}

void Form21::load() {
    txtd01->put(DefaultWireSize);
    txtd02->put(DefaultWireSize);
}

void Form21::buildExternalPage(QWidget* page) {
    auto* input = ui::frame(page, ui::arrayName("Frame3", 17), QStringLiteral("输入螺纹尺寸(牙形角29°)"),
                            {LeftX, Margin, LeftWidth, ExternalInputHeight});
    txtmd = ui::labelledBox(input, QStringLiteral("txtmd"), QStringLiteral("公称直径"), rowTop(0),
                            InputColumns, QStringLiteral("英寸"));
    txtw4 = ui::labelledBox(input, QStringLiteral("txtw4"), QStringLiteral("螺距"), rowTop(1), InputColumns,
                            QStringLiteral("牙/寸"));
    txtd01 = ui::labelledCombo(input, QStringLiteral("txtd01"), QStringLiteral("选择实际三针"), rowTop(2),
                               InputColumns, thread_frames::wireSizeItems());
    ui::rowLabel(input, QStringLiteral("实际三针≥理论三针"), InputColumns.boxLeft, rowTop(3) - LabelDrop,
                 2400);

    const ClassOptions options =
        classFrame(page, ui::arrayName("Frame3", 19), QStringLiteral("选择螺纹公差级别"), ExternalClassTop,
                   {"Op1", "Op2", "Op3"});
    Op1 = options.g2, Op2 = options.g3, Op3 = options.g4;

    const thread_frames::CommandButtons commands =
        commandFrame(page, {ui::arrayName("Frame3", 18), "Command101", "Command5", "Command6"},
                     ExternalCommandsTop, {.compute = "计算", .print = "打印"});
    Command5 = commands.clear, Command101 = commands.compute, Command6 = commands.print;

    const thread_frames::BestWireBoxes bestWire = thread_frames::inchBestWireFrame(
        page, {QStringLiteral("Frame4"), QStringLiteral("txtsz10"), QStringLiteral("txtsz30")},
        {LeftX, ExternalBestWireTop, LeftWidth, BestWireHeight}, AcmeProfileAngle, InputColumns);
    txtsz10 = bestWire.pitch, txtsz30 = bestWire.wire;

    // 分数转小数: whole "-" numerator over denominator "英寸" "=" decimal "英寸".
    auto* converter = ui::frame(page, QStringLiteral("Frame400"), QStringLiteral("分数转小数"),
                                {LeftX, ConverterTop, LeftWidth, ConverterHeight});
    ui::helperPanel(converter);
    const int fractionMiddle = FirstRow + (FractionHeight - BoxHeight) / 2;
    Text1000 = box(converter, "Text1000", Margin, fractionMiddle, 600);
    sign(converter, "-", Margin + 645, fractionMiddle);
    std::tie(text3000, text4000) = fraction(converter, "text3000", "text4000", 960, FirstRow, 600);
    ui::rowLabel(converter, QStringLiteral("英寸"), 1620, fractionMiddle, 420);
    sign(converter, "=", 2070, fractionMiddle);
    Text1100 = box(converter, "Text1100", 2310, fractionMiddle, 1200);
    ui::rowLabel(converter, QStringLiteral("英寸"), 3570, fractionMiddle, 420);
    const int buttonTop = FirstRow + FractionHeight + 120;
    Command1000 = ui::button(converter, QStringLiteral("Command1000"), QStringLiteral("分数转小数"),
                             {Margin, buttonTop, 1500, ButtonHeight});
    ui::label(converter, ui::arrayName("Label1", 21), QStringLiteral("例:将1-1/4英寸转换成1.25英寸"),
              {Margin, buttonTop + ButtonHeight + 120, LeftWidth - 2 * Margin, LabelHeight});

    // 外螺纹参数.
    auto* results = ui::frame(page, ui::arrayName("Fra32", 0), QStringLiteral("外螺纹参数"),
                              {RightX, Margin, RightWidth, ExternalResultsHeight});
    LimitRow row = limitRow(results, LimitColumns, QStringLiteral("大径"), limitRowTop(0), Side::External,
                            {"w5", "w6", "w7", "w8"});
    w5 = row.first, w6 = row.second, w7 = row.millimetres, w8 = row.tolerance;
    row = limitRow(results, LimitColumns, QStringLiteral("中径"), limitRowTop(1), Side::External,
                   {"w9", "w10", "w11", "w12"});
    w9 = row.first, w10 = row.second, w11 = row.millimetres, w12 = row.tolerance;
    row = limitRow(results, LimitColumns, QStringLiteral("小径"), limitRowTop(2), Side::External,
                   {"w13", "w14", "W15", "w16"});
    w13 = row.first, w14 = row.second, W15 = row.millimetres, w16 = row.tolerance;
    const int overWireMiddle = OverWireRow + (StackHeight - BoxHeight) / 2;
    ui::rowLabel(results, QStringLiteral("三针测量M值"), SecondLimitX, overWireMiddle,
                 MillimetreX - SecondLimitX - Gap)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    w50 = box(results, "w50", MillimetreX, overWireMiddle, LimitWidth);
    sign(results, "0", SignX, OverWireRow);
    sign(results, "-", SignX, OverWireRow + BoxHeight + 15);
    w51 = box(results, "w51", ToleranceX, OverWireRow + BoxHeight + 15, ToleranceWidth);
    ui::rowLabel(results, QStringLiteral("mm"), UnitX, OverWireRow + BoxHeight + 15, 420);
    ui::rowLabel(results, QStringLiteral("螺纹升角(度)"), SecondLimitX, LeadAngleRow,
                 MillimetreX - SecondLimitX - Gap)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text101 = box(results, "Text101", MillimetreX, LeadAngleRow, LimitWidth);
    // Under M and the lead angle: which wires measure, where the chosen one cannot.
    WireNote0 = thread_frames::wireNote(results, QStringLiteral("WireNote0"),
                                        {Margin, WireNoteTop, RightWidth - 2 * Margin, LabelHeight});
    ui::label(results, QStringLiteral("Label2"),
              QStringLiteral("      注：此软件在螺纹升角>3度时已自动启用大螺旋角三针测量的方法进行M值计算."),
              {Margin, NoteTop, RightWidth - 2 * Margin, 2 * LabelHeight});

    // 螺纹牙形: the boxes stand on the drawing at its marked places.
    auto* profile = ui::frame(page, QStringLiteral("Frame2"), QStringLiteral("螺纹牙形"),
                              {RightX, ProfileTop, RightWidth, ProfileHeight});
    acme::drawProfile(ui::drawing(profile, QStringLiteral("Line1"), ProfileDrawing));
    const auto onDrawing = [](int x, int y) {
        return std::pair{ProfileDrawing.left + x, ProfileDrawing.top + y};
    };
    const auto [depthLabelX, depthLabelY] = onDrawing(4920, 720);
    ui::label(profile, QString(), QStringLiteral("(大径-小径)/2="),
              {depthLabelX, depthLabelY, 1320, LabelHeight});
    W17 = box(profile, "W17", depthLabelX, depthLabelY + LabelHeight + 30, 1080);
    const auto [rootX, rootY] = onDrawing(183, 1860);
    w18 = box(profile, "w18", rootX, rootY, 900);
    Text1 = box(profile, "Text1", rootX + 1800, rootY, 900);

    ui::onClick(Command101, [this] { computeExternalThread(); });
    ui::onClick(Command1000, [this] { convertFraction(); });
    setDefaultButton(Command101, page);
    setDefaultButton(Command1000, converter);
    ui::readingTabOrder(page, ui::resultBoxes(page, {txtmd, txtw4, txtsz10, Text1000, text3000, text4000}));
    ui::clearTab(Command5, {w5, w6, w7, w8, w9, w10, w11, w12, w13, w14, W15, w16, W17, w18, Text1, Text101,
                            w50, w51, WireNote0});
    ui::printWindow(Command6, this);
}

void Form21::buildInternalPage(QWidget* page) {
    auto* input = ui::frame(page, ui::arrayName("Frame8", 17), QStringLiteral("输入螺纹尺寸(牙形角29°)"),
                            {LeftX, Margin, LeftWidth, InternalInputHeight});
    const int diameterMiddle = FirstRow + (FractionHeight - BoxHeight) / 2;
    ui::rowLabel(input, QStringLiteral("公称直径"), InputColumns.labelLeft, diameterMiddle,
                 InputColumns.labelWidth);
    const int wholeLeft = InputColumns.boxLeft;
    txtw100 = box(input, "txtw100", wholeLeft, diameterMiddle, 600);
    sign(input, "-", wholeLeft + 645, diameterMiddle);
    std::tie(txtw200, txtw300) = fraction(input, "txtw200", "txtw300", wholeLeft + 840, FirstRow, 600);
    ui::rowLabel(input, QStringLiteral("英寸"), wholeLeft + 1500, diameterMiddle, 480);
    txtw400 = ui::labelledBox(input, QStringLiteral("txtw400"), QStringLiteral("螺距"), InternalPitchRow,
                              InputColumns, QStringLiteral("牙/寸"));
    txtd02 = ui::labelledCombo(input, QStringLiteral("txtd02"), QStringLiteral("选择实际三针"),
                               InternalPitchRow + RowPitch, InputColumns, thread_frames::wireSizeItems());
    ui::rowLabel(input, QStringLiteral("实际三针≥理论三针"), InputColumns.boxLeft,
                 InternalPitchRow + 2 * RowPitch - LabelDrop, 2400);

    const ClassOptions options = classFrame(page, ui::arrayName("Frame10", 19), QStringLiteral("选择公差"),
                                            InternalClassTop, {"Op10", "Op20", "Op30"});
    Op10 = options.g2, Op20 = options.g3, Op30 = options.g4;

    const thread_frames::CommandButtons commands =
        commandFrame(page, {ui::arrayName("Frame11", 18), "Command10", "Command4", "Command2"},
                     InternalCommandsTop, {.print = "打 印"});
    Command4 = commands.clear, Command10 = commands.compute, Command2 = commands.print;

    const thread_frames::BestWireBoxes bestWire = thread_frames::inchBestWireFrame(
        page, {QStringLiteral("Frame9"), QStringLiteral("txtT1"), QStringLiteral("txtT2")},
        {LeftX, InternalBestWireTop, LeftWidth, BestWireHeight}, AcmeProfileAngle, InputColumns,
        {QStringLiteral("牙/英寸"), QStringLiteral("理论三针")});
    txtT1 = bestWire.pitch, txtT2 = bestWire.wire;

    Command1 = ui::button(page, QStringLiteral("Command1"), QStringLiteral("ACME螺纹有关资料"),
                          {LeftX, ReferenceButtonTop, 2400, 450});

    // 内螺纹参数.
    auto* results = ui::frame(page, ui::arrayName("Fra32", 1), QStringLiteral("内螺纹参数"),
                              {RightX, Margin, RightWidth, InternalResultsHeight});
    LimitRow row = limitRow(results, LimitColumns, QStringLiteral("大径"), limitRowTop(0), Side::Internal,
                            {"w20", "w21", "w22", "w23"});
    w20 = row.first, w21 = row.second, w22 = row.millimetres, w23 = row.tolerance;
    row = limitRow(results, LimitColumns, QStringLiteral("中径"), limitRowTop(1), Side::Internal,
                   {"w24", "w25", "w26", "w27"});
    w24 = row.first, w25 = row.second, w26 = row.millimetres, w27 = row.tolerance;
    row = limitRow(results, LimitColumns, QStringLiteral("小径"), limitRowTop(2), Side::Internal,
                   {"w28", "w29", "w30", "w31"});
    w28 = row.first, w29 = row.second, w30 = row.millimetres, w31 = row.tolerance;

    // 螺纹规参数: the GO plug on the left, the NOT GO plug on the right.
    auto* gauges = ui::frame(page, ui::arrayName("Frame3", 11), QStringLiteral("螺纹规参数"),
                             {RightX, GaugesTop, RightWidth, GaugesHeight});
    const auto rowTopOf = gaugeRowTop;
    const auto size = [&](int half, int r, const QString& caption, const char* name, bool stacked = false) {
        const int left = Margin + half * GaugeHalfWidth;
        const int top = rowTopOf(r) + (stacked ? (StackHeight - BoxHeight) / 2 : 0);
        ui::rowLabel(gauges, caption, left, top, GaugeCaptionWidth);
        return box(gauges, name, left + GaugeValueX, top, GaugeValueWidth);
    };
    // A tolerance beside its size, on the size's line.
    const auto tolerance = [&](int half, int r, const char* signText, const char* name) {
        const int left = Margin + half * GaugeHalfWidth;
        sign(gauges, signText, left + GaugeSignX, rowTopOf(r));
        return box(gauges, name, left + GaugeToleranceX, rowTopOf(r), GaugeToleranceWidth);
    };
    // A deviation pair beside a size: the tolerance above "0" (plus) or under "0" (minus).
    const auto deviation = [&](int half, int r, bool plus, const char* name) {
        const int left = Margin + half * GaugeHalfWidth;
        const int upper = rowTopOf(r);
        const int lower = upper + BoxHeight + 15;
        sign(gauges, "0", left + GaugeSignX, plus ? lower : upper);
        sign(gauges, plus ? "+" : "-", left + GaugeSignX, plus ? upper : lower);
        return box(gauges, name, left + GaugeToleranceX, plus ? upper : lower, GaugeToleranceWidth);
    };
    ui::label(gauges, QString(), QStringLiteral("螺通规"),
              {Margin + GaugeValueX, GaugeHeadTop, 1200, LabelHeight});
    ui::label(gauges, QString(), QStringLiteral("螺止规"),
              {Margin + GaugeHalfWidth + GaugeValueX, GaugeHeadTop, 1200, LabelHeight});
    A1 = size(0, 0, QStringLiteral("大径"), "A1");
    A4 = tolerance(0, 0, "+", "A4");
    A2 = size(0, 1, QStringLiteral("螺纹长度"), "A2");
    A11 = size(0, 2, QStringLiteral("小径"), "A11");
    A7 = size(0, 3, QStringLiteral("中径"), "A7", true);
    A10 = deviation(0, 3, true, "A10");
    w32 = size(0, 4, QStringLiteral("三针M值"), "w32", true);
    Text3 = deviation(0, 4, true, "Text3");
    Text10 = size(0, 5, QStringLiteral("磨损极限三针M值"), "Text10");
    A5 = size(1, 0, QStringLiteral("大径"), "A5");
    A13 = tolerance(1, 0, "-", "A13");
    A8 = size(1, 1, QStringLiteral("小径"), "A8");
    A6 = size(1, 2, QStringLiteral("螺纹长度"), "A6");
    A3 = size(1, 3, QStringLiteral("中径"), "A3", true);
    A12 = deviation(1, 3, false, "A12");
    w33 = size(1, 4, QStringLiteral("三针M值"), "w33", true);
    Text7 = deviation(1, 4, false, "Text7");
    Text11 = size(1, 5, QStringLiteral("磨损极限三针M值"), "Text11");
    // Under both plugs: which wires measure them, where the chosen one cannot give both Ms.
    WireNote1 = thread_frames::wireNote(gauges, QStringLiteral("WireNote1"),
                                        {Margin, gaugeRowTop(6), RightWidth - 2 * Margin, LabelHeight});

    ui::onClick(Command10, [this] { computeInternalThread(); });
    ui::onClick(Command1, [] { ui::openWindow<Form42>(); });
    setDefaultButton(Command10, page);
    ui::readingTabOrder(page, ui::resultBoxes(page, {txtw100, txtw200, txtw300, txtw400, txtT1}));
    ui::clearTab(Command4,
                 {w20, w21, w22, w23, w24, w25,   w26,    w27, A1, w31, A2,  A3,  A4,  A11,   Text11,   A10,
                  A7,  A12, A8,  A5,  A13, Text7, Text10, w30, A6, w32, w33, w29, w28, Text3, WireNote1});
    ui::printWindow(Command2, this);
}

AcmeClass Form21::externalClass() const {
    return Op3->isChecked() ? AcmeClass::G4 : Op2->isChecked() ? AcmeClass::G3 : AcmeClass::G2;
}

AcmeClass Form21::internalClass() const {
    return Op30->isChecked() ? AcmeClass::G4 : Op20->isChecked() ? AcmeClass::G3 : AcmeClass::G2;
}

void Form21::computeExternalThread() {
    if (!ui::checkNumericInputs({txtmd}, QString::fromUtf8(DiameterMessage))) return;
    const double D = ui::lenientReadSize(txtmd, DiameterMessage);
    if (!ui::checkNumericInputs({txtw4}, QString::fromUtf8(PitchMessage))) return;
    const double n = ui::lenientReadSize(txtw4, PitchMessage);
    const double w = ui::lenientReadSingle(txtd01, InputMessage);
    const AcmeClass acmeClass = externalClass();
    const double p = inchPitch(n);
    const double P = threadsPerInchPitch(n);

    // Everything that can stop is worked out before the first write, so that a stop leaves the earlier
    // click's results together.
    const double depth = acmeThreadDepth(n);
    const double A = acmeAllowance(acmeClass, D);
    const double pitchMaximum = acmePitchMaximum(D, p, A);
    const double T = acmePitchDiameterTolerance(acmeClass, D, n);
    const double minorMaximum = acmeMinorMaximum(D, p, acmeMinorClearance(n));
    requireThreadCore(acmeMinorMinimum(minorMaximum, T), DiameterMessage);
    // M and the lead angle from the pitch maximum in mm as w11 shows it. A wire that cannot stand on
    // the flanks over the crest gives no M, nor M's tolerance; the note names the wires that can.
    const double pitchMaximumShownMm = boxValue(inchesToMm(pitchMaximum));
    FrameWires wires(P, w);
    const bool measured = wires.measures(AcmeProfile);
    const std::string overWire =
        measured ? acmeExternalOverWireText(inchesToMm(pitchMaximum), pitchMaximumShownMm, w, P)
                 : std::string();
    const double leadAngle = acmeLeadAngle(P, pitchMaximumShownMm);

    write(W17, depth);
    write(w5, D);
    write(w6, acmeMajorMinimum(D, n));
    write(w7, inchesToMm(D));
    write(w8, inchSpanMm(number(w5), number(w6)));

    // The pitch and minor rows as the standard rounds them: the maximum to four decimals at once, the
    // minimum that value less the tolerance.
    ui::writeNumber(w9, pitchMaximum, "0.0000");
    write(w10, inchMinimum(number(w9), T));
    // The millimetre maximum takes the same allowance as the inch limits.
    write(w11, inchesToMm(pitchMaximum));
    write(w12, inchesToMm(T));
    ui::writeNumber(w13, minorMaximum, "0.0000");
    write(w14, acmeMinorMinimum(number(w13), T));
    write(W15, inchesToMm(minorMaximum));
    write(w16, acmeMinorToleranceMm(T));
    // On a fine pitch the minor clearance is wider than the groove the pitch leaves at the root: the
    // flanks cross above it and there is no flat to show.
    ui::writeSize(w18, acmeRootFlatWidth(P, number(w11), number(W15)));

    ui::writeText(w50, overWire);
    ui::writeText(w51, measured ? w12->str() : std::string());
    thread_frames::showWireNote(WireNote0, wires.note());
    ui::writeNumber(Text101, leadAngle, "0.0000");

    ui::formatOwnText({w5, w6}, "0.0000");
    ui::formatOwnText({w7, w8}, "0.000");
    ui::formatOwnText({w9, w10}, "0.0000");
    ui::formatOwnText({w11, w12}, "0.000");
    ui::formatOwnText({w13, w14}, "0.0000");
    ui::formatOwnText({W15, w16}, "0.000");
    ui::formatOwnText({W17, w18}, "0.00");
    ui::writeText(Text1, w18->str());
    ui::formatOwnText({w50, w51}, "0.000");
}

void Form21::computeInternalThread() {
    if (!ui::checkNumericInputs({txtw400}, QString::fromUtf8(PitchMessage))) return;
    // The whole inches are part of the size: below 0 they write no size, whatever the fraction.
    const double whole = ui::lenientReadAmount(txtw100, DiameterMessage);
    const double numerator = ui::lenientRead(txtw200, DiameterMessage);
    const double denominator = ui::lenientRead(txtw300, DiameterMessage);
    const double D = accepted(mixedInchDiameter(whole, numerator, denominator, DiameterMessage), Accept::Size,
                              DiameterMessage);
    const double n = ui::lenientReadSize(txtw400, PitchMessage);
    const double w = ui::lenientReadSingle(txtd02, InputMessage);
    const AcmeClass acmeClass = internalClass();
    const double P = threadsPerInchPitch(n);
    const AcmeInternalLimits limits = acmeInternalLimits(D, n, P);
    // The plugs' minor diameter, the smallest of the tab.
    requireThreadCore(acmePlugMinorMm(limits.minorMinimum), DiameterMessage);
    const double T = acmePitchDiameterTolerance(acmeClass, D, n);
    // The NOT GO plug is truncated at D − p/4 while its pitch diameter is the thread's maximum,
    // D − p/2 + T: where T reaches p/4 (fine pitches: T keeps its diameter term as p/4 shrinks) its crest
    // would stand at or below its own pitch line. No such plug can be made: its column stays empty, the
    // thread and the GO plug are still worked out, and the click ends with the no-data message.
    const bool notGoMade = limits.notGoMajorMm > inchesToMm(boxValue(acmeInternalPitchMaximum(D, n, T)));
    const auto writeNotGo = [&](ui::TextBox* b, double value) {
        if (notGoMade)
            write(b, value);
        else
            ui::writeText(b, "");
    };

    write(A2, limits.goLength);
    writeNotGo(A6, limits.notGoLength);
    write(w20, limits.majorMinimum);
    write(w21, limits.majorMaximum);
    write(A1, acmeGoPlugMajorMm(number(w20), n));
    write(A4, acmePlugMajorTolerance(n));
    write(w22, limits.majorMinimumMm);
    write(w23, inchSpanMm(number(w21), number(w20)));
    write(w24, limits.pitchMinimum);
    write(w25, acmeInternalPitchMaximum(D, n, T));
    write(w26, limits.pitchMinimumMm);
    write(w27, inchesToMm(T));
    write(w28, limits.minorMinimum);
    write(w29, limits.minorMaximum);
    write(w30, limits.minorMinimumMm);
    write(w31, inchSpanMm(number(w29), number(w28)));
    writeNotGo(A3, inchesToMm(number(w25)));

    // Without a gauge tolerance for this pitch, no earlier thread's value may stand as this one's.
    const std::optional<double> gaugeTolerance = acmeGaugePitchTolerance(acmeClass, n);
    const auto writeGaugeTolerance = [&](ui::TextBox* b) {
        if (gaugeTolerance)
            write(b, *gaugeTolerance);
        else
            ui::writeText(b, "");
    };
    writeGaugeTolerance(A10);
    write(A11, acmePlugMinorMm(number(w28)));
    writeNotGo(A8, acmePlugMinorMm(number(w28)));
    writeNotGo(A5, limits.notGoMajorMm);
    writeNotGo(A13, acmePlugMajorTolerance(n));
    write(A7, inchesToMm(number(w24)));
    if (notGoMade)
        writeGaugeTolerance(A12);
    else
        ui::writeText(A12, "");
    // Each plug by its own crest and root (its minor diameter as shown): a wire that it cannot take
    // gives that plug no M, no M tolerance and no wear limit. A NOT GO plug that cannot be made has none.
    FrameWires plugWires(P, w);
    const bool goMeasured =
        plugWires.measuresGauge("通规", AcmeProfile, {number(A1), number(A7), number(A11)});
    const bool notGoMeasured =
        notGoMade && plugWires.measuresGauge("止规", AcmeProfile, {number(A5), number(A3), number(A8)});
    const auto writeOverWire = [&](ui::TextBox* box, bool measures, ui::TextBox* pitchDiameter) {
        if (measures)
            write(box, acmeOverWireM(number(pitchDiameter), w, P));
        else
            ui::writeText(box, "");
    };
    writeOverWire(w33, notGoMeasured, A3);
    writeOverWire(w32, goMeasured, A7);
    ui::writeText(Text3, goMeasured ? A10->str() : std::string());
    ui::writeText(Text7, notGoMeasured ? A12->str() : std::string());

    // Outside the plug table's bands there is no wear limit: a gauge worn by nothing would be wrong.
    const std::optional<acme::PlugGaugeTolerances> plug = acme::plugGaugeTolerances(acmeClass, number(w27));
    if (plug && goMeasured) {
        write(Text10, acmeGoPlugWearM(number(A7), *plug, w, P));
    } else {
        ui::writeText(Text10, "");
    }
    if (plug && gaugeTolerance && notGoMeasured) {
        write(Text11, acmeNotGoPlugWearM(number(A3), *plug, number(A12), w, P));
    } else {
        ui::writeText(Text11, "");
    }
    thread_frames::showWireNote(WireNote1, plugWires.note());

    ui::formatOwnText({A2}, "0");
    ui::formatOwnText({A1, A3, A4, A5}, "0.000");
    ui::formatOwnText({A6}, "0");
    ui::formatOwnText({A7, A8, A10, A11, A12, A13}, "0.000");
    ui::formatOwnText({Text3, Text7, Text10, Text11}, "0.000");
    ui::formatOwnText({w20, w21}, "0.0000");
    ui::formatOwnText({w22, w23}, "0.000");
    ui::formatOwnText({w28, w29}, "0.0000");
    ui::formatOwnText({w30, w31}, "0.000");
    ui::formatOwnText({w24, w25}, "0.0000");
    ui::formatOwnText({w26, w27}, "0.000");
    ui::formatOwnText({w32, w33}, "0.000");
    if (!plug || !gaugeTolerance || !notGoMade) noThreadData();
}

void Form21::convertFraction() {
    if (!ui::checkNumericInputs({Text1000, text3000, text4000}, QString::fromUtf8(InputMessage))) return;
    const double whole = ui::requireNumber(Text1000, InputMessage);
    const double numerator = ui::requireNumber(text3000, InputMessage);
    const double denominator = ui::requireNumber(text4000, InputMessage);
    ui::writeNumber(Text1100, mixedInchDiameter(whole, numerator, denominator, InputMessage), "0.0000");
}

// ---- Form42 ---------------------------------------------------------------------------------------

namespace {

constexpr int ReferenceWidth = 10200;
constexpr int ReferenceHeight = 8400;
constexpr Twips ReferenceTabs{60, 60, ReferenceWidth - 120, ReferenceHeight - 120};
constexpr int PageWidth = ReferenceWidth - 360;

}  // namespace

Form42::Form42() : Window(Name, QStringLiteral("42.ACME螺纹有关资料"), ReferenceWidth, ReferenceHeight) {
    SSTab1 = ui::tabDialog(this, QStringLiteral("SSTab1"), ReferenceTabs);
    QWidget* page0 = SSTab1->addPage(QStringLiteral("Tab 0"));
    acme::drawStandardSeries(ui::drawing(page0, QStringLiteral("Image1"), {120, 120, PageWidth, 4500}));
    acme::drawToleranceClasses(ui::drawing(page0, QStringLiteral("Image2"), {120, 4740, PageWidth, 2700}));
    QWidget* page1 = SSTab1->addPage(QStringLiteral("Tab 1"));
    acme::drawMultiStartTolerances(ui::drawing(page1, QStringLiteral("Image3"), {120, 120, PageWidth, 4200}));
    SSTab1->addPage(QStringLiteral("Tab 2"));
    SSTab1->setCurrentIndex(0);
}

}  // namespace varnuk
