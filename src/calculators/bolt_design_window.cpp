#include "calculators/bolt_design_window.h"

#include "calculators/bolt_design.h"
#include "ui/events.h"
#include "ui/hatching.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk {

using ui::HatchDirection;
using ui::Twips;

namespace {

constexpr int WindowWidth = 13200;
constexpr int WindowHeight = 8460;

// Two columns: the shared inputs and the static calculation on the left, the sketch and the fatigue
// check on the right.
constexpr int LeftColumn = 120;
constexpr int LeftWidth = 6480;
constexpr int RightColumn = 6720;
constexpr int RightWidth = 6360;

// Inside the input frames: the box on the left, the hint of typical values beside it, its first line
// level with the box's text.
constexpr int BoxWidth = 1080;
constexpr int HintLeft = 1320;
constexpr int HintTop = 300;
constexpr int HintedBoxTop = HintTop + 30;

// The rows of the shared inputs at the top of the left column, outside any frame.
constexpr int FirstInputRow = 180;
constexpr ui::RowColumns InputColumns{LeftColumn, 1860, LeftColumn + 1860, 1200, 600};

// A frame holding one input box with its hint; returns the box.
ui::TextBox* hintedInput(QWidget* parent, const QString& frameName, const QString& caption, const Twips& area,
                         const QString& boxName, const QString& hintName, const QString& hint) {
    auto* frame = ui::frame(parent, frameName, caption, area);
    auto* box = ui::textBox(frame, boxName, {ui::grid::Margin, HintedBoxTop, BoxWidth, ui::grid::BoxHeight});
    ui::label(frame, hintName, hint,
              {HintLeft, HintTop, area.width - HintLeft - ui::grid::Margin, area.height - 390});
    return box;
}

// Half section through the cylinder head: the cover with its spigot bolted to the cylinder flange,
// a gasket between the faces and an O-ring on the spigot; the pressure p on the cover, the bore D and
// the bolt's minor diameter d1. The sketch is symmetric about the cylinder axis.
void drawCylinderJoint(ui::Drawing* d) {
    constexpr int width = 6120;
    auto mirrored = [](int x) { return width - x; };
    auto both = [&](int x1, int y1, int x2, int y2) {
        d->line(x1, y1, x2, y2);
        d->line(mirrored(x1), y1, mirrored(x2), y2);
    };
    auto hatchBoth = [&](int left, int top, int right, int bottom, ui::HatchDirection direction) {
        ui::hatch(d, {left, top, right - left, bottom - top}, direction);
        ui::hatch(d, {mirrored(right), top, right - left, bottom - top}, direction);
    };

    // Cover with spigot, and the O-ring groove in the spigot.
    d->line(600, 420, mirrored(600), 420);
    both(600, 420, 600, 720);
    both(600, 720, 1890, 720);
    both(1890, 720, 1890, 840);
    both(1890, 840, 2010, 840);
    both(2010, 840, 2010, 960);
    both(2010, 960, 1890, 960);
    both(1890, 960, 1890, 1080);
    d->line(1890, 1080, mirrored(1890), 1080);
    hatchBoth(600, 420, 1110, 720, ui::HatchDirection::Rising);
    hatchBoth(1350, 420, 3060, 720, ui::HatchDirection::Rising);
    hatchBoth(2010, 720, 3060, 1080, ui::HatchDirection::Rising);
    hatchBoth(1890, 720, 2010, 840, ui::HatchDirection::Rising);
    hatchBoth(1890, 960, 2010, 1080, ui::HatchDirection::Rising);
    d->ellipse({1890, 840, 120, 120});
    d->ellipse({mirrored(2010), 840, 120, 120});

    // Gasket between the cover and the flange.
    d->rectangle({600, 720, 1260, 60});
    d->rectangle({mirrored(1860), 720, 1260, 60});

    // Cylinder flange and wall, broken off below.
    both(600, 780, 600, 1140);
    both(600, 1140, 1620, 1140);
    both(1620, 1140, 1620, 2580);
    both(1860, 780, 1860, 2580);
    both(1620, 2580, 1860, 2580);
    hatchBoth(600, 780, 1110, 1140, ui::HatchDirection::Falling);
    hatchBoth(1350, 780, 1860, 1140, ui::HatchDirection::Falling);
    hatchBoth(1620, 1140, 1860, 2580, ui::HatchDirection::Falling);

    // Bolts: head on the cover, shank through the holes, nut under the flange.
    for (int axis : {1230, mirrored(1230)}) {
        d->rectangle({axis - 210, 180, 420, 240});
        d->line(axis - 120, 420, axis - 120, 1140);
        d->line(axis + 120, 420, axis + 120, 1140);
        d->rectangle({axis - 210, 1140, 420, 240});
        d->line(axis - 120, 1380, axis - 120, 1560);
        d->line(axis + 120, 1380, axis + 120, 1560);
        d->line(axis - 120, 1560, axis + 120, 1560);
        d->dashedLine(axis, 60, axis, 1680);
    }

    // Cylinder axis, pressure on the cover, bore, bolt minor diameter.
    d->dashedLine(width / 2, 120, width / 2, 2640);
    for (int x : {2760, 3260, 3760}) d->arrow(x, 1860, x, 1080);
    d->text(3320, 1680, QStringLiteral("p"));
    d->dimension(1860, 2280, mirrored(1860), 2280);
    d->text(3110, 2230, QStringLiteral("D"));
    const int bolt = mirrored(1230);
    d->arrow(bolt - 330, 1500, bolt - 120, 1500);
    d->arrow(bolt + 330, 1500, bolt + 120, 1500);
    d->text(bolt + 360, 1550, QStringLiteral("d1"));

    // Leaders to the two seal labels.
    d->line(300, 1800, 800, 760);
    d->line(2100, 1440, 1960, 960);
}

}  // namespace

Form13::Form13() : Window(Name, QStringLiteral("13.螺栓设计及计算"), WindowWidth, WindowHeight) {
    buildStaticInputs();
    buildFatigueCheck();
    buildSketch();
    buildNotes();

    ui::onClick(Command1, [this] { computeStaticBolt(); });
    ui::onClick(Command2, [this] { computeFatigueBolt(); });
    ui::selfFormatting({m4, m10}, "0.00");

    // Enter computes the static diameter, inside the fatigue frame the fatigue diameter.
    setDefaultButton(Command1);
    setDefaultButton(Command2, findChild<QWidget*>(QStringLiteral("Frame8")));
    ui::readingTabOrder(this, {m4, m10});
}

void Form13::buildStaticInputs() {
    struct Row {
        const char* label;
        const char* box;
        const char* unit;
    };
    const Row rows[] = {
        {"输入气缸工作压力:", "m1", "MPa"},
        {"输入气缸内径:", "m2", "MM"},
        {"输入螺栓数目:", "m3", nullptr},
    };
    ui::TextBox* boxes[3];
    int n = 0;
    for (const Row& row : rows) {
        boxes[n] = ui::labelledBox(this, QString::fromUtf8(row.box), QString::fromUtf8(row.label),
                                   ui::grid::rowTop(n, ui::grid::WideRowPitch, FirstInputRow), InputColumns,
                                   row.unit ? QString::fromUtf8(row.unit) : QString(),
                                   {ui::arrayName("Label1", n), ui::arrayName("Label2", n)});
        ++n;
    }
    m1 = boxes[0];
    m2 = boxes[1];
    m3 = boxes[2];

    m5 = hintedInput(this, QStringLiteral("Frame1"), QStringLiteral("输入螺栓材料屈服强度MPa"),
                     {LeftColumn, 1500, LeftWidth, 1020}, QStringLiteral("m5"), QStringLiteral("Label3"),
                     QStringLiteral("如:10号钢/屈服强度210MPa..Q235/240..35/320..45/360..40Cr/650"));
    m6 = hintedInput(
        this, QStringLiteral("Frame2"), QStringLiteral("输入相对刚性系数(Kc)"),
        {LeftColumn, 2700, LeftWidth, 1620}, QStringLiteral("m6"), QStringLiteral("Label4"),
        QStringLiteral("1.钢板联接+金属密封垫(或无密封垫)/相对刚性系数Kc=0.3..2.钢板联接+皮革密封垫/"
                       "相对刚性系数Kc=0.7..3.钢板联接+铜皮密封垫(或石棉密封垫)/相对刚性系数Kc=0.8.."
                       "4.钢板联接+橡胶密封垫/相对刚性系数Kc=0.9"));
    m7 = hintedInput(
        this, QStringLiteral("Frame3"), QStringLiteral("输入预紧系数(Ko)"),
        {LeftColumn, 4500, LeftWidth, 1320}, QStringLiteral("m7"), QStringLiteral("Label5"),
        QStringLiteral("要求紧固,静载荷/预紧系数Ko=1.6..要求紧固.变载荷Ko=3..要求紧密.软垫联接Ko=2.."
                       "要求紧密.金属平垫联接Ko=4..要求紧密.金属成型垫联接Ko=3"));

    // The button stands level with the result it computes.
    constexpr Twips result{LeftColumn + 3120, 6000, LeftWidth - 3120, 780};
    constexpr int resultRow = HintedBoxTop;
    Command1 = ui::rowButton(this, QStringLiteral("Command1"), QStringLiteral("计算静载荷螺栓小径"),
                             LeftColumn, result.top + resultRow, 2880);
    auto* Frame6 = ui::frame(this, QStringLiteral("Frame6"), QStringLiteral("显示螺栓小径"), result);
    m4 = ui::labelledBox(Frame6, QStringLiteral("m4"), QStringLiteral("d1≥"), resultRow,
                         {360, 480, 840, 1440}, {}, {QStringLiteral("Label6")});
}

void Form13::buildFatigueCheck() {
    auto* Frame8 =
        ui::frame(this, QStringLiteral("Frame8"), QStringLiteral("变载荷(脉动变化)还要通过疲劳校核"),
                  {RightColumn, 3240, RightWidth, 5100});
    const int inner = RightWidth - 240;
    m8 = hintedInput(Frame8, QStringLiteral("Frame4"), QStringLiteral("输入尺寸系数"),
                     {120, 300, inner, 1020}, QStringLiteral("m8"), QStringLiteral("Label7"),
                     QStringLiteral("螺栓直径12/尺寸系数1.0.  24/0.75. 36/0.65. 48/0.58.. 60/0.5."
                                    "如螺栓直径不在上面,用插入法选取尺寸系数."));
    m9 = hintedInput(Frame8, QStringLiteral("Frame5"), QStringLiteral("输入有效应力集中系数"),
                     {120, 1440, inner, 1680}, QStringLiteral("m9"), QStringLiteral("Label8"),
                     QStringLiteral("抗拉强度400MPa/应力集中系数3.. 600/3.9 .800/4.8..1000/5.2."
                                    "如抗拉强度不在上面,用插入法选取有效应力集中系数."
                                    "注:10号钢/抗拉强度340MPa..Q235/410..35/540..45/610..40Cr/750"));

    auto* Frame7 = ui::frame(Frame8, QStringLiteral("Frame7"), QStringLiteral("输入螺栓材料拉压疲劳强度"),
                             {120, 3240, inner, 1020});
    m11 = ui::labelledBox(Frame7, QStringLiteral("m11"), {}, HintedBoxTop,
                          {ui::grid::Margin, 0, ui::grid::Margin, BoxWidth, 480}, QStringLiteral("MPa"),
                          {{}, QStringLiteral("Label9")});
    ui::label(Frame7, QStringLiteral("Label10"),
              QStringLiteral("如:10号钢/拉压疲劳强度130MPa..Q235/140..35/200..45/230..40Cr/290"),
              {HintLeft + 540, HintTop, inner - HintLeft - 660, 630});

    constexpr int resultRow = 4485;
    Command2 = ui::rowButton(Frame8, QStringLiteral("Command2"), QStringLiteral("计算变载荷螺栓小径"),
                             ui::grid::Margin, resultRow, 2880);
    ui::rowLabel(Frame8, QStringLiteral("显示螺栓小径:"), 3180, resultRow, 1260, QStringLiteral("Label11"));
    m10 = ui::labelledBox(Frame8, QStringLiteral("m10"), QStringLiteral("d1≥"), resultRow,
                          {4440, 420, 4860, 1260}, {}, {QStringLiteral("Label12")});
}

void Form13::buildSketch() {
    auto* Frame9 = ui::frame(this, QStringLiteral("Frame9"), QStringLiteral("气缸简图"),
                             {RightColumn, 120, RightWidth, 3000});
    constexpr Twips area{120, 270, 6120, 2640};
    drawCylinderJoint(ui::drawing(Frame9, QStringLiteral("Image1"), area));
    ui::label(Frame9, QStringLiteral("Label13"), QStringLiteral("密封垫片"),
              {area.left + 60, area.top + 1800, 960, 270});
    ui::label(Frame9, QStringLiteral("Label14"), QStringLiteral("\"O\"形圈"),
              {area.left + 1980, area.top + 1440, 720, 270});
}

void Form13::buildNotes() {
    // The notes stand at the foot of the left column, under the static calculation.
    struct Note {
        QString text;
        int lines;
    };
    const Note notes[] = {
        {QStringLiteral("注:1.1兆帕(MPa)=1牛顿每平方毫米(N/mm2)."), 1},
        {QStringLiteral("2.取材料许用安全系数n=3.取应力幅安全系数Na=3."), 1},
        {QStringLiteral("3.用\"O\"形圈密封(无密封垫片)时,预紧系数Ko取标有\"要求紧固\"的值;"
                        "只靠密封垫片密封时,取标有\"要求紧密\"的值."),
         2},
        {QStringLiteral("4.如是变载还要通过疲劳校核.取两种螺栓小径最大值."), 1},
    };
    int top = 6930;
    int n = 0;
    for (const Note& note : notes) {
        const int height = ui::grid::LabelHeight * note.lines;
        ui::label(this, ui::arrayName("Label15", n++), note.text, {LeftColumn, top, LeftWidth, height});
        top += height + 30;
    }
}

// Every input is a size of the joint or a property of its material, above 0: a 0 gives a bolt of no
// size or divides by zero, and a value below 0 computes only where a second one cancels its sign.
void Form13::computeStaticBolt() {
    const double stiffness = ui::requireSize(m6);
    const double preload = ui::requireSize(m7);
    const double bore = ui::requireSize(m2);
    const double pressure = ui::requireSize(m1);
    const double bolts = ui::requireSize(m3);
    const double yieldStrength = ui::requireSize(m5);
    const double d1 = staticBoltMinorDiameter({pressure, bore, bolts}, stiffness, preload, yieldStrength);
    ui::writeNumber(m4, d1);
}

void Form13::computeFatigueBolt() {
    const double bore = ui::requireSize(m2);
    const double pressure = ui::requireSize(m1);
    const double bolts = ui::requireSize(m3);
    const double stressConcentration = ui::requireSize(m9);
    const double sizeFactor = ui::requireSize(m8);
    const double fatigueStrength = ui::requireSize(m11);
    const double stiffness = ui::requireSize(m6);
    const double d1 = fatigueBoltMinorDiameter({pressure, bore, bolts}, stiffness, stressConcentration,
                                               sizeFactor, fatigueStrength);
    ui::writeNumber(m10, d1);
}

}  // namespace varnuk
