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

// Labels and boxes that lie on the ink of a line drawing under `parent`: a label whose text has a
// line under it, or a box with more under it than the lines it stands on (level and upright lines
// through it, a dimension or centre line): hatching, a slanted outline or a leader running beneath.
std::vector<QWidget*> controlsOnInk(const QWidget* parent);

// The controls of `window` on ink (see controlsOnInk), each page of its tab controls shown in turn;
// the pages shown before stay shown.
std::vector<QWidget*> controlsOnInkOnEveryPage(QWidget* window);

// The text boxes and combo boxes of `window` whose height is not `pixels`: a window's boxes of one
// kind stand one height.
std::vector<QWidget*> boxesNotOfHeight(const QWidget* window, int pixels);

// The frame's border lines (for a frame with a caption, its top line runs under the caption), in the
// frame's pixels.
QRect frameBorder(const QGroupBox* frame);

// Whether a control that Tab would reach lies wholly outside its window's visible area.
bool focusableOutside(const QWidget* control);

// A name for a control in a report: its design name, or for an unnamed control its text after the
// design name of its nearest named container.
QString describe(const QWidget* control);

}  // namespace varnuk::snapshots
