#include "threads/acme/stub_acme_window.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "common/numbers.h"
#include "threads/acme/acme_classes.h"
#include "threads/acme/acme_frames.h"
#include "threads/acme/acme_limits.h"
#include "threads/acme/acme_thread.h"
#include "threads/acme/stub_acme.h"
#include "threads/acme/stub_acme_series.h"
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

constexpr char DiameterMessage[] = "请输入公称直径";
constexpr char PitchMessage[] = "请输入螺距";

// ---- layout, in twips ----------------------------------------------------------------------------

using namespace ui::grid;
using acme::LimitRow;
using acme::limitRow;
using acme::Side;
using acme::sign;
using acme::StackHeight;
using ui::Twips;

constexpr int LeftX = Margin;
constexpr int LeftWidth = 4560;
constexpr int RightX = LeftX + LeftWidth + Margin;
constexpr int RightWidth = 7320;
constexpr int PageWidth = RightX + RightWidth;
constexpr int WindowWidth = PageWidth + Margin + 120;

constexpr int below(int top, int height) {
    return top + height + Margin;
}

// Input rows: label, box, unit.
constexpr ui::RowColumns InputColumns{Margin, 1200, Margin + 1200 + Gap, 1500, 840};

// A result row: caption, two inch limits joined by "-", "英寸", the mm value, a sign and the
// tolerance, "mm". The positions follow from the widths.
struct LimitColumns {
    int captionWidth;
    int limitWidth;
    int toleranceWidth;

    constexpr int first() const { return Margin + captionWidth + Gap; }
    constexpr int dash() const { return first() + limitWidth + 30; }
    constexpr int second() const { return dash() + 180 + 30; }
    constexpr int inch() const { return second() + limitWidth + Gap; }
    constexpr int millimetres() const { return inch() + 420 + Gap; }
    constexpr int sign() const { return millimetres() + limitWidth + Gap; }
    constexpr int tolerance() const { return sign() + 180 + 30; }
    constexpr int unit() const { return tolerance() + toleranceWidth + Gap; }
    constexpr int width() const { return unit() + 360 + Margin; }
};

// Tab 0: the formula page.
constexpr LimitColumns FormulaColumns{480, 1000, 800};
constexpr acme::LimitRowColumns FormulaLimitColumns{.captionX = Margin,
                                                    .captionWidth = FormulaColumns.captionWidth,
                                                    .first = FormulaColumns.first(),
                                                    .dash = FormulaColumns.dash(),
                                                    .second = FormulaColumns.second(),
                                                    .inch = FormulaColumns.inch(),
                                                    .inchWidth = 420,
                                                    .millimetres = FormulaColumns.millimetres(),
                                                    .limitWidth = FormulaColumns.limitWidth,
                                                    .sign = FormulaColumns.sign(),
                                                    .tolerance = FormulaColumns.tolerance(),
                                                    .toleranceWidth = FormulaColumns.toleranceWidth,
                                                    .unit = FormulaColumns.unit(),
                                                    .unitWidth = 360,
                                                    .externalUnit = false};
constexpr int LimitRowPitch = 780;
constexpr int limitRowTop(int row) {
    return FirstRow + row * LimitRowPitch;
}

constexpr int BestWireHeight = frameHeight(2);
constexpr int InputTop = below(Margin, BestWireHeight);
constexpr int InputHeight = frameHeight(4);
constexpr int OverWireRow = limitRowTop(3);
constexpr int WireNoteTop = OverWireRow + BoxHeight + 60;
constexpr int NoteTop = WireNoteTop + LabelHeight + 45;
constexpr int ExternalHeight = NoteTop + 2 * LabelHeight + BottomMargin;
constexpr int InternalTop = below(Margin, ExternalHeight);
constexpr int InternalHeight = limitRowTop(2) + StackHeight + BottomMargin;
constexpr int ColumnsBottom = InternalTop + InternalHeight;
constexpr int CommandsTop = below(InputTop, InputHeight);
constexpr int CommandsHeight = ColumnsBottom - CommandsTop;
static_assert(FormulaColumns.width() <= RightWidth);

// The gauge frame across the page: each gauge's drawing on the left of its half, its boxes on the right.
constexpr int GaugesTop = below(Margin, ColumnsBottom - Margin);
constexpr int GaugeHalf = (PageWidth - Margin) / 2;
constexpr int GaugeHeadTop = 330;
constexpr int GaugeLabelX = 2880;
constexpr int GaugeValueX = 3840;
constexpr int GaugeValueWidth = 1000;
constexpr int GaugeSignX = 4900;
constexpr int GaugeToleranceX = 5100;
constexpr int GaugeToleranceWidth = 780;
constexpr int GaugeMajorRow = 690;
constexpr int GaugePitchRow = 1125;
constexpr int GaugeMinorRow = 1890;
constexpr int GaugeWireRow = 2325;
// Under the plugs, the note on the wires, one line.
constexpr int GaugeNoteTop = GaugeWireRow + StackHeight + 90;
constexpr int GaugesHeight = GaugeNoteTop + LabelHeight + BottomMargin;
static_assert(GaugeToleranceX + GaugeToleranceWidth <= GaugeHalf);

// Tab 1: the series page.
constexpr LimitColumns SeriesColumns{600, 1320, 1000};
constexpr int ListWidth = 2400;
constexpr int SeriesX = LeftX + ListWidth + Margin;
constexpr int SeriesWidth = PageWidth - SeriesX;
constexpr int SeriesRowPitch = 600;
// The tolerance box stands this far below the row (external) or above it (internal).
constexpr int ToleranceOffset = 150;
constexpr int SeriesFrameHeight =
    FirstRow + 2 * ToleranceOffset + 2 * SeriesRowPitch + BoxHeight + BottomMargin;
constexpr int SeriesInternalTop = below(Margin, SeriesFrameHeight);
constexpr int ListFrameHeight = 3360;
constexpr int PitchFrameTop = below(Margin, ListFrameHeight);
constexpr int PitchFrameHeight = frameHeight(1);
constexpr int PrintTop = below(PitchFrameTop, PitchFrameHeight);
constexpr int KnowledgeTop = below(SeriesInternalTop, SeriesFrameHeight);
constexpr int KnowledgeHeight = FirstRow + 5 * 330 + BottomMargin - 60;
static_assert(SeriesColumns.width() <= SeriesWidth);
static_assert(PrintTop + 450 < KnowledgeTop);

constexpr int TabBarHeight = 480;
constexpr int PageHeight = GaugesTop + GaugesHeight + Margin;
constexpr int WindowHeight = PageHeight + TabBarHeight + 120;
constexpr Twips TabArea{60, 60, WindowWidth - 120, WindowHeight - 120};

ui::TextBox* box(QWidget* parent, const QString& name, int left, int top, int width) {
    return ui::textBox(parent, name, {left, top, width, BoxHeight});
}

// The design names of a series row's labels: the caption, the dash between the inch limits, "英寸",
// the tolerance's sign and "mm".
struct SeriesRowLabels {
    QString caption;
    QString dash;
    QString inch;
    QString sign;
    QString unit;
};

// A series row: no "0" label; the tolerance box a little below the row (external) or above it
// (internal), with its sign before it and "mm" after it.
void seriesRow(QWidget* frame, const QString& caption, int top, Side side, ui::TextBox** boxes,
               int firstIndex, const SeriesRowLabels& names) {
    const LimitColumns& c = SeriesColumns;
    ui::rowLabel(frame, caption, Margin, top, c.captionWidth, names.caption);
    const auto name = [&](int i) { return QStringLiteral("N%1").arg(firstIndex + i); };
    boxes[0] = box(frame, name(0), c.first(), top, c.limitWidth);
    sign(frame, "-", c.dash(), top)->setObjectName(names.dash);
    boxes[1] = box(frame, name(1), c.second(), top, c.limitWidth);
    ui::rowLabel(frame, QStringLiteral("英寸"), c.inch(), top, 420, names.inch);
    boxes[2] = box(frame, name(2), c.millimetres(), top, c.limitWidth);
    const int toleranceTop = top + (side == Side::External ? ToleranceOffset : -ToleranceOffset);
    sign(frame, side == Side::External ? "-" : "+", c.sign(), toleranceTop)->setObjectName(names.sign);
    boxes[3] = box(frame, name(3), c.tolerance(), toleranceTop, c.toleranceWidth);
    ui::rowLabel(frame, QStringLiteral("mm"), c.unit(), toleranceTop, 360, names.unit);
}

// The labels of the external rows (major, pitch, minor diameter), then of the internal rows.
const SeriesRowLabels ExternalSeriesLabels[3] = {
    {"lblMadt(1)", "Label15(6)", "Label25(20)", "Label15(19)", "Label12(5)"},
    {"lblPat1(1)", "Label15(7)", "Label25(21)", "Label15(20)", "Label12(8)"},
    {"lblins1(1)", "Label15(18)", "Label25(22)", "Label15(21)", "Label12(9)"},
};
const SeriesRowLabels InternalSeriesLabels[3] = {
    {"lblMadt(0)", "Label15(3)", "Label25(17)", "Label5n(3)", "Label12(10)"},
    {"lblPat1(0)", "Label15(4)", "Label25(18)", "Label5n(4)", "Label12(11)"},
    {"lblins1(0)", "Label15(5)", "Label25(19)", "Label5n(5)", "Label12(12)"},
};

void write(ui::TextBox* box, double value) {
    ui::writeNumber(box, value);
}

// A box this click has just written, read back: no input, so no input range applies.
double number(const ui::TextBox* box) {
    return strictNumber(box->str());
}

// Writes the box's formula value, then the standard size's fixed value where there is one.
void writeLimit(ui::TextBox* box, double value, StubAcmeLimit limit, double D, double n) {
    write(box, value);
    if (const std::optional<double> fixed = stubAcmeOverride(limit, D, n)) write(box, *fixed);
}

QStringList sizeItems() {
    QStringList items;
    for (const StubAcmeSeriesRow& row : StubAcmeStandardTable) items << QString::fromLatin1(row.size) + '"';
    return items;
}

std::vector<std::string> seriesTexts(int row) {
    return stubAcmeSeriesTexts(static_cast<std::size_t>(row));
}

}  // namespace

Form18::Form18()
    : Window(Name, QStringLiteral("18.STUB ACME(ASMEB1.8-1988标准)"), WindowWidth, WindowHeight) {
    SSTab1 = ui::tabDialog(this, QStringLiteral("SSTab1"), TabArea);
    buildFormulaPage(SSTab1->addPage(QStringLiteral("非标系列--STUB ACME螺纹参数")));
    buildSeriesPage(SSTab1->addPage(QStringLiteral("标准系列--STUB ACME螺纹参数")));
    SSTab1->setCurrentIndex(0);
}

void Form18::load() {
    txtd01->put(DefaultWireSize);
}

void Form18::buildFormulaPage(QWidget* page) {
    // The best-wire frame of the inch windows, with the Stub ACME thread's own best wire: the 29° one
    // would rest on its shallow root.
    auto* bestWire = ui::frame(page, QStringLiteral("Frame9"), QStringLiteral("三针直径计算"),
                               {LeftX, Margin, LeftWidth, BestWireHeight});
    ui::helperPanel(bestWire);
    txtT1 = ui::labelledBox(bestWire, QStringLiteral("txtT1"), QStringLiteral("输入螺距"), rowTop(0),
                            InputColumns, QStringLiteral("牙/寸"));
    txtT2 = ui::labelledBox(bestWire, QStringLiteral("txtT2"), QStringLiteral("理论三针直径"), rowTop(1),
                            InputColumns);
    ui::liveResult(txtT1, txtT2, Accept::Size, [this](double threadsPerInch) {
        txtT2->put(stubAcmeBestWireText(threadsPerInch));
        ui::formatOwnText(txtT2, "0.000");
    });

    auto* input = ui::frame(page, QStringLiteral("Fra12"), QStringLiteral("输入螺纹尺寸(牙形角29°)"),
                            {LeftX, InputTop, LeftWidth, InputHeight});
    txtmd = ui::labelledBox(input, QStringLiteral("txtmd"), QStringLiteral("公称直径"), rowTop(0),
                            InputColumns, QStringLiteral("英寸"));
    txts4 = ui::labelledBox(input, QStringLiteral("txts4"), QStringLiteral("螺距"), rowTop(1), InputColumns,
                            QStringLiteral("牙/寸"));
    ui::rowLabel(input, QStringLiteral("实际三针≥理论三针"), InputColumns.boxLeft, rowTop(2), 2400);
    txtd01 = ui::labelledCombo(input, QStringLiteral("txtd01"), QStringLiteral("选择实际三针"), rowTop(3),
                               InputColumns, thread_frames::wireSizeItems());

    // 外螺纹参数, with the over-wire value and the lead angle under the rows.
    auto* external = ui::frame(page, ui::arrayName("Fra32", 0), QStringLiteral("外螺纹参数(STUB ACME螺纹)"),
                               {RightX, Margin, RightWidth, ExternalHeight});
    LimitRow row = limitRow(external, FormulaLimitColumns, QStringLiteral("大径"), limitRowTop(0),
                            Side::External, {"s5", "s6", "s7", "s8"});
    s5 = row.first, s6 = row.second, s7 = row.millimetres, s8 = row.tolerance;
    row = limitRow(external, FormulaLimitColumns, QStringLiteral("中径"), limitRowTop(1), Side::External,
                   {"s9", "s10", "s11", "s12"});
    s9 = row.first, s10 = row.second, s11 = row.millimetres, s12 = row.tolerance;
    row = limitRow(external, FormulaLimitColumns, QStringLiteral("小径"), limitRowTop(2), Side::External,
                   {"s13", "s14", "s15", "s16"});
    s13 = row.first, s14 = row.second, s15 = row.millimetres, s16 = row.tolerance;
    ui::rowLabel(external, QStringLiteral("三针测量M值"), Margin, OverWireRow, 1440);
    w50 = box(external, QStringLiteral("w50"), Margin + 1440 + Gap, OverWireRow, 1000);
    constexpr int angleX = FormulaColumns.tolerance();
    ui::rowLabel(external, QStringLiteral("螺纹升角"), angleX - 960 - Gap, OverWireRow, 960);
    Text101 = box(external, QStringLiteral("Text101"), angleX, OverWireRow, FormulaColumns.toleranceWidth);
    // Under M: which wires measure the thread, where the chosen one cannot.
    WireNote0 = thread_frames::wireNote(external, QStringLiteral("WireNote0"),
                                        {Margin, WireNoteTop, RightWidth - 2 * Margin, LabelHeight});
    auto* note =
        ui::label(external, ui::arrayName("Label2", 1),
                  QStringLiteral("注：此软件在螺纹升角>3度时已自动启用大螺旋角三针测量的方法进行M值计算."),
                  {Margin, NoteTop, RightWidth - 2 * Margin, 2 * LabelHeight});
    note->setWordWrap(true);

    auto* internal = ui::frame(page, ui::arrayName("Fra32", 1), QStringLiteral("内螺纹参数(STUB ACME螺纹)"),
                               {RightX, InternalTop, RightWidth, InternalHeight});
    row = limitRow(internal, FormulaLimitColumns, QStringLiteral("大径"), limitRowTop(0), Side::Internal,
                   {"s17", "s18", "s19", "s20"});
    s17 = row.first, s18 = row.second, s19 = row.millimetres, s20 = row.tolerance;
    row = limitRow(internal, FormulaLimitColumns, QStringLiteral("中径"), limitRowTop(1), Side::Internal,
                   {"s21", "s22", "s23", "s24"});
    s21 = row.first, s22 = row.second, s23 = row.millimetres, s24 = row.tolerance;
    row = limitRow(internal, FormulaLimitColumns, QStringLiteral("小径"), limitRowTop(2), Side::Internal,
                   {"s25", "s26", "s27", "s28"});
    s25 = row.first, s26 = row.second, s27 = row.millimetres, s28 = row.tolerance;

    // 命令, beside the internal frame: clear, compute, print from top to bottom.
    auto* commands = ui::frame(page, ui::arrayName("Frame3", 0), QStringLiteral("命令"),
                               {LeftX, CommandsTop, LeftWidth, CommandsHeight});
    constexpr int buttonWidth = 1800;
    constexpr int buttonHeight = 450;
    const int gap = (CommandsHeight - FirstRow - BottomMargin - 3 * buttonHeight) / 2;
    const auto at = [&](int slot) {
        return Twips{(LeftWidth - buttonWidth) / 2, FirstRow + slot * (buttonHeight + gap), buttonWidth,
                     buttonHeight};
    };
    Command2 = ui::button(commands, QStringLiteral("Command2"), QStringLiteral("清 除"), at(0));
    Command5 = ui::button(commands, QStringLiteral("Command5"), QStringLiteral("计 算"), at(1));
    Commandacme = ui::button(commands, QStringLiteral("Commandacme"), QStringLiteral("打 印"), at(2));

    buildGaugeFrame(page);

    ui::onClick(Command5, [this] { computeStubAcme(); });
    setDefaultButton(Command5, page);
    ui::readingTabOrder(page, ui::resultBoxes(page, {txtT1, txtmd, txts4}));
    ui::clearTab(Command2,
                 {txts4, s5,  s6,  s7,  s8,  s9,  s10, s11, s12, s13, s14,   s15,   s16,       s17,      s18,
                  s19,   s20, s21, s22, s23, s24, s25, s26, s27, s28, w50,   A1,    A2,        A3,       A4,
                  A5,    A6,  A7,  A8,  A10, A11, A12, A13, w32, w33, Text3, Text7, WireNote0, WireNote1});
    ui::printWindow(Commandacme, this);
}

namespace {

// The gauging thread of a plug gauge, drawn large enough that its profile reads: flat crests and
// roots and straight flanks at 14.5° to the radial (the 29° thread), the depth shown larger than the
// Stub ACME's 0.3·P so that the flanks' slope shows.
namespace plug {
constexpr int Pitch = 330;
constexpr int Axis = 1500;
constexpr int CrestRadius = 500;
constexpr int RootRadius = 280;
constexpr int NeckRadius = 240;
constexpr int HandleRadius = 350;
constexpr int Depth = CrestRadius - RootRadius;
constexpr int Run = 57;  // Depth · tan 14.5°
constexpr int Flat = (Pitch - 2 * Run) / 2;
// The thread ends on a root at this distance from the left edge of the gauge's half.
constexpr int Right = 2700;
// The thread length is dimensioned under the thread, below where the wire's leader comes in, its
// box standing under the line.
constexpr int LengthLine = Axis + CrestRadius + 580;
constexpr int LengthBoxWidth = 780;
}  // namespace plug

// One thread plug gauge lying on its axis, the handle on the left and the gauging thread on the right,
// `teeth` pitches long; leaders point from the rows of boxes at a crest (大径), the pitch line (中径),
// a root (小径<) and a wire in a groove (三针M值), each coming in from outside the gauge, and the
// thread length is dimensioned underneath. `left` is the left edge of the gauge's half of the frame.
void drawPlugGauge(ui::Drawing* d, int left, int teeth) {
    using namespace plug;
    const int threadRight = left + Right;
    const int threadLeft = threadRight - teeth * Pitch;
    const int neck = threadLeft - 120;
    const int lastTooth = threadRight - Pitch;

    for (int side : {-1, 1}) {
        const int crestY = Axis + side * CrestRadius;
        const int rootY = Axis + side * RootRadius;
        for (int i = 0; i < teeth; ++i) {
            const int x = threadLeft + i * Pitch;
            d->line(x, rootY, x + Run, crestY);
            d->line(x + Run, crestY, x + Run + Flat, crestY);
            d->line(x + Run + Flat, crestY, x + 2 * Run + Flat, rootY);
            d->line(x + 2 * Run + Flat, rootY, x + Pitch, rootY);
        }
        d->line(neck, Axis + side * NeckRadius, threadLeft, Axis + side * NeckRadius);
    }
    d->line(threadLeft, Axis - RootRadius, threadLeft, Axis + RootRadius);
    d->line(threadRight, Axis - RootRadius, threadRight, Axis + RootRadius);
    d->line(neck, Axis - NeckRadius, neck, Axis + NeckRadius);
    d->rectangle({left + 240, Axis - HandleRadius, neck - left - 240, 2 * HandleRadius});
    d->line(left + 330, Axis - HandleRadius, left + 330, Axis + HandleRadius);
    d->line(neck - 90, Axis - HandleRadius, neck - 90, Axis + HandleRadius);
    d->dashedLine(left + 150, Axis, threadRight + 120, Axis);
    // The pitch diameter's level carried out from the last flank past the thread's end, for the leader.
    constexpr int pitchY = Axis - (CrestRadius + RootRadius) / 2;
    d->line(lastTooth + Run + Flat + Run / 2 + 30, pitchY, threadRight + 180, pitchY);

    // The wires in the last full groove but one, top and bottom, between the flanks.
    constexpr int wireRadius = 70;
    constexpr int wireCentre = RootRadius + Depth * 2 / 3;
    const int wireX = lastTooth - Pitch + 2 * Run + Flat + Flat / 2;
    d->ellipse({wireX - wireRadius, Axis - wireCentre - wireRadius, 2 * wireRadius, 2 * wireRadius});
    d->ellipse({wireX - wireRadius, Axis + wireCentre - wireRadius, 2 * wireRadius, 2 * wireRadius});

    const int leaderX = left + GaugeLabelX - 60;
    constexpr int textMiddle = LabelHeight / 2 + LabelDrop;
    constexpr int stackMiddle = (StackHeight - BoxHeight) / 2 + textMiddle;
    d->arrow(leaderX, GaugeMajorRow + textMiddle, lastTooth + Run + Flat / 2, Axis - CrestRadius);
    d->arrow(leaderX, GaugePitchRow + stackMiddle, threadRight + 90, pitchY);
    d->arrow(leaderX, GaugeMinorRow + textMiddle, lastTooth + 2 * Run + Flat + Flat / 2, Axis + RootRadius);
    d->arrow(leaderX, GaugeWireRow + stackMiddle, wireX + wireRadius * 7 / 10,
             Axis + wireCentre + wireRadius * 7 / 10);

    // 螺纹长度.
    d->line(threadLeft, Axis + RootRadius + 30, threadLeft, LengthLine + 60);
    d->line(threadRight, Axis + RootRadius + 30, threadRight, LengthLine + 60);
    d->dimension(threadLeft, LengthLine, threadRight, LengthLine);
}

}  // namespace

void Form18::buildGaugeFrame(QWidget* page) {
    auto* gauges = ui::frame(page, ui::arrayName("Frame3", 11), QStringLiteral("螺纹塞规参数"),
                             {LeftX, GaugesTop, PageWidth - Margin, GaugesHeight});
    ui::Drawing* drawing =
        ui::drawing(gauges, QStringLiteral("Line5"), {0, 0, PageWidth - Margin, GaugesHeight});
    constexpr int goTeeth = 5, notGoTeeth = 4;
    drawPlugGauge(drawing, 0, goTeeth);
    drawPlugGauge(drawing, GaugeHalf, notGoTeeth);

    const auto value = [&](int half, int top, const char* caption, const char* name) {
        const int left = half * GaugeHalf;
        ui::rowLabel(gauges, QString::fromUtf8(caption), left + GaugeLabelX, top,
                     GaugeValueX - GaugeLabelX - Gap);
        return box(gauges, QString::fromLatin1(name), left + GaugeValueX, top, GaugeValueWidth);
    };
    // A tolerance on its value's line, its sign before it.
    const auto tolerance = [&](int half, int top, const char* signText, const char* name) {
        const int left = half * GaugeHalf;
        sign(gauges, signText, left + GaugeSignX, top);
        return box(gauges, QString::fromLatin1(name), left + GaugeToleranceX, top, GaugeToleranceWidth);
    };
    // A value between its two deviations: the tolerance over "0" (plus) or under "0" (minus).
    const auto deviated = [&](int half, int top, const char* caption, const char* name, bool plus,
                              const char* toleranceName, ui::TextBox** toleranceBox) {
        const int left = half * GaugeHalf;
        const int lower = top + BoxHeight + 15;
        sign(gauges, "0", left + GaugeSignX, plus ? lower : top);
        *toleranceBox = tolerance(half, plus ? top : lower, plus ? "+" : "-", toleranceName);
        return value(half, top + (StackHeight - BoxHeight) / 2, caption, name);
    };
    // The thread length's box stands under its dimension line, kept left of the wire's leader.
    const auto length = [&](int half, int teeth, const char* name) {
        const int right = half * GaugeHalf + plug::Right;
        const int middle = right - teeth * plug::Pitch / 2;
        const int boxLeft = std::min(middle - plug::LengthBoxWidth / 2, right - 150 - plug::LengthBoxWidth);
        const int top = plug::LengthLine + 45;
        ui::rowLabel(gauges, QStringLiteral("螺纹长度"), boxLeft - Gap - 960, top, 960)
            ->setAlignment(Qt::AlignRight | Qt::AlignTop);
        return box(gauges, QString::fromLatin1(name), boxLeft, top, plug::LengthBoxWidth);
    };
    for (int half : {0, 1}) {
        ui::label(gauges, QString(), half == 0 ? QStringLiteral("螺通规") : QStringLiteral("螺止规"),
                  {half * GaugeHalf + 1200, GaugeHeadTop, 1200, LabelHeight})
            ->setAlignment(Qt::AlignCenter);
    }

    A1 = value(0, GaugeMajorRow, "大径", "A1");
    A4 = tolerance(0, GaugeMajorRow, "+", "A4");
    A7 = deviated(0, GaugePitchRow, "中径", "A7", true, "A10", &A10);
    A11 = value(0, GaugeMinorRow, "小径<", "A11");
    w32 = deviated(0, GaugeWireRow, "三针M值", "w32", true, "Text3", &Text3);
    A2 = length(0, goTeeth, "A2");

    A5 = value(1, GaugeMajorRow, "大径", "A5");
    A13 = tolerance(1, GaugeMajorRow, "-", "A13");
    A3 = deviated(1, GaugePitchRow, "中径", "A3", false, "A12", &A12);
    A8 = value(1, GaugeMinorRow, "小径<", "A8");
    w33 = deviated(1, GaugeWireRow, "三针M值", "w33", false, "Text7", &Text7);
    A6 = length(1, notGoTeeth, "A6");
    // Under both plugs: which wires measure them, where the chosen one cannot give both Ms.
    WireNote1 = thread_frames::wireNote(
        gauges, QStringLiteral("WireNote1"),
        {GaugeLabelX, GaugeNoteTop, PageWidth - 2 * Margin - GaugeLabelX, LabelHeight});
}

void Form18::buildSeriesPage(QWidget* page) {
    auto* list = ui::frame(page, ui::arrayName("Frame1", 1), QStringLiteral("选择尺寸代号"),
                           {LeftX, Margin, ListWidth, ListFrameHeight});
    ListN = ui::listBox(list, QStringLiteral("ListN"),
                        {Margin, FirstRow, ListWidth - 2 * Margin, ListFrameHeight - FirstRow - Margin},
                        sizeItems());

    auto* pitch = ui::frame(page, QStringLiteral("Frame2"), QStringLiteral("螺距"),
                            {LeftX, PitchFrameTop, ListWidth, PitchFrameHeight});
    N[0] = nullptr;
    N[1] =
        ui::labelledBox(pitch, QStringLiteral("N1"), QString(), FirstRow, {Margin, 0, Margin + 240, 900, 900},
                        QStringLiteral("牙/英寸"), {QString(), ui::arrayName("lblPD01", 0)});
    Command1 = ui::button(page, QStringLiteral("Command1"), QStringLiteral("打  印"),
                          {LeftX, PrintTop, ListWidth, 450});

    auto* external = ui::frame(page, ui::arrayName("Fra32", 3), QStringLiteral("外螺纹参数(STUB ACME螺纹)"),
                               {SeriesX, Margin, SeriesWidth, SeriesFrameHeight});
    const char* rowCaptions[] = {"大径", "中径", "小径"};
    for (int r = 0; r < 3; ++r) {
        seriesRow(external, QString::fromUtf8(rowCaptions[r]), FirstRow + r * SeriesRowPitch, Side::External,
                  &N[2 + 4 * r], 2 + 4 * r, ExternalSeriesLabels[r]);
    }
    auto* internal = ui::frame(page, ui::arrayName("Fra32", 2), QStringLiteral("内螺纹参数(STUB ACME螺纹)"),
                               {SeriesX, SeriesInternalTop, SeriesWidth, SeriesFrameHeight});
    for (int r = 0; r < 3; ++r) {
        seriesRow(internal, QString::fromUtf8(rowCaptions[r]),
                  FirstRow + 2 * ToleranceOffset + r * SeriesRowPitch, Side::Internal, &N[14 + 4 * r],
                  14 + 4 * r, InternalSeriesLabels[r]);
    }

    auto* knowledge = ui::frame(page, ui::arrayName("Frame3", 1), QStringLiteral("有关知识"),
                                {LeftX, KnowledgeTop, PageWidth - Margin, KnowledgeHeight});
    const char* lines[] = {"1.用途:仅用于空间受限制的极特殊场合.", "2.公差带:2G(只有一个公差带).",
                           "3.标准:ASME B1.8:1988", "4.标记:Stub Acme", "5.牙高:0.3P的标准矮牙梯形螺纹."};
    for (int i = 0; i < 5; ++i) {
        ui::label(knowledge, ui::arrayName("Label1", i), QString::fromUtf8(lines[i]),
                  {Margin + 120, FirstRow + i * 330, PageWidth - 4 * Margin, LabelHeight});
    }

    std::vector<QWidget*> boxes(N + 1, N + 26);
    ui::showListRow(ListN, boxes, static_cast<int>(StubAcmeStandardTable.size()), seriesTexts);
    ui::readingTabOrder(page, boxes);
    ui::printWindow(Command1, this);
}

// ---- computeStubAcme ------------------------------------------------------------------------------

void Form18::computeStubAcme() {
    if (!ui::checkNumericInputs({txts4}, QString::fromUtf8(PitchMessage))) return;
    const double n = ui::lenientReadSize(txts4, PitchMessage);
    if (!ui::checkNumericInputs({txtmd}, QString::fromUtf8(DiameterMessage))) return;
    const double w = ui::lenientRead(txtd01);
    const double D = ui::lenientReadSize(txtmd, DiameterMessage);
    const double G = acmeAllowance(AcmeClass::G2, D);

    // Everything that can stop is worked out before the first write, from the values the boxes give
    // back once written, so that a stop leaves the earlier click's results together.
    const StubAcmeTolerance tolerance = stubAcmeTolerance(D, n);
    const double T = strictNumber(tolerance.t);
    const StubAcmeWorkedLimits limits = stubAcmeLimits(D, n, T, tolerance.minorTolerance, G);
    const double P = threadsPerInchPitch(n);
    const double s11 = boxValue(limits.pitchMaximumMm);
    const double s21 =
        boxValue(stubAcmeOverride(StubAcmeLimit::s21, D, n).value_or(limits.internalPitchMinimum));
    const double s22 =
        boxValue(stubAcmeOverride(StubAcmeLimit::s22, D, n).value_or(limits.internalPitchMaximum));
    // The plugs as their boxes will hold them (A1, A7, A11; A5, A3, A8), each judged by its own crest
    // and root: truncated at D − p/8, the NOT GO plug's crest stands only 0.0875p − T/2 above its pitch
    // line, and over the thread's root, 0.15p below that line, it would take no wire on most sizes; its
    // own minor diameter limit lies 0.15p + T/2 + 0.005 in below it.
    const double plugMinor = boxValue(acmePlugMinorMm(boxValue(limits.internalMinorMinimum)));
    requireThreadCore(plugMinor, DiameterMessage);
    requireThreadCore(inchMinimum(limits.minorMaximum, T), DiameterMessage);
    const WireProfile goPlug =
        gaugeProfile(StubAcmeProfile, P, boxValue(acmeGoPlugMajorMm(D + stubAcmeClearance(n), n)),
                     boxValue(inchesToMm(s21)), plugMinor);
    const WireProfile notGoPlug = gaugeProfile(StubAcmeProfile, P, boxValue(stubAcmeNotGoPlugMajorMm(D, n)),
                                               boxValue(inchesToMm(s22)), plugMinor);
    // The NOT GO plug's major diameter lies 0.175p − T above its pitch diameter, the internal maximum:
    // where T reaches 0.175p (a fine pitch, or a size off the series such as 5-10) no such plug can be
    // made. Its column stays empty, the rest is worked out, and the click ends with the no-data message.
    const bool notGoMade = boxValue(stubAcmeNotGoPlugMajorMm(D, n)) > boxValue(inchesToMm(s22));
    FrameWires threadWires(P, w);
    FrameWires plugWires(P, w);
    OverWirePlan plan{.external = threadWires.measures(StubAcmeProfile),
                      .go = plugWires.measures(goPlug, "通规"),
                      .notGo = notGoMade && plugWires.measures(notGoPlug, "止规"),
                      // The external thread's lead angle chooses the method for the gauges too; it is
                      // compared unrounded.
                      .smallAngle = stubAcmeSwitchingAngle(D, n, G) <= AcmeLargeLeadAngleThreshold,
                      .externalLarge = {},
                      .goLarge = {},
                      .notGoLarge = {}};
    if (plan.external) {
        plan.externalLarge = stubAcmeLargeLeadAngleM(s11, w, P, StubAcmeWireOrdinate::SingleAtStart);
    }
    // The GO plug's large-angle value measures from the formula's minimum pitch diameter (s23), not
    // from A7; the NOT GO plug's from A3.
    if (plan.go) {
        plan.goLarge =
            stubAcmeLargeLeadAngleM(boxValue(limits.internalPitchMm), w, P, StubAcmeWireOrdinate::Double);
    }
    if (plan.notGo) {
        plan.notGoLarge =
            stubAcmeLargeLeadAngleM(boxValue(inchesToMm(s22)), w, P, StubAcmeWireOrdinate::Double);
    }
    const double leadAngle = acmeLeadAngle(P, s11);

    writeLimits(limits, T, D, n);
    writeGauges(D, n, plan, notGoMade);
    ui::writeNumber(Text101, leadAngle, "0.0000");
    writeOverWireValues(D, n, w, G, plan);
    thread_frames::showWireNote(WireNote0, threadWires.note());
    thread_frames::showWireNote(WireNote1, plugWires.note());
    formatResults();
    if (!notGoMade) noThreadData();
}

void Form18::writeLimits(const StubAcmeWorkedLimits& limits, double T, double D, double n) {
    write(s6, limits.majorMinimum);
    write(s5, D);
    write(s7, limits.majorMm);
    write(s8, inchSpanMm(number(s5), number(s6)));
    write(s9, limits.pitchMaximum);
    writeLimit(s10, limits.pitchMinimum, StubAcmeLimit::s10, D, n);
    write(s11, limits.pitchMaximumMm);
    write(s12, limits.toleranceMm);
    writeLimit(s13, limits.minorMaximum, StubAcmeLimit::s13, D, n);
    writeLimit(s14, inchMinimum(number(s13), T), StubAcmeLimit::s14, D, n);
    write(s15, limits.minorMaximumMm);
    write(s16, limits.minorToleranceMm);

    write(s17, limits.internalMajorMinimum);
    write(s18, limits.internalMajorMaximum);
    write(s19, limits.internalMajorMm);
    write(s20, inchSpanMm(number(s18), number(s17)));
    writeLimit(s21, limits.internalPitchMinimum, StubAcmeLimit::s21, D, n);
    writeLimit(s22, limits.internalPitchMaximum, StubAcmeLimit::s22, D, n);
    write(s23, limits.internalPitchMm);
    write(s24, limits.toleranceMm);
    write(s25, limits.internalMinorMinimum);
    writeLimit(s26, limits.internalMinorMaximum, StubAcmeLimit::s26, D, n);
    write(s27, limits.internalMinorMm);
    write(s28, inchSpanMm(number(s26), number(s25)));
}

void Form18::writeGauges(double D, double n, const OverWirePlan& plan, bool notGoMade) {
    const double P = threadsPerInchPitch(n);
    const auto writeNotGo = [notGoMade](ui::TextBox* box, double value) {
        if (notGoMade)
            write(box, value);
        else
            ui::writeText(box, "");
    };
    write(A1, acmeGoPlugMajorMm(D + stubAcmeClearance(n), n));
    write(A4, acmePlugMajorTolerance(n));
    writeNotGo(A3, inchesToMm(number(s22)));
    write(A10, stubAcmeGaugePitchTolerance(n));
    // The GO and NOT GO plugs share the minor-diameter limit.
    write(A11, acmePlugMinorMm(number(s25)));
    writeNotGo(A8, acmePlugMinorMm(number(s25)));
    writeNotGo(A5, stubAcmeNotGoPlugMajorMm(D, n));
    writeNotGo(A13, acmePlugMajorTolerance(n));
    write(A7, inchesToMm(number(s21)));
    writeNotGo(A12, stubAcmeGaugePitchTolerance(n));
    // An M's tolerance goes with its M.
    ui::writeText(Text3, plan.go ? A10->str() : std::string());
    ui::writeText(Text7, plan.notGo ? A12->str() : std::string());
    ui::writeNumber(A2, acmeGoLength(P), "0");
    ui::writeText(A6, notGoMade ? formatNumber(acmeNotGoLength(P), "0") : std::string());
}

void Form18::writeOverWireValues(double D, double n, double w, double G, const OverWirePlan& plan) {
    const double P = threadsPerInchPitch(n);
    if (!plan.external) {
        ui::writeText(w50, "");
    } else if (plan.smallAngle) {
        write(w50, stubAcmeExternalOverWireM(D, n, G, w, P));
    } else {
        ui::writeText(w50, plan.externalLarge);
    }
    if (!plan.go) {
        ui::writeText(w32, "");
    } else if (plan.smallAngle) {
        write(w32, acmeOverWireM(number(A7), w, P));
    } else {
        ui::writeText(w32, plan.goLarge);
    }
    if (!plan.notGo) {
        ui::writeText(w33, "");
    } else if (plan.smallAngle) {
        write(w33, acmeOverWireM(number(A3), w, P));
    } else {
        ui::writeText(w33, plan.notGoLarge);
    }
}

void Form18::formatResults() {
    ui::formatOwnText(Text101, "0.0000");
    ui::formatOwnText({s5, s6}, "0.0000");
    ui::formatOwnText({s7, s8}, "0.000");
    ui::formatOwnText({s9, s10}, "0.0000");
    ui::formatOwnText({s11, s12}, "0.000");
    ui::formatOwnText({s13, s14}, "0.0000");
    ui::formatOwnText({s15, s16}, "0.000");
    ui::formatOwnText({s17, s18}, "0.0000");
    ui::formatOwnText({s19, s20}, "0.000");
    ui::formatOwnText({s21, s22}, "0.0000");
    ui::formatOwnText({s23, s24}, "0.000");
    ui::formatOwnText({s25, s26}, "0.0000");
    ui::formatOwnText({s27, s28}, "0.000");
    ui::formatOwnText({w32, w33, w50, Text3, Text7}, "0.000");
    ui::formatOwnText({A1, A3, A4, A5, A7, A8, A10, A11, A12, A13}, "0.000");
}

}  // namespace varnuk
