#include "weights/wellhead/wellhead_key_frames.h"

#include <QStyle>
#include <algorithm>

namespace varnuk::wellhead {

namespace {

// Under the frame's top border, which runs under its caption, and above its bottom border.
constexpr int FirstOptionTop = 300;
constexpr int BottomMargin = 75;
constexpr int SideMargin = 60;
// An option is no taller than this, however roomy its frame.
constexpr int MaxOptionHeight = 300;

// The left edge of an option's caption text, from the option's left edge.
int captionIndent(const QWidget* option) {
    const QStyle* style = option->style();
    const int pixels = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, option) +
                       style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, option);
    return pixels * ui::TwipsPerPixel;
}

template <class Key>
KeyGroup<Key> buildGroup(QWidget* parent, const KeyGroupDesign<Key>& design, const ui::Twips& area,
                         std::optional<Key> labelAfter) {
    KeyGroup<Key> group;
    group.frame = ui::frame(parent, ui::toQString(design.frame), ui::toQString(design.caption), area);

    const int count = static_cast<int>(design.options.size());
    const int perColumn = std::max(1, design.rowsPerColumn);
    const int columns = (count + perColumn - 1) / perColumn;
    // The label takes a row of its own in its column.
    const int rows = perColumn + (labelAfter ? 1 : 0);
    const int pitch = (area.height - FirstOptionTop - BottomMargin) / rows;
    const int height = std::min(pitch, MaxOptionHeight);
    const int columnWidth = (area.width - 2 * SideMargin) / columns;

    int row = 0;
    int column = 0;
    bool labelInColumn = false;
    for (const KeyOption<Key>& option : design.options) {
        const ui::Twips place{SideMargin + column * columnWidth, FirstOptionTop + row * pitch, columnWidth,
                              height};
        auto* button =
            ui::optionButton(group.frame, ui::toQString(option.name), ui::toQString(caption(option.key)),
                             place, option.key == design.selected);
        group.options.emplace_back(option.key, button);
        ++row;
        if (labelAfter && option.key == *labelAfter) {
            const int indent = captionIndent(button);
            ui::label(group.frame, ui::toQString(design.smallerBoreLabel), ui::toQString(SmallerBoreLabel),
                      {place.left + indent, FirstOptionTop + row * pitch, columnWidth - indent, height});
            ++row;
            labelInColumn = true;
        }
        if (row >= perColumn + (labelInColumn ? 1 : 0)) {
            row = 0;
            ++column;
            labelInColumn = false;
        }
    }
    return group;
}

}  // namespace

KeyGroup<PressureRating> keyGroup(QWidget* parent, const PressureGroupDesign& design, const ui::Twips& area) {
    return buildGroup<PressureRating>(parent, design, area, std::nullopt);
}

KeyGroup<NominalBore> keyGroup(QWidget* parent, const BoreGroupDesign& design, const ui::Twips& area) {
    return buildGroup<NominalBore>(parent, design, area, NominalBore::In3_1_8);
}

}  // namespace varnuk::wellhead
