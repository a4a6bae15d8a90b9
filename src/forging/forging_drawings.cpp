#include "forging/forging_drawings.h"

namespace varnuk::forging {

namespace {

// The part lies along its axis: the big end over the step length at the left, the small end to the
// right. The forging's dashed outline stands around it. Frame twips.
constexpr int Axis = 2200;
constexpr int PartLeft = 1750, PartStep = 3150, PartRight = 4300;
constexpr int PartBigHalf = 550, PartSmallHalf = 250;
constexpr int ForgingLeft = 1650, ForgingStep = 3250, ForgingRight = 4380;
constexpr int ForgingBigHalf = 650, ForgingSmallHalf = 350;
// The dimension lines of the forging above the part, of the part below it.
constexpr int ForgingTotalLine = 712, ForgingStepLine = 1150;
constexpr int StepLine = 2980, TotalLine = 3130;

using Stroke = ui::Drawing& (ui::Drawing::*)(int, int, int, int);

// The part and the forging share one outline, solid for the part and dashed for the forging: the big
// end from `left` to `step`, the small end on to `right`, clockwise from the top left corner.
void steppedOutline(ui::Drawing* d, Stroke stroke, int left, int step, int right, int bigHalf,
                    int smallHalf) {
    const int bigTop = Axis - bigHalf, bigBottom = Axis + bigHalf;
    const int smallTop = Axis - smallHalf, smallBottom = Axis + smallHalf;
    (d->*stroke)(left, bigTop, step, bigTop);
    (d->*stroke)(step, bigTop, step, smallTop);
    (d->*stroke)(step, smallTop, right, smallTop);
    (d->*stroke)(right, smallTop, right, smallBottom);
    (d->*stroke)(right, smallBottom, step, smallBottom);
    (d->*stroke)(step, smallBottom, step, bigBottom);
    (d->*stroke)(step, bigBottom, left, bigBottom);
    (d->*stroke)(left, bigBottom, left, bigTop);
}

void drawSteppedPart(ui::Drawing* d) {
    const int bigTop = Axis - PartBigHalf, bigBottom = Axis + PartBigHalf;
    const int smallTop = Axis - PartSmallHalf, smallBottom = Axis + PartSmallHalf;
    steppedOutline(d, &ui::Drawing::line, PartLeft, PartStep, PartRight, PartBigHalf, PartSmallHalf);

    const int fBigTop = Axis - ForgingBigHalf, fBigBottom = Axis + ForgingBigHalf;
    const int fSmallTop = Axis - ForgingSmallHalf, fSmallBottom = Axis + ForgingSmallHalf;
    steppedOutline(d, &ui::Drawing::dashedLine, ForgingLeft, ForgingStep, ForgingRight, ForgingBigHalf,
                   ForgingSmallHalf);
    d->dashedLine(ForgingLeft - 120, Axis, ForgingRight + 120, Axis);

    // The forging: total and step length above, the big diameter at the left, the small one at the
    // right.
    d->line(ForgingLeft, fBigTop - 60, ForgingLeft, ForgingTotalLine - 60);
    d->line(ForgingRight, fSmallTop - 60, ForgingRight, ForgingTotalLine - 60);
    d->line(ForgingStep, fBigTop - 60, ForgingStep, ForgingStepLine - 60);
    d->dimension(ForgingLeft, ForgingTotalLine, ForgingRight, ForgingTotalLine);
    d->dimension(ForgingLeft, ForgingStepLine, ForgingStep, ForgingStepLine);
    heightDimension(d, fBigTop, fBigBottom, ForgingLeft - 60, 1420, 1500);
    heightDimension(d, fSmallTop, fSmallBottom, ForgingRight + 60, 4600, 4520);

    // The part: its diameters inside each end, its lengths below.
    d->dimension(2000, bigTop, 2000, bigBottom);
    d->text(2060, Axis + 240, QStringLiteral("D"));
    d->dimension(3900, smallTop, 3900, smallBottom);
    d->text(3960, Axis + 180, QStringLiteral("d"));
    d->line(PartLeft, bigBottom + 60, PartLeft, TotalLine + 60);
    d->line(PartStep, bigBottom + 60, PartStep, StepLine + 60);
    d->line(PartRight, smallBottom + 60, PartRight, TotalLine + 60);
    d->dimension(PartLeft, StepLine, PartStep, StepLine);
    d->text((PartLeft + PartStep) / 2, StepLine - 40, QStringLiteral("l"));
    d->dimension(PartLeft, TotalLine, PartRight, TotalLine);
    d->text((PartStep + PartRight) / 2, TotalLine - 40, QStringLiteral("L"));
}

}  // namespace

void dashedRectangle(ui::Drawing* d, int left, int top, int right, int bottom) {
    d->dashedLine(left, top, right, top);
    d->dashedLine(right, top, right, bottom);
    d->dashedLine(right, bottom, left, bottom);
    d->dashedLine(left, bottom, left, top);
}

void sectionInOutline(ui::Drawing* d, int left, int top, int right, int bottom, int grow) {
    d->rectangle({left, top, right - left, bottom - top});
    dashedRectangle(d, left - grow, top - grow, right + grow, bottom + grow);
}

void widthDimension(ui::Drawing* d, int left, int right, int from, int to, int at) {
    d->line(left, from, left, to);
    d->line(right, from, right, to);
    d->dimension(left, at, right, at);
}

void heightDimension(ui::Drawing* d, int top, int bottom, int from, int to, int at) {
    d->line(from, top, to, top);
    d->line(from, bottom, to, bottom);
    d->dimension(at, top, at, bottom);
}

void steppedPartBoxes(const TabFrame& tab, const SteppedPartNames& n) {
    drawSteppedPart(tab.drawing);

    captionAbove(tab, QStringLiteral("显示锻件直径"), 270, 750, 1200, n.bigCaptionName);
    sizePair(tab, n.forgingBig.name, n.forgingBigTolerance.name, 270, 750, 735, 1170, 405, n.bigPlusMinusName)
        .into(n.forgingBig.member, n.forgingBigTolerance.member);
    caption(tab, QStringLiteral("显示锻件总长"), 1740, 405, 1140);
    sizePair(tab, n.forgingTotal.name, n.forgingTotalTolerance.name, 2940, 360, 735, 3840, 405,
             n.totalPlusMinusName)
        .into(n.forgingTotal.member, n.forgingTotalTolerance.member);
    caption(tab, QStringLiteral("显示锻件长度"), 1680, 825, 1140);
    sizePair(tab, n.forgingStep.name, n.forgingStepTolerance.name, 2880, 780, 735, 3780, 405,
             n.stepPlusMinusName)
        .into(n.forgingStep.member, n.forgingStepTolerance.member);
    captionAbove(tab, QStringLiteral("显示锻件直径"), 4440, 1260, 1200, n.smallCaptionName);
    sizePair(tab, n.forgingSmall.name, n.forgingSmallTolerance.name, 4440, 1260, 735, 5340, 405,
             n.smallPlusMinusName)
        .into(n.forgingSmall.member, n.forgingSmallTolerance.member);

    captionAbove(tab, QStringLiteral("输入台阶长度"), 270, 1950, 1200);
    n.stepLength.member = box(tab, n.stepLength.name, 270, 1950, 735);
    captionAbove(tab, QStringLiteral("输入产品总长L"), 270, 2610, 1320);
    n.totalLength.member = box(tab, n.totalLength.name, 270, 2610, 735);
    captionAbove(tab, QStringLiteral("输入大端直径D"), 1140, 3510, 1320);
    n.bigDiameter.member = box(tab, n.bigDiameter.name, 1140, 3510, 735);
    captionAbove(tab, QStringLiteral("输入小端直径"), 4050, 3450, 1200);
    n.smallDiameter.member = box(tab, n.smallDiameter.name, 4050, 3450, 735);

    n.forgingWeight.member = weightBox(tab, n.forgingWeight.name, QStringLiteral("显示锻件重量"), 1590, 3960);
    n.productWeight.member = weightBox(tab, n.productWeight.name, QStringLiteral("显示产品重量"), 4140, 3960);
}

}  // namespace varnuk::forging
