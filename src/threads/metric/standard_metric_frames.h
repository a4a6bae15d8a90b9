#pragma once

// Where the frames the three tabs of the standard metric window share stand, in twips, so that the
// input, tolerance, best-wire and command frames stand in the same place on every tab. The input
// frame takes the height its rows and wire note need; the tolerance frame and the lower band follow
// under it, and the frames of the upper band reach down to the tolerance frame's bottom.

#include <QString>
#include <QStringList>

#include "threads/shared/thread_frames.h"
#include "ui/layout.h"

namespace varnuk::standard_metric_layout {

inline constexpr int WindowWidth = 15240;

// The input frame at the top of the left-hand column, with the tolerance frame under it.
thread_frames::ThreadInputLayout inputFrameLayout(
    const QString& diameterCaption = QStringLiteral("公称直径"));
ui::Twips toleranceFrame();
// The combos (and option buttons) of a tolerance frame stand on one row.
inline constexpr ui::RowColumns GradeColumns{0, 0, 240, 960};
inline constexpr ui::RowColumns SecondChoiceColumns{0, 0, 1380, 960};

// The bottom of the upper band: the frames beside the left-hand column end here.
int upperBandBottom();
// The frames of the upper band right of the left-hand column: from the top down to upperBandBottom.
ui::Twips upperBandFrame(int left, int width);

// The best-wire frame and the command frame in the right-hand column.
inline constexpr ui::Twips BestWireFrame{11880, 120, 3000, 1200};
inline constexpr ui::RowColumns BestWireColumns{ui::grid::Margin, 1200, 1320, 960, 600};
ui::Twips commandFrameArea();

// The lower band of a tab, under the frames above: frames from `lowerBandTop()` down. The check-plug
// grid needs all of it: six rows of plugs and the wire note under them.
int lowerBandTop();
inline constexpr int LowerBandHeight = 4740;
ui::Twips lowerBandFrame(int left, int width);

// The result frames of the upper band on tabs 0 and 1: a result with its deviation pair stacked
// beside it, one such row every ResultRowPitch; a result without deviations stands where a
// deviation row's value would.
inline constexpr ui::DeviationColumns ResultColumns{ui::grid::Margin, 840, 960, 1200, 2280, 1080};
inline constexpr ui::RowColumns ResultValueColumns{ui::grid::Margin, 840, 960, 1200};
inline constexpr int ResultRowPitch = 660;
inline constexpr int ResultValueDrop = (ui::grid::BoxHeight + 15) / 2;
constexpr int resultRow(int n) {
    return ui::grid::rowTop(n, ResultRowPitch);
}

// The items of a combo from the tables' item list.
template <typename Items>
QStringList itemList(const Items& items) {
    QStringList list;
    for (const char* item : items) list << QString::fromLatin1(item);
    return list;
}

int windowHeight();
ui::Twips tabArea();

}  // namespace varnuk::standard_metric_layout
