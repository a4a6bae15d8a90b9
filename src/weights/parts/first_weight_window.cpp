#include "weights/parts/first_weight_window.h"

#include "common/numbers.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"
#include "weights/parts/first_weight_formulas.h"
#include "weights/parts/steel_sections.h"
#include "weights/parts/weight_panel_frames.h"

namespace varnuk {

using parts::PanelControls;
using parts::SectionSketch;
using parts::WeightPanel;
using ui::Twips;
namespace grid = ui::grid;

namespace {

// A steel-section panel: the list on the left, length, count, button and weight on the right.
void buildSectionPanel(QWidget* page, const QString& name, const QString& caption, const Twips& area,
                       const char* listName, const QString& listCaption, const SteelSection* table,
                       std::size_t rows, const char* lengthName, const char* countName,
                       const char* computeName, const QString& computeCaption, const char* outputName,
                       std::vector<QWidget*>& outputs) {
    WeightPanel panel(page, name, caption, area, {});
    ui::Frame* frame = panel.frame();
    QStringList items;
    for (std::size_t i = 0; i < rows; ++i) items << ui::toQString(table[i].item);
    constexpr int ListWidth = 2400;
    ui::label(frame, name + QStringLiteral("ListCaption"), listCaption,
              {grid::Margin, 300, ListWidth, grid::LabelHeight});
    auto* list = ui::listBox(frame, QString::fromUtf8(listName),
                             {grid::Margin, 600, ListWidth, area.height - 780}, items);

    const ui::RowColumns columns{grid::Margin + ListWidth + 240, 1080, grid::Margin + ListWidth + 240 + 1080,
                                 1500, 0};
    auto* length =
        ui::labelledBox(frame, QString::fromUtf8(lengthName), QStringLiteral("长度:mm"), 600, columns);
    auto* count = ui::labelledBox(frame, QString::fromUtf8(countName), QStringLiteral("根数"),
                                  600 + grid::WideRowPitch, columns);
    count->setText(QStringLiteral("1"));
    auto* compute =
        ui::button(frame, QString::fromUtf8(computeName), computeCaption,
                   {columns.boxLeft, 600 + 2 * grid::WideRowPitch, columns.boxWidth, grid::ButtonHeight});
    auto* output = ui::labelledBox(frame, QString::fromUtf8(outputName), QStringLiteral("重量:Kg"),
                                   600 + 3 * grid::WideRowPitch + 120, columns);
    ui::selfFormatting(output, parts::WeightPattern);
    outputs.push_back(output);

    ui::onClick(compute, [list, length, count, output, table] {
        const float L = ui::lenientReadSingleSize(length);
        float weight = 0;
        // Only a selected row reads the count.
        if (const std::optional<int> row = ui::selectedListRow(list))
            weight = sectionWeight(L, table[*row].kilogramsPerMetre, ui::requireSize(count));
        ui::writeBlankLedSize(output, weight);
    });
    static_cast<ui::Window*>(page->window())->setDefaultButton(compute, frame);
}

}  // namespace

Form3::Form3()
    : Window(Name, QStringLiteral("3.重量计算1"), parts::WeightWindowWidth, parts::WeightWindowHeight) {
    SSTab1 = ui::tabDialog(this, QStringLiteral("SSTab1"), parts::WeightTabArea);
    buildFlangedBodyPage(SSTab1->addPage(QStringLiteral("重量")));
    buildBushAndSectionsPage(SSTab1->addPage(QStringLiteral("重量1")));
    buildFlangedBushPage(SSTab1->addPage(QStringLiteral("重量2")));
    buildBlocksPage(SSTab1->addPage(QStringLiteral("重量3")));
    buildFlatCollarShaftPage(SSTab1->addPage(QStringLiteral("重量4")));
    buildSteppedShaftsPage(SSTab1->addPage(QStringLiteral("重量5")));
    buildRingPage(SSTab1->addPage(QStringLiteral("比重")));
    SSTab1->setCurrentIndex(2);
}

void Form3::buildFlangedBodyPage(QWidget* page) {
    WeightPanel panel(page, QStringLiteral("Frame2(3)"), QStringLiteral("旋转体重量"),
                      {120, 120, 12120, 5900}, {120, 300, 9000, 5450});
    SectionSketch s(panel, 1200, 2300, {{900, 1500, 500, 1200}, {3600, 900, 500}, {900, 1300, 500, 1100}});
    auto* txtwg13 = s.diameter("txtwg13", s.x(0) + 450, 1500);
    auto* txtwg15 = s.diameter("txtwg15", s.x(1) + 900, 900);
    auto* txtwg14 = s.diameter("txtwg14", s.x(1) + 2500, 500, parts::AboveAxis, QStringLiteral("0"));
    auto* txtwg16 = s.diameter("txtwg16", s.x(2) + 450, 1300);
    auto* txtwg11 = s.length("txtwg11", s.x(0), s.x(1), 2300 - 1500 - 400);
    auto* txtwg12 = s.length("txtwg12", s.x(2), s.x(3), 2300 - 1500 - 400);
    auto* txtwg17 = s.length("txtwg17", s.x(0), s.x(3), 2300 + 1500 + 450);
    auto [Text17, Text18] =
        panel.flangeHoles("Text17", "Text18", 300, 2300 + 1500 + 1000, s.x(0) + 200, s.holeEdge(0, 1));
    auto [Text13, Text16] = panel.flangeHoles("Text13", "Text16", s.x(3) - 1200, 2300 + 1500 + 1000,
                                              s.x(2) + 700, s.holeEdge(2, 1));
    panel.column({.output = "txtwg18",
                  .density = "txtwg19",
                  .densityCaption = QStringLiteral("输入比重:"),
                  .count = "Text12",
                  .millimetre = "Option23",
                  .inch = "Option24",
                  .compute = "Commandwg2",
                  .computeCaption = QStringLiteral("显 示"),
                  .clear = "Commandwg3"},
                 600);

    auto* output = panel.output;
    auto* density = panel.density;
    auto* Text12 = panel.count;
    ui::onClick(panel.compute, [=, units = panel.units] {
        FlangedBody part{};
        part.D1 = ui::lenientReadSingleAmount(txtwg13);
        part.T1 = ui::lenientReadSingleAmount(txtwg11);
        part.D2 = ui::lenientReadSingleAmount(txtwg16);
        part.T2 = ui::lenientReadSingleAmount(txtwg12);
        part.Db = ui::lenientReadSingleAmount(txtwg15);
        part.d = ui::lenientReadSingleAmount(txtwg14);
        part.L = ui::lenientReadSingleSize(txtwg17);
        part.density = ui::lenientReadSingleSize(density);
        part.N1 = ui::requireAmount(Text17);
        part.h1 = ui::requireAmount(Text18);
        part.N2 = ui::requireAmount(Text13);
        part.h2 = ui::requireAmount(Text16);
        part.count = ui::requireSize(Text12);
        parts::requireSomeSection(
            {{part.D1, part.T1}, {part.D2, part.T2}, {part.Db, part.L - part.T1 - part.T2}});
        requireShape(part);
        ui::writeBlankLedSize(output, parts::weightInUnits<float>(units, [&](LengthUnit unit) {
                                  return flangedBodyWeight(part, unit);
                              }));
    });
    // The bore box is left empty, though it opens with "0": an empty bore counts as 0.
    parts::clearPanel(panel.clear, {txtwg11, txtwg12, txtwg13, txtwg14, txtwg15, txtwg16, txtwg17, output},
                      {Text13, Text16, Text17, Text18});
    setDefaultButton(panel.compute, panel.frame());
    ui::readingTabOrder(page, {output});
}

void Form3::buildBushAndSectionsPage(QWidget* page) {
    WeightPanel panel(page, QStringLiteral("复杂件重量计算"), QStringLiteral("旋转体重量计算1"),
                      {120, 60, 12120, 4500}, {120, 240, 9000, 4200});
    const int a = 2150;
    SectionSketch s(panel, 1200, a, {{1300, 1100, 700}, {1100, 1100, 500}, {3000, 750, 500}});
    auto* txtwg3 = s.diameter("txtwg3", s.x(0) + 650, 700, parts::AboveAxis, QStringLiteral("0"));
    auto* txtwg2 = s.diameter("txtwg2", s.x(1) + 550, 1100);
    auto* txtwg5 = s.diameter("txtwg5", s.x(2) + 750, 750);
    auto* txtwg4 = s.diameter("txtwg4", s.x(2) + 2100, 500, parts::AboveAxis, QStringLiteral("0"));
    // L1's box stands right of the extension line that l1's dimension above it comes down on.
    auto* txtwg1 = s.length("txtwg1", s.x(0), s.x(2), a - 1100 - 350, {}, (s.x(1) + s.x(2)) / 2);
    // Under the frame's top border.
    auto* txtwg6 = s.boreLength("txtwg6", s.x(0), s.x(1), 700, a - 1100 - 790, QStringLiteral("0"));
    auto* txtwg7 = s.length("txtwg7", s.x(0), s.x(3), a + 1100 + 400);
    panel.column({.output = "txtwg8",
                  .density = "txtwg9",
                  .densityCaption = QStringLiteral("输入比重:"),
                  .count = "Text11",
                  .millimetre = "Option21",
                  .inch = "Option22",
                  .compute = "Commandwg",
                  .computeCaption = QStringLiteral("显 示"),
                  .clear = "Commandwg1"},
                 480);

    auto* output = panel.output;
    auto* density = panel.density;
    auto* Text11 = panel.count;
    ui::onClick(panel.compute, [=, units = panel.units] {
        SteppedBush part{};
        part.D1 = ui::lenientReadSingleAmount(txtwg2);
        part.L1 = ui::lenientReadSingleAmount(txtwg1);
        part.D2 = ui::lenientReadSingleAmount(txtwg5);
        part.L = ui::lenientReadSingleSize(txtwg7);
        part.d1 = ui::lenientReadSingleAmount(txtwg3);
        part.l1 = ui::lenientReadSingleAmount(txtwg6);
        part.d2 = ui::lenientReadSingleAmount(txtwg4);
        part.density = ui::lenientReadSingleSize(density);
        part.count = ui::requireSize(Text11);
        parts::requireSomeSection({{part.D1, part.L1}, {part.D2, part.L - part.L1}});
        requireShape(part);
        ui::writeBlankLedSize(output, parts::weightInUnits<float>(units, [&](LengthUnit unit) {
                                  return steppedBushWeight(part, unit);
                              }));
    });
    parts::clearPanel(panel.clear, {txtwg1, txtwg2, txtwg5, txtwg7, output}, {txtwg3, txtwg4, txtwg6});
    setDefaultButton(panel.compute, panel.frame());

    std::vector<QWidget*> outputs{output};
    buildSectionPanel(page, QStringLiteral("Frame108"), QStringLiteral("等边角钢重量计算"),
                      {120, 4680, 6000, 3720}, "List101", QStringLiteral("选择角钢规格"), AngleSteelTable,
                      AngleSteelCount, "txte1", "Text3", "Command106", QStringLiteral("计 算"), "txte2",
                      outputs);
    buildSectionPanel(page, QStringLiteral("Frame109"), QStringLiteral("普通槽钢重量计算"),
                      {6240, 4680, 6000, 3720}, "List103", QStringLiteral("选择槽钢规格"), ChannelSteelTable,
                      ChannelSteelCount, "txte3", "Text4", "Command202", QStringLiteral("计算"), "txte4",
                      outputs);
    ui::readingTabOrder(page, outputs);
}

void Form3::buildFlangedBushPage(QWidget* page) {
    // The flanged bush.
    WeightPanel bush(page, QStringLiteral("Frame5"), {}, {120, 60, 12120, 4140}, {120, 180, 9000, 3900});
    const int a = 1750;
    SectionSketch s(bush, 1500, a, {{900, 1100, 500, 900}, {4200, 700, 500}});
    auto* txtwg02 = s.diameter("txtwg02", s.x(0) + 450, 1100);
    auto* txtwg05 = s.diameter("txtwg05", s.x(1) + 1000, 700);
    auto* txtwg04 = s.diameter("txtwg04", s.x(1) + 3000, 500, parts::AboveAxis, QStringLiteral("0"));
    auto* txtwg01 = s.length("txtwg01", s.x(0), s.x(1), a - 1100 - 350);
    auto* txtwg07 = s.length("txtwg07", s.x(0), s.x(2), a + 1100 + 400);
    auto [Text25, Text24] =
        bush.flangeHoles("Text25", "Text24", s.x(1) + 1200, a - 700 - 800, s.x(0) + 700, s.holeEdge(0, -1));
    bush.column({.output = "txtwg08",
                 .density = "txtwg03",
                 .millimetre = "Option26",
                 .inch = "Option25",
                 .compute = "Commandwg0",
                 .computeCaption = QStringLiteral("显 示"),
                 .clear = "Command3"},
                480);
    {
        auto* output = bush.output;
        auto* density = bush.density;
        ui::onClick(bush.compute, [=, units = bush.units] {
            FlangedBush part{};
            part.D1 = ui::lenientReadSingleAmount(txtwg02);
            part.T1 = ui::lenientReadSingleAmount(txtwg01);
            part.D2 = ui::lenientReadSingleAmount(txtwg05);
            part.L = ui::lenientReadSingleSize(txtwg07);
            part.d = ui::lenientReadSingleAmount(txtwg04);
            part.density = ui::lenientReadSingleSize(density);
            part.N = ui::requireAmount(Text25);
            part.h = ui::requireAmount(Text24);
            parts::requireSomeSection({{part.D1, part.T1}, {part.D2, part.L - part.T1}});
            requireShape(part);
            ui::writeBlankLedSize(output, parts::weightInUnits<float>(units, [&](LengthUnit unit) {
                                      return flangedBushWeight(part, unit);
                                  }));
        });
        // The bore box is left empty, though it opens with "0".
        parts::clearPanel(bush.clear, {txtwg01, txtwg02, txtwg04, txtwg05, txtwg07, output},
                          {Text24, Text25});
        setDefaultButton(bush.compute, bush.frame());
    }

    // The tube with a blind bore.
    WeightPanel tube(page, QStringLiteral("Frame1(3)"), {}, {120, 4320, 12120, 3960}, {120, 180, 9000, 3700});
    const int b = 1650;
    SectionSketch t(tube, 1500, b, {{2700, 1000, 500}, {2400, 1000, 0}});
    // The solid end's diameter stands over the part, in the row of the bore's depth.
    auto* txtwg22 = t.diameter("txtwg22", t.x(1) + 1200, 1000, -1000 - 400);
    auto* txtwg24 = t.diameter("txtwg24", t.x(0) + 1350, 500);
    auto* txtwg23 = t.length("txtwg23", t.x(0), t.x(1), b - 1000 - 400);
    auto* txtwg21 = t.length("txtwg21", t.x(0), t.x(2), b + 1000 + 400);
    tube.column({.output = "txtwg25",
                 .density = "txtwg26",
                 .millimetre = "Option27",
                 .inch = "Option28",
                 .compute = "Commandwg5",
                 .computeCaption = QStringLiteral("显 示"),
                 .clear = "Commandwg6"},
                480);
    {
        auto* output = tube.output;
        auto* density = tube.density;
        ui::onClick(tube.compute, [=, units = tube.units] {
            BlindBoredCylinder part{};
            part.D = ui::lenientReadSingleSize(txtwg22);
            part.L = ui::lenientReadSingleSize(txtwg21);
            part.d = ui::lenientReadSingleAmount(txtwg24);
            part.l = ui::lenientReadSingleAmount(txtwg23);
            part.density = ui::lenientReadSingleSize(density);
            requireShape(part);
            ui::writeBlankLedSize(output, parts::weightInUnits<double>(units, [&](LengthUnit unit) {
                                      return blindBoredCylinderWeight(part, unit);
                                  }));
        });
        parts::clearPanel(tube.clear, {txtwg21, txtwg22, txtwg23, txtwg24, output}, {});
        setDefaultButton(tube.compute, tube.frame());
    }
    ui::readingTabOrder(page, {bush.output, tube.output});
}

}  // namespace varnuk
