#include "weights/parts/second_weight_window.h"

#include "common/numbers.h"
#include "ui/events.h"
#include "ui/hatching.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"
#include "weights/parts/second_weight_formulas.h"
#include "weights/parts/weight_panel_frames.h"

namespace varnuk {

using parts::LowerPanel;
using parts::PanelSketch;
using parts::SectionSketch;
using parts::UpperPanel;
using parts::WeightPanel;
using ui::lenientReadSingle;
using ui::Twips;

Form17::Form17()
    : Window(Name, QStringLiteral("17.复杂件重量2"), parts::WeightWindowWidth, parts::WeightWindowHeight) {
    SSTab1 = ui::tabDialog(this, QStringLiteral("SSTab1"), parts::WeightTabArea);
    buildSleevesPage(SSTab1->addPage(QStringLiteral("重量1")));
    buildShaftAndFlangePage(SSTab1->addPage(QStringLiteral("重量2")));
    buildValvesPage(SSTab1->addPage(QStringLiteral("重量3")));
    buildTubesPage(SSTab1->addPage(QStringLiteral("方钢管")));
    buildCasingAndFlangePage(SSTab1->addPage(QStringLiteral("重量4")));
    buildSectionsPage(SSTab1->addPage(QStringLiteral("型钢重")));
    buildDiscPage(SSTab1->addPage(QStringLiteral("重量6")));
    SSTab1->setCurrentIndex(0);
}

void Form17::buildSleevesPage(QWidget* page) {
    // The sleeve with a bore of two steps.
    WeightPanel two(page, QStringLiteral("Frame3"), {}, UpperPanel, PanelSketch);
    const int a = 1800;
    SectionSketch s(two, 1500, a, {{2200, 1000, 650}, {3600, 1000, 350}});
    auto* txtt30 = s.diameter("txtt30", s.x(0) - 500, 1000);
    auto* txtt31 = s.diameter("txtt31", s.x(0) + 1100, 650);
    auto* txtt32 = two.box("txtt32", s.x(1) + 2200, a - 158);
    auto* txtt35 = s.boreLength("txtt35", s.x(0), s.x(1), 650, a - 1000 - 400);
    auto* txtt36 = s.length("txtt36", s.x(0), s.x(2), a + 1000 + 400);
    two.sketch()
        ->line(s.x(0) - 700, a - 1000, s.x(0), a - 1000)
        .line(s.x(0) - 700, a + 1000, s.x(0), a + 1000);
    two.column({.output = "txtt37",
                .density = "txtt34",
                .densityNote = false,
                .millimetre = "Op202",
                .inch = "Op203",
                .compute = "CommandM",
                .clear = "Command6",
                .weightCaption = true},
               420);
    {
        auto* output = two.output;
        auto* density = two.density;
        ui::onClick(two.compute, [=, units = two.units] {
            TwoBoreSleeve part{};
            part.D = lenientReadSingle(txtt30);
            part.d1 = lenientReadSingle(txtt31);
            part.l1 = lenientReadSingle(txtt35);
            part.d2 = lenientReadSingle(txtt32);
            part.L = lenientReadSingle(txtt36);
            part.density = lenientReadSingle(density);
            parts::writeWeight(output, parts::weightInUnits<float>(units, [&](LengthUnit unit) {
                                   return twoBoreSleeveWeight(part, unit);
                               }));
        });
        parts::clearPanel(two.clear, {txtt30, txtt31, txtt32, txtt35, txtt36, output}, {});
        setDefaultButton(two.compute, two.frame());
    }

    // The sleeve with a bore of three steps.
    WeightPanel three(page, QStringLiteral("Frame7"), {}, LowerPanel, PanelSketch);
    const int b = 2200;
    SectionSketch t(three, 1500, b, {{1600, 1000, 700}, {1700, 1000, 500}, {2500, 1000, 300}});
    auto* txtText33 = t.diameter("txtText33", t.x(0) - 500, 1000);
    auto* txtText32 = t.diameter("txtText32", t.x(0) + 800, 700);
    auto* txtText36 = t.diameter("txtText36", t.x(1) + 850, 500);
    auto* txtText34 = t.diameter("txtText34", t.x(2) + 1250, 300);
    auto* txtText35 = t.boreLength("txtText35", t.x(0), t.x(1), 700, b - 1000 - 400);
    auto* txtText37 = t.boreLength("txtText37", t.x(0), t.x(2), 500, b - 1000 - 850);
    auto* txtText31 = t.length("txtText31", t.x(0), t.x(3), b + 1000 + 400);
    three.sketch()
        ->line(t.x(0) - 700, b - 1000, t.x(0), b - 1000)
        .line(t.x(0) - 700, b + 1000, t.x(0), b + 1000);
    three.column({.output = "txtText29",
                  .density = "txtText30",
                  .densityNote = false,
                  .millimetre = "Option25",
                  .inch = "Option26",
                  .compute = "Command15",
                  .clear = "Command14",
                  .weightCaption = true,
                  .formatsItself = false},
                 420);
    {
        auto* output = three.output;
        auto* density = three.density;
        ui::onClick(three.compute, [=, units = three.units] {
            ThreeStepBoreSleeve part{};
            part.D = ui::lenientRead(txtText33);
            part.L = ui::lenientRead(txtText31);
            part.d1 = ui::lenientRead(txtText32);
            part.l1 = ui::lenientRead(txtText35);
            part.d2 = ui::lenientRead(txtText36);
            part.l2 = ui::lenientRead(txtText37);
            part.d3 = ui::lenientRead(txtText34);
            part.density = ui::lenientRead(density);
            parts::writeWeight(output, parts::weightInUnits<double>(units, [&](LengthUnit unit) {
                                   return threeStepBoreSleeveWeight(part, unit);
                               }));
            ui::formatOwnText(output, parts::WeightPattern);
        });
        parts::clearPanel(
            three.clear,
            {output, txtText31, txtText32, txtText33, txtText34, txtText35, txtText36, txtText37}, {});
        setDefaultButton(three.compute, three.frame());
    }
    ui::readingTabOrder(page, {two.output, three.output});
}

void Form17::buildShaftAndFlangePage(QWidget* page) {
    // The shaft of three steps with a bore of two.
    WeightPanel shaft(page, QStringLiteral("Frame5(0)"), {}, UpperPanel, PanelSketch);
    const int a = 2100;
    SectionSketch s(shaft, 1200, a,
                    {{2000, 750, 450}, {1000, 1000, 450}, {800, 1000, 250}, {2200, 650, 250}});
    auto* txtt60 = s.diameter("txtt60", s.x(0) + 400, 750);
    auto* txtt61 = s.diameter("txtt61", s.x(0) + 1450, 450);
    auto* txtt62 = s.diameter("txtt62", s.x(1) + 500, 1000);
    auto* txtt64 = s.diameter("txtt64", s.x(3) + 500, 250);
    auto* txtt65 = s.diameter("txtt65", s.x(3) + 1500, 650);
    auto* txtt67 = s.length("txtt67", s.x(0), s.x(1), a - 1000 - 400);
    auto* txtt68 = s.length("txtt68", s.x(1), s.x(3), a - 1000 - 400);
    auto* txtt66 = s.boreLength("txtt66", s.x(0), s.x(2), 450, a - 1000 - 850);
    auto* txtt69 = s.length("txtt69", s.x(0), s.x(4), a + 1000 + 400);
    shaft.column({.output = "txtt71",
                  .density = "txtt70",
                  .densityNote = false,
                  .millimetre = "Op303",
                  .inch = "Op304",
                  .millimetreCaption = QStringLiteral("mm"),
                  .compute = "Command9",
                  .clear = "Command8",
                  .weightCaption = true},
                 420);
    {
        auto* output = shaft.output;
        auto* density = shaft.density;
        ui::onClick(shaft.compute, [=, units = shaft.units] {
            SteppedBoredShaft part{};
            part.D1 = lenientReadSingle(txtt60);
            part.l1 = lenientReadSingle(txtt67);
            part.D2 = lenientReadSingle(txtt62);
            part.l2 = lenientReadSingle(txtt68);
            part.D3 = lenientReadSingle(txtt65);
            part.L = lenientReadSingle(txtt69);
            part.d1 = lenientReadSingle(txtt61);
            part.lb = lenientReadSingle(txtt66);
            part.d2 = lenientReadSingle(txtt64);
            part.density = lenientReadSingle(density);
            parts::writeWeight(output, parts::weightInUnits<float>(units, [&](LengthUnit unit) {
                                   return steppedBoredShaftWeight(part, unit);
                               }));
        });
        parts::clearPanel(shaft.clear,
                          {txtt60, txtt61, txtt62, txtt64, txtt65, txtt66, txtt67, txtt68, txtt69, output},
                          {});
        setDefaultButton(shaft.compute, shaft.frame());
    }

    // The flanged part with a bore of two steps and holes in its flange.
    WeightPanel flanged(page, QStringLiteral("复杂件重量计算"), {}, LowerPanel, PanelSketch);
    const int b = 1900;
    SectionSketch f(flanged, 1500, b, {{900, 1100, 500}, {1400, 750, 500}, {3200, 750, 280}});
    auto* txtwg2 = f.diameter("txtwg2", f.x(0) + 450, 1100);
    auto* txtwg3 = f.diameter("txtwg3", f.x(1) + 700, 500, 0, QStringLiteral("0"));
    auto* txtwg5 = f.diameter("txtwg5", f.x(2) + 1000, 750);
    auto* txtwg4 = f.diameter("txtwg4", f.x(2) + 2300, 280, 0, QStringLiteral("0"));
    auto* txtwg1 = f.length("txtwg1", f.x(0), f.x(1), b - 1100 - 400);
    auto* txtwg6 = f.boreLength("txtwg6", f.x(0), f.x(2), 500, b + 750 + 400, QStringLiteral("0"));
    auto* txtwg7 = f.length("txtwg7", f.x(0), f.x(3), b + 1100 + 500);
    auto [txtwg01, txtwg02] =
        flanged.flangeHoles("txtwg01", "txtwg02", f.x(2) + 800, 250, f.x(0) + 600, b - 800, false);
    flanged.column({.output = "txtwg8",
                    .density = "txtwg9",
                    .densityCaption = QStringLiteral("输入比重:"),
                    .millimetre = "Option21",
                    .inch = "Option22",
                    .compute = "Commandwg",
                    .computeCaption = QStringLiteral("显 示"),
                    .clear = "Commandwg1",
                    .formatsItself = false},
                   420);
    {
        auto* output = flanged.output;
        auto* density = flanged.density;
        ui::onClick(flanged.compute, [=, units = flanged.units] {
            FlangedPart part{};
            part.Df = lenientReadSingle(txtwg2);
            part.T = lenientReadSingle(txtwg1);
            part.Db = lenientReadSingle(txtwg5);
            part.L = lenientReadSingle(txtwg7);
            part.d1 = lenientReadSingle(txtwg3);
            part.l1 = lenientReadSingle(txtwg6);
            part.d2 = lenientReadSingle(txtwg4);
            part.n = lenientReadSingle(txtwg01);
            part.h = lenientReadSingle(txtwg02);
            part.density = lenientReadSingle(density);
            parts::writeWeight(output, parts::weightInUnits<float>(units, [&](LengthUnit unit) {
                                   return flangedPartWeight(part, unit);
                               }));
            ui::formatOwnText(output, parts::WeightPattern);
        });
        parts::clearPanel(flanged.clear,
                          {txtwg1, txtwg2, txtwg3, txtwg4, txtwg5, txtwg6, txtwg7, output, txtwg01, txtwg02},
                          {});
        setDefaultButton(flanged.compute, flanged.frame());
    }
    ui::readingTabOrder(page, {shaft.output, flanged.output});
}

void Form17::buildValvesPage(QWidget* page) {
    // The valve body: a run between two flanges, crossed by a vertical body bored from the top.
    WeightPanel valve(page, QStringLiteral("Frame5(1)"), QStringLiteral("阀门重量计算"), UpperPanel,
                      PanelSketch);
    ui::Drawing* d = valve.sketch();
    const Twips leftFlange{1100, 1000, 400, 2000}, rightFlange{6700, 1000, 400, 2000},
        run{1500, 1500, 5200, 1000}, vertical{3500, 300, 1200, 2200};
    for (const Twips& r : {leftFlange, rightFlange, run}) {
        d->rectangle(r);
        ui::hatch(d, r, ui::HatchDirection::Rising, 300);
    }
    d->rectangle(vertical);
    ui::hatch(d, {3500, 300, 1200, 1200}, ui::HatchDirection::Falling, 300);
    d->dashedLine(1100, 1750, 3850, 1750).dashedLine(1100, 2250, 3850, 2250);
    d->dashedLine(3850, 300, 3850, 2250).dashedLine(4350, 300, 4350, 1700).dashedLine(4350, 1750, 7100, 1750);
    d->dashedLine(4350, 2250, 7100, 2250).dashedLine(800, 2000, 7400, 2000);
    auto* t85 = valve.dimension("t85", 1100, 3450, 7100, 3450);
    auto* t82 = valve.dimension("t82", 6700, 3100, 7100, 3100);
    auto* t88 = valve.dimension("t88", 650, 1000, 650, 3000, true);
    d->line(450, 1000, 1100, 1000).line(450, 3000, 1100, 3000);
    auto* t83 = valve.dimension("t83", 2300, 1500, 2300, 2500, true);
    auto* t81 = valve.dimension("t81", 3500, 1150, 4700, 1150, true);
    auto* t80 = valve.dimension("t80", 3850, 550, 4350, 550, true);
    auto* t84 = valve.dimension("t84", 5200, 300, 5200, 1700);
    auto* t86 = valve.dimension("t86", 2900, 300, 2900, 2500);
    d->line(2700, 300, 3500, 300).line(4700, 300, 5400, 300).line(4350, 1700, 5400, 1700);
    auto* t87 = valve.dimension("t87", 6000, 1750, 6000, 2250, true);
    valve.column({.output = "t90",
                  .density = "t89",
                  .densityNote = false,
                  .millimetre = "Op1",
                  .inch = "Op2",
                  .millimetreCaption = QStringLiteral("mm"),
                  .compute = "Command10",
                  .clear = "Command11",
                  .weightCaption = true},
                 420);
    {
        auto* output = valve.output;
        auto* density = valve.density;
        ui::onClick(valve.compute, [=, units = valve.units] {
            ValveBody part{};
            part.L = ui::requireNumber(t85);
            part.F = ui::requireNumber(t88);
            part.T = ui::requireNumber(t82);
            part.B = ui::requireNumber(t83);
            part.C = ui::requireNumber(t81);
            part.H = ui::requireNumber(t86);
            part.b = ui::requireNumber(t87);
            part.c = ui::requireNumber(t80);
            part.k = ui::requireNumber(t84);
            part.density = ui::requireNumber(density);
            ui::writeNumber(output, parts::weightInUnits<double>(
                                        units, [&](LengthUnit unit) { return valveBodyWeight(part, unit); }));
        });
        parts::clearPanel(valve.clear, {t80, t81, t82, t83, t84, t85, t86, t87, t88, output}, {});
        setDefaultButton(valve.compute, valve.frame());
    }

    // The combined valve: a block on a two-step cylinder, bored through; steel only.
    WeightPanel combined(page, QStringLiteral("Frame1(4)"), QStringLiteral("组合阀重量计算"), LowerPanel,
                         PanelSketch);
    ui::Drawing* e = combined.sketch();
    const Twips block{2000, 700, 3000, 900}, upper{2600, 1600, 1800, 1000}, lower{2200, 2600, 2600, 700};
    for (const Twips& r : {block, upper, lower}) {
        e->rectangle(r);
        ui::hatch(e, r, ui::HatchDirection::Rising, 300);
    }
    e->dashedLine(3300, 700, 3300, 3300).dashedLine(3700, 700, 3700, 3300).dashedLine(3500, 500, 3500, 3500);
    // A diameter carries "Φ" here.
    auto phi = [&](const char* name, int x0, int x1, int y) {
        auto* box = combined.dimension(name, x0, y, x1, y);
        combined.sketchLabel(QStringLiteral("Φ"), (x0 + x1) / 2 - parts::DimensionBoxWidth / 2 - 195,
                             y - ui::grid::BoxHeight / 2 + ui::grid::LabelDrop, 195);
        return box;
    };
    auto* z = combined.box("z", 2300, 200);
    combined.sketchLabel(QStringLiteral("X"), 3150, 245, 200);
    auto* x = combined.box("x", 3400, 200);
    e->arrow(3250, 515, 3250, 700);
    auto* c = phi("c", 3300, 3700, 1100);
    auto* b = phi("b", 2600, 4400, 2050);
    auto* n = phi("n", 2200, 4800, 3500);
    auto* v = combined.dimension("v", 1300, 700, 1300, 3300);
    e->line(1100, 700, 2000, 700).line(1100, 3300, 2200, 3300);
    auto* a = combined.dimension("a", 5700, 1600, 5700, 3300);
    auto* s = combined.dimension("s", 6600, 2600, 6600, 3300);
    e->line(4400, 1600, 5900, 1600).line(4800, 2600, 6800, 2600).line(4800, 3300, 6800, 3300);
    combined.sketchLabel(QStringLiteral("上部是长方体"), 5300, 800, 1600);
    combined.sketchLabel(QStringLiteral("下部是圆柱体`"), 7000, 1900, 1800);
    combined.column({.output = "m",
                     .density = nullptr,
                     .compute = "Command2q",
                     .computeCaption = QStringLiteral("计算"),
                     .clear = "Command1q",
                     .weightCaption = true,
                     .weightCaptionText = QStringLiteral("重量：(Kg)"),
                     .formatsItself = false,
                     .clearCaption = QStringLiteral("清除")},
                    420);
    {
        auto* output = combined.output;
        ui::onClick(combined.compute, [=] {
            CombinedValve part{};
            part.z = ui::requireNumber(z);
            part.x = ui::requireNumber(x);
            part.v = ui::requireNumber(v);
            part.a = ui::requireNumber(a);
            part.s = ui::requireNumber(s);
            part.n = ui::requireNumber(n);
            part.b = ui::requireNumber(b);
            part.c = ui::requireNumber(c);
            ui::writeNumber(output, combinedValveWeight(part), "0.0");
        });
        parts::clearPanel(combined.clear, {z, x, c, v, b, n, output, a, s}, {});
        setDefaultButton(combined.compute, combined.frame());
    }
    ui::readingTabOrder(page, {valve.output, combined.output});
}

}  // namespace varnuk
