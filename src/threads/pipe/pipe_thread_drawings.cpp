#include "threads/pipe/pipe_thread_drawings.h"

#include <algorithm>
#include <cmath>

#include "ui/layout.h"

namespace varnuk::pipe_drawings {

using ui::Twips;

namespace {

// Every sketch fills its frame below the caption; drawing coordinates start there.
constexpr int DrawingLeft = 120;
constexpr int DrawingTop = 360;
constexpr Twips DrawingArea{DrawingLeft, DrawingTop, 12000, GaugeFrameHeight - DrawingTop - 60};

constexpr int BoxWidth = 780;
constexpr int DeviationBoxWidth = 1860;
using ui::grid::BoxHeight;
using ui::grid::LabelHeight;

// A box or label at drawing coordinates, placed in the frame.
Twips at(int x, int y, int width, int height) {
    return {DrawingLeft + x, DrawingTop + y, width, height};
}

ui::TextBox* box(QWidget* frame, const char* name, int x, int y, int width = BoxWidth) {
    return ui::textBox(frame, QString::fromLatin1(name), at(x, y, width, BoxHeight));
}

ui::Label* mark(QWidget* frame, const LabelNamer& labelName, const QString& text, int x, int y, int width) {
    return ui::label(frame, labelName(), text, at(x, y, width, LabelHeight));
}

// A straight edge y = y0 + slope · (x − x0) between two points.
struct Edge {
    double x0, y0, slope;
    static Edge through(double xa, double ya, double xb, double yb) {
        return {xa, ya, (yb - ya) / (xb - xa)};
    }
    static Edge flat(double y) { return {0, y, 0}; }
    // y = a + b·x
    double a() const { return y0 - slope * x0; }
};

// 45° section hatching (lines x + y = c) of the area between `upper` and `lower` for left ≤ x ≤ right.
// The lines lie on a common grid, so neighbouring areas of one section hatch as one.
void hatch(ui::Drawing* d, int left, int right, const Edge& upper, const Edge& lower, int spacing = 120) {
    const double top = std::min(upper.a() + upper.slope * left, upper.a() + upper.slope * right);
    const double bottom = std::max(lower.a() + lower.slope * left, lower.a() + lower.slope * right);
    for (int c = static_cast<int>((left + top) / spacing) * spacing; c <= right + bottom; c += spacing) {
        // y = c − x lies below `upper` for x ≤ (c − a_u)/(1 + b_u) and above `lower` for
        // x ≥ (c − a_l)/(1 + b_l).
        const double xa = std::max<double>(left, (c - lower.a()) / (1 + lower.slope));
        const double xb = std::min<double>(right, (c - upper.a()) / (1 + upper.slope));
        if (xb - xa < 1) continue;
        d->line(static_cast<int>(std::lround(xa)), static_cast<int>(std::lround(c - xa)),
                static_cast<int>(std::lround(xb)), static_cast<int>(std::lround(c - xb)));
    }
}

// A thread seen from the side between x0 and x1: the crests as a saw-tooth along both outlines.
void threadOutline(ui::Drawing* d, int x0, int x1, int axis, int radius, int depth, int pitch) {
    const int top = axis - radius;
    const int bottom = axis + radius;
    for (int x = x0; x < x1; x += pitch) {
        const int mid = std::min(x + pitch / 2, x1);
        const int next = std::min(x + pitch, x1);
        d->line(x, top + depth, mid, top).line(mid, top, next, top + depth);
        d->line(x, bottom - depth, mid, bottom).line(mid, bottom, next, bottom - depth);
    }
    d->line(x0, top + depth, x0, bottom - depth).line(x1, top + depth, x1, bottom - depth);
    // The root lines, the thread's minor diameter.
    d->line(x0, top + depth, x1, top + depth).line(x0, bottom - depth, x1, bottom - depth);
}

}  // namespace

QString gaugeCaption() {
    return QStringLiteral("≤2\"螺纹规参数\u3000\u3000");
}

void taperGauges(QWidget* frame, const QString& drawingName, const TaperGaugeBoxNames& names,
                 const LabelNamer& labelName) {
    ui::Drawing* d = ui::drawing(frame, drawingName, DrawingArea);
    constexpr int Axis = 1200;

    // The plug: handle, then the body from its large end (with the step) down to the small end.
    constexpr int HandleLeft = 1500, BodyLeft = 2400, StepRight = 2700, Tip = 5100;
    constexpr int HandleRadius = 170, LargeRadius = 560, AfterStepRadius = 530, TipRadius = 380;
    d->rectangle({HandleLeft, Axis - HandleRadius, BodyLeft - HandleLeft, 2 * HandleRadius});
    d->line(BodyLeft, Axis - LargeRadius, BodyLeft, Axis + LargeRadius);
    d->line(BodyLeft, Axis - LargeRadius, StepRight, Axis - LargeRadius);
    d->line(BodyLeft, Axis + LargeRadius, StepRight, Axis + LargeRadius);
    d->line(StepRight, Axis - LargeRadius, StepRight, Axis + LargeRadius);
    d->line(StepRight, Axis - AfterStepRadius, Tip, Axis - TipRadius);
    d->line(StepRight, Axis + AfterStepRadius, Tip, Axis + TipRadius);
    d->line(Tip, Axis - TipRadius, Tip, Axis + TipRadius);
    d->dashedLine(HandleLeft - 150, Axis, Tip + 150, Axis);

    // Large-end diameter, to the left of the handle.
    d->line(BodyLeft, Axis - LargeRadius, 700, Axis - LargeRadius);
    d->line(BodyLeft, Axis + LargeRadius, 700, Axis + LargeRadius);
    d->dimension(800, Axis - LargeRadius, 800, Axis + LargeRadius);
    box(frame, names.plugLargeEnd, 0, Axis - 330);
    mark(frame, labelName, QStringLiteral("-0.05"), 0, Axis, 600);
    // Handle diameter, inside the handle; its box stands above it on the line carried up, half-way
    // between the handle and the large end's extension line.
    constexpr int handleBoxTop = Axis - (LargeRadius + HandleRadius + BoxHeight) / 2;
    d->dimension(1950, Axis - HandleRadius, 1950, Axis + HandleRadius);
    d->line(1950, Axis - HandleRadius, 1950, handleBoxTop + BoxHeight);
    box(frame, names.handle, 1560, handleBoxTop);
    // Step width, above the large end.
    d->line(BodyLeft, Axis - LargeRadius, BodyLeft, 120);
    d->line(StepRight, Axis - LargeRadius, StepRight, 120);
    d->dimension(BodyLeft, 200, StepRight, 200);
    box(frame, names.plugStep, StepRight + 60, 50);
    mark(frame, labelName, QStringLiteral("1:16"), 3900, 420, 480);
    // Taper length and overall length, below.
    d->line(BodyLeft, Axis + LargeRadius, BodyLeft, 2040);
    d->line(Tip, Axis + TipRadius, Tip, 2480);
    d->dimension(BodyLeft, 1980, Tip, 1980);
    box(frame, names.taperLength, (BodyLeft + Tip) / 2 - BoxWidth / 2, 2010);
    d->line(HandleLeft, Axis + HandleRadius, HandleLeft, 2480);
    d->dimension(HandleLeft, 2420, Tip, 2420);
    box(frame, names.plugLength, (HandleLeft + Tip) / 2 - BoxWidth / 2, 2450);

    // The ring in section: a hub at the small end of the bore (the step), then the full body.
    constexpr int HubLeft = 8100, HubRight = 8400, RingRight = 10200;
    constexpr int HubRadius = 640, OuterRadius = 800, SmallBore = 470, LargeBore = 540;
    const Edge boreTop = Edge::through(HubLeft, Axis - SmallBore, RingRight, Axis - LargeBore);
    const Edge boreBottom = Edge::through(HubLeft, Axis + SmallBore, RingRight, Axis + LargeBore);
    d->line(HubLeft, Axis - HubRadius, HubRight, Axis - HubRadius);
    d->line(HubLeft, Axis + HubRadius, HubRight, Axis + HubRadius);
    d->line(HubLeft, Axis - HubRadius, HubLeft, Axis - SmallBore);
    d->line(HubLeft, Axis + SmallBore, HubLeft, Axis + HubRadius);
    d->line(HubRight, Axis - HubRadius, HubRight, Axis - OuterRadius);
    d->line(HubRight, Axis + HubRadius, HubRight, Axis + OuterRadius);
    d->line(HubRight, Axis - OuterRadius, RingRight, Axis - OuterRadius);
    d->line(HubRight, Axis + OuterRadius, RingRight, Axis + OuterRadius);
    d->line(RingRight, Axis - OuterRadius, RingRight, Axis - LargeBore);
    d->line(RingRight, Axis + LargeBore, RingRight, Axis + OuterRadius);
    d->line(HubLeft, Axis - SmallBore, RingRight, Axis - LargeBore);
    d->line(HubLeft, Axis + SmallBore, RingRight, Axis + LargeBore);
    hatch(d, HubLeft, HubRight, Edge::flat(Axis - HubRadius), boreTop);
    hatch(d, HubRight, RingRight, Edge::flat(Axis - OuterRadius), boreTop);
    hatch(d, HubLeft, HubRight, boreBottom, Edge::flat(Axis + HubRadius));
    hatch(d, HubRight, RingRight, boreBottom, Edge::flat(Axis + OuterRadius));
    d->dashedLine(HubLeft - 150, Axis, RingRight + 150, Axis);

    // Outside diameter, to the right of the ring: carried to the left, its extension lines would
    // close off the room over the hub like an unhatched part of the section.
    constexpr int OutsideLine = RingRight + 390;
    d->line(RingRight + 60, Axis - OuterRadius, OutsideLine + 90, Axis - OuterRadius);
    d->line(RingRight + 60, Axis + OuterRadius, OutsideLine + 90, Axis + OuterRadius);
    d->dimension(OutsideLine, Axis - OuterRadius, OutsideLine, Axis + OuterRadius);
    box(frame, names.ringOutside, OutsideLine + 60, Axis - 150);
    // Step width, above the hub.
    d->line(HubLeft, Axis - HubRadius, HubLeft, 120);
    d->line(HubRight, Axis - OuterRadius, HubRight, 120);
    d->dimension(HubLeft, 200, HubRight, 200);
    box(frame, names.ringStep, HubRight + 60, 50);
    mark(frame, labelName, QStringLiteral("1:16"), 9600, 120, 480);
    // Small-end bore, inside the bore; its box and tolerance stand beside the line above the centre
    // line, clear of it and of the bore's wall.
    d->dimension(8220, Axis - SmallBore - 4, 8220, Axis + SmallBore + 4);
    constexpr int boreBoxTop = Axis - SmallBore + 40;
    box(frame, names.ringSmallEnd, 8300, boreBoxTop);
    mark(frame, labelName, QStringLiteral("+0.05"), 9120, boreBoxTop + ui::grid::LabelDrop, 540);
    // Length, below.
    d->line(HubLeft, Axis + HubRadius, HubLeft, 2480);
    d->line(RingRight, Axis + OuterRadius, RingRight, 2480);
    d->dimension(HubLeft, 2420, RingRight, 2420);
    box(frame, names.ringLength, (HubLeft + RingRight) / 2 - BoxWidth / 2, 2070);

    ui::Label* caption = mark(frame, labelName, gaugeCaption(), 5000, 100, 2100);
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void threadPlugGauge(QWidget* frame, const QString& drawingName, const ThreadPlugGaugeBoxNames& go,
                     const ThreadPlugGaugeBoxNames& notGo, const LabelNamer& labelName) {
    ui::Drawing* d = ui::drawing(frame, drawingName, DrawingArea);
    constexpr int Axis = 1000;
    constexpr int Middle = 6000;
    constexpr int GoLeft = 2500, HandleLeft = 4900, HandleRight = 7100, NotGoRight = 9000;
    constexpr int Radius = 450, Depth = 80, Pitch = 160, HandleRadius = 220;

    threadOutline(d, GoLeft, HandleLeft, Axis, Radius, Depth, Pitch);
    threadOutline(d, HandleRight, NotGoRight, Axis, Radius, Depth, Pitch);
    d->line(HandleLeft, Axis - HandleRadius, HandleRight, Axis - HandleRadius);
    d->line(HandleLeft, Axis + HandleRadius, HandleRight, Axis + HandleRadius);
    d->dashedLine(GoLeft - 150, Axis, NotGoRight + 150, Axis);
    mark(frame, labelName, QStringLiteral("螺通规"), (GoLeft + HandleLeft) / 2 - 360, Axis - 330, 720);
    mark(frame, labelName, QStringLiteral("螺止规"), (HandleRight + NotGoRight) / 2 - 360, Axis - 330, 720);

    // The divider between the halves, broken where the handle and the caption cross it.
    d->line(Middle, 120, Middle, Axis - HandleRadius - 60);
    d->line(Middle, 1640, Middle, DrawingArea.height);
    ui::Label* caption = mark(frame, labelName, gaugeCaption(), Middle - 1050, 1320, 2100);
    caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    // Major diameter at the outer face of each end, thread length under it.
    d->line(GoLeft, Axis - Radius, 1800, Axis - Radius).line(GoLeft, Axis + Radius, 1800, Axis + Radius);
    d->dimension(1900, Axis - Radius, 1900, Axis + Radius);
    mark(frame, labelName, QStringLiteral("大径"), 0, Axis - 440, 480);
    box(frame, go.major, 0, Axis - 150, DeviationBoxWidth);
    d->line(NotGoRight, Axis - Radius, 9700, Axis - Radius)
        .line(NotGoRight, Axis + Radius, 9700, Axis + Radius);
    d->dimension(9600, Axis - Radius, 9600, Axis + Radius);
    mark(frame, labelName, QStringLiteral("大径"), 9680, Axis - 440, 480);
    box(frame, notGo.major, 9680, Axis - 150, DeviationBoxWidth);

    auto length = [&](int left, int right, const char* name) {
        d->line(left, Axis + Radius, left, 1780).line(right, Axis + Radius, right, 1780);
        d->dimension(left, 1720, right, 1720);
        const int pair = 780 + 60 + BoxWidth;
        const int start = (left + right) / 2 - pair / 2;
        mark(frame, labelName, QStringLiteral("螺纹长度"), start, 1805, 780);
        box(frame, name, start + 840, 1760);
    };
    length(GoLeft, HandleLeft, go.length);
    length(HandleRight, NotGoRight, notGo.length);

    // Under the drawing each half has its pitch diameter, wear limit and largest minor diameter.
    auto bottomRow = [&](int left, const ThreadPlugGaugeBoxNames& names) {
        constexpr int Row = 2250;
        mark(frame, labelName, QStringLiteral("中径"), left + 60, Row + 45, 420);
        box(frame, names.pitch, left + 540, Row, DeviationBoxWidth);
        mark(frame, labelName, QStringLiteral("磨损极限"), left + 2520, Row + 45, 780);
        box(frame, names.wear, left + 3360, Row);
        mark(frame, labelName, QStringLiteral("小径:≤"), left + 4260, Row + 45, 600);
        box(frame, names.minor, left + 4920, Row);
    };
    bottomRow(0, go);
    bottomRow(Middle, notGo);
}

}  // namespace varnuk::pipe_drawings
