#include "threads/unified/unified_window.h"

#include <QString>
#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "common/calculation_stop.h"
#include "common/numbers.h"
#include "threads/shared/frame_wires.h"
#include "threads/shared/measuring_wires.h"
#include "threads/shared/thread_frames.h"
#include "threads/shared/thread_stops.h"
#include "threads/shared/three_wire.h"
#include "threads/unified/unified_external_thread.h"
#include "threads/unified/unified_frames.h"
#include "threads/unified/unified_gauge_tables.h"
#include "threads/unified/unified_reference_window.h"
#include "threads/unified/unified_rules.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk {

namespace {

constexpr char PitchMessage[] = "请输入螺距";
constexpr char InputMessage[] = "请输入参数";

using namespace ui::grid;
using namespace unified_layout;
using ui::Twips;

// Tab 0, from top to bottom.
constexpr int BestWireHeight = frameHeight(2);
constexpr int InputTop = below(Margin, BestWireHeight);
constexpr int InputHeight = frameHeight(2);
constexpr int ResultsTop = below(InputTop, InputHeight);
constexpr int NoteTop = limitRowTop(3);
constexpr int ResultsHeight = NoteTop + LabelHeight + BottomMargin;
constexpr int StandardTop = below(ResultsTop, ResultsHeight);
constexpr int StandardHeight = frameHeight(2);
constexpr int StandardWidth = 7200;
constexpr int GoRingTop = below(StandardTop, StandardHeight);
constexpr int RingRowPitch = 420;
constexpr int RingHeight = FirstRow + 4 * RingRowPitch + BoxHeight + BottomMargin;
constexpr int NotGoRingTop = below(GoRingTop, RingHeight);
static_assert(below(NotGoRingTop, RingHeight) <= PageFrame.height);

// The right-hand part of the result frame: M, lead angle and tool data.
constexpr int SideCaptionX = 6600;
constexpr int SideCaptionWidth = 1320;
constexpr int SideValueX = 8000;
constexpr int SideSignX = SideValueX + LimitWidth + 60;
constexpr int SideToleranceX = SideSignX + 210;

// The ring frames: the sizes on the left, the worked lines on the right.
constexpr int RingCaptionWidth = 1320;
constexpr int RingValueX = Margin + RingCaptionWidth + Gap;
constexpr int RingSignX = RingValueX + LimitWidth + 45;
constexpr int RingToleranceX = RingSignX + 195;
constexpr int RingToleranceWidth = 720;
constexpr int TermsX = RingToleranceX + RingToleranceWidth + 240;
constexpr int ringRow(int row) {
    return FirstRow + row * RingRowPitch;
}

struct RingFrameNames {
    const char* frame;
    const char* caption;
    const char *plain, *plainTolerance, *majorGb, *pitch, *pitchTolerance, *minor, *minorTolerance, *wear;
};

// The sizes column of a ring frame: the ASME plain gauge, the JB/T major diameter, the pitch and minor
// diameters with their "+" tolerances, and the pitch diameter's wear deviation.
ui::Frame* ringFrame(QWidget* parent, int top, const RingFrameNames& n) {
    auto* frame = ui::frame(parent, QString::fromLatin1(n.frame), QString::fromUtf8(n.caption),
                            {Margin, top, ContentWidth, RingHeight});
    const auto size = [&](int row, const char* caption, const char* name) {
        ui::rowLabel(frame, QString::fromUtf8(caption), Margin, ringRow(row), RingCaptionWidth);
        return box(frame, name, RingValueX, ringRow(row), LimitWidth);
    };
    const auto plus = [&](int row, const char* name) {
        sign(frame, "+", RingSignX, ringRow(row));
        return box(frame, name, RingToleranceX, ringRow(row), RingToleranceWidth);
    };
    size(0, "美标大径光滑规", n.plain);
    plus(0, n.plainTolerance);
    size(1, "国标大径:≥", n.majorGb);
    size(2, "中径:", n.pitch);
    plus(2, n.pitchTolerance);
    size(3, "小径:", n.minor);
    plus(3, n.minorTolerance);
    size(4, "中径磨损偏差", n.wear);
    return frame;
}

// Tab order of a page: the boxes the user types, then the buttons, then every other box (a result).
void readingOrder(QWidget* page, std::initializer_list<QWidget*> inputs) {
    ui::readingTabOrder(page, ui::resultBoxes(page, inputs));
}

}  // namespace

Form20::Form20() : Window(Name, QStringLiteral("20.美制统一螺纹"), WindowWidth, WindowHeight) {
    SSTab1 = ui::tabDialog(this, QStringLiteral("SSTab1"), TabArea);
    externalPage = SSTab1->addPage(QStringLiteral("外螺纹(牙形角60°)"));
    internalPage = SSTab1->addPage(QStringLiteral("内螺纹(牙形角60°)"));
    knowledgePage = SSTab1->addPage(QStringLiteral("螺纹知识"));
    checkPlugPage = SSTab1->addPage(QStringLiteral("校对螺纹塞规"));
    buildExternalTab(externalPage);
    buildInternalTab(internalPage);
    buildKnowledgeTab(knowledgePage);
    buildCheckPlugTab(checkPlugPage);
    SSTab1->setCurrentIndex(0);
    readingOrder(externalPage, {txtsz10, txtw1, txtw4});
    readingOrder(internalPage, {txtT1, txtw100, txtw400});
    readingOrder(checkPlugPage, {Text120, txtText43, txtText42, txtText41, txtText40});

    // The external tab's clear touches its own tab only: the internal tab's Text1, Text10, Text19 and
    // the check plugs' Text32, Text39 belong to those tabs' own clears.
    ui::clearTab(
        Command4,
        {w5,       w6,     w7,       w8,      w9,      w10,     w11,     w12,     w13,     w14,      w34,
         Text5,    Text2,  Text4,    Text300, Text100, Text400, Text600, Text700, Text800, Text900,  Text1000,
         Text1200, Text2,  Text1400, Text22,  Text5,   Text12,  Text11,  Text20,  Text25,  Text26,   Text28,
         Text29,   Text30, Text33,   Text36,  Text34,  Text15,  Text27,  Text35,  Text44,  Text45,   Text46,
         Text47,   Text40, Text41,   Text42,  Text48,  Text13,  Text16,  Text17,  Text142, WireNote0});
}

void Form20::load() {
    txtd01->put(DefaultWireSize);
    txtd02->put(DefaultWireSize);
    txtd03->put(DefaultWireSize);
}

void Form20::buildExternalTab(QWidget* page) {
    auto* Frame1 = ui::frame(page, QStringLiteral("Frame1"), QString(), PageFrame);

    const thread_frames::BestWireBoxes bestWire = thread_frames::inchBestWireFrame(
        Frame1, {QStringLiteral("Frame6"), QStringLiteral("txtsz10"), QStringLiteral("txtsz30")},
        {Margin, Margin, 4560, BestWireHeight}, 60, {Margin, 1200, Margin + 1200 + Gap, 1500, 840},
        {QStringLiteral("牙/寸"), QStringLiteral("计算理论三针"), QStringLiteral("理论三针直径计算")});
    txtsz10 = bestWire.pitch, txtsz30 = bestWire.wire;
    Command9 = ui::button(Frame1, QStringLiteral("Command9"), QStringLiteral("有关资料"),
                          {4800, Margin + (BestWireHeight - 450) / 2, 1680, 450});
    auto* classFrame = ui::frame(Frame1, ui::arrayName("Frame3", 19), QStringLiteral("公差"),
                                 {6600, Margin, ContentRight - 6600, BestWireHeight});
    const ClassOptions classes = classOptions(classFrame, {"Op1", "Op2", "Op3"}, {"1A", "2A", "3A"}, 1);
    Op1 = classes.first, Op2 = classes.second, Op3 = classes.third;

    auto* input = ui::frame(Frame1, ui::arrayName("Frame3", 17), QStringLiteral("输入螺纹尺寸(牙形角60°)"),
                            {Margin, InputTop, ContentWidth, InputHeight});
    txtw1 = ui::labelledBox(input, QStringLiteral("txtw1"), QStringLiteral("公称直径"), rowTop(0),
                            DiameterColumns, QStringLiteral("英寸"));
    txtw4 = ui::labelledBox(input, QStringLiteral("txtw4"), QStringLiteral("螺距"), rowTop(0), PitchColumns,
                            QStringLiteral("牙/寸"));
    txtd01 = ui::labelledCombo(input, QStringLiteral("txtd01"), QStringLiteral("选择实际三针"), rowTop(0),
                               WireColumns, thread_frames::wireSizeItems());
    ui::rowLabel(input, QStringLiteral("实际三针≥理论三针"), WireColumns.boxLeft, rowTop(1) - LabelDrop,
                 2400);

    // 螺纹参数: the two inch limit rows, the minor diameter; M, lead angle and tool data on the right.
    auto* results = ui::frame(Frame1, ui::arrayName("Frame3", 20), QStringLiteral("螺纹参数"),
                              {Margin, ResultsTop, ContentWidth, ResultsHeight});
    LimitRow row =
        limitRow(results, QStringLiteral("大径"), limitRowTop(0), Side::External, {"w5", "w6", "w7", "w8"});
    w5 = row.first, w6 = row.second, w7 = row.millimetres, w8 = row.tolerance;
    row = limitRow(results, QStringLiteral("中径"), limitRowTop(1), Side::External,
                   {"w9", "w10", "w11", "w12"});
    w9 = row.first, w10 = row.second, w11 = row.millimetres, w12 = row.tolerance;
    const int minorTop = limitRowTop(2) + StackMiddle;
    ui::rowLabel(results, QStringLiteral("小径"), Margin, minorTop, 390);
    sign(results, "＜", FirstLimitX - 195, minorTop);
    Text5 = box(results, "Text5", FirstLimitX, minorTop, LimitWidth);
    sign(results, "=", FirstLimitX + LimitWidth + 45, minorTop);
    w34 = box(results, "w34", SecondLimitX, minorTop, LimitWidth);
    ui::rowLabel(results, QStringLiteral("mm"), SecondLimitX + LimitWidth + Gap, minorTop, 420);

    const auto sideCaption = [&](const char* caption, int top) {
        ui::rowLabel(results, QString::fromUtf8(caption), SideCaptionX, top, SideCaptionWidth)
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    };
    const int overWireTop = limitRowTop(0);
    sideCaption("三针测量M值", overWireTop + StackMiddle);
    Text2 = box(results, "Text2", SideValueX, overWireTop + StackMiddle, LimitWidth);
    sign(results, "0", SideSignX, overWireTop);
    sign(results, "-", SideSignX, overWireTop + BoxHeight + 15);
    Text4 = box(results, "Text4", SideToleranceX, overWireTop + BoxHeight + 15, ToleranceWidth);
    ui::rowLabel(results, QStringLiteral("mm"), SideToleranceX + ToleranceWidth + Gap,
                 overWireTop + BoxHeight + 15, 420);
    const int leadAngleTop = limitRowTop(1) + StackMiddle;
    sideCaption("螺纹升角", leadAngleTop);
    Text13 = box(results, "Text13", SideValueX, leadAngleTop, LimitWidth);
    const int heightTop = limitRowTop(2);
    sideCaption("牙形实际高度", heightTop);
    w13 = box(results, "w13", SideValueX, heightTop, LimitWidth);
    sideCaption("刀尖宽度", heightTop + RowPitch);
    w14 = box(results, "w14", SideValueX, heightTop + RowPitch, LimitWidth);
    ui::rowLabel(results, QStringLiteral("mm"), SideValueX + LimitWidth + Gap, heightTop + RowPitch, 420);
    ui::label(results, QStringLiteral("Label3"),
              QStringLiteral("注：螺纹升角>3度时应用<多线螺纹、大螺旋角螺纹三针测量M值计算>"),
              {Margin, NoteTop, SideCaptionX - Margin - Gap, LabelHeight});
    // Under the side column that holds M: which wires measure, where the chosen one cannot.
    WireNote0 =
        thread_frames::wireNote(results, QStringLiteral("WireNote0"),
                                {SideCaptionX, NoteTop, ContentWidth - Margin - SideCaptionX, LabelHeight});

    auto* standard = ui::frame(Frame1, QStringLiteral("Frame4"), QStringLiteral("螺纹规标准"),
                               {Margin, StandardTop, StandardWidth, StandardHeight});
    const StandardOptions standards = standardOptions(standard, "Option4", "Option5", StandardWidth);
    Option4 = standards.asme, Option5 = standards.jbt;
    const int commandsLeft = Margin + StandardWidth + Margin;
    const thread_frames::CommandButtons commands =
        thread_frames::commandFrame(Frame1,
                                    {ui::arrayName("Frame3", 18), QStringLiteral("Command1"),
                                     QStringLiteral("Command4"), QStringLiteral("Command6")},
                                    {commandsLeft, StandardTop, ContentRight - commandsLeft, StandardHeight});
    Command1 = commands.compute, Command4 = commands.clear, Command6 = commands.print;

    ui::Frame* go = ringFrame(Frame1, GoRingTop,
                              {"Frame7", "通端--环规参数及计算过程", "Text16", "Text15", "Text300", "Text600",
                               "Text1200", "Text700", "Text1400", "Text22"});
    std::vector<ui::TextBox*> terms =
        termsLine(go, TermsX, ringRow(1), {{"=  公称直径", "Text25"}, {"+ES", "Text26"}});
    Text25 = terms[0], Text26 = terms[1];
    terms = termsLine(go, TermsX, ringRow(2),
                      {{"=  中径", "Text28"}, {"+偏差", "Text29"}, {"-ZR", "Text30"}, {"-0.5*TR", "Text33"}});
    Text28 = terms[0], Text29 = terms[1], Text30 = terms[2], Text33 = terms[3];
    terms =
        termsLine(go, TermsX, ringRow(3), {{"=  中径", "Text34"}, {"+偏差", "Text36"}, {"-Ta", "Text11"}});
    Text34 = terms[0], Text36 = terms[1], Text11 = terms[2];
    Text12 = termsLine(go, TermsX, ringRow(4), {{"-1.732*P/4", "Text12"}}, "P=25.4*1/螺距")[0];

    ui::Frame* notGo = ringFrame(Frame1, NotGoRingTop,
                                 {"Frame8(0)", "止端--螺纹环规及计算过程", "Text17", "Text142", "Text800",
                                  "Text900", "Text100", "Text1000", "Text400", "Text20"});
    terms = termsLine(notGo, TermsX, ringRow(1), {{"=  公称直径", "Text27"}, {"+ES", "Text35"}});
    Text27 = terms[0], Text35 = terms[1];
    terms =
        termsLine(notGo, TermsX, ringRow(2),
                  {{"=  中径", "Text44"}, {"+偏差", "Text45"}, {"-公差", "Text46"}, {"-0.5*TR", "Text47"}});
    Text44 = terms[0], Text45 = terms[1], Text46 = terms[2], Text47 = terms[3];
    terms = termsLine(notGo, TermsX, ringRow(3),
                      {{"=  中径", "Text40"}, {"+偏差", "Text41"}, {"-公差", "Text42"}});
    Text40 = terms[0], Text41 = terms[1], Text42 = terms[2];
    Text48 = termsLine(notGo, TermsX, ringRow(4), {{"-1.732*P/8", "Text48"}}, "P=25.4*1/螺距")[0];

    const auto named = [&](const char* name) {
        return Frame1->findChild<ui::TextBox*>(QString::fromLatin1(name));
    };
    Text16 = named("Text16"), Text15 = named("Text15"), Text300 = named("Text300"),
    Text600 = named("Text600");
    Text1200 = named("Text1200"), Text700 = named("Text700"), Text1400 = named("Text1400");
    Text22 = named("Text22");
    Text17 = named("Text17"), Text142 = named("Text142"), Text800 = named("Text800"),
    Text900 = named("Text900");
    Text100 = named("Text100"), Text1000 = named("Text1000"), Text400 = named("Text400");
    Text20 = named("Text20");

    ui::onClick(Command1, [this] { computeExternalThread(); });
    ui::onClick(Command9, [] { ui::openWindow<Form43>(); });
    setDefaultButton(Command1, page);
    ui::printWindow(Command6, this);
}

unified::UnifiedClass Form20::externalClass() const {
    if (Op1->isChecked()) return unified::UnifiedClass::A1;
    if (Op3->isChecked()) return unified::UnifiedClass::A3;
    return unified::UnifiedClass::A2;
}

unified::GaugeStandard Form20::externalStandard() const {
    return Option5->isChecked() ? unified::GaugeStandard::JbT10865 : unified::GaugeStandard::AsmeB1_2;
}

void Form20::emptyRingGauges() {
    for (const char* name : unified::RingGaugeBoxes) {
        ui::writeText(externalPage->findChild<ui::TextBox*>(QString::fromLatin1(name)), "");
    }
}

void Form20::computeExternalThread() {
    using namespace unified;
    if (!ui::checkNumericInputs({txtw4}, QString::fromUtf8(PitchMessage))) return;
    const double n = ui::lenientReadSize(txtw4, PitchMessage);
    const double D = ui::lenientReadSize(txtw1, InputMessage);
    const ExternalThreadInput thread{D, n, ui::lenientRead(txtd01, InputMessage), externalClass()};
    requireSixtyDegreeCore(D, 1 / n, InputMessage);
    const GaugeStandard standard = externalStandard();

    // Everything that can stop is worked out before the first write, so that a stop leaves the
    // earlier click's results together.
    const float P = singlePrecisionPitch(thread.n);
    const UnifiedToolData tool = unifiedToolData(P);
    const UnifiedGaugeTolerances tolerances = unifiedGaugeTolerances(thread.D, thread.n);
    const bool gauges = ringGaugesComplete(tolerances, standard);
    const double LE = engagementLength(thread.D, thread.n);
    const double Td2 = externalPitchDiameterTolerance(thread.D, LE, P);
    const ExternalLimits limits = externalLimits(thread, Td2, P);
    std::vector<BoxText> rings;
    if (gauges) {
        // w7 as its box gives it back after the write below.
        const RingGaugeInput ring{
            thread,         P,        Td2,    tolerances.T.value_or(0),    *tolerances.TR,
            *tolerances.Ta, standard, limits, defaultNumberText(limits.w7)};
        rings = ringGaugeLimits(ring);
    }
    // The lead angle from the maximum pitch diameter as w9 shows it, four decimals.
    const double leadAngle = unifiedLeadAngle(thread.n, roundedTo(limits.w9, 4));
    // A wire that cannot stand on the flanks over the crest gives no M, nor its tolerance; the note
    // names the wires that can.
    const double pitchMm = threadsPerInchPitch(thread.n);
    FrameWires wires(pitchMm, thread.w);
    const bool measured = wires.measures(SixtyDegreeProfile);

    ui::writeNumber(w14, tool.w14);
    ui::writeNumber(w13, tool.w13);
    ui::writeText(Text22, gauges ? goWearDeviation(*tolerances.TR) : "");
    ui::writeNumber(w5, limits.w5);
    ui::writeNumber(w6, limits.w6);
    ui::writeNumber(w7, limits.w7);
    ui::writeNumber(w8, limits.w8);
    ui::writeNumber(w9, limits.w9);
    ui::writeNumber(w10, limits.w10);
    ui::writeNumber(w11, limits.w11);
    ui::writeNumber(w12, limits.w12);
    if (measured) {
        ui::writeNumber(Text2, limits.Text2);
        ui::writeText(Text4, w12->str());
    } else {
        ui::writeText(Text2, "");
        ui::writeText(Text4, "");
    }
    thread_frames::showWireNote(WireNote0, wires.note());
    ui::writeNumber(Text5, limits.Text5);

    if (gauges) {
        for (const BoxText& write : rings) {
            ui::writeText(externalPage->findChild<ui::TextBox*>(QString::fromLatin1(write.box)), write.text);
        }
    } else {
        emptyRingGauges();
    }

    for (const char* name : RingGaugeFormattedBoxes) {
        ui::formatOwnText({externalPage->findChild<ui::TextBox*>(QString::fromLatin1(name))}, "0.000");
    }
    ui::writeNumber(w34, inchesToMm(strictNumber(Text5->str())));
    ui::formatOwnText({w5, w6}, "0.0000");
    ui::formatOwnText({w7, w8}, "0.000");
    ui::formatOwnText({w9, w10}, "0.0000");
    ui::formatOwnText({w11, w12}, "0.000");
    ui::formatOwnText({w13, w14}, "0.00");
    ui::formatOwnText({w34, Text2, Text4}, "0.000");
    ui::formatOwnText({Text5}, "0.0000");

    ui::writeNumber(Text13, leadAngle, "0.0000");
    if (!gauges) noThreadData();
}

}  // namespace varnuk
