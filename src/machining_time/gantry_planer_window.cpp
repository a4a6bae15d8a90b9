#include "machining_time/gantry_planer_window.h"

#include "common/numbers.h"
#include "machining_time/gantry_planer_times.h"
#include "machining_time/machining_time_frames.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk {

using namespace machining_time;
using namespace machining_time_frames;

namespace {

constexpr int TabWidth = 7560;
constexpr int TabHeight = 4560;
constexpr int FrameWidth = TabWidth - 360;
constexpr OperationTabLayout Layout{FrameWidth, 900, 1740};

// The T-slot in section: the opening B wide and t deep down to the wide part, which is b high and
// reaches h beyond the opening on each side.
void drawTSlot(ui::Drawing* d) {
    constexpr int Surface = 420, Neck = 900, Bottom = 1380;
    constexpr int OpenLeft = 1380, OpenRight = 2220, WideLeft = 840, WideRight = 2760;
    d->line(240, Surface, OpenLeft, Surface).line(OpenRight, Surface, 3360, Surface);
    d->line(OpenLeft, Surface, OpenLeft, Neck).line(OpenRight, Surface, OpenRight, Neck);
    d->line(WideLeft, Neck, OpenLeft, Neck).line(OpenRight, Neck, WideRight, Neck);
    d->line(WideLeft, Neck, WideLeft, Bottom).line(WideRight, Neck, WideRight, Bottom);
    d->line(WideLeft, Bottom, WideRight, Bottom);

    // B over the opening.
    d->line(OpenLeft, Surface - 60, OpenLeft, 120).line(OpenRight, Surface - 60, OpenRight, 120);
    d->dimension(OpenLeft, 210, OpenRight, 210)
        .text((OpenLeft + OpenRight) / 2 - 60, 180, QStringLiteral("B"));
    // t and b at the right.
    d->line(WideRight + 60, Neck, 3300, Neck).line(WideRight + 60, Bottom, 3300, Bottom);
    d->dimension(3180, Surface, 3180, Neck).text(3240, (Surface + Neck) / 2 + 90, QStringLiteral("t"));
    d->dimension(3180, Neck, 3180, Bottom).text(3240, (Neck + Bottom) / 2 + 90, QStringLiteral("b"));
    // h under the undercut at the left.
    d->line(WideLeft, Bottom + 60, WideLeft, Bottom + 480).dashedLine(OpenLeft, Neck, OpenLeft, Bottom + 480);
    d->dimension(WideLeft, Bottom + 390, OpenLeft, Bottom + 390)
        .text((WideLeft + OpenLeft) / 2 - 45, Bottom + 330, QStringLiteral("h"));
}

}  // namespace

Form30::Form30() : Window(Name, QStringLiteral("30.龙门刨加工工时计算"), TabWidth + 240, TabHeight + 240) {
    SSTab1 = ui::tabDialog(this, QStringLiteral("SSTab1"), {120, 120, TabWidth, TabHeight});

    QWidget* loading = SSTab1->addPage(QStringLiteral("工件装卸"));
    packageFrame(loading, QStringLiteral("Frame6"), QStringLiteral("装卸时间标准"), QStringLiteral("OLE1"),
                 QStringLiteral("龙门刨装卸时间标准"), QStringLiteral("gantry_planer_loading_times.png"),
                 {120, 120, FrameWidth, 1560});
    packageFrame(loading, QStringLiteral("Frame10"), QStringLiteral("倒角时间标准"), QStringLiteral("OLE3"),
                 QStringLiteral("倒角时间标准"), QStringLiteral("gantry_planer_chamfer_times.png"),
                 {120, 1800, FrameWidth, 1560});

    QWidget* flat = SSTab1->addPage(QStringLiteral("刨平侧面"));
    OperationTab tab =
        operationTab(flat, QStringLiteral("Frame4"),
                     {{"Text16", QStringLiteral("宽度(B)")}, {"Text15", QStringLiteral("长度(L)")}},
                     "Command2", QStringLiteral("显示"), ui::arrayName("Frame2", 1),
                     {roughnessColumn("Text14", "12.5"), roughnessColumn("Text9", "6.3"),
                      roughnessColumn("Text10", "3.2"), roughnessColumn("Text11", "1.6")},
                     Layout);
    Text16 = tab.inputs[0], Text15 = tab.inputs[1], Command2 = tab.button;
    Text14 = tab.results[0], Text9 = tab.results[1], Text10 = tab.results[2], Text11 = tab.results[3];
    finishOperationTab(this, flat, tab);

    QWidget* inclined = SSTab1->addPage(QStringLiteral("刨斜面"));
    tab = operationTab(inclined, QStringLiteral("Frame1"),
                       {{"Text1", QStringLiteral("宽度(B)")}, {"Text2", QStringLiteral("长度(L)")}},
                       "Command1", QStringLiteral("显示"), ui::arrayName("Frame2", 0),
                       {roughnessColumn("Text3", "12.5"), roughnessColumn("Text8", "6.3"),
                        roughnessColumn("Text7", "3.2"), roughnessColumn("Text6", "1.6")},
                       Layout);
    Text1 = tab.inputs[0], Text2 = tab.inputs[1], Command1 = tab.button;
    Text3 = tab.results[0], Text8 = tab.results[1], Text7 = tab.results[2], Text6 = tab.results[3];
    finishOperationTab(this, inclined, tab);

    QWidget* groove = SSTab1->addPage(QStringLiteral("刨直槽"));
    tab = operationTab(groove, QStringLiteral("Frame5"),
                       {{"Text17", QStringLiteral("槽长(L)")},
                        {"Text18", QStringLiteral("槽宽(B)")},
                        {"Text32", QStringLiteral("槽深(T)")}},
                       "Command3", QStringLiteral("显示"), ui::arrayName("Frame2", 2),
                       {roughnessColumn("Text19", "12.5"), roughnessColumn("Text24", "6.3"),
                        roughnessColumn("Text23", "3.2")},
                       Layout);
    Text17 = tab.inputs[0], Text18 = tab.inputs[1], Text32 = tab.inputs[2], Command3 = tab.button;
    Text19 = tab.results[0], Text24 = tab.results[1], Text23 = tab.results[2];
    finishOperationTab(this, groove, tab);

    QWidget* tSlot = SSTab1->addPage(QStringLiteral("刨T槽"));
    buildTSlotTab(tSlot);

    SSTab1->setCurrentIndex(0);

    ui::onClick(Command2, [this] { computeFlat(); });
    ui::onClick(Command1, [this] { computeInclined(); });
    ui::onClick(Command3, [this] { computeGroove(); });
    ui::onClick(Command4, [this] { computeTSlot(); });
}

void Form30::buildTSlotTab(QWidget* page) {
    auto* Frame3 = ui::frame(page, QStringLiteral("Frame3"), QStringLiteral("输入参数"),
                             {120, 120, FrameWidth, ui::grid::frameHeight(1)});
    const std::vector<ui::TextBox*> inputs = inputRow(Frame3, 120, ui::grid::FirstRow, 900,
                                                      {{"Text21", QStringLiteral("槽长(L)")},
                                                       {"Text22", QStringLiteral("B")},
                                                       {"Text25", QStringLiteral("t")},
                                                       {"Text30", QStringLiteral("b")},
                                                       {"Text31", QStringLiteral("h")}});
    Text21 = inputs[0], Text22 = inputs[1], Text25 = inputs[2], Text30 = inputs[3], Text31 = inputs[4];

    const int lowerTop = 120 + ui::grid::frameHeight(1) + 120;
    constexpr int ResultWidth = 3240;
    auto* results = ui::frame(page, ui::arrayName("Frame2", 3), QStringLiteral("显示工时"),
                              {120, lowerTop, ResultWidth, 2100});
    const std::vector<ui::TextBox*> boxes =
        labelledColumn(results, 120, ui::grid::FirstRow, 1140, 1200, ui::grid::WideRowPitch,
                       {{"Text26", QStringLiteral("粗糙度12.5")}, {"Text29", QStringLiteral("粗糙度6.3")}});
    Text26 = boxes[0], Text29 = boxes[1];
    Command4 =
        ui::button(results, QStringLiteral("Command4"), QStringLiteral("显  示"),
                   {1260, ui::grid::rowTop(2, ui::grid::WideRowPitch) + 60, 1200, ui::grid::ButtonHeight});
    ui::selfFormatting({Text26, Text29}, "0.0");

    auto* sketch = ui::frame(page, QString(), QString(),
                             {120 + ResultWidth + 120, lowerTop, FrameWidth - ResultWidth - 120, 2100});
    drawTSlot(ui::drawing(sketch, QStringLiteral("Image1"), {60, 120, 3540, 1920}));

    setDefaultButton(Command4, page);
    ui::readingTabOrder(page, {Text26, Text29});
}

void Form30::computeFlat() {
    const double b = ui::requireSize(Text16);
    const double l = ui::requireAmount(Text15);
    showRoughnessColumns(Text14, gantryFlatFaceTime(b, l), "0.00", {Text9, Text10, Text11},
                         GantryFlatFaceRoughness);
}

void Form30::computeInclined() {
    const double b = ui::requireSize(Text1);
    const double l = ui::requireAmount(Text2);
    showRoughnessColumns(Text3, gantryInclinedFaceTime(b, l), "0.00", {Text8, Text7, Text6},
                         GantryInclinedFaceRoughness);
}

void Form30::computeGroove() {
    const double l = ui::requireAmount(Text17);
    const double b = ui::requireSize(Text18);
    const double t = ui::requireAmount(Text32);
    showRoughnessColumns(Text19, gantryStraightGrooveTime(l, b, t), "0.0", {Text24, Text23},
                         GantryGrooveRoughness);
}

void Form30::computeTSlot() {
    TSlot slot{};
    slot.length = ui::requireAmount(Text21);
    slot.opening = ui::requireSize(Text22);
    slot.neck = ui::requireAmount(Text25);
    slot.height = ui::requireSize(Text30);
    slot.undercut = ui::requireSize(Text31);
    ui::writeNumber(Text26, gantryTSlotTime(slot));
    // Text26 has formatted itself: the 6.3 column multiplies the time as shown.
    ui::writeNumber(Text29, strictNumber(Text26->str()) * GantryTSlotFineFactor);
}

}  // namespace varnuk
