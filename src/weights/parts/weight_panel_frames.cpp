#include "weights/parts/weight_panel_frames.h"

#include <algorithm>

#include "common/calculation_stop.h"
#include "common/checked.h"
#include "common/numbers.h"
#include "ui/layout.h"
#include "ui/sections.h"
#include "ui/window_helpers.h"

namespace varnuk::parts {

using ui::Twips;
namespace grid = ui::grid;

namespace {

// An arrow head is 7 pixels long; a little of the line shows behind it.
constexpr int ArrowRoom = 150;
// The tail of an arrow that points in from outside a narrow dimension.
constexpr int OutsideTail = 300;

}  // namespace

void requireSomeSection(std::initializer_list<std::initializer_list<double>> sections) {
    const auto there = [](std::initializer_list<double> section) {
        return std::ranges::all_of(section, [](double factor) { return factor > 0; });
    };
    if (std::ranges::none_of(sections, there)) stopWith({});
}

void clearPanel(QAbstractButton* button, std::initializer_list<QWidget*> empty,
                std::initializer_list<QWidget*> zero, std::initializer_list<QWidget*> one) {
    std::vector<ui::ClearItem> items;
    for (QWidget* box : empty) items.push_back({box, QString()});
    for (QWidget* box : zero) items.push_back({box, QStringLiteral("0")});
    for (QWidget* box : one) items.push_back({box, QStringLiteral("1")});
    ui::clearTab(button, std::move(items));
}

WeightPanel::WeightPanel(QWidget* page, const QString& name, const QString& caption, const Twips& area,
                         const Twips& sketchArea)
    : frame_(ui::frame(page, name, caption, area)), sketchArea_(sketchArea) {
    if (sketchArea.width > 0) sketch_ = ui::drawing(frame_, name + QStringLiteral("Sketch"), sketchArea);
}

Twips WeightPanel::onSketch(int x, int y, int width, int height) const {
    return {sketchArea_.left + x, sketchArea_.top + y, width, height};
}

ui::TextBox* WeightPanel::box(const char* name, int x, int y, const QString& text, int width) {
    auto* box = ui::textBox(frame_, QString::fromUtf8(name), onSketch(x, y, width, grid::BoxHeight), text);
    // A size the sketch opens with (a bore or a number of holes of 0: none) is typed over only where
    // the part has it: the keyboard takes the sizes the user must type first.
    if (!text.isEmpty()) ui::holdsDefault({box});
    return box;
}

ui::TextBox* WeightPanel::diameterBox(const char* name, int x, int y, const QString& text, int width) {
    return markedBox(name, x, y, DiameterMark, text, width);
}

ui::TextBox* WeightPanel::markedBox(const char* name, int x, int y, const QString& mark, const QString& text,
                                    int width) {
    // The mark stands in the line its box stands on, which it interrupts as the box does.
    ui::labelInLine(sketch_, nextLabelName(), mark,
                    {x - DiameterMarkWidth, y + grid::LabelDrop, DiameterMarkWidth, grid::LabelHeight});
    return box(name, x, y, text, width);
}

ui::TextBox* WeightPanel::dimensionBeyond(const char* name, int x0, int y0, int x1, int y1,
                                          const QString& mark, int reach) {
    const int markWidth = mark.isEmpty() ? 0 : DiameterMarkWidth;
    // Nothing stands between the ends; a narrow span still takes its arrows from outside, and the box
    // then stands beyond the arrow's tail.
    constexpr int NarrowSpan = 150;
    dimensionLine(x0, y0, x1, y1, NarrowSpan);
    if (std::abs(x1 - x0) + std::abs(y1 - y0) < NarrowSpan + 2 * ArrowRoom)
        reach = std::max(reach, OutsideTail + 90);
    int left = 0;
    int top = 0;
    if (y0 == y1) {
        const bool right = x1 > x0;
        left = right ? x1 + reach + markWidth : x1 - reach - DimensionBoxWidth;
        top = y1 - grid::BoxHeight / 2;
        sketch_->dimensionRun(x1, y1, right ? left - markWidth : left + DimensionBoxWidth, y1);
    } else {
        const bool down = y1 > y0;
        left = x1 - DimensionBoxWidth / 2;
        top = down ? y1 + reach : y1 - reach - grid::BoxHeight;
        sketch_->dimensionRun(x1, y1, x1, down ? top : top + grid::BoxHeight);
    }
    return mark.isEmpty() ? box(name, left, top) : markedBox(name, left, top, mark);
}

ui::TextBox* WeightPanel::boxAt(const char* name, int x, int y, const QString& text, const QString& mark) {
    const int left = x - DimensionBoxWidth / 2;
    const int top = y - grid::BoxHeight / 2;
    return mark.isEmpty() ? box(name, left, top, text) : markedBox(name, left, top, mark, text);
}

ui::TextBox* WeightPanel::dimension(const char* name, int x0, int y0, int x1, int y1, bool diameter,
                                    const QString& text) {
    dimensionLine(x0, y0, x1, y1, coveredAlong(y0 == y1, diameter));
    return boxAt(name, (x0 + x1) / 2, (y0 + y1) / 2, text, diameter ? DiameterMark : QString());
}

ui::TextBox* WeightPanel::diameterAcross(const char* name, int x, int axis, int radius) {
    dimensionLine(x, axis - radius, x, axis + radius, grid::BoxHeight);
    return boxAt(name, x, axis + AboveAxis, {}, DiameterMark);
}

int WeightPanel::coveredAlong(bool level, bool diameter) {
    if (!level) return grid::BoxHeight;
    return DimensionBoxWidth + (diameter ? 2 * DiameterMarkWidth : 0);
}

void WeightPanel::dimensionLine(int x0, int y0, int x1, int y1, int covered) {
    constexpr int Tail = OutsideTail;
    const int span = std::abs(x1 - x0) + std::abs(y1 - y0);
    if (span >= covered + 2 * ArrowRoom) {
        sketch_->dimension(x0, y0, x1, y1);
        return;
    }
    const int ux = x1 > x0 ? 1 : x1 < x0 ? -1 : 0;
    const int uy = y1 > y0 ? 1 : y1 < y0 ? -1 : 0;
    sketch_->dimensionRun(x0, y0, x1, y1);
    sketch_->arrow(x0 - ux * Tail, y0 - uy * Tail, x0, y0);
    sketch_->arrow(x1 + ux * Tail, y1 + uy * Tail, x1, y1);
}

ui::Label* WeightPanel::sketchLabel(const QString& text, int x, int y, int width) {
    return ui::label(frame_, nextLabelName(), text, onSketch(x, y, width, grid::LabelHeight));
}

QString WeightPanel::nextLabelName() {
    return frame_->objectName() + ui::arrayName("Label", labels_++);
}

std::pair<ui::TextBox*, ui::TextBox*> WeightPanel::flangeHoles(const char* countName,
                                                               const char* diameterName, int x, int y,
                                                               int toX, int toY, bool captioned) {
    constexpr int CountWidth = 540;
    constexpr int Join = 240;
    auto* countBox = box(countName, x, y, QStringLiteral("0"), CountWidth);
    const int diameterLeft = x + CountWidth + Join + DiameterMarkWidth;
    auto* diameter = diameterBox(diameterName, diameterLeft, y, QStringLiteral("0"), DimensionBoxWidth - 120);
    const int middle = y + grid::BoxHeight / 2;
    sketch_->line(x + CountWidth, middle, x + CountWidth + Join, middle);
    if (captioned)
        sketchLabel(QStringLiteral("法兰小孔(通孔)只数-直径"), x - 120, y + grid::BoxHeight + 30, 2400);
    // The leader leaves the pair at the side that faces its holes, or from the join above or under the
    // pair where the holes lie over it; never through the caption under the pair.
    const int right = diameterLeft + DimensionBoxWidth - 120;
    const int join = x + CountWidth + Join / 2;
    if (toX < x) {
        sketch_->arrow(x, middle, toX, toY);
    } else if (toX > right) {
        sketch_->arrow(right, middle, toX, toY);
    } else if (toY < y) {
        sketch_->arrow(join, y, toX, toY);
    } else if (captioned) {
        sketch_->arrow(toX < (x + right) / 2 ? x : right, middle, toX, toY);
    } else {
        sketch_->arrow(join, y + grid::BoxHeight, toX, toY);
    }
    return {countBox, diameter};
}

void WeightPanel::controls(const PanelControls& names, int left, int top, int width) {
    constexpr int CaptionWidth = 900;
    constexpr int UnitWidth = 360;
    int y = top;
    auto rowCaption = [&](const QString& text, int captionWidth) {
        ui::rowLabel(frame_, text, left, y, captionWidth);
    };
    if (names.weightCaption) {
        ui::label(frame_, frame_->objectName() + QStringLiteral("WeightCaption"), names.weightCaptionText,
                  {left, y, width, grid::LabelHeight});
        y += 300;
    }
    const int outputWidth = names.unitAfterWeight ? width - UnitWidth - grid::Gap : width;
    output = ui::textBox(frame_, QString::fromUtf8(names.output), {left, y, outputWidth, grid::BoxHeight});
    if (names.unitAfterWeight)
        ui::rowLabel(frame_, QStringLiteral("Kg"), left + width - UnitWidth, y, UnitWidth);
    if (names.formatsItself) ui::selfFormatting(output, names.pattern);
    y += grid::WideRowPitch;

    if (names.density) {
        rowCaption(names.densityCaption, CaptionWidth);
        density = ui::textBox(frame_, QString::fromUtf8(names.density),
                              {left + CaptionWidth, y, width - CaptionWidth, grid::BoxHeight},
                              QStringLiteral("7.85"));
        ui::holdsDefault({density});
        y += grid::RowPitch;
    }
    if (names.density && names.densityNote) {
        ui::label(frame_, frame_->objectName() + QStringLiteral("DensityNote"),
                  QStringLiteral("可输入各种材料的比重进行计算."), {left, y, width, 2 * grid::LabelHeight});
        y += 2 * grid::LabelHeight + 60;
    }
    if (names.count) {
        rowCaption(names.countCaption, CaptionWidth);
        count =
            ui::textBox(frame_, QString::fromUtf8(names.count),
                        {left + CaptionWidth, y, width - CaptionWidth, grid::BoxHeight}, QStringLiteral("1"));
        ui::holdsDefault({count});
        y += grid::RowPitch;
    }
    // The panel's frame makes its two options one exclusive pair.
    if (names.millimetre) {
        const int half = width / 2;
        units.millimetre = ui::optionButton(frame_, QString::fromUtf8(names.millimetre),
                                            names.millimetreCaption, {left, y, half, grid::BoxHeight}, true);
        units.inch = ui::optionButton(frame_, QString::fromUtf8(names.inch), QStringLiteral("英寸"),
                                      {left + half, y, width - half, grid::BoxHeight});
        y += grid::WideRowPitch;
    } else if (names.unitRowOfItsOwn) {
        y += grid::WideRowPitch;
    }

    const int buttonWidth = (width - grid::Gap) / 2;
    compute = ui::button(frame_, QString::fromUtf8(names.compute), names.computeCaption,
                         {left, y, names.clear ? buttonWidth : width, grid::ButtonHeight});
    if (names.clear) {
        clear = ui::button(frame_, QString::fromUtf8(names.clear), names.clearCaption,
                           {left + buttonWidth + grid::Gap, y, buttonWidth, grid::ButtonHeight});
    }
}

void WeightPanel::column(const PanelControls& names, int top) {
    controls(names, ColumnLeft, top, ColumnWidth);
}

SectionSketch::SectionSketch(WeightPanel& panel, int left, int axis, std::vector<SectionStep> steps,
                             std::vector<ui::Twips> crossHoles)
    : panel_(panel),
      d_(panel.sketch()),
      left_(left),
      axis_(axis),
      steps_(std::move(steps)),
      crossHoles_(std::move(crossHoles)) {
    draw();
}

int SectionSketch::x(std::size_t i) const {
    int at = left_;
    for (std::size_t k = 0; k < i && k < steps_.size(); ++k) at += steps_[k].length;
    return at;
}

int SectionSketch::radiusAt(int at) const {
    int radius = 0;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        if (at >= x(i) && at <= x(i + 1)) radius = std::max(radius, steps_[i].radius);
    }
    return radius;
}

int SectionSketch::holeEdge(std::size_t i, int side) const {
    return axis_ + side * (steps_.at(i).holes + HoleHalfWidth);
}

void SectionSketch::draw() {
    const int a = axis_;
    std::vector<Twips> solids;
    std::vector<Twips> holes;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const SectionStep& s = steps_[i];
        const int x0 = x(i);
        const int length = x(i + 1) - x0;
        const int top = s.flat > 0 ? s.flat : s.radius;
        solids.push_back({x0, a - top, length, top + s.radius});
        if (s.bore > 0) holes.push_back({x0, a - s.bore, length, 2 * s.bore});
        if (s.holes > 0) {
            for (int side : {-1, 1}) {
                holes.push_back({x0, a + side * s.holes - HoleHalfWidth, length, 2 * HoleHalfWidth});
                d_->dashedLine(x0 - 120, a + side * s.holes, x0 + length + 120, a + side * s.holes);
            }
        }
    }
    holes.insert(holes.end(), crossHoles_.begin(), crossHoles_.end());
    ui::section(d_, solids, holes);
    // The cap a flat cuts off, which is no longer there.
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        const SectionStep& s = steps_[i];
        if (s.flat <= 0) continue;
        const int x0 = x(i);
        const int x1 = x(i + 1);
        d_->phantomLine(x0, a - s.radius, x1, a - s.radius);
        const int before = i > 0 ? std::max(s.flat, steps_[i - 1].radius) : s.flat;
        const int after = i + 1 < steps_.size() ? std::max(s.flat, steps_[i + 1].radius) : s.flat;
        if (before < s.radius) d_->phantomLine(x0, a - s.radius, x0, a - before);
        if (after < s.radius) d_->phantomLine(x1, a - s.radius, x1, a - after);
    }
    d_->dashedLine(left_ - 180, a, x(steps_.size()) + 180, a);
}

void SectionSketch::extension(int at, int fromY, int y) {
    d_->line(at, fromY, at, y + (y > fromY ? 90 : -90));
}

ui::TextBox* SectionSketch::diameter(const char* name, int at, int radius, int dy, const QString& text) {
    const bool onTheLine = std::abs(dy) < radius;
    panel_.dimensionLine(at, axis_ - radius, at, axis_ + radius, onTheLine ? grid::BoxHeight : 0);
    // A box beyond the outline is reached by the dimension line's own continuation.
    const int half = ui::grid::BoxHeight / 2;
    if (dy > radius) d_->dimensionRun(at, axis_ + radius, at, axis_ + dy - half);
    if (dy < -radius) d_->dimensionRun(at, axis_ - radius, at, axis_ + dy + half);
    return panel_.boxAt(name, at, axis_ + dy, text, DiameterMark);
}

ui::TextBox* SectionSketch::length(const char* name, int x0, int x1, int y, const QString& text, int boxX) {
    const int side = y > axis_ ? 1 : -1;
    extension(x0, axis_ + side * radiusAt(x0), y);
    extension(x1, axis_ + side * radiusAt(x1), y);
    panel_.dimensionLine(x0, y, x1, y, boxX ? 0 : DimensionBoxWidth);
    return panel_.boxAt(name, boxX ? boxX : (x0 + x1) / 2, y, text);
}

ui::TextBox* SectionSketch::boreLength(const char* name, int x0, int x1, int boreRadius, int y,
                                       const QString& text, int boxX) {
    const int side = y > axis_ ? 1 : -1;
    extension(x0, axis_ + side * boreRadius, y);
    extension(x1, axis_ + side * boreRadius, y);
    panel_.dimensionLine(x0, y, x1, y, boxX ? 0 : DimensionBoxWidth);
    return panel_.boxAt(name, boxX ? boxX : (x0 + x1) / 2, y, text);
}

}  // namespace varnuk::parts
