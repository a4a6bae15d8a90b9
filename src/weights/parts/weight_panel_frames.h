#pragma once

// The weight panel: a frame with a sketch of the part, dimension boxes standing on the sketch's
// dimension lines, a specific gravity, a count, the MM/inch options, a compute and a clear button and
// one weight box. Each window lists its panels' boxes and formulas; this file holds what the panels
// share: how a box is read, how the two unit options are tested, how the weight is written.

#include <QString>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "ui/controls.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"
#include "weights/parts/weight_panel.h"

namespace varnuk::parts {

struct UnitOptions {
    ui::OptionButton* millimetre = nullptr;
    ui::OptionButton* inch = nullptr;
};

// The two options are tested one after the other: each selected one computes the weight in its unit,
// and with neither selected the weight stays 0.
template <class W>
W weightInUnits(const UnitOptions& units, const std::function<W(LengthUnit)>& weightOf) {
    W weight = 0;
    if (units.millimetre->isChecked()) weight = weightOf(LengthUnit::Millimetre);
    if (units.inch->isChecked()) weight = weightOf(LengthUnit::Inch);
    return weight;
}

// A stepped part (flanges, steps, collars, a body over the rest of the length) is drawn as the most
// its panel weighs, and the user types 0 for each section the part has not. Each section here is its
// factors, a diameter (or sides) and a length; a section is there when all of them are above 0. A part
// left with no section at all is no part: the click stops as for a size of 0.
void requireSomeSection(std::initializer_list<std::initializer_list<double>> sections);

// The pattern of every weight box of the part-weight windows.
inline constexpr const char* WeightPattern = "0.000";

// The caption before a diameter box.
inline const QString DiameterMark = QStringLiteral("￠");

inline constexpr int DimensionBoxWidth = 780;
// The room of the "￠" before a diameter box.
inline constexpr int DiameterMarkWidth = 195;
// Where a diameter's box across a level axis stands on its upright line, its middle from the axis:
// just above the axis, clear of the centre line.
inline constexpr int AboveAxis = -(45 + ui::grid::BoxHeight / 2);

// The tabbed weight windows are one size, so that their pages line up when the user moves between
// them; most panels there stand a sketch 9000 wide beside one control column.
inline constexpr int WeightWindowWidth = 12600;
inline constexpr int WeightWindowHeight = 9000;
inline constexpr ui::Twips WeightTabArea{60, 60, 12480, 8880};
inline constexpr int ColumnLeft = 9300;
inline constexpr int ColumnWidth = 2640;
// A page of two such panels, one over the other.
inline constexpr ui::Twips UpperPanel{120, 60, 12120, 4020};
inline constexpr ui::Twips LowerPanel{120, 4140, 12120, 4020};
inline constexpr ui::Twips PanelSketch{120, 240, 9000, 3720};

// The inputs and outputs beside a panel's sketch, in the order they stand from the top.
struct PanelControls {
    const char* output;
    const char* density;  // null: a fixed specific gravity
    QString densityCaption = QStringLiteral("输入比重");
    bool densityNote = true;
    const char* count = nullptr;  // no count box: the panel computes one part
    QString countCaption = QStringLiteral("输入只数");
    const char* millimetre = nullptr;  // no options: the panel works in millimetres
    const char* inch = nullptr;
    bool unitRowOfItsOwn = false;  // no options, but a row left for the panel's own unit controls
    QString millimetreCaption = QStringLiteral("MM");
    const char* compute = nullptr;
    QString computeCaption = QStringLiteral("计 算");
    const char* clear = nullptr;
    bool weightCaption = false;  // "显示重量" over the weight box
    QString weightCaptionText = QStringLiteral("显示重量");
    bool unitAfterWeight = true;  // "Kg" after the weight box; off where the caption names the unit
    bool formatsItself = true;    // the weight box rounds its own text; otherwise the handler does
    const char* pattern = WeightPattern;
    QString clearCaption = QStringLiteral("清 除");
};

// A clear button: empties its panel's dimension and weight boxes, sets its hole boxes (and some bore
// boxes) to "0" and, in some panels, the count to "1".
void clearPanel(QAbstractButton* button, std::initializer_list<QWidget*> empty,
                std::initializer_list<QWidget*> zero, std::initializer_list<QWidget*> one = {});

class WeightPanel {
  public:
    // A frame at `area` of its page, with a sketch at `sketchArea` (frame coordinates). A panel
    // without a sketch passes an empty area.
    WeightPanel(QWidget* page, const QString& name, const QString& caption, const ui::Twips& area,
                const ui::Twips& sketchArea);

    ui::Frame* frame() const { return frame_; }
    ui::Drawing* sketch() const { return sketch_; }

    // A box whose left top stands at (x, y) of the sketch; a diameter box gets "￠" before it.
    ui::TextBox* box(const char* name, int x, int y, const QString& text = {}, int width = DimensionBoxWidth);
    ui::TextBox* diameterBox(const char* name, int x, int y, const QString& text = {},
                             int width = DimensionBoxWidth);
    // A box with `mark` before it ("￠", or the "Φ" some panels write), the mark interrupting the line
    // the box stands on.
    ui::TextBox* markedBox(const char* name, int x, int y, const QString& mark, const QString& text = {},
                           int width = DimensionBoxWidth);
    // A box centred on the point (x, y) of the sketch, with `mark` before it where one is given: the
    // dimension line through it ends at its sides.
    ui::TextBox* boxAt(const char* name, int x, int y, const QString& text = {}, const QString& mark = {});
    // A diameter across a level axis at `axis`: an upright dimension line at x from axis − radius to
    // axis + radius, its box with "￠" just above the axis.
    ui::TextBox* diameterAcross(const char* name, int x, int axis, int radius);
    // A dimension line from (x0, y0) to (x1, y1) of the sketch with its box centred on it.
    ui::TextBox* dimension(const char* name, int x0, int y0, int x1, int y1, bool diameter = false,
                           const QString& text = {});
    // A dimension line from (x0, y0) to (x1, y1), level or upright, whose box stands beyond (x1, y1) on
    // the line's continuation, `reach` twips past the end (out of the part where the line ends on a
    // bore's wall): where the feature is too narrow or too crowded for the box.
    ui::TextBox* dimensionBeyond(const char* name, int x0, int y0, int x1, int y1, const QString& mark = {},
                                 int reach = 90);
    // A level or upright dimension line whose middle a box covers, `covered` twips of it: where the
    // box leaves no room for the arrow heads between the ends, they point in from outside.
    void dimensionLine(int x0, int y0, int x1, int y1, int covered);
    // The room a box takes on a level and on an upright dimension line, its "￠" included.
    static int coveredAlong(bool level, bool diameter);
    // A label at the left top (x, y) of the sketch.
    ui::Label* sketchLabel(const QString& text, int x, int y, int width);

    // The flange holes of one flange: count on the left, "￠" and diameter on the right, joined by a
    // short line, the caption under them; both read "0" at opening. The pair's left top at (x, y) of the
    // sketch; a leader runs from the pair to (toX, toY).
    std::pair<ui::TextBox*, ui::TextBox*> flangeHoles(const char* countName, const char* diameterName, int x,
                                                      int y, int toX, int toY, bool captioned = true);

    // The control column with its left top at (left, top) of the frame, `width` wide.
    void controls(const PanelControls& names, int left, int top, int width);
    // The control column at `top` beside a sketch 9000 wide.
    void column(const PanelControls& names, int top);

    ui::TextBox* output = nullptr;
    ui::TextBox* density = nullptr;
    ui::TextBox* count = nullptr;
    UnitOptions units;
    ui::CommandButton* compute = nullptr;
    ui::CommandButton* clear = nullptr;

  private:
    ui::Twips onSketch(int x, int y, int width, int height) const;
    // The design name of the panel's next label.
    QString nextLabelName();

    ui::Frame* frame_;
    ui::Drawing* sketch_ = nullptr;
    ui::Twips sketchArea_;
    int labels_ = 0;
};

// A rotary part in section, axis horizontal: steps from left to right, each with its length, its
// outside radius and its bore radius (0: solid), all in sketch twips (drawn not to scale). Draws the
// outline, the bore, the hatching and the centre line, and places dimensions.
struct SectionStep {
    int length;
    int radius;
    int bore;
    int holes = 0;  // the radius of the circle of axial through holes (a drilled flange); 0: none
    int flat = 0;   // the distance from the axis of a flat on the upper side; 0: none
};

class SectionSketch {
  public:
    // `crossHoles`: holes across the axis (radial holes in the plane of the section), in sketch twips.
    SectionSketch(WeightPanel& panel, int left, int axis, std::vector<SectionStep> steps,
                  std::vector<ui::Twips> crossHoles = {});

    // The x of the left end of step i (i = the step count: the right end).
    int x(std::size_t i) const;
    int axis() const { return axis_; }
    // The largest outside radius at x.
    int radiusAt(int x) const;
    // Where a leader to the holes of step i ends: on the outer edge of the upper (side −1) or the
    // lower (side 1) hole.
    int holeEdge(std::size_t i, int side) const;

    // A diameter: a dimension line across the part at x from −radius to +radius, the box on it with
    // its middle `dy` below the axis (beyond the outline, the line runs on to the box); by default just
    // above the axis, in the bore or, beside the part, between the extension lines.
    ui::TextBox* diameter(const char* name, int x, int radius, int dy = AboveAxis, const QString& text = {});
    // A length from x0 to x1 on a dimension line at y, with extension lines from the outline; the box
    // in the middle of the line, or centred at `boxX` on it.
    ui::TextBox* length(const char* name, int x0, int x1, int y, const QString& text = {}, int boxX = 0);
    // A length from x0 to x1 on a dimension line at y, with extension lines from the bore (the side of
    // the axis that y lies on); the box as on length.
    ui::TextBox* boreLength(const char* name, int x0, int x1, int boreRadius, int y, const QString& text = {},
                            int boxX = 0);

    // The half width of the axial holes in the sketch.
    static constexpr int HoleHalfWidth = 90;

  private:
    void draw();
    void extension(int x, int fromY, int y);

    WeightPanel& panel_;
    ui::Drawing* d_;
    int left_;
    int axis_;
    std::vector<SectionStep> steps_;
    std::vector<ui::Twips> crossHoles_;
};

}  // namespace varnuk::parts
