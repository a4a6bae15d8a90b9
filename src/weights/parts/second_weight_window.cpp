/*
 * Builds the second weight window, a tab dialog of seven pages, and fills the first three of them:
 * bored sleeves, a stepped shaft with a flanged part, and two valves. A page holds two panels, and
 * a panel is made in a fixed order: the sketch with its dimension boxes, then the column that
 * supplies weight box, density, units and buttons, then the click handler. On a click the handler
 * copies the boxes into a part structure, checks it, has a formula weigh it and writes the result.
 * The entered values live in the boxes alone, and the handlers hold pointers to these, not to the
 * panels, which are locals of the page methods.
 */
#include "weights/parts/second_weight_window.h"

#include "common/numbers.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/sections.h"
#include "ui/window_helpers.h"
#include "weights/parts/second_weight_formulas.h"
#include "weights/parts/weight_panel_frames.h"

namespace varnuk {

using parts::LowerPanel;
using parts::PanelSketch;
using parts::SectionSketch;
using parts::UpperPanel;
using parts::WeightPanel;
using ui::Twips;
namespace grid = ui::grid;

// The tab dialog has to exist before the pages, and a page is added to it before its builder runs,
// because builders look up the window through the page. The order of the calls is the order of the
// tabs; the window opens on the first.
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

// Both sleeves have one outside diameter over their whole length and differ in the steps of the
// bore. The upper one is calculated in float, the lower one in double, from the reading of the
// boxes to the weight.
void Form17::buildSleevesPage(QWidget* page) {
    // The sleeve with a bore of two steps.
    WeightPanel two(page, QStringLiteral("Frame3"), {}, UpperPanel, PanelSketch);
    const int a = 1800;
    // The steps are length, outside radius and bore radius, set off from x 1500, so that s.x(1) is
    // 3700 and s.x(2) is 7300. The outside radius is the same in both, as only the bore changes.
    SectionSketch s(two, 1500, a, {{2200, 1000, 750}, {3600, 1000, 500}});
    auto* txtt30 = s.diameter("txtt30", s.x(0) - 500, 1000);
    auto* txtt31 = s.diameter("txtt31", s.x(0) + 1100, 750);
    auto* txtt32 = s.diameter("txtt32", s.x(1) + 2200, 500);
    // Just the first bore step has a length box. The second takes what is left of the overall
    // length in txtt36: 360 overall with a first step of 220 leaves 140.
    auto* txtt35 = s.boreLength("txtt35", s.x(0), s.x(1), 750, a - 1000 - 400);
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
        // The outside diameter and the overall length are read as sizes, so there is a body to
        // weigh and requireSomeSection isn't called. The bore's diameters and its depth are
        // amounts, since a sleeve may lack a step. The shape is checked before the formula sees
        // it.
        ui::onClick(two.compute, [=, units = two.units] {
            TwoBoreSleeve part{};
            part.D = ui::lenientReadSingleSize(txtt30);
            part.d1 = ui::lenientReadSingleAmount(txtt31);
            part.l1 = ui::lenientReadSingleAmount(txtt35);
            part.d2 = ui::lenientReadSingleAmount(txtt32);
            part.L = ui::lenientReadSingleSize(txtt36);
            part.density = ui::lenientReadSingleSize(density);
            requireShape(part);
            ui::writeBlankLedSize(output, parts::weightInUnits<float>(units, [&](LengthUnit unit) {
                                      return twoBoreSleeveWeight(part, unit);
                                  }));
        });
        // The density box txtt34 is left out of the list and keeps its value for the next sleeve.
        parts::clearPanel(two.clear, {txtt30, txtt31, txtt32, txtt35, txtt36, output}, {});
        setDefaultButton(two.compute, two.frame());
    }

    // The sleeve with a bore of three steps.
    WeightPanel three(page, QStringLiteral("Frame7"), {}, LowerPanel, PanelSketch);
    // The axis is lower than in the sketch above, at 2200, because two rows of bore depths stand
    // over this part, at 800 and at 350.
    const int b = 2200;
    SectionSketch t(three, 1500, b, {{1600, 1000, 800}, {1700, 1000, 650}, {2500, 1000, 500}});
    auto* txtText33 = t.diameter("txtText33", t.x(0) - 500, 1000);
    auto* txtText32 = t.diameter("txtText32", t.x(0) + 800, 800);
    auto* txtText36 = t.diameter("txtText36", t.x(1) + 850, 650);
    auto* txtText34 = t.diameter("txtText34", t.x(2) + 1250, 500);
    auto* txtText35 = t.boreLength("txtText35", t.x(0), t.x(1), 800, b - 1000 - 400);
    // This depth is measured from the left face and so contains the first one. With 40 in
    // txtText35 and 100 in txtText37 the middle step is 60 long, not 100.
    auto* txtText37 = t.boreLength("txtText37", t.x(0), t.x(2), 650, b - 1000 - 850);
    auto* txtText31 = t.length("txtText31", t.x(0), t.x(3), b + 1000 + 400);
    three.sketch()
        ->line(t.x(0) - 700, b - 1000, t.x(0), b - 1000)
        .line(t.x(0) - 700, b + 1000, t.x(0), b + 1000);
    // With formatsItself off the weight box doesn't format its own text, so the handler has to do
    // it after writing the weight. The sleeve above leaves the setting alone and needs no such
    // step.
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
            part.D = ui::lenientReadSize(txtText33);
            part.L = ui::lenientReadSize(txtText31);
            part.d1 = ui::lenientReadAmount(txtText32);
            part.l1 = ui::lenientReadAmount(txtText35);
            part.d2 = ui::lenientReadAmount(txtText36);
            part.l2 = ui::lenientReadAmount(txtText37);
            part.d3 = ui::lenientReadAmount(txtText34);
            part.density = ui::lenientReadSize(density);
            requireShape(part);
            ui::writeBlankLedSize(output, parts::weightInUnits<double>(units, [&](LengthUnit unit) {
                                      return threeStepBoreSleeveWeight(part, unit);
                                  }));
            // Has to follow the writing of the weight, because it reshapes the text that is in the
            // box.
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
    // The shaft has three outside steps but is drawn in four pieces. The thick middle one, radius
    // 1000, is split at s.x(2), where the bore goes from 600 to 500. Lengths on the outside
    // therefore run from s.x(1) to s.x(3), while the first bore runs from s.x(0) to s.x(2).
    SectionSketch s(shaft, 1200, a,
                    {{2000, 850, 600}, {1200, 1000, 600}, {800, 1000, 500}, {2000, 750, 500}});
    auto* txtt60 = s.diameter("txtt60", s.x(0) + 400, 850);
    auto* txtt61 = s.diameter("txtt61", s.x(0) + 1450, 600);
    auto* txtt62 = s.diameter("txtt62", s.x(1) + 500, 1000);
    auto* txtt64 = s.diameter("txtt64", s.x(3) + 500, 500);
    auto* txtt65 = s.diameter("txtt65", s.x(3) + 1500, 750);
    auto* txtt67 = s.length("txtt67", s.x(0), s.x(1), a - 1000 - 400);
    // l2's box left of the extension line that lb's dimension over it comes down on.
    auto* txtt68 = s.length("txtt68", s.x(1), s.x(3), a - 1000 - 400, {}, (s.x(1) + s.x(2)) / 2);
    // The bore's depth goes in a row of its own at 250, above the outside lengths at 700, since it
    // ends in the middle of the second step and would overlap their dimension lines.
    auto* txtt66 = s.boreLength("txtt66", s.x(0), s.x(2), 600, a - 1000 - 850);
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
        // The overall length and the density are sizes; the steps are amounts, so that a shaft of
        // one or two steps can be weighed with the other boxes left out.
        ui::onClick(shaft.compute, [=, units = shaft.units] {
            SteppedBoredShaft part{};
            part.D1 = ui::lenientReadSingleAmount(txtt60);
            part.l1 = ui::lenientReadSingleAmount(txtt67);
            part.D2 = ui::lenientReadSingleAmount(txtt62);
            part.l2 = ui::lenientReadSingleAmount(txtt68);
            part.D3 = ui::lenientReadSingleAmount(txtt65);
            part.L = ui::lenientReadSingleSize(txtt69);
            part.d1 = ui::lenientReadSingleAmount(txtt61);
            part.lb = ui::lenientReadSingleAmount(txtt66);
            part.d2 = ui::lenientReadSingleAmount(txtt64);
            part.density = ui::lenientReadSingleSize(density);
            // With the outside diameters all optional, the three pairs of diameter and length are
            // checked together before the shape. The third step has no length box and gets the
            // remainder: 300 overall with 80 and 90 gives 130.
            parts::requireSomeSection(
                {{part.D1, part.l1}, {part.D2, part.l2}, {part.D3, part.L - part.l1 - part.l2}});
            requireShape(part);
            ui::writeBlankLedSize(output, parts::weightInUnits<float>(units, [&](LengthUnit unit) {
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
    // The bore's depth and the overall length both under the part, clear of the flange.
    const int b = 1600;
    // The fourth number of the first step is the radius on which the flange's holes stand; the
    // other steps have none. As with the shaft, the hub behind the flange is one outside step,
    // split at f.x(2) where the bore narrows from 650 to 500.
    SectionSketch f(flanged, 1500, b, {{900, 1100, 650, 900}, {1400, 850, 650}, {3200, 850, 500}});
    auto* txtwg2 = f.diameter("txtwg2", f.x(0) + 450, 1100);
    // The two bore diameters and the bore's depth start at 0, so a part without a bore can be
    // weighed without touching them. AboveAxis is spelled out here because the starting text comes
    // after it in the parameter list.
    auto* txtwg3 = f.diameter("txtwg3", f.x(1) + 700, 650, parts::AboveAxis, QStringLiteral("0"));
    auto* txtwg5 = f.diameter("txtwg5", f.x(2) + 1000, 850);
    auto* txtwg4 = f.diameter("txtwg4", f.x(2) + 2300, 500, parts::AboveAxis, QStringLiteral("0"));
    auto* txtwg1 = f.length("txtwg1", f.x(0), f.x(1), b - 1100 - 350);
    auto* txtwg6 = f.boreLength("txtwg6", f.x(0), f.x(2), 650, b + 1100 + 300, QStringLiteral("0"));
    auto* txtwg7 = f.length("txtwg7", f.x(0), f.x(3), b + 1100 + 750);
    // The leader runs from the boxes at the top to the upper hole, hence -1 for the side.
    auto [txtwg01, txtwg02] =
        flanged.flangeHoles("txtwg01", "txtwg02", f.x(2) + 800, 250, f.x(0) + 650, f.holeEdge(0, -1), false);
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
        // The flange and the hub may each be missing, which is why their diameters are amounts and
        // requireSomeSection looks at both. The hub's length is the overall length less the
        // flange: 200 and 30 leave 170.
        ui::onClick(flanged.compute, [=, units = flanged.units] {
            FlangedPart part{};
            part.Df = ui::lenientReadSingleAmount(txtwg2);
            part.T = ui::lenientReadSingleAmount(txtwg1);
            part.Db = ui::lenientReadSingleAmount(txtwg5);
            part.L = ui::lenientReadSingleSize(txtwg7);
            part.d1 = ui::lenientReadSingleAmount(txtwg3);
            part.l1 = ui::lenientReadSingleAmount(txtwg6);
            part.d2 = ui::lenientReadSingleAmount(txtwg4);
            part.n = ui::lenientReadSingleAmount(txtwg01);
            part.h = ui::lenientReadSingleAmount(txtwg02);
            part.density = ui::lenientReadSingleSize(density);
            parts::requireSomeSection({{part.Df, part.T}, {part.Db, part.L - part.T}});
            requireShape(part);
            ui::writeBlankLedSize(output, parts::weightInUnits<float>(units, [&](LengthUnit unit) {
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

// Builds the valve body above and the combined valve below. Both sections are put together from
// rectangles, as their parts cross or are stacked and don't fit the stepped outline of
// SectionSketch.
void Form17::buildValvesPage(QWidget* page) {
    // The valve body in section, one part: a run between two flanges, crossed by a vertical body
    // bored from the top; the run's bore stops on either side of the vertical one.
    WeightPanel valve(page, QStringLiteral("Frame5(1)"), QStringLiteral("阀门重量计算"), UpperPanel,
                      PanelSketch);
    ui::Drawing* d = valve.sketch();
    // The run's bore is wide enough for B's and b's boxes to stand in it above the axis; the vertical
    // bore ends over the run, so that k's extension line runs clear of it.
    const Twips leftFlange{1100, 1000, 400, 2000}, rightFlange{6700, 1000, 400, 2000},
        run{1500, 1300, 5200, 1400}, vertical{3400, 600, 1600, 2100};
    // The vertical bore ends at 1150, 150 above the top of the run at 1300, and the run's bores
    // end at 3750 and 4650, the vertical bore's sides. The rectangles below take their edges from
    // these constants, so the openings move together.
    constexpr int BoreLeft = 3750, BoreRight = 4650, BoreBottom = 1150;
    const Twips leftRunBore{1100, 1500, BoreLeft - 1100, 1000},
        rightRunBore{BoreRight, 1500, 7100 - BoreRight, 1000},
        verticalBore{BoreLeft, 600, BoreRight - BoreLeft, BoreBottom - 600};
    // The first list is solid, the second is cut out of it. The vertical body ends at 600 + 2100 =
    // 2700, the same as the run's bottom at 1300 + 1400, so the lower edge is one straight line.
    ui::section(d, {leftFlange, rightFlange, run, vertical}, {leftRunBore, rightRunBore, verticalBore});
    d->dashedLine(800, 2000, 7400, 2000).dashedLine(4200, 480, 4200, BoreBottom + 120);
    // L and T under the flanges.
    d->line(1100, 3060, 1100, 3540).line(7100, 3060, 7100, 3540).line(6700, 3060, 6700, 3190);
    auto* t85 = valve.dimension("t85", 1100, 3450, 7100, 3450);
    auto* t82 = valve.dimensionBeyond("t82", 6700, 3100, 7100, 3100);
    // F at the left, its box above the run's centre line.
    d->line(450, 1000, 1040, 1000).line(450, 3000, 1040, 3000);
    // The dimension line and its box are placed separately because the box can't stand in the
    // middle: that is at y 2000, where the centre line passes.
    valve.dimensionLine(650, 1000, 650, 3000, 0);
    auto* t88 = valve.boxAt("t88", 650, 1400, {}, parts::DiameterMark);
    // B across the run, b across its bore; C over the vertical body, c beside its mouth.
    auto* t83 = valve.diameterAcross("t83", 2700, 2000, 700);
    auto* t87 = valve.diameterAcross("t87", 6000, 2000, 500);
    d->line(3400, 540, 3400, 240).line(5000, 540, 5000, 240);
    auto* t81 = valve.dimension("t81", 3400, 330, 5000, 330, true);
    // c's box out beyond the vertical body's wall.
    auto* t80 = valve.dimensionBeyond("t80", BoreLeft, 850, BoreRight, 850, parts::DiameterMark,
                                      vertical.left + vertical.width - BoreRight + 90);
    // k, from the top face to the bottom of the vertical bore, and H, from the top face to the run's
    // bottom face, at the left of the vertical body.
    d->line(3340, 600, 1910, 600).line(BoreLeft - 60, BoreBottom, 2860, BoreBottom);
    valve.dimensionLine(2950, 600, 2950, BoreBottom, 0);
    auto* t84 = valve.boxAt("t84", 2950, (600 + BoreBottom) / 2);
    // The line spans the whole height from 600 to 2700, but the box is put at 1000, over the run,
    // whose hatching starts at 1300.
    valve.dimensionLine(2000, 600, 2000, 2700, 0);
    auto* t86 = valve.boxAt("t86", 2000, 1000);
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
        // Single letters in the sketch's comments are matched to the boxes here, so a box that is
        // moved in the sketch must keep its field. Both bores and the flanges are amounts, while
        // the sizes of the run and of the vertical body are required. The check of the shape comes
        // before the weighing.
        ui::onClick(valve.compute, [=, units = valve.units] {
            ValveBody part{};
            part.L = ui::requireSize(t85);
            // The end flanges may be left out; the run and the vertical body are the valve.
            part.F = ui::requireAmount(t88);
            part.T = ui::requireAmount(t82);
            part.B = ui::requireSize(t83);
            part.C = ui::requireSize(t81);
            part.H = ui::requireSize(t86);
            part.b = ui::requireAmount(t87);
            part.c = ui::requireAmount(t80);
            part.k = ui::requireAmount(t84);
            part.density = ui::requireSize(density);
            requireShape(part);
            ui::writeSize(output, parts::weightInUnits<double>(
                                      units, [&](LengthUnit unit) { return valveBodyWeight(part, unit); }));
        });
        // The density in t89 is kept, as in the other panels with a density box.
        parts::clearPanel(valve.clear, {t80, t81, t82, t83, t84, t85, t86, t87, t88, output}, {});
        setDefaultButton(valve.compute, valve.frame());
    }

    // The combined valve in section: a block on a two-step cylinder, bored through; steel only.
    WeightPanel combined(page, QStringLiteral("Frame1(4)"), QStringLiteral("组合阀重量计算"), LowerPanel,
                         PanelSketch);
    ui::Drawing* e = combined.sketch();
    // The bore is wide enough for the diameters' boxes to stand in it, each on its own line, with the
    // bore's arrows inside it: no line runs through a wall to reach a box.
    const Twips block{2000, 700, 3000, 900}, upper{2300, 1600, 2400, 1000}, lower{2100, 2600, 2800, 700},
        bore{2750, 700, 1500, 2600};
    // The block, the upper cylinder and the lower one touch at y 1600 and 2600 without a gap, and
    // one bore from 700 to 3300 is cut through the three.
    ui::section(e, {block, upper, lower}, {bore});
    e->dashedLine(3500, 600, 3500, 3400);
    // A diameter carries "Φ" here.
    const QString phi = QStringLiteral("Φ");
    // The section shows just one side of the block, so both sides are asked for in a note over it,
    // written as one box X the other, with an arrow down to the block's top face.
    auto* z = combined.box("z", 2300, 200);
    combined.sketchLabel(QStringLiteral("X"), 3150, 245, 200);
    auto* x = combined.box("x", 3400, 200);
    e->arrow(2700, 515, 2700, 700);
    // The bore and the upper cylinder across the part, their boxes in the bore, where the axis breaks
    // for them; the lower one under it all.
    const int axis = bore.left + bore.width / 2;
    // Draws the line across the feature, clears a space of the box's size around the axis and puts
    // the box there. The axis is drawn earlier, so without the clearing its dashes would run
    // through the box. The callers choose y within the height of the feature that is measured.
    const auto acrossInBore = [&](const char* name, const Twips& feature, int y) {
        combined.dimensionLine(feature.left, y, feature.left + feature.width, y,
                               parts::WeightPanel::coveredAlong(true, true));
        e->knockOut({axis - parts::DimensionBoxWidth / 2, y - ui::grid::BoxHeight / 2,
                     parts::DimensionBoxWidth, ui::grid::BoxHeight});
        return combined.boxAt(name, axis, y, {}, phi);
    };
    auto* c = acrossInBore("c", bore, 1100);
    auto* b = acrossInBore("b", upper, 2100);
    e->line(2100, 3360, 2100, 3590).line(4900, 3360, 4900, 3590);
    combined.dimensionLine(2100, 3500, 4900, 3500, parts::WeightPanel::coveredAlong(true, true));
    // n's box right of the axis, whose centre line comes out under the cylinder.
    auto* n = combined.boxAt("n", 4200, 3500, {}, phi);
    auto* v = combined.dimension("v", 700, 700, 700, 3300);
    e->line(610, 700, 1940, 700).line(610, 3300, 2040, 3300);
    // a's box above the step of the cylinder, whose extension line crosses a's line.
    combined.dimensionLine(5700, 1600, 5700, 3300, 0);
    auto* a = combined.boxAt("a", 5700, 2100);
    // The lower step from 2600 to 3300 is also part of the height measured at x 5700, which runs
    // from 1600 to 3300. The two values overlap and aren't added up.
    auto* s = combined.dimension("s", 6600, 2600, 6600, 3300);
    e->line(4760, 1600, 5900, 1600).line(4960, 2600, 6800, 2600).line(4960, 3300, 6800, 3300);
    combined.sketchLabel(QStringLiteral("上部是长方体"), 5300, 800, 1600);
    combined.sketchLabel(QStringLiteral("下部是圆柱体`"), 7000, 1900, 1800);
    // A null density leaves this column without a density box, and no units are named either. The
    // handler therefore calls the formula directly and not through weightInUnits.
    combined.column({.output = "m",
                     .density = nullptr,
                     .compute = "Command2q",
                     .computeCaption = QStringLiteral("计算"),
                     .clear = "Command1q",
                     .weightCaption = true,
                     .weightCaptionText = QStringLiteral("重量：(Kg)"),
                     .unitAfterWeight = false,
                     .formatsItself = false,
                     .clearCaption = QStringLiteral("清除")},
                    420);
    {
        auto* output = combined.output;
        // The overall height is the one required size. The block and both cylinders are amounts,
        // so a valve can be made up of fewer than three pieces.
        ui::onClick(combined.compute, [=] {
            CombinedValve part{};
            part.z = ui::requireAmount(z);
            part.x = ui::requireAmount(x);
            part.v = ui::requireSize(v);
            part.a = ui::requireAmount(a);
            part.s = ui::requireAmount(s);
            part.n = ui::requireAmount(n);
            part.b = ui::requireAmount(b);
            part.c = ui::requireAmount(c);
            // The heights are taken from nested dimensions. With 260 overall, 170 for both
            // cylinders and 70 for the lower one, the block is 90 high, the upper cylinder 100 and
            // the lower 70. The block's section is a product of two sides, hence three values in
            // its entry.
            parts::requireSomeSection(
                {{part.z, part.x, part.v - part.a}, {part.b, part.a - part.s}, {part.n, part.s}});
            requireShape(part);
            // The pattern is passed along with the weight because this box doesn't format itself.
            // It asks for one decimal.
            ui::writeSize(output, combinedValveWeight(part), "0.0");
        });
        parts::clearPanel(combined.clear, {z, x, c, v, b, n, output, a, s}, {});
        setDefaultButton(combined.compute, combined.frame());
    }
    ui::readingTabOrder(page, {valve.output, combined.output});
}

}  // namespace varnuk
