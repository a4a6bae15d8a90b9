/*
 * Builds the controls of the external-thread tab and, on a press of its compute button, works out
 * the thread, its over-wire value and its two ring gauges. The build step lays out frames row by
 * row and keeps a pointer to each box a later step needs. A press checks the inputs, looks up the
 * tolerances, writes unrounded results, derives the gauges from them and only then rounds what is
 * shown. The text boxes are the shared state: later steps read es, the pitch diameter and the
 * reduction back from them, so the order of steps matters. A failed table lookup ends the press
 * through noThreadDataOn, which empties the stale results.
 */
#include "threads/metric/standard_metric_window.h"

#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/calculation_stop.h"
#include "common/checked.h"
#include "common/numbers.h"
#include "threads/metric/metric_deviations.h"
#include "threads/metric/metric_lead_angle.h"
#include "threads/metric/metric_profile.h"
#include "threads/metric/ring_gauges.h"
#include "threads/metric/standard_metric_frames.h"
#include "threads/metric/tolerance_tables.h"
#include "threads/shared/frame_wires.h"
#include "threads/shared/measuring_wires.h"
#include "threads/shared/thread_frames.h"
#include "threads/shared/thread_stops.h"
#include "threads/shared/three_wire.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk {

using namespace standard_metric_layout;
using ui::Twips;
using ui::grid::BoxHeight;
using ui::grid::FirstRow;
using ui::grid::LabelHeight;

namespace {

// The upper band of tab 0: the result frames between the input column and the right-hand column.
constexpr int ResultFrameLeft = 4440;
// The result frame ends at 4440 + 3600 = 8040, so this left edge leaves a gap of 120. Changing
// ResultFrameWidth means moving this too.
constexpr int OverWireFrameLeft = 8160;
constexpr int ResultFrameWidth = 3600;
// The lower band: the two ring-gauge frames side by side.
constexpr int GoRingFrameLeft = 120;
// Follows from the GO frame: 120 + 7320 = 7440, plus a gap of 120.
constexpr int NotGoRingFrameLeft = 7560;
constexpr int RingFrameWidth = 7320;
// One gauge row has to hold the size and the working line under it. The operand boxes start 630
// below the row top, which leaves 390 for the box and the gap to the next row.
constexpr int GaugeRowPitch = 1020;
// The order is label left, label width, box left, box width. The size box ends at 1320 + 1020 =
// 2340, just before the "+" of the tolerance at 2370.
constexpr ui::RowColumns GaugeColumns{ui::grid::Margin, 1200, 1320, 1020};
// "+" and the tolerance of a gauge size after its limit box.
constexpr ui::RowColumns GaugeToleranceColumns{2370, 180, 2580, 840};
// The blank of a ring gauge beside the major-diameter row: its outer diameter and its width.
constexpr ui::RowColumns BlankOuterColumns{3720, 780, 4500, 780};
// The last box of the blank ends at 5940 + 780 = 6720, inside the ring frame's width of 7320.
constexpr ui::RowColumns BlankWidthColumns{5520, 420, 5940, 780};
// A working line stands under its size: symbol labels over the operand boxes.
constexpr int TermSymbolDrop = 375;
constexpr int TermBoxDrop = 630;
constexpr int TermBoxWidth = 900;
// Distance between the left edges of neighbouring operands. With boxes 900 wide it leaves 240 for
// an operator. The longest line has five operands, so it ends at 1320 + 4 * 1140 + 900 = 6780,
// still inside the frame of 7320.
constexpr int TermPitch = 1140;
constexpr int OperatorWidth = 180;

int gaugeRow(int n) {
    return ui::grid::rowTop(n, GaugeRowPitch);
}

// One operand of a working line: its box, the symbol over it and the operator label before it.
struct Term {
    // The box name is plain Latin-1, while symbol and operator are decoded as UTF-8 because they
    // may hold Chinese text.
    const char* box;
    const char* symbol;
    // An empty string, not null, means "no operator": workingLine reads the first character
    // without a null test. Symbols that carry their own sign, such as "-ZR", leave it empty.
    const char* before = "";
};

// A working line under the gauge size of row `row`: "=" and the operands left to right.
std::vector<ui::TextBox*> workingLine(QWidget* frame, int row, std::initializer_list<Term> terms) {
    const int symbolTop = row + TermSymbolDrop;
    const int boxTop = row + TermBoxDrop;
    const int operatorGap = TermPitch - TermBoxWidth;
    // "=" stands in the gap before the first operand, 210 left of its box. An operator on the
    // first term would land on the same spot, so callers give `before` only from the second term
    // on.
    ui::rowLabel(frame, QStringLiteral("="), GaugeColumns.boxLeft - operatorGap + 30, boxTop, OperatorWidth);
    std::vector<ui::TextBox*> boxes;
    int left = GaugeColumns.boxLeft;
    for (const Term& term : terms) {
        if (*term.before) {
            ui::rowLabel(frame, QString::fromUtf8(term.before), left - operatorGap + 30, boxTop,
                         OperatorWidth);
        }
        ui::label(frame, QString(), QString::fromUtf8(term.symbol),
                  {left, symbolTop, TermBoxWidth, LabelHeight});
        boxes.push_back(
            ui::textBox(frame, QString::fromLatin1(term.box), {left, boxTop, TermBoxWidth, BoxHeight}));
        left += TermPitch;
    }
    // The boxes come back in the order of the terms. Callers assign them to members by index, so
    // inserting or reordering a term means renumbering those assignments.
    return boxes;
}

// A gauge size: its label and its limit box.
ui::TextBox* gaugeSize(QWidget* frame, int row, const QString& caption, const char* name) {
    return ui::labelledBox(frame, QString::fromLatin1(name), caption, row, GaugeColumns);
}

ui::TextBox* gaugeTolerance(QWidget* frame, int row, const char* name) {
    return ui::labelledBox(frame, QString::fromLatin1(name), QStringLiteral("+"), row, GaugeToleranceColumns);
}

// The blank of a ring gauge beside the major-diameter row, which has no tolerance box.
std::pair<ui::TextBox*, ui::TextBox*> ringBlank(QWidget* frame, const char* outerName,
                                                const char* widthName) {
    const int row = gaugeRow(0);
    // The outer diameter comes first and the width second; callers unpack the pair with std::tie
    // in that order.
    return {ui::labelledBox(frame, QString::fromLatin1(outerName), QStringLiteral("毛坯外径"), row,
                            BlankOuterColumns),
            ui::labelledBox(frame, QString::fromLatin1(widthName), QStringLiteral("宽度"), row,
                            BlankWidthColumns)};
}

// Every text box of a tab page but its inputs shows a result, and so does the page's text area.
float single(double constant) {
    // Thresholds must be narrowed like the pitch they are compared with. As a float, 0.35 is about
    // 0.34999999, which is less than the double 0.35, so a comparison with the double would turn
    // away the pitch 0.35 itself.
    return static_cast<float>(constant);
}

}  // namespace

Form15::Form15()
    : Window(Name, QStringLiteral("15.标准-米制普通螺纹(执行GB2003标准)"), WindowWidth, windowHeight()) {
    SSTab1 = ui::tabDialog(this, QStringLiteral("SSTab1"), tabArea());
    // The order of the addPage calls fixes the tab numbers: external 0, internal 1, check plugs 2.
    // setCurrentIndex below relies on it.
    externalPage = SSTab1->addPage(QStringLiteral("外螺纹参数(米制普通螺纹)"));
    internalPage = SSTab1->addPage(QStringLiteral("内螺纹参数(米制普通螺纹)"));
    checkPlugPage = SSTab1->addPage(QStringLiteral("校对螺纹塞规参数"));
    // The build methods fill the control pointers, which have no initial value. They must run
    // before the default buttons and the tab order are set, since both use those pointers.
    buildExternalTab(externalPage);
    buildInternalTab(internalPage);
    buildCheckPlugTab(checkPlugPage);
    SSTab1->setCurrentIndex(1);

    // Enter in a tab's input computes that tab; Tab runs through its inputs, its buttons, then its
    // results.
    setDefaultButton(Command3, externalPage);
    setDefaultButton(Command1, internalPage);
    setDefaultButton(Command6, checkPlugPage);
    ui::readingTabOrder(externalPage, ui::resultBoxes(externalPage, {txtd, txte, Text4}));
    ui::readingTabOrder(internalPage, ui::resultBoxes(internalPage, {txta, txtb, m1}));
    ui::readingTabOrder(checkPlugPage, ui::resultBoxes(checkPlugPage, {txtZ, txtX, Text19}));
}

void Form15::load() {
    // Presets tolerance class 6h for the external thread, 4h for the check plugs and grade 6 for
    // the internal thread. Diameters and pitches get no preset.
    Combo1->put("6");
    Combo2->put("h");
    Combo5->put("4");
    Combo3->put("h");
    Combo4->put("6");
    txtd02->put(DefaultWireSize);
    txtd01->put(DefaultWireSize);
    txtd03->put(DefaultWireSize);
}

void Form15::buildExternalTab(QWidget* page) {
    const thread_frames::BestWireBoxes bestWire = thread_frames::bestWireFrame(
        page, {QStringLiteral("Frame1"), QStringLiteral("Text4"), QStringLiteral("Text3")}, BestWireFrame,
        BestWireColumns);
    Text4 = bestWire.pitch;
    Text3 = bestWire.wire;

    // The frames named Frame3 on this tab are told apart by their index: 9 inputs, 10 buttons, 11
    // results, 13 over-wire values.
    const thread_frames::ThreadInputs inputs =
        thread_frames::threadInputFrame(page,
                                        {ui::arrayName("Frame3", 9), QStringLiteral("txtd"),
                                         QStringLiteral("txte"), QStringLiteral("txtd01")},
                                        inputFrameLayout(QStringLiteral("公称直径M")));
    txtd = inputs.diameter;
    txte = inputs.pitch;
    txtd01 = inputs.wire;

    auto* Frame2 =
        ui::frame(page, QStringLiteral("Frame2"), QStringLiteral("选择公差及偏差"), toleranceFrame());
    // computeExternalThread parses the chosen text against this same item list, so the offered
    // grades and the accepted ones stay in step.
    Combo1 = ui::labelledCombo(Frame2, QStringLiteral("Combo1"), {}, FirstRow, GradeColumns,
                               itemList(ExternalGradeItems));
    Combo2 = ui::labelledCombo(Frame2, QStringLiteral("Combo2"), {}, FirstRow, SecondChoiceColumns,
                               itemList(ExternalPositionItems));

    auto* results = ui::frame(page, ui::arrayName("Frame3", 11), QStringLiteral("外螺纹参数"),
                              upperBandFrame(ResultFrameLeft, ResultFrameWidth));
    ui::DeviationRow row =
        ui::deviationRow(results, QStringLiteral("大径"), resultRow(0), ResultColumns, QStringLiteral("mm3"),
                         QStringLiteral("mm4"), QStringLiteral("mm5"));
    // `row` is reused for the next line of the frame, so its three boxes have to be stored before
    // it is assigned again.
    mm3 = row.value, mm4 = row.upper, mm5 = row.lower;
    row = ui::deviationRow(results, QStringLiteral("中径"), resultRow(1), ResultColumns,
                           QStringLiteral("mm6"), QStringLiteral("mm7"), QStringLiteral("mm8"));
    mm6 = row.value, mm7 = row.upper, mm8 = row.lower;
    // The minor diameter has an upper limit only, hence one box and no deviations.
    mm9 = ui::labelledBox(results, QStringLiteral("mm9"), QStringLiteral("小径:≤"),
                          resultRow(2) + ResultValueDrop, ResultValueColumns);

    auto* overWire = ui::frame(page, ui::arrayName("Frame3", 13), QStringLiteral("外螺纹三针测量M值"),
                               upperBandFrame(OverWireFrameLeft, ResultFrameWidth));
    row = ui::deviationRow(overWire, QStringLiteral("M值"), resultRow(0), ResultColumns,
                           QStringLiteral("mm10"), QStringLiteral("mm11"), QStringLiteral("mm12"));
    mm10 = row.value, mm11 = row.upper, mm12 = row.lower;
    Text120 = ui::labelledBox(overWire, QStringLiteral("Text120"), QStringLiteral("螺纹升角"),
                              resultRow(1) + ResultValueDrop, ResultValueColumns);
    // The third row holds notes instead of values: two lines about the lead angle, then the wire
    // note 60 below them.
    constexpr int leadAngleNoteTop = resultRow(2) + 60;
    ui::label(overWire, QString(),
              QStringLiteral("注：螺纹升角>3度时应用<多线螺纹、大螺旋角螺纹三针测量M值计算>"),
              {ui::grid::Margin, leadAngleNoteTop, 3360, 2 * LabelHeight});
    WireNote0 = thread_frames::wireNote(
        overWire, QStringLiteral("WireNote0"),
        {ui::grid::Margin, leadAngleNoteTop + 2 * LabelHeight + 60, 3360, LabelHeight});

    const thread_frames::CommandButtons commands =
        thread_frames::commandFrame(page,
                                    {ui::arrayName("Frame3", 10), QStringLiteral("Command3"),
                                     QStringLiteral("Command4"), QStringLiteral("Command8")},
                                    commandFrameArea());
    Command3 = commands.compute;
    Command4 = commands.clear;
    Command8 = commands.print;

    auto* Frame7 = ui::frame(page, QStringLiteral("Frame7"), QStringLiteral("通端--环规参数及计算过程"),
                             lowerBandFrame(GoRingFrameLeft, RingFrameWidth));
    Text1 = gaugeSize(Frame7, gaugeRow(0), QStringLiteral("大径:≥"), "Text1");
    std::tie(Text17, Text6) = ringBlank(Frame7, "Text17", "Text6");
    // `line` is reused for each working line below, so its boxes are copied into members before
    // the next call replaces the vector.
    auto line = workingLine(Frame7, gaugeRow(0),
                            {{"Text25", "大径"}, {"Text26", "上偏差", "+"}, {"Text27", "TPL", "+"}});
    Text25 = line[0], Text26 = line[1], Text27 = line[2];
    Text2 = gaugeSize(Frame7, gaugeRow(1), QStringLiteral("中径:"), "Text2");
    Text7 = gaugeTolerance(Frame7, gaugeRow(1), "Text7");
    // Signs and factors stand in the symbols, not in the boxes: under "-0.5*TR" the box shows the
    // whole TR. writeWorkingLines depends on this and writes the table values as they are.
    line = workingLine(Frame7, gaugeRow(1),
                       {{"Text28", "中径"}, {"Text29", "+上偏差"}, {"Text30", "-ZR"}, {"Text33", "-0.5*TR"}});
    Text28 = line[0], Text29 = line[1], Text30 = line[2], Text33 = line[3];
    Text5 = gaugeSize(Frame7, gaugeRow(2), QStringLiteral("小径:"), "Text5");
    Text8 = gaugeTolerance(Frame7, gaugeRow(2), "Text8");
    line = workingLine(Frame7, gaugeRow(2),
                       {{"Text34", "小径"}, {"Text35", "上偏差", "+"}, {"Text36", "-0.5*TR"}});
    Text34 = line[0], Text35 = line[1], Text36 = line[2];
    Text9 = gaugeSize(Frame7, gaugeRow(3), QStringLiteral("中径磨损偏差"), "Text9");
    line = workingLine(Frame7, gaugeRow(3), {{"Text37", "WGO"}, {"Text38", "0.5*TR", "+"}});
    Text37 = line[0], Text38 = line[1];

    auto* Frame8 = ui::frame(page, QStringLiteral("Frame8"), QStringLiteral("止端--螺纹环规及计算过程"),
                             lowerBandFrame(NotGoRingFrameLeft, RingFrameWidth));
    Text16 = gaugeSize(Frame8, gaugeRow(0), QStringLiteral("大径:≥"), "Text16");
    std::tie(Text18, Text13) = ringBlank(Frame8, "Text18", "Text13");
    // `cc` is more than an operand on display. computeExternalThread writes the reduction into it
    // and writeRingGauges reads it back for the calculation.
    line = workingLine(Frame8, gaugeRow(0),
                       {{"Text40", "大径"}, {"Text41", "+上偏差"}, {"Text42", "+TPL"}, {"cc", "-减少量"}});
    Text40 = line[0], Text41 = line[1], Text42 = line[2], cc = line[3];
    Text15 = gaugeSize(Frame8, gaugeRow(1), QStringLiteral("中径:"), "Text15");
    Text12 = gaugeTolerance(Frame8, gaugeRow(1), "Text12");
    line = workingLine(Frame8, gaugeRow(1),
                       {{"Text44", "中径"}, {"Text45", "+上偏差"}, {"Text46", "-公差"}, {"Text47", "-TR"}});
    Text44 = line[0], Text45 = line[1], Text46 = line[2], Text47 = line[3];
    Text14 = gaugeSize(Frame8, gaugeRow(2), QStringLiteral("小径:"), "Text14");
    Text11 = gaugeTolerance(Frame8, gaugeRow(2), "Text11");
    line = workingLine(Frame8, gaugeRow(2),
                       {{"Text48", "中径"},
                        {"Text49", "上偏差"},
                        {"Text50", "-公差"},
                        {"Text51", "-1.5*TR"},
                        {"Text69", "-2*F1"}});
    Text48 = line[0], Text49 = line[1], Text50 = line[2], Text51 = line[3], Text69 = line[4];
    Text10 = gaugeSize(Frame8, gaugeRow(3), QStringLiteral("中径磨损偏差"), "Text10");

    ui::onClick(Command3, [this] { computeExternalThread(); });
    // Own tab only: the check-plug tab's tolerance boxes belong to that tab's clear. The note goes with
    // the M it explains.
    ui::clearTab(Command4, {txtd,   txte,   mm3,    mm4,     mm5,      mm6,    mm7,    mm8,    mm9,    mm10,
                            mm11,   mm12,   cc,     Text1,   Text2,    Text5,  Text6,  Text7,  Text8,  Text9,
                            Text10, Text11, Text12, Text13,  Text14,   Text15, Text16, Text17, Text18, Text25,
                            Text26, Text27, Text28, Text29,  Text30,   Text33, Text34, Text35, Text36, Text37,
                            Text38, Text40, Text41, Text42,  Text44,   Text45, Text46, Text47, Text48, Text49,
                            Text50, Text51, Text69, Text120, WireNote0});
    ui::printWindow(Command8, this);
}

void Form15::computeExternalThread() {
    const double d = ui::requireSize(txtd, "请输入公称直径");
    // The pitch is held in single precision for the whole press: keys, thresholds and formulas.
    const float P = toSingle(ui::requireSize(txte, "请输入螺距"));
    // The same value widened, not the text parsed again, so the double formulas and the
    // single-precision table lookups work with one pitch.
    const double p = P;
    // The wire with the other inputs: a bad wire stops before anything of this press is written.
    const double wire = ui::requireNumber(txtd01);
    requireSixtyDegreeCore(d, p, "请输入公称直径");

    // Writes mm4 first of all results. The stops that follow therefore name mm4 among the boxes to
    // keep, as it already belongs to the thread now entered.
    const TolerancePosition position = writeFundamentalDeviation(P);
    const std::optional<ToleranceGrade> grade = toleranceGradeFromText(Combo1->str(), ExternalGradeItems);
    if (!grade) noThreadDataOn(externalPage, {txtd, txte, Text4, Text3, mm4});
    // The last step that can end the press for want of table data. The results below are written
    // only once deviation, tolerances and gauge row have all been found.
    const GradeTolerances tolerances = lookUpGradeTolerances(*grade, d, P);
    // A thread without a reduction needs a readable 0 here, because writeRingGauges parses this
    // box as a number.
    ui::writeText(cc, "0");
    if (const auto reduction = notGoRingReduction(position, *grade, d, P)) ui::writeNumber(cc, *reduction);

    // es is read back from its box wherever a formula needs it.
    const auto upperDeviation = [this] { return strictNumber(mm4->str()); };
    ui::writeNumber(mm3, d);
    // The tolerance comes in as a negative number. For example, es -0.032 with a tolerance of
    // 0.236 gives a lower deviation of -0.268.
    ui::writeNumber(mm5, externalLowerDeviation(upperDeviation(), tolerances.minusTd));
    // Written unrounded on purpose: M and the ring gauges read this box back. For d = 10 and pitch
    // 1.5 it holds about 9.02572 and becomes 9.026 only in the formatting step below.
    ui::writeNumber(mm6, MetricBasicProfile::pitchDiameter(d, p));
    // One fundamental deviation serves both diameters, so the pitch diameter takes over the major
    // diameter's upper deviation.
    ui::writeText(mm7, mm4->str());
    ui::writeNumber(mm8, externalLowerDeviation(upperDeviation(), tolerances.minusTd2));
    ui::writeNumber(mm9, MetricBasicProfile::minorDiameter(d, p));
    // M on the unrounded pitch diameter just written. A wire that cannot measure this pitch gives
    // no M, nor limits of M, and the note names the wires that do.
    FrameWires wires(p, wire);
    const bool measurable = wires.measures(SixtyDegreeProfile);
    ui::writeText(
        mm10, measurable ? defaultNumberText(MetricBasicProfile::overWireM(strictNumber(mm6->str()), wire, p))
                         : std::string());
    // Derived from the texts of mm7 and mm8, so both must be filled first and not yet be rounded.
    const DeviationTexts mDeviations = mValueDeviations({mm7->str(), mm8->str()});
    ui::writeText(mm11, measurable ? mDeviations.upper : std::string());
    ui::writeText(mm12, measurable ? mDeviations.lower : std::string());
    thread_frames::showWireNote(WireNote0, wires.note());
    // Has to run after mm4, mm6 and cc are written and before they are cut to three decimals, or
    // the gauge limits would be computed from rounded values.
    writeRingGauges(d, p, tolerances.minusTd2, tolerances.gauge);

    // Replaces the text in the boxes themselves, so code after this point can read only the
    // rounded values. The working-line boxes are not listed, since they are formatted as they are
    // written.
    ui::formatOwnText({mm4,   mm5,   mm6,   mm7,   mm8,   cc,     mm9,    mm10,   mm11,   mm12,   Text1,
                       Text2, Text5, Text7, Text8, Text9, Text10, Text11, Text12, Text14, Text15, Text16},
                      "0.000");
    // Runs before the two formatting steps below. It reads mm3 before that box gets its own
    // pattern, and it fills the upper-deviation operands that are then shortened to "0" for
    // position h.
    writeWorkingLines(p, tolerances.minusTd2, tolerances.gauge);
    writeRingBlanks(d, P);

    // A zero deviation reads "0" where other positions show three decimals.
    if (position == TolerancePosition::h) {
        // The pattern "0" rounds to a whole number, so it is used only where es is zero. At
        // another position a deviation such as -0.026 would lose its digits.
        ui::formatOwnText({mm4, mm7, mm11, Text26, Text29, Text35, Text41, Text45, Text49}, "0");
    }
    ui::formatOwnText(mm3, d > 1 ? "0.0" : "0");

    // The lead angle depends on the diameter and pitch alone, so it is shown even when the chosen
    // wire gives no M.
    ui::writeNumber(Text120, standardMetricLeadAngle(d, p));
    ui::formatOwnText(Text120, "0.000");
}

void Form15::noThreadDataOn(QWidget* page, std::initializer_list<QWidget*> kept, const std::string& message) {
    // The boxes are collected from the page itself, so a result box added later is emptied here
    // without being listed, unlike in the list of the clear button. The wire note is a label
    // rather than a text box and is added by hand.
    std::vector<QWidget*> stale = ui::resultBoxes(page, kept);
    // The page's note spoke of the earlier thread's M.
    stale.push_back(page == externalPage ? WireNote0 : page == internalPage ? WireNote1 : WireNote2);
    // Control does not come back from here. Callers rely on that: they test an optional or a
    // pointer, call this method on failure and use the value right after without an else branch.
    ui::emptyAndStop(stale, message);
}

TolerancePosition Form15::writeFundamentalDeviation(float pitch) {
    const std::optional<TolerancePosition> position = externalPositionFromText(Combo2->str());
    // mm4 is not kept in the stops of this method, as it still holds the es of an earlier thread.
    // Text3 and Text4 belong to the best-wire frame and stay.
    if (!position) noThreadDataOn(externalPage, {txtd, txte, Text4, Text3});
    // The limits themselves are allowed: position e starts at pitch 0.5 and f at 0.35. These two
    // tests come before the lookup so that the user reads the reason instead of the general
    // message.
    if (*position == TolerancePosition::e && pitch < single(0.5))
        noThreadDataOn(externalPage, {txtd, txte, Text4, Text3}, "螺距<0.5,基本偏差e级的螺纹无参数");
    if (*position == TolerancePosition::f && pitch < single(0.35))
        noThreadDataOn(externalPage, {txtd, txte, Text4, Text3}, "螺距<0.35,基本偏差f级的螺纹无参数");
    const std::optional<double> es = fundamentalDeviation(*position, pitch);
    if (!es) noThreadDataOn(externalPage, {txtd, txte, Text4, Text3});
    // es goes into the box unrounded; computeExternalThread and writeRingGauges take it from
    // there.
    ui::writeNumber(mm4, *es);
    return *position;
}

Form15::GradeTolerances Form15::lookUpGradeTolerances(ToleranceGrade grade, double d, float pitch) {
    // Grade 8 has no major-diameter tolerance below pitch 0.8: its column is empty there.
    const std::optional<double> td = majorDiameterTolerance(grade, pitch);
    // Two separate grounds for stopping: the pitch has no major-diameter tolerance in this grade,
    // or the combination of grade, diameter and pitch is ruled out although the tolerance exists.
    if (!td || externalGradeHasNoParameters(grade, d, pitch))
        noThreadDataOn(externalPage, {txtd, txte, Text4, Text3, mm4});
    // Unlike the major-diameter tolerance, this one depends on the diameter as well as the pitch.
    // It also picks the ring-gauge row below.
    const std::optional<double> td2 = pitchDiameterTolerance(grade, d, pitch);
    if (!td2) noThreadDataOn(externalPage, {txtd, txte, Text4, Text3, mm4});
    // Every Td2 of the tables lies in a ring-gauge band; a thread outside them would have no gauges.
    const RingGaugeTolerances* gauge = ringGaugeTolerances(*td2);
    if (!gauge) noThreadDataOn(externalPage, {txtd, txte, Text4, Text3, mm4});
    // The tolerances change sign here, 0.132 becoming -0.132, so later formulas add them. The
    // gauge row is copied into the result, so callers do not hold the table pointer.
    return {lowerDeviationOf(*td), lowerDeviationOf(*td2), *gauge};
}

void Form15::writeRingGauges(double d, double pitch, double minusTd2, const RingGaugeTolerances& gauge) {
    RingGaugeInputs in{};
    in.d = d;
    // Reads the boxes, not parameters: mm4, mm6 and cc must hold this press's unrounded values
    // when the method is called.
    in.es = strictNumber(mm4->str());
    in.d2 = strictNumber(mm6->str());
    // The calculation receives the pitch diameter twice, exact and as the user sees it, for
    // example 9.02572 and 9.026.
    in.d2Rounded = strictNumber(formatNumber(mm6->str(), "0.000"));
    // Computed again from d and the pitch with the formula that filled mm9, so this input does not
    // depend on that box.
    in.d1 = MetricBasicProfile::minorDiameter(d, pitch);
    in.minusTd2 = minusTd2;
    in.pitch = pitch;
    in.reduction = strictNumber(cc->str());
    in.gauge = gauge;
    const RingGaugeLimits limits = ringGaugeLimits(in);
    ui::writeNumber(Text1, limits.goMajor);
    ui::writeNumber(Text2, limits.goPitch);
    ui::writeNumber(Text5, limits.goMinor);
    ui::writeNumber(Text7, limits.goPitchTolerance);
    ui::writeNumber(Text8, limits.goMinorTolerance);
    ui::writeNumber(Text9, limits.goWear);
    ui::writeNumber(Text10, limits.notGoWear);
    ui::writeNumber(Text11, limits.notGoMinorTolerance);
    ui::writeNumber(Text12, limits.notGoPitchTolerance);
    ui::writeNumber(Text14, limits.notGoMinor);
    ui::writeNumber(Text15, limits.notGoPitch);
    ui::writeNumber(Text16, limits.notGoMajor);
}

void Form15::writeWorkingLines(double pitch, double minusTd2, const RingGaugeTolerances& gauge) {
    // Formats a copy of the text and leaves the source box as it is, so the operands match the
    // three decimals of the results above them.
    const auto shown = [](ui::TextBox* from) { return formatNumber(from->str(), "0.000"); };
    ui::writeText(Text25, formatNumber(mm3->str(), "0.00"));
    ui::writeText(Text26, shown(mm7));
    ui::writeNumber(Text27, gauge.TPL, "0.000");
    ui::writeText(Text28, shown(mm6));
    ui::writeText(Text29, shown(mm4));
    ui::writeNumber(Text30, gauge.ZR, "0.000");
    ui::writeNumber(Text33, gauge.TR, "0.000");
    ui::writeText(Text34, shown(mm9));
    ui::writeText(Text35, shown(mm4));
    // The whole TR, as in Text33, Text38, Text47 and Text51; the factor 0.5 or 1.5, where there is
    // one, is in the symbol over the box.
    ui::writeNumber(Text36, gauge.TR, "0.000");
    ui::writeNumber(Text37, gauge.WGO, "0.000");
    ui::writeNumber(Text38, gauge.TR, "0.000");
    ui::writeText(Text40, shown(mm3));
    ui::writeText(Text41, shown(mm4));
    ui::writeNumber(Text42, gauge.TPL, "0.000");
    ui::writeText(Text44, shown(mm6));
    ui::writeText(Text45, shown(mm4));
    ui::writeNumber(Text46, minusTd2, "0.000");
    ui::writeNumber(Text47, gauge.TR, "0.000");
    ui::writeText(Text48, shown(mm6));
    ui::writeText(Text49, shown(mm4));
    ui::writeNumber(Text50, minusTd2, "0.000");
    ui::writeNumber(Text51, gauge.TR, "0.000");
    // A single F1; the doubling is in the symbol "-2*F1".
    ui::writeNumber(Text69, MetricBasicProfile::f1(pitch), "0.000");
}

void Form15::writeRingBlanks(double d, float pitch) {
    // A null row means the table has no blank for this diameter and pitch. That does not stop the
    // press: the gauges stay and only the blank boxes are left empty.
    if (const RingGaugeBlankRow* blank = ringGaugeBlank(d, pitch)) {
        ui::writeText(Text17, defaultNumberText(blank->outerDiameter));
        ui::writeText(Text6, defaultNumberText(blank->goWidth));
        ui::writeText(Text13, defaultNumberText(blank->notGoWidth));
    } else {
        // No earlier thread's blank may stand beside this thread's gauges.
        ui::writeText(Text17, "");
        ui::writeText(Text6, "");
        ui::writeText(Text13, "");
    }
    // Both rings share one outer diameter and differ in width. Copying after the branch also
    // carries over the empty text when there is no blank.
    ui::writeText(Text18, Text17->str());
}

}  // namespace varnuk
