// The tab "台阶": short parts of two diameters, L/D below 2.5, with the disc-and-cylinder allowances
// keyed by the large diameter and the total length.

#include "common/numbers.h"
#include "common/shapes.h"
#include "forging/disc_cylinder_table.h"
#include "forging/forging_drawings.h"
#include "forging/forging_frames.h"
#include "forging/forging_weights.h"
#include "forging/forging_window.h"
#include "ui/services.h"
#include "ui/window_helpers.h"

namespace varnuk {

using namespace forging;

void Form34::buildShortSteppedTab(QWidget* page) {
    const TabFramePlan plan{
        .frame = "Frame3",
        .caption = QStringLiteral("台阶类产品重量"),
        .sheet = SteppedPartSheet,
        .density = "Text94",
        .compute = "Command28",
        .clear = "Command29",
        .print = "Command27",
        .note1 = QStringLiteral("  1：本软件参照GB/T 15826.2-1995标准.锻件精度等级F。"),
        .note2 = QStringLiteral("  2：本软件适用于零件尺寸符合L/D<2.5。"),
        .note1Name = ui::arrayName("Label1", 128),
        .note2Name = ui::arrayName("Label1", 115),
    };
    const TabFrame tab = buildTabFrame(page, plan);
    Text94 = tab.density;

    steppedPartBoxes(tab, {
                              .bigDiameter = {Text54, "Text54"},
                              .smallDiameter = {Text49, "Text49"},
                              .stepLength = {Text83, "Text83"},
                              .totalLength = {Text57, "Text57"},
                              .forgingBig = {Text87, "Text87"},
                              .forgingBigTolerance = {Text86, "Text86"},
                              .forgingTotal = {Text91, "Text91"},
                              .forgingTotalTolerance = {Text90, "Text90"},
                              .forgingStep = {Text89, "Text89"},
                              .forgingStepTolerance = {Text88, "Text88"},
                              .forgingSmall = {Text85, "Text85"},
                              .forgingSmallTolerance = {Text84, "Text84"},
                              .forgingWeight = {Text92, "Text92"},
                              .productWeight = {Text93, "Text93"},
                          });

    connectTab(page, tab, &Form34::computeShortStepped,
               {Text87, Text86, Text91, Text90, Text89, Text88, Text85, Text84, Text83, Text57, Text54,
                Text92, Text93, Text49},
               {Text87, Text86, Text91, Text90, Text89, Text88, Text85, Text84, Text92, Text93});
}

void Form34::computeShortStepped() {
    const double D = ui::requireSize(Text54);
    const double L = ui::requireSize(Text57);
    const double d = ui::requireSize(Text49);
    const double l = ui::requireSize(Text83);
    const double rho = ui::requireSize(Text94);
    // The step is part of the total length: a longer one leaves the small end less than nothing.
    requireWithin(l, L);
    if (!shortSteppedInRange(D, L)) ui::showMessage(QStringLiteral("该产品不适用台阶类"));
    computeForging({
        .lookUp =
            [&] {
                // The total length takes the place of the height; both diameters take the diameter's
                // allowance, both lengths the height's.
                const DiscCylinderCell* cell = discCylinderCell(D, L);
                if (!cell) return false;
                writeCell(cell->dims, {{Text87, DiscDiameter, D, 1, Text86},
                                       {Text91, DiscHeight, L, 1, Text90},
                                       {Text86, DiscDiameter},
                                       {Text90, DiscHeight},
                                       {Text85, DiscDiameter, d, 1, Text84},
                                       {Text89, DiscHeight, l, 1, Text88},
                                       {Text84, DiscDiameter},
                                       {Text88, DiscHeight}});
                return true;
            },
        .forgingBoxes = {Text87, Text86, Text91, Text90, Text89, Text88, Text85, Text84},
        .productWeightBox = Text93,
        .productWeight = [&] { return steppedProductWeight(D, l, d, L, rho); },
        .forgingWeightBox = Text92,
        // The small end's length takes no tolerance, and the total length's tolerance none of the
        // weight.
        .forgingWeight =
            [&] {
                const double Df = strictNumber(Text87->str());
                const double tD = strictNumber(Text86->str());
                const double lf = strictNumber(Text89->str());
                const double tl = strictNumber(Text88->str());
                const double df = strictNumber(Text85->str());
                const double td = strictNumber(Text84->str());
                const double Lf = strictNumber(Text91->str());
                return steppedForgingWeight(Df, tD, lf, tl, df, td, Lf, rho);
            },
        .partSizes = {D, d, l, L - l},
    });
}

}  // namespace varnuk
