#include "calculators/common_calculations_window.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "calculators/common_calculations.h"
#include "common/checked.h"
#include "common/numbers.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk {

using ui::Twips;

namespace {

constexpr int WindowWidth = 10440;
constexpr int WindowHeight = 5940;
constexpr Twips TabArea{60, 60, 10320, 5820};

using namespace ui::grid;

const std::string InvalidInput = "请输入参数";

// A drawing over the whole of its frame, so that its coordinates are the frame's.
ui::Drawing* frameDrawing(QWidget* frame, const char* name) {
    return ui::drawing(frame, QString::fromUtf8(name),
                       {0, 0, frame->width() * ui::TwipsPerPixel, frame->height() * ui::TwipsPerPixel});
}

// A root sign whose bar runs from `barLeft` to `barRight` at height `barTop`, its stroke reaching
// down to `bottom`.
void rootSign(ui::Drawing* d, int barLeft, int barTop, int barRight, int bottom) {
    const int mid = (barTop + bottom) / 2 + 60;
    const int down = barLeft - 120;
    d->line(down - 210, mid + 45, down - 120, mid);
    d->line(down - 120, mid, down, bottom);
    d->line(down, bottom, barLeft, barTop);
    d->line(barLeft, barTop, barRight, barTop);
}

// An arc of radius r around (cx, cy) from angle `from` to angle `to`, in degrees counted upward
// from the right-hand horizontal, drawn as short chords.
void arc(ui::Drawing* d, int cx, int cy, int r, double from, double to) {
    constexpr double DegreesPerChord = 3;
    const int chords = std::max(1, static_cast<int>(std::abs(to - from) / DegreesPerChord));
    const auto point = [&](int i, int& x, int& y) {
        const double t = (from + (to - from) * i / chords) * std::numbers::pi / 180;
        x = cx + static_cast<int>(std::lround(r * std::cos(t)));
        y = cy - static_cast<int>(std::lround(r * std::sin(t)));
    };
    int xa = 0, ya = 0;
    point(0, xa, ya);
    for (int i = 1; i <= chords; ++i) {
        int xb = 0, yb = 0;
        point(i, xb, yb);
        d->line(xa, ya, xb, yb);
        xa = xb;
        ya = yb;
    }
}

// The four frames of the angle page: a row of given boxes, "=" and a row of found boxes, the
// buttons under them and a worked example at the foot. Each box is followed by its unit.
struct AngleBox {
    const char* name;
    int width;
    const char* unitName = nullptr;
    QString unit = {};
    int unitWidth = 180;
};
struct AngleFramePlan {
    const char* frame;
    QString caption;
    Twips area;
    const char* leadName;
    QString lead;
    std::vector<AngleBox> given;
    const char* equalsName;
    std::vector<AngleBox> found;
    const char* compute;
    const char* clear;  // none where the frame has no clear button
    const char* exampleName;
    QString example;
};
struct AngleFrame {
    std::vector<ui::TextBox*> given;
    std::vector<ui::TextBox*> found;
    ui::CommandButton* compute;
    ui::CommandButton* clear;
};

constexpr int AngleRowPitch = 480;
constexpr int AngleBoxesLeft = 1200;
// Between a box and its unit, and a unit and the next box.
constexpr int AngleGap = 30;

std::vector<ui::TextBox*> angleBoxes(QWidget* frame, const std::vector<AngleBox>& boxes, int top) {
    std::vector<ui::TextBox*> made;
    int left = AngleBoxesLeft;
    for (const AngleBox& b : boxes) {
        made.push_back(ui::textBox(frame, QString::fromUtf8(b.name), {left, top, b.width, BoxHeight}));
        left += b.width + AngleGap;
        if (b.unitName) {
            ui::rowLabel(frame, b.unit, left, top, b.unitWidth, QString::fromUtf8(b.unitName));
            left += b.unitWidth + AngleGap;
        }
    }
    return made;
}

AngleFrame angleFrame(QWidget* page, const AngleFramePlan& plan) {
    auto* frame = ui::frame(page, QString::fromUtf8(plan.frame), plan.caption, plan.area);
    const int givenRow = rowTop(0);
    const int foundRow = rowTop(1, AngleRowPitch);
    const int buttonRow = foundRow + 540;
    AngleFrame f{};
    ui::rowLabel(frame, plan.lead, Margin, givenRow, AngleBoxesLeft - Margin,
                 QString::fromUtf8(plan.leadName));
    f.given = angleBoxes(frame, plan.given, givenRow);
    ui::rowLabel(frame, QStringLiteral("="), AngleBoxesLeft - 240, foundRow, 240,
                 QString::fromUtf8(plan.equalsName));
    f.found = angleBoxes(frame, plan.found, foundRow);
    f.compute = ui::button(frame, QString::fromUtf8(plan.compute), QStringLiteral("计算"),
                           {AngleBoxesLeft, buttonRow, 1080, ButtonHeight});
    if (plan.clear) {
        f.clear = ui::button(frame, QString::fromUtf8(plan.clear), QStringLiteral("清除"),
                             {AngleBoxesLeft + 1200, buttonRow, 1080, ButtonHeight});
    }
    ui::rowLabel(frame, plan.example, Margin, buttonRow + 540, plan.area.width - 2 * Margin,
                 QString::fromUtf8(plan.exampleName));
    return f;
}

// The window's boxes as the cells of a calculation, in the order of the cell enumeration.
template <class Cell>
class BoxCells final : public TextCells<Cell> {
  public:
    BoxCells(std::initializer_list<ui::TextBox*> boxes) : boxes_(boxes) {}

    std::string text(Cell cell) const override { return box(cell)->str(); }
    void write(Cell cell, const std::string& text) override { ui::writeText(box(cell), text); }

  private:
    ui::TextBox* box(Cell cell) const { return boxes_.at(static_cast<std::size_t>(cell)); }

    std::vector<ui::TextBox*> boxes_;
};

}  // namespace

Form6::Form6() : Window(Name, QStringLiteral("6.常用计算"), WindowWidth, WindowHeight) {
    SSTab1 = ui::tabDialog(this, QStringLiteral("SSTab1"), TabArea);
    buildInchPage(SSTab1->addPage(QStringLiteral("公英制尺寸转换")));
    buildAnglePage(SSTab1->addPage(QStringLiteral("角度转换")));
    buildShapesPage(SSTab1->addPage(QStringLiteral("参数计算1")));
    buildSketchPage(SSTab1->addPage(QStringLiteral("参数计算2")));
    SSTab1->setCurrentIndex(0);

    ui::selfFormatting({c30, c44, Text003, Text01, txtqel3, txtqel4, txtqel6, txtqel7, txtqel8, qel66, x2},
                       "0.000");
    ui::selfFormatting(txtText1100, "0.0000");

    ui::clearTab(Command201, {c1, c2, c3, c44});
    ui::clearTab(Command20, {c10, c20, c30, c440});
    ui::clearTab(CommandM, {Text110, Text210, Text310});
    ui::clearTab(Command21, {Text11, Text21, Text31, Text41});

    ui::onClick(Command1000, [this] { fractionToDecimal(); });
    ui::onClick(Command4, [this] { inchLimitsToMm(); });
    ui::onClick(Command12, [this] { computePower(); });
    ui::onClick(Command13, [this] { computeRoot(); });
    ui::onClick(Command101, [this] { dmsToDegrees(); });
    ui::onClick(Command121, [this] { degreesToDms(); });
    ui::onClick(Command789, [this] { degreesToRadians(); });
    ui::onClick(Command1, [this] { radiansToDegrees(); });
    ui::onClick(Command11, [this] { solveRightTriangle(); });
    ui::onClick(CommandL, [this] { solveHexagon(); });
    ui::onClick(Command2, [this] { computeHypotenuse(); });

    // Enter presses the compute button of the calculation being typed into, never one of another
    // frame or tab.
    for (ui::CommandButton* button : {Command1000, Command4, Command12, Command13, Command101, Command121,
                                      Command789, Command1, Command11, CommandL, Command2}) {
        setDefaultButton(button, button->parentWidget());
    }

    // Tab runs through each tab's frames, each frame's inputs then its button, then the results. A
    // power is typed in the order it is read aloud: base, exponent.
    ui::readingTabOrder(SSTab1->widget(0), {txtText2000, txtText1100, txtqel3, txtqel4, txtqel5, txtqel6,
                                            txtqel7, txtqel8, Text003, Text01});
    setTabOrder(Text001, Text002);
    ui::readingTabOrder(SSTab1->widget(1), {c44, c10, c20, c30, qel66, x2});
    ui::readingTabOrder(SSTab1->widget(2), {Text4});
    ui::readingTabOrder(SSTab1->widget(3));
}

void Form6::buildInchPage(QWidget* page) {
    auto* Frame1 = ui::frame(page, QStringLiteral("Frame1"), QStringLiteral("公英制尺寸转换小程序1"),
                             {120, 120, 5520, 1980});
    frameDrawing(Frame1, "FractionBar")->line(1020, 750, 1860, 750);
    txtText1000 = ui::textBox(Frame1, QStringLiteral("txtText1000"), {120, 600, 720, BoxHeight});
    ui::rowLabel(Frame1, QStringLiteral("-"), 870, 600, 180, QStringLiteral("Label1"));
    txttext3000 = ui::textBox(Frame1, QStringLiteral("txttext3000"), {1080, 330, 720, BoxHeight});
    txttext4000 = ui::textBox(Frame1, QStringLiteral("txttext4000"), {1080, 855, 720, BoxHeight});
    ui::rowLabel(Frame1, QStringLiteral("英寸"), 1920, 600, 420, QStringLiteral("Label2"));
    ui::rowLabel(Frame1, QStringLiteral("="), 2400, 330, 240, QStringLiteral("Label3"));
    txtText2000 = ui::textBox(Frame1, QStringLiteral("txtText2000"), {2640, 330, 1560, BoxHeight});
    ui::rowLabel(Frame1, QStringLiteral("mm"), 4260, 330, 420, QStringLiteral("Label4"));
    ui::rowLabel(Frame1, QStringLiteral("="), 2400, 855, 240, QStringLiteral("Label5"));
    txtText1100 = ui::textBox(Frame1, QStringLiteral("txtText1100"), {2640, 855, 1560, BoxHeight});
    ui::rowLabel(Frame1, QStringLiteral("英寸"), 4260, 855, 420, QStringLiteral("Label6"));
    Command1000 = ui::button(Frame1, QStringLiteral("Command1000"), QStringLiteral("英制转公制"),
                             {120, 1380, 1560, ButtonHeight});
    ui::rowLabel(Frame1, QStringLiteral("例:将1-2/3英寸转换成42.333毫米"), 1800, 1410, 3600,
                 QStringLiteral("Label7"));

    auto* Frame2 = ui::frame(page, QStringLiteral("Frame2"), QStringLiteral("公英制尺寸转换小程序2"),
                             {120, 2220, 5520, 2820});
    ui::rowLabel(Frame2, QStringLiteral("输入英制尺寸"), 120, 360, 1200, QStringLiteral("Label8"));
    txtqel1 = ui::textBox(Frame2, QStringLiteral("txtqel1"), {1320, 360, 1080, BoxHeight});
    txtqel2 = ui::textBox(Frame2, QStringLiteral("txtqel2"), {2520, 360, 1080, BoxHeight});
    ui::rowLabel(Frame2, QStringLiteral("英寸"), 3660, 360, 420, QStringLiteral("Label9"));
    ui::rowLabel(Frame2, QStringLiteral("="), 1020, 1230, 240, QStringLiteral("Label10"));
    txtqel3 = ui::textBox(Frame2, QStringLiteral("txtqel3"), {1320, 840, 1080, BoxHeight});
    ui::rowLabel(Frame2, QStringLiteral("+"), 2430, 840, 180, QStringLiteral("Label11"));
    txtqel6 = ui::textBox(Frame2, QStringLiteral("txtqel6"), {2640, 840, 960, BoxHeight});
    txtqel4 = ui::textBox(Frame2, QStringLiteral("txtqel4"), {1320, 1230, 1080, BoxHeight});
    ui::rowLabel(Frame2, QStringLiteral("±"), 2430, 1230, 180, QStringLiteral("Label12"));
    txtqel7 = ui::textBox(Frame2, QStringLiteral("txtqel7"), {2640, 1230, 960, BoxHeight});
    txtqel5 = ui::textBox(Frame2, QStringLiteral("txtqel5"), {1320, 1620, 1080, BoxHeight});
    ui::rowLabel(Frame2, QStringLiteral("-"), 2430, 1620, 180, QStringLiteral("Label13"));
    txtqel8 = ui::textBox(Frame2, QStringLiteral("txtqel8"), {2640, 1620, 960, BoxHeight});
    ui::rowLabel(Frame2, QStringLiteral("mm"), 3660, 1230, 420, QStringLiteral("Label14"));
    Command4 = ui::button(Frame2, QStringLiteral("Command4"), QStringLiteral("英制转公制"),
                          {120, 2100, 1560, ButtonHeight});
    ui::label(Frame2, QStringLiteral("Label15"),
              QStringLiteral("例:将外国图纸上1.23∽1.25英寸转换成我国图纸上使用的有上下偏差表达式."),
              {1800, 2040, 3600, 600});

    // Power: the exponent box stands raised after the base box.
    auto* Frame3 = ui::frame(page, QStringLiteral("Frame3"), QString(), {5760, 120, 4440, 1560});
    Text001 = ui::textBox(Frame3, QStringLiteral("Text001"), {240, 480, 960, BoxHeight});
    Text002 = ui::textBox(Frame3, QStringLiteral("Text002"), {1230, 210, 600, BoxHeight});
    ui::rowLabel(Frame3, QStringLiteral("="), 1920, 480, 240, QStringLiteral("Label16"));
    Text003 = ui::textBox(Frame3, QStringLiteral("Text003"), {2160, 480, 1560, BoxHeight});
    Command12 = ui::button(Frame3, QStringLiteral("Command12"), QStringLiteral("计 算"),
                           {240, 1020, 1200, ButtonHeight});
    ui::label(Frame3, QStringLiteral("Label17"), QStringLiteral("例:2  =64"),
              {1680, 1110, 1200, LabelHeight});
    ui::label(Frame3, QStringLiteral("Label18"), QStringLiteral("6"), {2010, 840, 150, LabelHeight});

    // Root: the root index stands raised before a root sign over the radicand.
    auto* Frame4 = ui::frame(page, QStringLiteral("Frame4"), QString(), {5760, 1800, 4440, 1800});
    ui::Drawing* roots = frameDrawing(Frame4, "RootSigns");
    rootSign(roots, 930, 540, 2100, 990);
    rootSign(roots, 2430, 1260, 2760, 1560);
    Text03 = ui::textBox(Frame4, QStringLiteral("Text03"), {240, 300, 480, BoxHeight});
    Text02 = ui::textBox(Frame4, QStringLiteral("Text02"), {990, 600, 1080, BoxHeight});
    ui::rowLabel(Frame4, QStringLiteral("="), 2160, 600, 240, QStringLiteral("Label19"));
    Text01 = ui::textBox(Frame4, QStringLiteral("Text01"), {2400, 600, 1560, BoxHeight});
    Command13 = ui::button(Frame4, QStringLiteral("Command13"), QStringLiteral("计 算"),
                           {240, 1200, 1200, ButtonHeight});
    ui::label(Frame4, QStringLiteral("Label20"), QStringLiteral("例:"), {1680, 1290, 360, LabelHeight});
    ui::label(Frame4, QStringLiteral("Label21"), QStringLiteral("6"), {2070, 1110, 150, LabelHeight});
    ui::label(Frame4, QStringLiteral("Label22"), QStringLiteral("64"), {2460, 1290, 300, LabelHeight});
    ui::label(Frame4, QStringLiteral("Label23"), QStringLiteral("="), {2820, 1290, 180, LabelHeight});
    ui::label(Frame4, QStringLiteral("Label24"), QStringLiteral("2"), {3000, 1290, 180, LabelHeight});

    auto* Frame5 =
        ui::frame(page, QStringLiteral("Frame5"), QStringLiteral("表面光洁度转换"), {5760, 3720, 4440, 1320});
    ui::embeddedPackage(Frame5, QStringLiteral("OLE1"), QStringLiteral("表面光洁度转换"),
                        QStringLiteral("surface_finish_conversion.png"), {1320, 300, 1800, 900});
}

void Form6::buildAnglePage(QWidget* page) {
    const AngleFrame dmsIn = angleFrame(page, {"Frame6",
                                               QStringLiteral("角度转换1"),
                                               {120, 120, 4980, 2460},
                                               "Label25",
                                               QStringLiteral("输入度角分"),
                                               {{"c1", 720, "Label26", QStringLiteral("°")},
                                                {"c2", 720, "Label27", QStringLiteral("′")},
                                                {"c3", 720, "Label28", QStringLiteral("″")}},
                                               "Label29",
                                               {{"c44", 1440, "Label30", QStringLiteral("°")}},
                                               "Command101",
                                               "Command201",
                                               "Label31",
                                               QStringLiteral("例:将8°5′8″转换成8.08555°")});
    c1 = dmsIn.given[0];
    c2 = dmsIn.given[1];
    c3 = dmsIn.given[2];
    c44 = dmsIn.found[0];
    Command101 = dmsIn.compute;
    Command201 = dmsIn.clear;

    const AngleFrame dmsOut = angleFrame(page, {"Frame7",
                                                QStringLiteral("角度转换2"),
                                                {5220, 120, 4980, 2460},
                                                "Label32",
                                                QStringLiteral("输入度"),
                                                {{"c440", 1440, "Label33", QStringLiteral("°")}},
                                                "Label34",
                                                {{"c10", 720, "Label35", QStringLiteral("°")},
                                                 {"c20", 720, "Label36", QStringLiteral("′")},
                                                 {"c30", 960, "Label37", QStringLiteral("″")}},
                                                "Command121",
                                                "Command20",
                                                "Label38",
                                                QStringLiteral("例:将8.08555°转换成8°5′8″")});
    c440 = dmsOut.given[0];
    c10 = dmsOut.found[0];
    c20 = dmsOut.found[1];
    c30 = dmsOut.found[2];
    Command121 = dmsOut.compute;
    Command20 = dmsOut.clear;

    const AngleFrame toRadians = angleFrame(page, {"Frame8",
                                                   QStringLiteral("角度转换3"),
                                                   {120, 2700, 4980, 2460},
                                                   "Label39",
                                                   QStringLiteral("输入度数"),
                                                   {{"qel55", 1440, "Label40", QStringLiteral("°")}},
                                                   "Label41",
                                                   {{"qel66", 1440, "Label42", QStringLiteral("弧度"), 420}},
                                                   "Command789",
                                                   nullptr,
                                                   "Label43",
                                                   QStringLiteral("例:将60°转换成1.047198弧度")});
    qel55 = toRadians.given[0];
    qel66 = toRadians.found[0];
    Command789 = toRadians.compute;

    const AngleFrame toDegrees = angleFrame(page, {"Frame9",
                                                   QStringLiteral("角度转换4"),
                                                   {5220, 2700, 4980, 2460},
                                                   "Label44",
                                                   QStringLiteral("输入弧度"),
                                                   {{"x1", 1440}},
                                                   "Label45",
                                                   {{"x2", 1440, "Label46", QStringLiteral("°")}},
                                                   "Command1",
                                                   nullptr,
                                                   "Label47",
                                                   QStringLiteral("例:将弧度1.0471转换成60°")});
    x1 = toDegrees.given[0];
    x2 = toDegrees.found[0];
    Command1 = toDegrees.compute;
}

void Form6::buildShapesPage(QWidget* page) {
    // Right triangle: leg a along the bottom, leg b upright, hypotenuse c, angle A between a and c.
    auto* Frame10 = ui::frame(page, QStringLiteral("Frame10"), QStringLiteral("直角三角形参数计算"),
                              {120, 120, 5160, 5040});
    ui::Drawing* triangle = frameDrawing(Frame10, "Triangle");
    triangle->line(600, 3000, 4080, 3000).line(4080, 3000, 4080, 991).line(4080, 991, 600, 3000);
    triangle->line(3900, 3000, 3900, 2820).line(3900, 2820, 4080, 2820);
    arc(triangle, 600, 3000, 700, 0, 30);
    Text11 = ui::textBox(Frame10, QStringLiteral("Text11"), {4200, 1840, 840, BoxHeight});
    Text21 = ui::textBox(Frame10, QStringLiteral("Text21"), {1200, 1560, 1080, BoxHeight});
    Text31 = ui::textBox(Frame10, QStringLiteral("Text31"), {1800, 3120, 1080, BoxHeight});
    Text41 = ui::textBox(Frame10, QStringLiteral("Text41"), {1440, 2580, 720, BoxHeight});
    ui::rowLabel(Frame10, QStringLiteral("°"), 2190, 2580, 180, QStringLiteral("Label48"));
    Command11 = ui::button(Frame10, QStringLiteral("Command11"), QStringLiteral("显 示"),
                           {600, 3900, 1200, ButtonHeight});
    Command21 = ui::button(Frame10, QStringLiteral("Command21"), QStringLiteral("清 除"),
                           {2040, 3900, 1200, ButtonHeight});
    ui::label(Frame10, QStringLiteral("Label49"),
              QStringLiteral("   使用说明:输入任意两个尺寸,可以计算出另两个尺寸."),
              {120, 4500, 4920, LabelHeight});

    // Regular hexagon: side s on top, width across corners D below, width across flats S at the side.
    auto* Frame11 =
        ui::frame(page, QStringLiteral("Frame11"), QStringLiteral("六边形参数计算"), {5400, 120, 4800, 3420});
    ui::Drawing* hexagon = frameDrawing(Frame11, "Hexagon");
    hexagon->line(660, 1620, 1110, 841).line(1110, 841, 2010, 841).line(2010, 841, 2460, 1620);
    hexagon->line(2460, 1620, 2010, 2399).line(2010, 2399, 1110, 2399).line(1110, 2399, 660, 1620);
    hexagon->line(660, 1680, 660, 2820).line(2460, 1680, 2460, 2820).dimension(660, 2700, 2460, 2700);
    hexagon->line(2070, 841, 2940, 841).line(2070, 2399, 2940, 2399).dimension(2820, 841, 2820, 2399);
    Text310 = ui::textBox(Frame11, QStringLiteral("Text310"), {1200, 450, 720, BoxHeight});
    Text210 = ui::textBox(Frame11, QStringLiteral("Text210"), {1200, 2790, 720, BoxHeight});
    Text110 = ui::textBox(Frame11, QStringLiteral("Text110"), {2940, 1462, 720, BoxHeight});
    CommandL = ui::button(Frame11, QStringLiteral("CommandL"), QStringLiteral("显 示"),
                          {3780, 1020, 900, ButtonHeight});
    CommandM = ui::button(Frame11, QStringLiteral("CommandM"), QStringLiteral("清 除"),
                          {3780, 1620, 900, ButtonHeight});
    ui::label(Frame11, QStringLiteral("Label50"),
              QStringLiteral("   使用说明:输入任意一个尺寸,可以计算出另两个尺寸."),
              {120, 3150, 4560, LabelHeight});

    // Hypotenuse: a root sign over the sum of the two squares.
    auto* Frame12 =
        ui::frame(page, QStringLiteral("Frame12"), QStringLiteral("勾股计算"), {5400, 3660, 4800, 1500});
    rootSign(frameDrawing(Frame12, "RootSign"), 510, 390, 2760, 1020);
    Text2 = ui::textBox(Frame12, QStringLiteral("Text2"), {600, 600, 720, BoxHeight});
    ui::label(Frame12, QStringLiteral("Label51"), QStringLiteral("2"), {1340, 450, 180, LabelHeight});
    ui::rowLabel(Frame12, QStringLiteral("+"), 1560, 600, 180, QStringLiteral("Label52"));
    Text3 = ui::textBox(Frame12, QStringLiteral("Text3"), {1800, 600, 720, BoxHeight});
    ui::label(Frame12, QStringLiteral("Label53"), QStringLiteral("2"), {2540, 450, 180, LabelHeight});
    ui::rowLabel(Frame12, QStringLiteral("="), 2880, 600, 240, QStringLiteral("Label54"));
    Text4 = ui::textBox(Frame12, QStringLiteral("Text4"), {3120, 600, 1080, BoxHeight});
    Command2 = ui::button(Frame12, QStringLiteral("Command2"), QStringLiteral("显 示"),
                          {3120, 1020, 1080, ButtonHeight});
}

void Form6::buildSketchPage(QWidget* page) {
    // A chamfered shaft end, half view: axial length, radial depth, slant length and angle of the
    // chamfer. The boxes are free: nothing on this page computes.
    auto* d = ui::drawing(page, QStringLiteral("Chamfer"), {0, 0, 10200, 5160});
    d->line(1200, 1500, 4200, 1500).line(4200, 1500, 6600, 2886).line(6600, 2886, 6600, 4200);
    d->line(1200, 1500, 1200, 4200).dashedLine(900, 4200, 6900, 4200);
    // Axial length above, radial depth at the side, both from the sharp corner the chamfer removes.
    d->line(4200, 1440, 4200, 780).line(6600, 2826, 6600, 780).dimension(4200, 900, 6600, 900);
    d->dashedLine(4200, 1500, 6600, 1500).line(6660, 1500, 7500, 1500).line(6660, 2886, 7500, 2886);
    d->dimension(7350, 1500, 7350, 2886);
    // Slant length, parallel to the chamfer on the inside.
    d->line(4170, 1552, 3840, 2124).line(6570, 2938, 6240, 3510).dimension(3900, 2020, 6300, 3406);
    arc(d, 4200, 1500, 1200, 0, -30);
    ui::textBox(page, QStringLiteral("Text5"), {4860, 450, 1080, BoxHeight});
    ui::textBox(page, QStringLiteral("Text6"), {7500, 2040, 1080, BoxHeight});
    ui::textBox(page, QStringLiteral("Text7"), {4020, 2820, 1080, BoxHeight});
    ui::textBox(page, QStringLiteral("Text8"), {5520, 1620, 660, BoxHeight});
    ui::rowLabel(page, QStringLiteral("°"), 6195, 1620, 180, QStringLiteral("Label55"));
    ui::label(page, QStringLiteral("Label56"),
              QStringLiteral("   使用说明:输入任意两个尺寸,可以计算出另两个尺寸."),
              {600, 4560, 9000, LabelHeight});
}

// Inch size typed as whole, numerator and denominator: millimetres rounded to three decimals, and
// the decimal inch.
void Form6::fractionToDecimal() {
    const float w = ui::lenientReadSingle(txtText1000);
    const float a = ui::lenientReadSingle(txttext3000);
    const float b = ui::lenientReadSingle(txttext4000);
    const double x = mixedInchSize(w, a, b);
    ui::writeText(txtText2000, blankLedNumberText(inchSizeInMm(x)));
    ui::writeText(txtText1100, blankLedNumberText(x));
}

// Two inch limits as a millimetre size with its deviations, three ways: from the lower limit, around
// the mean and from the upper limit.
void Form6::inchLimitsToMm() {
    const float first = ui::lenientReadSingle(txtqel1);
    const float second = ui::lenientReadSingle(txtqel2);
    const InchLimitsMm mm = inchLimitsInMm(first, second);
    ui::writeText(txtqel3, blankLedNumberText(mm.lower));
    ui::writeText(txtqel4, blankLedNumberText(mm.mean));
    // The upper limit is no self-formatting box: it keeps its seven significant digits.
    ui::writeText(txtqel5, blankLedNumberText(mm.upper));
    ui::writeText(txtqel6, blankLedNumberText(mm.width));
    ui::writeText(txtqel7, blankLedNumberText(mm.half));
    ui::writeText(txtqel8, blankLedNumberText(mm.width));
}

void Form6::computePower() {
    ui::requireNumbers({Text001, Text002}, InvalidInput);
    ui::writeNumber(Text003, power(ui::requireNumber(Text001), ui::requireNumber(Text002)));
}

void Form6::computeRoot() {
    ui::requireNumbers({Text03, Text02}, InvalidInput);
    ui::writeNumber(Text01, rootOf(ui::requireNumber(Text02), ui::requireNumber(Text03)));
}

void Form6::dmsToDegrees() {
    BoxCells<DmsCell> cells{c1, c2, c3, c44};
    dmsToDecimalDegrees(cells);
}

void Form6::degreesToDms() {
    BoxCells<DmsCell> cells{c10, c20, c30, c440};
    decimalDegreesToDms(cells);
}

void Form6::degreesToRadians() {
    ui::writeNumber(qel66, radiansOf(ui::requireNumber(qel55)));
}

void Form6::radiansToDegrees() {
    ui::writeNumber(x2, degreesOf(ui::requireNumber(x1)));
}

void Form6::solveRightTriangle() {
    BoxCells<TriangleCell> cells{Text31, Text11, Text21, Text41};
    varnuk::solveRightTriangle(cells);
}

void Form6::solveHexagon() {
    BoxCells<HexagonCell> cells{Text310, Text210, Text110};
    varnuk::solveHexagon(cells);
}

void Form6::computeHypotenuse() {
    const double a = ui::requireSize(Text2);
    const double b = ui::requireSize(Text3);
    ui::writeNumber(Text4, hypotenuseOf(a, b));
    ui::formatOwnText(Text4, "0.000");
}

}  // namespace varnuk
