// The tab "盘柱": solid discs and cylinders.

#include "common/numbers.h"
#include "forging/disc_cylinder_table.h"
#include "forging/forging_drawings.h"
#include "forging/forging_frames.h"
#include "forging/forging_weights.h"
#include "forging/forging_window.h"
#include "ui/services.h"
#include "ui/window_helpers.h"

namespace varnuk {

using namespace forging;

namespace {

// The drawing, in frame twips: the part (axis vertical, D across, H up) inside the forging's dashed
// outline, the forging sizes dimensioned above and at the left, the part's below and at the right.
constexpr int PartLeft = 1800, PartRight = 3420, PartTop = 1160, PartBottom = 1600;
constexpr int ForgingLeft = 1680, ForgingRight = 3540, ForgingTop = 1080, ForgingBottom = 1680;

void drawDiscCylinder(ui::Drawing* d) {
    d->rectangle({PartLeft, PartTop, PartRight - PartLeft, PartBottom - PartTop});
    dashedRectangle(d, ForgingLeft, ForgingTop, ForgingRight, ForgingBottom);
    // Short under the part: the caption of D stands close below it; and over it: the forging
    // diameter's box stands close above it.
    d->dashedLine((PartLeft + PartRight) / 2, ForgingTop - 15, (PartLeft + PartRight) / 2,
                  ForgingBottom + 45);

    // Forging diameter above, forging height at the left.
    widthDimension(d, ForgingLeft, ForgingRight, ForgingTop - 60, 780, 860);
    heightDimension(d, ForgingTop, ForgingBottom, ForgingLeft - 60, 1580, 1620);

    // The part's diameter D below, its height H at the right.
    widthDimension(d, PartLeft, PartRight, PartBottom + 60, 2200, 2120);
    heightDimension(d, PartTop, PartBottom, PartRight + 60, 3730, 3650);
}

}  // namespace

void Form34::buildDiscCylinderTab(QWidget* page) {
    const TabFramePlan plan{
        .frame = "Frame2(0)",
        .caption = QStringLiteral("盘柱类产品重量"),
        .sheet = {345, 630},
        .density = "t89",
        .compute = "Command1",
        .clear = "Command2",
        .print = "Command18",
        .note1 = QStringLiteral("  1：本软件执行GB/T 15826.2-1995标准.锻件精度等级F。"),
        .note2 = QStringLiteral("  2：本软件适用于零件尺寸符合0.1*D≤H≤D盘类.D<H<2.5*D柱类。"),
    };
    const TabFrame tab = buildTabFrame(page, plan);
    drawDiscCylinder(tab.drawing);
    t89 = tab.density;

    captionAbove(tab, QStringLiteral("显示锻件直径"), 2040, 720, 1200);
    sizePair(tab, "Text5", "Text11", 1920, 720, 735, 2820, 405).into(Text5, Text11);
    captionAbove(tab, QStringLiteral("显示锻件高度"), 360, 1260, 1200);
    sizePair(tab, "Text6", "Text12", 390, 1260, 645, 1170, 315).into(Text6, Text12);

    Text7 = box(tab, "Text7", 3810, 1290, 735);
    caption(tab, QStringLiteral("输入产品高度H"), 3660, 1680, 1320);
    captionAbove(tab, QStringLiteral("输入产品直径D"), 1950, 1980, 1320);
    Text9 = box(tab, "Text9", 2190, 1980, 735);

    Text10 = weightBox(tab, "Text10", QStringLiteral("显示锻件重量"), 1290, 2640);
    Text8 = weightBox(tab, "Text8", QStringLiteral("显示产品重量"), 3840, 2640);

    connectTab(page, tab, &Form34::computeDiscCylinder,
               {Text10, Text11, Text12, Text5, Text6, Text7, Text8, Text9},
               {Text5, Text11, Text6, Text12, Text10, Text8});
}

void Form34::computeDiscCylinder() {
    const double D = ui::requireSize(Text9);
    const double H = ui::requireSize(Text7);
    const double rho = ui::requireSize(t89);
    if (!discCylinderInRange(D, H)) ui::showMessage(QStringLiteral("该产品不适用盘柱类"));
    computeForging({
        .lookUp =
            [&] {
                const DiscCylinderCell* cell = discCylinderCell(D, H);
                if (!cell) return false;
                writeCell(cell->dims, {{Text5, DiscDiameter, D, 1, Text11},
                                       {Text6, DiscHeight, H, 1, Text12},
                                       {Text11, DiscDiameter},
                                       {Text12, DiscHeight}});
                return true;
            },
        .forgingBoxes = {Text5, Text6, Text11, Text12},
        .productWeightBox = Text8,
        .productWeight = [&] { return cylinderWeight(rho, H, D); },
        .forgingWeightBox = Text10,
        .forgingWeight =
            [&] {
                const double tD = strictNumber(Text11->str());
                const double Df = strictNumber(Text5->str());
                const double tH = strictNumber(Text12->str());
                const double Hf = strictNumber(Text6->str());
                return solidForgingWeight(rho, Df, tD, Hf, tH);
            },
        .partSizes = {D, H},
    });
}

}  // namespace varnuk
