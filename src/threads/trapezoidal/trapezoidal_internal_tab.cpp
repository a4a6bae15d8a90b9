// Tab 1 of Form19, "内螺纹参数(梯形螺纹牙形角30°)": the internal thread, its GO and NOT GO plug
// gauges with their over-wire values, and the lead angle.

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/numbers.h"
#include "threads/shared/frame_wires.h"
#include "threads/shared/measuring_wires.h"
#include "threads/shared/thread_frames.h"
#include "threads/shared/thread_stops.h"
#include "threads/trapezoidal/trapezoidal_drawings.h"
#include "threads/trapezoidal/trapezoidal_frames.h"
#include "threads/trapezoidal/trapezoidal_gauges.h"
#include "threads/trapezoidal/trapezoidal_over_wire.h"
#include "threads/trapezoidal/trapezoidal_profile.h"
#include "threads/trapezoidal/trapezoidal_window.h"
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

constexpr ui::DeviationColumns LimitColumns{Margin, 780, 960, 1500, 2580, 1080};
constexpr ui::DeviationColumns PlugColumns{Margin, 900, 1080, 1320, 2520, 1080};
constexpr int NotGoColumnShift = 4320;
constexpr ui::RowColumns PlugValueColumns{Margin, 900, 1080, 1320};
// Under the plugs' rows, across both columns, the note that names the wires which measure both plugs
// where the chosen one cannot; the formula rows follow.
constexpr int WireNoteTop = 3270;
constexpr int FormulaTop = WireNoteTop + LabelHeight + 120;
constexpr int FormulaPitch = 420;
constexpr int PlugFrameHeight = FormulaTop + 3 * FormulaPitch + BoxHeight + ui::grid::BottomMargin;
constexpr int PictureTop = 120 + PlugFrameHeight + Margin;

// A formula row: its caption and first box, then pairs of a term label and its box.
constexpr int FormulaCaptionWidth = 1320;
constexpr int FormulaFirstBoxLeft = Margin + FormulaCaptionWidth + 60;
constexpr int FormulaBoxWidth = 960;
constexpr int FormulaTermLabelWidth = 780;
constexpr int FormulaTermPitch = FormulaTermLabelWidth + 60 + FormulaBoxWidth + 120;

struct FormulaTerm {
    const char* box;
    const char* label;
};

std::vector<ui::TextBox*> formulaRow(QWidget* frame, int top, const QString& caption, const char* first,
                                     std::initializer_list<FormulaTerm> terms) {
    ui::rowLabel(frame, caption, Margin, top, FormulaCaptionWidth);
    std::vector<ui::TextBox*> boxes{ui::textBox(frame, QString::fromLatin1(first),
                                                {FormulaFirstBoxLeft, top, FormulaBoxWidth, BoxHeight})};
    int left = FormulaFirstBoxLeft + FormulaBoxWidth + 120;
    for (const FormulaTerm& term : terms) {
        ui::rowLabel(frame, QString::fromLatin1(term.label), left, top, FormulaTermLabelWidth);
        boxes.push_back(ui::textBox(frame, QString::fromLatin1(term.box),
                                    {left + FormulaTermLabelWidth + 60, top, FormulaBoxWidth, BoxHeight}));
        left += FormulaTermPitch;
    }
    return boxes;
}

}  // namespace

void Form19::buildInternalTab(QWidget* page) {
    // Every control of the tab stands in the container Frame5, at its place on the page.
    auto* Frame5 =
        ui::container(page, QStringLiteral("Frame5"), {0, 0, RightLeft + RightWidth + Margin, PageHeight});
    buildInternalInputs(Frame5);
    buildPlugFrame(Frame5);
    trapezoidal_drawings::internalProfilePicture(Frame5, QStringLiteral("Image1"),
                                                 {RightLeft, PictureTop, 5400, PageHeight - PictureTop});
    ui::label(Frame5, ui::arrayName("Label2", 1), largeLeadAngleNote(),
              {RightLeft + 5640, PictureTop + 120, RightWidth - 5640, 3 * LabelHeight});

    ui::onClick(Command1, [this] { computeInternalThread(); });
    // The "+EI" boxes keep their "0".
    std::vector<ui::ClearItem> cleared;
    for (QWidget* box : {txtT10, txtT11, txtT13, txtT14}) cleared.push_back({box, QString()});
    for (QWidget* box : internalGaugeBoxes()) cleared.push_back({box, QString()});
    ui::clearTab(Command6, std::move(cleared));
    ui::printWindow(Command3, this);
}

void Form19::buildInternalInputs(QWidget* tab) {
    using ui::grid::rowTop;
    auto* inputs = ui::frame(tab, ui::arrayName("Frame3", 5), QStringLiteral("输入螺纹尺寸"),
                             {Margin, 120, LeftColumnWidth, 2370});
    Text3 = ui::labelledBox(inputs, QStringLiteral("Text3"), QStringLiteral("公称直径Tr"), rowTop(0),
                            InputColumns, QStringLiteral("mm"));
    Text4 = ui::labelledBox(inputs, QStringLiteral("Text4"), QStringLiteral("螺距"), rowTop(1), InputColumns,
                            QStringLiteral("mm"));
    Combo2 = ui::labelledCombo(inputs, QStringLiteral("Combo2"), QStringLiteral("选择线数"), rowTop(2),
                               InputColumns, startCountItems());
    ui::rowLabel(inputs, QStringLiteral("实际三针≥理论三针"), InputColumns.boxLeft, rowTop(3) - 45, 2700);
    txtd02 =
        ui::labelledCombo(inputs, QStringLiteral("txtd02"), QStringLiteral("选择实际三针"), rowTop(3) + 330,
                          InputColumns, thread_frames::wireSizeItems(), QStringLiteral("mm"));

    auto* commands = ui::frame(tab, ui::arrayName("Frame3", 7), QStringLiteral("命令"),
                               {Margin, 2610, LeftColumnWidth, 900});
    const CommandRow row = commandRow(commands, {"Command6", "Command1", "Command3"}, FirstRow);
    Command6 = row.clear;
    Command1 = row.compute;
    Command3 = row.print;

    auto* bestWire = ui::frame(tab, QStringLiteral("Frame4"), QStringLiteral("三针直径计算"),
                               {Margin, 3630, LeftColumnWidth, ui::grid::frameHeight(2)});
    ui::helperPanel(bestWire);
    Text18 = ui::labelledBox(bestWire, QStringLiteral("Text18"), QStringLiteral("输入螺距"), rowTop(0),
                             InputColumns, QStringLiteral("mm/牙"));
    Text17 = ui::labelledBox(bestWire, QStringLiteral("Text17"), QStringLiteral("计算理论三针"), rowTop(1),
                             InputColumns, QStringLiteral("mm"));
    thread_frames::showBestWire(Text18, Text17, 30, 3.1415);

    auto* limits = ui::frame(tab, ui::arrayName("Frame3", 3), QStringLiteral("内螺纹参数"),
                             {Margin, 5010, LeftColumnWidth, 2805});
    const auto options = optionRow(limits, {{"Op7", "7H"}, {"Op8", "8H"}, {"Op9", "9H"}}, 960, FirstRow, 900);
    Op7 = options[0], Op8 = options[1], Op9 = options[2];
    txtT10 = ui::labelledBox(limits, QStringLiteral("txtT10"), QStringLiteral("大径≥"), 780,
                             {Margin, 780, 960, 1500});
    DeviationBoxes pair =
        deviationPair(limits, QStringLiteral("中径"), 1200, LimitColumns, {"txtT11", "txtTT12", nullptr});
    txtT11 = pair.value, txtTT12 = pair.upper;
    pair = deviationPair(limits, QStringLiteral("小径"), 1965, LimitColumns, {"txtT13", "txtT14", nullptr});
    txtT13 = pair.value, txtT14 = pair.upper;
    ui::selfFormatting(txtT10, "0.00");
}

void Form19::buildPlugFrame(QWidget* tab) {
    auto* gauges = ui::frame(tab, ui::arrayName("Frame3", 6), QStringLiteral("螺纹规参数"),
                             {RightLeft, 120, RightWidth, PlugFrameHeight});
    ui::label(gauges, QString(), QStringLiteral("螺通规"), {PlugColumns.valueLeft, 330, 1320, LabelHeight});
    ui::label(gauges, QString(), QStringLiteral("螺止规"),
              {PlugColumns.valueLeft + NotGoColumnShift, 330, 1320, LabelHeight});

    const auto column = [&](int shift, const char* major, const char* majorLower, const char* pitch,
                            const char* pitchLower, const char* m, const char* wear, const char* minor) {
        ui::DeviationColumns columns = PlugColumns;
        columns.labelLeft += shift, columns.valueLeft += shift, columns.deviationLeft += shift;
        const ui::RowColumns values = PlugValueColumns.shifted(shift);
        struct Boxes {
            ui::TextBox *major, *majorLower, *pitch, *pitchLower, *m, *wear, *minor;
        } b{};
        DeviationBoxes pair =
            deviationPair(gauges, QStringLiteral("大径"), 660, columns, {major, nullptr, majorLower});
        b.major = pair.value, b.majorLower = pair.lower;
        pair = deviationPair(gauges, QStringLiteral("中径"), 1380, columns, {pitch, nullptr, pitchLower});
        b.pitch = pair.value, b.pitchLower = pair.lower;
        b.m = ui::labelledBox(gauges, QString::fromLatin1(m), QStringLiteral("三针M值"), 2100, values);
        b.wear = ui::labelledBox(gauges, QString::fromLatin1(wear), QStringLiteral("磨损尺寸"), 2490, values);
        b.minor = ui::labelledBox(gauges, QString::fromLatin1(minor), QStringLiteral("小径:≤"), 2880, values);
        return b;
    };
    const auto go = column(0, "txtT23", "txtT24", "Text6", "txtT28", "txtT27", "Text8", "txtT40");
    txtT23 = go.major, txtT24 = go.majorLower, Text6 = go.pitch, txtT28 = go.pitchLower, txtT27 = go.m,
    Text8 = go.wear, txtT40 = go.minor;
    const auto notGo =
        column(NotGoColumnShift, "txtT25", "txtT26", "Text7", "txtT31", "txtT30", "Text9", "txtT41");
    txtT25 = notGo.major, txtT26 = notGo.majorLower, Text7 = notGo.pitch, txtT31 = notGo.pitchLower,
    txtT30 = notGo.m, Text9 = notGo.wear, txtT41 = notGo.minor;
    ui::selfFormatting({txtT40, txtT41}, "0.00");

    auto* Frame9 =
        ui::frame(gauges, QStringLiteral("Frame9"), QString(), {RightWidth - 1920 - Margin, 600, 1920, 2640});
    ui::label(Frame9, QString(), QStringLiteral("螺纹升角"), {Margin, 300, 1680, LabelHeight});
    Text101 = ui::textBox(Frame9, QStringLiteral("Text101"), {Margin, 600, 1200, BoxHeight});
    ui::label(Frame9, QString(), QStringLiteral("度"), {Margin + 1260, 645, 360, LabelHeight});
    ui::label(Frame9, ui::arrayName("Label2", 2), largeLeadAngleNote(), {Margin, 1020, 1680, 1500});

    WireNote1 = thread_frames::wireNote(gauges, QStringLiteral("WireNote1"),
                                        {Margin, WireNoteTop, RightWidth - 2 * Margin, LabelHeight});

    auto boxes = formulaRow(gauges, FormulaTop, QStringLiteral("通规大径=D"), "Text65",
                            {{"Text66", "+EI"}, {"Text67", "+ZPL"}, {"Text68", "+TPL"}});
    Text65 = boxes[0], Text66 = boxes[1], Text67 = boxes[2], Text68 = boxes[3];
    boxes = formulaRow(gauges, FormulaTop + FormulaPitch, QStringLiteral("通规中径=D2"), "Text64",
                       {{"Text58", "+EI"}, {"Text57", "+ZPL"}, {"Text56", "+0.5*TPL"}});
    Text64 = boxes[0], Text58 = boxes[1], Text57 = boxes[2], Text56 = boxes[3];
    boxes = formulaRow(gauges, FormulaTop + 2 * FormulaPitch, QStringLiteral("止规大径=D2"), "Text63",
                       {{"Text62", "+EI"}, {"Text61", "+TD2"}, {"Text60", "+1.5*TPL"}, {"Text59", "+2*F1"}});
    Text63 = boxes[0], Text62 = boxes[1], Text61 = boxes[2], Text60 = boxes[3], Text59 = boxes[4];
    boxes = formulaRow(gauges, FormulaTop + 3 * FormulaPitch, QStringLiteral("止规中径=D2"), "Text52",
                       {{"Text53", "+EI"}, {"Text54", "+TD2"}, {"Text55", "+TPL"}});
    Text52 = boxes[0], Text53 = boxes[1], Text54 = boxes[2], Text55 = boxes[3];
    // EI of position H is 0; no handler writes or clears these.
    for (ui::TextBox* ei : {Text66, Text58, Text62, Text53}) ei->setText(QStringLiteral("0"));
}

InternalClass Form19::selectedInternalClass() const {
    InternalClass cls = InternalClass::H7;
    if (Op8->isChecked()) cls = InternalClass::H8;
    if (Op9->isChecked()) cls = InternalClass::H9;
    return cls;
}

void Form19::computeInternalThread() {
    const double D = ui::requireSize(Text3, DiameterMessage);
    const double P = ui::requireSize(Text4, PitchMessage);
    // The wire is read before the first write too: a wire that is no number leaves every box as it was.
    const double wire = ui::requireNumber(txtd02);
    // A start count the tables have no factor for gives no tolerance T, plug gauge or lead angle.
    const std::optional<StartCount> starts = clickedStartCount(Combo2->str());
    const InternalClass cls = selectedInternalClass();

    const double ac = crestClearance(P);
    requireThreadCore(internalThreadSizes(D, P, ac).D1, DiameterMessage);
    const float base = internalBaseTolerance(P, representativeDiameter(D));
    const double td1 = internalMinorDiameterTolerance(P);
    const double td2 = internalPitchDiameterTolerance(cls, D, P, base);
    if (!starts) {
        // Without a start count there are no plugs, whose crests decide which wires measure them.
        thread_frames::showWireNote(WireNote1, std::nullopt);
        writeInternalLimits(D, P, ac, td1);
        ui::emptyAndStop(internalGaugeBoxes(), NoThreadDataMessage);
    }
    const double T = internalStartTolerance(td2, *starts);
    const PlugGaugeToleranceRow& plug = plugGaugeTolerances(T);
    const PlugGaugeLimits limits = plugGaugeLimits(D, P, ac, T, plug);
    const double D2 = limits.D2;
    // The lead angle and both plugs' M are worked before the first write, each M from its plug's
    // pitch diameter as its box will show it: a basic pitch diameter of 0 stops the click with every
    // box as it was. A wire that cannot stand on a plug's flanks below its own crest gives that plug
    // no M.
    FrameWires plugWires(P, wire);
    PlugWires wires;
    if (plugWires.measuresGauge("通规", TrapezoidalProfile, {limits.goMajor, limits.goPitch, limits.minor}))
        wires.go = wire;
    if (plugWires.measuresGauge("止规", TrapezoidalProfile,
                                {limits.notGoMajor, limits.notGoPitch, limits.minor}))
        wires.notGo = wire;
    const PlugOverWire overWire =
        plugOverWire(D2, boxValue(limits.goPitch), boxValue(limits.notGoPitch), P, starts->starts, wires);

    thread_frames::showWireNote(WireNote1, plugWires.note());
    ui::writeText(Text65, Text3->str());
    ui::writeNumber(Text67, plug.ZPL, "0.000");
    ui::writeNumber(Text68, plug.TPL, "0.000");
    ui::writeNumber(Text6, limits.goPitch);
    ui::writeNumber(Text64, D2);
    ui::writeNumber(Text57, plug.ZPL, "0.000");
    ui::writeNumber(Text56, plug.TPL, "0.000");
    ui::writeNumber(Text63, D2);
    ui::writeNumber(Text61, T, "0.000");
    ui::writeNumber(Text60, plug.TPL, "0.000");
    ui::writeNumber(Text59, limits.f1, "0.00");

    ui::writeNumber(Text7, limits.notGoPitch);
    ui::writeNumber(Text52, D2);
    ui::writeNumber(Text54, T, "0.000");
    ui::writeNumber(Text55, plug.TPL, "0.000");
    ui::writeNumber(Text101, overWire.leadAngle, "0.000");
    ui::writeNumber(Text8, limits.goWear);
    ui::writeNumber(Text9, limits.notGoWear);

    const auto blankLed = [](ui::TextBox* box, std::optional<double> value) {
        ui::writeText(box, value ? blankLedNumberText(*value) : std::string());
    };
    blankLed(txtT10, limits.D4);
    blankLed(txtT11, D2);
    blankLed(txtTT12, T);
    blankLed(txtT13, limits.D1);
    blankLed(txtT14, td1);
    blankLed(txtT23, limits.goMajor);
    blankLed(txtT24, limits.majorLower);
    blankLed(txtT25, limits.notGoMajor);
    blankLed(txtT26, limits.majorLower);
    blankLed(txtT27, overWire.goM);
    blankLed(txtT28, limits.pitchLower);
    blankLed(txtT30, overWire.notGoM);
    blankLed(txtT31, limits.pitchLower);
    blankLed(txtT40, limits.minor);
    blankLed(txtT41, limits.minor);

    ui::formatOwnText(
        {txtTT12, txtT14, txtT23, txtT24, txtT25, txtT26, txtT27, txtT28, txtT30, txtT31, Text7, Text9},
        "0.000");
}

// T and the plug gauges' results: the boxes a click without a start count empties, and with the four
// limits of the thread itself the boxes the clear button empties.
std::vector<QWidget*> Form19::internalGaugeBoxes() const {
    return {txtTT12, txtT23, txtT24, Text6,  txtT28, txtT27, Text8,  txtT40, txtT25, txtT26,
            Text7,   txtT31, txtT30, Text9,  txtT41, Text65, Text67, Text68, Text64, Text57,
            Text56,  Text63, Text61, Text60, Text59, Text52, Text54, Text55, Text101};
}

// The internal thread's own limits, which need no start count, in the boxes and forms of a full click.
void Form19::writeInternalLimits(double D, double P, double ac, double td1) {
    const InternalThreadSizes sizes = internalThreadSizes(D, P, ac);
    ui::writeText(txtT10, blankLedNumberText(sizes.D4));
    ui::writeText(txtT11, blankLedNumberText(sizes.D2));
    ui::writeText(txtT13, blankLedNumberText(sizes.D1));
    ui::writeText(txtT14, blankLedNumberText(td1));
    ui::formatOwnText(txtT14, "0.000");
}

}  // namespace varnuk
