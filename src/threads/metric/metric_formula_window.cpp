#include "threads/metric/metric_formula_window.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/calculation_stop.h"
#include "common/checked.h"
#include "common/numbers.h"
#include "threads/metric/iso_tolerance_formulas.h"
#include "threads/metric/metric_deviations.h"
#include "threads/metric/metric_profile.h"
#include "threads/metric/plug_gauges.h"
#include "threads/metric/tapping_data.h"
#include "threads/shared/frame_wires.h"
#include "threads/shared/measuring_wires.h"
#include "threads/shared/thread_frames.h"
#include "threads/shared/thread_stops.h"
#include "threads/shared/three_wire.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk {

namespace {

// The message of a click whose inputs are no thread.
constexpr char InputMessage[] = "请输入参数";

const QStringList ExternalGrades = {"3", "4", "5", "6", "7", "8", "9"};
const QStringList ExternalPositions = {"e", "f", "g", "h"};
// The internal tab offers grades 4 to 8 only: a 3 or a 9 typed there has no tolerance either.
const QStringList InternalGrades = {"4", "5", "6", "7", "8"};

// ---- layout, in twips ----------------------------------------------------------------------------

using namespace ui::grid;

// Left column: inputs, tolerance, commands, best wire (and tapping); right column: results.
constexpr int LeftX = Margin;
constexpr int LeftWidth = 4320;
constexpr int RightX = LeftX + LeftWidth + Margin;
constexpr int RightWidth = 7440;

// Rows of the left column: label, then box.
constexpr ui::RowColumns InputColumns{Margin, 1200, Margin + 1200, 1320};
const thread_frames::ThreadInputLayout InputLayout{.left = LeftX,
                                                   .top = Margin,
                                                   .width = LeftWidth,
                                                   .columns = InputColumns,
                                                   .diameterCaption = QStringLiteral("公称直径M")};

// The left column's frames, each under the one before.
constexpr int frameBelow(int top, int height) {
    return top + height + Margin;
}
const int InputFrameHeight = thread_frames::threadInputFrameHeight(InputLayout);
const int GradesTop = frameBelow(Margin, InputFrameHeight);
constexpr int GradesHeight = frameHeight(1);
const int CommandsTop = frameBelow(GradesTop, GradesHeight);
constexpr int CommandsHeight = 840;
constexpr int CommandButtonHeight = 420;
const int BestWireTop = frameBelow(CommandsTop, CommandsHeight);
constexpr int BestWireHeight = frameHeight(2);
const int TappingTop = frameBelow(BestWireTop, BestWireHeight);
constexpr int TappingHeight = frameHeight(3);
const int LeftBottom = TappingTop + TappingHeight;

// The tab bar above the pages.
constexpr int TabBarHeight = 480;
const int WindowWidth = 12360;
const int WindowHeight = LeftBottom + Margin + TabBarHeight + 2 * 60;
const ui::Twips TabArea{60, 60, WindowWidth - 120, WindowHeight - 120};

// The grade frame: two label-and-combo pairs side by side.
constexpr ui::RowColumns GradeColumns{Margin, 840, 960, 840};
constexpr ui::RowColumns PositionColumns = GradeColumns.shifted(1860);

// Result frames: row label, value, upper deviation over lower deviation.
constexpr ui::DeviationColumns ResultColumns{};
constexpr ui::RowColumns ResultBoxColumns{ResultColumns.labelLeft, ResultColumns.labelWidth,
                                          ResultColumns.valueLeft, ResultColumns.valueWidth};
// From one deviation row's top to the next.
constexpr int DeviationRowPitch = ui::DeviationRowHeight + 135;

// The same columns moved `dx` to the right.
constexpr ui::DeviationColumns shifted(const ui::DeviationColumns& c, int dx) {
    return {c.labelLeft + dx, c.labelWidth,         c.valueLeft + dx,
            c.valueWidth,     c.deviationLeft + dx, c.deviationWidth};
}

}  // namespace

Form22::Form22() : Window(Name, QStringLiteral("22.非标-米制普通螺纹(公式计算)"), WindowWidth, WindowHeight) {
    SSTab1 = ui::tabDialog(this, QStringLiteral("SSTab1"), TabArea);
    externalPage = SSTab1->addPage(QStringLiteral("外螺纹参数(米制普通螺纹)"));
    internalPage = SSTab1->addPage(QStringLiteral("内螺纹参数(米制普通螺纹)"));
    buildExternalPage(externalPage);
    buildInternalPage(internalPage);
    SSTab1->setCurrentIndex(0);
}

void Form22::load() {
    Combo1->put("6");
    Combo2->put("e");
    Combo4->put("6");
    txtd02->put(DefaultWireSize);
    txtd01->put(DefaultWireSize);
}

void Form22::buildExternalPage(QWidget* page) {
    const thread_frames::ThreadInputs inputs = thread_frames::threadInputFrame(
        page, {ui::arrayName("Frame3", 9), "txtd", "e", "txtd01"}, InputLayout);
    txtd = inputs.diameter;
    e = inputs.pitch;
    txtd01 = inputs.wire;

    auto* Frame2 = ui::frame(page, QStringLiteral("Frame2"), QStringLiteral("选择公差级别"),
                             {LeftX, GradesTop, LeftWidth, GradesHeight});
    Combo1 = ui::labelledCombo(Frame2, "Combo1", QStringLiteral("公差等级"), rowTop(0), GradeColumns,
                               ExternalGrades);
    Combo2 = ui::labelledCombo(Frame2, "Combo2", QStringLiteral("基本偏差"), rowTop(0), PositionColumns,
                               ExternalPositions);

    const thread_frames::CommandButtons commands =
        thread_frames::commandFrame(page, {ui::arrayName("Frame3", 10), "Command3", "Command4", "Command8"},
                                    {LeftX, CommandsTop, LeftWidth, CommandsHeight},
                                    thread_frames::CommandOrder::ClearFirst, CommandButtonHeight);
    Command3 = commands.compute;
    Command4 = commands.clear;
    Command8 = commands.print;

    const thread_frames::BestWireBoxes bestWire = thread_frames::bestWireFrame(
        page, {"Frame1", "Text4", "Text3"}, {LeftX, BestWireTop, LeftWidth, BestWireHeight}, InputColumns);
    Text4 = bestWire.pitch;
    Text3 = bestWire.wire;

    // 外螺纹参数: each diameter with its deviations, and on the right its largest over its smallest size.
    constexpr int headingTop = FirstRow - 60;
    constexpr int majorTop = headingTop + 300;
    constexpr int pitchTop = majorTop + DeviationRowPitch;
    constexpr int minorTop = pitchTop + ui::DeviationRowHeight + Gap;
    constexpr int resultsHeight = minorTop + BoxHeight + BottomMargin;
    constexpr int limitsLabelX = 4080;
    constexpr int limitsX = 4800;
    auto* results = ui::frame(page, ui::arrayName("Frame3", 11), QStringLiteral("外螺纹参数"),
                              {RightX, Margin, RightWidth, resultsHeight});
    ui::label(results, QString(), QStringLiteral("基本尺寸"),
              {ResultColumns.valueLeft, headingTop, ResultColumns.valueWidth, LabelHeight});
    ui::label(results, QString(), QStringLiteral("上/下偏差"),
              {ResultColumns.deviationLeft, headingTop, 1320, LabelHeight});
    ui::label(results, QString(), QStringLiteral("极限尺寸(最大/最小)"),
              {limitsX, headingTop, 2520, LabelHeight});
    const auto limits = [results](const QString& caption, int top, const char* largest,
                                  const char* smallest) {
        constexpr int stack = BoxHeight + 15;
        ui::rowLabel(results, caption, limitsLabelX, top + stack / 2, 720);
        return std::pair{
            ui::textBox(results, largest, {limitsX, top, ResultColumns.valueWidth, BoxHeight}),
            ui::textBox(results, smallest, {limitsX, top + stack, ResultColumns.valueWidth, BoxHeight})};
    };
    const ui::DeviationRow major =
        ui::deviationRow(results, QStringLiteral("大径"), majorTop, ResultColumns, "mm3", "mm4", "mm5");
    mm3 = major.value;
    mm4 = major.upper;
    mm5 = major.lower;
    std::tie(Text5, Text6) = limits(QStringLiteral("大径"), majorTop, "Text5", "Text6");
    const ui::DeviationRow pitchRow =
        ui::deviationRow(results, QStringLiteral("中径"), pitchTop, ResultColumns, "mm6", "mm7", "mm8");
    mm6 = pitchRow.value;
    mm7 = pitchRow.upper;
    mm8 = pitchRow.lower;
    std::tie(Text8, Text7) = limits(QStringLiteral("中径"), pitchTop, "Text8", "Text7");
    mm9 = ui::labelledBox(results, "mm9", QStringLiteral("小径:≤"), minorTop, ResultBoxColumns);

    constexpr int overWireTop = Margin + resultsHeight + Margin;
    constexpr int overWireHeight = FirstRow + ui::DeviationRowHeight + BottomMargin - 60;
    auto* overWire = ui::frame(page, ui::arrayName("Frame3", 13), QStringLiteral("外螺纹三针测量M值"),
                               {RightX, overWireTop, RightWidth, overWireHeight});
    const ui::DeviationRow m =
        ui::deviationRow(overWire, QStringLiteral("M值"), FirstRow, ResultColumns, "mm10", "mm11", "mm12");
    mm10 = m.value;
    mm11 = m.upper;
    mm12 = m.lower;
    constexpr int noteLeft = ResultColumns.deviationLeft + ResultColumns.deviationWidth + 240;
    WireNote0 = thread_frames::wireNote(overWire, QStringLiteral("WireNote0"),
                                        {noteLeft, FirstRow + (ui::DeviationRowHeight - LabelHeight) / 2,
                                         RightWidth - noteLeft - Margin, LabelHeight});

    ui::label(page, ui::arrayName("lblMD", 3),
              QStringLiteral("注：非标-米制普通螺纹只能用公式计算，其结果与标准值有一定误差."),
              {RightX, overWireTop + overWireHeight + 180, RightWidth, 540});

    ui::onClick(Command3, [this] { computeExternalThread(); });
    setDefaultButton(Command3, page);
    ui::readingTabOrder(
        page, {Text3, mm3, mm4, mm5, mm6, mm7, mm8, mm9, mm10, mm11, mm12, Text5, Text6, Text7, Text8});
    // The note goes with the M it explains.
    ui::clearTab(Command4, {mm3, mm4, mm5, mm6, mm7, mm8, mm9, mm10, mm11, mm12, Text5, Text6, Text7, Text8,
                            WireNote0});
    ui::printWindow(Command8, this);
}

void Form22::buildInternalPage(QWidget* page) {
    const thread_frames::ThreadInputs inputs = thread_frames::threadInputFrame(
        page, {ui::arrayName("Frame3", 0), "m3", "m4", "txtd02"}, InputLayout);
    m3 = inputs.diameter;
    m4 = inputs.pitch;
    txtd02 = inputs.wire;

    auto* grades = ui::frame(page, ui::arrayName("Frame3", 19), QStringLiteral("选择公差级别"),
                             {LeftX, GradesTop, LeftWidth, GradesHeight});
    Combo4 = ui::labelledCombo(grades, "Combo4", QStringLiteral("公差等级"), rowTop(0), GradeColumns,
                               InternalGrades);
    ui::rowLabel(grades, QStringLiteral("基本偏差"), PositionColumns.labelLeft, rowTop(0),
                 PositionColumns.labelWidth);
    constexpr int optionTop = FirstRow + 15;
    OpH = ui::optionButton(grades, QStringLiteral("OpH"), QStringLiteral("H"),
                           {PositionColumns.boxLeft, optionTop, 600, 300}, true);
    OpG = ui::optionButton(grades, QStringLiteral("OpG"), QStringLiteral("G"),
                           {PositionColumns.boxLeft + 720, optionTop, 600, 300});

    const thread_frames::CommandButtons commands =
        thread_frames::commandFrame(page, {ui::arrayName("Frame3", 1), "Command1", "Command5", "Command2"},
                                    {LeftX, CommandsTop, LeftWidth, CommandsHeight},
                                    thread_frames::CommandOrder::ClearFirst, CommandButtonHeight);
    Command1 = commands.compute;
    Command5 = commands.clear;
    Command2 = commands.print;

    const thread_frames::BestWireBoxes bestWire = thread_frames::bestWireFrame(
        page, {"Frame4", "m1", "m2"}, {LeftX, BestWireTop, LeftWidth, BestWireHeight}, InputColumns);
    m1 = bestWire.pitch;
    m2 = bestWire.wire;

    // 攻丝要素: two label-and-box pairs a row.
    auto* tapping = ui::frame(page, ui::arrayName("Frame3", 8), QStringLiteral("攻丝要素"),
                              {LeftX, TappingTop, LeftWidth, TappingHeight});
    constexpr ui::RowColumns tappingColumns{Margin, 900, Margin + 900, 1080};
    constexpr ui::RowColumns tappingRight = tappingColumns.shifted(2100);
    m11 = ui::labelledBox(tapping, "m11", QStringLiteral("底孔直径"), rowTop(0), tappingColumns);
    m12 = ui::labelledBox(tapping, "m12", QStringLiteral("底孔深度"), rowTop(0), tappingRight);
    m13 = ui::labelledBox(tapping, "m13", QStringLiteral("螺孔深度"), rowTop(1), tappingColumns);
    m14 = ui::labelledBox(tapping, "m14", QStringLiteral("牙形高度"), rowTop(1), tappingRight);
    m15 = ui::labelledBox(tapping, "m15", QStringLiteral("刀尖宽度"), rowTop(2), tappingColumns);

    // 内螺纹参数: the major diameter alone, then the pitch and the minor diameter side by side.
    constexpr int deviationsTop = rowTop(1) + 75;
    constexpr int resultsHeight = deviationsTop + ui::DeviationRowHeight + BottomMargin;
    auto* results = ui::frame(page, ui::arrayName("Frame3", 12), QStringLiteral("内螺纹参数"),
                              {RightX, Margin, RightWidth, resultsHeight});
    m6 = ui::labelledBox(results, "m6", QStringLiteral("大径:≥"), rowTop(0), ResultBoxColumns);
    const ui::DeviationRow pitchRow =
        ui::deviationRow(results, QStringLiteral("中径"), deviationsTop, ResultColumns, "m7", "m8", "m50");
    m7 = pitchRow.value;
    m8 = pitchRow.upper;
    m50 = pitchRow.lower;
    const ui::DeviationRow minorRow = ui::deviationRow(results, QStringLiteral("小径"), deviationsTop,
                                                       shifted(ResultColumns, 3660), "m9", "m10", "m51");
    m9 = minorRow.value;
    m10 = minorRow.upper;
    m51 = minorRow.lower;

    // 螺纹规参数: the GO plug on the left, the NOT GO plug on the right; under each size the formula
    // it is worked from.
    constexpr int gaugesTop = Margin + resultsHeight + Margin;
    const int gaugesHeight = LeftBottom - gaugesTop;
    auto* gauges = ui::frame(page, ui::arrayName("Frame3", 5), QStringLiteral("螺纹规参数"),
                             {RightX, gaugesTop, RightWidth, gaugesHeight});
    plugGaugeFrame = gauges;
    constexpr int halfWidth = 3660;
    constexpr int sizeOffset = 900;
    constexpr int toleranceOffset = 2160;
    constexpr int headTop = FirstRow - 30;
    constexpr int firstGaugeRow = headTop + 330;
    constexpr int linePitch = 780;
    const auto gaugeRow = [gauges](int half, int row, const QString& caption, const char* size,
                                   const char* tolerance, const QString& workingLine, ui::TextBox*& sizeBox,
                                   ui::TextBox** toleranceBox) {
        const int left = Margin + half * halfWidth;
        const int top = firstGaugeRow + row * linePitch;
        sizeBox = ui::labelledBox(gauges, size, caption, top, {left, sizeOffset, left + sizeOffset, 1200});
        if (toleranceBox)
            *toleranceBox = ui::textBox(gauges, tolerance, {left + toleranceOffset, top, 900, BoxHeight});
        ui::label(gauges, QString(), workingLine, {left + sizeOffset, top + 360, 2700, LabelHeight});
    };
    ui::label(gauges, QString(), QStringLiteral("螺通规"), {Margin + sizeOffset, headTop, 1200, LabelHeight});
    ui::label(gauges, QString(), QStringLiteral("螺止规"),
              {Margin + halfWidth + sizeOffset, headTop, 1200, LabelHeight});
    gaugeRow(0, 0, QStringLiteral("大径"), "m16", "m17", QStringLiteral("=D+EI+ZPL+TPL"), m16, &m17);
    gaugeRow(0, 1, QStringLiteral("中径"), "m18", "m19", QStringLiteral("=D2+EI+ZPL+0.5*TPL"), m18, &m19);
    gaugeRow(0, 2, QStringLiteral("三针M值"), "m20", nullptr, QStringLiteral("=中径+0.6495P-1.515P+3w"), m20,
             nullptr);
    gaugeRow(0, 3, QStringLiteral("磨损尺寸"), "m21", nullptr, QStringLiteral("=中径-(0.5*TPL+WGO)"), m21,
             nullptr);
    gaugeRow(0, 4, QStringLiteral("小径:≤"), "m22", nullptr, QStringLiteral("=D1"), m22, nullptr);
    gaugeRow(1, 0, QStringLiteral("大径"), "m23", "m24", QStringLiteral("=D2+EI+TD2+1.5*TPL+2*F1"), m23,
             &m24);
    gaugeRow(1, 1, QStringLiteral("中径"), "m25", "m26", QStringLiteral("=D2+EI+TD2+TPL"), m25, &m26);
    gaugeRow(1, 2, QStringLiteral("三针M值"), "m27", nullptr, QStringLiteral("=中径+0.6495P-1.515P+3w"), m27,
             nullptr);
    gaugeRow(1, 3, QStringLiteral("磨损尺寸"), "m28", nullptr, QStringLiteral("=中径-(0.5*TPL+WNG)"), m28,
             nullptr);
    gaugeRow(1, 4, QStringLiteral("小径:≤"), "m29", nullptr, QStringLiteral("=D1"), m29, nullptr);
    // The wires that measure both plugs, under the rows of both.
    WireNote1 = thread_frames::wireNote(gauges, QStringLiteral("WireNote1"),
                                        {Margin + sizeOffset, gaugesHeight - BottomMargin - LabelHeight,
                                         2 * halfWidth - sizeOffset, LabelHeight});

    ui::onClick(Command1, [this] { computeInternalThread(); });
    setDefaultButton(Command1, page);
    ui::readingTabOrder(page, {m2,  m6,  m7,  m8,  m9,  m10, m11, m12, m13, m14, m15, m16, m17, m18,
                               m19, m20, m21, m22, m23, m24, m25, m26, m27, m28, m29, m50, m51});
    // The note goes with the M it explains.
    ui::clearTab(Command5, {m6,  m7,  m8,  m9,  m10, m11, m12, m13, m14, m15, m16, m17, m18,      m19,
                            m20, m21, m22, m23, m24, m25, m26, m27, m28, m29, m50, m51, WireNote1});
    ui::printWindow(Command2, this);
}

void Form22::computeExternalThread() {
    // A fraction or a comma in the diameter would compute from its leading digits, and an empty or
    // non-numeric diameter would read as 0 and show negative diameters: each stops before any write,
    // as a pitch or a wire that is no number does. The tolerance formulas take powers of the pitch,
    // which a pitch of 0 or less has not.
    const double d = ui::lenientReadSize(txtd, InputMessage);
    const double pitch = ui::requireSize(e, InputMessage);
    const double wire = ui::requireNumber(txtd01);
    requireSixtyDegreeCore(d, pitch, InputMessage);
    const float dm = singleRepresentativeDiameter(d);

    // A grade or position the formulas do not cover has no tolerance; a zero in its place would be
    // shown as if it were one, and no earlier thread's results may stand beside these inputs.
    const auto noTolerance = [this] {
        std::vector<QWidget*> stale = ui::resultBoxes(externalPage, {txtd, e, Text4, Text3});
        stale.push_back(WireNote0);
        ui::emptyAndStop(stale, NoThreadDataMessage);
    };
    const GradeFactorRow* grade = gradeFactorRow(Combo1->str());
    if (!grade) noTolerance();
    const std::optional<ExternalPosition> position = externalPositionOf(Combo2->str());
    if (!position) noTolerance();

    const double es = *position == ExternalPosition::h ? 0.0 : isoFundamentalDeviation(*position, pitch);
    const double td = isoMajorDiameterTolerance(pitch, grade->majorDiameterFactor);
    // Below a pitch of about 0.03 the major-diameter formula gives a tolerance below 0, which would put
    // the largest major diameter under the smallest: no pair of limits, so the major row stays empty.
    const bool majorLimits = !(td < 0);
    const auto writeMajor = [&](ui::TextBox* box, double value, const char* pattern = nullptr) {
        if (majorLimits)
            ui::writeNumber(box, value, pattern);
        else
            ui::writeText(box, "");
    };
    writeMajor(mm4, micrometresToMm(es), "0.000");
    writeMajor(mm5, isoMajorDiameterLowerDeviation(es, td));
    ui::writeNumber(mm3, d);
    ui::writeNumber(mm6, basicPitchDiameter(d, pitch));
    ui::writeNumber(mm7, micrometresToMm(es), "0.000");

    const double td2 = isoPitchDiameterTolerance(pitch, dm, grade->factor);
    ui::writeNumber(mm8, roundedPitchDiameterLowerDeviation(es, td2));

    // es is read back from the text it was written as wherever a limit needs it.
    const double upper = strictNumber(mm7->str());
    writeMajor(Text5, diameterLimit(d, upper), "0.000");
    writeMajor(Text6, majorLimits ? diameterLimit(d, strictNumber(mm5->str())) : 0, "0.000");
    ui::writeNumber(Text8, diameterLimit(basicPitchDiameter(d, pitch), upper), "0.000");
    ui::writeNumber(Text7, diameterLimit(basicPitchDiameter(d, pitch), strictNumber(mm8->str())), "0.000");
    // A wire that cannot measure this pitch gives no M, nor limits of M, and the note names the wires
    // that do.
    FrameWires wires(pitch, wire);
    const bool measurable = wires.measures(SixtyDegreeProfile);
    ui::writeText(mm11, measurable ? mm7->str() : std::string());
    ui::writeText(mm12, measurable ? mm8->str() : std::string());

    ui::writeText(mm10, measurable ? defaultNumberText(MetricBasicProfile::overWireMFromD(d, pitch, wire))
                                   : std::string());
    thread_frames::showWireNote(WireNote0, wires.note());
    ui::writeNumber(mm9, basicMinorDiameter(d, pitch));

    ui::formatOwnText({mm4, mm5, mm6, mm7, mm8, mm9, mm10, mm11, mm12}, "0.000");
    if (Combo2->str() == "h") ui::formatOwnText({mm4, mm7, mm11}, "0");
}

void Form22::computeInternalThread() {
    // As on the external tab, a diameter or pitch of 0 or less is no thread, and every input is read
    // before the first write.
    const double D = ui::requireSize(m3, InputMessage);
    const double P = ui::requireSize(m4, InputMessage);
    const double wire = ui::requireNumber(txtd02);
    requireSixtyDegreeCore(D, P, InputMessage);
    const double D2 = basicPitchDiameter(D, P);
    const double D1 = basicMinorDiameter(D, P);
    // Every value the formulas take from a result is read back from its box.
    const auto number = [](const ui::TextBox* box) { return strictNumber(box->str()); };
    const auto write = [](ui::TextBox* box, double value) { ui::writeNumber(box, value); };
    const double dm = representativeDiameter(D);
    const std::optional<double> k = InternalGrades.contains(QString::fromStdString(Combo4->str()))
                                        ? gradeFactor(Combo4->str())
                                        : std::nullopt;
    if (!k) {
        std::vector<QWidget*> stale = ui::resultBoxes(internalPage, {m3, m4, m1, m2});
        stale.push_back(WireNote1);
        ui::emptyAndStop(stale, NoThreadDataMessage);
    }

    const bool withG = OpG->isChecked();
    if (!withG) {
        ui::writeText(m50, "0");
        ui::writeText(m51, "0");
    } else {
        write(m50, micrometresToMm(isoFundamentalDeviation(InternalPosition::G, P)));
        ui::writeText(m51, m50->str());
    }

    write(m15, toolTipWidth(P));
    write(m11, tapDrillDiameter(D, P));
    write(m12, tapDrillDepth(D));
    write(m13, tappedDepth(D, P));
    ui::writeText(m6, m3->str());
    write(m7, D2);
    write(m9, D1);

    const double td2 = micrometresToMm(isoInternalPitchDiameterTolerance(P, dm, *k));
    const double td1 = micrometresToMm(isoInternalMinorDiameterTolerance(P, *k));
    write(m8, withG ? isoInternalPitchUpperDeviationG(td2, P) : td2);
    write(m22, D1);
    write(m29, D1);
    if (!withG) write(m10, internalUpperDeviation(number(m50), td1));

    // With H the key is the upper deviation as written; with G the bare TD2, held in single precision.
    const std::optional<PlugGaugeTolerances> gauge =
        withG ? plugGaugeTolerances(toSingle(td2)) : plugGaugeTolerances(number(m8));
    // A TD2 outside the gauge table has no plug gauges (gauges of tolerance 0 would be wrong): the
    // thread itself is still shown, and the gauge frame is emptied at the end.
    if (gauge) {
        const PlugGaugeTolerances& t = *gauge;
        const double ei =
            withG ? micrometresToMm(isoFundamentalDeviation(InternalPosition::G, P)) : number(m50);
        const double goMajor = goPlugMajorDiameter(D, ei, t);
        const double goPitch = goPlugPitchDiameter(D2, ei, t);
        const double notGoMajor = notGoPlugMajorDiameter(D2, number(m8), t, P);
        const double notGoPitch = notGoPlugPitchDiameter(D2, number(m8), t);
        // Each plug's M by its own crest and root (its minor diameter as shown): the NOT GO plug,
        // truncated near its pitch line, refuses wires that measure the GO plug.
        FrameWires wires(P, wire);
        const bool goMeasured =
            wires.measuresGauge("通规", SixtyDegreeProfile, {goMajor, goPitch, number(m22)});
        const bool notGoMeasured =
            wires.measuresGauge("止规", SixtyDegreeProfile, {notGoMajor, notGoPitch, number(m29)});
        write(m18, goPitch);
        write(m25, notGoPitch);
        write(m19, plugPitchDiameterTolerance(t));
        write(m26, plugPitchDiameterTolerance(t));
        ui::writeText(m20,
                      goMeasured ? defaultNumberText(plugOverWire(number(m18), P, wire)) : std::string());
        ui::writeText(m27,
                      notGoMeasured ? defaultNumberText(plugOverWire(notGoPitch, P, wire)) : std::string());
        thread_frames::showWireNote(WireNote1, wires.note());
        write(m16, goMajor);
        write(m23, notGoMajor);
        write(m17, plugMajorDiameterTolerance(t));
        write(m24, plugMajorDiameterTolerance(t));
        write(m21, plugWearLimit(number(m18), t.tpl, t.wgo));
        write(m28, plugWearLimit(number(m25), t.tpl, t.wng));
    }

    // With G, EI enters the minor-diameter deviation as its micrometres rounded to three decimals.
    write(m10, withG ? isoInternalMinorUpperDeviationG(td1, P) : internalUpperDeviation(number(m50), td1));

    write(m14, profileHeight(P));
    ui::formatOwnText({m7}, "0.000");
    ui::formatOwnText({m8}, "+0.000");
    ui::formatOwnText({m9}, "0.000");
    ui::formatOwnText({m10}, "+0.000");
    ui::formatOwnText({m13, m14, m15}, "0.00");
    ui::formatOwnText({m16, m17, m18, m19, m20, m21, m22, m23, m24, m25, m26, m27, m28, m29}, "0.000");
    ui::formatOwnText({m50, m51}, "+0.000");
    if (!withG) {
        ui::writeText(m50, "0");
        ui::writeText(m51, "0");
    }
    if (!gauge) {
        std::vector<QWidget*> gauges = ui::resultBoxes(plugGaugeFrame);
        gauges.push_back(WireNote1);
        ui::emptyAndStop(gauges, NoThreadDataMessage);
    }
}

}  // namespace varnuk
