// The tab "孔圆盘": discs with a central bore.

#include "common/numbers.h"
#include "common/shapes.h"
#include "forging/disc_with_hole_table.h"
#include "forging/forging_drawings.h"
#include "forging/forging_frames.h"
#include "forging/forging_weights.h"
#include "forging/forging_window.h"
#include "ui/services.h"
#include "ui/window_helpers.h"

namespace varnuk {

using namespace forging;

namespace {

// The drawing, in frame twips: the disc cut through its axis (axis vertical), the forging's dashed
// outline around it and the forging's narrower bore inside the part's. The forging's sizes are
// dimensioned above and at the left, the part's at the right and inside the section.
constexpr int PartLeft = 1720, PartRight = 3650, PartTop = 2050, PartBottom = 2700;
constexpr int BoreLeft = 2350, BoreRight = 2950;
constexpr int ForgingLeft = 1640, ForgingRight = 3740, ForgingTop = 1940, ForgingBottom = 2780;
constexpr int ForgingBoreLeft = 2420, ForgingBoreRight = 2880;

constexpr char DiscWithHoleMessage[] = "该产品不适用带孔圆盘类";

void drawDiscWithHole(ui::Drawing* d) {
    d->rectangle({PartLeft, PartTop, BoreLeft - PartLeft, PartBottom - PartTop});
    d->rectangle({BoreRight, PartTop, PartRight - BoreRight, PartBottom - PartTop});
    d->line(BoreLeft, PartTop, BoreRight, PartTop);
    d->line(BoreLeft, PartBottom, BoreRight, PartBottom);
    // The forging's outline with its bore.
    d->dashedLine(ForgingLeft, ForgingTop, ForgingBoreLeft, ForgingTop);
    d->dashedLine(ForgingBoreRight, ForgingTop, ForgingRight, ForgingTop);
    d->dashedLine(ForgingLeft, ForgingBottom, ForgingBoreLeft, ForgingBottom);
    d->dashedLine(ForgingBoreRight, ForgingBottom, ForgingRight, ForgingBottom);
    d->dashedLine(ForgingLeft, ForgingTop, ForgingLeft, ForgingBottom);
    d->dashedLine(ForgingRight, ForgingTop, ForgingRight, ForgingBottom);
    d->dashedLine(ForgingBoreLeft, ForgingTop, ForgingBoreLeft, ForgingBottom);
    d->dashedLine(ForgingBoreRight, ForgingTop, ForgingBoreRight, ForgingBottom);
    const int axis = (BoreLeft + BoreRight) / 2;
    // The forging bore's box stands close above the forging.
    d->dashedLine(axis, ForgingTop - 15, axis, ForgingBottom + 120);

    // Forging outer diameter above, forging bore inside, forging height at the left.
    widthDimension(d, ForgingLeft, ForgingRight, ForgingTop - 60, 1090, 1150);
    d->dimension(ForgingBoreLeft, 2130, ForgingBoreRight, 2130);
    heightDimension(d, ForgingTop, ForgingBottom, ForgingLeft - 60, 250, 330);

    // The part: its bore, "d" over its line, and its outer diameter D from face to face, across the
    // bore; its height at the right.
    d->dimension(BoreLeft, 2420, BoreRight, 2420);
    d->text(axis + 40, 2390, QStringLiteral("d"));
    d->dimension(PartLeft, 2600, PartRight, 2600);
    d->text(PartLeft + 120, 2560, QStringLiteral("D"));
    heightDimension(d, PartTop, PartBottom, PartRight + 60, 3980, 3900);
}

}  // namespace

void Form34::buildDiscWithHoleTab(QWidget* page) {
    const TabFramePlan plan{
        .frame = "Frame2(4)",
        .caption = QStringLiteral("带孔圆盘类产品重量"),
        .sheet = {285, 210},
        .density = "Text97",
        .compute = "Command11",
        .clear = "Command10",
        .print = "Command22",
        .note1 = QStringLiteral("  1：本软件执行GB/T 15826.3-1995标准.锻件精度等级F。"),
        .note2 = QStringLiteral("  2：本软件适用于零件尺寸符合0.1*D≤H≤1.5*D和.d≤0.5*D的带孔圆盘类."),
    };
    const TabFrame tab = buildTabFrame(page, plan);
    drawDiscWithHole(tab.drawing);
    Text97 = tab.density;

    captionAbove(tab, QStringLiteral("显示锻件外圆直径"), 1860, 780, 1560);
    sizePair(tab, "Text43", "Text42", 2040, 780, 735, 2940, 405).into(Text43, Text42);
    captionAbove(tab, QStringLiteral("显示锻件内孔直径"), 1830, 1590, 1560);
    sizePair(tab, "Text38", "Text37", 2010, 1590, 735, 2910, 405).into(Text38, Text37);
    captionAbove(tab, QStringLiteral("显示锻件高度"), 420, 2250, 1080);
    sizePair(tab, "Text41", "Text40", 420, 2250, 645, 1200, 315).into(Text41, Text40);

    captionAbove(tab, QStringLiteral("输入产品直径D"), 3840, 1260, 1320);
    Text44 = box(tab, "Text44", 3990, 1260, 735);
    captionAbove(tab, QStringLiteral("输入产品高度H"), 4050, 2280, 1320);
    Text39 = box(tab, "Text39", 4050, 2280, 735);
    caption(tab, QStringLiteral("输入内孔直径d"), 3000, 2850, 1320);
    Text36 = box(tab, "Text36", 4380, 2790, 735);

    Text46 = weightBox(tab, "Text46", QStringLiteral("显示锻件重量"), 1440, 3420);
    Text45 = weightBox(tab, "Text45", QStringLiteral("显示产品重量"), 3990, 3420);

    connectTab(page, tab, &Form34::computeDiscWithHole,
               {Text44, Text39, Text36, Text43, Text42, Text41, Text40, Text38, Text37, Text45, Text46},
               {Text43, Text42, Text38, Text37, Text41, Text40, Text46, Text45});
}

void Form34::computeDiscWithHole() {
    // Every input is read before the first message; the bore note follows the range message.
    const double D = ui::requireSize(Text44);
    const double H = ui::requireSize(Text39);
    const double d = ui::requireSize(Text36);
    const double rho = ui::requireSize(Text97);
    // A bore as wide as the disc leaves no disc: the range's message, and nothing written.
    requireInside(d, D, DiscWithHoleMessage);
    if (!discWithHoleInRange(D, H, d)) ui::showMessage(QString::fromUtf8(DiscWithHoleMessage));
    if (boreMayStayUnpierced(H, d)) ui::showMessage(QStringLiteral("孔允许不冲出"));
    bool pierced = true;
    computeForging({
        .lookUp =
            [&] {
                const DiscWithHoleCell* cell = discWithHoleCell(D, H);
                if (!cell) return false;
                writeCell(cell->dims, {{Text43, HoleDiscDiameter, D, 1, Text42},
                                       {Text41, HoleDiscHeight, H, 1, Text40},
                                       {Text38, HoleDiscBore, d, -1, Text37},
                                       {Text42, HoleDiscDiameter},
                                       {Text40, HoleDiscHeight},
                                       {Text37, HoleDiscBore}});
                pierced = keepPiercedBore(Text38, Text37);
                return true;
            },
        .forgingBoxes = {Text43, Text41, Text38, Text42, Text40, Text37},
        .productWeightBox = Text45,
        .productWeight = [&] { return discWithHoleWeight(rho, D, H, d); },
        .forgingWeightBox = Text46,
        .forgingWeight =
            [&] {
                const double tD = strictNumber(Text42->str());
                const double Df = strictNumber(Text43->str());
                const double tH = strictNumber(Text40->str());
                const double Hf = strictNumber(Text41->str());
                if (!pierced) return solidForgingWeight(rho, Df, tD, Hf, tH);
                const double td = strictNumber(Text37->str());
                const double df = strictNumber(Text38->str());
                return discWithHoleForgingWeight(rho, Df, tD, Hf, tH, df, td);
            },
        .partSizes = {D, H, d, D - d},
    });
}

}  // namespace varnuk
