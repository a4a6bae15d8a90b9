#include "weights/wellhead/tee_cross_weight_window.h"

#include "common/numbers.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"
#include "weights/wellhead/wellhead_weight_drawings.h"

namespace varnuk {

using ui::Twips;

namespace {

constexpr int WindowWidth = 8700;
constexpr int WindowHeight = 4740;
constexpr Twips Frame3Area{120, 60, 8460, 4620};
constexpr Twips PressureFrameArea{210, 240, 4245, 1335};
constexpr Twips MainBoreFrameArea{180, 1650, 2085, 2730};
constexpr Twips BranchBoreFrameArea{2400, 1680, 2070, 2715};
constexpr Twips ComputeFrameArea{4620, 240, 3675, 4155};

const TeeCrossDesign TeeDesign{Form46::Name,
                               QStringLiteral("46.三通重量计算"),
                               QStringLiteral("三通本体重量"),
                               wellhead::TeePressures,
                               &wellhead::TeeCrossBodyRow::teeStudNutWeight,
                               2,
                               drawTeeSection};

const TeeCrossDesign CrossDesign{Form47::Name,
                                 QStringLiteral("47.四通重量计算"),
                                 QStringLiteral("四通本体重量"),
                                 wellhead::CrossPressures,
                                 &wellhead::TeeCrossBodyRow::crossStudNutWeight,
                                 1,
                                 drawCrossSection};

}  // namespace

TeeCrossWeightWindow::TeeCrossWeightWindow(const TeeCrossDesign& design)
    : Window(QString::fromLatin1(design.name), design.caption, WindowWidth, WindowHeight), design_(design) {
    auto* Frame3 = ui::frame(this, QStringLiteral("Frame3"), QString(), Frame3Area);
    Frame2_0 = wellhead::keyGroup(Frame3, design.pressures, PressureFrameArea);
    Frame1_0 = wellhead::keyGroup(Frame3, wellhead::TeeCrossMainBores, MainBoreFrameArea);
    Frame12 = wellhead::keyGroup(Frame3, wellhead::TeeCrossBranchBores, BranchBoreFrameArea);
    buildComputeFrame(
        ui::frame(Frame3, QStringLiteral("Frame1(6)"), QStringLiteral("计算"), ComputeFrameArea));

    ui::onClick(Commandw60, [this] { computeWeight(); });
    ui::clearTab(Command4, {w60, w61, w62, w64, Text1, Text2, Text8});
    ui::selfFormatting({Text8, w64}, "0.0");

    setDefaultButton(Commandw60);
    ui::readingTabOrder(this, {w60, w61, w62, Text1, Text2, Text8, w64});
}

void TeeCrossWeightWindow::buildComputeFrame(QWidget* frame) {
    // The section first, so that boxes and labels stand on top of it.
    ui::Drawing* section = design_.drawSection(frame);
    constexpr int H = ui::grid::BoxHeight;
    w60 = ui::textBox(frame, QStringLiteral("w60"), {1770, 330, 675, H});
    ui::labelInLine(section, QStringLiteral("Label1(101)"), QStringLiteral("￠"), {1605, 735, 195, 270});
    Text1 = ui::textBox(frame, QStringLiteral("Text1"), {1800, 690, 615, H});
    w61 = ui::textBox(frame, QStringLiteral("w61"), {330, 1380, 675, H});
    // In the branch bore, just above its axis (1635), clear of the arrow head at the bore's wall.
    ui::labelInLine(section, QStringLiteral("Label1(102)"), QStringLiteral("￠"), {2325, 1335, 195, 270});
    Text2 = ui::textBox(frame, QStringLiteral("Text2"), {2520, 1290, 555, H});
    ui::label(frame, QStringLiteral("Label1(61)"), QStringLiteral("显示厚度"), {870, 2385, 900, 270});
    w62 = ui::textBox(frame, QStringLiteral("w62"), {1800, 2340, 675, H});
    ui::label(frame, QStringLiteral("Label1(3)"), design_.bodyWeightLabel, {330, 2850, 1350, 270});
    Text8 = ui::textBox(frame, QStringLiteral("Text8"), {510, 3150, 915, H});
    ui::label(frame, QStringLiteral("Label1(2)"), QStringLiteral("Kg"), {1455, 3195, 330, 270});
    ui::label(frame, QStringLiteral("Label1(1)"), QStringLiteral("含栽丝螺栓及单母重量"),
              {1680, 2850, 1950, 270});
    w64 = ui::textBox(frame, QStringLiteral("w64"), {2130, 3150, 915, H});
    ui::label(frame, QStringLiteral("Label1(62)"), QStringLiteral("Kg"), {3075, 3195, 330, 270});
    // Both buttons on one row (the design had the clear button 30 twips higher).
    Commandw60 =
        ui::button(frame, QStringLiteral("Commandw60"), QStringLiteral("计 算"), {960, 3690, 675, 315});
    Command4 = ui::button(frame, QStringLiteral("Command4"), QStringLiteral("清 除"), {2310, 3690, 675, 315});
}

// 计 算. A key without a row in this window empties the seven boxes rather than leave the body and
// weights of an earlier key standing as if they were this key's.
void TeeCrossWeightWindow::computeWeight() {
    const auto pressure = wellhead::selectedKey(Frame2_0);
    const auto main = wellhead::selectedKey(Frame1_0);
    const auto branch = wellhead::selectedKey(Frame12);
    const wellhead::TeeCrossBodyRow* row =
        pressure && main && branch ? wellhead::teeCrossBody(*pressure, *main, *branch) : nullptr;
    const std::optional<double> studNutWeight = row ? row->*design_.studNutWeight : std::nullopt;
    if (!studNutWeight) {
        for (ui::TextBox* box : {w60, w61, w62, w64, Text1, Text2, Text8}) ui::writeText(box, {});
        return;
    }

    ui::writeNumber(w60, static_cast<double>(row->bodyEdge));
    ui::writeNumber(w62, static_cast<double>(row->bodyEdge));
    ui::writeNumber(w61, static_cast<double>(row->bodyHeight));
    ui::writeNumber(Text1, static_cast<double>(row->mainBore));
    ui::writeNumber(Text2, static_cast<double>(row->branchBore));

    // The boxes just written are read back, as the weights of a typed body would be.
    auto readBackWeight = [this] {
        const double a = strictNumber(w60->str());
        const double b = strictNumber(w61->str());
        const double t = strictNumber(w62->str());
        const double mainBore = strictNumber(Text1->str());
        const double branchBore = strictNumber(Text2->str());
        return wellhead::bodyWeight(
            wellhead::bodyVolume(a, b, t, mainBore, branchBore, design_.branchDivisor));
    };
    ui::writeSize(w64, wellhead::weightWithStudsAndNuts(readBackWeight(), *studNutWeight));
    ui::writeSize(Text8, readBackWeight());
}

Form46::Form46() : TeeCrossWeightWindow(TeeDesign) {}

Form47::Form47() : TeeCrossWeightWindow(CrossDesign) {}

}  // namespace varnuk
