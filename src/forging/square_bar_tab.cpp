// The tab "方形": bars of square section, L above 2.5 A.

#include "common/numbers.h"
#include "forging/bar_table.h"
#include "forging/forging_drawings.h"
#include "forging/forging_frames.h"
#include "forging/forging_weights.h"
#include "forging/forging_window.h"
#include "ui/services.h"
#include "ui/window_helpers.h"

namespace varnuk {

using namespace forging;

namespace {

// The drawing, in frame twips: the bar's end at the left and its side at the right, each inside the
// forging's dashed outline; the forging's side and length above, the part's side and length below.
constexpr int EndLeft = 630, EndRight = 1050, EndTop = 1320, EndBottom = 1740;
constexpr int SideLeft = 3060, SideRight = 4740, SideTop = EndTop, SideBottom = EndBottom;
constexpr int Grow = 60;  // the forging's outline around the part

void drawSquareBar(ui::Drawing* d) {
    sectionInOutline(d, EndLeft, EndTop, EndRight, EndBottom, Grow);
    sectionInOutline(d, SideLeft, SideTop, SideRight, SideBottom, Grow);
    d->dashedLine(SideLeft - 180, (SideTop + SideBottom) / 2, SideRight + 180, (SideTop + SideBottom) / 2);

    // The forging's side and length above.
    widthDimension(d, EndLeft - Grow, EndRight + Grow, EndTop - 2 * Grow, 1110, 1170);
    widthDimension(d, SideLeft - Grow, SideRight + Grow, SideTop - 2 * Grow, 1110, 1170);

    // The part's side A and length L below.
    widthDimension(d, EndLeft, EndRight, EndBottom + 2 * Grow, 1950, 1890);
    d->text(EndLeft + 140, 1870, QStringLiteral("A"));
    widthDimension(d, SideLeft, SideRight, SideBottom + 2 * Grow, 1950, 1890);
}

}  // namespace

void Form34::buildSquareBarTab(QWidget* page) {
    const TabFramePlan plan{
        .frame = "Frame1(6)",
        .caption = QStringLiteral("方形产品重量"),
        .sheet = {390, 300},
        .density = "Text96",
        .compute = "Command6",
        .clear = "Command7",
        .print = "Command21",
        .note1 = QStringLiteral("  1：本软件执行GB/T 15826.6-1995标准.锻件精度等级F。"),
        .note2 = QStringLiteral("  2：本软件适用于零件尺寸符合L>2.5*D。"),
        .note1Name = ui::arrayName("Label1", 66),
        .note2Name = ui::arrayName("Label1", 65),
        .densityNoteName = ui::arrayName("Label1", 135),
    };
    const TabFrame tab = buildTabFrame(page, plan);
    drawSquareBar(tab.drawing);
    Text96 = tab.density;

    captionAbove(tab, QStringLiteral("显示锻件边长"), 1230, 630, 1200, ui::arrayName("Label1", 26));
    sizePair(tab, "Text1", "Text24", 1230, 630, 735, 2130, 405, ui::arrayName("Label1", 30))
        .into(Text1, Text24);
    captionAbove(tab, QStringLiteral("显示锻件长度"), 3300, 780, 1200, ui::arrayName("Label1", 24));
    sizePair(tab, "Text2", "Text25", 3300, 780, 735, 4200, 405, ui::arrayName("Label1", 38))
        .into(Text2, Text25);

    captionAbove(tab, QStringLiteral("输入产品边长A"), 1620, 2190, 1320, ui::arrayName("Label1", 23));
    Text22 = box(tab, "Text22", 1620, 2190, 735);
    // The caption of L stands on L's line, which breaks for it, inside its extension lines.
    const ui::Twips lengthCaption{3390, 2130 - ui::grid::LabelHeight, 1320, ui::grid::LabelHeight};
    ui::labelInLine(tab.drawing, ui::arrayName("Label1", 25), QStringLiteral("输入产品长度L"), lengthCaption);
    Text21 = box(tab, "Text21", 3570, 2130, 735);

    Text23 = weightBox(tab, "Text23", QStringLiteral("显示锻件重量"), 1410, 3240);
    Text3 = weightBox(tab, "Text3", QStringLiteral("显示产品重量"), 3960, 3240);

    connectTab(page, tab, &Form34::computeSquareBar,
               {Text22, Text21, Text1, Text24, Text2, Text25, Text3, Text23},
               {Text1, Text24, Text2, Text25, Text23, Text3});
}

void Form34::computeSquareBar() {
    const double L = ui::requireSize(Text21);
    const double A = ui::requireSize(Text22);
    const double rho = ui::requireSize(Text96);
    if (!barFits(A, L)) ui::showMessage(QStringLiteral("该产品不适用光轴类"));
    computeForging({
        .lookUp =
            [&] {
                const BarCell* cell = barCell(A, L);
                if (!cell) return false;
                writeCell(cell->dims, {{Text2, BarLength, L, 1, Text25},
                                       {Text1, BarSection, A, 1, Text24},
                                       {Text24, BarSection},
                                       {Text25, BarLength}});
                return true;
            },
        .forgingBoxes = {Text2, Text1, Text24, Text25},
        .productWeightBox = Text3,
        .productWeight = [&] { return prismWeight(rho, L, A, A); },
        .forgingWeightBox = Text23,
        .forgingWeight =
            [&] {
                const double Sf = strictNumber(Text1->str());
                const double tS = strictNumber(Text24->str());
                const double Lf = strictNumber(Text2->str());
                const double tL = strictNumber(Text25->str());
                return prismForgingWeight(rho, Lf, tL, Sf, tS, Sf, tS);
            },
        .partSizes = {A, L},
    });
}

}  // namespace varnuk
