// The tubes, casing head, weld-neck flange, sections by material and disc with two flats of the
// second weight window, with its two outside programs.
#include <algorithm>
#include <array>

#include "common/numbers.h"
#include "common/shapes.h"
#include "ui/events.h"
#include "ui/hatching.h"
#include "ui/layout.h"
#include "ui/sections.h"
#include "ui/window_helpers.h"
#include "weights/parts/second_weight_formulas.h"
#include "weights/parts/second_weight_window.h"
#include "weights/parts/weight_panel_frames.h"

namespace varnuk {

using parts::LowerPanel;
using parts::PanelSketch;
using parts::SectionSketch;
using parts::UpperPanel;
using parts::WeightPanel;
using ui::Twips;
namespace grid = ui::grid;

namespace {

// A hollow section: the outline, the inner outline `wall` inside it, hatched between.
void drawHollowSection(ui::Drawing* d, const Twips& outer, int wall) {
    // The wall comes off both sides in each direction, so width and height shrink by twice its
    // thickness. The square tube's 2000 by 2000 outline at 2500, 700 with a wall of 300 leaves
    // 1400 by 1400 at 2800, 1000. The wall must stay under half the shorter side, or no inner
    // outline is left.
    const Twips inner{outer.left + wall, outer.top + wall, outer.width - 2 * wall, outer.height - 2 * wall};
    d->rectangle(outer).rectangle(inner);
    // The upper and lower bands run the full width, while the side bands fill just the height
    // between them. The four meet without overlapping; with side bands of full height the corners
    // would be hatched twice.
    ui::hatch(d, {outer.left, outer.top, outer.width, wall}, ui::HatchDirection::Rising, 120);
    ui::hatch(d, {outer.left, inner.top + inner.height, outer.width, wall}, ui::HatchDirection::Rising, 120);
    ui::hatch(d, {outer.left, inner.top, wall, inner.height}, ui::HatchDirection::Rising, 120);
    ui::hatch(d, {inner.left + inner.width, inner.top, wall, inner.height}, ui::HatchDirection::Rising, 120);
}

// The outside width over a tube's section, between extension lines from its corners.
ui::TextBox* outsideWidth(WeightPanel& panel, const char* name, const Twips& outer, int y) {
    // The extension lines start 60 above the outline, so that they don't touch it, and end 90 past
    // the dimension line. For the square tube, whose top is at 700 and whose line is at 380, they
    // run from 640 up to 290. The given y therefore has to lie well above the outline.
    const int right = outer.left + outer.width;
    panel.sketch()
        ->line(outer.left, outer.top - 60, outer.left, y - 90)
        .line(right, outer.top - 60, right, y - 90);
    return panel.dimension(name, outer.left, y, right, y);
}

// The wall thickness across the left wall, half-way down, its box out at the left.
ui::TextBox* wallThickness(WeightPanel& panel, const char* name, const Twips& outer, int wall) {
    // The two points go from the wall's inner face to its outer one, right to left, because the
    // box belongs beyond the second point, outside the tube. Swapping them would send it towards
    // the hollow.
    const int y = outer.top + outer.height / 2;
    return panel.dimensionBeyond(name, outer.left + wall, y, outer.left, y, {}, 1020);
}

// A labelled length box under a section sketch: "钢管长度".
ui::TextBox* tubeLength(WeightPanel& panel, const char* name) {
    // A cross-section can't show the length, so this box has no dimension line and is tied to the
    // sketch by its caption alone.
    panel.sketchLabel(QStringLiteral("钢管长度"), 1500, 3245, 1000);
    return panel.box(name, 2550, 3200, {}, 1200);
}

}  // namespace

// Builds the square tube above and the rectangular one below. Both follow the same order: sketch
// and dimension boxes, then the column with weight, density, units and button, then the click
// handler, which needs the widgets of both earlier steps.
void Form17::buildTubesPage(QWidget* page) {
    WeightPanel square(page, QStringLiteral("Frame2(4)"), {}, UpperPanel, PanelSketch);
    const Twips sq{2500, 700, 2000, 2000};
    drawHollowSection(square.sketch(), sq, 300);
    auto* w90 = outsideWidth(square, "w90", sq, 380);
    auto* w91 = wallThickness(square, "w91", sq, 300);
    auto* w92 = tubeLength(square, "w92");
    square.column({.output = "w94",
                   .density = "w93",
                   .millimetre = "Option29",
                   .inch = "Option30",
                   .compute = "Command1"},
                  420);
    {
        auto* output = square.output;
        auto* density = square.density;
        // The panel is a local of this method and is gone when the button is clicked. The handler
        // therefore keeps copies of the box pointers and of the units, and reads what the boxes
        // hold at the moment of the click.
        ui::onClick(square.compute, [=, units = square.units] {
            // The four readings come first, then the wall is checked against the outside width,
            // and the formula runs last, so that it isn't given a wall that the check turns down.
            const double a = ui::requireSize(w90), t = ui::requireSize(w91), L = ui::requireSize(w92),
                         rho = ui::requireSize(density);
            requireWall(t, a);
            // The formula gets the numbers as they were typed, together with the length unit that
            // weightInUnits hands to the lambda; nothing is converted here. The template argument
            // follows the type of the readings, double on this page.
            ui::writeSize(output, parts::weightInUnits<double>(units, [&](LengthUnit unit) {
                              return squareTubeWeight(a, t, L, rho, unit);
                          }));
        });
        setDefaultButton(square.compute, square.frame());
    }

    WeightPanel rect(page, QStringLiteral("Frame2(3)"), {}, LowerPanel, PanelSketch);
    const Twips re{2500, 800, 3000, 1800};
    drawHollowSection(rect.sketch(), re, 300);
    auto* Text26 = outsideWidth(rect, "Text26", re, 480);
    auto* Text28 = rect.dimension("Text28", 6200, re.top, 6200, re.top + re.height);
    // The extension lines for the height start at the right side, x 5500, and pass the dimension
    // line at 6200 by 200. The literal 2600 is the bottom of the outline, 800 + 1800, and has to
    // move with it.
    rect.sketch()->line(re.left + re.width, re.top, 6400, re.top).line(re.left + re.width, 2600, 6400, 2600);
    auto* Text25 = wallThickness(rect, "Text25", re, 300);
    auto* Text27 = tubeLength(rect, "Text27");
    rect.column({.output = "Text23",
                 .density = "Text24",
                 .millimetre = "Option24",
                 .inch = "Option23",
                 .compute = "Command4"},
                420);
    {
        auto* output = rect.output;
        auto* density = rect.density;
        ui::onClick(rect.compute, [=, units = rect.units] {
            const double w = ui::requireSize(Text26), h = ui::requireSize(Text28),
                         t = ui::requireSize(Text25), L = ui::requireSize(Text27),
                         rho = ui::requireSize(density);
            // The shorter side limits the wall. In a tube of 100 by 60 a wall of 35 takes up 70,
            // which fits into the 100 but not into the 60, so a check against the width alone
            // would miss it.
            requireWall(t, std::min(w, h));
            ui::writeSize(output, parts::weightInUnits<double>(units, [&](LengthUnit unit) {
                              return rectangularTubeWeight(w, h, t, L, rho, unit);
                          }));
        });
        setDefaultButton(rect.compute, rect.frame());
    }
    ui::readingTabOrder(page, {square.output, rect.output});
}

// Builds the casing head above and the weld-neck flange below. The casing head is drawn by
// SectionSketch from a list of steps; the flange has a taper, which such steps don't describe, so
// its outline is put together here line by line.
void Form17::buildCasingAndFlangePage(QWidget* page) {
    // The casing head: left flange, a step, the body, the right flange; counterbores at both ends, the
    // holes through the left flange. Every diameter stands just above the axis, the flanges' outside
    // them.
    WeightPanel casing(page, QStringLiteral("Frame2(5)"), QStringLiteral("套管头重量计算"), UpperPanel,
                       PanelSketch);
    const int a = 1800;
    const int leftFlange = 1150;
    // A step gives its length, outside radius and bore radius, and the left flange adds the radius
    // its holes stand on. From 1300 the steps end at 2400, 3400, 6200 and 7300, which are s.x(1)
    // to s.x(4). The boxes and lines below are placed from these, so a changed length carries them
    // along.
    SectionSketch s(casing, 1300, a,
                    {{1100, leftFlange, 650, 950}, {1000, 800, 500}, {2800, 700, 500}, {1100, 900, 600}});
    ui::Drawing* d = casing.sketch();
    auto* Text4 = s.diameter("Text4", s.x(0) - 450, leftFlange);
    auto* Text16 = s.diameter("Text16", s.x(0) + 650, 650);
    auto* Text3 = s.diameter("Text3", s.x(1) + 600, 800);
    auto* Text6 = s.diameter("Text6", s.x(2) + 700, 700);
    auto* Text9 = s.diameter("Text9", s.x(2) + 1800, 500);
    auto* Text12 = s.diameter("Text12", s.x(3) + 550, 600);
    auto* Text5 = s.diameter("Text5", s.x(4) + 500, 900);
    d->line(s.x(0) - 650, a - leftFlange, s.x(0) - 60, a - leftFlange)
        .line(s.x(0) - 650, a + leftFlange, s.x(0) - 60, a + leftFlange);
    d->line(s.x(4) + 60, a - 900, s.x(4) + 700, a - 900).line(s.x(4) + 60, a + 900, s.x(4) + 700, a + 900);
    // The three lengths over the part leave out the body between s.x(2) and s.x(3). It has no box,
    // since it follows from the overall length in Text1; the handler works it out.
    auto* Text8 = s.length("Text8", s.x(0), s.x(1), a - leftFlange - 350);
    auto* Text2 = s.length("Text2", s.x(1), s.x(2), a - leftFlange - 350);
    auto* Text7 = s.length("Text7", s.x(3), s.x(4), a - leftFlange - 350);
    const int depthRow = a + leftFlange + 250;
    // In the sketch the left counterbore ends level with the inner face of the left flange, and
    // the right one starts level with that of the right flange. This is just the drawing: the
    // depths in Text17 and Text13 are read apart from the flange thicknesses in Text8 and Text7.
    auto* Text17 = s.boreLength("Text17", s.x(0), s.x(1), 650, depthRow);
    auto* Text13 = s.boreLength("Text13", s.x(3), s.x(4), 600, depthRow);
    auto* Text1 = s.length("Text1", s.x(0), s.x(4), depthRow + 350, {}, 5200);
    // The hole pair in the row of the depths, its leader up to the lower hole.
    auto [Text14, Text15] =
        casing.flangeHoles("Text14", "Text15", s.x(1) + 60, depthRow - grid::BoxHeight / 2, s.x(1) - 250,
                           s.holeEdge(0, 1), false);
    Text14->setText(QString());
    Text15->setText(QString());
    casing.column({.output = "Text11",
                   .density = "Text10",
                   .densityNote = false,
                   .millimetre = "Op26",
                   .inch = "Op27",
                   .millimetreCaption = QStringLiteral("mm"),
                   .compute = "Command12",
                   .clear = "Command13",
                   .weightCaption = true},
                  420);
    {
        auto* output = casing.output;
        auto* density = casing.density;
        // The overall length and the density are read as sizes, the rest as amounts, because a
        // casing head may lack a flange, the step, a counterbore or the holes.
        ui::onClick(casing.compute, [=, units = casing.units] {
            CasingHead part{};
            part.L = ui::requireSize(Text1);
            part.F1 = ui::requireAmount(Text4);
            part.T1 = ui::requireAmount(Text8);
            part.S = ui::requireAmount(Text3);
            part.ls = ui::requireAmount(Text2);
            part.B = ui::requireAmount(Text6);
            part.F2 = ui::requireAmount(Text5);
            part.T2 = ui::requireAmount(Text7);
            part.e1 = ui::requireAmount(Text16);
            part.k1 = ui::requireAmount(Text17);
            part.e = ui::requireAmount(Text9);
            part.e2 = ui::requireAmount(Text12);
            part.k2 = ui::requireAmount(Text13);
            part.n = ui::requireAmount(Text14);
            part.h = ui::requireAmount(Text15);
            part.density = ui::requireSize(density);
            // As the outside diameters and partial lengths are amounts, they could all be nothing,
            // so the pairs of diameter and length are checked together. The body's length is the
            // remainder: 500 overall with 40, 60 and 50 for left flange, step and right flange
            // leaves 350. This comes before the check of the shape and the weighing.
            parts::requireSomeSection({{part.F1, part.T1},
                                       {part.S, part.ls},
                                       {part.B, part.L - part.T1 - part.ls - part.T2},
                                       {part.F2, part.T2}});
            requireShape(part);
            ui::writeSize(output, parts::weightInUnits<double>(
                                      units, [&](LengthUnit unit) { return casingHeadWeight(part, unit); }));
        });
        // The density box Text10 isn't in the list, so the density stays for the next part while
        // the dimensions, the hole data and the weight are cleared.
        parts::clearPanel(casing.clear,
                          {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, output, Text12,
                           Text13, Text14, Text15, Text16, Text17},
                          {});
        setDefaultButton(casing.compute, casing.frame());
    }

    // The weld-neck flange in section, one part: the disc, the tapered neck, the bore through both, the
    // holes through the disc. The bore is wide enough for the diameters' boxes to stand in it above the
    // axis.
    WeightPanel flange(page, QStringLiteral("Frame1(3)"), QStringLiteral("焊颈法兰重量计算"), LowerPanel,
                       PanelSketch);
    ui::Drawing* e = flange.sketch();
    // Apart from b, the axis, and the horizontal positions left and end, these are radii or
    // lengths. The disc spans x 1400 to 2100 and the neck 2100 to 5800. The order bore, neckEnd,
    // neckStart, holes, rim (500, 650, 850, 950, 1200) must hold, or the holes would run into the
    // neck or the neck into the bore.
    const int b = 1650, left = 1400, disc = 700, end = 5800, bore = 500, holes = 950;
    const int neckStart = 850, neckEnd = 650;
    constexpr int HoleHalf = SectionSketch::HoleHalfWidth;
    const int neck = left + disc;
    // The disc is hatched without an outline, because an outlined rectangle would put a line
    // between disc and neck and show two parts. The lines further down draw the contour of the
    // whole instead.
    ui::SectionStyle hatchOnly;
    hatchOnly.outline = false;
    ui::section(e, {{left, b - 1200, disc, 2400}},
                {{left, b - bore, disc, 2 * bore},
                 {left, b - holes - HoleHalf, disc, 2 * HoleHalf},
                 {left, b + holes - HoleHalf, disc, 2 * HoleHalf}},
                hatchOnly);
    // The half above the axis is drawn with side -1 and the half below with 1. Offsets from the
    // axis are multiplied by side, so a radius changed here changes in both halves.
    for (int side : {-1, 1}) {
        ui::hatchPolygon(e,
                         {{neck, b + side * neckStart},
                          {end, b + side * neckEnd},
                          {end, b + side * bore},
                          {neck, b + side * bore}},
                         ui::HatchDirection::Rising);
        e->line(left, b + side * 1200, neck, b + side * 1200);
        // The right face of the disc stops at radius 850, where the neck begins. From there to the
        // bore the metal runs on, so no line may be drawn.
        e->line(neck, b + side * 1200, neck, b + side * neckStart);
        e->line(neck, b + side * neckStart, end, b + side * neckEnd);
        e->line(left, b + side * bore, end, b + side * bore);
        for (int edge : {-HoleHalf, HoleHalf})
            e->line(left, b + side * holes + edge, neck, b + side * holes + edge);
        e->dashedLine(left - 120, b + side * holes, neck + 120, b + side * holes);
    }
    for (int side : {-1, 1}) {
        // The disc's face between the bore, the holes and the rim.
        e->line(left, b + side * bore, left, b + side * (holes - HoleHalf));
        // The left face is drawn in two pieces with a gap of twice HoleHalf around radius 950,
        // where the hole opens.
        e->line(left, b + side * (holes + HoleHalf), left, b + side * 1200);
        e->line(end, b + side * neckEnd, end, b + side * bore);
    }
    e->dashedLine(left - 200, b, end + 200, b);
    // The diameters' boxes just above the axis: the neck's and the bore's in the bore, the disc's beside
    // it.
    // The neck's outline at x, from the disc to the end.
    auto neckRadius = [&](int x) { return neckStart - (neckStart - neckEnd) * (x - neck) / (end - neck); };
    auto* Text60 = flange.diameterAcross("Text60", left - 500, b, 1200);
    e->line(left - 700, b - 1200, left, b - 1200).line(left - 700, b + 1200, left, b + 1200);
    auto* Text63 = flange.diameterAcross("Text63", neck + 450, b, neckRadius(neck + 450));
    auto* Text62 = flange.diameterAcross("Text62", 3900, b, bore);
    auto* Text64 = flange.diameterAcross("Text64", end - 300, b, neckRadius(end - 300));
    // The disc's thickness and the overall length stand in two rows, at 3150 and 3500. The
    // extension lines at the two ends go down to 3600 to serve both rows, while the one at x 2100
    // stops at 3300, short of the lower dimension line, which it has no part in.
    auto* Text61 = flange.dimensionBeyond("Text61", left, b + 1200 + 300, neck, b + 1200 + 300);
    auto* Text65 = flange.dimension("Text65", left, b + 1200 + 650, end, b + 1200 + 650);
    e->line(end, b + neckEnd, end, b + 1200 + 750).line(left, b + 1200, left, b + 1200 + 750);
    e->line(neck, b + 1200, neck, b + 1200 + 450);
    // The leader ends at x 1750, the middle of the disc's thickness, on the upper edge of the
    // upper hole.
    auto [Text29, Text30] =
        flange.flangeHoles("Text29", "Text30", 3200, 100, left + 350, b - holes - HoleHalf);
    Text29->setText(QString());
    Text30->setText(QString());
    flange.column({.output = "Text67",
                   .density = "Text66",
                   .densityNote = false,
                   .millimetre = "Op98",
                   .inch = "Op99",
                   .millimetreCaption = QStringLiteral("mm"),
                   .compute = "Command85",
                   .clear = "Command86",
                   .weightCaption = true},
                  420);
    {
        auto* output = flange.output;
        auto* density = flange.density;
        // The disc's diameter, its thickness, the overall length and the density are sizes and
        // have to be there. The neck's two diameters, the bore and the holes are amounts and may
        // be left out. Since the disc can't be missing, requireSomeSection isn't needed here as it
        // is for the casing head.
        ui::onClick(flange.compute, [=, units = flange.units] {
            WeldNeckFlange part{};
            part.D = ui::requireSize(Text60);
            part.T = ui::requireSize(Text61);
            // A flange without its neck is a plain flange.
            part.neck1 = ui::requireAmount(Text63);
            part.neck2 = ui::requireAmount(Text64);
            part.L = ui::requireSize(Text65);
            part.b = ui::requireAmount(Text62);
            part.n = ui::requireAmount(Text29);
            part.h = ui::requireAmount(Text30);
            part.density = ui::requireSize(density);
            requireShape(part);
            ui::writeSize(output, parts::weightInUnits<double>(units, [&](LengthUnit unit) {
                              return weldNeckFlangeWeight(part, unit);
                          }));
            // Two decimals, which the box's own three then pad with a 0.
            ui::formatOwnText(output, "0.00");
        });
        // This uses clearTab and not clearPanel because two boxes don't go back to empty: the
        // holes' number and diameter become 0. The density is left as it is.
        ui::clearTab(flange.clear, {{Text29, QStringLiteral("0")},
                                    {Text30, QStringLiteral("0")},
                                    {Text60, {}},
                                    {Text61, {}},
                                    {Text62, {}},
                                    {Text63, {}},
                                    {Text64, {}},
                                    {Text65, {}},
                                    {output, {}}});
        setDefaultButton(flange.compute, flange.frame());
    }
    ui::readingTabOrder(page, {casing.output, flange.output});
}

namespace {

// The position in this list is the value cast to SectionMaterial in byMaterial, so the captions
// must keep the order of that enumeration. Two swapped captions would still compile and would
// weigh copper as brass.
constexpr std::array<const char*, SectionMaterialCount> MaterialCaptions{"碳素钢", "紫铜", "黄铜", "铝"};

// Name and caption are UTF-8 literals, turned into QString when the panel is built. The order of
// these entries in a panel is the order in which its click handler indexes the boxes.
struct SectionDimension {
    const char* name;
    const char* caption;
};

// Filled by position in buildSectionsPage. Several neighbouring members have the same pointer
// type, so two names in the wrong order aren't caught by the compiler.
struct SectionPanelNames {
    const char* frame;
    const char* caption;
    // The options are named with consecutive numbers from here, one for each material: 1 to 4 for
    // round bars, 5 to 8 for square ones and so on up to 20. A fifth material would need wider
    // steps, as Option5 would otherwise occur in two panels.
    int firstOption;
    std::vector<SectionDimension> dimensions;
    const char* count;
    const char* output;
    const char* outputCaption;  // over the weight box, or null
    const char* compute;
    const char* clear;  // or null
};

// Holds plain pointers to widgets, so a copy refers to the same boxes. The click handlers rely on
// this and keep a copy of their own.
struct SectionPanel {
    std::array<ui::OptionButton*, SectionMaterialCount> materials;
    std::vector<ui::TextBox*> dimensions;
    ui::TextBox* count;
    ui::TextBox* output;
    ui::CommandButton* compute;
    ui::CommandButton* clear = nullptr;
};

// One row panel: the material options on the first row, the dimension boxes with their captions and
// "mm", the count, the compute button and the weight on the second.
SectionPanel sectionPanel(QWidget* page, const SectionPanelNames& names, int top) {
    // The panels follow each other at the Pitch of 1620 set in buildSectionsPage, which leaves 60
    // between frames of this height. A taller panel needs a larger pitch.
    constexpr int Height = 1560;
    // A caption of 1200, a box of 800, a gap of 30 and 400 for "mm" make 2430, so 30 are left
    // before the next dimension.
    constexpr int DimensionPitch = 2460;
    SectionPanel p{};
    auto* frame = ui::frame(page, QString::fromUtf8(names.frame), QString::fromUtf8(names.caption),
                            {120, top, 12120, Height});
    // The first material starts out selected, so a panel can be used without a choice being made.
    for (std::size_t i = 0; i < SectionMaterialCount; ++i) {
        p.materials[i] = ui::optionButton(
            frame, QStringLiteral("Option") + QString::number(names.firstOption + static_cast<int>(i)),
            QString::fromUtf8(MaterialCaptions[i]),
            {240 + static_cast<int>(i) * 1200, 330, 1140, grid::BoxHeight}, i == 0);
    }
    const int row = 900;
    int x = 240;
    for (const SectionDimension& dim : names.dimensions) {
        ui::rowLabel(frame, QString::fromUtf8(dim.caption), x, row, 1200);
        p.dimensions.push_back(
            ui::textBox(frame, QString::fromUtf8(dim.name), {x + 1200, row, 800, grid::BoxHeight}));
        ui::rowLabel(frame, QStringLiteral("mm"), x + 2030, row, 400);
        x += DimensionPitch;
    }
    // With two dimensions x has reached 5160 and is moved on to 7620, where three dimensions end
    // anyway. Count, button and weight so stand in the same columns in the five panels. A fourth
    // dimension wouldn't fit: the button would end at 12440, outside the frame's width of 12120.
    x = std::max(x, 240 + 3 * DimensionPitch);
    ui::rowLabel(frame, QStringLiteral("输入只数"), x, row, 800);
    p.count = ui::textBox(frame, QString::fromUtf8(names.count), {x + 800, row, 600, grid::BoxHeight},
                          QStringLiteral("1"));
    x += 1460;
    p.compute = ui::button(frame, QString::fromUtf8(names.compute), QStringLiteral("计 算"),
                           {x, row - 30, 900, grid::ButtonHeight});
    // The clear button goes on the upper row over the compute button. Without a name p.clear stays
    // null, so a caller may use it just for panels that name one.
    if (names.clear) {
        p.clear = ui::button(frame, QString::fromUtf8(names.clear), QStringLiteral("清 除"),
                             {x, 300, 900, grid::ButtonHeight});
    }
    x += 960;
    if (names.outputCaption)
        ui::label(frame, QString::fromUtf8(names.frame) + QStringLiteral("WeightCaption"),
                  QString::fromUtf8(names.outputCaption), {x, 360, 1800, grid::LabelHeight});
    p.output = ui::textBox(frame, QString::fromUtf8(names.output), {x, row, 1300, grid::BoxHeight});
    ui::rowLabel(frame, QStringLiteral("Kg"), x + 1330, row, 360);
    ui::selfFormatting(p.output, parts::WeightPattern);
    // The cast needs the page to be inside a ui::Window already, since window() of a widget
    // without a parent is the widget itself. The constructor meets this by passing pages that the
    // tab dialog has just added.
    static_cast<ui::Window*>(page->window())->setDefaultButton(p.compute, frame);
    return p;
}

// The material whose option is selected, tested one after the other; the weight stays 0 with none.
template <class W>
W byMaterial(const SectionPanel& p, const std::function<W(SectionMaterial)>& weightOf) {
    // W has to be written out by the caller, as it can't be deduced from a lambda passed for a
    // std::function. When no option is selected, weightOf isn't called, so nothing read inside it
    // is looked at, the count included. If several were selected, the last would win.
    W weight = 0;
    for (std::size_t i = 0; i < SectionMaterialCount; ++i) {
        if (p.materials[i]->isChecked()) weight = weightOf(static_cast<SectionMaterial>(i));
    }
    return weight;
}

}  // namespace

// Stacks five panels of the same layout and then gives their buttons handlers. The panels differ
// in names, captions and dimensions, the handlers in the formula and in the precision they
// calculate with.
void Form17::buildSectionsPage(QWidget* page) {
    constexpr int Pitch = 1620;
    const auto round = sectionPanel(page,
                                    {"Frame1(1)",
                                     "1、圆钢类",
                                     1,
                                     {{"txtq1", "输入直径"}, {"txtq2", "输入长度"}},
                                     "Text18",
                                     "txtq3",
                                     nullptr,
                                     "Command001",
                                     nullptr},
                                    60);
    const auto square = sectionPanel(page,
                                     {"Frame2(1)",
                                      "2、四方钢类",
                                      5,
                                      {{"txtq4", "输入四方"}, {"txtq5", "输入长度"}},
                                      "Text19",
                                      "txtq6",
                                      nullptr,
                                      "Command002",
                                      nullptr},
                                     60 + Pitch);
    const auto hexagon = sectionPanel(page,
                                      {"Frame2(2)",
                                       "3.六角钢类",
                                       9,
                                       {{"txtq7", "输入对边宽"}, {"txtq8", "输入长度"}},
                                       "Text20",
                                       "txtq9",
                                       nullptr,
                                       "Command3",
                                       nullptr},
                                      60 + 2 * Pitch);
    // The one panel of the five with a clear button. Its boxes are outside diameter, bore and
    // length in this order, which the handler and the clear button use as indices 0, 1 and 2.
    const auto tube = sectionPanel(
        page,
        {"Frame1(2)",
         "4.钢管类",
         13,
         {{"txtqel11", "输入外圆直径"}, {"txtqel21", "输入内孔直径"}, {"txtqel31", "输入零件长度"}},
         "Text21",
         "txtqel41",
         "显示零件重量",
         "Command123",
         "Command456"},
        60 + 3 * Pitch);
    const auto plate = sectionPanel(page,
                                    {"Frame2(0)",
                                     "5.钢板类",
                                     17,
                                     {{"txtq10", "输入长度"}, {"txtq11", "输入宽度"}, {"txtq12", "输入厚度"}},
                                     "Text22",
                                     "txtq13",
                                     "显示重量",
                                     "Command2",
                                     nullptr},
                                    60 + 4 * Pitch);

    // The three kinds of bar share this handler, with the size across in box 0 and the length in
    // box 1. Panel and shape are captured by value because the parameters are gone once bar
    // returns. The count is read inside the inner lambda, after the dimensions.
    auto bar = [](const SectionPanel& p, BarShape shape) {
        ui::onClick(p.compute, [p, shape] {
            const double size = ui::lenientReadSize(p.dimensions[0]);
            const double L = ui::lenientReadSize(p.dimensions[1]);
            ui::writeBlankLedSize(p.output, byMaterial<double>(p, [&](SectionMaterial material) {
                                      return barWeight(shape, material, size, L, ui::requireSize(p.count));
                                  }));
        });
    };
    bar(round, BarShape::Round);
    bar(square, BarShape::Square);
    bar(hexagon, BarShape::Hexagon);
    ui::onClick(tube.compute, [p = tube] {
        // The tube is calculated in float from the readings on, and byMaterial<float> keeps to
        // that; the bars and the plate use double. Changing one type without the other would alter
        // the rounding of the weight.
        const float D = ui::lenientReadSingleSize(p.dimensions[0]);
        const float d = ui::lenientReadSingleAmount(p.dimensions[1]);
        const float L = ui::lenientReadSingleSize(p.dimensions[2]);
        // The bore is compared with the outside diameter before the weighing, as a bore of 60 in a
        // tube of 50 would leave no wall.
        requireInside(d, D);
        ui::writeBlankLedSize(p.output, byMaterial<float>(p, [&](SectionMaterial material) {
                                  return sectionTubeWeight(material, D, d, L, ui::requireSize(p.count));
                              }));
    });
    // The material and the count in Text21 aren't listed, so they stay for the next tube.
    parts::clearPanel(tube.clear, {tube.dimensions[0], tube.dimensions[1], tube.dimensions[2], tube.output},
                      {});
    ui::onClick(plate.compute, [p = plate] {
        const double L = ui::lenientReadSize(p.dimensions[0]);
        const double W = ui::lenientReadSize(p.dimensions[1]);
        const double T = ui::lenientReadSize(p.dimensions[2]);
        ui::writeBlankLedSize(p.output, byMaterial<double>(p, [&](SectionMaterial material) {
                                  return plateWeight(material, L, W, T, ui::requireSize(p.count));
                              }));
    });
    ui::readingTabOrder(page, {round.output, square.output, hexagon.output, tube.output, plate.output});
}

// Builds the disc with two flats over the full width and, beneath it, two frames side by side for
// the outside programs. The disc is weighed in float, and its column has no clear button.
void Form17::buildDiscPage(QWidget* page) {
    WeightPanel disc(page, QStringLiteral("Frame4"), {}, {120, 60, 12120, 4380}, {120, 240, 9000, 4080});
    ui::Drawing* d = disc.sketch();
    // The disc between its flats, hatched up to its arcs; the two caps the flats cut off outlined as
    // no longer there. The width across the flats stands under the disc.
    const int cx = 2600, cy = 2000, r = 1600, h = 1000, halfChord = 1249;
    const Twips circle{cx - r, cy - r, 2 * r, 2 * r};
    const int corner = 51;  // degrees from the level to where a flat meets the circle: cos 51° = h / r
    // The solid arcs run from 51 to 129 and from 231 to 309 degrees, the phantom ones from -51 to
    // 51 and from 129 to 231. Together, 2 * 78 + 2 * 102, they make the full 360 without a gap or
    // an overlap.
    d->arc(circle, corner, 180 - 2 * corner).arc(circle, 180 + corner, 180 - 2 * corner);
    d->arc(circle, -corner, 2 * corner, ui::Drawing::Stroke::Phantom)
        .arc(circle, 180 - corner, 2 * corner, ui::Drawing::Stroke::Phantom);
    d->line(cx - h, cy - halfChord, cx - h, cy + halfChord)
        .line(cx + h, cy - halfChord, cx + h, cy + halfChord);
    // The strip between the flats, x 1600 to 3600, limits the hatching of the circle, so that the
    // two caps stay empty.
    const Twips between{cx - h, cy - r, 2 * h, 2 * r};
    ui::hatchCircle(d, cx, cy, r, ui::HatchDirection::Rising, 200, &between);
    d->dashedLine(cx - r - 200, cy, cx + r + 200, cy).dashedLine(cx, cy - r - 200, cx, cy + r + 100);
    const int across = cy + r + 300;
    d->line(cx - h, cy + halfChord + 60, cx - h, across + 90)
        .line(cx + h, cy + halfChord + 60, cx + h, across + 90);
    auto* txtt51 = disc.dimension("txtt51", cx - h, across, cx + h, across);
    // The diameter is measured upright, because the disc keeps its full height of 2 * r between
    // the arcs. Crosswise the flats leave just 2 * h, which is the size in txtt51.
    auto* txtt52 = disc.dimension("txtt52", 4900, cy - r, 4900, cy + r, true);
    d->line(cx, cy - r, 5100, cy - r).line(cx, cy + r, 5100, cy + r);
    // The disc is seen from its face, where the thickness doesn't show, so its box stands beside
    // the sketch with a caption.
    disc.sketchLabel(QStringLiteral("厚"), 6000, 1045, 300);
    auto* txtt50 = disc.box("txtt50", 6330, 1000);
    disc.column({.output = "txtt54",
                 .density = "txtt53",
                 .densityNote = false,
                 .millimetre = "OpL",
                 .inch = "OpK",
                 .compute = "Command7",
                 .weightCaption = true},
                420);
    {
        auto* output = disc.output;
        auto* density = disc.density;
        // The readings are taken as single values, and weightInUnits<float> matches them. The
        // weight is worked out anew from the boxes at each click; nothing is kept from the one
        // before.
        ui::onClick(disc.compute, [=, units = disc.units] {
            FlattedDisc part{};
            part.D = ui::lenientReadSingleSize(txtt52);
            part.s = ui::lenientReadSingleSize(txtt51);
            part.t = ui::lenientReadSingleSize(txtt50);
            part.density = ui::lenientReadSingleSize(density);
            ui::writeBlankLedSize(output, parts::weightInUnits<float>(units, [&](LengthUnit unit) {
                                      return flattedDiscWeight(part, unit);
                                  }));
        });
        setDefaultButton(disc.compute, disc.frame());
    }

    // Two outside programs, opened by a double-click, never driven from here.
    auto* sections = ui::frame(page, QStringLiteral("Frame1(0)"), QStringLiteral("型钢重量计算(双击打开)"),
                               {120, 4560, 5940, 2400});
    ui::embeddedPackage(sections, QStringLiteral("OLE3"), QStringLiteral("型钢重量计算程序"),
                        QStringLiteral("section_weights.exe"), {600, 480, 3000, 1500});
    auto* bolts = ui::frame(page, QStringLiteral("Frame6"), QStringLiteral("螺栓重量计算(双击打开)"),
                            {6180, 4560, 6060, 2400});
    ui::embeddedPackage(bolts, QStringLiteral("OLE2"), QStringLiteral("螺栓重量计算程序"),
                        QStringLiteral("bolt_weights.exe"), {600, 480, 3000, 1500});
    ui::readingTabOrder(page, {disc.output});
}

}  // namespace varnuk
