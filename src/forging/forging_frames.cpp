#include "forging/forging_frames.h"

#include <algorithm>

#include "common/numbers.h"
#include "forging/forging_sizes.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk::forging {

namespace {

constexpr int MinPlusMinusGap = 210;

}  // namespace

TabFrame buildTabFrame(QWidget* page, const TabFramePlan& plan) {
    TabFrame tab{};
    tab.frame = ui::frame(page, QString::fromUtf8(plan.frame), plan.caption, plan.area);
    tab.drawing = ui::drawing(tab.frame, QString(), {0, 0, plan.area.width, plan.area.height});
    ui::label(tab.frame, plan.densityNoteName, DensityNote, plan.densityNoteArea);
    tab.density =
        ui::textBox(tab.frame, QString::fromUtf8(plan.density), plan.densityArea, QStringLiteral("7.85"));
    ui::holdsDefault({tab.density});
    tab.compute =
        ui::button(tab.frame, QString::fromUtf8(plan.compute), QStringLiteral("计 算"), plan.computeArea);
    tab.clear = ui::button(tab.frame, QString::fromUtf8(plan.clear), QStringLiteral("清 除"), plan.clearArea);
    tab.print = ui::button(tab.frame, QString::fromUtf8(plan.print), QStringLiteral("打 印"), plan.printArea);
    tab.drawing->line(60, plan.ruleTop, plan.area.width - 60, plan.ruleTop);
    ui::label(tab.frame, plan.note1Name, plan.note1, plan.note1Area);
    if (!plan.note2.isEmpty()) ui::label(tab.frame, plan.note2Name, plan.note2, plan.note2Area);
    return tab;
}

ui::TextBox* box(QWidget* frame, const char* name, int left, int top, int width) {
    return ui::textBox(frame, QString::fromUtf8(name), {left, top, width, ui::grid::BoxHeight});
}

ui::Label* caption(QWidget* frame, const QString& text, int left, int top, int width, const QString& name) {
    return ui::label(frame, name, text, {left, top, width, ui::grid::LabelHeight});
}

ui::Label* captionAbove(QWidget* frame, const QString& text, int left, int boxTop, int width,
                        const QString& name) {
    return caption(frame, text, left, boxTop - ui::grid::LabelHeight, width, name);
}

ui::Twips densityNoteAbove(int left, int top) {
    constexpr int width = 1350, height = 540;
    return {left + 615 / 2 - width / 2, top - height, width, height};
}

SizePair sizePair(const TabFrame& tab, const char* sizeName, const char* toleranceName, int left, int top,
                  int width, int toleranceLeft, int toleranceWidth, const QString& plusMinusName) {
    SizePair pair{};
    pair.size = box(tab.frame, sizeName, left, top, width);
    // "±" is a full-width sign in the CJK fonts: a narrower gap moves the tolerance box to the right.
    const int gap = std::max(toleranceLeft - (left + width), MinPlusMinusGap);
    // The pair stands on its dimension line, which breaks for the sign as it does for the boxes.
    ui::Label* plusMinus =
        ui::labelInLine(tab.drawing, plusMinusName, QStringLiteral("±"),
                        {left + width, top + ui::grid::LabelDrop, gap, ui::grid::LabelHeight});
    plusMinus->setAlignment(Qt::AlignCenter);
    pair.tolerance = box(tab.frame, toleranceName, left + width + gap, top, toleranceWidth);
    return pair;
}

ui::TextBox* weightBox(QWidget* frame, const char* name, const QString& text, int left, int top,
                       int captionWidth) {
    caption(frame, text, left - captionWidth - 60, top + ui::grid::LabelDrop, captionWidth);
    caption(frame, QStringLiteral("Kg"), left + 855 + 60, top + ui::grid::LabelDrop, 300);
    return box(frame, name, left, top, 855);
}

void writeCell(std::span<const Allowance> allowances, std::initializer_list<CellWrite> writes) {
    for (const CellWrite& write : writes) {
        const Allowance& allowance = allowances[write.dimension];
        if (write.finished) {
            const double size = forgedSize(*write.finished, write.sign, allowance.a);
            if (size < 0) {
                ui::writeText(write.box, {});
            } else {
                ui::writeNumber(write.box, size);
            }
        } else {
            ui::writeText(write.box, defaultNumberText(allowance.t));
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
        ui::writeWeight(steps.productWeightBox, steps.productWeight());
    } else {
        ui::writeText(steps.productWeightBox, {});
    }
    if (found) {
        if (body) {
            ui::writeWeight(steps.forgingWeightBox, steps.forgingWeight());
        } else {
            ui::writeText(steps.forgingWeightBox, {});
        }
    }
    ui::formatOwnText(steps.productWeightBox, "0.00");
    if (found) ui::formatOwnText(steps.forgingWeightBox, "0.00");
}

}  // namespace varnuk::forging
