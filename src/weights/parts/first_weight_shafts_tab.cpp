// The shafts of the first weight window, its ring with axial holes and the list of specific gravities.

#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"
#include "weights/parts/first_weight_formulas.h"
#include "weights/parts/first_weight_window.h"
#include "weights/parts/material_densities.h"
#include "weights/parts/weight_panel_frames.h"

namespace varnuk {

using parts::SectionSketch;
using parts::WeightPanel;
using ui::Twips;
namespace grid = ui::grid;

// Places the frame, the sketch with its boxes and the column of density, units and buttons, then
// connects the click. The panel and the sketch are locals that end with this function, so the
// handler keeps copies of the box pointers and of the units, not references to the helpers.
void Form3::buildFlatCollarShaftPage(QWidget* page) {
    WeightPanel panel(page, QStringLiteral("Frame1(4)"), QStringLiteral("旋转体重量"),
                      {120, 120, 12120, 6900}, {120, 300, 9000, 6450});
    // Left flange, body (with the end of the left bore), body, collar, step (where the right bore
    // begins), step, right flange.
    const int a = 2650;
    // The flat on the collar, P/2 from the axis; the cap it cuts off is drawn as no longer there.
    constexpr int FlatRadius = 900;
    // Each entry gives a length along the axis, an outside radius and a bore radius, then where
    // needed the height of the holes and of the flat. Seven entries draw five outside steps,
    // because body and right-hand step are each split where a bore changes. The s.x(i) used below
    // are the boundaries of these entries, so adding or removing one shifts the index of those
    // after it.
    SectionSketch s(panel, 400, a,
                    {{1000, 1500, 650, 1200},
                     {1200, 900, 650},
                     {1600, 900, 500},
                     {1400, 1200, 500, 0, FlatRadius},
                     {700, 1000, 500},
                     {700, 1000, 600},
                     {1000, 1400, 600, 1150}});
    ui::Drawing* d = panel.sketch();
    // Outside diameters share one row below the section, 800 under the largest flange radius of
    // 1500; bore diameters stand above the axis instead.
    const int diameterRow = a + 1500 + 800;
    // The flanges' diameters stand off the corners where the leaders to the holes come up.
    auto* txtw72 = s.diameter("txtw72", s.x(0) + 850, 1500, diameterRow - a);
    auto* txtw74 = s.diameter("txtw74", s.x(2) + 100, 900, diameterRow - a);
    auto* txtw76 = s.diameter("txtw76", s.x(3) + 150, 1200, diameterRow - a);
    auto* txtw75 = s.diameter("txtw75", s.x(4) + 250, 1000, diameterRow - a);
    auto* txtw80 = s.diameter("txtw80", s.x(6) + 350, 1400, diameterRow - a);
    // The bore boxes start at "0", so a shaft without bores can be computed without filling them
    // in.
    auto* txtw71 = s.diameter("txtw71", s.x(1) + 600, 650, parts::AboveAxis, QStringLiteral("0"));
    auto* Text20 = s.diameter("Text20", s.x(2) + 800, 500, parts::AboveAxis, QStringLiteral("0"));
    auto* Text21 = s.diameter("Text21", s.x(5) + 350, 600, parts::AboveAxis, QStringLiteral("0"));
    // The line spans the flat's height on both sides of the axis, so the box takes the whole of P,
    // and the formula halves it.
    d->dimension(s.x(3) + 700, a - FlatRadius, s.x(3) + 700, a + FlatRadius);
    auto* P5 = panel.boxAt("P5", s.x(3) + 700, a + parts::AboveAxis);
    // The caption stands over the flat, at the top of P's line, clear of the section.
    panel.sketchLabel(QStringLiteral("法兰端距"), s.x(3) + 250, a - 1200 - 60 - ui::grid::LabelHeight, 900);

    const int lengthRow = a - 1500 - 350;
    // The body, from s.x(1) to s.x(3), gets no length box: its length is what the total leaves
    // after the other steps.
    auto* txtw70 = s.length("txtw70", s.x(0), s.x(1), lengthRow);
    auto* txtw77 = s.length("txtw77", s.x(3), s.x(4), lengthRow);
    // This step covers two entries of the sketch, s.x(4) to s.x(6), because the right bore begins
    // inside it.
    auto* txtw81 = s.length("txtw81", s.x(4), s.x(6), lengthRow);
    auto* txtw79 = s.length("txtw79", s.x(6), s.x(7), lengthRow);
    auto* txtw78 = s.length("txtw78", s.x(0), s.x(7), lengthRow - 500);
    // Bore depths go below the section, away from the outside lengths above it. The left bore ends
    // at s.x(2) and the right one starts at s.x(5); the middle bore between them has no depth box,
    // as its length is the remainder.
    const int boreRow = a + 1500 + 350;
    // The bores' depths: each box beside the line that runs down to its flange's diameter.
    auto* Text19 = s.boreLength("Text19", s.x(0), s.x(2), 650, boreRow, QStringLiteral("0"), s.x(2) - 675);
    auto* Text22 = s.boreLength("Text22", s.x(5), s.x(7), 600, boreRow, QStringLiteral("0"), s.x(5) + 525);
    const int holesRow = diameterRow + 450;
    // The first box of the pair is the count and the second the hole diameter, although their
    // numbers run the other way: Text8 is read into N1 and Text7 into h1.
    auto [Text8, Text7] = panel.flangeHoles("Text8", "Text7", 600, holesRow, s.x(0) + 150, s.holeEdge(0, 1));
    auto [Text10, Text9] =
        panel.flangeHoles("Text10", "Text9", 6200, holesRow, s.x(7) - 150, s.holeEdge(6, 1));
    panel.column({.output = "txtw82",
                  .density = "txtw73",
                  .millimetre = "Option31",
                  .inch = "Option3",
                  .compute = "Commandw80",
                  .clear = "Commandw81"},
                 600);

    // Taken out of the panel so that the handler below captures just these two pointers.
    auto* output = panel.output;
    auto* density = panel.density;
    // The captures are copies because the click comes long after this function has returned. Text7
    // to Text10 are structured bindings, and capturing those in a lambda needs C++20.
    ui::onClick(panel.compute, [=, units = panel.units] {
        // Box numbers do not follow the order of the shaft: txtw75 is the step's diameter and
        // txtw76 the collar's, while txtw81 is the step's length and txtw77 the collar's. Check a
        // box against its place in the sketch before changing its field.
        FlatCollarShaft part{};
        part.D1 = ui::lenientReadSingleAmount(txtw72);
        part.T1 = ui::lenientReadSingleAmount(txtw70);
        part.D2 = ui::lenientReadSingleAmount(txtw74);
        // The flat's segment is measured against the collar's radius: there is no flat without it.
        part.D3 = ui::lenientReadSingleSize(txtw76);
        part.L3 = ui::lenientReadSingleAmount(txtw77);
        part.D4 = ui::lenientReadSingleAmount(txtw75);
        part.L4 = ui::lenientReadSingleAmount(txtw81);
        part.D5 = ui::lenientReadSingleAmount(txtw80);
        part.T5 = ui::lenientReadSingleAmount(txtw79);
        part.L = ui::lenientReadSingleSize(txtw78);
        part.d1 = ui::lenientReadSingleAmount(txtw71);
        part.density = ui::lenientReadSingleSize(density);
        // From here the strict readers fill the double fields, while the lenient ones above fill
        // the float fields. Changing a reader therefore goes together with the field's type in
        // FlatCollarShaft.
        part.l1 = ui::requireAmount(Text19);
        part.d3 = ui::requireAmount(Text21);
        part.l3 = ui::requireAmount(Text22);
        part.d2 = ui::requireAmount(Text20);
        part.N1 = ui::requireAmount(Text8);
        part.h1 = ui::requireAmount(Text7);
        part.N2 = ui::requireAmount(Text10);
        part.h2 = ui::requireAmount(Text9);
        part.P = ui::requireAmount(P5);
        // Pairs each outside diameter with its length, the body's being the same remainder that
        // the weight formula uses. With L 400, flanges of 25 each, a step of 60 and a collar of
        // 40, the body is 250 long.
        parts::requireSomeSection({{part.D1, part.T1},
                                   {part.D2, part.L - part.T1 - part.T5 - part.L4 - part.L3},
                                   {part.D3, part.L3},
                                   {part.D4, part.L4},
                                   {part.D5, part.T5}});
        // Has to come before the weight, which does not look at steps or bores again. The flat is
        // the exception: P is first tested inside the weight, against the collar's radius.
        requireShape(part);
        // The inner lambda borrows part by reference, which holds because the weight is worked out
        // before this handler returns. The float argument matches the return type of the formula.
        ui::writeBlankLedSize(output, parts::weightInUnits<float>(units, [&](LengthUnit unit) {
                                  return flatCollarShaftWeight(part, unit);
                              }));
    });
    // Boxes created with "0", together with those of the holes, belong in the second list and the
    // other boxes in the first; a new box has to be added to one of them. The density box is in
    // neither.
    parts::clearPanel(
        panel.clear,
        {txtw70, txtw72, txtw74, txtw75, txtw76, txtw77, txtw78, txtw79, txtw80, txtw81, output, P5},
        {txtw71, Text7, Text8, Text9, Text10, Text19, Text20, Text21, Text22});
    setDefaultButton(panel.compute, panel.frame());
    ui::readingTabOrder(page, {output});
}

// Two independent calculators share this page, each with its own frame, units, output and buttons.
// Neither handler reads a box of the other.
void Form3::buildSteppedShaftsPage(QWidget* page) {
    // The four-step shaft with two drilled flanges.
    WeightPanel four(page, QStringLiteral("Frame2(5)"), {}, {120, 60, 12120, 4560}, {120, 180, 9000, 4300});
    const int a = 1650;
    // The holes pass through the flanges clear of the neighbouring steps.
    const int flange = 1150;
    // The holes are drawn at 950 and 900, inside the flanges' 1150 and above the neighbouring
    // steps at 800 and 700.
    SectionSketch s(four, 1200, a,
                    {{900, flange, 500, 950}, {1200, 800, 500}, {2600, 700, 500}, {900, flange, 500, 900}});
    auto* txtt11 = s.diameter("txtt11", s.x(0) + 450, flange);
    auto* txtt12 = s.diameter("txtt12", s.x(1) + 600, 800);
    auto* txtt13 = s.diameter("txtt13", s.x(2) + 700, 700);
    // The bore's box shares the long body with the box of D3, 1200 further right, so the two
    // dimension lines stay apart.
    auto* txtt14 = s.diameter("txtt14", s.x(2) + 1900, 500);
    auto* txtt15 = s.diameter("txtt15", s.x(3) + 450, flange);
    auto* txtt16 = s.length("txtt16", s.x(0), s.x(1), a - flange - 350);
    auto* txtt17 = s.length("txtt17", s.x(1), s.x(2), a - flange - 350);
    auto* txtt18 = s.length("txtt18", s.x(3), s.x(4), a - flange - 350);
    // The total length runs below the section, since the single lengths already take the row
    // above. The body has no box and is found from this total.
    auto* txtt19 = s.length("txtt19", s.x(0), s.x(4), a + flange + 350);
    auto [Text2, Text1] =
        four.flangeHoles("Text2", "Text1", 100, a + flange + 800, s.x(0) + 200, s.holeEdge(0, 1));
    // As on the left flange, the count comes first: Text23 is read into N2 and Text5 into h2.
    auto [Text23, Text5] =
        four.flangeHoles("Text23", "Text5", s.x(3) - 900, a + flange + 800, s.x(3) + 700, s.holeEdge(3, 1));
    // Designated initialisers have to follow the order in which the members are declared, so a new
    // entry cannot simply go at the end.
    four.column({.output = "txtt21",
                 .density = "txtt20",
                 .densityNote = false,
                 .millimetre = "Op107",
                 .inch = "Op108",
                 .millimetreCaption = QStringLiteral("mm"),
                 .compute = "Commandd",
                 .clear = "Commandc",
                 .weightCaption = true},
                600);
    {
        // The enclosing block keeps these names local, so the three-step shaft below can use the
        // same ones.
        auto* output = four.output;
        auto* density = four.density;
        ui::onClick(four.compute, [=, units = four.units] {
            FourStepShaft part{};
            part.D1 = ui::lenientReadSingleAmount(txtt11);
            part.T1 = ui::lenientReadSingleAmount(txtt16);
            part.D2 = ui::lenientReadSingleAmount(txtt12);
            part.L2 = ui::lenientReadSingleAmount(txtt17);
            part.D3 = ui::lenientReadSingleAmount(txtt13);
            // The boxes are numbered by kind, diameters before lengths, so the right flange pairs
            // txtt15 with txtt18.
            part.D4 = ui::lenientReadSingleAmount(txtt15);
            part.T4 = ui::lenientReadSingleAmount(txtt18);
            part.L = ui::lenientReadSingleSize(txtt19);
            part.d = ui::lenientReadSingleAmount(txtt14);
            part.density = ui::lenientReadSingleSize(density);
            part.N1 = ui::requireAmount(Text2);
            part.h1 = ui::requireAmount(Text1);
            part.N2 = ui::requireAmount(Text23);
            part.h2 = ui::requireAmount(Text5);
            // The third pair is the body with its derived length: L 500, T1 20, L2 80 and T4 30
            // leave 370.
            parts::requireSomeSection({{part.D1, part.T1},
                                       {part.D2, part.L2},
                                       {part.D3, part.L - part.T1 - part.L2 - part.T4},
                                       {part.D4, part.T4}});
            requireShape(part);
            ui::writeBlankLedSize(output, parts::weightInUnits<float>(units, [&](LengthUnit unit) {
                                      return fourStepShaftWeight(part, unit);
                                  }));
        });
        parts::clearPanel(four.clear,
                          {txtt11, txtt12, txtt13, txtt14, txtt15, txtt16, txtt17, txtt18, txtt19, output},
                          {Text1, Text2, Text23, Text5});
        setDefaultButton(four.compute, four.frame());
    }

    // The three-step shaft.
    WeightPanel three(page, QStringLiteral("Frame1(1)"), {}, {120, 4740, 12120, 3660},
                      {120, 180, 9000, 3400});
    const int b = 1550;
    // The left step is drawn longest because it has to hold two diameter boxes, its own and the
    // bore's.
    SectionSketch t(three, 1200, b, {{2600, 800, 500}, {1300, 1000, 500}, {1700, 700, 500}});
    auto* txtt1 = t.diameter("txtt1", t.x(0) + 700, 800);
    auto* txtt6 = t.diameter("txtt6", t.x(0) + 1900, 500);
    auto* txtt2 = t.diameter("txtt2", t.x(1) + 650, 1000);
    auto* txtt5 = t.diameter("txtt5", t.x(2) + 850, 700);
    // Only collar and right step have a length box; the left step is the remainder of the total in
    // txtt7.
    auto* txtt3 = t.length("txtt3", t.x(1), t.x(2), b - 1000 - 350);
    auto* txtt4 = t.length("txtt4", t.x(2), t.x(3), b - 1000 - 350);
    auto* txtt7 = t.length("txtt7", t.x(0), t.x(3), b + 1000 + 350);
    three.column({.output = "txtt9",
                  .density = "txtt8",
                  .densityNote = false,
                  .millimetre = "Op105",
                  .inch = "Op106",
                  .millimetreCaption = QStringLiteral("mm"),
                  .compute = "Commanda",
                  .clear = "Commandb",
                  .weightCaption = true},
                 480);
    {
        auto* output = three.output;
        auto* density = three.density;
        // This part has no flange holes, so each box goes through a lenient reader into a float
        // field.
        ui::onClick(three.compute, [=, units = three.units] {
            ThreeStepShaft part{};
            part.D1 = ui::lenientReadSingleAmount(txtt1);
            part.D2 = ui::lenientReadSingleAmount(txtt2);
            part.L2 = ui::lenientReadSingleAmount(txtt3);
            part.D3 = ui::lenientReadSingleAmount(txtt5);
            // The numbering crosses over here: txtt4 holds the right step's length and txtt5 its
            // diameter.
            part.L3 = ui::lenientReadSingleAmount(txtt4);
            part.L = ui::lenientReadSingleSize(txtt7);
            part.d = ui::lenientReadSingleAmount(txtt6);
            part.density = ui::lenientReadSingleSize(density);
            parts::requireSomeSection(
                {{part.D1, part.L - part.L2 - part.L3}, {part.D2, part.L2}, {part.D3, part.L3}});
            requireShape(part);
            ui::writeBlankLedSize(output, parts::weightInUnits<float>(units, [&](LengthUnit unit) {
                                      return threeStepShaftWeight(part, unit);
                                  }));
        });
        // The second list is empty: there are no hole boxes, and the bore's box was created
        // without a "0".
        parts::clearPanel(three.clear, {txtt1, txtt2, txtt3, txtt4, txtt5, txtt6, txtt7, output}, {});
        setDefaultButton(three.compute, three.frame());
    }
    // Runs after both frames are filled, so the boxes of both calculators are on the page, and
    // names both outputs.
    ui::readingTabOrder(page, {four.output, three.output});
}

// Unlike the shaft pages, this one takes a count of parts and carries a list of materials under
// the calculator.
void Form3::buildRingPage(QWidget* page) {
    WeightPanel ring(page, QStringLiteral("Frame2(4)"), QStringLiteral("环类产品重量"),
                     {120, 60, 12120, 3900}, {120, 240, 8400, 3600});
    // Low enough that the length over the ring stays under the frame's top border.
    const int a = 1780;
    // The axial through holes lie in the section, open.
    SectionSketch s(ring, 3000, a, {{1400, 1200, 600, 900}});
    ui::Drawing* d = ring.sketch();
    // Beside the ring, level with the axis, which ends short of the box.
    auto* txtw90 = s.diameter("txtw90", s.x(0) - 700, 1200, 0);
    // These two lines carry the ring's outline at 1200 above and below the axis out to the
    // dimension line. They pass it by 90 and stop 60 short of the ring.
    d->line(s.x(0) - 790, a - 1200, s.x(0) - 60, a - 1200);
    d->line(s.x(0) - 790, a + 1200, s.x(0) - 60, a + 1200);
    auto* txtw92 = s.diameter("txtw92", s.x(0) + 700, 600, parts::AboveAxis, QStringLiteral("0"));
    auto* txtw91 = s.length("txtw91", s.x(0), s.x(1), a - 1200 - 350);
    // The count entry asks the column for a box for the number of rings, which is then read
    // through ring.count.
    ring.column({.output = "txtw94",
                 .density = "txtw93",
                 .count = "Text6",
                 .millimetre = "Option29",
                 .inch = "Option30",
                 .compute = "Commandw90",
                 .clear = "Command5"},
                480);
    // The hole pair stands over the lower right of the frame, without its caption.
    const int holesTop = a + 1200 + 300;
    auto [Text14, Text15] =
        ring.flangeHoles("Text14", "Text15", s.x(1) + 800, holesTop, s.x(1) - 200, s.holeEdge(0, 1), false);

    auto* output = ring.output;
    auto* density = ring.density;
    auto* Text6 = ring.count;
    // Outside diameter, height, density and count go through the size readers, bore and holes
    // through the amount readers, since a ring without a bore or without holes still has a weight.
    ui::onClick(ring.compute, [=, units = ring.units] {
        HoledRing part{};
        part.D = ui::lenientReadSingleSize(txtw90);
        part.d = ui::lenientReadSingleAmount(txtw92);
        part.H = ui::lenientReadSingleSize(txtw91);
        part.density = ui::lenientReadSingleSize(density);
        part.N = ui::requireAmount(Text14);
        part.h = ui::requireAmount(Text15);
        part.count = ui::requireSize(Text6);
        requireShape(part);
        ui::writeBlankLedSize(output, parts::weightInUnits<float>(units, [&](LengthUnit unit) {
                                  return holedRingWeight(part, unit);
                              }));
    });
    // The count and density boxes are in neither list.
    parts::clearPanel(ring.clear, {txtw90, txtw91, output}, {txtw92, Text14, Text15});
    setDefaultButton(ring.compute, ring.frame());

    QStringList materials;
    // The rows are shown as they stand in the table. No handler is connected to the selection
    // here, so choosing a row does not fill the density box.
    for (std::string_view row : MaterialDensityList) materials << ui::toQString(row);
    auto* List3 = ui::listBox(page, QStringLiteral("List3"), {120, 4080, 12120, 4320}, materials);
    List3->setSelectionMode(QAbstractItemView::SingleSelection);
    ui::readingTabOrder(page, {output});
}

}  // namespace varnuk
