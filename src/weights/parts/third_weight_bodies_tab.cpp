// The ring, sleeve, trapezoid plate, cones, combination valve, plate cut by a flat and rotary body of
// the third weight window.
#include "common/checked.h"
#include "common/numbers.h"
#include "common/shapes.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/sections.h"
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

// A truncated cone in view on its axis, the larger end at the bottom, its bore hidden inside it. Not to
// scale: the bore is wide enough for its box and "￠" between its extension lines.
constexpr int ConeAxis = 1400, ConeBottom = 3900, ConeTopRadius = 800, ConeBottomRadius = 1200,
              ConeBore = 550;

void drawCone(ui::Drawing* d, int top) {
    constexpr int a = ConeAxis;
    d->line(a - ConeTopRadius, top, a + ConeTopRadius, top)
        .line(a - ConeBottomRadius, ConeBottom, a + ConeBottomRadius, ConeBottom);
    d->line(a - ConeTopRadius, top, a - ConeBottomRadius, ConeBottom)
        .line(a + ConeTopRadius, top, a + ConeBottomRadius, ConeBottom);
    d->hiddenLine(a - ConeBore, top, a - ConeBore, ConeBottom)
        .hiddenLine(a + ConeBore, top, a + ConeBore, ConeBottom);
    // The axis comes out of the small end under the bore's box.
    d->dashedLine(a, top - 60, a, ConeBottom + 200);
}

// The cone's diameters and height: the base under it, the bore over the small end, the height at the
// right.
struct ConeBoxes {
    ui::TextBox* base;
    ui::TextBox* bore;
    ui::TextBox* height;
};
ConeBoxes coneDimensions(WeightPanel& panel, int top, const char* base, const char* bore,
                         const char* height) {
    ui::Drawing* d = panel.sketch();
    constexpr int a = ConeAxis;
    constexpr int BaseLine = 4250, HeightLine = 3000;
    d->line(a - ConeBottomRadius, ConeBottom + 60, a - ConeBottomRadius, BaseLine + 90)
        .line(a + ConeBottomRadius, ConeBottom + 60, a + ConeBottomRadius, BaseLine + 90);
    ConeBoxes boxes{};
    boxes.base = panel.dimension(base, a - ConeBottomRadius, BaseLine, a + ConeBottomRadius, BaseLine, true);
    const int boreLine = top - 240;
    d->line(a - ConeBore, top - 60, a - ConeBore, boreLine - 90)
        .line(a + ConeBore, top - 60, a + ConeBore, boreLine - 90);
    panel.dimensionLine(a - ConeBore, boreLine, a + ConeBore, boreLine,
                        WeightPanel::coveredAlong(true, true));
    boxes.bore = panel.boxAt(bore, a + parts::DiameterMarkWidth / 2, boreLine, {}, parts::DiameterMark);
    d->line(a + ConeTopRadius + 60, top, HeightLine + 90, top)
        .line(a + ConeBottomRadius + 60, ConeBottom, HeightLine + 90, ConeBottom);
    boxes.height = panel.dimension(height, HeightLine, top, HeightLine, ConeBottom);
    return boxes;
}

}  // namespace

void Form39::buildRingAndSleevePage(QWidget* page) {
    // The ring of round section: its face with the mean circle, and a section through its axis, where
    // the two round sections stand on the mean diameter.
    WeightPanel ring(page, QStringLiteral("Frame3"), QStringLiteral("圆环重量计算"), {120, 120, 12120, 2880},
                     {120, 240, 9000, 2580});
    ui::Drawing* d = ring.sketch();
    constexpr int Cx = 2050, Cy = 1350, Outer = 1200, Inner = 600, Mean = 900, Section = 300;
    d->ellipse({Cx - Outer, Cy - Outer, 2 * Outer, 2 * Outer})
        .ellipse({Cx - Inner, Cy - Inner, 2 * Inner, 2 * Inner});
    d->arc({Cx - Mean, Cy - Mean, 2 * Mean, 2 * Mean}, 0, 360, ui::Drawing::Stroke::Centre);
    d->dashedLine(Cx, Cy - Outer - 90, Cx, Cy + Outer + 90)
        .dashedLine(Cx - Outer - 150, Cy, Cx + Outer + 150, Cy);
    // A1 across the mean circle, at a slant off the centre lines, its box out beyond the ring on the
    // line's continuation.
    constexpr int MeanX = 779, MeanY = 450;   // the mean radius at 30°
    constexpr int BoxX = 1645, BoxY = 950;    // 1900 out at 30°: the box's middle
    constexpr int EdgeX = 1373, EdgeY = 793;  // where the line meets the box's lower edge
    d->dimension(Cx - MeanX, Cy + MeanY, Cx + MeanX, Cy - MeanY)
        .line(Cx + MeanX, Cy - MeanY, Cx + EdgeX, Cy - EdgeY);
    auto* A1 = ring.boxAt("A1", Cx + BoxX, Cy - BoxY, {}, parts::DiameterMark);
    constexpr int Sx = 5700;
    for (int side : {-1, 1}) {
        const int cy = Cy + side * Mean;
        d->ellipse({Sx - Section, cy - Section, 2 * Section, 2 * Section});
        ui::hatchCircle(d, Sx, cy, Section, ui::HatchDirection::Rising, 120);
        // Short at the right, where A2's "￠" and box stand level with the upper section's centre.
        d->dashedLine(Sx - Section - 150, cy, Sx + Section + 90, cy);
    }
    d->dashedLine(Sx, 90, Sx, 2580).dashedLine(Sx - 600, Cy, Sx + 600, Cy);
    // A2 beside the upper section, its box clear of the circle.
    d->line(Sx + 60, Cy - Mean - Section, 6790, Cy - Mean - Section)
        .line(Sx + 60, Cy - Mean + Section, 6790, Cy - Mean + Section);
    auto* A2 = ring.dimension("A2", 6700, Cy - Mean - Section, 6700, Cy - Mean + Section, true);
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
            const double mean = ui::requireSize(A1);
            const double section = ui::requireSize(A2);
            const double rho = ui::requireSize(density);
            // A section wider than the mean diameter would overlap itself at the ring's centre.
            requireWithin(section, mean);
            ui::writeSize(output, ringWeight(mean, section, rho));
            ui::formatOwnText(output, parts::WeightPattern);
        });
        setDefaultButton(ring.compute, ring.frame());
    }

    // The sleeve with a bore of three steps; the middle one takes the rest of the length.
    WeightPanel sleeve(page, QStringLiteral("Frame1(1)"), {}, {120, 3120, 12120, 5160},
                       {120, 240, 9000, 4800});
    const int a = 2300;
    SectionSketch s(sleeve, 1200, a, {{1500, 1300, 750}, {3000, 1300, 500}, {1500, 1300, 600}});
    auto* txtI4 = s.diameter("txtI4", s.x(1) + 800, 1300);
    auto* txtI1 = s.diameter("txtI1", s.x(0) + 750, 750);
    auto* txtI2 = s.diameter("txtI2", s.x(1) + 2200, 500);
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
            part.I1 = ui::lenientReadSingleAmount(txtI1);
            part.I2 = ui::lenientReadSingleAmount(txtI2);
            part.I3 = ui::lenientReadSingleAmount(txtI3);
            part.I4 = ui::lenientReadSingleSize(txtI4);
            part.I5 = ui::lenientReadSingleAmount(txtI5);
            part.I6 = ui::lenientReadSingleAmount(txtI6);
            part.I7 = ui::lenientReadSingleSize(txtI7);
            part.density = ui::lenientReadSize(density);
            requireShape(part);
            ui::writeBlankLedSize(output, parts::weightInUnits<float>(units, [&](LengthUnit unit) {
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
    d->line(2000, 540, 2000, 180).line(4400, 540, 4400, 180);
    d->line(1200, 1960, 1200, 2320).line(5200, 1960, 5200, 2320);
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
            part.w50 = ui::lenientReadSingleSize(txtw50);
            part.w51 = ui::lenientReadSingleSize(txtw51);
            part.w52 = ui::lenientReadSingleSize(txtw52);
            part.w53 = ui::lenientReadSingleSize(txtw53);
            part.w54 = ui::lenientReadSingleSize(density);
            ui::writeBlankLedSize(output, trapezoidPlateWeight(part));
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
    constexpr int UpperEnd = 900;
    drawCone(u, UpperEnd);
    // The small end's diameter over the bore's.
    u->line(ConeAxis - ConeTopRadius, UpperEnd - 60, ConeAxis - ConeTopRadius, 190)
        .line(ConeAxis + ConeTopRadius, UpperEnd - 60, ConeAxis + ConeTopRadius, 190);
    auto* txtU1 =
        byDiameters.dimension("txtU1", ConeAxis - ConeTopRadius, 280, ConeAxis + ConeTopRadius, 280, true);
    const ConeBoxes u3 = coneDimensions(byDiameters, UpperEnd, "txtU3", "txtU2", "txtU4");
    auto* txtU3 = u3.base;
    auto* txtU2 = u3.bore;
    auto* txtU4 = u3.height;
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
            part.U1 = ui::lenientReadSingleSize(txtU1);
            part.U2 = ui::lenientReadSingleAmount(txtU2);
            part.U3 = ui::lenientReadSingleSize(txtU3);
            part.U4 = ui::lenientReadSingleSize(txtU4);
            part.density = ui::lenientReadSingleSize(density);
            requireShape(part);
            double weight = 0;
            if (CheckU->isChecked()) weight = coneByDiametersWeight(part, LengthUnit::Millimetre);
            if (CheckUU->isChecked()) weight = coneByDiametersWeight(part, LengthUnit::Inch);
            ui::writeBlankLedSize(output, weight);
        });
        parts::clearPanel(byDiameters.clear, {txtU1, txtU2, txtU3, txtU4, output}, {});
        setDefaultButton(byDiameters.compute, byDiameters.frame());
    }

    WeightPanel byAngle(cones, QStringLiteral("FrameB"), {}, {6120, 180, 5940, 5040}, {60, 180, 3450, 4800});
    ui::Drawing* b = byAngle.sketch();
    constexpr int SmallEnd = 1300;
    drawCone(b, SmallEnd);
    const ConeBoxes b4 = coneDimensions(byAngle, SmallEnd, "txtB4", "txtB2", "txtB3");
    auto* txtB4 = b4.base;
    auto* txtB2 = b4.bore;
    auto* txtB3 = b4.height;
    // The half angle over the small end's corner: between the side's continuation and a line parallel
    // to the axis, on an arc the leader from its box ends on.
    constexpr int CornerX = ConeAxis - ConeTopRadius, Reach = 700, ArcRadius = 600;
    constexpr int Slant = 81;  // degrees from the level to the side: atan(2600 / 400)
    b->line(CornerX, SmallEnd - 60, CornerX, SmallEnd - Reach)
        .line(CornerX, SmallEnd, CornerX + 109, SmallEnd - 692);
    b->arc({CornerX - ArcRadius, SmallEnd - ArcRadius, 2 * ArcRadius, 2 * ArcRadius}, Slant, 90 - Slant);
    byAngle.sketchLabel(QStringLiteral("圆锥半角"), 100, 245, 1000);
    auto* txtb1 = byAngle.box("txtb1", 1100, 200);
    byAngle.sketchLabel(QStringLiteral("°"), 1900, 245, 200);
    b->arrow(1300, 515, CornerX + 47, SmallEnd - ArcRadius);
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
            part.B2 = ui::lenientReadSingleAmount(txtB2);
            part.B3 = ui::lenientReadSingleSize(txtB3);
            part.B4 = ui::lenientReadSingleSize(txtB4);
            part.halfAngle = lenientReadSingle(txtb1);
            part.density = ui::lenientReadSingleSize(density);
            requireShape(part);
            ui::writeBlankLedSize(output, parts::weightInUnits<double>(units, [&](LengthUnit unit) {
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
    // The body in section: the main cylinder with its flat (the cap the flat cuts off outlined as no
    // longer there), the second and third cylinders, the axial bore and the radial holes open; beside
    // it the end view of the main cylinder with its side flats and the side bores hidden in it.
    const int a = 2600;
    constexpr int FlatDistance = 1000;
    // The bore is wide enough for the diameters' boxes to stand in it above the axis.
    constexpr int Bore = 500;
    SectionSketch s(panel, 900, a,
                    {{1700, 1300, Bore, 0, FlatDistance}, {1200, 1000, Bore}, {1800, 800, Bore}},
                    {{4400, a - 800, 200, 1600}});
    ui::Drawing* d = panel.sketch();
    auto* txtq9 = s.diameter("txtq9", s.x(0) + 550, 1300);
    auto* txtq10 = s.diameter("txtq10", s.x(1) + 600, 1000);
    auto* txtq8 = s.diameter("txtq8", s.x(2) + 450, 800, 1300);
    auto* txtq11 = s.diameter("txtq11", s.x(2) + 1300, Bore);
    // The flat's distance from the axis, at the left of the part.
    d->line(s.x(0) - 60, a - FlatDistance, s.x(0) - 490, a - FlatDistance)
        .dashedLine(s.x(0) - 490, a, s.x(0), a);
    auto* txtq5 = panel.dimension("txtq5", s.x(0) - 400, a, s.x(0) - 400, a - FlatDistance);
    auto* txtq2 = s.length("txtq2", s.x(0), s.x(1), a - 1300 - 450);
    auto* txtq12 = s.length("txtq12", s.x(1), s.x(2), a - 1300 - 450);
    // The side flats' length, from the left end face.
    const int sideFlats = a + 1300 + 400;
    d->line(s.x(0), a + 1360, s.x(0), sideFlats + 90)
        .line(s.x(0) + 1600, a + 1360, s.x(0) + 1600, sideFlats + 90);
    auto* txtq6 = panel.dimension("txtq6", s.x(0), sideFlats, s.x(0) + 1600, sideFlats);
    auto* txtq1 = s.length("txtq1", s.x(0), s.x(3), a + 1300 + 950);
    const int cx = 7300;
    d->ellipse({cx - 1300, a - 1300, 2600, 2600}).ellipse({cx - Bore, a - Bore, 2 * Bore, 2 * Bore});
    d->line(cx - 900, a - 938, cx - 900, a + 938).line(cx + 900, a - 938, cx + 900, a + 938);
    for (int side : {-1, 1}) {
        for (int y : {a + 450, a + 750}) d->hiddenLine(cx + side * 900, y, cx + side * Bore, y);
    }
    d->dashedLine(cx, a - 1500, cx, a + 1500).dashedLine(cx - 1500, a, cx + 1500, a);
    // Q4 over the bore.
    auto* txtQ4 = panel.dimension("txtQ4", cx, a - 750, cx + 900, a - 750);
    // The side bores' diameter, its box under the end view.
    auto* txtq7 =
        panel.dimensionBeyond("txtq7", cx - 700, a + 450, cx - 700, a + 750, parts::DiameterMark, 640);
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
        part.q1 = ui::lenientReadSize(txtq1);
        part.q2 = ui::lenientReadAmount(txtq2);
        part.q3 = ui::lenientReadAmount(txtq3);
        part.q4 = ui::lenientReadAmount(txtQ4);
        part.q5 = ui::lenientReadAmount(txtq5);
        part.q6 = ui::lenientReadAmount(txtq6);
        part.q7 = ui::lenientReadAmount(txtq7);
        part.q8 = ui::lenientReadAmount(txtq8);
        // The flats are measured against the main cylinder's radius: there are none without it.
        part.q9 = ui::lenientReadSize(txtq9);
        part.q10 = ui::lenientReadAmount(txtq10);
        part.q11 = ui::lenientReadAmount(txtq11);
        part.q12 = ui::lenientReadAmount(txtq12);
        part.q13 = ui::lenientReadAmount(txtq13);
        part.q14 = ui::lenientReadAmount(txtq14);
        part.density = ui::lenientReadSize(density);
        parts::requireSomeSection(
            {{part.q9, part.q2}, {part.q10, part.q12}, {part.q8, part.q1 - part.q2 - part.q12}});
        requireShape(part);
        // The weight rounded to three decimals, then shown without trailing zeros: " 12.3".
        ui::writeBlankLedSize(output, combinationValveShownWeight(part));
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
    // The segment a flat at c from the centre cuts off a disc of radius R, hatched; the rest of the
    // disc outlined as not part of it; the radii to the chord's ends enclose the angle. The prism's
    // side view beside it.
    constexpr int cx = 3000, cy = 3000, r = 1800, c = 900, halfChord = 1559;  // c = r cos 60°
    const Twips disc{cx - r, cy - r, 2 * r, 2 * r};
    d->arc(disc, -60, 120).arc(disc, 60, 240, ui::Drawing::Stroke::Phantom);
    d->line(cx + c, cy - halfChord, cx + c, cy + halfChord);
    const Twips beyondTheFlat{cx + c, cy - r, r - c, 2 * r};
    ui::hatchCircle(d, cx, cy, r, ui::HatchDirection::Rising, 150, &beyondTheFlat);
    d->line(cx, cy, cx + c, cy - halfChord).line(cx, cy, cx + c, cy + halfChord);
    const int below = cy + r + 300;
    d->dashedLine(cx - r - 200, cy, cx + r + 200, cy).dashedLine(cx, cy - r - 200, cx, below + 90);
    // R on a radius down to the left, its box beyond the circle.
    constexpr int Diagonal = 1273, BoxCorner = 1469;  // r / √2, and where the radius meets the box
    d->arrow(cx, cy, cx - Diagonal, cy + Diagonal)
        .line(cx - Diagonal, cy + Diagonal, cx - BoxCorner, cy + BoxCorner);
    auto* P9 = panel.boxAt("P9", cx - 1626, cy + 1626);
    panel.sketchLabel(QStringLiteral("输入半径"), cx - 1626 - parts::DimensionBoxWidth / 2,
                      cy + 1626 + grid::BoxHeight / 2 + 30, 1100);
    // c under the disc, from the centre line to the flat; the prism's length under its side view.
    d->line(cx + c, cy + halfChord + 60, cx + c, below + 90);
    auto* P5 = panel.dimension("P5", cx, below, cx + c, below);
    panel.sketchLabel(QStringLiteral("输入距离"), cx + 60, below + grid::BoxHeight / 2 + 30, 1100);
    constexpr int SideLeft = 5400, SideRight = 6600;
    d->rectangle({SideLeft, cy - halfChord, SideRight - SideLeft, 2 * halfChord});
    d->line(SideLeft, cy + halfChord + 60, SideLeft, below + 90)
        .line(SideRight, cy + halfChord + 60, SideRight, below + 90);
    auto* P2 = panel.dimension("P2", SideLeft, below, SideRight, below);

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
        // Every input is read and every value formed before the first write: a box that holds no number,
        // a radius of 0 or less, or a flat that misses the disc (no segment) leaves the panel as it was.
        const double R = ui::requireSize(P9);
        const double c = ui::requireNumber(P5);
        const double t = ui::requireSize(P2);
        const double density = ui::requireSize(P01);
        const double angle = segmentAngle(R, c, pi.angle);
        // The sector is formed from the angle as its box shows it.
        const double shownAngle = boxValue(angle);
        const double weight = segmentPrismWeight(segmentArea(R, c, shownAngle, pi.sector), t, density);
        const double arc = segmentArc(R, shownAngle);
        const double chord = segmentChord(R, c);
        ui::writeNumber(Text2, angle);
        ui::writeSize(PP, weight);
        ui::formatOwnText(PP, parts::WeightPattern);
        ui::writeNumber(P05, arc, parts::WeightPattern);
        ui::writeNumber(P06, chord);
    });
    parts::clearPanel(CommandP0, {P9, P5, P2, PP, Text2, P05, P06}, {});
    setDefaultButton(CommandPP, frame);
    ui::readingTabOrder(page, {PP, Text2, P05, P06});
}

void Form39::buildRotaryBodyPage(QWidget* page) {
    WeightPanel panel(page, QStringLiteral("Frame2(3)"), QStringLiteral("旋转体重量"),
                      {120, 120, 12120, 8160}, {120, 300, 9000, 7740});
    const int a = 3000;
    SectionSketch s(panel, 1200, a,
                    {{1000, 1500, 550, 1200}, {2600, 900, 550}, {1600, 900, 700}, {1000, 1300, 700, 1100}});
    auto* Text5 = s.diameter("Text5", s.x(0) + 500, 1500);
    auto* Text7 = s.diameter("Text7", s.x(1) + 900, 900);
    auto* Text6 = s.diameter("Text6", s.x(1) + 2100, 550);
    auto* Text8 = s.diameter("Text8", s.x(2) + 800, 700);
    auto* Text9 = s.diameter("Text9", s.x(3) + 500, 1300);
    auto* Text1 = s.length("Text1", s.x(0), s.x(1), a - 1500 - 450);
    auto* Text4 = s.length("Text4", s.x(3), s.x(4), a - 1500 - 450);
    auto* Text3 = s.boreLength("Text3", s.x(2), s.x(4), 700, a + 1300 + 400);
    auto* Text10 = s.length("Text10", s.x(0), s.x(4), a + 1500 + 1000);
    auto [Text17, Text18] =
        panel.flangeHoles("Text17", "Text18", 300, a + 1500 + 1600, s.x(0) + 200, s.holeEdge(0, 1));
    auto [Text13, Text16] =
        panel.flangeHoles("Text13", "Text16", s.x(4) - 2000, a + 1500 + 1600, s.x(3) + 700, s.holeEdge(3, 1));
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
        part.T1 = ui::requireAmount(Text1);
        part.T3 = ui::requireAmount(Text3);
        part.T4 = ui::requireAmount(Text4);
        part.T5 = ui::requireAmount(Text5);
        part.T6 = ui::requireAmount(Text6);
        part.T7 = ui::requireAmount(Text7);
        part.T8 = ui::requireAmount(Text8);
        part.T9 = ui::requireAmount(Text9);
        part.T10 = ui::requireSize(Text10);
        part.T11 = ui::requireSize(Text11);
        part.T12 = ui::requireSize(Text12);
        part.T13 = ui::requireAmount(Text13);
        part.T16 = ui::requireAmount(Text16);
        part.T17 = ui::requireAmount(Text17);
        part.T18 = ui::requireAmount(Text18);
        parts::requireSomeSection(
            {{part.T5, part.T1}, {part.T9, part.T4}, {part.T7, part.T10 - part.T1 - part.T4}});
        requireShape(part);
        ui::writeBlankLedSize(output, parts::weightInUnits<double>(units, [&](LengthUnit unit) {
                                  return rotaryBodyWeight(part, unit);
                              }));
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
