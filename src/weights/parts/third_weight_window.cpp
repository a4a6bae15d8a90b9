#include "weights/parts/third_weight_window.h"

#include "common/numbers.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/sections.h"
#include "ui/window_helpers.h"
#include "weights/parts/third_weight_formulas.h"
#include "weights/parts/weight_panel_frames.h"

namespace varnuk {

using parts::WeightPanel;
using ui::Twips;

namespace {

constexpr Twips FullPanel{120, 120, 12120, 8160};
constexpr Twips FullSketch{120, 300, 9000, 7740};

}  // namespace

Form39::Form39()
    : Window(Name, QStringLiteral("39.重量计算3"), parts::WeightWindowWidth, parts::WeightWindowHeight) {
    SSTab1 = ui::tabDialog(this, QStringLiteral("SSTab1"), parts::WeightTabArea);
    buildChokeValvePage(SSTab1->addPage(QStringLiteral("节流阀")));
    buildRingAndSleevePage(SSTab1->addPage(QStringLiteral("重量2")));
    buildConesPage(SSTab1->addPage(QStringLiteral("圆锥体")));
    buildYValvePage(SSTab1->addPage(QStringLiteral("Y型组合阀")));
    buildCombinationValvePage(SSTab1->addPage(QStringLiteral("组合阀")));
    buildSegmentPage(SSTab1->addPage(QStringLiteral("弓形重量")));
    buildThreadedCrossPage(SSTab1->addPage(QStringLiteral("螺纹四通")));
    buildRotaryBodyPage(SSTab1->addPage(QStringLiteral("连接管")));
    buildCastCrossPage(SSTab1->addPage(QStringLiteral("铸件四通")));
    SSTab1->setCurrentIndex(6);
}

void Form39::buildChokeValvePage(QWidget* page) {
    WeightPanel panel(page, QStringLiteral("Frame1(0)"), {}, FullPanel, FullSketch);
    ui::Drawing* d = panel.sketch();
    // The valve body in section, one part: the vertical body under its boss, the bottom flange, the
    // side run and its flange; the stepped vertical bore, the side bore into it and the bolt holes of
    // both flanges open.
    constexpr int Axis = 3300, RunAxis = 4000, Hole = 90;
    const Twips boss{2350, 900, 1900, 1000}, body{1850, 1900, 2900, 4400},
        bottomFlange{1150, 6300, 4300, 600};
    const Twips run{4750, 2550, 2550, 2900}, sideFlange{7300, 1850, 600, 4300};
    const Twips topBore{2750, 900, 1100, 800}, middleBore{2600, 1700, 1400, 2600},
        lowerBore{2750, 4300, 1100, 2600}, sideBore{4000, 3250, 3900, 1000};
    std::vector<Twips> holes{topBore, middleBore, lowerBore, sideBore};
    for (int side : {-1, 1}) {
        holes.push_back({Axis + side * 1800 - Hole, 6300, 2 * Hole, 600});
        holes.push_back({7300, RunAxis + side * 1800 - Hole, 600, 2 * Hole});
        d->dashedLine(Axis + side * 1800, 6180, Axis + side * 1800, 7020);
        d->dashedLine(7180, RunAxis + side * 1800, 8020, RunAxis + side * 1800);
    }
    ui::section(d, {boss, body, bottomFlange, run, sideFlange}, holes, {.spacing = 300});
    // The axis comes out of the boss under the top bore's box.
    d->dashedLine(Axis, 840, Axis, 7390).dashedLine(4000, 3750, 8020, 3750);

    // The diameters: the boss over it, the top bore over its mouth, the other bores inside them, the
    // side bore in it, the body under the side run, the flanges at the side flange.
    d->line(2350, 840, 2350, 90).line(4250, 840, 4250, 90);
    auto* txtP1 = panel.dimension("txtP1", 2350, 180, 4250, 180, true);
    const int inBore = Axis + parts::DiameterMarkWidth / 2;
    d->line(topBore.left, 840, topBore.left, 530)
        .line(topBore.left + topBore.width, 840, topBore.left + topBore.width, 530);
    panel.dimensionLine(topBore.left, 620, topBore.left + topBore.width, 620,
                        WeightPanel::coveredAlong(true, true));
    auto* txtP2 = panel.boxAt("txtP2", inBore, 620, {}, parts::DiameterMark);
    // The bores in the body, too narrow for a box beside the axis, have theirs out beyond the body on
    // their lines' continuations: the middle one's at the right over the side run, the lower one's at
    // the left.
    auto* txtP3 = panel.dimensionBeyond("txtP3", middleBore.left, 2200, middleBore.left + middleBore.width,
                                        2200, parts::DiameterMark, body.left + body.width - 4000 + 90);
    auto* txtP4 = panel.dimensionBeyond("txtP4", lowerBore.left + lowerBore.width, 5400, lowerBore.left, 5400,
                                        parts::DiameterMark, lowerBore.left - body.left + 90);
    auto* txtP7 = panel.diameterAcross("txtP7", 6300, 3750, sideBore.height / 2);
    auto* txtP13 = panel.dimensionBeyond("txtP13", 5500, 2550, 5500, 5450, parts::DiameterMark);
    d->line(7960, 1850, 8640, 1850).line(7960, 6150, 8640, 6150);
    auto* txtP5 = panel.dimension("txtP5", 8550, 1850, 8550, 6150, true);
    // The heights at the left: overall, the boss, the end of the middle bore; the top bore's depth at
    // the right of the boss.
    d->line(2290, 900, 410, 900).line(1090, 6900, 410, 6900).line(1790, 1900, 1310, 1900);
    d->line(2540, 4300, 910, 4300);
    auto* txtP10 = panel.dimension("txtP10", 500, 900, 500, 6900);
    auto* txtP11 = panel.dimension("txtP11", 1400, 900, 1400, 1900);
    auto* txtP12 = panel.dimension("txtP12", 1000, 900, 1000, 4300);
    d->line(4310, 900, 4890, 900).line(4060, 1700, 4890, 1700);
    auto* txtP6 = panel.dimension("txtP6", 4800, 900, 4800, 1700);
    // The flange thickness over the side flange; the side flange's face from the axis under it all.
    d->line(7300, 1790, 7300, 1410).line(7900, 1790, 7900, 1410);
    auto* txtP9 = panel.dimensionBeyond("txtP9", 7300, 1500, 7900, 1500);
    d->line(7900, 6210, 7900, 7390);
    auto* txtP8 = panel.dimension("txtP8", Axis, 7300, 7900, 7300);
    // The 2 × 8 bolt holes: their diameter on a leader to the lower hole of the side flange.
    panel.sketchLabel(QStringLiteral("2*8-￠"), 6150, 6600 + ui::grid::LabelDrop, 720);
    auto* txtp14 = panel.box("txtp14", 6870, 6600);
    d->arrow(7260, 6600, 7600, RunAxis + 1800 + Hole);
    panel.sketchLabel(QStringLiteral("注：2只法兰规范相同"), 1150, 7480, 2600);

    panel.column({.output = "txtPP1",
                  .density = "txtP01",
                  .compute = "Command101",
                  .computeCaption = QStringLiteral("计算"),
                  .clear = "Command1",
                  .weightCaption = true,
                  .weightCaptionText = QStringLiteral("单位：Kg"),
                  .unitAfterWeight = false,
                  .pattern = "0.00",
                  .clearCaption = QStringLiteral("清除")},
                 600);
    auto* output = panel.output;
    auto* density = panel.density;
    ui::onClick(panel.compute, [=] {
        ChokeValve part{};
        // The top boss and the two flanges may be left out; the body, its side run and its height are
        // the valve.
        part.P1 = ui::lenientReadSingleAmount(txtP1);
        part.P2 = ui::lenientReadSingleAmount(txtP2);
        part.P3 = ui::lenientReadSingleAmount(txtP3);
        part.P4 = ui::lenientReadSingleAmount(txtP4);
        part.P5 = ui::lenientReadSingleAmount(txtP5);
        part.P6 = ui::lenientReadSingleAmount(txtP6);
        part.P7 = ui::lenientReadSingleAmount(txtP7);
        part.P8 = ui::lenientReadSingleSize(txtP8);
        part.P9 = ui::lenientReadSingleAmount(txtP9);
        part.P10 = ui::lenientReadSingleSize(txtP10);
        part.P11 = ui::lenientReadSingleAmount(txtP11);
        part.P12 = ui::lenientReadSingleAmount(txtP12);
        part.P13 = ui::lenientReadSingleSize(txtP13);
        part.p14 = ui::lenientReadSingleAmount(txtp14);
        part.density = ui::lenientReadSingleSize(density);
        requireShape(part);
        ui::writeBlankLedSize(output, chokeValveWeight(part));
    });
    parts::clearPanel(panel.clear,
                      {txtP1, txtP2, txtP3, txtP4, txtP5, txtP6, txtP7, txtP8, txtP9, txtP10, txtP11, txtP12,
                       txtP13, txtp14, output},
                      {});
    setDefaultButton(panel.compute, panel.frame());
    ui::readingTabOrder(page, {output});
}

void Form39::buildYValvePage(QWidget* page) {
    WeightPanel panel(page, QStringLiteral("Frame1(3)"), {}, FullPanel, FullSketch);
    ui::Drawing* d = panel.sketch();
    // The Y body in section, one part: a square head on a middle block, both plates of one thickness;
    // the neck and its collar below; the axial bore open through all. The boxes of the narrow parts
    // stand out at the right on their lines' continuations.
    constexpr int Axis = 3500;
    const Twips head{2600, 700, 1800, 1800}, block{3000, 2500, 1000, 1800}, neck{3150, 4300, 700, 1500},
        collar{2500, 5800, 2000, 600}, bore{3350, 700, 300, 5700};
    ui::section(d, {head, block, neck, collar}, {bore}, {.spacing = 300});
    d->line(2600, 700, 2000, 100).line(4400, 700, 5000, 100);
    d->dashedLine(Axis, 580, Axis, 6520);
    d->line(2600, 640, 2600, 290).line(4400, 640, 4400, 290);
    auto* K6 = panel.dimension("K6", 2600, 380, 4400, 380);
    auto* K2 = panel.dimensionBeyond("K2", 3350, 1600, 3650, 1600, parts::DiameterMark, 4400 - 3650 + 90);
    auto* K3 = panel.dimensionBeyond("K3", 3000, 3400, 4000, 3400);
    auto* K4 = panel.dimensionBeyond("K4", 3150, 5050, 3850, 5050, parts::DiameterMark);
    d->line(2500, 6460, 2500, 6840).line(4500, 6460, 4500, 6840);
    auto* K5 = panel.dimension("K5", 2500, 6750, 4500, 6750, true);
    d->line(1810, 5800, 2440, 5800).line(1810, 6400, 2440, 6400);
    auto* K7 = panel.dimension("K7", 1900, 5800, 1900, 6400);
    d->line(4460, 2500, 6290, 2500).line(4060, 4300, 5690, 4300).line(4560, 6400, 6290, 6400);
    auto* K10 = panel.dimension("K10", 6200, 2500, 6200, 6400);
    auto* K8 = panel.dimension("K8", 5600, 4300, 5600, 6400);
    panel.sketchLabel(QStringLiteral("输入厚度"), 6300, 745, 1000);
    auto* KK2 = panel.box("KK2", 7350, 700);

    panel.column({.output = "k",
                  .density = "KK3",
                  .compute = "CommandK",
                  .clear = "CommandKK",
                  .weightCaption = true,
                  .weightCaptionText = QStringLiteral("单位：Kg"),
                  .unitAfterWeight = false,
                  .formatsItself = false},
                 600);
    auto* output = panel.output;
    auto* density = panel.density;
    ui::onClick(panel.compute, [=] {
        if (!ui::checkNumericInputs({K2, K3, K4, K5, K6, K7, K8, K10, KK2, density},
                                    QStringLiteral("请输入参数")))
            return;
        YValve part{};
        part.K2 = ui::requireAmount(K2);
        part.K3 = ui::requireSize(K3);
        part.K4 = ui::requireSize(K4);
        // The collar may be left out; the Y body and its neck are the valve.
        part.K5 = ui::requireAmount(K5);
        part.K6 = ui::requireSize(K6);
        part.K7 = ui::requireAmount(K7);
        part.K8 = ui::requireSize(K8);
        part.K10 = ui::requireSize(K10);
        part.thickness = ui::requireSize(KK2);
        part.density = ui::requireSize(density);
        requireShape(part);
        ui::writeSize(output, yValveWeight(part), "0.00");
    });
    parts::clearPanel(panel.clear, {K2, K3, K4, K5, K6, K7, K8, K10, KK2, output}, {});
    setDefaultButton(panel.compute, panel.frame());
    ui::readingTabOrder(page, {output});
}

void Form39::buildThreadedCrossPage(QWidget* page) {
    WeightPanel panel(page, QStringLiteral("Frame1(6)"), {}, FullPanel, FullSketch);
    ui::Drawing* d = panel.sketch();
    // The cross in section, one part: the main body across, the branch through its middle, both bores
    // open where they run and where they cross. The main bore is wide enough for its box to stand in it
    // above the axis.
    const Twips main{1200, 2900, 5600, 2000}, branch{3000, 900, 2000, 6000};
    const Twips mainBore{1200, 3400, 5600, 1000}, branchBore{3450, 900, 1100, 6000};
    ui::section(d, {main, branch}, {mainBore, branchBore}, {.spacing = 300});
    d->dashedLine(1050, 3900, 6950, 3900).dashedLine(4000, 750, 4000, 7050);
    d->line(1140, 2900, 510, 2900).line(1140, 4900, 510, 4900);
    auto* Text35 = panel.dimension("Text35", 600, 2900, 600, 4900, true);
    auto* Text36 = panel.diameterAcross("Text36", 6000, 3900, mainBore.height / 2);
    d->line(1200, 4960, 1200, 7490).line(6800, 4960, 6800, 7490);
    auto* Text37 = panel.dimension("Text37", 1200, 7400, 6800, 7400);
    d->line(3000, 840, 3000, 410).line(5000, 840, 5000, 410);
    auto* Text41 = panel.dimension("Text41", 3000, 500, 5000, 500, true);
    // The branch bore's box out beyond the branch's wall, on its line's continuation.
    auto* Text40 = panel.dimensionBeyond("Text40", 3450, 6300, 4550, 6300, parts::DiameterMark,
                                         branch.left + branch.width - 4550 + 90);
    // The branch from end face to end face, at the right of it all.
    d->line(5060, 900, 7490, 900).line(5060, 6900, 7490, 6900);
    panel.dimensionLine(7400, 900, 7400, 6900, 0);
    auto* Text34 = panel.boxAt("Text34", 7400, 2000);
    panel.sketchLabel(QStringLiteral("至对面端面"), 7850,
                      2000 - ui::grid::BoxHeight / 2 + ui::grid::LabelDrop, 1000);

    panel.column({.output = "Text39",
                  .density = "Text38",
                  .compute = "Command4",
                  .clear = "Command5",
                  .formatsItself = false},
                 600);
    auto* output = panel.output;
    auto* density = panel.density;
    ui::onClick(panel.compute, [=] {
        ThreadedCross part{};
        part.mainDiameter = ui::requireSize(Text35);
        part.mainBore = ui::requireAmount(Text36);
        part.mainLength = ui::requireSize(Text37);
        part.branchLength = ui::requireSize(Text34);
        part.branchDiameter = ui::requireSize(Text41);
        part.branchBore = ui::requireAmount(Text40);
        part.density = ui::requireSize(density);
        requireShape(part);
        ui::writeSize(output, threadedCrossWeight(part), parts::WeightPattern);
    });
    parts::clearPanel(panel.clear, {}, {Text34, Text35, Text36, Text37, Text40, Text41, output});
    setDefaultButton(panel.compute, panel.frame());
    ui::readingTabOrder(page, {output});
}

void Form39::buildCastCrossPage(QWidget* page) {
    WeightPanel panel(page, QStringLiteral("Frame4"), {}, FullPanel, FullSketch);
    ui::Drawing* d = panel.sketch();
    // The cast cross in section, one part: the vertical body between its upper and lower flanges, the
    // horizontal body between its left and right flanges; both bores and the bolt holes of the four
    // flanges open.
    constexpr int X0 = 4200, Y0 = 3600, Hole = 90;
    const Twips topFlange{2900, 600, 2600, 400}, bottomFlange{2900, 6200, 2600, 400},
        vertical{3500, 1000, 1400, 5200};
    const Twips leftFlange{900, 2500, 400, 2200}, rightFlange{7100, 2500, 400, 2200},
        horizontal{1300, 3000, 5800, 1200};
    std::vector<Twips> holes{{3700, 600, 1000, 6000}, {900, 3250, 6600, 700}};
    for (int side : {-1, 1}) {
        for (const Twips& f : {topFlange, bottomFlange}) {
            holes.push_back({X0 + side * 1000 - Hole, f.top, 2 * Hole, f.height});
            d->dashedLine(X0 + side * 1000, f.top - 120, X0 + side * 1000, f.top + f.height + 120);
        }
        for (const Twips& f : {leftFlange, rightFlange}) {
            holes.push_back({f.left, Y0 + side * 850 - Hole, f.width, 2 * Hole});
            d->dashedLine(f.left - 120, Y0 + side * 850, f.left + f.width + 120, Y0 + side * 850);
        }
    }
    ui::section(d, {topFlange, bottomFlange, vertical, leftFlange, rightFlange, horizontal}, holes,
                {.spacing = 300});
    d->dashedLine(X0, 480, X0, 6720).dashedLine(750, Y0, 7650, Y0);
    // The upper and lower flanges: their diameter over the top, their thickness at the right.
    d->line(2900, 540, 2900, 210).line(5500, 540, 5500, 210);
    auto* Text20 = panel.dimension("Text20", 2900, 300, 5500, 300, true);
    d->line(5560, 600, 8390, 600).line(5560, 1000, 5890, 1000).line(5560, 6600, 8390, 6600);
    auto* Text32 = panel.dimensionBeyond("Text32", 5800, 600, 5800, 1000);
    auto* Text24 = panel.dimension("Text24", 8300, 600, 8300, 6600);
    // The vertical body and bore, their boxes out beside the body.
    auto* Text29 = panel.dimensionBeyond("Text29", 4900, 2000, 3500, 2000, parts::DiameterMark);
    auto* Text21 = panel.dimensionBeyond("Text21", 3700, 5200, 4700, 5200, parts::DiameterMark, 290);
    // The left and right flanges: their diameter at the left, its box over the flange; their
    // thickness over the right one.
    d->line(840, 2500, 555, 2500).line(840, 4700, 555, 4700);
    auto* Text25 = panel.dimensionBeyond("Text25", 645, 4700, 645, 2500, parts::DiameterMark);
    d->line(7100, 2440, 7100, 2110).line(7500, 2440, 7500, 2110).line(7500, 4760, 7500, 7290);
    auto* Text31 = panel.dimensionBeyond("Text31", 7500, 2200, 7100, 2200);
    // The horizontal body and bore, their boxes out over and under the body; the horizontal length
    // under it all.
    auto* Text27 = panel.dimensionBeyond("Text27", 2400, 4200, 2400, 3000, parts::DiameterMark);
    auto* Text26 =
        panel.dimensionBeyond("Text26", 6100, 3250, 6100, 3950, parts::DiameterMark, 4200 - 3950 + 90);
    d->line(900, 4760, 900, 7290);
    auto* Text28 = panel.dimension("Text28", 900, 7200, 7500, 7200);
    // The bolt holes of each pair of flanges: count "X￠" diameter, on a leader to a hole's edge.
    auto holePair = [&](const char* countName, const char* diameterName, int x, int y, int toX, int toY) {
        auto* count = panel.box(countName, x, y, QStringLiteral("0"), 540);
        panel.sketchLabel(QStringLiteral("X￠"), x + 570, y + ui::grid::LabelDrop, 360);
        auto* diameter = panel.box(diameterName, x + 930, y, QStringLiteral("0"), 660);
        const int middle = y + ui::grid::BoxHeight / 2;
        if (toX > x + 1590)
            d->arrow(x + 1590, middle, toX, toY);
        else
            d->arrow(x, middle, toX, toY);
        return std::pair{count, diameter};
    };
    auto [Text33, Text23] = holePair("Text33", "Text23", 700, 1300, X0 - 1000 - Hole, 800);
    auto [Text22, Text30] = holePair("Text22", "Text30", 1400, 5000, 1100, Y0 + 850 + Hole);
    panel.sketchLabel(QStringLiteral("上下两法兰规范相同、左右两法兰规范相同。"), 1500, 7450, 5600);
    for (auto* box : {Text20, Text32, Text29, Text21, Text24, Text25, Text31, Text27, Text26, Text28})
        box->setText(QStringLiteral("0"));

    panel.column({.output = "Text19",
                  .density = "Text15",
                  .compute = "Command3",
                  .clear = "Command2",
                  .formatsItself = false},
                 600);
    auto* output = panel.output;
    auto* density = panel.density;
    ui::onClick(panel.compute, [=] {
        CastCross part{};
        // The flanges may be left out; the two bodies and their lengths are the cross.
        part.verticalFlange = ui::requireAmount(Text20);
        part.verticalFlangeThickness = ui::requireAmount(Text32);
        part.verticalHoles = ui::requireAmount(Text33);
        part.verticalHole = ui::requireAmount(Text23);
        part.verticalBody = ui::requireSize(Text29);
        part.verticalLength = ui::requireSize(Text24);
        part.verticalBore = ui::requireAmount(Text21);
        part.sideFlange = ui::requireAmount(Text25);
        part.sideFlangeThickness = ui::requireAmount(Text31);
        part.sideHoles = ui::requireAmount(Text22);
        part.sideHole = ui::requireAmount(Text30);
        part.sideBody = ui::requireSize(Text27);
        part.sideLength = ui::requireSize(Text28);
        part.sideBore = ui::requireAmount(Text26);
        part.density = ui::requireSize(density);
        requireShape(part);
        ui::writeSize(output, castCrossWeight(part), parts::WeightPattern);
    });
    parts::clearPanel(panel.clear, {},
                      {Text20, Text21, Text22, Text23, Text24, Text25, Text26, Text27, Text28, Text29, Text30,
                       Text31, Text32, Text33, output});
    setDefaultButton(panel.compute, panel.frame());
    ui::readingTabOrder(page, {output});
}

}  // namespace varnuk
