#pragma once

#include <QWidget>

#include "ui/controls.h"

namespace varnuk {

// The sections that the wellhead weight windows write their boxes onto, each drawn over the whole of
// `frame` (drawing coordinates are the frame's twips), in the frame's own places for the boxes. Each
// returns its drawing, so that the window keeps the lines clear under the marks that stand in them.

// A same-size spool on a horizontal axis: a flange at each end, the body between them, the bore
// through the whole length and the bolt holes of both flanges open; the outline wide, hatching and
// dimension lines thin.
ui::Drawing* drawSpoolSection(QWidget* frame);

// A tee body: the square block with the main bore through its height and the branch bore from the
// right face to the main bore.
ui::Drawing* drawTeeSection(QWidget* frame);

// A cross body: the main bore through its height and the branch bore through its width, the square
// where they cross marked with its diagonals.
ui::Drawing* drawCrossSection(QWidget* frame);

}  // namespace varnuk
