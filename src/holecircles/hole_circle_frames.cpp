#include "holecircles/hole_circle_frames.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "common/numbers.h"
#include "ui/events.h"
#include "ui/geometry.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk::holecircles {

using ui::Twips;

namespace {

constexpr int ButtonWidth = 915;
constexpr int ButtonHeight = 330;
constexpr int InputLabelWidth = 1680;
// How far each line reaches beyond the circle: its end marks the hole.
constexpr int LineOverhang = 180;

// Every tab holds its circle at the same place, with the diameter input and the buttons in one
// column to the right of the circle's boxes, so that they do not move from tab to tab.
constexpr Twips FrameArea{60, 60, 10170, 7800};
constexpr int ControlColumnLeft = 8400;

// A zero label stands this far below the top of the box above it, or above the box below it.
constexpr int ZeroLabelStep = 300;
constexpr int ZeroLabelWidth = 420;

constexpr int GroupWidth = SignLabelOffset + CoordinateBoxWidth;

struct HoleBoxes {
    double hole;
    const CoordinateBox* x = nullptr;
    std::size_t xIndex = 0;
    const CoordinateBox* y = nullptr;
    std::size_t yIndex = 0;

    int height() const {
        if (x && y) return CoordinateRowPitch + ui::grid::BoxHeight;
        return ZeroLabelStep + ui::grid::BoxHeight;
    }
};

std::vector<HoleBoxes> holesOf(const HoleCircleLayout& layout) {
    std::vector<HoleBoxes> holes;
    for (std::size_t i = 0; i < layout.boxes.size(); ++i) {
        const CoordinateBox& box = layout.boxes[i];
        if (holes.empty() || holes.back().hole != box.hole) holes.push_back({box.hole});
        if (box.axis == Axis::X) {
            holes.back().x = &box;
            holes.back().xIndex = i;
        } else {
            holes.back().y = &box;
            holes.back().yIndex = i;
        }
    }
    return holes;
}

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// The diameter of the drawn circle through the hole at `degrees`, in the frame's twips: its end on
// the hole's side and the opposite end, each `beyond` twips outside the circle (0: on it).
struct Diameter {
    QPoint hole;
    QPoint opposite;
};
Diameter diameterEnds(const Twips& circle, double degrees, int beyond) {
    const double cx = circle.left + circle.width / 2.0;
    const double cy = circle.top + circle.height / 2.0;
    const double dx = (circle.width / 2.0 + beyond) * std::cos(radians(degrees));
    const double dy = (circle.height / 2.0 + beyond) * std::sin(radians(degrees));
    const auto point = [](double x, double y) {
        return QPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    };
    return {point(cx + dx, cy - dy), point(cx - dx, cy + dy)};
}

QPoint shiftOf(const std::vector<BoxPlacement::Shift>& shifts, double hole) {
    for (const BoxPlacement::Shift& shift : shifts) {
        if (shift.hole == hole) return shift.by;
    }
    return {};
}

// A hole's box group, sign labels included: straight on from the end of the hole's line, its near
// edge `gap` beyond it, then shifted as the placement asks.
QRect groupArea(const HoleBoxes& hole, const Twips& circle, const BoxPlacement& placement) {
    const double ux = std::cos(radians(hole.hole));
    const double uy = -std::sin(radians(hole.hole));
    const QPoint end = lineEnd(circle, hole.hole);
    const double halfWidth = GroupWidth / 2.0;
    const double halfHeight = hole.height() / 2.0;
    // From the group's centre to its edge along the hole's radius.
    const double reach = std::min(std::abs(ux) > 1e-9 ? halfWidth / std::abs(ux) : 1e9,
                                  std::abs(uy) > 1e-9 ? halfHeight / std::abs(uy) : 1e9);
    const double distance = placement.gap + reach;
    const QPoint shift = shiftOf(placement.slid, hole.hole) + shiftOf(placement.led, hole.hole);
    const int left = static_cast<int>(std::lround(end.x() + ux * distance - halfWidth)) + shift.x();
    const int top = static_cast<int>(std::lround(end.y() + uy * distance - halfHeight)) + shift.y();
    return {left, top, GroupWidth, hole.height()};
}

// A leader from the end of the hole's line to the nearest side of its boxes, away from the corners,
// where it could be taken for a neighbour's.
void drawLeader(ui::Drawing* drawing, const QPoint& end, const QRect& group) {
    const int insetX = group.width() / 4;
    const int insetY = group.height() / 4;
    int x = std::clamp(end.x(), group.left() + insetX, group.left() + group.width() - insetX);
    int y = std::clamp(end.y(), group.top() + insetY, group.top() + group.height() - insetY);
    // Onto the side that faces the end.
    const int outsideX = std::max(group.left() - end.x(), end.x() - (group.left() + group.width()));
    const int outsideY = std::max(group.top() - end.y(), end.y() - (group.top() + group.height()));
    if (outsideX >= outsideY) {
        x = end.x() < group.left() ? group.left() : group.left() + group.width();
    } else {
        y = end.y() < group.top() ? group.top() : group.top() + group.height();
    }
    drawing->line(end.x(), end.y(), x, y);
}

ui::Drawing* drawCircle(QWidget* frame, const CircleDrawing& d, const HoleCircleLayout& layout) {
    auto* drawing = ui::drawing(
        frame, d.name, {0, 0, frame->width() * ui::TwipsPerPixel, frame->height() * ui::TwipsPerPixel});
    ui::onPaper(drawing);
    drawing->ellipse(d.circle);
    std::vector<double> lines = diameterLines(layout);
    if (d.xAxis) lines.insert(lines.begin(), 0.0);
    for (double angle : lines) {
        const Diameter line = diameterEnds(d.circle, angle, LineOverhang);
        drawing->dashedLine(line.opposite.x(), line.opposite.y(), line.hole.x(), line.hole.y());
    }
    if (d.holeMark > 0) {
        for (int k = 0; k < layout.holes; ++k) {
            const QPoint at = diameterEnds(d.circle, layout.firstHole + k * 360.0 / layout.holes, 0).hole;
            drawing->ellipse({at.x() - d.holeMark / 2, at.y() - d.holeMark / 2, d.holeMark, d.holeMark});
        }
    }
    return drawing;
}

// The coordinate boxes of a tab as plain widgets, for the tab order and the clear button.
std::vector<QWidget*> widgets(const CoordinateBoxes& c) {
    return {c.boxes.begin(), c.boxes.end()};
}

}  // namespace

QPoint lineEnd(const Twips& circle, double degrees) {
    return diameterEnds(circle, degrees, LineOverhang).hole;
}

CoordinateBoxes buildHoleCircle(QWidget* frame, const HoleCircleLayout& layout, const CircleDrawing& drawing,
                                const BoxPlacement& placement, int& nextLabel) {
    ui::Drawing* lines = drawCircle(frame, drawing, layout);

    CoordinateBoxes result{&layout, std::vector<ui::TextBox*>(layout.boxes.size(), nullptr)};
    auto label = [&](const QString& caption, const Twips& area, Qt::Alignment alignment) {
        ui::Label* l = ui::label(frame, ui::arrayName("Label1", nextLabel++), caption, area);
        l->setAlignment(alignment);
        ui::onPaper(l);
    };
    // A box with its sign label on its left; the label's text lines up with the box's.
    auto box = [&](const CoordinateBox& b, std::size_t index, int left, int top) {
        const int labelDrop = (ui::grid::BoxHeight - ui::grid::LabelHeight) / 2;
        label(QString::fromLatin1(b.label), {left, top + labelDrop, SignLabelWidth, ui::grid::LabelHeight},
              Qt::AlignRight | Qt::AlignVCenter);
        int width = CoordinateBoxWidth;
        for (const BoxPlacement::Width& w : placement.widths) {
            if (std::string_view(w.box) == b.name) width = w.twips;
        }
        result.boxes[index] = ui::textBox(frame, QString::fromLatin1(b.name),
                                          {left + SignLabelOffset, top, width, ui::grid::BoxHeight});
    };

    for (const HoleBoxes& hole : holesOf(layout)) {
        const QRect group = groupArea(hole, drawing.circle, placement);
        if (!shiftOf(placement.led, hole.hole).isNull()) {
            drawLeader(lines, lineEnd(drawing.circle, hole.hole), group);
        }
        const int left = group.left();
        const int top = group.top();
        const int boxLeft = left + SignLabelOffset;
        const Qt::Alignment zeroAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        if (hole.x && hole.y) {
            box(*hole.x, hole.xIndex, left, top);
            box(*hole.y, hole.yIndex, left, top + CoordinateRowPitch);
        } else if (hole.x) {
            box(*hole.x, hole.xIndex, left, top);
            label(QStringLiteral("Y:0"),
                  {boxLeft, top + ZeroLabelStep, ZeroLabelWidth, ui::grid::LabelHeight}, zeroAlignment);
        } else {
            label(QStringLiteral("X:0"), {boxLeft, top, ZeroLabelWidth, ui::grid::LabelHeight},
                  zeroAlignment);
            box(*hole.y, hole.yIndex, left, top + ZeroLabelStep);
        }
    }
    return result;
}

void computeHoleCircle(const ui::TextBox* input, const CoordinateBoxes& c) {
    // A bolt circle of no or negative diameter places no hole; its coordinates are no sizes.
    const double diameter = ui::requireSize(input, "请输入参数");

    const std::vector<std::size_t> order = numberOrder(*c.layout);
    for (std::size_t i : order) {
        ui::writeText(c.boxes[i], defaultNumberText(coordinateValue(c.layout->boxes[i], diameter)));
    }
    // Only once every box holds its default text: the two decimals come from that text.
    for (std::size_t i : order) {
        if (!keepsDefaultText(c.layout->boxes[i])) ui::formatOwnText(c.boxes[i], "0.00");
    }
}

QWidget* buildTab(ui::Window* window, ui::TabDialog* tabs, const TabControls& c,
                  const HoleCircleLayout& layout, const CircleDrawing& drawing, const BoxPlacement& placement,
                  int& nextLabel) {
    QWidget* page = tabs->addPage(QString::fromUtf8(c.page));
    auto* frame = ui::frame(page, QString::fromLatin1(c.frame), {}, FrameArea);
    const CoordinateBoxes boxes = buildHoleCircle(frame, layout, drawing, placement, nextLabel);

    // The control column: the label, the input under it, then the buttons one under another.
    constexpr int Left = ControlColumnLeft;
    constexpr int ButtonStep = ButtonHeight + 90;
    ui::onPaper(ui::label(frame, QString::fromLatin1(c.inputLabel), QStringLiteral("输入孔中心距(直径)"),
                          {Left, 270, InputLabelWidth, ui::grid::LabelHeight}));
    ui::TextBox* input =
        ui::textBox(frame, QString::fromLatin1(c.input), {Left, 570, 1320, ui::grid::BoxHeight});
    auto button = [&](const char* name, const QString& caption, int row) {
        return ui::button(frame, QString::fromLatin1(name), caption,
                          {Left, 1110 + row * ButtonStep, ButtonWidth, ButtonHeight});
    };
    auto* compute = button(c.compute, QStringLiteral("显 示"), 0);
    auto* print = button(c.print, QStringLiteral("打 印"), 1);
    auto* clear = c.clear ? button(c.clear, QStringLiteral("清 除"), 2) : nullptr;

    ui::onClick(compute, [input, boxes] { computeHoleCircle(input, boxes); });
    ui::printWindow(print, window);
    if (clear) {
        std::vector<ui::ClearItem> cleared;
        for (QWidget* box : widgets(boxes)) cleared.push_back({box, QString()});
        ui::clearTab(clear, std::move(cleared));
    }

    window->setDefaultButton(compute, page);
    ui::readingTabOrder(page, widgets(boxes));
    return frame;
}

}  // namespace varnuk::holecircles
