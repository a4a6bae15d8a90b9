#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/calculation_stop.h"
#include "common/checked.h"
#include "common/numbers.h"
#include "threads/metric/internal_tolerance_tables.h"
#include "threads/metric/metric_deviations.h"
#include "threads/metric/metric_profile.h"
#include "threads/metric/plug_gauges.h"
#include "threads/metric/standard_metric_frames.h"
#include "threads/metric/standard_metric_window.h"
#include "threads/metric/standard_plug_gauges.h"
#include "threads/metric/tapping_data.h"
#include "threads/metric/tolerance_class.h"
#include "threads/shared/frame_wires.h"
#include "threads/shared/measuring_wires.h"
#include "threads/shared/thread_frames.h"
#include "threads/shared/thread_stops.h"
#include "ui/events.h"
#include "ui/window_helpers.h"

namespace varnuk {

using namespace standard_metric_layout;
using ui::rowLabel;
using ui::Twips;
using ui::grid::BoxHeight;
using ui::grid::FirstRow;
using ui::grid::LabelHeight;

namespace {

// The frames "内螺纹参数" and "攻丝要素" between the input column and the right-hand column.
constexpr int LimitsFrameLeft = 4440;
constexpr int TappingFrameLeft = 8160;
constexpr int UpperFrameWidth = 3600;
constexpr ui::RowColumns TappingColumns{240, 1080, 1440, 1200};
constexpr int TappingRowPitch = 420;
// The option buttons of the tolerance frame after its grade combo.
constexpr int OptionWidth = 720;
constexpr int OptionHLeft = 1380;
constexpr int OptionGLeft = 2220;

// The frame "螺纹规参数" fills the lower band: the gauge sketch with its blank on the left, the
// sizes of both plugs top right and the working lines under them.
constexpr int GaugeFrameLeft = 120;
constexpr int GaugeFrameWidth = 14760;
constexpr Twips SketchArea{120, 300, 5160, 3900};
constexpr int SizeLabelLeft = 5280;
constexpr int SizeLabelWidth = 1080;
constexpr int GoSizeLeft = 6720;
constexpr int NotGoSizeLeft = 9540;
constexpr int SizeBoxWidth = 1200;
constexpr int ToleranceOffset = 1320;
constexpr int ToleranceBoxWidth = 1020;
constexpr int SizeHeadRow = 300;
constexpr int SizeRowPitch = 390;
constexpr int FirstSizeRow = 600;
// Under the five rows of sizes, the wire note's row, then the working lines.
constexpr int WireNoteTop = FirstSizeRow + 5 * SizeRowPitch + ui::grid::LabelDrop;
constexpr int WorkingLineTop = 2940;
constexpr int WorkingLinePitch = 435;
static_assert(WireNoteTop + ui::grid::LabelHeight < WorkingLineTop);
static_assert(WorkingLineTop + 3 * WorkingLinePitch + ui::grid::BoxHeight <= LowerBandHeight - 60);
constexpr int LineHeadWidth = 1140;
constexpr int TermLabelWidth = 870;
constexpr int TermBoxWidth = 900;
constexpr int TermGap = 30;

int sizeRow(int n) {
    return FirstSizeRow + n * SizeRowPitch;
}

// One working line: its head ("通规大径=D") before the first box, each further term's label
// ("+EI") before its box.
struct LineTerm {
    const char* label;
    const char* box;
};

std::vector<ui::TextBox*> workingLine(QWidget* frame, int row, std::initializer_list<LineTerm> terms) {
    const int top = WorkingLineTop + row * WorkingLinePitch;
    std::vector<ui::TextBox*> boxes;
    int left = SizeLabelLeft;
    bool head = true;
    for (const LineTerm& term : terms) {
        const int labelWidth = head ? LineHeadWidth : TermLabelWidth;
        auto* label = rowLabel(frame, QString::fromUtf8(term.label), left, top, labelWidth - 30);
        if (!head) label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        left += labelWidth;
        boxes.push_back(
            ui::textBox(frame, QString::fromLatin1(term.box), {left, top, TermBoxWidth, BoxHeight}));
        left += TermBoxWidth + TermGap;
        head = false;
    }
    return boxes;
}

// The double-ended thread plug gauge: the GO end on the left, the knurled handle, the shorter NOT GO
// end on the right; the overall length above it, the handle diameter in its middle and the length of
// each end under it. The handle's dimension line runs on below the handle to its box, which so stands
// clear of the centre line. Drawing coordinates; the blank boxes stand on the drawing at these places.
namespace sketch {
constexpr int GoLeft = 300;
constexpr int HandleLeft = 1620;
constexpr int NotGoLeft = 3660;
constexpr int NotGoRight = 4620;
constexpr int EndTop = 1380;
constexpr int EndBottom = 2340;
constexpr int HandleTop = 1500;
constexpr int HandleBottom = 2220;
constexpr int ThreadDepth = 90;
constexpr int LengthLine = 720;
constexpr int EndLengthLine = 2640;
constexpr int DiameterLine = 2880;
constexpr int EndBoxTop = 2760;
constexpr int DiameterBoxTop = EndBoxTop;
constexpr int EndLabelTop = 3180;
}  // namespace sketch

void drawPlugGauge(ui::Drawing* drawing) {
    using namespace sketch;
    const int axis = (EndTop + EndBottom) / 2;
    drawing->dashedLine(GoLeft - 180, axis, NotGoRight + 180, axis);
    for (const auto& [left, right] : {std::pair{GoLeft, HandleLeft}, std::pair{NotGoLeft, NotGoRight}}) {
        drawing->rectangle({left, EndTop, right - left, EndBottom - EndTop});
        // The thread's minor diameter as thin lines inside the major.
        drawing->line(left, EndTop + ThreadDepth, right, EndTop + ThreadDepth);
        drawing->line(left, EndBottom - ThreadDepth, right, EndBottom - ThreadDepth);
    }
    drawing->rectangle({HandleLeft, HandleTop, NotGoLeft - HandleLeft, HandleBottom - HandleTop});
    // Diamond knurl on the part of the handle left of the diameter.
    for (int x = HandleLeft + 120; x + 240 <= DiameterLine - 120; x += 240) {
        drawing->line(x, HandleTop, x + 240, HandleBottom);
        drawing->line(x + 240, HandleTop, x, HandleBottom);
    }
    // Overall length l.
    drawing->line(GoLeft, EndTop, GoLeft, LengthLine - 120);
    drawing->line(NotGoRight, EndTop, NotGoRight, LengthLine - 120);
    drawing->dimension(GoLeft, LengthLine, NotGoRight, LengthLine);
    // Handle diameter dd1, its line carried down to the box.
    drawing->dimension(DiameterLine, HandleTop, DiameterLine, HandleBottom);
    drawing->line(DiameterLine, HandleBottom, DiameterLine, DiameterBoxTop);
    // Lengths of the GO and NOT GO ends.
    for (const auto& [left, right] : {std::pair{GoLeft, HandleLeft}, std::pair{NotGoLeft, NotGoRight}}) {
        drawing->line(left, EndBottom, left, EndLengthLine + 120);
        drawing->line(right, EndBottom, right, EndLengthLine + 120);
        drawing->dimension(left, EndLengthLine, right, EndLengthLine);
    }
}

}  // namespace

// Tab 1 "内螺纹参数(米制普通螺纹)": an internal ISO thread with its limits, its GO and NOT GO thread
// plug gauges and the data for tapping it.
void Form15::buildInternalTab(QWidget* page) {
    const thread_frames::ThreadInputs inputs =
        thread_frames::threadInputFrame(page,
                                        {ui::arrayName("Frame3", 0), QStringLiteral("txta"),
                                         QStringLiteral("txtb"), QStringLiteral("txtd02")},
                                        inputFrameLayout());
    txta = inputs.diameter;
    txtb = inputs.pitch;
    txtd02 = inputs.wire;

    auto* tolerance =
        ui::frame(page, ui::arrayName("Frame3", 19), QStringLiteral("选择公差级别"), toleranceFrame());
    Combo4 = ui::labelledCombo(tolerance, QStringLiteral("Combo4"), {}, FirstRow, GradeColumns,
                               itemList(InternalGradeItems));
    OpH = ui::optionButton(tolerance, QStringLiteral("OpH"), QStringLiteral("H"),
                           {OptionHLeft, FirstRow, OptionWidth, BoxHeight}, true);
    OpG = ui::optionButton(tolerance, QStringLiteral("OpG"), QStringLiteral("G"),
                           {OptionGLeft, FirstRow, OptionWidth, BoxHeight});

    const thread_frames::CommandButtons commands =
        thread_frames::commandFrame(page,
                                    {ui::arrayName("Frame3", 1), QStringLiteral("Command1"),
                                     QStringLiteral("Command5"), QStringLiteral("Command2")},
                                    commandFrameArea());
    Command1 = commands.compute;
    Command5 = commands.clear;
    Command2 = commands.print;

    const thread_frames::BestWireBoxes bestWire = thread_frames::bestWireFrame(
        page, {QStringLiteral("Frame4"), QStringLiteral("m1"), QStringLiteral("m2")}, BestWireFrame,
        BestWireColumns);
    m1 = bestWire.pitch;
    m2 = bestWire.wire;

    // 内螺纹参数: the lower limit of the major diameter; the pitch and minor diameters with their
    // upper deviation above their lower one (EI).
    auto* limits = ui::frame(page, ui::arrayName("Frame3", 12), QStringLiteral("内螺纹参数"),
                             upperBandFrame(LimitsFrameLeft, UpperFrameWidth));
    m6 = ui::labelledBox(limits, QStringLiteral("m6"), QStringLiteral("大径D:≥"),
                         resultRow(0) + ResultValueDrop, ResultValueColumns);
    ui::DeviationRow row =
        ui::deviationRow(limits, QStringLiteral("中径D2"), resultRow(1), ResultColumns, QStringLiteral("m7"),
                         QStringLiteral("m30"), QStringLiteral("EI"));
    m7 = row.value, m30 = row.upper, EI = row.lower;
    row = ui::deviationRow(limits, QStringLiteral("小径"), resultRow(2), ResultColumns, QStringLiteral("m9"),
                           QStringLiteral("m10"), QStringLiteral("EI1"));
    m9 = row.value, m10 = row.upper, EI1 = row.lower;

    auto* tapping = ui::frame(page, ui::arrayName("Frame3", 8), QStringLiteral("攻丝要素"),
                              upperBandFrame(TappingFrameLeft, UpperFrameWidth));
    const std::vector<ui::TextBox*> tappingBoxes = ui::boxRows(tapping, TappingColumns,
                                                               {{"m11", QStringLiteral("底孔直径")},
                                                                {"m12", QStringLiteral("底孔深度")},
                                                                {"m13", QStringLiteral("螺孔深度")},
                                                                {"m14", QStringLiteral("牙形高度")},
                                                                {"m15", QStringLiteral("刀尖宽度")}},
                                                               FirstRow, TappingRowPitch);
    m11 = tappingBoxes[0], m12 = tappingBoxes[1], m13 = tappingBoxes[2], m14 = tappingBoxes[3],
    m15 = tappingBoxes[4];

    auto* gauges = ui::frame(page, ui::arrayName("Frame3", 5), QStringLiteral("螺纹规参数"),
                             lowerBandFrame(GaugeFrameLeft, GaugeFrameWidth));
    plugGaugeFrame = gauges;
    drawPlugGauge(ui::drawing(gauges, QString(), SketchArea));
    const auto onSketch = [gauges](const char* name, int left, int top, int width) {
        return ui::textBox(gauges, QString::fromLatin1(name),
                           {SketchArea.left + left, SketchArea.top + top, width, BoxHeight});
    };
    {
        using namespace sketch;
        l = onSketch("l", (GoLeft + NotGoRight) / 2 - 420, LengthLine - 420, 840);
        dd1 = onSketch("dd1", DiameterLine - 330, DiameterBoxTop, 660);
        tl2 = onSketch("tl2", (GoLeft + HandleLeft) / 2 - 360, EndBoxTop, 720);
        zl2 = onSketch("zl2", (NotGoLeft + NotGoRight) / 2 - 360, EndBoxTop, 720);
        const auto endLabel = [gauges](const QString& caption, int left, int right) {
            auto* label =
                ui::label(gauges, QString(), caption,
                          {SketchArea.left + left, SketchArea.top + EndLabelTop, right - left, LabelHeight});
            label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        };
        endLabel(QStringLiteral("螺通规"), GoLeft, HandleLeft);
        endLabel(QStringLiteral("螺止规"), NotGoLeft, NotGoRight);
    }

    // The sizes of both plugs: each major and pitch diameter with its tolerance beside it.
    ui::label(gauges, QString(), QStringLiteral("螺通规"),
              {GoSizeLeft, SizeHeadRow, SizeBoxWidth, LabelHeight});
    ui::label(gauges, QString(), QStringLiteral("螺止规"),
              {NotGoSizeLeft, SizeHeadRow, SizeBoxWidth, LabelHeight});
    const auto sizeBox = [gauges](int left, int row, const char* name) {
        return ui::textBox(gauges, QString::fromLatin1(name), {left, sizeRow(row), SizeBoxWidth, BoxHeight});
    };
    const auto toleranceBox = [gauges](int left, int row, const char* name) {
        return ui::textBox(gauges, QString::fromLatin1(name),
                           {left + ToleranceOffset, sizeRow(row), ToleranceBoxWidth, BoxHeight});
    };
    const QString sizeCaptions[] = {QStringLiteral("大径"), QStringLiteral("中径"), QStringLiteral("三针M值"),
                                    QStringLiteral("磨损尺寸"), QStringLiteral("小径:≤")};
    for (int row = 0; row < 5; ++row)
        rowLabel(gauges, sizeCaptions[row], SizeLabelLeft, sizeRow(row), SizeLabelWidth);
    m16 = sizeBox(GoSizeLeft, 0, "m16");
    m17 = toleranceBox(GoSizeLeft, 0, "m17");
    m18 = sizeBox(GoSizeLeft, 1, "m18");
    m19 = toleranceBox(GoSizeLeft, 1, "m19");
    m20 = sizeBox(GoSizeLeft, 2, "m20");
    m21 = sizeBox(GoSizeLeft, 3, "m21");
    m22 = sizeBox(GoSizeLeft, 4, "m22");
    m23 = sizeBox(NotGoSizeLeft, 0, "m23");
    m24 = toleranceBox(NotGoSizeLeft, 0, "m24");
    m25 = sizeBox(NotGoSizeLeft, 1, "m25");
    m26 = toleranceBox(NotGoSizeLeft, 1, "m26");
    m27 = sizeBox(NotGoSizeLeft, 2, "m27");
    m28 = sizeBox(NotGoSizeLeft, 3, "m28");
    m29 = sizeBox(NotGoSizeLeft, 4, "m29");
    // Under both plugs' sizes: which wires measure them, where the chosen one cannot give both Ms.
    WireNote1 = thread_frames::wireNote(
        gauges, QStringLiteral("WireNote1"),
        {SizeLabelLeft, WireNoteTop, GaugeFrameWidth - SizeLabelLeft - ui::grid::Margin, LabelHeight});

    // Each box of a working line shows its term without the coefficient its label carries.
    auto line = workingLine(
        gauges, 0, {{"通规大径=D", "Text65"}, {"+EI", "Text66"}, {"+ZPL", "Text67"}, {"+TPL", "Text68"}});
    Text65 = line[0], Text66 = line[1], Text67 = line[2], Text68 = line[3];
    line = workingLine(
        gauges, 1,
        {{"通规中径=D2", "Text64"}, {"+EI", "Text58"}, {"+ZPL", "Text57"}, {"+0.5*TPL", "Text56"}});
    Text64 = line[0], Text58 = line[1], Text57 = line[2], Text56 = line[3];
    line = workingLine(gauges, 2,
                       {{"止规大径=D2", "Text63"},
                        {"+EI", "Text62"},
                        {"+TD2", "Text61"},
                        {"+1.5*TPL", "Text60"},
                        {"+2*F1", "Text59"}});
    Text63 = line[0], Text62 = line[1], Text61 = line[2], Text60 = line[3], Text59 = line[4];
    line = workingLine(
        gauges, 3, {{"止规中径=D2", "Text52"}, {"+EI", "Text53"}, {"+TD2", "Text54"}, {"+TPL", "Text55"}});
    Text52 = line[0], Text53 = line[1], Text54 = line[2], Text55 = line[3];

    ui::onClick(Command1, [this] { computeInternalThread(); });
    // The inputs, the choices and the best-wire frame stay; the note goes with the M it explains.
    ui::clearTab(Command5, {m6,     m7,     m9,     m10,    m11,    m12,    m13,    m14,      m15,    m16,
                            m17,    m18,    m19,    m20,    m21,    m22,    m23,    m24,      m25,    m26,
                            m27,    m28,    m29,    m30,    EI,     EI1,    dd1,    zl2,      tl2,    l,
                            Text52, Text53, Text54, Text55, Text56, Text57, Text58, Text59,   Text60, Text61,
                            Text62, Text63, Text64, Text65, Text66, Text67, Text68, WireNote1});
    ui::printWindow(Command2, this);
}

void Form15::computeInternalThread() {
    const double D = ui::requireSize(txta, "请输入公称直径");
    // The pitch is held in single precision for the whole press: keys, thresholds and formulas.
    const float P = toSingle(ui::requireSize(txtb, "请输入螺距"));
    // The wire with the other inputs: a bad wire stops before anything of this press is written.
    const double wire = ui::requireNumber(txtd02);
    requireSixtyDegreeCore(D, P, "请输入公称直径");

    // A typed grade that is no item has no tolerances: a zero in their place would be shown as if it
    // were one. Nor has a grade below its first pitch.
    const std::optional<ToleranceGrade> grade = toleranceGradeFromText(Combo4->str(), InternalGradeItems);
    if (!grade || internalPitchBelowGrade(*grade, P)) noThreadDataOn(internalPage, {txta, txtb, m1, m2});

    if (OpH->isChecked()) {
        ui::writeText(EI, "0");
        ui::writeText(EI1, "0");
    }
    if (OpG->isChecked()) {
        const std::optional<double> ei = internalLowerDeviation(TolerancePosition::G, P);
        if (!ei) noThreadDataOn(internalPage, {txta, txtb, m1, m2});
        ui::writeNumber(EI, *ei);
        ui::writeText(EI1, EI->str());
    }

    const std::optional<double> td1 = minorDiameterTolerance(*grade, P);
    const InternalPitchDiameterTolerance td2 = internalPitchDiameterTolerance(*grade, D, P);
    if (td2.noParameters || !td2.td2 || !td1) noThreadDataOn(internalPage, {txta, txtb, m1, m2, EI, EI1});

    const StandardPlugGaugeTolerances gauge = standardPlugGaugeTolerances(*td2.td2);
    if (!gauge.zpl || !gauge.tpl || !gauge.wgo || !gauge.wng) {
        // A TD2 beyond the gauge tables has no plug gauges (gauges of tolerance 0 would be wrong): the
        // thread itself is shown, and nothing of an earlier thread's gauges stays beside it.
        writeInternalLimits(D, P, *td1);
        ui::writeNumber(m30, internalUpperDeviation(strictNumber(EI->str()), *td2.td2));
        formatInternalLimits();
        std::vector<QWidget*> gauges = ui::resultBoxes(plugGaugeFrame);
        gauges.push_back(WireNote1);
        ui::emptyAndStop(gauges, NoThreadDataMessage);
    }

    writePlugGaugeBlank(D, P);

    // The NOT GO minor-diameter allowance passes through the text a reduction box would hold, so
    // the sum takes the allowance exactly as written.
    std::string allowanceText = "0";
    for (const auto& [option, position] :
         {std::pair{OpH, TolerancePosition::H}, std::pair{OpG, TolerancePosition::G}}) {
        if (!option->isChecked()) continue;
        if (const auto allowance = notGoPlugMinorAllowance(position, *grade, D, P)) {
            allowanceText = defaultNumberText(*allowance);
        }
    }
    writeInternalResults(D, P, wire, *td1, *td2.td2, strictNumber(allowanceText),
                         {*gauge.zpl, *gauge.tpl, *gauge.wgo, *gauge.wng});
}

void Form15::writePlugGaugeBlank(double D, float pitch) {
    const PlugGaugeBlankRow* blank = plugGaugeBlank(D, pitch);
    // No earlier thread's blank may stand beside this thread's gauges.
    ui::writeText(l, blank ? defaultNumberText(blank->l) : std::string());
    ui::writeText(tl2, blank ? defaultNumberText(blank->tl2) : std::string());
    ui::writeText(zl2, blank ? defaultNumberText(blank->zl2) : std::string());
    ui::writeText(dd1, blank ? defaultNumberText(blank->dd1) : std::string());
}

void Form15::writeInternalLimits(double D, float pitch, double td1) {
    const double p = pitch;
    ui::writeNumber(m6, D);
    ui::writeNumber(m7, MetricBasicProfile::pitchDiameter(D, p));
    ui::writeNumber(m9, MetricBasicProfile::minorDiameter(D, p));
    ui::writeNumber(m10, internalUpperDeviation(strictNumber(EI1->str()), td1));
    const TappingData tapping = tappingData(D, p);
    ui::writeNumber(m11, tapping.tapDrillDiameter);
    ui::writeNumber(m12, tapping.drillDepth);
    ui::writeNumber(m13, tapping.tappedDepth);
    ui::writeNumber(m14, tapping.tool.threadHeight);
    ui::writeNumber(m15, tapping.tool.toolTipWidth);
}

void Form15::formatInternalLimits() {
    ui::formatOwnText({m7, m9}, "0.000");
    ui::formatOwnText(m10, "+0.000");
    ui::formatOwnText({m11, m12, m13}, "0.0");
    ui::formatOwnText({m14, m15}, "0.00");
    ui::formatOwnText(m30, "+0.000");
    // G shows its deviation with its sign; H's zero deviation reads "0".
    if (OpG->isChecked()) ui::formatOwnText({EI, EI1}, "+0.000");
    if (OpH->isChecked()) ui::formatOwnText({EI, EI1}, "0");
}

void Form15::writeInternalResults(double D, float pitch, double wire, double td1, double td2,
                                  double allowance, const PlugGaugeTolerances& gauge) {
    const double p = pitch;
    const double zpl = gauge.zpl;
    const double tpl = gauge.tpl;
    // EI is read back from its box wherever a formula needs it.
    const auto ei = [this] { return strictNumber(EI->str()); };
    const double D2 = MetricBasicProfile::pitchDiameter(D, p);
    const double D1 = MetricBasicProfile::minorDiameter(D, p);
    const double goMajor = standardGoPlugMajorDiameter(D, zpl, tpl, ei());
    const double goPitch = standardGoPlugPitchDiameter(D2, zpl, tpl, ei());
    const double notGoMajor = standardNotGoPlugMajorDiameter(D2, ei(), td2, tpl, p);
    const double notGoPitch = standardNotGoPlugPitchDiameter(D2, ei(), td2, tpl);
    const double goMinor = standardGoPlugMinorDiameter(D1, ei());
    const double notGoMinor = standardNotGoPlugMinorDiameter(D1, ei(), allowance);
    // Each plug's M by its own crest and root: the NOT GO plug, truncated near its pitch line, refuses
    // wires that measure the GO plug.
    FrameWires wires(p, wire);
    const bool goMeasured = wires.measuresGauge("通规", SixtyDegreeProfile, {goMajor, goPitch, goMinor});
    const bool notGoMeasured =
        wires.measuresGauge("止规", SixtyDegreeProfile, {notGoMajor, notGoPitch, notGoMinor});

    writeInternalLimits(D, pitch, td1);
    ui::writeNumber(m16, goMajor);
    ui::writeNumber(m17, plugMajorDiameterTolerance(tpl));
    ui::writeNumber(m18, goPitch);
    ui::writeNumber(m19, plugPitchDiameterTolerance(tpl));
    // The GO over-wire value starts from the pitch diameter as just written, all its digits.
    ui::writeText(
        m20, goMeasured ? defaultNumberText(plugOverWire(strictNumber(m18->str()), p, wire)) : std::string());
    ui::writeNumber(m21, plugWearDeviation(gauge.wgo, tpl));
    ui::writeNumber(m22, goMinor);
    ui::writeNumber(m23, notGoMajor);
    ui::writeNumber(m24, plugMajorDiameterTolerance(tpl));
    ui::writeNumber(m25, notGoPitch);
    ui::writeNumber(m26, plugPitchDiameterTolerance(tpl));
    ui::writeText(m27, notGoMeasured
                           ? defaultNumberText(standardNotGoPlugOverWire(D2, td2, ei(), tpl, p, wire))
                           : std::string());
    thread_frames::showWireNote(WireNote1, wires.note());
    ui::writeNumber(m28, plugWearDeviation(gauge.wng, tpl));
    ui::writeNumber(m29, notGoMinor);
    ui::writeNumber(m30, internalUpperDeviation(ei(), td2));
    ui::writeText(Text63, m7->str());
    ui::writeText(Text62, EI->str());
    ui::writeNumber(Text61, td2);
    ui::writeNumber(Text60, tpl);
    ui::writeNumber(Text59, MetricBasicProfile::f1(p));
    ui::writeText(Text52, m7->str());
    ui::writeText(Text53, EI->str());
    ui::writeNumber(Text54, td2);
    ui::writeNumber(Text55, tpl);
    ui::writeNumber(Text65, D);
    ui::writeText(Text66, EI->str());
    ui::writeNumber(Text67, zpl);
    ui::writeNumber(Text68, tpl);
    ui::writeNumber(Text64, D2);
    ui::writeText(Text58, EI->str());
    ui::writeNumber(Text57, zpl);
    ui::writeNumber(Text56, tpl);

    ui::formatOwnText({m16, m17, m18, m19, m20, m21, m22, m23, m24, m25, m26, m27, m28, m29}, "0.000");
    ui::formatOwnText({Text63, Text62, Text61, Text60, Text59, Text52, Text53, Text54, Text55, Text65, Text66,
                       Text67, Text68, Text64, Text58, Text57, Text56},
                      "0.000");
    formatInternalLimits();
    if (OpH->isChecked()) ui::formatOwnText({Text53, Text62, Text58, Text66}, "0");
}

}  // namespace varnuk
