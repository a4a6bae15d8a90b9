// The cross and tee blocks of the first weight window, front views with their crossing bores.

#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"
#include "weights/parts/first_weight_formulas.h"
#include "weights/parts/first_weight_window.h"
#include "weights/parts/weight_panel_frames.h"

namespace varnuk {

using parts::WeightPanel;
using ui::Twips;
namespace grid = ui::grid;

namespace {

// The block in the sketch: its width A along the top, its height H on the left.
constexpr int BlockLeft = 1300;
constexpr int BlockTop = 900;
constexpr int BlockWidth = 3200;
constexpr int BlockHeight = 3000;
constexpr int BlockRight = BlockLeft + BlockWidth;
constexpr int BlockBottom = BlockTop + BlockHeight;
constexpr int CentreX = BlockLeft + BlockWidth / 2;
constexpr int CentreY = BlockTop + BlockHeight / 2;
// Half the diameters of the vertical (d1) and horizontal (d2) bores; d1's box and its "￠" stand
// between the bore's extension lines.
constexpr int VerticalBore = 550;
constexpr int HorizontalBore = 300;

struct BlockBoxes {
    ui::TextBox* A;
    ui::TextBox* H;
    ui::TextBox* B;
    ui::TextBox* d1;
    ui::TextBox* d2;
};

struct BlockNames {
    const char* A;
    const char* H;
    const char* B;
    const char* d1;
    const char* d2;
};

// The block, its bores dashed (the vertical one down to `verticalBottom`), and its dimensions.
BlockBoxes drawBlock(WeightPanel& panel, const BlockNames& names, int verticalBottom) {
    ui::Drawing* d = panel.sketch();
    d->rectangle({BlockLeft, BlockTop, BlockWidth, BlockHeight});
    for (int side : {-1, 1}) {
        d->hiddenLine(CentreX + side * VerticalBore, BlockTop, CentreX + side * VerticalBore, verticalBottom);
        d->hiddenLine(BlockLeft, CentreY + side * HorizontalBore, BlockRight,
                      CentreY + side * HorizontalBore);
    }
    // The vertical centre line comes out of the block only a little at the top, under d1's box.
    d->dashedLine(CentreX, BlockTop - 60, CentreX, verticalBottom + 120);
    d->dashedLine(BlockLeft - 120, CentreY, BlockRight + 120, CentreY);

    BlockBoxes boxes{};
    // A along the top, d1 between it and the block.
    constexpr int ATop = 250;
    d->line(BlockLeft, BlockTop - 60, BlockLeft, ATop - 90);
    d->line(BlockRight, BlockTop - 60, BlockRight, ATop - 90);
    d->dimension(BlockLeft, ATop, BlockRight, ATop);
    boxes.A = panel.boxAt(names.A, CentreX, ATop);
    constexpr int D1Top = 650;
    for (int side : {-1, 1})
        d->line(CentreX + side * VerticalBore, BlockTop, CentreX + side * VerticalBore, D1Top - 90);
    panel.dimensionLine(CentreX - VerticalBore, D1Top, CentreX + VerticalBore, D1Top,
                        parts::WeightPanel::coveredAlong(true, true));
    boxes.d1 = panel.boxAt(names.d1, CentreX + parts::DiameterMarkWidth / 2, D1Top, QStringLiteral("0"),
                           parts::DiameterMark);
    // H on the left, clear of the end of the centre line.
    constexpr int HLeft = 700;
    d->line(BlockLeft - 60, BlockTop, HLeft - 90, BlockTop);
    d->line(BlockLeft - 60, BlockBottom, HLeft - 90, BlockBottom);
    d->dimension(HLeft, BlockTop, HLeft, BlockBottom);
    boxes.H = panel.boxAt(names.H, HLeft, CentreY);
    // d2 on the right, its "￠" clear of the block.
    constexpr int D2Left = 5250;
    for (int side : {-1, 1})
        d->line(BlockRight + 60, CentreY + side * HorizontalBore, D2Left + 90,
                CentreY + side * HorizontalBore);
    panel.dimensionLine(D2Left, CentreY - HorizontalBore, D2Left, CentreY + HorizontalBore,
                        parts::WeightPanel::coveredAlong(false, true));
    boxes.d2 = panel.boxAt(names.d2, D2Left, CentreY, QStringLiteral("0"), parts::DiameterMark);
    // The thickness under the sketch.
    const ui::RowColumns columns{1500, 1200, 2700, 1500, 0};
    boxes.B =
        ui::labelledBox(panel.frame(), QString::fromUtf8(names.B), QStringLiteral("输入厚度"), 4740, columns);
    return boxes;
}

constexpr Twips SketchArea{120, 300, 5760, 4300};
constexpr int ControlsTop = 5250;

}  // namespace

void Form3::buildBlocksPage(QWidget* page) {
    WeightPanel cross(page, QStringLiteral("Frame1(0)"), QStringLiteral("四通重量计算"),
                      {120, 60, 6000, 8280}, SketchArea);
    const BlockBoxes c =
        drawBlock(cross, {"txtText28", "txtText27", "txtText26", "txtText29", "txtText30"}, BlockBottom);
    cross.controls({.output = "txtText24",
                    .density = "txtText25",
                    .densityNote = false,
                    .count = "txtText23",
                    .millimetre = "Option2",
                    .inch = "Option1",
                    .compute = "Command1",
                    .clear = "Command2",
                    .formatsItself = false},
                   1500, ControlsTop, 3000);
    {
        auto* output = cross.output;
        auto* density = cross.density;
        auto* count = cross.count;
        ui::onClick(cross.compute, [=, units = cross.units] {
            CrossBlock part{};
            part.A = ui::lenientReadSize(c.A);
            part.H = ui::lenientReadSize(c.H);
            part.B = ui::lenientReadSize(c.B);
            part.d1 = ui::lenientReadAmount(c.d1);
            part.d2 = ui::lenientReadAmount(c.d2);
            part.density = ui::lenientReadSize(density);
            part.count = ui::lenientReadSize(count);
            requireShape(part);
            ui::writeBlankLedSize(output, parts::weightInUnits<float>(units, [&](LengthUnit unit) {
                                      return crossBlockWeight(part, unit);
                                  }));
            ui::formatOwnText(output, parts::WeightPattern);
        });
        parts::clearPanel(cross.clear, {c.A, c.H, c.B, output}, {c.d1, c.d2}, {count});
        setDefaultButton(cross.compute, cross.frame());
    }

    WeightPanel tee(page, QStringLiteral("Frame1(6)"), QStringLiteral("三通重量计算"), {6240, 60, 6000, 8280},
                    SketchArea);
    const BlockBoxes t =
        drawBlock(tee, {"txtw60", "txtw61", "txtw62", "txtText1", "txtText2"}, CentreY - HorizontalBore);
    tee.controls({.output = "txtw64",
                  .density = "txtw63",
                  .densityNote = false,
                  .count = "txtText5",
                  .millimetre = "Option34",
                  .inch = "Option33",
                  .compute = "Commandw60",
                  .clear = "Command4"},
                 1500, ControlsTop, 3000);
    {
        auto* output = tee.output;
        auto* density = tee.density;
        auto* count = tee.count;
        ui::onClick(tee.compute, [=, units = tee.units] {
            TeeBlock part{};
            part.A = ui::lenientReadSize(t.A);
            part.H = ui::lenientReadSize(t.H);
            part.B = ui::lenientReadSize(t.B);
            part.d1 = ui::lenientReadAmount(t.d1);
            part.d2 = ui::lenientReadAmount(t.d2);
            part.density = ui::lenientReadSize(density);
            part.count = ui::lenientReadSingleSize(count);
            requireShape(part);
            ui::writeBlankLedSize(output, parts::weightInUnits<double>(units, [&](LengthUnit unit) {
                                      return teeBlockWeight(part, unit);
                                  }));
            ui::formatOwnText(output, parts::WeightPattern);
        });
        parts::clearPanel(tee.clear, {t.A, t.H, t.B, output}, {t.d1, t.d2}, {count});
        setDefaultButton(tee.compute, tee.frame());
    }
    ui::readingTabOrder(page, {cross.output, tee.output});
}

}  // namespace varnuk
