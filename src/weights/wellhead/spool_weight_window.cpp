#include "weights/wellhead/spool_weight_window.h"

#include "common/numbers.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"
#include "weights/wellhead/spool_flanges.h"
#include "weights/wellhead/wellhead_weight_drawings.h"

namespace varnuk {

using ui::Twips;

namespace {

constexpr int WindowWidth = 9045;
constexpr int WindowHeight = 6135;
constexpr Twips Frame3Area{120, 60, 8805, 5955};
constexpr Twips BoreFrameArea{360, 180, 2085, 5460};
constexpr Twips PressureFrameArea{2580, 180, 5985, 1065};
constexpr Twips DrawingFrameArea{2580, 1260, 5985, 4395};

const QString Diameter = QStringLiteral("￠");

}  // namespace

Form48::Form48() : Window(Name, QStringLiteral("48.同规格升高短节重量计算"), WindowWidth, WindowHeight) {
    auto* Frame3 = ui::frame(this, QStringLiteral("Frame3"), QString(), Frame3Area);
    Frame1_1 = wellhead::keyGroup(Frame3, wellhead::SpoolBores, BoreFrameArea);
    Frame2_0 = wellhead::keyGroup(Frame3, wellhead::SpoolPressures, PressureFrameArea);
    auto* drawingFrame = ui::frame(Frame3, QStringLiteral("Frame2(3)"), QString(), DrawingFrameArea);
    buildDrawingFrame(drawingFrame);

    ui::onClick(Commandwg2, [this] { showSpoolWeight(); });
    ui::clearTab(Commandwg3, {{T17, {}},
                              {T18, {}},
                              {W11, {}},
                              {W12, {}},
                              {W13, {}},
                              {W14, {}},
                              {W15, {}},
                              {W16, {}},
                              {WW, {}},
                              {W17, QStringLiteral("0")}});
    ui::selfFormatting(WW, "0.0");

    setDefaultButton(Commandwg2);
    ui::readingTabOrder(this, {W11, W12, W13, W14, W15, W16, T17, T18, WW});
}

void Form48::buildDrawingFrame(QWidget* frame) {
    // The section first, so that boxes and labels stand on top of it.
    ui::Drawing* section = drawSpoolSection(frame);
    constexpr int H = ui::grid::BoxHeight;
    ui::label(frame, QStringLiteral("Label1(31)"), QStringLiteral("输入比重:"), {330, 270, 1050, 270});
    W19 = ui::textBox(frame, QStringLiteral("W19"), {360, 540, 615, H}, QStringLiteral("7.85"));
    W11 = ui::textBox(frame, QStringLiteral("W11"), {1410, 450, 735, H});
    ui::label(frame, QStringLiteral("Label1(33)"), QStringLiteral("可输入各种材料的比重进行计算."),
              {2460, 240, 1230, 900});
    W12 = ui::textBox(frame, QStringLiteral("W12"), {3780, 495, 735, H});
    ui::label(frame, QStringLiteral("Label1(1)"), QStringLiteral("注：两端法兰尺寸一致"),
              {4620, 180, 900, 870});
    // The four diameters stand in one row just above the axis (1890), off its centre line; the right
    // flange's beyond the line's end.
    constexpr int AboveAxis = 1530;
    ui::labelInLine(section, QStringLiteral("Label1(97)"), Diameter, {435, AboveAxis + 45, 195, 270});
    W13 = ui::textBox(frame, QStringLiteral("W13"), {630, AboveAxis, 735, H});
    ui::labelInLine(section, QStringLiteral("Label1(98)"), Diameter, {1515, AboveAxis + 45, 195, 270});
    W14 = ui::textBox(frame, QStringLiteral("W14"), {1710, AboveAxis, 735, H});
    ui::labelInLine(section, QStringLiteral("Label1(99)"), Diameter, {2475, AboveAxis + 60, 195, 270});
    W15 = ui::textBox(frame, QStringLiteral("W15"), {2670, AboveAxis, 735, H});
    ui::labelInLine(section, QStringLiteral("Label1(100)"), Diameter, {4545, AboveAxis + 45, 195, 270});
    W16 = ui::textBox(frame, QStringLiteral("W16"), {4740, AboveAxis, 735, H});
    // Between the flanges, over the length line: clear of the flanges' faces.
    ui::label(frame, QStringLiteral("Label1(5)"), QStringLiteral("输入长度"), {2175, 2625, 720, 270});
    W17 = ui::textBox(frame, QStringLiteral("W17"), {2940, 2580, 735, H}, QStringLiteral("0"));
    ui::label(frame, QStringLiteral("Label1(0)"), QStringLiteral("输入只数"), {360, 3105, 900, 270});
    T12 = ui::textBox(frame, QStringLiteral("T12"), {420, 3390, 675, H}, QStringLiteral("1"));
    // The density and the count stand before the length on the page, but the length is what the user
    // types; they keep their defaults unless the user changes them.
    ui::holdsDefault({W19, T12});
    T17 = ui::textBox(frame, QStringLiteral("T17"), {2160, 3210, 465, H});
    ui::label(frame, QStringLiteral("Label1(4)"), Diameter, {2910, 3255, 210, 270});
    T18 = ui::textBox(frame, QStringLiteral("T18"), {3120, 3210, 615, H});
    ui::label(frame, QStringLiteral("Label1(3)"), QStringLiteral("法兰小孔(通孔)只数-直径"),
              {1710, 3660, 2280, 270});
    WW = ui::textBox(frame, QStringLiteral("WW"), {4320, 3300, 885, H});
    ui::label(frame, QStringLiteral("Label2(0)"), QStringLiteral("Kg"), {5265, 3345, 330, 270});
    Commandwg2 =
        ui::button(frame, QStringLiteral("Commandwg2"), QStringLiteral("显 示"), {3990, 3870, 645, 315});
    Commandwg3 =
        ui::button(frame, QStringLiteral("Commandwg3"), QStringLiteral("清 除"), {4800, 3870, 660, 315});
}

// 显 示. The typed length, count and density are read, and the spool is weighed, before anything is
// written: a box that holds no number, a size of 0 or less, or a length shorter than the two flanges
// leaves the earlier press whole. A key without a row empties every box the press fills, so no box
// keeps the value of an earlier key beside the new one.
void Form48::showSpoolWeight() {
    const double length = ui::requireSize(W17);
    const double count = ui::requireSize(T12);
    const double density = ui::requireSize(W19);
    const auto pressure = wellhead::selectedKey(Frame2_0);
    const auto bore = wellhead::selectedKey(Frame1_1);
    const wellhead::SpoolFlangeRow* row =
        pressure && bore ? wellhead::spoolFlange(*pressure, *bore) : nullptr;
    if (!row) {
        for (ui::TextBox* box : {W13, W11, W15, W14, T18, T17, W12, W16, WW}) ui::writeText(box, {});
        return;
    }

    // The volume takes each table value as its box will give it back.
    wellhead::SpoolDimensions d{};
    d.totalThickness = boxValue(row->totalThickness);
    d.outsideDiameter = boxValue(row->outsideDiameter);
    d.maxBore = boxValue(row->maxBore);
    d.hubDiameter = boxValue(row->hubDiameter);
    d.holeCount = boxValue(row->boltHoleCount);
    d.holeDiameter = boxValue(row->boltHoleDiameter);
    d.length = length;
    wellhead::requireShape(d);
    const double weight = wellhead::spoolWeight(wellhead::spoolVolumeOverPi(d), count, density);

    ui::writeNumber(W13, row->outsideDiameter);
    ui::writeNumber(W11, row->totalThickness);
    ui::writeNumber(W15, row->hubDiameter);
    ui::writeNumber(W14, row->maxBore);
    ui::writeNumber(T18, row->boltHoleDiameter);
    ui::writeNumber(T17, row->boltHoleCount);
    ui::writeText(W12, W11->str());
    ui::writeText(W16, W13->str());
    ui::writeSize(WW, weight);
}

}  // namespace varnuk
