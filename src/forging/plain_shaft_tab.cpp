// The tab "光轴": plain round shafts, L above 2.5 D.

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

// The drawing, in frame twips: the shaft lying along its axis inside the forging's dashed outline;
// the forging's length above and its diameter at the left, the part's diameter at the right and its
// length below.
constexpr int PartLeft = 1980, PartRight = 3720, PartTop = 1170, PartBottom = 1470;
constexpr int ForgingLeft = 1920, ForgingRight = 3780, ForgingTop = 1110, ForgingBottom = 1530;

void drawPlainShaft(ui::Drawing* d) {
    d->rectangle({PartLeft, PartTop, PartRight - PartLeft, PartBottom - PartTop});
    dashedRectangle(d, ForgingLeft, ForgingTop, ForgingRight, ForgingBottom);
    const int axis = (PartTop + PartBottom) / 2;
    d->dashedLine(ForgingLeft - 120, axis, ForgingRight + 120, axis);

    // The forging's length above, its diameter at the left.
    widthDimension(d, ForgingLeft, ForgingRight, ForgingTop - 60, 960, 1020);
    heightDimension(d, ForgingTop, ForgingBottom, ForgingLeft - 60, 1740, 1800);

    // The part's diameter D at the right, its length L below.
    heightDimension(d, PartTop, PartBottom, PartRight + 60, 3960, 3900);
    widthDimension(d, PartLeft, PartRight, PartBottom + 60, 1860, 1800);
}

}  // namespace

void Form34::buildPlainShaftTab(QWidget* page) {
    const TabFramePlan plan{
        .frame = "Frame2(1)",
        .caption = QStringLiteral("光轴类--圆形产品重量"),
        .sheet = {345, 600},
        .density = "Text99",
        .compute = "Command5",
        .clear = "Command4",
        .print = "Command24",
        .note1 = QStringLiteral("  1：本软件执行GB/T 15826.6-1995标准.锻件精度等级F。"),
        .note2 = QStringLiteral("  2：本软件适用于零件尺寸符合L>2.5*D。"),
    };
    const TabFrame tab = buildTabFrame(page, plan);
    drawPlainShaft(tab.drawing);
    Text99 = tab.density;

    captionAbove(tab, QStringLiteral("显示锻件长度"), 2070, 660, 1200);
    sizePair(tab, "Text20", "Text14", 2070, 660, 735, 2970, 405).into(Text20, Text14);
    captionAbove(tab, QStringLiteral("显示锻件直径"), 390, 1200, 1200);
    sizePair(tab, "Text19", "Text13", 540, 1200, 645, 1320, 315).into(Text19, Text13);

    Text16 = box(tab, "Text16", 3960, 1230, 735);
    caption(tab, QStringLiteral("输入产品直径D"), 3900, 1560, 1320);
    Text17 = box(tab, "Text17", 2340, 1920, 735);
    caption(tab, QStringLiteral("输入产品长度L"), 3135, 1935, 1320);

    Text15 = weightBox(tab, "Text15", QStringLiteral("显示锻件重量"), 1290, 2580);
    Text18 = weightBox(tab, "Text18", QStringLiteral("显示产品重量"), 3840, 2490);

    connectTab(page, tab, &Form34::computePlainShaft,
               {Text13, Text14, Text15, Text16, Text17, Text18, Text19, Text20},
               {Text20, Text14, Text19, Text13, Text15, Text18});
}

void Form34::computePlainShaft() {
    const double D = ui::requireSize(Text16);
    const double L = ui::requireSize(Text17);
    const double rho = ui::requireSize(Text99);
    if (!barFits(D, L)) ui::showMessage(QStringLiteral("该产品不适用光轴类"));
    computeForging({
        .lookUp =
            [&] {
                const BarCell* cell = barCell(D, L);
                if (!cell) return false;
                writeCell(cell->dims, {{Text20, BarLength, L, 1, Text14},
                                       {Text19, BarSection, D, 1, Text13},
                                       {Text14, BarLength},
                                       {Text13, BarSection}});
                return true;
            },
        .forgingBoxes = {Text20, Text19, Text14, Text13},
        .productWeightBox = Text18,
        .productWeight = [&] { return cylinderWeight(rho, L, D); },
        .forgingWeightBox = Text15,
        .forgingWeight =
            [&] {
                const double Lf = strictNumber(Text20->str());
                const double tL = strictNumber(Text14->str());
                const double Df = strictNumber(Text19->str());
                const double tD = strictNumber(Text13->str());
                return solidForgingWeight(rho, Df, tD, Lf, tL);
            },
        .partSizes = {D, L},
    });
}

}  // namespace varnuk
