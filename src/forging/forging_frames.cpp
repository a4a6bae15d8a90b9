#include "forging/forging_frames.h"

#include <algorithm>

#include "common/numbers.h"
#include "forging/forging_sizes.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk::forging {

namespace {

constexpr int MinPlusMinusGap = 210;

// The frame on its page, the same on every tab.
constexpr ui::Twips FrameArea{480, 240, 6120, 6570};
// The band under the sheet: the density note with the box under it at the left, the buttons in a row
// level with the box.
constexpr int BandTop = 4440;
constexpr int DensityNoteWidth = 1350;
constexpr int DensityNoteHeight = 540;
constexpr ui::Twips DensityNoteArea{270, BandTop, DensityNoteWidth, DensityNoteHeight};
constexpr int DensityWidth = 615;
constexpr ui::Twips DensityArea{DensityNoteArea.left + (DensityNoteWidth - DensityWidth) / 2,
                                BandTop + DensityNoteHeight, DensityWidth, ui::grid::BoxHeight};
constexpr int ButtonWidth = 675;
constexpr int ButtonHeight = 315;
constexpr int ButtonStep = 1200;
constexpr ui::Twips ComputeArea{2220, DensityArea.top, ButtonWidth, ButtonHeight};
constexpr ui::Twips ClearArea{ComputeArea.left + ButtonStep, DensityArea.top, ButtonWidth, ButtonHeight};
constexpr ui::Twips PrintArea{ClearArea.left + ButtonStep, DensityArea.top, ButtonWidth, ButtonHeight};
// The rule under the band, then the notes; the second may take two lines.
constexpr int RuleTop = 5430;
constexpr ui::Twips Note1Area{270, 5550, FrameArea.width - 540, 300};
constexpr ui::Twips Note2Area{270, 5910, FrameArea.width - 540, 540};

ui::Twips onSheet(const TabFrame& tab, int left, int top, int width, int height) {
    return {tab.sheet.x() + left, tab.sheet.y() + top, width, height};
}

}  // namespace

TabFrame buildTabFrame(QWidget* page, const TabFramePlan& plan) {
    TabFrame tab{};
    tab.sheet = plan.sheet;
    tab.frame = ui::frame(page, QString::fromUtf8(plan.frame), plan.caption, FrameArea);
    // The rule's own strip: a drawing under the density box would take it into the sheet's panel.
    ui::Drawing* rule = ui::drawing(tab.frame, QString(), {0, RuleTop - 30, FrameArea.width, 60});
    rule->line(60, 30, FrameArea.width - 60, 30);
    tab.drawing = ui::drawing(
        tab.frame, QString(),
        {plan.sheet.x(), plan.sheet.y(), FrameArea.width - plan.sheet.x(), BandTop - plan.sheet.y()});
    ui::label(tab.frame, plan.densityNoteName, DensityNote, DensityNoteArea);
    tab.density =
        ui::textBox(tab.frame, QString::fromUtf8(plan.density), DensityArea, QStringLiteral("7.85"));
    ui::holdsDefault({tab.density});
    tab.compute =
        ui::button(tab.frame, QString::fromUtf8(plan.compute), QStringLiteral("计 算"), ComputeArea);
    tab.clear = ui::button(tab.frame, QString::fromUtf8(plan.clear), QStringLiteral("清 除"), ClearArea);
    tab.print = ui::button(tab.frame, QString::fromUtf8(plan.print), QStringLiteral("打 印"), PrintArea);
    ui::label(tab.frame, plan.note1Name, plan.note1, Note1Area);
    ui::label(tab.frame, plan.note2Name, plan.note2, Note2Area);
    return tab;
}

ui::TextBox* box(const TabFrame& tab, const char* name, int left, int top, int width) {
    return ui::textBox(tab.frame, QString::fromUtf8(name),
                       onSheet(tab, left, top, width, ui::grid::BoxHeight));
}

ui::Label* caption(const TabFrame& tab, const QString& text, int left, int top, int width,
                   const QString& name) {
    return ui::label(tab.frame, name, text, onSheet(tab, left, top, width, ui::grid::LabelHeight));
}

ui::Label* captionAbove(const TabFrame& tab, const QString& text, int left, int boxTop, int width,
                        const QString& name) {
    return caption(tab, text, left, boxTop - ui::grid::LabelHeight, width, name);
}

SizePair sizePair(const TabFrame& tab, const char* sizeName, const char* toleranceName, int left, int top,
                  int width, int toleranceLeft, int toleranceWidth, const QString& plusMinusName) {
    SizePair pair{};
    pair.size = box(tab, sizeName, left, top, width);
    // "±" is a full-width sign in the CJK fonts: a narrower gap moves the tolerance box to the right.
    const int gap = std::max(toleranceLeft - (left + width), MinPlusMinusGap);
    // The pair stands on its dimension line, which breaks for the sign as it does for the boxes.
    ui::Label* plusMinus =
        ui::labelInLine(tab.drawing, plusMinusName, QStringLiteral("±"),
                        {left + width, top + ui::grid::LabelDrop, gap, ui::grid::LabelHeight});
    plusMinus->setAlignment(Qt::AlignCenter);
    pair.tolerance = box(tab, toleranceName, left + width + gap, top, toleranceWidth);
    return pair;
}

ui::TextBox* weightBox(const TabFrame& tab, const char* name, const QString& text, int left, int top,
                       int captionWidth) {
    caption(tab, text, left - captionWidth - 60, top + ui::grid::LabelDrop, captionWidth);
    caption(tab, QStringLiteral("Kg"), left + 855 + 60, top + ui::grid::LabelDrop, 300);
    return box(tab, name, left, top, 855);
}

void writeCell(std::span<const Allowance> allowances, std::initializer_list<CellWrite> writes) {
    auto forged = [&](const CellWrite& write) {
        return forgedSize(*write.finished, write.sign, allowances[write.dimension].a);
    };
    std::vector<ui::TextBox*> noSize;
    for (const CellWrite& write : writes) {
        if (write.finished && forged(write) < 0) noSize.insert(noSize.end(), {write.box, write.tolerance});
    }
    for (const CellWrite& write : writes) {
        if (std::ranges::find(noSize, write.box) != noSize.end()) {
            ui::writeText(write.box, {});
        } else if (write.finished) {
            ui::writeNumber(write.box, forged(write));
        } else {
            ui::writeText(write.box, defaultNumberText(allowances[write.dimension].t));
        }
    }
}

bool keepPiercedBore(ui::TextBox* bore, ui::TextBox* tolerance) {
    // writeCell leaves the box of a bore forged below 0 empty.
    const std::optional<double> shown = tryStrictNumber(bore->str());
    if (shown && *shown > 0) return true;
    ui::writeText(bore, {});
    ui::writeText(tolerance, {});
    return false;
}

bool isBody(const std::vector<double>& sizes) {
    return std::ranges::all_of(sizes, [](double size) { return size >= 0; });
}

void computeForging(const ForgingCompute& steps) {
    const bool found = steps.lookUp();
    if (!found) {
        for (ui::TextBox* box : steps.forgingBoxes) ui::writeText(box, {});
        ui::writeText(steps.forgingWeightBox, {});
    }
    // The forging of a part that is no body is none either: its sizes may stand, its weight not.
    const bool body = isBody(steps.partSizes);
    if (body) {
        ui::writeSize(steps.productWeightBox, steps.productWeight());
    } else {
        ui::writeText(steps.productWeightBox, {});
    }
    if (found) {
        if (body) {
            ui::writeSize(steps.forgingWeightBox, steps.forgingWeight());
        } else {
            ui::writeText(steps.forgingWeightBox, {});
        }
    }
    ui::formatOwnText(steps.productWeightBox, "0.00");
    if (found) ui::formatOwnText(steps.forgingWeightBox, "0.00");
}

}  // namespace varnuk::forging
