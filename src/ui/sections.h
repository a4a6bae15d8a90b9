#pragma once

// Sections of parts for the line drawings: an area bounded by rectangles or by a circle, hatched in
// one direction, so that a part cut through its bores shows them as open, unhatched areas.

#include <QPoint>
#include <vector>

#include "ui/controls.h"
#include "ui/hatching.h"

namespace varnuk::ui {

// One part cut by the plane of the drawing: the union of `solids` less the union of `holes` (bores,
// bolt holes), hatched in `direction`, with its outline drawn where material meets empty space: the
// part's edges and the walls of its bores, never a line between two rectangles of the same part. The
// outline takes `outlineWidth`; the pen is thin again afterwards.
struct SectionStyle {
    HatchDirection direction = HatchDirection::Rising;
    int spacing = 150;
    double outlineWidth = 1.0;
    bool outline = true;  // off where the part goes on beyond the rectangles and its caller draws it
};
void section(Drawing* drawing, const std::vector<Twips>& solids, const std::vector<Twips>& holes,
             const SectionStyle& style = {});

// Hatching inside the circle about (cx, cy) of `radius`, and inside `clip` where one is given (the
// segment of a disc that a flat cuts off, the round section of a ring).
void hatchCircle(Drawing* drawing, int cx, int cy, int radius, HatchDirection direction, int spacing = 150,
                 const Twips* clip = nullptr);

// Hatching inside a convex polygon, its corners given in order (a tapered neck, a cone's wall).
void hatchPolygon(Drawing* drawing, const std::vector<QPoint>& corners, HatchDirection direction,
                  int spacing = 150);

}  // namespace varnuk::ui
