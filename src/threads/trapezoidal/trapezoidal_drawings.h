#pragma once

// The line drawings of the trapezoidal window: the tooth of the external profile in the frame
// "螺纹牙形" and the picture of the internal profile at the foot of the internal-thread tab.

#include "ui/geometry.h"

class QWidget;

namespace varnuk::trapezoidal_drawings {

// Where the boxes of the external tooth sketch stand, in the frame's twips: the thread height h3 left
// of its dimension line, the root width on its dimension line above the groove.
struct ToothSketchBoxes {
    ui::Twips height;
    ui::Twips rootWidth;
};

// One tooth of the 30° external profile with the height dimension at its left and the width of the
// root flat above the groove, covering the whole frame (its boxes go on top).
ToothSketchBoxes externalToothSketch(QWidget* frame, const ui::Twips& area);

// The 30° internal profile with the pitch P, the diameters D4, D2 and D1 and the crest clearance ac.
void internalProfilePicture(QWidget* page, const QString& name, const ui::Twips& area);

}  // namespace varnuk::trapezoidal_drawings
