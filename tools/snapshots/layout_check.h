#pragma once

// Layout faults a user would see: text cut off by its control, and controls lying on each other.

#include <QRect>
#include <QString>
#include <utility>
#include <vector>

class QGroupBox;
class QWidget;

namespace varnuk::snapshots {

// Whether the control's text (in its own font, wrapped where the control wraps) does not fit the
// area the control draws it in. Labels, buttons, option buttons, check boxes, frame captions and text
// boxes; false for any other control and for an empty text.
bool textClipped(const QWidget* control);

// Pairs of visible sibling controls (boxes, combos, lists, buttons, labels) under `parent` whose
// areas overlap. Line drawings and pictures are left out: controls sit on top of them by design.
std::vector<std::pair<QWidget*, QWidget*>> overlappingSiblings(const QWidget* parent);

// Whether a visible control inside a frame (a ui::Frame or any QGroupBox) crosses the frame's
// border: part of it lies inside the frame, part on or beyond the border lines, where the frame cuts
// it off. The caption line counts as inside. A control wholly outside its frame is not crossing
// (nobody sees it; see focusableOutside).
bool crossesFrameBorder(const QWidget* control);

// Whether a visible control inside a captioned frame reaches above the frame's top border line, into
// the band of the caption, where it stands outside the box the frame draws.
bool aboveFrameBorder(const QWidget* control);

// The visible labels and boxes (text boxes, combos, lists) of `window` that lie on the ink of a
// visible line drawing (see ui::LineArt) of the same window: on an outline, a hatch line, a centre
// line or a drawing's text. A label lies on ink where its letters do; a box where its area does, less
// a margin of a few pixels at its edges, where an antialiased line that only meets the box reaches
// in. Dimension lines and leaders are not ink.
std::vector<QWidget*> controlsOnInk(const QWidget* window);

// The text boxes and combo boxes of `window` whose height is not `pixels`: a window's boxes of one
// kind stand one height.
std::vector<QWidget*> boxesNotOfHeight(const QWidget* window, int pixels);

// Whether a control that Tab would reach lies wholly outside its window's designed page (where the
// window scrolls its page, a control merely scrolled out of view is on it).
bool focusableOutside(const QWidget* control);

// A name for a control in a report: its design name, or for an unnamed control its text after the
// design name of its nearest named container.
QString describe(const QWidget* control);

}  // namespace varnuk::snapshots
