#include "machining_time/boring_mill_window.h"

#include "common/numbers.h"
#include "machining_time/boring_mill_times.h"
#include "machining_time/machining_time_frames.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk {

using namespace machining_time;
using namespace machining_time_frames;
using ui::grid::BoxHeight;
using ui::grid::FirstRow;

namespace {

constexpr int TabWidth = 8400;
constexpr int TabHeight = 5040;
constexpr int FrameWidth = TabWidth - 360;
constexpr OperationTabLayout Layout{FrameWidth, 840, 1500};
// A frame's second row: result columns under a row of inputs.
constexpr int SecondRow = FirstRow + ui::grid::WideRowPitch;
constexpr int ColumnsHeight = ui::grid::LabelHeight + 30 + BoxHeight;

}  // namespace

Form25::Form25() : Window(Name, QStringLiteral("25.镗床加工工时计算"), TabWidth + 240, TabHeight + 240) {
    SSTab1 = ui::tabDialog(this, QStringLiteral("SSTab1"), {120, 120, TabWidth, TabHeight});

    QWidget* loading = SSTab1->addPage(QStringLiteral("工件装卸及说明"));
    packageFrame(loading, QStringLiteral("Frame6"), QStringLiteral("装卸时间标准"), QStringLiteral("OLE1"),
                 QStringLiteral("镗床装卸时间标准"), QStringLiteral("boring_mill_loading_times.png"),
                 {120, 120, FrameWidth, 1560});

    QWidget* facing = SSTab1->addPage(QStringLiteral("平旋盘镗孔及铣面"));
    OperationTab tab = operationTab(
        facing, QStringLiteral("Frame4"),
        {{"Text16", QStringLiteral("直径(D)"), "Label1(19)"},
         {"Text15", QStringLiteral("走刀长度(L)"), "Label1(18)"}},
        "Command2", QStringLiteral("显示"), ui::arrayName("Frame2", 1),
        {roughnessColumn("Text14", "12.5", "Label1(3)"), roughnessColumn("Text9", "6.3", "Label1(13)"),
         roughnessColumn("Text10", "3.2", "Label1(11)"), roughnessColumn("Text11", "1.6", "Label1(10)")},
        Layout);
    Text16 = tab.inputs[0], Text15 = tab.inputs[1], Command2 = tab.button;
    Text14 = tab.results[0], Text9 = tab.results[1], Text10 = tab.results[2], Text11 = tab.results[3];
    finishOperationTab(this, facing, tab);

    QWidget* singlePoint = SSTab1->addPage(QStringLiteral("单头刀镗孔"));
    tab = operationTab(
        singlePoint, QStringLiteral("Frame1"),
        {{"Text1", QStringLiteral("直径(D)"), "Label1(0)"},
         {"Text2", QStringLiteral("长度(L)"), "Label1(1)"}},
        "Command1", QStringLiteral("显示"), ui::arrayName("Frame2", 0),
        {roughnessColumn("Text3", "12.5", "Label1(2)"), roughnessColumn("Text8", "6.3", "Label1(8)"),
         roughnessColumn("Text7", "3.2", "Label1(6)"), roughnessColumn("Text6", "1.6", "Label1(7)")},
        Layout);
    Text1 = tab.inputs[0], Text2 = tab.inputs[1], Command1 = tab.button;
    Text3 = tab.results[0], Text8 = tab.results[1], Text7 = tab.results[2], Text6 = tab.results[3];
    auto* Frame3 = ui::frame(singlePoint, QStringLiteral("Frame3"), QStringLiteral("备注"),
                             {120, tab.bottom + 120, FrameWidth, 1200});
    ui::label(Frame3, QStringLiteral("Label2"),
              QStringLiteral("       单刀镗圆孔吃刀深4.0,单刀镗半圆孔吃刀深5.0,镗内台阶孔K=1.25,"
                             "镗孔深度精度≤0.25,K=1.25;≤0.10,K=1.5."),
              {120, 300, FrameWidth - 240, 810});
    finishOperationTab(this, singlePoint, tab);

    QWidget* milling = SSTab1->addPage(QStringLiteral("硬质合金刀盘铣面"));
    buildMillingTab(milling);
    QWidget* drilling = SSTab1->addPage(QStringLiteral("钻孔镗外圆倒角"));
    buildDrillingTab(drilling);

    ui::selfFormatting({Text19, Text27, Text31, Text32}, "0.0");

    ui::onClick(Command1, [this] { computeSinglePoint(); });
    ui::onClick(Command2, [this] { computeFacingHead(); });
    ui::onClick(Command3, [this] { computeFaceMilling(); });
    ui::onClick(Command4, [this] { computeDrilling(); });
    ui::onClick(Command5, [this] { computeOutsideDiameter(); });
}

void Form25::buildMillingTab(QWidget* page) {
    // The inputs stand under their labels here.
    const int inputHeight = FirstRow + ColumnsHeight + ui::grid::BottomMargin;
    auto* Frame5 = ui::frame(page, QStringLiteral("Frame5"), QStringLiteral("输入参数"),
                             {120, 120, FrameWidth, inputHeight});
    const std::vector<ui::TextBox*> inputs =
        resultColumns(Frame5, 120, FirstRow, 1500,
                      {{"Text17", QStringLiteral("宽度(B)"), "Label1(20)"},
                       {"Text18", QStringLiteral("走刀长度(L)"), "Label1(21)"},
                       {"Text4", QStringLiteral("走刀次数"), "Label1(4)"}});
    Text17 = inputs[0], Text18 = inputs[1], Text4 = inputs[2];
    Text4->setText(QStringLiteral("1"));
    Command3 =
        ui::button(Frame5, QStringLiteral("Command3"), QStringLiteral("显示"),
                   {FrameWidth - 120 - ui::grid::ButtonWidth, FirstRow + ui::grid::LabelHeight + 30 - 30,
                    ui::grid::ButtonWidth, ui::grid::ButtonHeight});

    const int resultTop = 120 + inputHeight + 120;
    auto* results =
        ui::frame(page, ui::arrayName("Frame2", 2), QStringLiteral("显示工时"),
                  {120, resultTop, FrameWidth, FirstRow + ColumnsHeight + ui::grid::BottomMargin});
    const std::vector<ui::TextBox*> boxes = resultColumns(
        results, 120, FirstRow, Layout.columnWidth,
        {roughnessColumn("Text19", "12.5", "Label1(22)"), roughnessColumn("Text24", "6.3", "Label1(26)"),
         roughnessColumn("Text23", "3.2", "Label1(28)"), roughnessColumn("Text22", "1.6", "Label1(29)")});
    Text19 = boxes[0], Text24 = boxes[1], Text23 = boxes[2], Text22 = boxes[3];
    setDefaultButton(Command3, page);
    ui::readingTabOrder(page, {Text19, Text24, Text23, Text22});
}

void Form25::buildDrillingTab(QWidget* page) {
    const int drillHeight = ui::grid::frameHeight(2, ui::grid::WideRowPitch);
    auto* Frame7 = ui::frame(page, QStringLiteral("Frame7"), QStringLiteral("钻孔时间标准"),
                             {120, 120, FrameWidth, drillHeight});
    int right = 0;
    std::vector<ui::TextBox*> inputs = inputRow(
        Frame7, 120, FirstRow, 900,
        {{"Text25", QStringLiteral("孔径"), "Label1(30)"}, {"Text26", QStringLiteral("孔深"), "Label1(31)"}},
        &right);
    Text25 = inputs[0], Text26 = inputs[1];
    Command4 =
        ui::rowButton(Frame7, QStringLiteral("Command4"), QStringLiteral("计算"), right + 120, FirstRow);
    Text27 = inputRow(Frame7, 120, SecondRow, 900, {{"Text27", QStringLiteral("工时"), "Label1(32)"}})[0];

    const int boringTop = 120 + drillHeight + 120;
    const int boringHeight = SecondRow + ColumnsHeight + ui::grid::BottomMargin;
    auto* Frame8 = ui::frame(page, QStringLiteral("Frame8"), QStringLiteral("镗外圆时间标准"),
                             {120, boringTop, FrameWidth, boringHeight});
    inputs = inputRow(
        Frame8, 120, FirstRow, 900,
        {{"Text30", QStringLiteral("孔径"), "Label1(35)"}, {"Text29", QStringLiteral("长度"), "Label1(34)"}},
        &right);
    Text30 = inputs[0], Text29 = inputs[1];
    Command5 =
        ui::rowButton(Frame8, QStringLiteral("Command5"), QStringLiteral("计 算"), right + 120, FirstRow);
    const std::vector<ui::TextBox*> boxes = resultColumns(
        Frame8, 120, SecondRow, Layout.columnWidth,
        {roughnessColumn("Text28", "12.5", "Label1(37)"), roughnessColumn("Text31", "6.3", "Label1(38)"),
         roughnessColumn("Text32", "3.2", "Label1(39)")});
    Text28 = boxes[0], Text31 = boxes[1], Text32 = boxes[2];

    packageFrame(page, QStringLiteral("Frame10"), QStringLiteral("倒角时间标准"), QStringLiteral("OLE3"),
                 QStringLiteral("倒角时间标准"), QStringLiteral("boring_mill_chamfer_times.png"),
                 {120, boringTop + boringHeight + 120, FrameWidth, 1260});

    setDefaultButton(Command4, Frame7);
    setDefaultButton(Command5, Frame8);
    ui::readingTabOrder(page, {Text27, Text28, Text31, Text32});
}

void Form25::computeSinglePoint() {
    const double d = ui::requireSize(Text1);
    const double l = ui::requireAmount(Text2);
    showRoughnessColumns(Text3, singlePointBoringTime(d, l), "0.00", {Text8, Text7, Text6},
                         SinglePointBoringRoughness);
}

void Form25::computeFacingHead() {
    const double d = ui::requireSize(Text16);
    const double l = ui::requireAmount(Text15);
    showRoughnessColumns(Text14, facingHeadTime(d, l), "0.00", {Text9, Text10, Text11}, FacingHeadRoughness);
}

void Form25::computeFaceMilling() {
    const double b = ui::requireSize(Text17);
    const double l = ui::requireAmount(Text18);
    const double n = ui::requireAmount(Text4);
    const FaceMillingTimes times = boringMillFaceMillingTimes(b, l, n);
    ui::writeNumber(Text19, times.rough);
    ui::writeNumber(Text24, times.finer[0], "0.0");
    ui::writeNumber(Text23, times.finer[1], "0.0");
    ui::writeNumber(Text22, times.finer[2], "0.0");
}

void Form25::computeDrilling() {
    const double d = ui::requireSize(Text25);
    const double h = ui::requireAmount(Text26);
    ui::writeNumber(Text27, boringMillDrillingTime(d, h));
}

void Form25::computeOutsideDiameter() {
    const double d = ui::requireSize(Text30);
    const double l = ui::requireAmount(Text29);
    ui::writeNumber(Text28, outsideDiameterBoringTime(d, l));
    // Text28 keeps its full default text, which the finer columns read back.
    const double shown = strictNumber(Text28->str());
    ui::writeNumber(Text31, shown * OutsideDiameterBoringRoughness[0]);
    ui::writeNumber(Text32, shown * OutsideDiameterBoringRoughness[1]);
}

}  // namespace varnuk
