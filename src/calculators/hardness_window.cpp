#include "calculators/hardness_window.h"

#include "calculators/hardness_table.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk {

namespace {

QStringList hardnessItems() {
    QStringList items;
    for (const HardnessRow& row : HardnessTable) items << QString::fromStdString(hardnessItemText(row));
    return items;
}

// showHardnessRow: the row's cells in the order of the boxes HB, HRA, HV, QD. Every cell is written,
// "--" included, so that no box keeps a value of an earlier pick.
std::vector<std::string> hardnessRowTexts(int row) {
    const HardnessRow& r = HardnessTable.at(static_cast<std::size_t>(row));
    return {hardnessCellText(r.hb), hardnessCellText(r.hra), hardnessCellText(r.hv),
            hardnessCellText(r.strength)};
}

ui::TextBox* hardnessBox(QWidget* frame, const char* name, int left, const char* toolTip) {
    ui::TextBox* box = ui::textBox(frame, QString::fromLatin1(name), {left, 2610, 915, ui::grid::BoxHeight});
    box->setToolTip(QString::fromUtf8(toolTip));
    return box;
}

}  // namespace

Form9::Form9() : Window(Name, QStringLiteral("9.硬度换算表"), 6570, 3510) {
    ui::Frame* frame =
        ui::frame(this, QStringLiteral("Frame1"), QStringLiteral("硬度换算表"), {225, 135, 6135, 3135});
    // The headings are wider and taller than the design's boxes so that the Chinese text is not cut.
    ui::label(frame, QStringLiteral("Label1"), QStringLiteral("选择HRC洛氏硬度:"), {240, 345, 2400, 270});
    List1 = ui::listBox(frame, QStringLiteral("List1"), {360, 660, 5475, 1500}, hardnessItems());
    ui::label(frame, QStringLiteral("Label2"), QStringLiteral("HB30D2布氏硬度"), {210, 2310, 1560, 270});
    ui::label(frame, QStringLiteral("Label3"), QStringLiteral("HRA洛氏硬度"), {1830, 2310, 1440, 270});
    ui::label(frame, QStringLiteral("Label4"), QStringLiteral("HV维氏硬度"), {3330, 2310, 1500, 270});
    ui::label(frame, QStringLiteral("Label5"), QStringLiteral("近似强度"), {4920, 2310, 1140, 270});
    HB = hardnessBox(frame, "HB", 390,
                     "压头类型:淬硬的直径10mm钢球,总载荷3000Kg,适用范围:各种退火及调质类钢件.");
    HRA =
        hardnessBox(frame, "HRA", 1845, "压头类型:120°金刚石圆锥体,总载荷60Kg,适用范围:表面淬火钢.硬度合金.");
    HV = hardnessBox(frame, "HV", 3345,
                     "压头类型:136°金刚石正四棱锥体,总载荷10Kg,适用范围:工件薄的表面硬化层或金属镀层.");
    QD = hardnessBox(frame, "QD", 4860, "抗拉强度:金属拉断前的最大应力.单位:MPa");

    ui::showListRow(List1, {HB, HRA, HV, QD}, HardnessRowCount, hardnessRowTexts);
    ui::readingTabOrder(this, {HB, HRA, HV, QD});
}

}  // namespace varnuk
