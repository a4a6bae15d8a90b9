#include "machining_time/radial_drilling_window.h"

#include <cmath>

#include "common/numbers.h"
#include "machining_time/machining_time_frames.h"
#include "machining_time/radial_drilling_times.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk {

using namespace machining_time;
using namespace machining_time_frames;
using ui::grid::BoxHeight;
using ui::grid::FirstRow;
using ui::grid::LabelHeight;
using ui::grid::RowPitch;

namespace {

constexpr int ColumnWidth = 6000;
constexpr int RightColumn = 120 + ColumnWidth + 120;
constexpr int WindowWidth = RightColumn + ColumnWidth + 120;
constexpr int WindowHeight = 8880;
constexpr int InputBoxWidth = 720;
// The rows of three inputs and a button.
constexpr int NarrowBoxWidth = 600;
constexpr int ResultBoxWidth = 960;
constexpr int ResultLeft = ColumnWidth - 120 - ResultBoxWidth;

// A horizontal rule across a frame between its rows.
void rule(QWidget* frame, int y) {
    ui::drawing(frame, QString(), {120, y, ColumnWidth - 240, 30})->line(0, 0, ColumnWidth - 240, 0);
}

// A result row: its label, as many lines high as it needs, and the box at the frame's right.
ui::TextBox* resultRow(QWidget* frame, const char* name, const QString& caption, int top, int lines = 1) {
    ui::label(frame, QString(), caption,
              {120, top + (lines == 1 ? ui::grid::LabelDrop : 0), ResultLeft - 240, lines * LabelHeight});
    return ui::textBox(frame, QString::fromLatin1(name),
                       {ResultLeft, top + (lines - 1) * LabelHeight / 2, ResultBoxWidth, BoxHeight});
}

}  // namespace

Form5::Form5() : Window(Name, QStringLiteral("5.摇臂钻床加工工时计算"), WindowWidth, WindowHeight) {
    buildLeftColumn();
    buildRightColumn();

    ui::onClick(Command3, [this] { computeDrilling(); });
    ui::onClick(Command1, [this] { computeTapping(); });
    ui::onClick(Command2, [this] { computeCoreDrilling(); });
    ui::onClick(Command4, [this] { computeStraightReaming(); });
    ui::onClick(Command5, [this] { computeTaperReaming(); });
    ui::onClick(Command6, [this] { computeFlange(); });

    ui::readingTabOrder(this,
                        {Text11, Text14, Text1, Text8, Text3, Text21, Text6, Text2, Text20, Text24, Text26});
}

void Form5::buildLeftColumn() {
    packageFrame(this, QStringLiteral("Frame7"), QStringLiteral("装卸时间标准"), QStringLiteral("OLE1"),
                 QStringLiteral("摇臂钻床装卸时间标准"), QStringLiteral("radial_drill_loading_times.png"),
                 {120, 120, ColumnWidth, 1320});

    // The set-up times by the number of different hole sizes.
    constexpr int Top = 1560, Row = 420, ClassWidth = 720, MinutesWidth = 600;
    constexpr int GridWidth = ColumnWidth - 240;
    constexpr int Height = FirstRow + 3 * Row + 195;
    auto* frame = ui::frame(this, QStringLiteral("准终时间"), QStringLiteral("准终时间"),
                            {120, Top, ColumnWidth, Height});
    auto* grid = ui::drawing(frame, QString(), {120, FirstRow, GridWidth + 15, 3 * Row + 15});
    grid->rectangle({0, 0, GridWidth, 3 * Row})
        .line(0, Row, GridWidth, Row)
        .line(0, 2 * Row, GridWidth, 2 * Row);
    grid->line(ClassWidth, 0, ClassWidth, 3 * Row)
        .line(ClassWidth + MinutesWidth, 0, ClassWidth + MinutesWidth, 3 * Row);
    const QString rows[3][3] = {
        {QStringLiteral("简单"), QStringLiteral("20"), QStringLiteral("产品有不同尺寸加工孔≤4种")},
        {QStringLiteral("中等"), QStringLiteral("40"), QStringLiteral("产品有不同尺寸加工孔＞4种,≤6种")},
        {QStringLiteral("复杂"), QStringLiteral("60"), QStringLiteral("产品有不同尺寸加工孔＞6种　　")},
    };
    int index = 0;
    for (int r = 0; r < 3; ++r) {
        const int y = FirstRow + r * Row + (Row - LabelHeight) / 2;
        ui::label(frame, ui::arrayName("Label4", index++), rows[r][0], {120, y, ClassWidth, LabelHeight})
            ->setAlignment(Qt::AlignCenter);
        ui::label(frame, ui::arrayName("Label4", index++), rows[r][1],
                  {120 + ClassWidth, y, MinutesWidth, LabelHeight})
            ->setAlignment(Qt::AlignCenter);
        ui::label(frame, ui::arrayName("Label4", index++), rows[r][2],
                  {120 + ClassWidth + MinutesWidth + 120, y, GridWidth - ClassWidth - MinutesWidth - 180,
                   LabelHeight});
    }

    // Tapping: the first two results side by side on one row.
    const int tapTop = Top + Height + 120;
    constexpr int TapHeight = FirstRow + RowPitch + 120 + RowPitch + 120 + BoxHeight + 195;
    auto* Frame1 = ui::frame(this, QStringLiteral("Frame1"), QStringLiteral("攻螺纹(英制螺纹换算成公制尺寸)"),
                             {120, tapTop, ColumnWidth, TapHeight});
    int right = 0;
    std::vector<ui::TextBox*> boxes = inputRow(Frame1, 120, FirstRow, NarrowBoxWidth,
                                               {{"Text15", QStringLiteral("输入螺径")},
                                                {"Text12", QStringLiteral("输入螺深")},
                                                {"Text7", QStringLiteral("输入螺数")}},
                                               &right);
    Text15 = boxes[0], Text12 = boxes[1], Text7 = boxes[2];
    Text7->setText(QStringLiteral("1"));
    Command1 = ui::rowButton(Frame1, QStringLiteral("Command1"), QStringLiteral("计 算"), ResultLeft,
                             FirstRow, ResultBoxWidth);
    int y = FirstRow + RowPitch + 30;
    rule(Frame1, y - 75);
    boxes =
        inputRow(Frame1, 120, y, ResultBoxWidth,
                 {{"Text8", QStringLiteral("1、工时K=1")}, {"Text3", QStringLiteral("2、Z80钻床K=1.5.")}});
    Text8 = boxes[0], Text3 = boxes[1];
    y += RowPitch + 120;
    rule(Frame1, y - 90);
    Text21 = inputRow(Frame1, 120, y, ResultBoxWidth, {{"Text21", QStringLiteral("3、锥螺纹K=2.")}})[0];
    setDefaultButton(Command1, Frame1);

    buildFlange(tapTop + TapHeight + 120);
}

void Form5::buildFlange(int top) {
    auto* Frame6 =
        ui::frame(this, QStringLiteral("Frame6"), QStringLiteral("法兰钻孔倒角攻螺纹综合工时(不含装卸工时)"),
                  {120, top, ColumnWidth, WindowHeight - top - 120});
    // The flange: a large circle with twelve threaded holes along its rim; the button sits inside.
    constexpr int Centre = 1320, Radius = 1080, HoleCircle = 900, HoleRadius = 105;
    auto* sketch =
        ui::drawing(Frame6, QStringLiteral("Shape3"), {120, 300, 2 * Centre + 30, 2 * Centre + 30});
    sketch->ellipse({Centre - Radius, Centre - Radius, 2 * Radius, 2 * Radius});
    for (int k = 0; k < 12; ++k) {
        const double angle = k * 3.14159265358979 / 6;
        const int x = Centre + static_cast<int>(std::lround(HoleCircle * std::cos(angle)));
        const int y = Centre + static_cast<int>(std::lround(HoleCircle * std::sin(angle)));
        sketch->ellipse({x - HoleRadius, y - HoleRadius, 2 * HoleRadius, 2 * HoleRadius});
    }
    Command6 = ui::button(
        Frame6, QStringLiteral("Command6"), QStringLiteral("计 算"),
        {120 + Centre - 450, 300 + Centre - ui::grid::ButtonHeight / 2, 900, ui::grid::ButtonHeight});

    constexpr int Left = 2880, LabelWidth = 1740;
    constexpr int BoxWidth = ColumnWidth - Left - LabelWidth - 120;
    ui::rowLabel(Frame6, QStringLiteral("输入螺孔公称直径"), Left, 480, LabelWidth);
    Text22 = ui::textBox(Frame6, QStringLiteral("Text22"), {Left + LabelWidth, 480, BoxWidth, BoxHeight});
    ui::label(Frame6, QString(), QStringLiteral("  (英制螺纹换算成公制尺寸)"),
              {Left, 480 + 330, ColumnWidth - Left - 120, LabelHeight});
    const std::vector<ui::TextBox*> boxes =
        labelledColumn(Frame6, Left, 1320, LabelWidth, BoxWidth, ui::grid::WideRowPitch,
                       {{"Text23", QStringLiteral("输入螺孔数")},
                        {"Text24", QStringLiteral("Z50工时")},
                        {"Text26", QStringLiteral("Z80工时")}});
    Text23 = boxes[0], Text24 = boxes[1], Text26 = boxes[2];
    setDefaultButton(Command6, Frame6);
}

void Form5::buildRightColumn() {
    // Drilling: the inputs, then one numbered row per K, ruled apart.
    constexpr int LongLines = 3;
    constexpr int DrillHeight =
        FirstRow + RowPitch + 120 + RowPitch + 120 + LongLines * LabelHeight + 120 + BoxHeight + 195;
    auto* Frame3 = ui::frame(this, QStringLiteral("Frame3"), QStringLiteral("钻孔"),
                             {RightColumn, 120, ColumnWidth, DrillHeight});
    std::vector<ui::TextBox*> boxes = inputRow(Frame3, 120, FirstRow, NarrowBoxWidth,
                                               {{"Text9", QStringLiteral("输入孔径")},
                                                {"Text10", QStringLiteral("输入孔深")},
                                                {"Text13", QStringLiteral("输入孔数")}});
    Text9 = boxes[0], Text10 = boxes[1], Text13 = boxes[2];
    Text13->setText(QStringLiteral("1"));
    Command3 = ui::rowButton(Frame3, QStringLiteral("Command3"), QStringLiteral("计 算"), ResultLeft,
                             FirstRow, ResultBoxWidth);
    int y = FirstRow + RowPitch + 30;
    rule(Frame3, y - 75);
    Text11 = resultRow(Frame3, "Text11", QStringLiteral("1、工时K=1"), y);
    y += RowPitch + 120;
    rule(Frame3, y - 90);
    Text14 = resultRow(Frame3, "Text14",
                       QStringLiteral("2、划线钻孔、有深度要求、打角度斜孔、对穿同心孔、半穿孔，深度小于5、"
                                      "一次钻孔深度≥210为加长钻K=1.25"),
                       y, LongLines);
    y += LongLines * LabelHeight + 120;
    rule(Frame3, y - 75);
    Text1 = resultRow(Frame3, "Text1", QStringLiteral("3、Z80钻床、一次钻孔深度≥350 K=1.5"), y + 30);
    setDefaultButton(Command3, Frame3);

    // Core drilling, taper and straight reaming: two inputs, the time and the button on one row.
    struct HoleFrame {
        const char* frame;
        QString caption;
        const char* diameter;
        const char* depth;
        const char* time;
        const char* button;
    };
    const HoleFrame frames[] = {
        {"Frame2", QStringLiteral("扩孔"), "Text4", "Text5", "Text6", "Command2"},
        {"Frame5", QStringLiteral("铰锥孔"), "Text18", "Text19", "Text20", "Command5"},
        {"Frame4", QStringLiteral("铰直孔"), "Text17", "Text16", "Text2", "Command4"},
    };
    int top = 120 + DrillHeight + 120;
    const int height = ui::grid::frameHeight(1);
    std::vector<ui::TextBox*> all;
    std::vector<ui::CommandButton*> buttons;
    for (const HoleFrame& f : frames) {
        auto* frame =
            ui::frame(this, QString::fromLatin1(f.frame), f.caption, {RightColumn, top, ColumnWidth, height});
        boxes = inputRow(frame, 120, FirstRow, InputBoxWidth,
                         {{f.diameter, QStringLiteral("输入孔径")},
                          {f.depth, QStringLiteral("输入孔深")},
                          {f.time, QStringLiteral("工时")}});
        all.insert(all.end(), boxes.begin(), boxes.end());
        auto* button = ui::rowButton(frame, QString::fromLatin1(f.button), QStringLiteral("计 算"),
                                     ResultLeft, FirstRow, ResultBoxWidth);
        setDefaultButton(button, frame);
        buttons.push_back(button);
        top += height + 120;
    }
    Text4 = all[0], Text5 = all[1], Text6 = all[2], Command2 = buttons[0];
    Text18 = all[3], Text19 = all[4], Text20 = all[5], Command5 = buttons[1];
    Text17 = all[6], Text16 = all[7], Text2 = all[8], Command4 = buttons[2];

    ui::label(this, QStringLiteral("Label2(0)"), QStringLiteral("1:材料系数：钢K=1. 铸铁：0.8."),
              {RightColumn + 120, top + 60, ColumnWidth - 120, LabelHeight});
    ui::label(this, QStringLiteral("Label2(2)"), QStringLiteral("2.适用设备:Z50."),
              {RightColumn + 120, top + 60 + LabelHeight + 90, ColumnWidth - 120, LabelHeight});
    ui::label(this, QStringLiteral("Label1(25)"),
              QStringLiteral("3、孔口倒角0.1、锪平面有精度3、无精度2、孔口去除铁屑0.1"),
              {RightColumn + 120, top + 60 + 2 * (LabelHeight + 90), ColumnWidth - 120, 2 * LabelHeight});
}

void Form5::computeDrilling() {
    const double d = ui::requireSize(Text9);
    const double l = ui::requireAmount(Text10);
    const double n = ui::requireAmount(Text13);
    ui::writeNumber(Text11, drillingTime(d, l, n));
    // The K rows read the unrounded time back.
    const double shown = strictNumber(Text11->str());
    ui::writeNumber(Text14, SpecialHoleFactor * shown);
    ui::writeNumber(Text1, Z80Factor * shown);
    ui::formatOwnText({Text14, Text11, Text1}, "0.0");
}

void Form5::computeTapping() {
    const double d = ui::requireSize(Text15);
    const double l = ui::requireAmount(Text12);
    const double n = ui::requireAmount(Text7);
    const double time = tappingTime(d, l, n);
    if (noTime(time, {Text8, Text3, Text21})) return;
    ui::writeNumber(Text8, time);
    const double shown = strictNumber(Text8->str());
    ui::writeNumber(Text3, Z80Factor * shown);
    ui::writeNumber(Text21, shown + shown);
    ui::formatOwnText({Text8, Text3, Text21}, "0.0");
}

void Form5::computeCoreDrilling() {
    const double d = ui::requireSize(Text4);
    const double l = ui::requireAmount(Text5);
    showTime(Text6, coreDrillingTime(d, l), "0.00");
}

void Form5::computeStraightReaming() {
    const double d = ui::requireSize(Text17);
    const double l = ui::requireAmount(Text16);
    showTime(Text2, straightReamingTime(d, l), "0.0");
}

void Form5::computeTaperReaming() {
    const double d = ui::requireSize(Text18);
    const double l = ui::requireAmount(Text19);
    showTime(Text20, taperReamingTime(d, l), "0.0");
}

void Form5::computeFlange() {
    const double d = ui::requireSize(Text22);
    // A thread of 2 mm or less leaves no tap hole to drill.
    accepted(flangeTapHoleDiameter(d), Accept::Size);
    const double n = ui::requireAmount(Text23);
    ui::writeNumber(Text24, flangeHolesTime(d, n));
    ui::writeNumber(Text26, Z80Factor * strictNumber(Text24->str()));
    ui::formatOwnText({Text24, Text26}, "0");
}

}  // namespace varnuk
