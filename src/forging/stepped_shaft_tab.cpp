// The tab "台阶轴": stepped shafts, L/D above 2.5.

#include "common/numbers.h"
#include "common/shapes.h"
#include "forging/forging_drawings.h"
#include "forging/forging_frames.h"
#include "forging/forging_weights.h"
#include "forging/forging_window.h"
#include "forging/stepped_shaft_table.h"
#include "ui/services.h"
#include "ui/window_helpers.h"

namespace varnuk {

using namespace forging;

void Form34::buildSteppedShaftTab(QWidget* page) {
    const TabFramePlan plan{
        .frame = "Frame5",
        .caption = QStringLiteral("台阶轴类产品重量"),
        .sheet = SteppedPartSheet,
        .density = "Text100",
        .compute = "Command16",
        .clear = "Command3",
        .print = "Command17",
        .note1 = QStringLiteral("  1：本软件执行GB/T 15826.7-1995标准.锻件精度等级F。"),
        .note2 = QStringLiteral("  2：本软件适用于零件尺寸符合L/D>2.5。"),
        .note1Name = ui::arrayName("Label1", 48),
        .note2Name = ui::arrayName("Label1", 114),
        .densityNoteName = ui::arrayName("Label1", 139),
    };
    const TabFrame tab = buildTabFrame(page, plan);
    Text100 = tab.density;

    steppedPartBoxes(tab, {
                              .bigDiameter = {Text81, "Text81"},
                              .smallDiameter = {Text82, "Text82"},
                              .stepLength = {Text79, "Text79"},
                              .totalLength = {Text80, "Text80"},
                              .forgingBig = {Text75, "Text75"},
                              .forgingBigTolerance = {Text76, "Text76"},
                              .forgingTotal = {Text71, "Text71"},
                              .forgingTotalTolerance = {Text72, "Text72"},
                              .forgingStep = {Text73, "Text73"},
                              .forgingStepTolerance = {Text74, "Text74"},
                              .forgingSmall = {Text77, "Text77"},
                              .forgingSmallTolerance = {Text78, "Text78"},
                              .forgingWeight = {Text70, "Text70"},
                              .productWeight = {Text69, "Text69"},
                              .bigCaptionName = ui::arrayName("Label1", 89),
                              .bigPlusMinusName = ui::arrayName("Label1", 90),
                              .smallCaptionName = ui::arrayName("Label1", 97),
                              .smallPlusMinusName = ui::arrayName("Label1", 98),
                              .stepPlusMinusName = ui::arrayName("Label1", 88),
                              .totalPlusMinusName = ui::arrayName("Label1", 78),
                          });

    connectTab(page, tab, &Form34::computeSteppedShaft,
               {Text75, Text76, Text71, Text72, Text73, Text74, Text77, Text78, Text79, Text80, Text81,
                Text82, Text70, Text69},
               {Text75, Text76, Text71, Text72, Text73, Text74, Text77, Text78, Text70, Text69});
}

void Form34::computeSteppedShaft() {
    const double D = ui::requireSize(Text81);
    const double L = ui::requireSize(Text80);
    const double d = ui::requireSize(Text82);
    const double l = ui::requireSize(Text79);
    const double rho = ui::requireSize(Text100);
    // The step is part of the total length: a longer one leaves the small end less than nothing.
    requireWithin(l, L);
    if (!steppedShaftInRange(D, L)) ui::showMessage(QStringLiteral("该产品不适用台阶轴类"));
    computeForging({
        .lookUp =
            [&] {
                // One cell, chosen by the big end and the total length, serves all four sizes.
                const SteppedShaftCell* cell = steppedShaftCell(D, L);
                if (!cell) return false;
                writeCell(cell->dims, {{Text71, ShaftLength, L, 1, Text72},
                                       {Text75, ShaftDiameter, D, 1, Text76},
                                       {Text73, ShaftLength, l, 1, Text74},
                                       {Text77, ShaftDiameter, d, 1, Text78},
                                       {Text76, ShaftDiameter},
                                       {Text72, ShaftLength},
                                       {Text74, ShaftLength},
                                       {Text78, ShaftDiameter}});
                return true;
            },
        .forgingBoxes = {Text71, Text75, Text73, Text77, Text76, Text72, Text74, Text78},
        .productWeightBox = Text69,
        .productWeight = [&] { return steppedProductWeight(D, l, d, L, rho); },
        .forgingWeightBox = Text70,
        // The small end's length takes no tolerance, and the total length's tolerance none of the
        // weight.
        .forgingWeight =
            [&] {
                const double Df = strictNumber(Text75->str());
                const double tD = strictNumber(Text76->str());
                const double df = strictNumber(Text77->str());
                const double td = strictNumber(Text78->str());
                const double lf = strictNumber(Text73->str());
                const double tl = strictNumber(Text74->str());
                const double Lf = strictNumber(Text71->str());
                return steppedForgingWeight(Df, tD, lf, tl, df, td, Lf, rho);
            },
        .partSizes = {D, d, l, L - l},
    });
}

}  // namespace varnuk
