#include "weights/parts/third_weight_window.h"

#include "common/numbers.h"
#include "ui/events.h"
#include "ui/hatching.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"
#include "weights/parts/third_weight_formulas.h"
#include "weights/parts/weight_panel_frames.h"

namespace varnuk {

using parts::WeightPanel;
using ui::lenientReadSingle;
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
    // The vertical body with its boss, the side run and the two flanges; the bores dashed.
    const Twips boss{2500, 700, 1400, 1000}, body{2200, 1700, 2000, 4500},
        bottomFlange{1500, 6200, 3400, 500};
    const Twips run{4200, 3000, 2600, 2000}, sideFlange{6800, 2300, 500, 3400};
    for (const Twips& r : {boss, body, bottomFlange, run, sideFlange}) {
        d->rectangle(r);
        ui::hatch(d, r, ui::HatchDirection::Rising, 300);
    }
    d->dashedLine(2900, 700, 2900, 1500).dashedLine(3500, 700, 3500, 1500).dashedLine(2900, 1500, 3500, 1500);
    d->dashedLine(2800, 1500, 2800, 4000).dashedLine(3600, 1500, 3600, 4000);
    d->dashedLine(2700, 4000, 2700, 6700).dashedLine(3700, 4000, 3700, 6700);
    d->dashedLine(3600, 3600, 7300, 3600).dashedLine(3600, 4400, 7300, 4400);
    d->dashedLine(3200, 400, 3200, 6900).dashedLine(3900, 4000, 7600, 4000);

    auto* txtP1 = panel.dimension("txtP1", 2500, 420, 3900, 420, true);
    auto* txtP2 = panel.dimension("txtP2", 2900, 1100, 3500, 1100, true);
    auto* txtP3 = panel.dimension("txtP3", 2800, 2600, 3600, 2600, true);
    auto* txtP4 = panel.dimension("txtP4", 2700, 5300, 3700, 5300, true);
    auto* txtP5 = panel.dimension("txtP5", 1500, 7050, 4900, 7050, true);
    auto* txtP6 = panel.dimension("txtP6", 4450, 700, 4450, 1500);
    auto* txtP12 = panel.dimension("txtP12", 4650, 1500, 4650, 2950);
    auto* txtP13 = panel.dimension("txtP13", 5500, 3000, 5500, 5000, true);
    auto* txtP7 = panel.dimension("txtP7", 6500, 3600, 6500, 4400, true);
    auto* txtP8 = panel.dimension("txtP8", 3200, 1850, 7300, 1850);
    auto* txtP9 = panel.dimension("txtP9", 6800, 6000, 7300, 6000);
    auto* txtP10 = panel.dimension("txtP10", 1000, 700, 1000, 6700);
    auto* txtP11 = panel.dimension("txtP11", 1950, 700, 1950, 1700);
    d->line(700, 700, 2500, 700).line(700, 6700, 1500, 6700).line(1700, 1700, 2200, 1700);
    panel.sketchLabel(QStringLiteral("2*8-￠"), 5000, 6770, 720);
    auto* txtp14 = panel.box("txtp14", 5720, 6730);
    d->arrow(6100, 6730, 6400, 5700);
    panel.sketchLabel(QStringLiteral("注：2只法兰规范相同"), 5000, 7300, 2600);

    panel.column({.output = "txtPP1",
                  .density = "txtP01",
                  .compute = "Command101",
                  .computeCaption = QStringLiteral("计算"),
                  .clear = "Command1",
                  .weightCaption = true,
                  .weightCaptionText = QStringLiteral("单位：Kg"),
                  .pattern = "0.00",
                  .clearCaption = QStringLiteral("清除")},
                 600);
    auto* output = panel.output;
    auto* density = panel.density;
    ui::onClick(panel.compute, [=] {
        ChokeValve part{};
        part.P1 = lenientReadSingle(txtP1);
        part.P2 = lenientReadSingle(txtP2);
        part.P3 = lenientReadSingle(txtP3);
        part.P4 = lenientReadSingle(txtP4);
        part.P5 = lenientReadSingle(txtP5);
        part.P6 = lenientReadSingle(txtP6);
        part.P7 = lenientReadSingle(txtP7);
        part.P8 = lenientReadSingle(txtP8);
        part.P9 = lenientReadSingle(txtP9);
        part.P10 = lenientReadSingle(txtP10);
        part.P11 = lenientReadSingle(txtP11);
        part.P12 = lenientReadSingle(txtP12);
        part.P13 = lenientReadSingle(txtP13);
        part.p14 = lenientReadSingle(txtp14);
        part.density = lenientReadSingle(density);
        parts::writeWeight(output, chokeValveWeight(part));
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
    // The Y body: a square head on a middle block, both plates of one thickness; the neck and its
    // collar below; the axial bore dashed through all.
    const Twips head{2800, 700, 1400, 1400}, block{3000, 2100, 1000, 2000}, neck{3150, 4100, 700, 1500},
        collar{2600, 5600, 1800, 500};
    for (const Twips& r : {head, block, neck, collar}) {
        d->rectangle(r);
        ui::hatch(d, r, ui::HatchDirection::Rising, 300);
    }
    d->line(2800, 700, 2200, 100).line(4200, 700, 4800, 100);
    d->dashedLine(3350, 500, 3350, 6100).dashedLine(3650, 500, 3650, 6100).dashedLine(3500, 300, 3500, 6300);
    auto* K6 = panel.dimension("K6", 2800, 380, 4200, 380);
    auto* K2 = panel.dimension("K2", 3350, 1400, 3650, 1400, true);
    auto* K3 = panel.dimension("K3", 3000, 3100, 4000, 3100);
    auto* K4 = panel.dimension("K4", 3150, 4850, 3850, 4850, true);
    auto* K5 = panel.dimension("K5", 2600, 6500, 4400, 6500, true);
    auto* K7 = panel.dimension("K7", 1900, 5600, 1900, 6100);
    d->line(1700, 5600, 2600, 5600).line(1700, 6100, 2600, 6100);
    auto* K10 = panel.dimension("K10", 5300, 2100, 5300, 6100);
    auto* K8 = panel.dimension("K8", 4700, 4100, 4700, 6100);
    d->line(4000, 2100, 5500, 2100).line(3850, 4100, 4900, 4100).line(4400, 6100, 5500, 6100);
    panel.sketchLabel(QStringLiteral("输入厚度"), 6300, 745, 1000);
    auto* KK2 = panel.box("KK2", 7350, 700);

    panel.column({.output = "k",
                  .density = "KK3",
                  .compute = "CommandK",
                  .clear = "CommandKK",
                  .weightCaption = true,
                  .weightCaptionText = QStringLiteral("单位：Kg"),
                  .formatsItself = false},
                 600);
    auto* output = panel.output;
    auto* density = panel.density;
    ui::onClick(panel.compute, [=] {
        if (!ui::checkNumericInputs({K2, K3, K4, K5, K6, K7, K8, K10, KK2, density},
                                    QStringLiteral("请输入参数")))
            return;
        YValve part{};
        part.K2 = ui::requireNumber(K2);
        part.K3 = ui::requireNumber(K3);
        part.K4 = ui::requireNumber(K4);
        part.K5 = ui::requireNumber(K5);
        part.K6 = ui::requireNumber(K6);
        part.K7 = ui::requireNumber(K7);
        part.K8 = ui::requireNumber(K8);
        part.K10 = ui::requireNumber(K10);
        part.thickness = ui::requireNumber(KK2);
        part.density = ui::requireNumber(density);
        ui::writeNumber(output, yValveWeight(part), "0.00");
    });
    parts::clearPanel(panel.clear, {K2, K3, K4, K5, K6, K7, K8, K10, KK2, output}, {});
    setDefaultButton(panel.compute, panel.frame());
    ui::readingTabOrder(page, {output});
}

void Form39::buildThreadedCrossPage(QWidget* page) {
    WeightPanel panel(page, QStringLiteral("Frame1(6)"), {}, FullPanel, FullSketch);
    ui::Drawing* d = panel.sketch();
    // The main body across, the branch through its middle; both bores dashed.
    const Twips main{1200, 3000, 5600, 1800}, branch{3300, 900, 1400, 6000};
    for (const Twips& r : {main, branch}) d->rectangle(r);
    ui::hatch(d, main, ui::HatchDirection::Rising, 300);
    ui::hatch(d, branch, ui::HatchDirection::Falling, 300);
    d->dashedLine(1200, 3550, 6800, 3550).dashedLine(1200, 4250, 6800, 4250);
    d->dashedLine(3700, 900, 3700, 6900).dashedLine(4300, 900, 4300, 6900);
    d->dashedLine(900, 3900, 7100, 3900).dashedLine(4000, 600, 4000, 7200);
    auto* Text35 = panel.dimension("Text35", 1800, 3000, 1800, 4800, true);
    auto* Text36 = panel.dimension("Text36", 6000, 3550, 6000, 4250, true);
    auto* Text37 = panel.dimension("Text37", 1200, 5400, 6800, 5400);
    d->line(1200, 4800, 1200, 5500).line(6800, 4800, 6800, 5500);
    auto* Text41 = panel.dimension("Text41", 3300, 1800, 4700, 1800, true);
    auto* Text40 = panel.dimension("Text40", 3700, 6300, 4300, 6300, true);
    auto* Text34 = panel.dimension("Text34", 5600, 900, 5600, 2600);
    d->line(4700, 900, 5800, 900);
    panel.sketchLabel(QStringLiteral("至对面端面"), 5200, 2750, 1300);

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
        part.mainDiameter = ui::requireNumber(Text35);
        part.mainBore = ui::requireNumber(Text36);
        part.mainLength = ui::requireNumber(Text37);
        part.branchLength = ui::requireNumber(Text34);
        part.branchDiameter = ui::requireNumber(Text41);
        part.branchBore = ui::requireNumber(Text40);
        part.density = ui::requireNumber(density);
        ui::writeNumber(output, threadedCrossWeight(part), parts::WeightPattern);
    });
    parts::clearPanel(panel.clear, {}, {Text34, Text35, Text36, Text37, Text40, Text41, output});
    setDefaultButton(panel.compute, panel.frame());
    ui::readingTabOrder(page, {output});
}

void Form39::buildCastCrossPage(QWidget* page) {
    WeightPanel panel(page, QStringLiteral("Frame4"), {}, FullPanel, FullSketch);
    ui::Drawing* d = panel.sketch();
    // The vertical body between its upper and lower flanges, the horizontal body between its left and
    // right flanges; the bores dashed.
    const Twips topFlange{2900, 600, 2600, 400}, bottomFlange{2900, 6200, 2600, 400},
        vertical{3500, 1000, 1400, 5200};
    const Twips leftFlange{900, 2500, 400, 2200}, rightFlange{7100, 2500, 400, 2200},
        horizontal{1300, 3000, 5800, 1200};
    for (const Twips& r : {topFlange, bottomFlange, vertical}) {
        d->rectangle(r);
        ui::hatch(d, r, ui::HatchDirection::Rising, 300);
    }
    for (const Twips& r : {leftFlange, rightFlange, horizontal}) {
        d->rectangle(r);
        ui::hatch(d, r, ui::HatchDirection::Falling, 300);
    }
    d->dashedLine(3800, 600, 3800, 6600).dashedLine(4600, 600, 4600, 6600);
    d->dashedLine(900, 3300, 7500, 3300).dashedLine(900, 3900, 7500, 3900);
    auto* Text20 = panel.dimension("Text20", 2900, 300, 5500, 300, true);
    auto* Text32 = panel.dimension("Text32", 6000, 600, 6000, 1000);
    d->line(5500, 600, 6200, 600).line(5500, 1000, 6200, 1000);
    auto* Text29 = panel.dimension("Text29", 3500, 2000, 4900, 2000, true);
    auto* Text21 = panel.dimension("Text21", 3800, 5200, 4600, 5200, true);
    auto* Text24 = panel.dimension("Text24", 8300, 600, 8300, 6600);
    d->line(5500, 6600, 8500, 6600).line(6200, 600, 8500, 600);
    auto* Text25 = panel.dimension("Text25", 450, 2500, 450, 4700, true);
    auto* Text31 = panel.dimension("Text31", 7100, 5100, 7500, 5100);
    d->line(7100, 4700, 7100, 5200).line(7500, 4700, 7500, 5200);
    auto* Text27 = panel.dimension("Text27", 2100, 3000, 2100, 4200, true);
    auto* Text26 = panel.dimension("Text26", 6100, 3300, 6100, 3900, true);
    auto* Text28 = panel.dimension("Text28", 900, 7100, 7500, 7100);
    d->line(900, 4700, 900, 7200).line(7500, 5200, 7500, 7200);
    // The bolt holes of each pair of flanges: count "X￠" diameter.
    auto holePair = [&](const char* countName, const char* diameterName, int x, int y, int toX, int toY) {
        auto* count = panel.box(countName, x, y, QStringLiteral("0"), 540);
        panel.sketchLabel(QStringLiteral("X￠"), x + 570, y + ui::grid::LabelDrop, 360);
        auto* diameter = panel.box(diameterName, x + 930, y, QStringLiteral("0"), 660);
        d->arrow(x + 900, y + ui::grid::BoxHeight, toX, toY);
        return std::pair{count, diameter};
    };
    auto [Text33, Text23] = holePair("Text33", "Text23", 700, 1300, 3100, 900);
    auto [Text22, Text30] = holePair("Text22", "Text30", 700, 5500, 1100, 4500);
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
        part.verticalFlange = ui::requireNumber(Text20);
        part.verticalFlangeThickness = ui::requireNumber(Text32);
        part.verticalHoles = ui::requireNumber(Text33);
        part.verticalHole = ui::requireNumber(Text23);
        part.verticalBody = ui::requireNumber(Text29);
        part.verticalLength = ui::requireNumber(Text24);
        part.verticalBore = ui::requireNumber(Text21);
        part.sideFlange = ui::requireNumber(Text25);
        part.sideFlangeThickness = ui::requireNumber(Text31);
        part.sideHoles = ui::requireNumber(Text22);
        part.sideHole = ui::requireNumber(Text30);
        part.sideBody = ui::requireNumber(Text27);
        part.sideLength = ui::requireNumber(Text28);
        part.sideBore = ui::requireNumber(Text26);
        part.density = ui::requireNumber(density);
        ui::writeNumber(output, castCrossWeight(part), parts::WeightPattern);
    });
    parts::clearPanel(panel.clear, {},
                      {Text20, Text21, Text22, Text23, Text24, Text25, Text26, Text27, Text28, Text29, Text30,
                       Text31, Text32, Text33, output});
    setDefaultButton(panel.compute, panel.frame());
    ui::readingTabOrder(page, {output});
}

}  // namespace varnuk
