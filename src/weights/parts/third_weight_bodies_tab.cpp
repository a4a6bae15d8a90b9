// The ring, sleeve, trapezoid plate, cones, combination valve, plate cut by a flat and rotary body of
// the third weight window.
#include "common/checked.h"
#include "common/numbers.h"
#include "ui/events.h"
#include "ui/hatching.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"
#include "weights/parts/circular_segment.h"
#include "weights/parts/third_weight_formulas.h"
#include "weights/parts/third_weight_window.h"
#include "weights/parts/weight_panel_frames.h"

namespace varnuk {

using parts::SectionSketch;
using parts::WeightPanel;
using ui::lenientReadSingle;
using ui::Twips;
namespace grid = ui::grid;

namespace {

// A truncated cone on its axis, the larger end at the bottom, with its bore dashed.
void drawCone(ui::Drawing* d, int axis, int top, int bottom, int topRadius, int bottomRadius, int bore) {
    d->line(axis - topRadius, top, axis + topRadius, top)
        .line(axis - bottomRadius, bottom, axis + bottomRadius, bottom);
    d->line(axis - topRadius, top, axis - bottomRadius, bottom)
        .line(axis + topRadius, top, axis + bottomRadius, bottom);
    d->dashedLine(axis - bore, top, axis - bore, bottom).dashedLine(axis + bore, top, axis + bore, bottom);
    d->dashedLine(axis, top - 200, axis, bottom + 200);
}

}  // namespace

void Form39::buildRingAndSleevePage(QWidget* page) {
    // The ring of round section: its face with the mean circle, and a section through it.
    WeightPanel ring(page, QStringLiteral("Frame3"), QStringLiteral("圆环重量计算"), {120, 120, 12120, 2880},
                     {120, 240, 9000, 2580});
    ui::Drawing* d = ring.sketch();
    d->ellipse({900, 150, 2300, 2300}).ellipse({1500, 750, 1100, 1100});
    d->dashedLine(2050, 50, 2050, 2550).dashedLine(800, 1300, 3300, 1300);
    d->dashedLine(1200, 1300, 2050, 450);
    d->ellipse({5400, 150, 600, 600}).ellipse({5400, 1850, 600, 600});
    ui::hatch(d, {5500, 250, 400, 400}, ui::HatchDirection::Rising, 120);
    ui::hatch(d, {5500, 1950, 400, 400}, ui::HatchDirection::Rising, 120);
    d->dashedLine(5700, 50, 5700, 2550);
    auto* A1 = ring.dimension("A1", 1200, 1300, 2900, 1300, true);
    auto* A2 = ring.dimension("A2", 6000, 150, 6000, 750, true);
    d->line(5700, 150, 6200, 150).line(5700, 750, 6200, 750);
    ring.column({.output = "AA",
                 .density = "A0",
                 .densityNote = false,
                 .compute = "CommandA",
                 .formatsItself = false},
                420);
    ring.density->setText(QString());
    {
        auto* output = ring.output;
        auto* density = ring.density;
        ui::onClick(ring.compute, [=] {
            const double weight =
                ringWeight(ui::requireNumber(A1), ui::requireNumber(A2), ui::requireNumber(density));
            ui::writeNumber(output, weight);
            ui::formatOwnText(output, parts::WeightPattern);
        });
        setDefaultButton(ring.compute, ring.frame());
    }

    // The sleeve with a bore of three steps; the middle one takes the rest of the length.
    WeightPanel sleeve(page, QStringLiteral("Frame1(1)"), {}, {120, 3120, 12120, 5160},
                       {120, 240, 9000, 4800});
    const int a = 2300;
    SectionSketch s(sleeve, 1200, a, {{1500, 1300, 750}, {3000, 1300, 450}, {1500, 1300, 600}});
    auto* txtI4 = s.diameter("txtI4", s.x(1) + 800, 1300);
    auto* txtI1 = s.diameter("txtI1", s.x(0) + 750, 750);
    auto* txtI2 = s.diameter("txtI2", s.x(1) + 2200, 450);
    auto* txtI3 = s.diameter("txtI3", s.x(2) + 750, 600);
    auto* txtI5 = s.boreLength("txtI5", s.x(0), s.x(1), 750, a - 1300 - 450);
    auto* txtI6 = s.boreLength("txtI6", s.x(2), s.x(3), 600, a - 1300 - 450);
    auto* txtI7 = s.length("txtI7", s.x(0), s.x(3), a + 1300 + 450);
    sleeve.column({.output = "txtII1",
                   .density = "txtI01",
                   .millimetre = "OptionI",
                   .inch = "OptionII",
                   .millimetreCaption = QStringLiteral("mm"),
                   .compute = "Commandi",
                   .clear = "Commandi1",
                   .pattern = "0.00"},
                  600);
    {
        auto* output = sleeve.output;
        auto* density = sleeve.density;
        ui::onClick(sleeve.compute, [=, units = sleeve.units] {
            ThreeBoreSleeve part{};
            part.I1 = lenientReadSingle(txtI1);
            part.I2 = lenientReadSingle(txtI2);
            part.I3 = lenientReadSingle(txtI3);
            part.I4 = lenientReadSingle(txtI4);
            part.I5 = lenientReadSingle(txtI5);
            part.I6 = lenientReadSingle(txtI6);
            part.I7 = lenientReadSingle(txtI7);
            part.density = ui::lenientRead(density);
            parts::writeWeight(output, parts::weightInUnits<float>(units, [&](LengthUnit unit) {
                                   return threeBoreSleeveWeight(part, unit);
                               }));
        });
        parts::clearPanel(sleeve.clear, {txtI1, txtI2, txtI3, txtI4, txtI5, txtI6, txtI7, output}, {});
        setDefaultButton(sleeve.compute, sleeve.frame());
    }
    ui::readingTabOrder(page, {ring.output, sleeve.output});
}

void Form39::buildConesPage(QWidget* page) {
    // The trapezoid plate, drawn by its outline.
    WeightPanel plate(page, QStringLiteral("Frame1(7)"), QStringLiteral("梯形产品"), {120, 120, 12120, 2760},
                      {120, 240, 9000, 2460});
    ui::Drawing* d = plate.sketch();
    d->line(2000, 600, 4400, 600)
        .line(1200, 1900, 5200, 1900)
        .line(2000, 600, 1200, 1900)
        .line(4400, 600, 5200, 1900);
    auto* txtw50 = plate.dimension("txtw50", 2000, 270, 4400, 270);
    auto* txtw53 = plate.dimension("txtw53", 1200, 2230, 5200, 2230);
    auto* txtw51 = plate.dimension("txtw51", 5900, 600, 5900, 1900);
    d->line(4400, 600, 6100, 600).line(5200, 1900, 6100, 1900);
    plate.sketchLabel(QStringLiteral("输入厚度"), 6700, 1105, 1000);
    auto* txtw52 = plate.box("txtw52", 7750, 1060);
    plate.column({.output = "txtw55", .density = "txtw54", .compute = "Commandw10", .pattern = "0.00"}, 360);
    {
        auto* output = plate.output;
        auto* density = plate.density;
        ui::onClick(plate.compute, [=] {
            TrapezoidPlate part{};
            part.w50 = lenientReadSingle(txtw50);
            part.w51 = lenientReadSingle(txtw51);
            part.w52 = lenientReadSingle(txtw52);
            part.w53 = lenientReadSingle(txtw53);
            part.w54 = lenientReadSingle(density);
            parts::writeWeight(output, trapezoidPlateWeight(part));
        });
        setDefaultButton(plate.compute, plate.frame());
    }

    // The two cones side by side, each its own panel.
    auto* cones = ui::frame(page, QStringLiteral("Frame1(2)"), {}, {120, 3000, 12120, 5280});
    constexpr int ConeColumnLeft = 3550;
    constexpr int ConeColumnWidth = 2200;
    // The row the column leaves for the units: under the weight and the specific gravity.
    constexpr int UnitRow = 600 + grid::WideRowPitch + grid::RowPitch;

    WeightPanel byDiameters(cones, QStringLiteral("FrameU"), {}, {60, 180, 5940, 5040},
                            {60, 180, 3450, 4800});
    ui::Drawing* u = byDiameters.sketch();
    drawCone(u, 1500, 900, 3900, 700, 1200, 250);
    auto* txtU1 = byDiameters.dimension("txtU1", 800, 560, 2200, 560, true);
    auto* txtU3 = byDiameters.dimension("txtU3", 300, 4250, 2700, 4250, true);
    auto* txtU2 = byDiameters.dimension("txtU2", 1250, 2400, 1750, 2400, true);
    auto* txtU4 = byDiameters.dimension("txtU4", 3000, 900, 3000, 3900);
    u->line(2200, 900, 3200, 900).line(2700, 3900, 3200, 3900);
    byDiameters.controls({.output = "txtUU1",
                          .density = "txtU01",
                          .densityNote = false,
                          .unitRowOfItsOwn = true,
                          .compute = "CommandU",
                          .computeCaption = QStringLiteral("计算"),
                          .clear = "CommandUU",
                          .clearCaption = QStringLiteral("清除")},
                         ConeColumnLeft, 600, ConeColumnWidth);
    // Two independent check boxes, not an option pair: both ticked give the inch weight, neither 0.
    auto* CheckU = ui::checkBox(byDiameters.frame(), QStringLiteral("CheckU"), QStringLiteral("mm"),
                                {ConeColumnLeft, UnitRow, 1000, grid::BoxHeight}, true);
    auto* CheckUU = ui::checkBox(byDiameters.frame(), QStringLiteral("CheckUU"), QStringLiteral("英寸"),
                                 {ConeColumnLeft + 1100, UnitRow, 1100, grid::BoxHeight});
    {
        auto* output = byDiameters.output;
        auto* density = byDiameters.density;
        ui::onClick(byDiameters.compute, [=] {
            ConeByDiameters part{};
            part.U1 = lenientReadSingle(txtU1);
            part.U2 = lenientReadSingle(txtU2);
            part.U3 = lenientReadSingle(txtU3);
            part.U4 = lenientReadSingle(txtU4);
            part.density = lenientReadSingle(density);
            double weight = 0;
            if (CheckU->isChecked()) weight = coneByDiametersWeight(part, LengthUnit::Millimetre);
            if (CheckUU->isChecked()) weight = coneByDiametersWeight(part, LengthUnit::Inch);
            parts::writeWeight(output, weight);
        });
        parts::clearPanel(byDiameters.clear, {txtU1, txtU2, txtU3, txtU4, output}, {});
        setDefaultButton(byDiameters.compute, byDiameters.frame());
    }

    WeightPanel byAngle(cones, QStringLiteral("FrameB"), {}, {6120, 180, 5940, 5040}, {60, 180, 3450, 4800});
    ui::Drawing* b = byAngle.sketch();
    drawCone(b, 1500, 1300, 3900, 700, 1200, 250);
    b->line(1000, 1300, 1000, 3900);
    auto* txtB4 = byAngle.dimension("txtB4", 300, 4250, 2700, 4250, true);
    auto* txtB2 = byAngle.dimension("txtB2", 1250, 2500, 1750, 2500, true);
    auto* txtB3 = byAngle.dimension("txtB3", 3000, 1300, 3000, 3900);
    b->line(2200, 1300, 3200, 1300).line(2700, 3900, 3200, 3900);
    byAngle.sketchLabel(QStringLiteral("圆锥半角"), 100, 300, 1000);
    auto* txtb1 = byAngle.box("txtb1", 1100, 260);
    byAngle.sketchLabel(QStringLiteral("°"), 1900, 300, 200);
    b->arrow(1500, 575, 1050, 1700);
    byAngle.controls({.output = "txtbb1",
                      .density = "txtb01",
                      .densityNote = false,
                      .millimetre = "Optionb",
                      .inch = "Optionbb",
                      .millimetreCaption = QStringLiteral("mm"),
                      .compute = "Commandb",
                      .computeCaption = QStringLiteral("计算"),
                      .clear = "Commandbb",
                      .clearCaption = QStringLiteral("清除")},
                     ConeColumnLeft, 600, ConeColumnWidth);
    {
        auto* output = byAngle.output;
        auto* density = byAngle.density;
        ui::onClick(byAngle.compute, [=, units = byAngle.units] {
            ConeByHalfAngle part{};
            part.B2 = lenientReadSingle(txtB2);
            part.B3 = lenientReadSingle(txtB3);
            part.B4 = lenientReadSingle(txtB4);
            part.halfAngle = lenientReadSingle(txtb1);
            part.density = lenientReadSingle(density);
            parts::writeWeight(output, parts::weightInUnits<double>(units, [&](LengthUnit unit) {
                                   return coneByHalfAngleWeight(part, unit);
                               }));
        });
        parts::clearPanel(byAngle.clear, {txtb1, txtB2, txtB3, txtB4, output}, {});
        setDefaultButton(byAngle.compute, byAngle.frame());
    }
    ui::readingTabOrder(page, {plate.output, byDiameters.output, byAngle.output});
}

void Form39::buildCombinationValvePage(QWidget* page) {
    WeightPanel panel(page, QStringLiteral("Frame1(4)"), {}, {120, 120, 12120, 8160}, {120, 300, 9000, 7740});
    const int a = 2600;
    SectionSketch s(panel, 900, a, {{2200, 1300, 350}, {1500, 1000, 350}, {2300, 800, 350}});
    ui::Drawing* d = panel.sketch();
    // The flat of the main cylinder, and the radial holes dashed.
    d->line(s.x(0), a - 1000, s.x(1), a - 1000);
    d->dashedLine(s.x(2) + 900, a - 800, s.x(2) + 900, a + 800)
        .dashedLine(s.x(2) + 1300, a - 800, s.x(2) + 1300, a + 800);
    auto* txtq9 = s.diameter("txtq9", s.x(0) + 550, 1300);
    auto* txtq10 = s.diameter("txtq10", s.x(1) + 750, 1000);
    auto* txtq8 = s.diameter("txtq8", s.x(2) + 450, 800, 1300);
    auto* txtq11 = s.diameter("txtq11", s.x(2) + 1900, 350);
    auto* txtq5 = panel.dimension("txtq5", s.x(0) + 1650, a, s.x(0) + 1650, a - 1000);
    auto* txtq2 = s.length("txtq2", s.x(0), s.x(1), a - 1300 - 450);
    auto* txtq12 = s.length("txtq12", s.x(1), s.x(2), a - 1300 - 450);
    auto* txtq6 = panel.dimension("txtq6", s.x(0), a + 1300 + 400, s.x(0) + 1600, a + 1300 + 400);
    auto* txtq1 = s.length("txtq1", s.x(0), s.x(3), a + 1300 + 950);
    // The end view of the main cylinder with its two side flats and side bores.
    const int cx = 7600;
    d->ellipse({cx - 1300, a - 1300, 2600, 2600});
    d->line(cx - 900, a - 930, cx - 900, a + 930).line(cx + 900, a - 930, cx + 900, a + 930);
    d->dashedLine(cx - 900, a + 450, cx + 900, a + 450).dashedLine(cx - 900, a + 750, cx + 900, a + 750);
    d->dashedLine(cx, a - 1500, cx, a + 1500).dashedLine(cx - 1500, a, cx + 1500, a);
    auto* txtQ4 = panel.dimension("txtQ4", cx, a - 500, cx + 900, a - 500);
    auto* txtq7 = panel.dimension("txtq7", cx - 500, a + 450, cx - 500, a + 750, true);
    panel.sketchLabel(QStringLiteral("径向孔"), 300, 5300, 1000);
    auto labelled = [&](const char* name, const QString& caption, int x) {
        panel.sketchLabel(caption, x, 5745, 1000);
        return panel.box(name, x + 1000, 5700);
    };
    auto* txtq14 = labelled("txtq14", QStringLiteral("输入孔数"), 300);
    auto* txtq13 = labelled("txtq13", QStringLiteral("输入孔径"), 2400);
    auto* txtq3 = labelled("txtq3", QStringLiteral("输入孔深"), 4500);

    panel.column({.output = "txtqq",
                  .density = "txtQ20",
                  .compute = "CommandQ",
                  .clear = "CommandQQ",
                  .formatsItself = false},
                 600);
    auto* output = panel.output;
    auto* density = panel.density;
    ui::onClick(panel.compute, [=] {
        CombinationValve part{};
        part.q1 = ui::lenientRead(txtq1);
        part.q2 = ui::lenientRead(txtq2);
        part.q3 = ui::lenientRead(txtq3);
        part.q4 = ui::lenientRead(txtQ4);
        part.q5 = ui::lenientRead(txtq5);
        part.q6 = ui::lenientRead(txtq6);
        part.q7 = ui::lenientRead(txtq7);
        part.q8 = ui::lenientRead(txtq8);
        part.q9 = ui::lenientRead(txtq9);
        part.q10 = ui::lenientRead(txtq10);
        part.q11 = ui::lenientRead(txtq11);
        part.q12 = ui::lenientRead(txtq12);
        part.q13 = ui::lenientRead(txtq13);
        part.q14 = ui::lenientRead(txtq14);
        part.density = ui::lenientRead(density);
        // The weight rounded to three decimals, then shown without trailing zeros: " 12.3".
        parts::writeWeight(output, combinationValveShownWeight(part));
    });
    parts::clearPanel(panel.clear,
                      {txtq1, txtq2, txtq3, txtQ4, txtq5, txtq6, txtq7, txtq8, txtq9, txtq10, txtq11, txtq12,
                       txtq13, txtq14, output},
                      {});
    setDefaultButton(panel.compute, panel.frame());
    ui::readingTabOrder(page, {output});
}

void Form39::buildSegmentPage(QWidget* page) {
    WeightPanel panel(page, QStringLiteral("Frame2(0)"), {}, {120, 120, 12120, 8160}, {120, 300, 7200, 7740});
    ui::Drawing* d = panel.sketch();
    // The disc with the flat at c from its centre; the segment cut off hatched; the prism's side view.
    const int cx = 2600, cy = 3000, r = 1800, c = 700;
    d->ellipse({cx - r, cy - r, 2 * r, 2 * r});
    d->dashedLine(cx - r - 200, cy, cx + r + 200, cy).dashedLine(cx, cy - r - 200, cx, cy + r + 200);
    d->line(cx + c, cy - 1660, cx + c, cy + 1660);
    for (int y = cy - 1500; y <= cy + 1500; y += 300) d->line(cx + c, y, cx + c + 300, y - 300);
    d->line(cx, cy, cx + c, cy - 1660).line(cx, cy, cx + c, cy + 1660);
    auto* P9 = panel.dimension("P9", cx, cy + 900, cx - r, cy + 900);
    panel.sketchLabel(QStringLiteral("输入半径"), cx - r, cy + 1150, 1100);
    auto* P5 = panel.dimension("P5", cx, cy - 450, cx + c, cy - 450);
    panel.sketchLabel(QStringLiteral("输入距离"), cx + 100, cy - 900, 1100);
    d->rectangle({5200, cy - 1660, 1200, 3320});
    auto* P2 = panel.dimension("P2", 5200, cy + 2100, 6400, cy + 2100);
    d->line(5200, cy + 1660, 5200, cy + 2200).line(6400, cy + 1660, 6400, cy + 2200);

    ui::Frame* frame = panel.frame();
    const ui::RowColumns rows{7500, 1200, 8700, 1800, 360};
    auto* P01 = ui::labelledBox(frame, QStringLiteral("P01"), QStringLiteral("输入比重"), 600, rows);
    P01->setText(QStringLiteral("7.85"));
    auto* PP = ui::labelledBox(frame, QStringLiteral("PP"), {}, 600 + grid::WideRowPitch, rows);
    ui::rowLabel(frame, QStringLiteral("Kg"), rows.unitLeft(), 600 + grid::WideRowPitch, 360);
    auto* Text2 = ui::labelledBox(frame, QStringLiteral("Text2"), QStringLiteral("显示角度"),
                                  600 + 2 * grid::WideRowPitch, rows);
    ui::rowLabel(frame, QStringLiteral("°"), rows.unitLeft(), 600 + 2 * grid::WideRowPitch, 360);
    auto* P05 = ui::labelledBox(frame, QStringLiteral("P05"), QStringLiteral("显示弧长"),
                                600 + 3 * grid::WideRowPitch, rows);
    auto* P06 = ui::labelledBox(frame, QStringLiteral("P06"), QStringLiteral("显示弦长"),
                                600 + 4 * grid::WideRowPitch, rows);
    const int buttons = 600 + 5 * grid::WideRowPitch + 120;
    auto* CommandPP = ui::button(frame, QStringLiteral("CommandPP"), QStringLiteral("计 算"),
                                 {rows.boxLeft, buttons, 870, grid::ButtonHeight});
    auto* CommandP0 = ui::button(frame, QStringLiteral("CommandP0"), QStringLiteral("清 除"),
                                 {rows.boxLeft + 930, buttons, 870, grid::ButtonHeight});

    ui::onClick(CommandPP, [=] {
        const SegmentPi pi{3.1415926, 3.1415926};
        // The length and the density are read after the angle is written: tested first, a box that
        // holds no number leaves every box of the panel as it was.
        ui::requireNumbers({P9, P5, P2, P01});
        const double R = ui::requireNumber(P9);
        const double c = ui::requireNumber(P5);
        // The sector is formed from the angle as the box shows it.
        ui::writeNumber(Text2, segmentAngle(R, c, pi.angle));
        const double angle = strictNumber(Text2->str());
        const double t = ui::requireNumber(P2);
        const double density = ui::requireNumber(P01);
        const double weight = segmentPrismWeight(segmentArea(R, c, angle, pi.sector), t, density);
        ui::writeNumber(PP, weight);
        ui::formatOwnText(PP, parts::WeightPattern);
        ui::writeNumber(P05, segmentArc(R, angle), parts::WeightPattern);
        ui::writeNumber(P06, segmentChord(R, c));
    });
    parts::clearPanel(CommandP0, {P9, P5, P2, PP, Text2, P05, P06}, {});
    setDefaultButton(CommandPP, frame);
    ui::readingTabOrder(page, {PP, Text2, P05, P06});
}

void Form39::buildRotaryBodyPage(QWidget* page) {
    WeightPanel panel(page, QStringLiteral("Frame2(3)"), QStringLiteral("旋转体重量"),
                      {120, 120, 12120, 8160}, {120, 300, 9000, 7740});
    const int a = 3000;
    SectionSketch s(panel, 1200, a, {{800, 1500, 400}, {2800, 900, 400}, {1600, 900, 600}, {800, 1300, 600}});
    auto* Text5 = s.diameter("Text5", s.x(0) + 400, 1500);
    auto* Text7 = s.diameter("Text7", s.x(1) + 900, 900);
    auto* Text6 = s.diameter("Text6", s.x(1) + 2100, 400);
    auto* Text8 = s.diameter("Text8", s.x(2) + 800, 600);
    auto* Text9 = s.diameter("Text9", s.x(3) + 400, 1300);
    auto* Text1 = s.length("Text1", s.x(0), s.x(1), a - 1500 - 450);
    auto* Text4 = s.length("Text4", s.x(3), s.x(4), a - 1500 - 450);
    auto* Text3 = s.boreLength("Text3", s.x(2), s.x(4), 600, a + 1300 + 400);
    auto* Text10 = s.length("Text10", s.x(0), s.x(4), a + 1500 + 1000);
    auto [Text17, Text18] =
        panel.flangeHoles("Text17", "Text18", 300, a + 1500 + 1600, s.x(0) + 400, a + 1500);
    auto [Text13, Text16] =
        panel.flangeHoles("Text13", "Text16", s.x(4) - 2000, a + 1500 + 1600, s.x(3) + 400, a + 1300);
    panel.column({.output = "Text14",
                  .density = "Text11",
                  .densityCaption = QStringLiteral("输入比重:"),
                  .count = "Text12",
                  .millimetre = "Option23",
                  .inch = "Option24",
                  .compute = "Command20",
                  .computeCaption = QStringLiteral("显 示"),
                  .clear = "Commandwg3",
                  .pattern = "0.00"},
                 600);
    auto* output = panel.output;
    auto* Text11 = panel.density;
    auto* Text12 = panel.count;
    ui::onClick(panel.compute, [=, units = panel.units] {
        RotaryBody part{};
        part.T1 = ui::requireNumber(Text1);
        part.T3 = ui::requireNumber(Text3);
        part.T4 = ui::requireNumber(Text4);
        part.T5 = ui::requireNumber(Text5);
        part.T6 = ui::requireNumber(Text6);
        part.T7 = ui::requireNumber(Text7);
        part.T8 = ui::requireNumber(Text8);
        part.T9 = ui::requireNumber(Text9);
        part.T10 = ui::requireNumber(Text10);
        part.T11 = ui::requireNumber(Text11);
        part.T12 = ui::requireNumber(Text12);
        part.T13 = ui::requireNumber(Text13);
        part.T16 = ui::requireNumber(Text16);
        part.T17 = ui::requireNumber(Text17);
        part.T18 = ui::requireNumber(Text18);
        parts::writeWeight(output, parts::weightInUnits<double>(
                                       units, [&](LengthUnit unit) { return rotaryBodyWeight(part, unit); }));
    });
    // This clear also restores the specific gravity and the count.
    ui::clearTab(panel.clear, {{Text1, {}},
                               {Text3, {}},
                               {Text4, {}},
                               {Text5, {}},
                               {Text6, {}},
                               {Text7, {}},
                               {Text8, {}},
                               {Text9, {}},
                               {Text10, {}},
                               {output, {}},
                               {Text13, QStringLiteral("0")},
                               {Text16, QStringLiteral("0")},
                               {Text17, QStringLiteral("0")},
                               {Text18, QStringLiteral("0")},
                               {Text11, QStringLiteral("7.85")},
                               {Text12, QStringLiteral("1")}});
    setDefaultButton(panel.compute, panel.frame());
    ui::readingTabOrder(page, {output});
}

}  // namespace varnuk
