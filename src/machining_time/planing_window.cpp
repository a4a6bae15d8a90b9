#include "machining_time/planing_window.h"

#include "machining_time/machining_time_frames.h"
#include "machining_time/planing_times.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk {

using namespace machining_time;
using namespace machining_time_frames;
using ui::grid::BoxHeight;
using ui::grid::FirstRow;
using ui::grid::LabelHeight;

namespace {

constexpr int LeftWidth = 5640;
constexpr int RightLeft = 120 + LeftWidth + 120;
constexpr int RightWidth = 4560;
constexpr int WindowWidth = RightLeft + RightWidth + 120;
constexpr int WindowHeight = 9480;

constexpr int FaceLabelWidth = 960;
constexpr int FaceBoxWidth = 1020;
constexpr int ResultLeft = 120 + FaceLabelWidth + FaceBoxWidth + 240;

// A chamfered edge seen end on: the top face, the chamfer at 45° and the side face, with the chamfer
// height h dimensioned on both legs.
void drawChamfer(ui::Drawing* d) {
    constexpr int Top = 600, Corner = 2280, H = 540, Side = 1680;
    d->line(120, Top, Corner - H, Top)
        .line(Corner - H, Top, Corner, Top + H)
        .line(Corner, Top + H, Corner, Side);
    d->line(120, Side, Corner, Side).line(120, Top, 120, Side);
    d->dashedLine(Corner - H, Top, Corner, Top).dashedLine(Corner, Top, Corner, Top + H);
    d->line(Corner - H, Top - 60, Corner - H, Top - 360).line(Corner, Top - 60, Corner, Top - 360);
    d->dimension(Corner - H, Top - 270, Corner, Top - 270)
        .text(Corner - H / 2 - 45, Top - 330, QStringLiteral("h"));
    d->line(Corner + 60, Top + H, Corner + 360, Top + H);
    d->dimension(Corner + 270, Top, Corner + 270, Top + H)
        .text(Corner + 330, Top + H / 2 + 90, QStringLiteral("h"));
}

// The block in a cabinet view: its length along the front, its width going back, its depth up.
constexpr int BlockLeft = 360, BlockFront = 1650, BlockLength = 2400, BlockDepth = 900, BlockBack = 600;
void drawBlock(ui::Drawing* d) {
    constexpr int top = BlockFront - BlockDepth, right = BlockLeft + BlockLength;
    d->rectangle({BlockLeft, top, BlockLength, BlockDepth});
    d->line(BlockLeft, top, BlockLeft + BlockBack, top - BlockBack)
        .line(right, top, right + BlockBack, top - BlockBack)
        .line(right, BlockFront, right + BlockBack, BlockFront - BlockBack)
        .line(BlockLeft + BlockBack, top - BlockBack, right + BlockBack, top - BlockBack)
        .line(right + BlockBack, top - BlockBack, right + BlockBack, BlockFront - BlockBack);
}

}  // namespace

Form23::Form23() : Window(Name, QStringLiteral("23.刨加工工时计算"), WindowWidth, WindowHeight) {
    buildReference();
    buildFaces();

    ui::onClick(Command1, [this] { computeFlat(); });
    ui::onClick(Command4, [this] { computeVertical(); });
    ui::onClick(Command5, [this] { computeSlot(); });
    ui::onClick(Command3, [this] { computeChamfer(); });
    ui::onClick(Command6, [this] { computeBlock(); });
    ui::clearTab(Command51, {Text1, Text2, Text3, Text4});
    ui::clearTab(Command52, {Text14, Text15, Text16, Text17});
    ui::clearTab(Command53, {Text18, Text19, Text20, Text21, Text22});
    ui::clearTab(Command20, {Text50, Text60, Text70, Text80});

    ui::readingTabOrder(this, {Text3, Text4, Text16, Text17, Text19, Text18, Text11, Text80});
}

void Form23::buildReference() {
    packageFrame(this, QStringLiteral("Frame4"), QStringLiteral("装卸时间标准"), QStringLiteral("OLE1"),
                 QStringLiteral("刨床装卸时间标准"), QStringLiteral("shaper_loading_times.png"),
                 {120, 120, LeftWidth, 1320});

    // The set-up times: class, minutes and what makes a job of that class.
    constexpr int Top = 1560, Row = 660, ClassWidth = 660, MinutesWidth = 540;
    constexpr int GridWidth = LeftWidth - 240;
    auto* frame = ui::frame(this, QStringLiteral("准终时间"), QStringLiteral("准终时间"),
                            {120, Top, LeftWidth, FirstRow + 2 * Row + 195});
    auto* grid = ui::drawing(frame, QString(), {120, FirstRow, GridWidth + 15, 2 * Row + 15});
    grid->rectangle({0, 0, GridWidth, 2 * Row}).line(0, Row, GridWidth, Row);
    grid->line(ClassWidth, 0, ClassWidth, 2 * Row)
        .line(ClassWidth + MinutesWidth, 0, ClassWidth + MinutesWidth, 2 * Row);
    const QString cells[2][3] = {
        {QStringLiteral("简单"), QStringLiteral("15"),
         QStringLiteral("  二个以内视图，二种以内量具，台钳夹紧，粗略找正。")},
        {QStringLiteral("复杂"), QStringLiteral("35"),
         QStringLiteral("  三个以上视图，三种以上量具，压板压紧，精确找正。")},
    };
    int index = 0;
    for (int r = 0; r < 2; ++r) {
        const int y = FirstRow + r * Row;
        const int middle = y + (Row - LabelHeight) / 2;
        ui::label(frame, ui::arrayName("Label3", index++), cells[r][0],
                  {180, middle, ClassWidth - 120, LabelHeight})
            ->setAlignment(Qt::AlignCenter);
        ui::label(frame, ui::arrayName("Label3", index++), cells[r][1],
                  {120 + ClassWidth, middle, MinutesWidth, LabelHeight})
            ->setAlignment(Qt::AlignCenter);
        ui::label(frame, ui::arrayName("Label3", index++), cells[r][2],
                  {120 + ClassWidth + MinutesWidth + 60, y + 45, GridWidth - ClassWidth - MinutesWidth - 120,
                   Row - 60});
    }

    const int chamferTop = Top + FirstRow + 2 * Row + 195 + 120;
    buildChamfer(chamferTop);
}

void Form23::buildChamfer(int top) {
    constexpr int Height = 3480;
    auto* Frame3 =
        ui::frame(this, QStringLiteral("Frame3"), QStringLiteral("刨倒角"), {120, top, LeftWidth, Height});
    drawChamfer(ui::drawing(Frame3, QString(), {120, 300, 3000, 1800}));
    // The two inputs stand on the drawing, beside the edge and beside the chamfer height.
    Text9 = inputRow(Frame3, 3180, 600, 960, {{"Text9", QStringLiteral("倒角长度")}})[0];
    Text10 = inputRow(Frame3, 3180, 1140, 960, {{"Text10", QStringLiteral("倒角高度")}})[0];
    ui::label(Frame3, QString(), QStringLiteral("倒角不是45°时将两边倒角高度相加再除2。"),
              {240, 2220, LeftWidth - 360, LabelHeight});
    int right = 0;
    Text11 = inputRow(Frame3, 240, 2700, 1020, {{"Text11", QStringLiteral("加工工时")}}, &right)[0];
    Command3 = ui::rowButton(Frame3, QStringLiteral("Command3"), QStringLiteral("显  示"), right + 240, 2700);
    setDefaultButton(Command3, Frame3);

    int noteTop = top + Height + 180;
    auto note = [&](const char* name, const QString& text, int lines) {
        ui::label(this, QString::fromLatin1(name), text,
                  {240, noteTop, LeftWidth - 240, lines * LabelHeight});
        noteTop += lines * LabelHeight + 60;
    };
    note("Label2(0)", QStringLiteral("1:材料系数：钢K=1. 铸铁：K=0.8."), 1);
    note("Label2(2)", QStringLiteral("2.适用设备:B6050.B60100系数K=1.5"), 1);
    note("Label2(3)", QStringLiteral("3.B6050切削深度≤4."), 1);
    note("Label2(4)",
         QStringLiteral(
             "4.图纸上粗糙度是3.2按粗刨一刀(粗刨余量超出部分按粗刨切削深度的倍数加查刀数)+精刨一刀工时查给."),
         2);
    note("Label2(5)", QStringLiteral("5.图纸上尺寸控制在≤±0.20按精刨一刀工时查给."), 1);
}

void Form23::buildFaces() {
    const int height = ui::grid::frameHeight(3);
    struct FaceFrame {
        const char* frame;
        QString caption;
        Field inputs[3];
        Field results[2];
        const char* compute;
        const char* clear;
    };
    const FaceFrame frames[] = {
        {"Frame1",
         QStringLiteral("刨平面"),
         {{"Text1", QStringLiteral("加工长度")},
          {"Text2", QStringLiteral("加工宽度")},
          {"Text12", QStringLiteral("粗刨刀数")}},
         {{"Text3", QStringLiteral("粗刨工时")}, {"Text4", QStringLiteral("精刨工时")}},
         "Command1",
         "Command51"},
        {"Frame5",
         QStringLiteral("刨垂面"),
         {{"Text14", QStringLiteral("加工长度")},
          {"Text15", QStringLiteral("加工深度")},
          {"Text13", QStringLiteral("粗刨刀数")}},
         {{"Text16", QStringLiteral("粗刨工时")}, {"Text17", QStringLiteral("精刨工时")}},
         "Command4",
         "Command52"},
        {"Frame6",
         QStringLiteral("刨直槽"),
         {{"Text21", QStringLiteral("加工槽长")},
          {"Text20", QStringLiteral("加工槽宽")},
          {"Text22", QStringLiteral("加工槽深")}},
         {{"Text19", QStringLiteral("粗刨工时")}, {"Text18", QStringLiteral("精刨工时")}},
         "Command5",
         "Command53"},
    };
    std::vector<ui::TextBox*> boxes;
    std::vector<ui::CommandButton*> buttons;
    int top = 120;
    for (const FaceFrame& f : frames) {
        auto* frame =
            ui::frame(this, QString::fromLatin1(f.frame), f.caption, {RightLeft, top, RightWidth, height});
        for (ui::TextBox* box : labelledColumn(frame, 120, FirstRow, FaceLabelWidth, FaceBoxWidth,
                                               ui::grid::RowPitch, {f.inputs[0], f.inputs[1], f.inputs[2]})) {
            boxes.push_back(box);
        }
        for (ui::TextBox* box : labelledColumn(frame, ResultLeft, FirstRow, FaceLabelWidth, FaceBoxWidth,
                                               ui::grid::RowPitch, {f.results[0], f.results[1]})) {
            boxes.push_back(box);
        }
        constexpr int ButtonWidth = 900;
        auto* compute = ui::rowButton(frame, QString::fromLatin1(f.compute), QStringLiteral("显 示"),
                                      ResultLeft, ui::grid::rowTop(2), ButtonWidth);
        auto* clear = ui::rowButton(frame, QString::fromLatin1(f.clear), QStringLiteral("清 除"),
                                    ResultLeft + ButtonWidth + 180, ui::grid::rowTop(2), ButtonWidth);
        setDefaultButton(compute, frame);
        buttons.push_back(compute);
        buttons.push_back(clear);
        top += height + 120;
    }
    Text1 = boxes[0], Text2 = boxes[1], Text12 = boxes[2], Text3 = boxes[3], Text4 = boxes[4];
    Text14 = boxes[5], Text15 = boxes[6], Text13 = boxes[7], Text16 = boxes[8], Text17 = boxes[9];
    Text21 = boxes[10], Text20 = boxes[11], Text22 = boxes[12], Text19 = boxes[13], Text18 = boxes[14];
    Command1 = buttons[0], Command51 = buttons[1], Command4 = buttons[2], Command52 = buttons[3];
    Command5 = buttons[4], Command53 = buttons[5];
    Text12->setText(QStringLiteral("1"));
    Text13->setText(QStringLiteral("1"));
    buildBlock(top);
}

void Form23::buildBlock(int top) {
    auto* Frame2 =
        ui::frame(this, QStringLiteral("Frame2"), QStringLiteral("粗刨长方体工时计算(加工六面工时合计)"),
                  {RightLeft, top, RightWidth, WindowHeight - top - 120});
    constexpr int DrawingTop = 240;
    drawBlock(ui::drawing(Frame2, QString(), {0, DrawingTop, RightWidth, 2400}));
    constexpr int BoxWidth = 780;
    auto at = [](int x, int y) { return ui::Twips{x, DrawingTop + y, BoxWidth, BoxHeight}; };
    // Length under the front edge, width along the receding edge, depth beside the front face.
    ui::label(Frame2, QString(), QStringLiteral("加工长度"),
              at(BlockLeft + BlockLength / 2 - 900, BlockFront + 105));
    Text70 = ui::textBox(Frame2, QStringLiteral("Text70"), at(BlockLeft + BlockLength / 2, BlockFront + 60));
    // The width beside the right face, clear of its back edge.
    constexpr int WidthLeft = BlockLeft + BlockLength + BlockBack + 60;
    ui::label(Frame2, QString(), QStringLiteral("加工宽度"), at(WidthLeft, BlockFront - BlockBack / 2 - 420));
    Text60 = ui::textBox(Frame2, QStringLiteral("Text60"), at(WidthLeft, BlockFront - BlockBack / 2 - 60));
    ui::label(Frame2, QString(), QStringLiteral("加工深度"),
              at(BlockLeft + 120, BlockFront - BlockDepth + 150));
    Text50 =
        ui::textBox(Frame2, QStringLiteral("Text50"), at(BlockLeft + 120, BlockFront - BlockDepth + 480));

    constexpr int OptionsTop = DrawingTop + BlockFront + 540;
    Op1 = ui::optionButton(Frame2, QStringLiteral("Op1"), QStringLiteral("二面各一刀"),
                           {120, OptionsTop, 1500, 300}, true);
    Op2 = ui::optionButton(Frame2, QStringLiteral("Op2"), QStringLiteral("二面三刀"),
                           {1680, OptionsTop, 1320, 300});
    Op3 = ui::optionButton(Frame2, QStringLiteral("Op3"), QStringLiteral("二面各二刀"),
                           {3000, OptionsTop, 1500, 300});
    ui::label(Frame2, QString(), QStringLiteral("(不含装卸工时)"),
              {120, OptionsTop + 390, 1800, LabelHeight});

    const int resultTop = OptionsTop + 840;
    int right = 0;
    Text80 = inputRow(Frame2, 120, resultTop, 900, {{"Text80", QStringLiteral("工时合计")}}, &right)[0];
    Command6 = ui::rowButton(Frame2, QStringLiteral("Command6"), QStringLiteral("显 示"), right + 60,
                             resultTop, 900);
    Command20 = ui::rowButton(Frame2, QStringLiteral("Command20"), QStringLiteral("清 除"), right + 1080,
                              resultTop, 900);
    setDefaultButton(Command6, Frame2);
}

void Form23::computeFlat() {
    const double l = ui::lenientReadAmount(Text1);
    const double b = ui::lenientReadSize(Text2);
    const double n = ui::lenientReadAmount(Text12);
    const FaceTimes times = flatFaceTimes(l, b, n);
    showTime(Text3, times.rough, "0.0");
    showTime(Text4, times.fine, "0.0");
}

void Form23::computeVertical() {
    const double l = ui::lenientReadAmount(Text14);
    const double d = ui::lenientReadAmount(Text15);
    const double n = ui::lenientReadAmount(Text13);
    const FaceTimes times = verticalFaceTimes(l, d, n);
    showTime(Text16, times.rough, "0.0");
    showTime(Text17, times.fine, "0.0");
}

void Form23::computeSlot() {
    const double w = ui::lenientReadSize(Text20);
    const double l = ui::lenientReadAmount(Text21);
    const double d = ui::lenientReadAmount(Text22);
    const FaceTimes times = slotTimes(w, l, d);
    showTime(Text19, times.rough, "0.0");
    showTime(Text18, times.fine, "0.0");
}

void Form23::computeChamfer() {
    const double h = ui::requireAmount(Text10);
    const double length = ui::requireAmount(Text9);
    showTime(Text11, chamferTime(length, h), "0.0");
}

void Form23::computeBlock() {
    // The block is a part: each of its three sides is a size.
    const double h = ui::requireSize(Text50);
    const double b = ui::requireSize(Text60);
    const double l = ui::requireSize(Text70);
    BlockStrokes strokes = BlockStrokes::OneEach;
    if (Op2->isChecked()) strokes = BlockStrokes::OneAndTwo;
    if (Op3->isChecked()) strokes = BlockStrokes::TwoEach;
    showTime(Text80, blockRoughTime(l, b, h, strokes), "0");
}

}  // namespace varnuk
