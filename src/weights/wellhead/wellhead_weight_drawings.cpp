#include "weights/wellhead/wellhead_weight_drawings.h"

#include <vector>

#include "ui/controls.h"
#include "ui/sections.h"

namespace varnuk {

using ui::Twips;

namespace {

constexpr double OutlineWidth = 2.0;

Twips between(int left, int top, int right, int bottom) {
    return {left, top, right - left, bottom - top};
}

// The spool, in the frame's twips: the left flange, the body and the right flange along the axis.
constexpr int SpoolLeft = 1410;
constexpr int LeftFlangeInner = 2130;
constexpr int RightFlangeInner = 3720;
constexpr int RightFlangeInnerTop = 3750;  // the right flange's inner face above the bore
constexpr int SpoolRight = 4530;
constexpr int LeftFlangeTop = 1020;
constexpr int LeftFlangeBottom = 2760;
constexpr int RightFlangeTop = 1080;
constexpr int RightFlangeBottom = 2700;
// The body and the bore are drawn wider than the design's 1320 to 2460 and 1620 to 2160, so that the
// diameters' boxes stand in the bore above the axis.
constexpr int BodyTop = 1290;
constexpr int BodyBottom = 2490;
constexpr int BoreTop = 1410;
constexpr int BoreBottom = 2370;
constexpr int SpoolAxis = (BoreTop + BoreBottom) / 2;
constexpr int LengthLine = 2970;
// The bolt holes, a hole each side of the axis in each flange, between the body and the rim.
constexpr int HoleHalfWidth = 60;
constexpr int LeftHoles = 720;
constexpr int RightHoles = 690;

// The tee and cross bodies, in the frame "计算": the block, the main bore down its middle and the
// branch bore across it, wide enough for Text2 to stand in it above the axis. The main bore's
// diameter stands over its mouth, above the block.
constexpr int BodyLeft = 1170;
constexpr int BodyRight = 3330;
constexpr int BlockTop = 1065;
constexpr int BlockBottom = 2220;
constexpr int MainLeft = 1545;
constexpr int MainRight = 2475;
constexpr int MainAxis = (MainLeft + MainRight) / 2;
constexpr int BranchTop = 1185;
constexpr int BranchBottom = 2085;
constexpr int BranchAxis = (BranchTop + BranchBottom) / 2;
// Where the boxes stand on their lines: a over the block, the main bore over its mouth, b at the
// left (the boxes' middles), the branch bore in the branch.
constexpr int EdgeLine = 487;
constexpr int MainBoreLine = 847;
constexpr int HeightLine = 667;
constexpr int BranchBoreLine = 2797;

ui::Drawing* frameDrawing(QWidget* frame) {
    auto* d = ui::drawing(frame, QStringLiteral("Line1"),
                          {0, 0, frame->width() * ui::TwipsPerPixel, frame->height() * ui::TwipsPerPixel});
    d->lower();
    return d;
}

}  // namespace

ui::Drawing* drawSpoolSection(QWidget* frame) {
    ui::Drawing* d = frameDrawing(frame);
    // One part: the flanges and the body (which reaches the right flange's face at 3750 above the bore,
    // 3720 below it); the bore and the bolt holes open.
    const std::vector<Twips> solids{between(SpoolLeft, LeftFlangeTop, LeftFlangeInner, LeftFlangeBottom),
                                    between(LeftFlangeInner, BodyTop, RightFlangeInnerTop, SpoolAxis),
                                    between(LeftFlangeInner, SpoolAxis, RightFlangeInner, BodyBottom),
                                    between(RightFlangeInnerTop, RightFlangeTop, SpoolRight, SpoolAxis),
                                    between(RightFlangeInner, SpoolAxis, SpoolRight, RightFlangeBottom)};
    std::vector<Twips> holes{between(SpoolLeft, BoreTop, SpoolRight, BoreBottom)};
    for (int side : {-1, 1}) {
        holes.push_back(between(SpoolLeft, SpoolAxis + side * LeftHoles - HoleHalfWidth, LeftFlangeInner,
                                SpoolAxis + side * LeftHoles + HoleHalfWidth));
        holes.push_back(between(RightFlangeInner, SpoolAxis + side * RightHoles - HoleHalfWidth, SpoolRight,
                                SpoolAxis + side * RightHoles + HoleHalfWidth));
        d->dashedLine(SpoolLeft - 120, SpoolAxis + side * LeftHoles, LeftFlangeInner + 120,
                      SpoolAxis + side * LeftHoles);
        d->dashedLine(RightFlangeInner - 120, SpoolAxis + side * RightHoles, SpoolRight + 120,
                      SpoolAxis + side * RightHoles);
    }
    ui::section(d, solids, holes, {.outlineWidth = OutlineWidth});
    d->dashedLine(SpoolLeft - 180, SpoolAxis, SpoolRight + 180, SpoolAxis);

    // W13 beside the left flange, W16 beside the right one.
    d->line(SpoolLeft - 60, LeftFlangeTop, 870, LeftFlangeTop);
    d->line(SpoolLeft - 60, LeftFlangeBottom, 870, LeftFlangeBottom);
    d->dimension(990, LeftFlangeTop, 990, LeftFlangeBottom);
    d->line(SpoolRight + 60, RightFlangeTop, 5250, RightFlangeTop);
    d->line(SpoolRight + 60, RightFlangeBottom, 5250, RightFlangeBottom);
    d->dimension(5130, RightFlangeTop, 5130, RightFlangeBottom);
    // W11 and W12 over the flange thicknesses.
    d->line(SpoolLeft, LeftFlangeTop - 60, SpoolLeft, 660);
    d->line(LeftFlangeInner, LeftFlangeTop - 60, LeftFlangeInner, 660);
    d->dimension(SpoolLeft, 780, LeftFlangeInner, 780);
    d->line(RightFlangeInnerTop, RightFlangeTop - 60, RightFlangeInnerTop, 720);
    d->line(SpoolRight, RightFlangeTop - 60, SpoolRight, 720);
    d->dimension(RightFlangeInnerTop, 840, SpoolRight, 840);
    // W14 across the bore, W15 across the body.
    d->dimension(2070, BoreTop, 2070, BoreBottom);
    d->dimension(3090, BodyTop, 3090, BodyBottom);
    // W17: the overall length under the spool.
    d->line(SpoolLeft - 15, LeftFlangeBottom + 60, SpoolLeft - 15, LengthLine + 120);
    d->line(SpoolRight - 15, RightFlangeBottom + 60, SpoolRight - 15, LengthLine + 120);
    d->dimension(SpoolLeft - 15, LengthLine, SpoolRight - 15, LengthLine);
    // The dash between the hole count and the hole diameter, and the leaders to the lower hole of
    // each flange.
    d->line(2655, 3345, 2880, 3345);
    d->arrow(2160, 3660, 1770, SpoolAxis + LeftHoles + HoleHalfWidth);
    d->arrow(3540, 3660, 4125, SpoolAxis + RightHoles + HoleHalfWidth);
    return d;
}

namespace {

// The block with the main bore through its height, cut through the bores: a over the block, b at its
// left, the main bore's diameter over its mouth, the branch bore's across it.
ui::Drawing* blockWithBores(QWidget* frame, int branchLeft) {
    ui::Drawing* d = frameDrawing(frame);
    ui::section(d, {between(BodyLeft, BlockTop, BodyRight, BlockBottom)},
                {between(MainLeft, BlockTop, MainRight, BlockBottom),
                 between(branchLeft, BranchTop, BodyRight, BranchBottom)},
                {.outlineWidth = OutlineWidth});
    d->line(BodyLeft, BlockTop - 60, BodyLeft, EdgeLine - 90);
    d->line(BodyRight, BlockTop - 60, BodyRight, EdgeLine - 90);
    d->dimension(BodyLeft, EdgeLine, BodyRight, EdgeLine);
    d->line(BodyLeft - 60, BlockTop, HeightLine - 90, BlockTop);
    d->line(BodyLeft - 60, BlockBottom, HeightLine - 90, BlockBottom);
    d->dimension(HeightLine, BlockTop, HeightLine, BlockBottom);
    // The mouth of the main bore is too narrow for its box between the arrows: they point in.
    d->line(MainLeft, BlockTop - 60, MainLeft, MainBoreLine - 90)
        .line(MainRight, BlockTop - 60, MainRight, MainBoreLine - 90);
    d->dimensionRun(MainLeft, MainBoreLine, MainRight, MainBoreLine);
    d->arrow(MainLeft - 300, MainBoreLine, MainLeft, MainBoreLine)
        .arrow(MainRight + 300, MainBoreLine, MainRight, MainBoreLine);
    d->dimension(BranchBoreLine, BranchTop, BranchBoreLine, BranchBottom);
    d->dashedLine(MainAxis, MainBoreLine + 200, MainAxis, BlockBottom + 90);
    d->dashedLine(branchLeft == BodyLeft ? BodyLeft - 90 : MainLeft, BranchAxis, BodyRight + 120, BranchAxis);
    return d;
}

}  // namespace

ui::Drawing* drawTeeSection(QWidget* frame) {
    return blockWithBores(frame, MainRight);
}

ui::Drawing* drawCrossSection(QWidget* frame) {
    ui::Drawing* d = blockWithBores(frame, BodyLeft);
    d->line(MainLeft, BranchTop, MainRight, BranchBottom);
    d->line(MainLeft, BranchBottom, MainRight, BranchTop);
    return d;
}

}  // namespace varnuk
