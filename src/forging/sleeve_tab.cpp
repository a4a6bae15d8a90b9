// The tab "套筒": sleeves, D < H <= 2D with a bore above half the diameter.

#include "common/checked.h"
#include "common/numbers.h"
#include "common/shapes.h"
#include "forging/forging_drawings.h"
#include "forging/forging_frames.h"
#include "forging/forging_sizes.h"
#include "forging/forging_weights.h"
#include "forging/forging_window.h"
#include "forging/sleeve_tables.h"
#include "ui/services.h"
#include "ui/window_helpers.h"

namespace varnuk {

using namespace forging;

namespace {

// The drawing, in frame twips: the sleeve cut through its axis (axis vertical), its two walls inside
// the forging's dashed outline. The forging's outer diameter above, its bore inside, its height at the
// left; the part's height at the right, its bore and outer diameter below.
constexpr int OuterLeft = 1980, OuterRight = 3480, BoreLeft = 2430, BoreRight = 3030;
constexpr int PartTop = 1140, PartBottom = 3000;
constexpr int Grow = 60;  // the forging's outline around the part

constexpr char SleeveMessage[] = "该产品不适用套筒类";

void drawSleeve(ui::Drawing* d) {
    d->rectangle({OuterLeft, PartTop, BoreLeft - OuterLeft, PartBottom - PartTop});
    d->rectangle({BoreRight, PartTop, OuterRight - BoreRight, PartBottom - PartTop});
    dashedRectangle(d, OuterLeft - Grow, PartTop - Grow, BoreLeft + Grow, PartBottom + Grow);
    dashedRectangle(d, BoreRight - Grow, PartTop - Grow, OuterRight + Grow, PartBottom + Grow);
    const int axis = (BoreLeft + BoreRight) / 2;
    d->dashedLine(axis, PartTop - 180, axis, PartBottom + 180);

    // The forging's outer diameter above, its bore inside, its height at the left.
    widthDimension(d, OuterLeft - Grow, OuterRight + Grow, PartTop - 2 * Grow, 840, 900);
    d->dimension(BoreLeft + Grow, 1590, BoreRight - Grow, 1590);
    heightDimension(d, PartTop - Grow, PartBottom + Grow, OuterLeft - 2 * Grow, 1740, 1800);

    // The part's height H at the right, its bore d and outer diameter D below.
    heightDimension(d, PartTop, PartBottom, OuterRight + 2 * Grow, 3780, 3720);
    d->text(3780, 2300, QStringLiteral("H"));
    d->dimension(BoreLeft, 2700, BoreRight, 2700);
    d->text(axis + 40, 2680, QStringLiteral("d"));
    widthDimension(d, OuterLeft, OuterRight, PartBottom + 2 * Grow, 3420, 3360);
    d->text(axis + 40, 3340, QStringLiteral("D"));
}

}  // namespace

void Form34::buildSleeveTab(QWidget* page) {
    const TabFramePlan plan{
        .frame = "Frame2(5)",
        .caption = QStringLiteral("套筒类产品重量"),
        .sheet = {300, 0},
        .density = "Text95",
        .compute = "Command15",
        .clear = "Command14",
        .print = "Command20",
        .note1 = QStringLiteral("  1：本软件执行GB/T 15826.5-1995标准.锻件精度等级F。"),
        .note2 = QStringLiteral("  2：本软件适用于零件尺寸符合D<H≤2D和d>0.5*D柱类。"),
        .note1Name = ui::arrayName("Label1", 110),
        .note2Name = ui::arrayName("Label1", 113),
        .densityNoteName = ui::arrayName("Label1", 134),
    };
    const TabFrame tab = buildTabFrame(page, plan);
    drawSleeve(tab.drawing);
    Text95 = tab.density;

    caption(tab, QStringLiteral("显示锻件外圆直径"), 270, 360, 1560, ui::arrayName("Label1", 104));
    sizePair(tab, "Text65", "Text64", 330, 630, 645, 1200, 405, ui::arrayName("Label1", 103))
        .into(Text65, Text64);
    caption(tab, QStringLiteral("显示锻件内孔直径"), 180, 1170, 1560, ui::arrayName("Label1", 102));
    sizePair(tab, "Text60", "Text59", 330, 1440, 645, 1200, 405, ui::arrayName("Label1", 56))
        .into(Text60, Text59);
    captionAbove(tab, QStringLiteral("显示锻件高度"), 360, 3060, 1200, ui::arrayName("Label1", 92));
    sizePair(tab, "Text63", "Text62", 330, 3060, 645, 1230, 375, ui::arrayName("Label1", 91))
        .into(Text63, Text62);

    caption(tab, QStringLiteral("输入产品直径D"), 3840, 1140, 1335, ui::arrayName("Label1", 105));
    Text66 = box(tab, "Text66", 4110, 1410, 735);
    // The bore between the diameter and the height, so that the weights stand as high as on the
    // stepped tabs, clear of the buttons under them.
    captionAbove(tab, QStringLiteral("输入内孔直径d"), 3990, 2310, 1320, ui::arrayName("Label1", 47));
    Text58 = box(tab, "Text58", 4170, 2310, 735);
    captionAbove(tab, QStringLiteral("输入产品高度H"), 3930, 3060, 1320, ui::arrayName("Label1", 57));
    Text61 = box(tab, "Text61", 4170, 3060, 735);

    Text68 = weightBox(tab, "Text68", QStringLiteral("显示锻件重量"), 1440, 3960);
    Text67 = weightBox(tab, "Text67", QStringLiteral("显示产品重量"), 3990, 3960);

    connectTab(page, tab, &Form34::computeSleeve,
               {Text65, Text64, Text60, Text59, Text63, Text62, Text68, Text67, Text58, Text61, Text66},
               {Text65, Text64, Text60, Text59, Text63, Text62, Text68, Text67});
}

void Form34::computeSleeve() {
    const double D = ui::requireSize(Text66);
    const double H = ui::requireSize(Text61);
    const double d = ui::requireNumber(Text58);
    const double rho = ui::requireSize(Text95);
    // A sleeve without a bore, or with one as wide as the part, is none: the range's message, and
    // nothing written.
    accepted(d, Accept::Size, SleeveMessage);
    requireInside(d, D, SleeveMessage);
    if (!sleeveFits(D, H, d)) ui::showMessage(QString::fromUtf8(SleeveMessage));
    bool pierced = true;
    computeForging({
        .lookUp =
            [&] {
                const SleeveCell* cell = sleeveCell(D, H);
                if (!cell) return false;
                const SleeveForgingSizes sizes = sleeveForgingSizes(D, H, d, *cell);
                ui::writeNumber(Text65, sizes.outerDiameter);
                ui::writeNumber(Text63, sizes.height, "0");
                ui::writeNumber(Text60, sizes.bore, "0");
                ui::writeText(Text64, defaultNumberText(cell->dims[SleeveDiameter].t));
                ui::writeNumber(Text62, sizes.heightTolerance, "0");
                ui::writeNumber(Text59, sizes.boreTolerance, "0");
                pierced = keepPiercedBore(Text60, Text59);
                return true;
            },
        .forgingBoxes = {Text65, Text63, Text60, Text64, Text62, Text59},
        .productWeightBox = Text67,
        .productWeight = [&] { return discWithHoleWeight(rho, D, H, d); },
        .forgingWeightBox = Text68,
        .forgingWeight =
            [&] {
                const double Df = strictNumber(Text65->str());
                const double tD = strictNumber(Text64->str());
                const double Hf = strictNumber(Text63->str());
                const double tH = strictNumber(Text62->str());
                if (!pierced) return solidForgingWeight(rho, Df, tD, Hf, tH);
                const double df = strictNumber(Text60->str());
                const double td = strictNumber(Text59->str());
                return hollowForgingWeight(rho, Df, tD, Hf, tH, df, td);
            },
        .partSizes = {D, H, d, D - d},
    });
}

}  // namespace varnuk
