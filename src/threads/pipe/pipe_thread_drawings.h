#pragma once

// The gauge sketches of the pipe-thread window, with their result boxes standing at the dimensions
// they give. Positions are in twips relative to the gauge frame.

#include <QString>
#include <functional>

#include "ui/controls.h"

namespace varnuk::pipe_drawings {

// The height of a gauge frame that holds one of these sketches.
inline constexpr int GaugeFrameHeight = 3180;

// Gives each fixed label of a sketch its design name, in the window's own numbering.
using LabelNamer = std::function<QString()>;

// The caption label every gauge frame carries: "≤2", the inch mark, "螺纹规参数" and two ideographic
// spaces.
QString gaugeCaption();

// The boxes of the plain taper gauges, by the dimension they stand at.
struct TaperGaugeBoxNames {
    const char* handle;        // plug: handle diameter
    const char* plugStep;      // plug: width of the step at the large end of the body
    const char* plugLargeEnd;  // plug: body diameter at the large end, tolerance -0.05
    const char* plugLength;    // plug: overall length
    const char* taperLength;   // plug: length of the tapered body
    const char* ringOutside;   // ring: outside diameter
    const char* ringStep;      // ring: width of the step at the small end of the bore
    const char* ringSmallEnd;  // ring: bore diameter at the small end, tolerance +0.05
    const char* ringLength;    // ring: length
};

// A plain taper plug gauge on the left (handle, tapered body, step at the large end) and a plain taper
// ring gauge in section on the right (tapered bore, step at the small end), both tapers 1:16.
void taperGauges(QWidget* frame, const QString& drawingName, const TaperGaugeBoxNames& names,
                 const LabelNamer& labelName);

// The boxes of the thread plug gauges, GO and NOT GO.
struct ThreadPlugGaugeBoxNames {
    const char* major;   // major diameter with its deviations
    const char* length;  // thread length
    const char* pitch;   // pitch diameter with its deviations
    const char* wear;    // wear limit
    const char* minor;   // largest minor diameter
};

// A double-ended thread plug gauge: the GO end left, the shorter NOT GO end right, a handle between
// them; a vertical line divides the frame into a GO and a NOT GO half, each with its boxes.
void threadPlugGauge(QWidget* frame, const QString& drawingName, const ThreadPlugGaugeBoxNames& go,
                     const ThreadPlugGaugeBoxNames& notGo, const LabelNamer& labelName);

}  // namespace varnuk::pipe_drawings
