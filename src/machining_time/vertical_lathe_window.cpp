#include "machining_time/vertical_lathe_window.h"

#include "machining_time/machining_time_frames.h"
#include "machining_time/vertical_lathe_times.h"
#include "ui/events.h"
#include "ui/window_helpers.h"

namespace varnuk {

using namespace machining_time;
using namespace machining_time_frames;

namespace {

constexpr int TabWidth = 7560;
constexpr int TabHeight = 4200;
constexpr int FrameWidth = TabWidth - 360;
constexpr OperationTabLayout Layout{FrameWidth, 900, 1740};

}  // namespace

Form12::Form12() : Window(Name, QStringLiteral("12.立车加工工时计算"), TabWidth + 240, TabHeight + 240) {
    SSTab1 = ui::tabDialog(this, QStringLiteral("SSTab1"), {120, 120, TabWidth, TabHeight});
    const ui::Twips pictureArea{120, 120, FrameWidth, 1500};

    QWidget* loading = SSTab1->addPage(QStringLiteral("工件装卸"));
    packageFrame(loading, QStringLiteral("Frame6"), QStringLiteral("装卸时间标准"), QStringLiteral("OLE1"),
                 QStringLiteral("立车装卸时间标准"), QStringLiteral("vertical_lathe_loading_times.png"),
                 pictureArea);

    QWidget* outer = SSTab1->addPage(QStringLiteral("车外圆端面"));
    OperationTab tab =
        operationTab(outer, QStringLiteral("Frame4"),
                     {{"Text16", QStringLiteral("直径(D)")}, {"Text15", QStringLiteral("走刀长度(L)")}},
                     "Command2", QStringLiteral("显示"), ui::arrayName("Frame2", 1),
                     {roughnessColumn("Text14", "12.5"), roughnessColumn("Text9", "6.3"),
                      roughnessColumn("Text10", "3.2"), roughnessColumn("Text11", "1.6")},
                     Layout);
    Text16 = tab.inputs[0], Text15 = tab.inputs[1], Command2 = tab.button;
    Text14 = tab.results[0], Text9 = tab.results[1], Text10 = tab.results[2], Text11 = tab.results[3];
    auto* Frame3 = ui::frame(outer, QStringLiteral("Frame3"), QStringLiteral("备注"),
                             {120, tab.bottom + 120, FrameWidth, 960});
    ui::label(
        Frame3, QStringLiteral("Label2"),
        QStringLiteral("       断续切削K=1.25，车颈部、反端面K=1.25；立车外圆吃刀深8，端面、颈部吃刀深5。"),
        {120, 300, FrameWidth - 240, 560});
    finishOperationTab(this, outer, tab);

    QWidget* bore = SSTab1->addPage(QStringLiteral("镗内孔"));
    tab = operationTab(bore, QStringLiteral("Frame1"),
                       {{"Text1", QStringLiteral("直径(D)")}, {"Text2", QStringLiteral("长度(L)")}},
                       "Command1", QStringLiteral("显示"), ui::arrayName("Frame2", 0),
                       {roughnessColumn("Text3", "12.5"), roughnessColumn("Text8", "6.3"),
                        roughnessColumn("Text7", "3.2"), roughnessColumn("Text6", "1.6")},
                       Layout);
    Text1 = tab.inputs[0], Text2 = tab.inputs[1], Command1 = tab.button;
    Text3 = tab.results[0], Text8 = tab.results[1], Text7 = tab.results[2], Text6 = tab.results[3];
    finishOperationTab(this, bore, tab);

    QWidget* groove = SSTab1->addPage(QStringLiteral("车内外槽"));
    tab = operationTab(groove, QStringLiteral("Frame5"),
                       {{"Text17", QStringLiteral("直径(D)")},
                        {"Text18", QStringLiteral("槽宽(B)")},
                        {"Text32", QStringLiteral("槽深(T)")}},
                       "Command3", QStringLiteral("显示"), ui::arrayName("Frame2", 2),
                       {roughnessColumn("Text19", "12.5"), roughnessColumn("Text24", "6.3"),
                        roughnessColumn("Text23", "3.2")},
                       Layout);
    Text17 = tab.inputs[0], Text18 = tab.inputs[1], Text32 = tab.inputs[2], Command3 = tab.button;
    Text19 = tab.results[0], Text24 = tab.results[1], Text23 = tab.results[2];
    finishOperationTab(this, groove, tab);

    QWidget* chamfer = SSTab1->addPage(QStringLiteral("倒角"));
    packageFrame(chamfer, QStringLiteral("Frame10"), QStringLiteral("倒角时间标准"), QStringLiteral("OLE3"),
                 QStringLiteral("倒角时间标准"), QStringLiteral("vertical_lathe_chamfer_times.png"),
                 pictureArea);

    SSTab1->setCurrentIndex(1);

    ui::onClick(Command2, [this] { computeOuter(); });
    ui::onClick(Command1, [this] { computeBore(); });
    ui::onClick(Command3, [this] { computeGroove(); });
}

void Form12::computeOuter() {
    const double d = ui::requireSize(Text16);
    const double l = ui::requireAmount(Text15);
    showRoughnessColumns(Text14, verticalLatheOuterTime(d, l), "0.0", {Text9, Text10, Text11},
                         VerticalLatheOuterRoughness);
}

void Form12::computeBore() {
    const double d = ui::requireSize(Text1);
    const double l = ui::requireAmount(Text2);
    showRoughnessColumns(Text3, verticalLatheBoreTime(d, l), "0.00", {Text8, Text7, Text6},
                         VerticalLatheBoreRoughness);
}

void Form12::computeGroove() {
    const double d = ui::requireSize(Text17);
    const double b = ui::requireSize(Text18);
    const double t = ui::requireAmount(Text32);
    showRoughnessColumns(Text19, verticalLatheGrooveTime(d, b, t), "0.00", {Text24, Text23},
                         VerticalLatheGrooveRoughness);
}

}  // namespace varnuk
