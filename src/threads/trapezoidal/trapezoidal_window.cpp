#include "threads/trapezoidal/trapezoidal_window.h"

#include <QStringList>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "threads/shared/frame_wires.h"
#include "threads/shared/measuring_wires.h"
#include "threads/shared/thread_frames.h"
#include "threads/shared/thread_stops.h"
#include "threads/shared/three_wire.h"
#include "threads/trapezoidal/trapezoidal_drawings.h"
#include "threads/trapezoidal/trapezoidal_frames.h"
#include "threads/trapezoidal/trapezoidal_gauges.h"
#include "threads/trapezoidal/trapezoidal_over_wire.h"
#include "threads/trapezoidal/trapezoidal_profile.h"
#include "threads/trapezoidal/trapezoidal_series.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk {

using namespace trapezoidal_layout;
using namespace trapezoidal;
using ui::grid::BoxHeight;
using ui::grid::FirstRow;
using ui::grid::LabelHeight;
using ui::grid::Margin;

namespace {

// The results of the upper band: the thread's limits, its over-wire value and its lead angle.
constexpr ui::DeviationColumns ResultColumns{Margin, 600, 780, 1500, 2460, 1200};
constexpr int ResultRowPitch = 690;
// The over-wire frame beside them: M with its limits, and under them the note that names the wires
// which measure where the chosen one cannot.
constexpr int OverWireLeft = RightLeft + 4920;
constexpr int OverWireWidth = RightWidth - 4920;
constexpr int WireNoteTop = FirstRow + ui::DeviationRowHeight + 15;
constexpr int OverWireHeight = WireNoteTop + LabelHeight + 120;

// A ring frame's rows: the caption over its result box at the left, the tolerance box at its upper
// right, then "=" and the worked line.
constexpr int RingRowPitch = 660;
constexpr int RingFirstRow = 300;
constexpr int RingBoxDrop = 270;
constexpr int RingResultWidth = 1200;
constexpr int RingToleranceLeft = 1380;
constexpr int RingToleranceWidth = 900;
constexpr int RingEqualsLeft = 2460;
constexpr int RingTermsLeft = 2700;
constexpr int TermBoxWidth = 1080;
constexpr int TermAbovePitch = 1380;
constexpr int TermLabelWidth = 780;
constexpr int TermBesidePitch = TermLabelWidth + 60 + TermBoxWidth + 120;
constexpr int F1LineDrop = 360;
// The NOT GO ring frame closes the tab's right-hand side; the profile sketch ends level with it.
constexpr ui::Twips NotGoRingFrame{RightLeft, 6225, RightWidth, 3375};
constexpr int SketchTop = 7380;

int ringRow(int n, int extra = 0) {
    return RingFirstRow + n * RingRowPitch + extra;
}

struct Term {
    const char* box;
    const char* symbol;
};

enum class TermLabels { Above, Before };

// "=" and the operand boxes of a worked line, each with its symbol above it or just before it.
std::vector<ui::TextBox*> workedLine(QWidget* frame, int rowTop, TermLabels labels,
                                     std::initializer_list<Term> terms, bool equals = true) {
    const int boxTop = rowTop + RingBoxDrop;
    if (equals) ui::rowLabel(frame, QStringLiteral("="), RingEqualsLeft, boxTop, 180);
    std::vector<ui::TextBox*> boxes;
    int left = RingTermsLeft;
    for (const Term& term : terms) {
        const QString symbol = QString::fromUtf8(term.symbol);
        if (labels == TermLabels::Above) {
            ui::label(frame, QString(), symbol, {left, rowTop, TermBoxWidth, LabelHeight});
            boxes.push_back(
                ui::textBox(frame, QString::fromLatin1(term.box), {left, boxTop, TermBoxWidth, BoxHeight}));
            left += TermAbovePitch;
        } else {
            ui::rowLabel(frame, symbol, left, boxTop, TermLabelWidth);
            boxes.push_back(ui::textBox(frame, QString::fromLatin1(term.box),
                                        {left + TermLabelWidth + 60, boxTop, TermBoxWidth, BoxHeight}));
            left += TermBesidePitch;
        }
    }
    return boxes;
}

// A ring size: its caption over its result box.
ui::TextBox* ringSize(QWidget* frame, int rowTop, const QString& caption, const char* name) {
    ui::label(frame, QString(), caption, {Margin, rowTop, RingResultWidth + 60, LabelHeight});
    return ui::textBox(frame, QString::fromLatin1(name),
                       {Margin, rowTop + RingBoxDrop, RingResultWidth, BoxHeight});
}

// The tolerance of a ring size at its upper right, behind "+".
ui::TextBox* ringTolerance(QWidget* frame, int rowTop, const char* name) {
    ui::rowLabel(frame, QStringLiteral("+"), RingToleranceLeft, rowTop + 45, 150);
    return ui::textBox(frame, QString::fromLatin1(name),
                       {RingToleranceLeft + 180, rowTop + 45, RingToleranceWidth, BoxHeight});
}

QStringList seriesItems() {
    QStringList items;
    for (const char* item : TrSeriesList) items << QString::fromUtf8(item);
    return items;
}

}  // namespace

Form19::Form19()
    : Window(Name, QStringLiteral("19.米制梯形螺纹(执行GB2005标准)-可输入任意参数计算"), WindowWidth,
             windowHeight()) {
    SSTab1 = ui::tabDialog(this, QStringLiteral("SSTab1"), tabArea());
    externalPage = SSTab1->addPage(QStringLiteral("外螺纹参数(梯形螺纹牙形角30°)"));
    internalPage = SSTab1->addPage(QStringLiteral("内螺纹参数(梯形螺纹牙形角30°)"));
    buildExternalTab(externalPage);
    buildInternalTab(internalPage);
    SSTab1->setCurrentIndex(0);

    // Enter in a tab's input computes that tab; Tab runs through its inputs, its buttons, then its
    // results.
    setDefaultButton(Command2, externalPage);
    setDefaultButton(Command1, internalPage);
    ui::readingTabOrder(externalPage, ui::resultBoxes(externalPage, {t1, t2, Text15}));
    ui::readingTabOrder(internalPage, ui::resultBoxes(internalPage, {Text3, Text4, Text18}));
}

void Form19::load() {
    txtd01->put(DefaultWireSize);
    txtd02->put(DefaultWireSize);
    Combo1->put("1");
    Combo2->put("1");
}

// ------------------------------------------------------------------------------------------------
// Tab 0: the external thread

void Form19::buildExternalTab(QWidget* page) {
    buildExternalInputs(page);
    buildExternalResults(page);
    buildRingFrames(page);

    ui::onClick(Command2, [this] { computeExternalThread(); });
    ui::clearTab(
        Command5,
        {t3,     t5,     t6,     t7,     t9,     t8,     t34,    t17,     t16,     t18,     Text1,  Text10,
         Text70, Text24, Text39, Text32, Text23, Text22, Text5,  Text120, Text110, Text19,  Text20, Text25,
         Text26, Text28, Text29, Text30, Text33, Text36, Text34, Text37,  Text103, Text140, Text38, Text27,
         Text35, Text44, Text45, Text46, Text47, Text40, Text41, Text42,  Text43,  Text48,  Text51, Text69});
    ui::printWindow(Command4, this);
}

void Form19::buildExternalInputs(QWidget* page) {
    using ui::grid::rowTop;
    auto* inputs = ui::frame(page, ui::arrayName("Frame3", 0), QStringLiteral("输入螺纹尺寸(牙形角30°)"),
                             {Margin, 120, LeftColumnWidth, 2850});
    t1 = ui::labelledBox(inputs, QStringLiteral("t1"), QStringLiteral("公称直径Tr"), rowTop(0), InputColumns,
                         QStringLiteral("mm"));
    t2 = ui::labelledBox(inputs, QStringLiteral("t2"), QStringLiteral("螺距"), rowTop(1), InputColumns,
                         QStringLiteral("mm"));
    Combo1 = ui::labelledCombo(inputs, QStringLiteral("Combo1"), QStringLiteral("选择线数"), rowTop(2),
                               InputColumns, startCountItems());
    txtd01 = ui::labelledCombo(inputs, QStringLiteral("txtd01"), QStringLiteral("选择实际三针"), rowTop(3),
                               InputColumns, thread_frames::wireSizeItems(), QStringLiteral("mm"));
    ui::rowLabel(inputs, QStringLiteral("实际三针≥理论三针"), InputColumns.boxLeft, rowTop(4) - 45, 2700);
    const CommandRow commands = commandRow(inputs, {"Command5", "Command2", "Command4"}, 2280);
    Command5 = commands.clear;
    Command2 = commands.compute;
    Command4 = commands.print;

    auto* bestWire = ui::frame(page, QStringLiteral("Frame2"), QStringLiteral("理论三针直径计算"),
                               {Margin, 3090, LeftColumnWidth, ui::grid::frameHeight(2)});
    ui::helperPanel(bestWire);
    Text15 = ui::labelledBox(bestWire, QStringLiteral("Text15"), QStringLiteral("输入螺距"), rowTop(0),
                             InputColumns, QStringLiteral("mm/牙"));
    Text16 = ui::labelledBox(bestWire, QStringLiteral("Text16"), QStringLiteral("计算理论三针"), rowTop(1),
                             InputColumns, QStringLiteral("mm"));
    thread_frames::showBestWire(Text15, Text16, 30, 3.1415);

    ui::label(page, QString(), QStringLiteral("梯形螺纹标准系列(GB/T 5796.2)"),
              {Margin, 4470, LeftColumnWidth, LabelHeight});
    L1 = ui::listBox(page, QStringLiteral("L1"), {Margin, 4770, LeftColumnWidth, 2490}, seriesItems());

    // The sketch takes the column's width and the height down to the ring frames' foot, so that the
    // tooth reads and its two boxes stand on their dimension lines beside it.
    constexpr ui::Twips sketchFrame{Margin, SketchTop, LeftColumnWidth,
                                    NotGoRingFrame.top + NotGoRingFrame.height - SketchTop};
    auto* Frame6 = ui::frame(page, QStringLiteral("Frame6"), QStringLiteral("螺纹牙形"), sketchFrame);
    const trapezoidal_drawings::ToothSketchBoxes places =
        trapezoidal_drawings::externalToothSketch(Frame6, {0, 0, sketchFrame.width, sketchFrame.height});
    Text10 = ui::textBox(Frame6, QStringLiteral("Text10"), places.height);
    Text1 = ui::textBox(Frame6, QStringLiteral("Text1"), places.rootWidth);
    ui::selfFormatting(Text10, "0.00");
}

void Form19::buildExternalResults(QWidget* page) {
    auto* results = ui::frame(page, ui::arrayName("Frame3", 2), QStringLiteral("外螺纹参数"),
                              {RightLeft, 120, 4800, 2850});
    const auto options = optionRow(results, {{"Op7h", "7h"}, {"Op7e", "7e"}, {"Op8e", "8e"}, {"Op8c", "8c"}},
                                   780, FirstRow, 900);
    Op7h = options[0], Op7e = options[1], Op8e = options[2], Op8c = options[3];
    const int first = FirstRow + 420;
    DeviationBoxes row = deviationPair(results, QStringLiteral("大径"), first, ResultColumns,
                                       {"t3", nullptr, "t5", "lblMD(33)"});
    t3 = row.value, t5 = row.lower;
    row = deviationPair(results, QStringLiteral("中径"), first + ResultRowPitch, ResultColumns,
                        {"t6", "t7", "t8"});
    t6 = row.value, t7 = row.upper, t8 = row.lower;
    row = deviationPair(results, QStringLiteral("小径"), first + 2 * ResultRowPitch, ResultColumns,
                        {"t9", nullptr, "t34", "lblMD(38)"});
    t9 = row.value, t34 = row.lower;

    auto* overWire = ui::frame(page, ui::arrayName("Frame3", 4), QStringLiteral("外螺纹三针测量"),
                               {OverWireLeft, 120, OverWireWidth, OverWireHeight});
    row = deviationPair(overWire, QStringLiteral("M值"), FirstRow, ResultColumns, {"t16", "t17", "t18"});
    t16 = row.value, t17 = row.upper, t18 = row.lower;
    WireNote0 = thread_frames::wireNote(overWire, QStringLiteral("WireNote0"),
                                        {Margin, WireNoteTop, OverWireWidth - 2 * Margin, LabelHeight});

    // The lead angle fills the column down to the foot of the thread's limits.
    constexpr int leadAngleTop = 120 + OverWireHeight + Margin;
    auto* Frame10 = ui::frame(page, QStringLiteral("Frame10"), QString(),
                              {OverWireLeft, leadAngleTop, OverWireWidth, 2970 - leadAngleTop});
    Text103 = ui::labelledBox(Frame10, QStringLiteral("Text103"), QStringLiteral("螺纹升角"), 210,
                              {Margin, 900, 1080, 1500, 600}, QStringLiteral("度"));
    ui::label(Frame10, ui::arrayName("Label2", 3), largeLeadAngleNote(),
              {Margin, 600, OverWireWidth - 2 * Margin, 2 * LabelHeight + 60});
}

void Form19::buildRingFrames(QWidget* page) {
    using L = TermLabels;
    auto* Frame7 = ui::frame(page, QStringLiteral("Frame7"), QStringLiteral("通端--环规参数及计算过程"),
                             {RightLeft, 3090, RightWidth, 3015});
    Text70 = ringSize(Frame7, ringRow(0), QStringLiteral("大径:≥"), "Text70");
    auto line = workedLine(Frame7, ringRow(0), L::Before, {{"Text25", "公称直径"}, {"Text26", "+2*ac"}});
    Text25 = line[0], Text26 = line[1];
    Text39 = ringSize(Frame7, ringRow(1), QStringLiteral("中径:"), "Text39");
    Text24 = ringTolerance(Frame7, ringRow(1), "Text24");
    line = workedLine(Frame7, ringRow(1), L::Above,
                      {{"Text28", "中径"}, {"Text29", "+偏差"}, {"Text30", "-ZR"}, {"Text33", "-0.5*TR"}});
    Text28 = line[0], Text29 = line[1], Text30 = line[2], Text33 = line[3];
    Text32 = ringSize(Frame7, ringRow(2), QStringLiteral("小径:"), "Text32");
    Text23 = ringTolerance(Frame7, ringRow(2), "Text23");
    line = workedLine(Frame7, ringRow(2), L::Before, {{"Text34", "小径"}, {"Text36", "-0.5*TR"}});
    Text34 = line[0], Text36 = line[1];
    Text22 = ringSize(Frame7, ringRow(3), QStringLiteral("中径磨损偏差"), "Text22");
    line = workedLine(Frame7, ringRow(3), L::Before, {{"Text37", "WGO"}, {"Text38", "+0.5*TR"}});
    Text37 = line[0], Text38 = line[1];

    auto* Frame8 =
        ui::frame(page, QStringLiteral("Frame8"), QStringLiteral("止端--螺纹环规及计算过程"), NotGoRingFrame);
    Text5 = ringSize(Frame8, ringRow(0), QStringLiteral("大径:≥"), "Text5");
    line = workedLine(Frame8, ringRow(0), L::Before, {{"Text27", "公称直径"}, {"Text35", "+2*ac"}});
    Text27 = line[0], Text35 = line[1];
    Text110 = ringSize(Frame8, ringRow(1), QStringLiteral("中径:"), "Text110");
    Text120 = ringTolerance(Frame8, ringRow(1), "Text120");
    line = workedLine(Frame8, ringRow(1), L::Above,
                      {{"Text44", "中径"}, {"Text45", "+偏差"}, {"Text46", "+公差"}, {"Text47", "-TR"}});
    Text44 = line[0], Text45 = line[1], Text46 = line[2], Text47 = line[3];
    Text140 = ringSize(Frame8, ringRow(2), QStringLiteral("小径:"), "Text140");
    Text19 = ringTolerance(Frame8, ringRow(2), "Text19");
    line = workedLine(Frame8, ringRow(2), L::Above,
                      {{"Text40", "中径"}, {"Text41", "+偏差"}, {"Text42", "+公差"}, {"Text43", "-1.5*TR"}});
    Text40 = line[0], Text41 = line[1], Text42 = line[2], Text43 = line[3];
    Text48 = workedLine(Frame8, ringRow(2, F1LineDrop), L::Before, {{"Text48", "-2*F1"}}, false)[0];
    Text20 = ringSize(Frame8, ringRow(3, F1LineDrop), QStringLiteral("中径磨损偏差"), "Text20");
    line = workedLine(Frame8, ringRow(3, F1LineDrop), L::Before, {{"Text51", "WNG"}, {"Text69", "+0.5*TR"}});
    Text51 = line[0], Text69 = line[1];
}

ExternalClass Form19::selectedExternalClass() const {
    ExternalClass cls = ExternalClass::h7;
    if (Op7e->isChecked()) cls = ExternalClass::e7;
    if (Op8e->isChecked()) cls = ExternalClass::e8;
    if (Op8c->isChecked()) cls = ExternalClass::c8;
    return cls;
}

void Form19::computeExternalThread() {
    const double d = ui::requireSize(t1, DiameterMessage);
    const double P = ui::requireSize(t2, PitchMessage);
    // The wire is read before the first write too: a wire that is no number leaves every box as it was.
    const double wire = ui::requireNumber(txtd01);
    // A start count the tables have no factor for gives no tolerance T, ring gauge or lead angle.
    const std::optional<StartCount> starts = clickedStartCount(Combo1->str());
    const ExternalClass cls = selectedExternalClass();

    const double ac = crestClearance(P);
    // The single-start base does not depend on the start count, nor do es and Td3 formed from it.
    const double base = externalBaseTolerance(d, P);
    const ExternalThreadSizes sizes = externalThreadSizes(d, P, ac);
    requireThreadCore(sizes.d3, DiameterMessage);
    // A wire that cannot stand on both flanks over the crest gives no M, nor limits of M. M and the
    // lead angle are worked before the first write too, from the pitch diameter as t6 will show it: a
    // pitch diameter shown as 0.00 stops the click with every box as it was.
    FrameWires threadWires(P, wire);
    std::optional<double> measuring;
    if (threadWires.measures(TrapezoidalProfile)) measuring = wire;
    std::optional<ExternalOverWire> overWire;
    if (starts) overWire = externalOverWire(shownPitchDiameter(sizes.d2), P, starts->starts, measuring);
    // M's limits stand only beside an M.
    const bool givesM = overWire && measuring;

    thread_frames::showWireNote(WireNote0, threadWires.note());
    writeFundamentalDeviation(cls, P);
    const ClassTolerances tolerances = trapezoidalClassTolerances(cls, d, P, strictNumber(t7->str()), base);
    ui::writeText(t34, defaultNumberText(tolerances.minusTd3));
    std::optional<float> minusT;
    if (starts) minusT = externalStartTolerance(*starts, tolerances.minusT0);
    const RingGaugeToleranceRow* ring =
        minusT ? ringGaugeRowOfDeviations(tolerances.minusT0, *minusT) : nullptr;

    ui::writeText(t5, formatNumber(majorDiameterToleranceFormula(P), "-0.000"));
    if (const auto minusTd = majorDiameterLowerDeviationOf(P)) ui::writeText(t5, defaultNumberText(*minusTd));
    ui::writeText(
        t8, minusT ? defaultNumberText(pitchDiameterLowerDeviation(strictNumber(t7->str()), *minusT)) : "");
    ui::writeText(t17, givesM ? t7->str() : std::string());
    ui::writeText(t18, givesM ? t8->str() : std::string());
    ui::writeText(t3, t1->str());

    ui::writeText(t6, defaultNumberText(sizes.d2));
    ui::writeText(Text10, defaultNumberText(sizes.sketchHeight));
    // On the finest pitches the crest clearance is wider than the crest the pitch leaves: no width.
    ui::writeSize(Text1, sizes.sketchCrest, "0.00");
    ui::writeText(t9, defaultNumberText(sizes.d3));

    // No gauge is shown with a tolerance of 0: without a ring row the ring boxes are emptied, the
    // thread's own values are still written, and the click ends with the window's message. The same
    // for a GO ring that cannot be made.
    bool goRingMade = true;
    if (ring) {
        const RingGaugeInputs rings{d,       P,  strictNumber(t7->str()),
                                    *minusT, ac, ringGaugeTolerances(*ring, cls)};
        goRingMade = goRingCanBeMade(ringGaugeLimits(rings));
        writeRingGauges(rings, goRingMade);
    } else {
        clearRingGauges();
    }

    ui::formatOwnText(t5, "0.000");
    ui::formatOwnText(t6, "0.00");
    ui::formatOwnText(t8, "0.000");
    ui::formatOwnText(t9, "0.00");
    ui::formatOwnText(t18, "0.000");
    ui::formatOwnText(t34, "0.000");

    if (!overWire) ui::emptyAndStop({t16, Text103}, NoThreadDataMessage);
    ui::writeText(t16, overWire->m);
    ui::writeNumber(Text103, overWire->leadAngle, "0.000");
    ui::formatOwnText(t16, "0.000");
    if (!ring || !goRingMade) noThreadData();
}

void Form19::writeFundamentalDeviation(ExternalClass cls, double pitch) {
    const ExternalPosition position = externalClassInfo(cls).position;
    if (position == ExternalPosition::h) {
        ui::writeText(t7, "0");
        return;
    }
    ui::writeText(t7, formatNumber(fundamentalDeviationFormula(position, pitch), "0.000"));
    if (const auto es = fundamentalDeviationOf(position, pitch)) ui::writeText(t7, defaultNumberText(*es));
    ui::formatOwnText(t7, "0.000");
}

void Form19::writeRingGauges(const RingGaugeInputs& in, bool goRingMade) {
    const RingGaugeLimits r = ringGaugeLimits(in);
    const RingGaugeTolerances& g = in.gauge;
    const std::string es = formatNumber(t7->str(), "0.000");

    if (goRingMade) {
        writeGoRing(in, r, es);
    } else {
        for (ui::TextBox* box : goRingBoxes()) ui::writeText(box, "");
    }

    // The NOT GO major diameter is written as its default text and takes its pattern once the
    // nominal diameter beside it stands.
    ui::writeNumber(Text5, r.goMajor);
    ui::writeText(Text27, t1->str());
    ui::formatOwnText(Text5, "0.00");
    ui::writeNumber(Text35, in.ac, "0.00");
    ui::writeNumber(Text110, r.notGoPitch, "0.000");
    ui::writeNumber(Text120, g.TR, "0.000");
    ui::writeNumber(Text44, r.d2, "0.00");
    ui::writeText(Text45, es);
    ui::writeNumber(Text46, in.minusT, "0.000");
    ui::writeNumber(Text47, g.TR, "0.000");
    ui::writeNumber(Text20, r.notGoWear, "0.000");
    ui::writeNumber(Text51, g.WNG, "0.000");
    ui::writeNumber(Text69, g.TR, "0.000");
    ui::writeNumber(Text140, r.notGoMinor, "0.000");
    ui::writeNumber(Text48, r.f1, "0.00");
    ui::writeNumber(Text40, r.d2, "0.00");
    ui::writeText(Text41, es);
    ui::writeNumber(Text42, in.minusT, "0.000");
    ui::writeNumber(Text43, g.TR, "0.000");
    ui::writeNumber(Text19, r.notGoMinorTolerance, "0.000");
}

void Form19::writeGoRing(const RingGaugeInputs& in, const RingGaugeLimits& r, const std::string& es) {
    const RingGaugeTolerances& g = in.gauge;
    ui::writeNumber(Text70, r.goMajor, "0.00");
    ui::writeText(Text25, t1->str());
    ui::writeNumber(Text26, in.ac, "0.00");
    ui::writeNumber(Text39, r.goPitch, "0.000");
    ui::writeNumber(Text24, g.TR, "0.000");
    ui::writeNumber(Text28, r.d2, "0.00");
    ui::writeText(Text29, es);
    ui::writeNumber(Text30, g.ZR, "0.000");
    ui::writeNumber(Text33, g.TR, "0.000");
    ui::writeNumber(Text22, r.goWear, "0.000");
    ui::writeText(Text38, formatNumber(g.TR, "-0.000"));
    ui::writeNumber(Text37, r.minusWGO, "0.000");
    ui::writeNumber(Text34, r.dMinusP, "0.00");
    ui::writeNumber(Text36, r.halfTR, "0.000");
    ui::writeNumber(Text32, r.goMinor, "0.000");
    ui::writeNumber(Text23, g.TR, "0.000");
}

std::vector<ui::TextBox*> Form19::goRingBoxes() const {
    return {Text70, Text25, Text26, Text39, Text24, Text28, Text29, Text30,
            Text33, Text22, Text38, Text37, Text34, Text36, Text32, Text23};
}

void Form19::clearRingGauges() {
    for (ui::TextBox* box :
         {Text70, Text25, Text26, Text39, Text24,  Text28, Text29, Text30,  Text33,  Text22, Text38, Text37,
          Text34, Text36, Text32, Text23, Text5,   Text27, Text35, Text110, Text120, Text44, Text45, Text46,
          Text47, Text20, Text51, Text69, Text140, Text48, Text40, Text41,  Text42,  Text43, Text19}) {
        ui::writeText(box, "");
    }
}

}  // namespace varnuk
