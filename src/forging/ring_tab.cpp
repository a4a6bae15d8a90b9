// The tab "圆环": rings, 0.2 (D - d) <= H <= D. The ring's sizes and allowances are held in single
// precision; its weights are worked in double precision.

#include "common/checked.h"
#include "common/numbers.h"
#include "common/shapes.h"
#include "forging/forging_drawings.h"
#include "forging/forging_frames.h"
#include "forging/forging_sizes.h"
#include "forging/forging_weights.h"
#include "forging/forging_window.h"
#include "forging/ring_tables.h"
#include "ui/services.h"
#include "ui/window_helpers.h"

namespace varnuk {

using namespace forging;

namespace {

// The drawing, in frame twips: the ring cut through its axis (axis vertical), its two wall sections
// inside the forging's dashed outline. The forging's outer diameter and bore are dimensioned above,
// its height at the left; the part's sizes below and at the right.
constexpr int OuterLeft = 2040, OuterRight = 3840, BoreLeft = 2580, BoreRight = 3300;
constexpr int PartTop = 2100, PartBottom = 2580;
constexpr int Grow = 60;  // the forging's outline around the part

constexpr char RingMessage[] = "该产品不适用圆环类";

void drawRing(ui::Drawing* d) {
    d->rectangle({OuterLeft, PartTop, BoreLeft - OuterLeft, PartBottom - PartTop});
    d->rectangle({BoreRight, PartTop, OuterRight - BoreRight, PartBottom - PartTop});
    dashedRectangle(d, OuterLeft - Grow, PartTop - Grow, BoreLeft + Grow, PartBottom + Grow);
    dashedRectangle(d, BoreRight - Grow, PartTop - Grow, OuterRight + Grow, PartBottom + Grow);
    const int axis = (BoreLeft + BoreRight) / 2;
    d->dashedLine(axis, 1500, axis, PartBottom + 180);

    // The forging's outer diameter and bore above, its height at the left.
    widthDimension(d, OuterLeft - Grow, OuterRight + Grow, PartTop - 2 * Grow, 1140, 1200);
    widthDimension(d, BoreLeft + Grow, BoreRight - Grow, PartTop - 2 * Grow, 1740, 1800);
    heightDimension(d, PartTop - Grow, PartBottom + Grow, OuterLeft - 2 * Grow, 1800, 1860);

    // The part's bore d and outer diameter D below, its height H at the right.
    widthDimension(d, BoreLeft, BoreRight, PartBottom + 2 * Grow, 2880, 2820);
    d->text(axis + 40, 2800, QStringLiteral("d"));
    widthDimension(d, OuterLeft, OuterRight, PartBottom + 2 * Grow, 3120, 3060);
    d->text(axis + 40, 3040, QStringLiteral("D"));
    heightDimension(d, PartTop, PartBottom, OuterRight + 2 * Grow, 4050, 3990);
}

}  // namespace

void Form34::buildRingTab(QWidget* page) {
    const TabFramePlan plan{
        .frame = "Frame2(2)",
        .caption = QStringLiteral("圆环类产品重量"),
        .sheet = {255, 0},
        .density = "Text101",
        .compute = "Command12",
        .clear = "Command13",
        .print = "Command19",
        .note1 = QStringLiteral("  1：本软件执行GB/T 15826.4-1995标准.锻件精度等级F。"),
        .note2 = QStringLiteral("  2：本软件适用于零件尺寸符合0.2*(D-d)≤H≤D圆环类。"),
    };
    const TabFrame tab = buildTabFrame(page, plan);
    drawRing(tab.drawing);
    Text101 = tab.density;

    captionAbove(tab, QStringLiteral("显示锻件外圆直径"), 330, 900, 1560);
    sizePair(tab, "Text50", "Text51", 390, 900, 645, 1260, 405).into(Text50, Text51);
    captionAbove(tab, QStringLiteral("显示锻件内孔直径"), 330, 1710, 1560);
    sizePair(tab, "Text55", "Text56", 390, 1710, 645, 1260, 405).into(Text55, Text56);
    captionAbove(tab, QStringLiteral("显示锻件高度"), 390, 2670, 1200);
    sizePair(tab, "Text52", "Text53", 390, 2670, 645, 1290, 375).into(Text52, Text53);

    captionAbove(tab, QStringLiteral("输入产品直径D"), 4050, 1680, 1320);
    txtText49 = box(tab, "txtText49", 4170, 1680, 735);
    captionAbove(tab, QStringLiteral("输入产品高度H"), 4170, 2700, 1320);
    txtText54 = box(tab, "txtText54", 4170, 2700, 735);
    caption(tab, QStringLiteral("输入内孔直径d"), 2790, 3225, 1320);
    txtText57 = box(tab, "txtText57", 4170, 3210, 735);

    Text47 = weightBox(tab, "Text47", QStringLiteral("显示锻件重量"), 1500, 3840);
    Text48 = weightBox(tab, "Text48", QStringLiteral("显示产品重量"), 4050, 3840);

    connectTab(
        page, tab, &Form34::computeRing,
        {Text50, Text51, Text55, Text56, Text52, Text53, Text47, txtText49, txtText54, txtText57, Text48},
        {Text50, Text51, Text55, Text56, Text52, Text53, Text47, Text48});
}

void Form34::computeRing() {
    const float D = ui::lenientReadSingleSize(txtText49);
    const float H = ui::lenientReadSingleSize(txtText54);
    // A bore of 0 leaves a solid ring, whose forging is not pierced.
    const float d = ui::lenientReadSingleAmount(txtText57);
    const double rho = ui::requireSize(Text101);
    // A bore as wide as the ring or wider leaves no ring: the range's message, and nothing written.
    requireInside(d, D, RingMessage);
    if (!ringFits(D, H, d)) ui::showMessage(QString::fromUtf8(RingMessage));
    bool pierced = true;
    computeForging({
        .lookUp =
            [&] {
                const RingCell* cell = ringCell(D, H);
                if (!cell) return false;
                // Held in single precision; all but the outer diameter written whole.
                const RingForgingSizes sizes = ringForgingSizes(D, H, d, *cell);
                ui::writeText(Text50, defaultNumberText(sizes.outerDiameter));
                ui::writeNumber(Text52, sizes.height, "0");
                ui::writeNumber(Text55, sizes.bore, "0");
                ui::writeText(Text51, defaultNumberText(cell->dims[RingDiameter].t));
                ui::writeNumber(Text53, sizes.heightTolerance, "0");
                ui::writeNumber(Text56, sizes.boreTolerance, "0");
                pierced = keepPiercedBore(Text55, Text56);
                return true;
            },
        .forgingBoxes = {Text50, Text52, Text55, Text51, Text53, Text56},
        .productWeightBox = Text48,
        .productWeight = [&] { return discWithHoleWeight(rho, D, H, d); },
        .forgingWeightBox = Text47,
        .forgingWeight =
            [&] {
                const double Df = strictNumber(Text50->str());
                const double tD = strictNumber(Text51->str());
                const double Hf = strictNumber(Text52->str());
                const double tH = strictNumber(Text53->str());
                if (!pierced) return solidForgingWeight(rho, Df, tD, Hf, tH);
                const double df = strictNumber(Text55->str());
                const double td = strictNumber(Text56->str());
                return hollowForgingWeight(rho, Df, tD, Hf, tH, df, td);
            },
        .partSizes = {D, H, d, D - d},
    });
}

}  // namespace varnuk
