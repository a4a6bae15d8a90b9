#include "weights/wellhead/flange_data_drawings.h"

#include <cmath>

#include "ui/controls.h"
#include "ui/hatching.h"

namespace varnuk {

using ui::Twips;

namespace {

// The section, in the frame's twips. Sizes are schematic; the boxes carry the values.
constexpr int Axis = 3330;
constexpr int HubEnd = 2950;
constexpr int BackFace = 3450;
constexpr int FlangeFace = 4200;
constexpr int RaisedFace = 4320;
// Distances from the axis.
constexpr int OutsideRadius = 1850;
// Right of the face, the extension lines of the outside diameter, the bolt holes and the raised face
// leave a row between each two for boxes: the second radius's and the groove's outside diameter's
// over the bolt holes' line, the ring number's under it.
constexpr int BoltCircleRadius = 1450;
constexpr int BoltHoleRadius = 110;
constexpr int RaisedFaceRadius = 1040;
constexpr int HubRadius = 950;
constexpr int GrooveOuterRadius = 900;
constexpr int GroovePitchRadius = 780;
constexpr int GrooveInnerRadius = 660;
constexpr int BoreRadius = 450;
constexpr int GrooveDepth = 100;
constexpr int GrooveBottomInset = 40;
constexpr int OutsideChamfer = 60;
constexpr int BoreChamfer = 45;
constexpr int FilletRadius = 90;
// The right edge of the hub diameter's box (Text6), which stands on the axis at the hub's end, and the
// left edge of the "≤" before the bore's box (Text1), which stands on the axis past the face.
constexpr int HubBoxRight = 2445 + 630;
constexpr int LessOrEqualLeft = 4230;

// The enlarged groove: its face, the groove's edges at the face, its depth, and the 23° flanks.
constexpr int DetailFace = 1000;
constexpr int DetailLeft = 4400;
constexpr int DetailRight = 5700;
constexpr int DetailGrooveLeft = 4760;
constexpr int DetailGrooveRight = 5500;
constexpr int DetailGrooveBottom = 1340;
const int DetailFlankInset = static_cast<int>(
    std::lround((DetailGrooveBottom - DetailFace) * std::tan(23.0 * 3.14159265358979 / 180.0)));

// Dimension lines.
constexpr int BoreDimension = 4725;
constexpr int HubDimension = 2760;
constexpr int RaisedFaceDimension = 5790;
constexpr int BoltCircleDimension = 6390;
constexpr int OutsideDimension = 6990;
constexpr int GrooveOuterDimension = 5120;
constexpr int GroovePitchDimension = 5300;
constexpr int BasicThicknessDimension = 5805;
constexpr int TotalThicknessDimension = 6315;

constexpr int top(int radius) {
    return Axis - radius;
}
constexpr int mirrored(int y) {
    return 2 * Axis - y;
}

class Section {
  public:
    explicit Section(ui::Drawing* d) : d_(d) {}

    // A line of the upper half and its mirror image in the lower half.
    void both(int x1, int y1, int x2, int y2) {
        d_->line(x1, y1, x2, y2);
        d_->line(x1, mirrored(y1), x2, mirrored(y2));
    }
    void bothHatched(int left, int upper, int right, int lower) {
        ui::hatch(d_, {left, upper, right - left, lower - upper}, ui::HatchDirection::Rising);
        ui::hatch(d_, {left, mirrored(lower), right - left, lower - upper}, ui::HatchDirection::Rising);
    }
    // A fillet: the quarter arc about (cx, cy) from `from` to `to` degrees (0° to the right, 90°
    // down), in both halves.
    void bothArc(int cx, int cy, int radius, double from, double to) {
        constexpr int Steps = 6;
        constexpr double Degree = 3.14159265358979 / 180.0;
        for (int i = 0; i < Steps; ++i) {
            const double a = (from + (to - from) * i / Steps) * Degree;
            const double b = (from + (to - from) * (i + 1) / Steps) * Degree;
            both(cx + static_cast<int>(std::lround(radius * std::cos(a))),
                 cy + static_cast<int>(std::lround(radius * std::sin(a))),
                 cx + static_cast<int>(std::lround(radius * std::cos(b))),
                 cy + static_cast<int>(std::lround(radius * std::sin(b))));
        }
    }

  private:
    ui::Drawing* d_;
};

void drawOutline(ui::Drawing* d) {
    Section s(d);
    const int outside = top(OutsideRadius);
    const int raised = top(RaisedFaceRadius);
    const int hub = top(HubRadius);
    const int bore = top(BoreRadius);

    // Hub, with the fillet where it meets the back face.
    s.both(HubEnd, hub, HubEnd, bore);
    s.both(HubEnd, hub, BackFace - FilletRadius, hub);
    s.bothArc(BackFace - FilletRadius, hub - FilletRadius, FilletRadius, 90, 0);
    // Back face, the chamfered outside diameter, the flange face.
    s.both(BackFace, hub - FilletRadius, BackFace, outside + OutsideChamfer);
    s.both(BackFace, outside + OutsideChamfer, BackFace + OutsideChamfer, outside);
    s.both(BackFace + OutsideChamfer, outside, FlangeFace - OutsideChamfer, outside);
    s.both(FlangeFace - OutsideChamfer, outside, FlangeFace, outside + OutsideChamfer);
    s.both(FlangeFace, outside + OutsideChamfer, FlangeFace, raised - FilletRadius);
    // The step to the raised face, filleted, and the raised face with the ring groove cut into it.
    s.bothArc(FlangeFace + FilletRadius, raised - FilletRadius, FilletRadius, 180, 90);
    s.both(FlangeFace + FilletRadius, raised, RaisedFace, raised);
    s.both(RaisedFace, raised, RaisedFace, top(GrooveOuterRadius));
    s.both(RaisedFace, top(GrooveOuterRadius), RaisedFace - GrooveDepth,
           top(GrooveOuterRadius) + GrooveBottomInset);
    s.both(RaisedFace - GrooveDepth, top(GrooveOuterRadius) + GrooveBottomInset, RaisedFace - GrooveDepth,
           top(GrooveInnerRadius) - GrooveBottomInset);
    s.both(RaisedFace - GrooveDepth, top(GrooveInnerRadius) - GrooveBottomInset, RaisedFace,
           top(GrooveInnerRadius));
    s.both(RaisedFace, top(GrooveInnerRadius), RaisedFace, bore - BoreChamfer);
    // The bore, chamfered at the face.
    s.both(RaisedFace, bore - BoreChamfer, RaisedFace - BoreChamfer, bore);
    s.both(HubEnd, bore, RaisedFace - BoreChamfer, bore);

    // One bolt hole in each half, and the centre lines.
    const int hole = top(BoltCircleRadius);
    s.both(BackFace, hole - BoltHoleRadius, FlangeFace, hole - BoltHoleRadius);
    s.both(BackFace, hole + BoltHoleRadius, FlangeFace, hole + BoltHoleRadius);
    d->dashedLine(BackFace - 60, hole, FlangeFace + 120, hole);
    d->dashedLine(BackFace - 60, mirrored(hole), FlangeFace + 120, mirrored(hole));
    // The axis starts at the hub diameter's box, which stands at the hub's end, and ends at the "≤"
    // before the bore's box.
    d->dashedLine(HubBoxRight + 30, Axis, LessOrEqualLeft, Axis);

    // The section hatched, the bolt holes and the groove left open.
    s.bothHatched(HubEnd, hub, BackFace, bore);
    s.bothHatched(BackFace, outside + OutsideChamfer, FlangeFace, hole - BoltHoleRadius);
    s.bothHatched(BackFace, hole + BoltHoleRadius, FlangeFace, bore);
    s.bothHatched(FlangeFace, raised, RaisedFace, top(GrooveOuterRadius));
    s.bothHatched(FlangeFace, top(GrooveInnerRadius), RaisedFace, bore - BoreChamfer);
}

void drawDimensions(ui::Drawing* d) {
    const int outside = top(OutsideRadius);
    const int raised = top(RaisedFaceRadius);
    const int hub = top(HubRadius);
    const int bore = top(BoreRadius);
    const int hole = top(BoltCircleRadius);
    // Extension lines to the right of the face and the vertical dimensions on them.
    auto rightDimension = [&](int fromX, int y, int x) {
        d->line(fromX, y, x + 90, y);
        d->line(fromX, mirrored(y), x + 90, mirrored(y));
        d->dimension(x, y, x, mirrored(y));
    };
    rightDimension(RaisedFace + 30, bore, BoreDimension);
    rightDimension(RaisedFace + 30, raised, RaisedFaceDimension);
    rightDimension(FlangeFace + 180, hole, BoltCircleDimension);
    rightDimension(FlangeFace + 30, outside, OutsideDimension);
    rightDimension(RaisedFace + 30, top(GrooveOuterRadius), GrooveOuterDimension);
    // The groove's centre lines carry the dimension of its pitch diameter.
    d->dashedLine(RaisedFace - 150, top(GroovePitchRadius), GroovePitchDimension + 90,
                  top(GroovePitchRadius));
    d->dashedLine(RaisedFace - 150, mirrored(top(GroovePitchRadius)), GroovePitchDimension + 90,
                  mirrored(top(GroovePitchRadius)));
    d->dimension(GroovePitchDimension, top(GroovePitchRadius), GroovePitchDimension,
                 mirrored(top(GroovePitchRadius)));
    // The hub, dimensioned to the left of its end.
    d->line(HubEnd - 30, hub, HubDimension - 90, hub);
    d->line(HubEnd - 30, mirrored(hub), HubDimension - 90, mirrored(hub));
    d->dimension(HubDimension, hub, HubDimension, mirrored(hub));

    // Thicknesses under the flange: back face to flange face, back face to raised face.
    const int below = mirrored(outside);
    d->line(BackFace, below + 60, BackFace, TotalThicknessDimension + 90);
    d->line(FlangeFace, below + 60, FlangeFace, BasicThicknessDimension + 90);
    d->line(RaisedFace, mirrored(raised) + 60, RaisedFace, TotalThicknessDimension + 90);
    d->dimension(BackFace, BasicThicknessDimension, FlangeFace, BasicThicknessDimension);
    d->dimension(BackFace, TotalThicknessDimension, RaisedFace, TotalThicknessDimension);
    // The raised face stands 3 proud of the flange face: arrows from outside, the gap being narrow.
    const int step = mirrored(raised) + 150;
    d->arrow(FlangeFace - 180, step, FlangeFace, step);
    d->arrow(RaisedFace + 180, step, RaisedFace, step);

    // The chamfers at the outside corners, extended up to the chamfer note between them.
    d->line(BackFace + OutsideChamfer / 2, outside - 60, BackFace + OutsideChamfer / 2, 600);
    d->line(FlangeFace - OutsideChamfer / 2, outside - 60, FlangeFace - OutsideChamfer / 2, 600);

    // Leaders: hub fillet, the fillet at the step, the ring groove, the groove diameters, the bolt holes.
    d->arrow(3105, 2070, BackFace - FilletRadius / 3, hub - FilletRadius / 3);
    d->arrow(4530, 1780, FlangeFace + FilletRadius / 3, raised - FilletRadius / 3);
    d->arrow(4500, 2240, RaisedFace - GrooveDepth / 2, top(GrooveOuterRadius) + 60);
    d->arrow(5400, 1840, GrooveOuterDimension, 2700);
    d->arrow(5500, 5240, GroovePitchDimension, 3900);
    d->arrow(4860, 5960, 4080, mirrored(hole) + BoltHoleRadius);
    d->line(4860, 5960, 6660, 5960);
    // The bore chamfer note's leader.
    d->arrow(4370, 3945, RaisedFace - BoreChamfer / 2, mirrored(bore) + BoreChamfer / 2);
}

void drawEnlargedGroove(ui::Drawing* d) {
    const int bottomLeft = DetailGrooveLeft + DetailFlankInset;
    const int bottomRight = DetailGrooveRight - DetailFlankInset;
    d->line(DetailLeft, DetailFace, DetailGrooveLeft, DetailFace);
    d->line(DetailGrooveLeft, DetailFace, bottomLeft, DetailGrooveBottom);
    d->line(bottomLeft, DetailGrooveBottom, bottomRight, DetailGrooveBottom);
    d->line(bottomRight, DetailGrooveBottom, DetailGrooveRight, DetailFace);
    d->line(DetailGrooveRight, DetailFace, DetailRight, DetailFace);
    // The width at the face, its note above; the depth, its note to the right.
    d->line(DetailGrooveLeft, DetailFace - 30, DetailGrooveLeft, 830);
    d->line(DetailGrooveRight, DetailFace - 30, DetailGrooveRight, 830);
    d->dimension(DetailGrooveLeft, 870, DetailGrooveRight, 870);
    d->line(bottomRight + 30, DetailGrooveBottom, DetailRight, DetailGrooveBottom);
    d->dimension(5640, DetailFace, 5640, DetailGrooveBottom);
    // The R0.8 note's leader to a bottom corner.
    d->arrow(4700, 1250, bottomLeft, DetailGrooveBottom - 10);
}

}  // namespace

void drawFlangeSection(QWidget* frame) {
    auto* d = ui::drawing(frame, QStringLiteral("Image1"),
                          {0, 0, frame->width() * ui::TwipsPerPixel, frame->height() * ui::TwipsPerPixel});
    drawOutline(d);
    drawDimensions(d);
    drawEnlargedGroove(d);

    auto note = [frame](const QString& name, const QString& text, const Twips& area) {
        ui::label(frame, name, text, area);
    };
    note(QStringLiteral("Label2(0)"), QStringLiteral("1X45°"), {4380, 3810, 600, 270});
    note(QStringLiteral("Label2(1)"), QStringLiteral("手轮直径"), {2430, 960, 900, 270});
    note(QStringLiteral("Label2(2)"), QStringLiteral("使用英制螺栓孔径"), {4860, 5700, 1800, 270});
    // Between the two hole boxes, a pixel into each.
    note(QStringLiteral("Label2(3)"), QStringLiteral("使用公制螺栓孔径"), {4860, 6240, 1800, 270});
    note(QStringLiteral("Label2(4)"), QStringLiteral("全径闸阀孔径及端距"), {2430, 6540, 2175, 270});
    // "≤" stands at the end of the axis, before the bore's box.
    note(QStringLiteral("Label11(1)"), QStringLiteral("≤"), {LessOrEqualLeft, 3240, 195, 270});
    note(QStringLiteral("Label1(0)"), QStringLiteral("+3"), {4080, 6030, 240, 270});
    note(QStringLiteral("Label9(0)"), QStringLiteral("3"), {4530, 4400, 180, 270});
    // Under the extension line of the lower bolt hole.
    note(QStringLiteral("Label9(1)"), QStringLiteral("6BX法兰"), {4380, 4815, 900, 270});
    note(QStringLiteral("Label9(3)"), QStringLiteral("R0.8"), {4260, 1110, 450, 270});
    // The groove chamfer notes wrap in their narrow labels.
    note(QStringLiteral("Label9(4)"), QStringLiteral("R、RX垫环槽倒角23°±30′"), {2385, 4620, 1035, 810});
    note(QStringLiteral("Label9(2)"), QStringLiteral("BX垫环槽倒角23°±15′"), {2385, 5520, 1035, 810});
}

}  // namespace varnuk
