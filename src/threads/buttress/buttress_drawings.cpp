#include "threads/buttress/buttress_drawings.h"

#include <QString>
#include <cmath>

#include "ui/controls.h"
#include "ui/layout.h"

namespace varnuk::buttress_drawings {

namespace {

int run(int height, double degrees) {
    return static_cast<int>(std::lround(height * std::tan(degrees * 3.14159265358979 / 180)));
}

QString degreesText(double degrees) {
    return QString::number(degrees) + QStringLiteral("°");
}

}  // namespace

SketchBoxes toothSketch(QWidget* frame, const ui::Twips& area, double loadFlankDegrees,
                        double clearanceFlankDegrees) {
    auto* sketch = ui::drawing(frame, QStringLiteral("Frame2Sketch"), area);
    sketch->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Levels inside the sketch: the crest, the pitch line and the root.
    constexpr int Crest = 1020, PitchLine = 1460, Root = 1980;
    constexpr int Height = Root - Crest;
    constexpr int RootFlat = 420, CrestFlat = 540, Right = 3600;
    const int load = run(Height, loadFlankDegrees);
    const int clearance = run(Height, clearanceFlankDegrees);

    // The previous tooth's load flank, the root, the clearance flank, the crest, the load flank, and
    // the next root.
    const int prevCrest = 1020;
    const int rootStart = prevCrest + 150 + load;
    const int crestStart = rootStart + RootFlat + clearance;
    const int crestEnd = crestStart + CrestFlat;
    const int nextRoot = crestEnd + load;
    // The profile is drawn heavier than its dimension and extension lines, so that the crest level
    // carried out to the height dimension does not read as a crest.
    sketch->penWidth(2)
        .line(prevCrest, Crest, prevCrest + 150, Crest)
        .line(prevCrest + 150, Crest, rootStart, Root)
        .line(rootStart, Root, rootStart + RootFlat, Root)
        .line(rootStart + RootFlat, Root, crestStart, Crest)
        .line(crestStart, Crest, crestEnd, Crest)
        .line(crestEnd, Crest, nextRoot, Root)
        .line(nextRoot, Root, Right, Root)
        .penWidth(1);

    // The flank angles, each against a radial line through the flank's crest corner.
    sketch->dashedLine(crestStart, Crest - 60, crestStart, Root + 60)
        .text(crestStart - 390, Root - 150, degreesText(clearanceFlankDegrees))
        .dashedLine(crestEnd, Crest - 60, crestEnd, Root + 60)
        .text(crestEnd + 90 + load, Root - 150, degreesText(loadFlankDegrees));

    // The pitch line, and the height from the crest to it at the left.
    constexpr int DimensionX = 660;
    sketch->dashedLine(360, PitchLine, Right, PitchLine)
        .line(360, Crest, prevCrest - 60, Crest)
        .dimension(DimensionX, Crest, DimensionX, PitchLine);

    // The crest width above the tooth.
    constexpr int CrestDimension = Crest - 270;
    sketch->line(crestStart, Crest - 60, crestStart, CrestDimension - 90)
        .line(crestEnd, Crest - 60, crestEnd, CrestDimension - 90)
        .dimension(crestStart, CrestDimension, crestEnd, CrestDimension);

    using ui::grid::BoxHeight;
    // The crest width's box stands on its dimension line, centred over it.
    constexpr int boxWidth = 660;
    return {{area.left + 120, area.top + PitchLine + 90, boxWidth, BoxHeight},
            {area.left + (crestStart + crestEnd - boxWidth) / 2, area.top + CrestDimension - 120 - BoxHeight,
             boxWidth, BoxHeight}};
}

}  // namespace varnuk::buttress_drawings
