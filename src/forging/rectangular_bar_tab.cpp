// The tab "矩形": bars of rectangular section, L above 2.5 B.

#include "common/numbers.h"
#include "forging/bar_table.h"
#include "forging/forging_drawings.h"
#include "forging/forging_frames.h"
#include "forging/forging_sizes.h"
#include "forging/forging_weights.h"
#include "forging/forging_window.h"
#include "ui/services.h"
#include "ui/window_helpers.h"

namespace varnuk {

using namespace forging;

namespace {

// The drawing, in frame twips: the bar's section (width B across, height H up) above and its side
// below, each inside the forging's dashed outline; the forging's width and height at the top and
// right of the section, its length above the side; the part's sizes at the left and below.
constexpr int SectionLeft = 1500, SectionRight = 2880, SectionTop = 1020, SectionBottom = 1500;
constexpr int SideLeft = 900, SideRight = 2880, SideTop = 3180, SideBottom = 3480;
constexpr int Grow = 60;  // the forging's outline around the part

void drawRectangularBar(ui::Drawing* d) {
    sectionInOutline(d, SectionLeft, SectionTop, SectionRight, SectionBottom, Grow);
    sectionInOutline(d, SideLeft, SideTop, SideRight, SideBottom, Grow);
    d->dashedLine(SideLeft - 180, (SideTop + SideBottom) / 2, SideRight + 180, (SideTop + SideBottom) / 2);

    // The forging's width above the section and its height at the right.
    widthDimension(d, SectionLeft - Grow, SectionRight + Grow, SectionTop - 2 * Grow, 780, 840);
    heightDimension(d, SectionTop - Grow, SectionBottom + Grow, SectionRight + 2 * Grow, 3180, 3120);

    // The part's height H at the left of the section and its width B below it.
    heightDimension(d, SectionTop, SectionBottom, SectionLeft - 2 * Grow, 1230, 1290);
    widthDimension(d, SectionLeft, SectionRight, SectionBottom + 2 * Grow, 1800, 1740);

    // The forging's length above the side, the part's length L below it.
    widthDimension(d, SideLeft - Grow, SideRight + Grow, SideTop - 2 * Grow, 3000, 3060);
    widthDimension(d, SideLeft, SideRight, SideBottom + 2 * Grow, 3780, 3720);
}

// A weight box with its caption above it and "Kg" after it.
ui::TextBox* weightBelowCaption(const TabFrame& tab, const char* name, const QString& text, int left, int top,
                                const QString& captionName, const QString& unitName) {
    captionAbove(tab, text, left, top, 1200, captionName);
    caption(tab, QStringLiteral("Kg"), left + 855 + 45, top + ui::grid::LabelDrop, 255, unitName);
    return box(tab, name, left, top, 855);
}

}  // namespace

void Form34::buildRectangularBarTab(QWidget* page) {
    const TabFramePlan plan{
        .frame = "Frame1(0)",
        .caption = QStringLiteral("矩形产品重量"),
        // Higher than the frame's corner: the sheet's drawing starts low on it, and the length box at
        // its foot then clears the density note.
        .sheet = {390, -150},
        .density = "Text98",
        .compute = "Command9",
        .clear = "Command8",
        .print = "Command23",
        .note1 = QStringLiteral("  1：本软件执行GB/T 15826.6-1995标准.锻件精度等级F。"),
        .note2 = QStringLiteral("  2：本软件适用于零件尺寸符合L>2.5*D。"),
        .note1Name = ui::arrayName("Label1", 62),
        .note2Name = ui::arrayName("Label1", 63),
        .densityNoteName = ui::arrayName("Label1", 137),
    };
    const TabFrame tab = buildTabFrame(page, plan);
    drawRectangularBar(tab.drawing);
    Text98 = tab.density;

    caption(tab, QStringLiteral("显示锻件宽度"), 1980, 525, 1080, ui::arrayName("Label1", 44));
    sizePair(tab, "Text32", "Text27", 3120, 510, 735, 4020, 405, ui::arrayName("Label1", 39))
        .into(Text32, Text27);
    captionAbove(tab, QStringLiteral("显示锻件高度"), 3390, 1440, 1200, ui::arrayName("Label1", 40));
    sizePair(tab, "Text34", "Text35", 3390, 1440, 735, 4290, 405, ui::arrayName("Label1", 60))
        .into(Text34, Text35);
    captionAbove(tab, QStringLiteral("显示锻件长度"), 840, 2730, 1200, ui::arrayName("Label1", 37));
    sizePair(tab, "Text26", "Text4", 840, 2730, 735, 1740, 405, ui::arrayName("Label1", 36))
        .into(Text26, Text4);

    // Left of its box, clear of the arrow of the forging's width.
    captionAbove(tab, QStringLiteral("输入产品高度"), 270, 960, 1200, ui::arrayName("Label1", 35));
    Text33 = box(tab, "Text33", 420, 960, 735);
    captionAbove(tab, QStringLiteral("输入产品宽度D"), 150, 1890, 1320, ui::arrayName("Label1", 59));
    Text29 = box(tab, "Text29", 420, 1890, 735);
    captionAbove(tab, QStringLiteral("输入产品长度L"), 1110, 4080, 1320, ui::arrayName("Label1", 58));
    Text30 = box(tab, "Text30", 1110, 4080, 735);

    Text28 = weightBelowCaption(tab, "Text28", QStringLiteral("显示锻件重量"), 3150, 2430,
                                ui::arrayName("Label1", 41), ui::arrayName("Label1", 42));
    Text31 = weightBelowCaption(tab, "Text31", QStringLiteral("显示产品重量"), 3150, 3210,
                                ui::arrayName("Label1", 43), ui::arrayName("Label1", 61));

    connectTab(page, tab, &Form34::computeRectangularBar,
               {Text33, Text29, Text32, Text27, Text34, Text35, Text28, Text31, Text4, Text26, Text30},
               {Text32, Text27, Text34, Text35, Text26, Text4, Text28, Text31});
}

void Form34::computeRectangularBar() {
    const double B = ui::requireSize(Text29);
    const double H = ui::requireSize(Text33);
    const double L = ui::requireSize(Text30);
    const double rho = ui::requireSize(Text98);
    const float S = meanSide(B, H);
    if (!rectangularBarFits(B, H, L)) ui::showMessage(QStringLiteral("该产品不适用光轴类"));

    // The height by the mean side; a flat section takes more. Without a cell, or forged below 0, the
    // height is no size: it and its tolerance are emptied, never left from an earlier bar.
    const BarCell* heightCell = barCellSingleSection(S, L);
    const float heightAllowance = heightCell ? static_cast<float>(heightCell->dims[BarSection].a) : 0;
    const float applied = flatSectionAllowance(heightAllowance, B, H);
    const double forgedHeight = heightCell ? flatBarForgedHeight(H, applied) : -1;
    if (forgedHeight >= 0) {
        ui::writeText(Text35, defaultNumberText(heightCell->dims[BarSection].t));
        ui::writeNumber(Text34, forgedHeight);
    } else {
        ui::writeText(Text35, {});
        ui::writeText(Text34, {});
    }

    // The width and the length by the width.
    const BarCell* widthCell = barCell(B, L);
    if (widthCell) {
        writeCell(widthCell->dims, {{Text26, BarLength, L, 1, Text4},
                                    {Text32, BarSection, B, 1, Text27},
                                    {Text4, BarLength},
                                    {Text27, BarSection}});
    } else {
        for (ui::TextBox* box : {Text26, Text32, Text4, Text27}) ui::writeText(box, {});
    }

    const bool found = heightCell && widthCell;
    const bool body = isBody({B, H, L});
    if (!found) ui::writeText(Text28, {});
    if (body) {
        ui::writeSize(Text31, prismWeight(rho, L, H, B));
    } else {
        ui::writeText(Text31, {});
    }
    if (found && !body) ui::writeText(Text28, {});
    if (found && body) {
        const double tH = strictNumber(Text35->str());
        const double Bf = strictNumber(Text32->str());
        const double tB = strictNumber(Text27->str());
        const double Lf = strictNumber(Text26->str());
        const double tL = strictNumber(Text4->str());
        const double Hf = strictNumber(Text34->str());
        ui::writeSize(Text28, prismForgingWeight(rho, Lf, tL, Hf, tH, Bf, tB));
    }
    ui::formatOwnText(Text31, "0.00");
    if (found) ui::formatOwnText(Text28, "0.00");
}

}  // namespace varnuk
