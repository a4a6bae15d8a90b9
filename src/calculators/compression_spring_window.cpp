#include "calculators/compression_spring_window.h"

#include <utility>

#include "calculators/compression_spring.h"
#include "common/checked.h"
#include "common/numbers.h"
#include "ui/events.h"
#include "ui/hatching.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk {

using ui::HatchDirection;
using ui::Twips;

namespace {

constexpr int WindowWidth = 12600;
constexpr int WindowHeight = 8580;

constexpr int LeftColumn = 120;
constexpr int LeftWidth = 5040;
constexpr int RightColumn = 5280;
constexpr int RightWidth = 7200;

// The input rows: a wide caption, the box, the unit.
constexpr ui::RowColumns InputColumns{120, 1860, 1980, 1560, 600};
// A result row: its caption, the box straight after it, the unit.
constexpr ui::RowColumns resultColumns(int captionWidth) {
    return {120, captionWidth, 120 + captionWidth, 1320, 600};
}
// A note under a frame's result row, as wide as the frame.
constexpr Twips noteArea(int height) {
    return {120, ui::grid::rowTop(1), LeftWidth - 240, height};
}

constexpr int SketchBoxWidth = 780;

// The combos' text when the window opens; it reads as 0, like the item between the two series.
const QString FirstSeries = QStringLiteral("第一系列");

// The items of the two size combos: the first series, the item between the series, the second series.
// clang-format off
const QStringList WireDiameters = {
    "0.1", "0.15", "0.2", "0.25", "0.3", "0.35", "0.4", "0.45", "0.5", "0.6", "0.8", "1.0", "1.2", "1.6",
    "2.0", "2.5", "3.0", "3.5", "4.0", "4.5", "5.0", "6.0", "8.0", "10", "12", "16",
    "第二系列",
    "0.7", "0.9", "1.4", "1.8", "2.2", "2.8", "3.2", "3.8", "4.2", "5.5", "7", "9", "14", "18"};

const QStringList MeanDiameters = {
    "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "1.2", "1.6", "2", "2.5", "3.0", "3.5", "4", "4.5", "5",
    "6", "7", "8", "9", "10", "12", "16", "20", "25", "30", "35", "40", "45", "50", "55", "60", "70", "80",
    "90", "100", "110", "120",
    "第二系列",
    "1.4", "1.8", "2.2", "2.8", "3.2", "3.8", "4.2", "4.8", "5.5", "6.5", "7.5", "8.5", "9.5", "14", "18",
    "22", "28", "32", "38", "42", "48", "52", "58", "65", "75", "85", "95", "105", "115"};
// clang-format on

// The sketch, in drawing coordinates: the spring free, standing on the ground, and beside it the
// heights H0 to H3 with the loads F1 to F3 that press it down to them.
constexpr Twips SketchArea{120, 300, 6960, 4980};
constexpr int Ground = 4560;
constexpr int SpringAxis = 2000;
constexpr int CoilRadius = 510;  // half the mean diameter
constexpr int WireRadius = 90;
constexpr int FreeTop = 1200;

struct HeightColumn {
    int x;
    int top;
};
constexpr HeightColumn FreeLength{3300, FreeTop};
constexpr HeightColumn LoadedHeights[] = {{4200, 1680}, {5100, 2400}, {6000, 3240}};

// Where the pitch is dimensioned: between the third and fourth coil from the ground.
constexpr int PitchCount = 5;
constexpr int BottomCoil = Ground - WireRadius;
constexpr int TopCoil = FreeTop + WireRadius;
constexpr int Pitch = (BottomCoil - TopCoil) / PitchCount;
constexpr int PitchLower = BottomCoil - 2 * Pitch;
constexpr int PitchUpper = BottomCoil - 3 * Pitch;

void drawSpring(ui::Drawing* d) {
    const int left = SpringAxis - CoilRadius;
    const int right = SpringAxis + CoilRadius;
    auto wire = [&](int x, int y) {
        d->ellipse({x - WireRadius, y - WireRadius, 2 * WireRadius, 2 * WireRadius});
    };
    // The coils seen from the side: the wire at the left a half pitch below the wire at the right,
    // joined by the coil's near half rising to the right; its far half, dashed, falls back to the
    // left a further half pitch up, where the next coil begins. Both end coils are closed and ground
    // flat.
    for (int k = 0; k <= PitchCount; ++k) wire(left, BottomCoil - k * Pitch);
    for (int k = 0; k < PitchCount; ++k) {
        const int low = BottomCoil - k * Pitch;
        const int high = low - Pitch / 2;
        const int next = low - Pitch;
        wire(right, high);
        d->line(left, low - WireRadius, right, high - WireRadius);
        d->line(left, low + WireRadius, right, high + WireRadius);
        d->dashedLine(right, high - WireRadius, left, next - WireRadius);
        d->dashedLine(right, high + WireRadius, left, next + WireRadius);
    }
    wire(right, BottomCoil);
    wire(right, TopCoil);
    d->line(left - WireRadius, FreeTop, right + WireRadius, FreeTop);
    d->dashedLine(SpringAxis, FreeTop - 240, SpringAxis, Ground + 120);

    // Ground under the spring and the heights.
    d->line(1200, Ground, 6720, Ground);
    ui::hatch(d, {1200, Ground, 5520, 180}, ui::HatchDirection::Rising);

    // Outer diameter D over the spring, pitch t beside it.
    d->line(left - WireRadius, FreeTop - 60, left - WireRadius, 840);
    d->line(right + WireRadius, FreeTop - 60, right + WireRadius, 840);
    d->dimension(left - WireRadius, 900, right + WireRadius, 900);
    d->text(1440, 640, QStringLiteral("D"));
    d->line(left - WireRadius - 60, PitchLower, 1090, PitchLower);
    d->line(left - WireRadius - 60, PitchUpper, 1090, PitchUpper);
    d->dimension(1150, PitchLower, 1150, PitchUpper);
    d->text(970, (PitchLower + PitchUpper) / 2 + 80, QStringLiteral("t"));

    // Free length from the spring's top face; each loaded height under its load.
    d->line(right + WireRadius + 60, FreeTop, FreeLength.x + 120, FreeTop);
    d->dimension(FreeLength.x, FreeLength.top, FreeLength.x, Ground);
    for (const HeightColumn& h : LoadedHeights) {
        d->line(h.x - 300, h.top, h.x + 300, h.top);
        d->dimension(h.x, h.top, h.x, Ground);
        d->arrow(h.x, h.top - 480, h.x, h.top);
    }
}

}  // namespace

Form14::Form14() : Window(Name, QStringLiteral("14.压缩弹簧设计计算"), WindowWidth, WindowHeight) {
    buildInputs();
    buildResults();
    buildSketch();

    ui::onClick(Command1, [this] { computeSpring(); });
    ui::clearTab(Command2,
                 {txtA1,  txtA2,  txtA3,  txtA4,  txtA5,  txtA6,  txtA7,  txtA8,  txtA9,  txtA10, txtA12,
                  txtA13, txtA14, txtA15, txtA16, txtA18, txtA20, txtA21, txtA22, txtA25, txtA170});
    ui::selfFormatting({txtA1, txtA4, txtA9, txtA15}, "0");
    ui::selfFormatting({txtA16, txtA170}, "0.0");
    ui::selfFormatting({txtA7, txtA8, txtA20, txtA22, txtA25}, "0.00");

    setDefaultButton(Command1);
    ui::readingTabOrder(this, {txtA1, txtA2, txtA3, txtA4, txtA5, txtA6, txtA7, txtA8, txtA9, txtA15, txtA16,
                               txtA20, txtA22, txtA25, txtA170});
}

void Form14::buildInputs() {
    auto* Frame1 = ui::frame(this, QStringLiteral("Frame1"), QStringLiteral("输入参数"),
                             {LeftColumn, 120, LeftWidth, ui::grid::frameHeight(8)});
    // Captions are Label1(row), units Label2(row).
    int row = 0;
    auto names = [&row] { return ui::RowNames{ui::arrayName("Label1", row), ui::arrayName("Label2", row)}; };
    auto combo = [&](const char* name, const QString& caption, const QStringList& items) {
        auto* box = ui::labelledCombo(Frame1, QString::fromUtf8(name), caption, ui::grid::rowTop(row),
                                      InputColumns, items, {}, names());
        ++row;
        return box;
    };
    auto input = [&](const char* name, const QString& caption, const QString& unit = {}) {
        auto* box = ui::labelledBox(Frame1, QString::fromUtf8(name), caption, ui::grid::rowTop(row),
                                    InputColumns, unit, names());
        ++row;
        return box;
    };

    txtCombo2 = combo("txtCombo2", QStringLiteral("截面直径d="), WireDiameters);
    txtCombo1 = combo("txtCombo1", QStringLiteral("弹簧中径D2="), MeanDiameters);
    txtCombo2->put(FirstSeries.toStdString());
    txtCombo1->put(FirstSeries.toStdString());
    // Until the user picks a size they name the series of their list: the keyboard starts in the
    // first box to type, and reaches them after the panel's other boxes.
    ui::holdsDefault({txtCombo2, txtCombo1});
    txtA10 = input("txtA10", QStringLiteral("切变模量G="), QStringLiteral("GPa"));
    txtA12 = input("txtA12", QStringLiteral("安装高度H1="));
    txtA13 = input("txtA13", QStringLiteral("最小工作负荷F1="), QStringLiteral("N"));
    txtA14 = input("txtA14", QStringLiteral("最大工作负荷F2="), QStringLiteral("N"));
    txtA21 = input("txtA21", QStringLiteral("压缩量H1-H2="), QStringLiteral("MM"));
    txtA18 = input("txtA18", QStringLiteral("许用切应力τρ="), QStringLiteral("MPa"));
}

void Form14::buildResults() {
    using ui::grid::rowTop;
    // A result row is captioned lbl<box>, its unit unit<box>.
    auto result = [](QWidget* frame, const char* name, const QString& caption, int row, int captionWidth,
                     const QString& unit = {}) {
        const QString boxName = QString::fromUtf8(name);
        return ui::labelledBox(frame, boxName, caption, rowTop(row, ui::grid::WideRowPitch),
                               resultColumns(captionWidth), unit,
                               {QStringLiteral("lbl") + boxName, QStringLiteral("unit") + boxName});
    };

    auto* Frame3 = ui::frame(this, QStringLiteral("Frame3"), QStringLiteral("弹簧指数"),
                             {LeftColumn, 3840, LeftWidth, 1800});
    txtA20 = result(Frame3, "txtA20", QStringLiteral("弹簧指数C=D2/d"), 0, 1980);
    ui::label(Frame3, QStringLiteral("Label3"),
              QStringLiteral("注:弹簧指数C的推荐值:d=0.2∽0.4/C=7∽14..d=0.5∽1/C=5∽12..d=1.2∽2.2/C=5∽10.."
                             "d=2.5∽6/C=4∽9..d=7∽16/C=4∽8..d=18∽50/C=4∽6.."),
              noteArea(840));

    auto* Frame5 = ui::frame(this, QStringLiteral("Frame5"), QStringLiteral("螺旋导角"),
                             {LeftColumn, 5760, LeftWidth, 1140});
    txtA25 = result(Frame5, "txtA25", QStringLiteral("螺旋导角γ="), 0, 1260, QStringLiteral("°"));
    ui::label(Frame5, QStringLiteral("Label4"), QStringLiteral("注:螺旋导角推荐γ=5°≈9°"),
              noteArea(ui::grid::LabelHeight));

    auto* Frame6 = ui::frame(this, QStringLiteral("Frame6"), QStringLiteral("稳定性验算"),
                             {LeftColumn, 7020, LeftWidth, 1440});
    txtA22 = result(Frame6, "txtA22", QStringLiteral("高径比b=H0/D2"), 0, 1980);
    ui::label(Frame6, QStringLiteral("Label5"),
              QStringLiteral("注:弹簧两端固定b≤5.3..一端固定另一端回转b≤3.7..两端回转b≤2.6.."),
              noteArea(2 * ui::grid::LabelHeight));

    auto* Frame4 =
        ui::frame(this, QStringLiteral("Frame4"), QStringLiteral("技术要求"),
                  {RightColumn, 5640, RightWidth, ui::grid::frameHeight(3, ui::grid::WideRowPitch)});
    txtA15 = result(Frame4, "txtA15", QStringLiteral("1.展开长度:L≈"), 0, 1680, QStringLiteral("MM"));
    txtA16 = result(Frame4, "txtA16", QStringLiteral("2.有效圈数:n ="), 1, 1680);
    txtA170 = result(Frame4, "txtA170", QStringLiteral("3.总圈数:n1 ="), 2, 1680, QStringLiteral("±0.25"));

    // Down to the foot of the left column.
    auto* Frame2 = ui::frame(this, QStringLiteral("Frame2"), QStringLiteral("命令"),
                             {RightColumn, 7530, RightWidth, 930});
    Command1 =
        ui::rowButton(Frame2, QStringLiteral("Command1"), QStringLiteral("计  算"), 1200, rowTop(0), 1800);
    Command2 =
        ui::rowButton(Frame2, QStringLiteral("Command2"), QStringLiteral("清  除"), 4200, rowTop(0), 1800);
}

void Form14::buildSketch() {
    auto* Frame7 = ui::frame(this, QStringLiteral("Frame7"), QStringLiteral("简图"),
                             {RightColumn, 120, RightWidth, 5400});
    drawSpring(ui::drawing(Frame7, QStringLiteral("Image1"), SketchArea));

    // Boxes and labels sit on the drawing; positions below are in drawing coordinates.
    auto at = [](int x, int y, int width, int height) {
        return Twips{SketchArea.left + x, SketchArea.top + y, width, height};
    };
    auto box = [&](const char* name, int x, int y) {
        return ui::textBox(Frame7, QString::fromUtf8(name), at(x, y, SketchBoxWidth, ui::grid::BoxHeight));
    };
    int labels = 0;
    auto caption = [&](const QString& text, int x, int y, int width) {
        ui::label(Frame7, ui::arrayName("Label6", labels++), text, at(x, y, width, ui::grid::LabelHeight));
    };

    txtA7 = box("txtA7", 1620, 420);
    txtA8 = box("txtA8", 120, (PitchLower + PitchUpper) / 2 - 160);

    // Each height is written beside its dimension line, half-way up.
    auto height = [&](const char* name, const QString& text, const HeightColumn& h) {
        const int middle = (h.top + Ground) / 2;
        caption(text, h.x + 60, middle - 330, 360);
        return box(name, h.x + 60, middle - 30);
    };
    txtA9 = height("txtA9", QStringLiteral("H0"), FreeLength);
    txtA6 = height("txtA6", QStringLiteral("H1"), LoadedHeights[0]);
    txtA5 = height("txtA5", QStringLiteral("H2"), LoadedHeights[1]);
    txtA4 = height("txtA4", QStringLiteral("H3"), LoadedHeights[2]);

    // Each load above the arrow that presses the spring to its height.
    auto load = [&](const char* name, const QString& text, const HeightColumn& h) {
        const int top = h.top - 810;
        caption(text, h.x - 660, top + 45, 300);
        caption(QStringLiteral("N"), h.x + 450, top + 45, 240);
        return box(name, h.x - 360, top);
    };
    txtA3 = load("txtA3", QStringLiteral("F1"), LoadedHeights[0]);
    txtA2 = load("txtA2", QStringLiteral("F2"), LoadedHeights[1]);
    txtA1 = load("txtA1", QStringLiteral("F3"), LoadedHeights[2]);
}

void Form14::computeSpring() {
    // The smallest working load may be 0, a spring fitted without preload; every other input is a
    // size of the spring or of its material.
    SpringInput input{};
    input.meanDiameter = ui::lenientReadSingleSize(txtCombo1);
    input.wireDiameter = ui::lenientReadSingleSize(txtCombo2);
    input.shearModulus = ui::lenientReadSingleSize(txtA10);
    input.installedHeight = ui::lenientReadSingleSize(txtA12);
    input.minLoad = ui::lenientReadSingleAmount(txtA13);
    input.maxLoad = ui::lenientReadSingleSize(txtA14);
    input.stroke = ui::lenientReadSingleSize(txtA21);

    // Everything is computed before the first box is written: a stop leaves every box as it was.
    const SpringDesign s = designSpring(input);

    // Written in this order, each with a leading blank; the self-formatting boxes then round their own
    // text. Every result is a size, a count, a load or the pitch's helix angle: one below 0 (a free
    // length shorter than the solid height) is none, and its box is emptied.
    const std::pair<ui::TextBox*, float> results[] = {
        {txtA1, s.solidLoad},        {txtA2, input.maxLoad},   {txtA3, input.minLoad},
        {txtA4, s.solidHeight},      {txtA5, s.workingHeight}, {txtA6, input.installedHeight},
        {txtA7, s.outerDiameter},    {txtA8, s.pitch},         {txtA9, s.freeLength},
        {txtA15, s.developedLength}, {txtA16, s.activeCoils},  {txtA170, s.totalCoils},
        {txtA20, s.springIndex},     {txtA22, s.slenderness},  {txtA25, s.helixAngle},
    };
    for (const auto& [box, value] : results) ui::writeBlankLedSize(box, value);
}

}  // namespace varnuk
