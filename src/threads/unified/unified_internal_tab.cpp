// Tab 1 of Form20, "内螺纹(牙形角60°)": the internal thread's controls and its clear button.

#include <vector>

#include "threads/shared/thread_frames.h"
#include "threads/shared/thread_stops.h"
#include "threads/unified/unified_frames.h"
#include "threads/unified/unified_internal_thread.h"
#include "threads/unified/unified_window.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk {

namespace {

using namespace ui::grid;
using namespace unified_layout;

// Given both by the numeric check of the pitch box and by the read after it, so a bad pitch gives
// the same text either way.
constexpr char PitchMessage[] = "请输入螺距";
constexpr char InputMessage[] = "请输入参数";

constexpr int TopHeight = frameHeight(2);
constexpr int BestWireWidth = 4200;
constexpr int ClassLeft = Margin + BestWireWidth + Margin;
constexpr int ClassWidth = 2760;
constexpr int StandardLeft = ClassLeft + ClassWidth + Margin;
// Each frame's top is worked from the top and height of the frame above, so a changed height moves
// all frames below it and needs no other edit.
constexpr int InputTop = below(Margin, TopHeight);
constexpr int InputHeight = frameHeight(2);
constexpr int ResultsTop = below(InputTop, InputHeight);
// Three limit rows, 0 to 2; the last one is a stacked pair, hence StackHeight and not BoxHeight.
constexpr int ResultsHeight = limitRowTop(2) + StackHeight + BottomMargin;
constexpr int TappingTop = below(ResultsTop, ResultsHeight);
constexpr int TappingHeight = 1005;
constexpr int TappingWidth = 7200;
constexpr int GaugesTop = below(TappingTop, TappingHeight);

// The gauge frame: the two plain gauges, then the GO and NOT GO thread plugs side by side, then the
// worked lines across the frame.
constexpr int HalfWidth = ContentWidth / 2;
constexpr int GaugeCaptionWidth = 1680;
// The X positions are for the left half of the gauge frame; the right half adds HalfWidth to the
// same values, so both plugs keep identical columns.
constexpr int GaugeValueX = Margin + GaugeCaptionWidth + Gap;
constexpr int GaugeSignX = GaugeValueX + LimitWidth + 45;
constexpr int GaugeToleranceX = GaugeSignX + 195;
constexpr int GaugeToleranceWidth = 900;
constexpr int PlainRow = FirstRow;
constexpr int HeadRow = PlainRow + RowPitch;
constexpr int MajorRow = HeadRow + LabelHeight + 90;
constexpr int PitchRow = MajorRow + RowPitch;
constexpr int GbMinorRow = PitchRow + StackHeight + 90;
constexpr int OverWireRow = GbMinorRow + RowPitch;
constexpr int WearRow = OverWireRow + StackHeight + 90;
constexpr int LinesRow = WearRow + RowPitch + 60;
// Three worked lines start at LinesRow: the third lies two row pitches lower and still needs its
// own box height.
constexpr int GaugesHeight = LinesRow + 2 * RowPitch + BoxHeight + BottomMargin;
// The gauge frame is the lowest on the page, so checking its end covers the whole column: a row
// that pushes it past the page stops the build.
static_assert(below(GaugesTop, GaugesHeight) <= PageFrame.height);

}  // namespace

// Builds the frames from top to bottom and stores each box in its member. The object names matter
// as much as the members: computeInternalThread finds its result boxes by name, so a name here
// must match the one used by the thread's writes.
void Form20::buildInternalTab(QWidget* page) {
    auto* Frame9 = ui::frame(page, QStringLiteral("Frame9"), QString(), PageFrame);

    const thread_frames::BestWireBoxes bestWire = thread_frames::inchBestWireFrame(
        Frame9, {ui::arrayName("Frame10", 0), QStringLiteral("txtT1"), QStringLiteral("txtT2")},
        {Margin, Margin, BestWireWidth, TopHeight}, 60, {Margin, 1080, Margin + 1080 + Gap, 1320, 840},
        {QStringLiteral("牙/英寸"), QStringLiteral("理论三针"), QStringLiteral("理论三针直径计算")});
    txtT1 = bestWire.pitch, txtT2 = bestWire.wire;
    ui::selfFormatting(txtT2, "0.000");

    auto* classFrame = ui::frame(Frame9, ui::arrayName("Frame10", 19), QStringLiteral("公差"),
                                 {ClassLeft, Margin, ClassWidth, TopHeight});
    const ClassOptions classes = classOptions(classFrame, {"Op10", "Op20", "Op30"}, {"1B", "2B", "3B"}, 1);
    Op10 = classes.first, Op20 = classes.second, Op30 = classes.third;
    auto* standard = ui::frame(Frame9, ui::arrayName("Frame11", 0), QStringLiteral("螺纹规标准"),
                               {StandardLeft, Margin, ContentRight - StandardLeft, TopHeight});
    const StandardOptions standards = standardOptions(standard, "Op7", "Op6", ContentRight - StandardLeft);
    Op7 = standards.asme, Op6 = standards.jbt;

    auto* input =
        ui::frame(Frame9, ui::arrayName("Frame8", 17), QStringLiteral("输入螺纹尺寸(牙形角60°美制统一螺纹)"),
                  {Margin, InputTop, ContentWidth, InputHeight});
    txtw100 = ui::labelledBox(input, QStringLiteral("txtw100"), QStringLiteral("公称直径"), rowTop(0),
                              DiameterColumns, QStringLiteral("英寸"));
    txtw400 = ui::labelledBox(input, QStringLiteral("txtw400"), QStringLiteral("螺距"), rowTop(0),
                              PitchColumns, QStringLiteral("牙/寸"));
    txtd02 = ui::labelledCombo(input, QStringLiteral("txtd02"), QStringLiteral("选择实际三针"), rowTop(0),
                               WireColumns, thread_frames::wireSizeItems());
    ui::rowLabel(input, QStringLiteral("实际三针≥理论三针"), WireColumns.boxLeft, rowTop(1) - LabelDrop,
                 2400);

    // 内螺纹参数: the major diameter's lower limit, the pitch and minor rows, and the tool data.
    auto* results = ui::frame(Frame9, ui::arrayName("Frame3", 16), QStringLiteral("内螺纹参数"),
                              {Margin, ResultsTop, ContentWidth, ResultsHeight});
    const int majorTop = limitRowTop(0);
    // The major diameter of an internal thread has a lower limit only, so this row is built by
    // hand instead of with limitRow. Text1 takes the nominal diameter in inches and w15 the same
    // in millimetres: 0.25 gives 6.35.
    ui::rowLabel(results, QStringLiteral("大径"), Margin, majorTop, 390);
    sign(results, "＞", FirstLimitX - 195, majorTop);
    Text1 = box(results, "Text1", FirstLimitX, majorTop, LimitWidth);
    sign(results, "=", FirstLimitX + LimitWidth + 45, majorTop);
    w15 = box(results, "w15", SecondLimitX, majorTop, LimitWidth);
    ui::rowLabel(results, QStringLiteral("mm"), SecondLimitX + LimitWidth + Gap, majorTop, 420);
    LimitRow row = limitRow(results, QStringLiteral("中径"), limitRowTop(1) - 240, Side::Internal,
                            {"w16", "w17", "w18", "w19"});
    // The first box holds the largest limit and the second the smallest, both in inches; the
    // millimetre box converts the smallest, and the tolerance box is in millimetres. The minor row
    // below follows the same order.
    w16 = row.first, w17 = row.second, w18 = row.millimetres, w19 = row.tolerance;
    row = limitRow(results, QStringLiteral("小径"), limitRowTop(2) - 240, Side::Internal,
                   {"k", "Text8", "Text6", "w23"});
    k = row.first, Text8 = row.second, Text6 = row.millimetres, w23 = row.tolerance;
    constexpr int toolCaptionX = 6600;
    constexpr int toolValueX = 8000;
    ui::rowLabel(results, QStringLiteral("牙形实际高度"), toolCaptionX, limitRowTop(1), 1320)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    w24 = box(results, "w24", toolValueX, limitRowTop(1), LimitWidth);
    ui::rowLabel(results, QStringLiteral("刀尖宽度"), toolCaptionX, limitRowTop(1) + RowPitch, 1320)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    w25 = box(results, "w25", toolValueX, limitRowTop(1) + RowPitch, LimitWidth);
    ui::rowLabel(results, QStringLiteral("mm"), toolValueX + LimitWidth + Gap, limitRowTop(1) + RowPitch,
                 420);

    auto* tapping = ui::frame(Frame9, ui::arrayName("Frame3", 22), QStringLiteral("攻丝"),
                              {Margin, TappingTop, TappingWidth, TappingHeight});
    // Slots are 2340 apart, so the three captions start 0, 2340 and 4680 past the margin, and each
    // box follows its 900 wide caption.
    const auto tappingBox = [&](int slot, const char* name, const char* caption) {
        const int left = Margin + slot * 2340;
        return ui::labelledBox(tapping, QString::fromLatin1(name), QString::fromUtf8(caption), rowTop(0),
                               {left, 900, left + 900 + Gap, 1080, 0});
    };
    w29 = tappingBox(0, "w29", "底孔直径");
    w30 = tappingBox(1, "w30", "底孔深度");
    w31 = tappingBox(2, "w31", "螺孔深度");
    const int commandsLeft = Margin + TappingWidth + Margin;
    const thread_frames::CommandButtons commands =
        thread_frames::commandFrame(Frame9,
                                    {ui::arrayName("Frame11", 18), QStringLiteral("Command10"),
                                     QStringLiteral("Command3"), QStringLiteral("Command2")},
                                    {commandsLeft, TappingTop, ContentRight - commandsLeft, TappingHeight},
                                    thread_frames::CommandOrder::ClearFirst);
    Command10 = commands.compute, Command3 = commands.clear, Command2 = commands.print;

    // 螺纹规参数.
    auto* gauges = ui::frame(Frame9, ui::arrayName("Frame3", 11), QStringLiteral("螺纹规参数"),
                             {Margin, GaugesTop, ContentWidth, GaugesHeight});
    // In this and the next helpers, half is 0 for the left column, which holds the GO plug, and 1
    // for the right column with the NOT GO plug.
    const auto caption = [&](int half, int top, const char* text) {
        ui::rowLabel(gauges, QString::fromUtf8(text), Margin + half * HalfWidth, top, GaugeCaptionWidth);
    };
    const auto value = [&](int half, int top, const char* name) {
        return box(gauges, name, half * HalfWidth + GaugeValueX, top, LimitWidth);
    };
    const auto minus = [&](int half, int top, const char* name) {
        sign(gauges, "-", half * HalfWidth + GaugeSignX, top);
        return box(gauges, name, half * HalfWidth + GaugeToleranceX, top, GaugeToleranceWidth);
    };
    // A size with its deviation pair: "0" above, "-" and the tolerance below.
    const auto stacked = [&](int half, int top, const char* text, const char* name, const char* tolerance,
                             ui::TextBox** size, ui::TextBox** lower) {
        // Caption and size stand midway between the two deviations. The boxes come back through
        // the two pointers because one call makes both.
        caption(half, top + StackMiddle, text);
        *size = value(half, top + StackMiddle, name);
        sign(gauges, "0", half * HalfWidth + GaugeSignX, top);
        *lower = minus(half, top + BoxHeight + 15, tolerance);
    };
    // The plain gauges are filled under ASME B1.2 only; a JB/T press writes these four boxes
    // empty. The left size is the smallest minor diameter plus T, the right one the largest minor
    // diameter, each with T as its tolerance.
    caption(0, PlainRow, "美标小径光滑规");
    Text18 = value(0, PlainRow, "Text18");
    Text140 = minus(0, PlainRow, "Text140");
    caption(1, PlainRow, "美标小径光滑规");
    Text19 = value(1, PlainRow, "Text19");
    Text21 = minus(1, PlainRow, "Text21");
    ui::label(gauges, QString(), QStringLiteral("螺通规"), {GaugeValueX, HeadRow, 1200, LabelHeight});
    ui::label(gauges, QString(), QStringLiteral("螺止规"),
              {HalfWidth + GaugeValueX, HeadRow, 1200, LabelHeight});
    // The numbers in the box names do not follow the columns: A1, A4, A7 and A10 belong to the GO
    // plug, A5, A13, A3 and A12 to the NOT GO plug. The size shown is the upper limit, since the
    // tolerance is taken off it; A1 is therefore the nominal diameter plus A4.
    caption(0, MajorRow, "大径");
    A1 = value(0, MajorRow, "A1");
    A4 = minus(0, MajorRow, "A4");
    caption(1, MajorRow, "大径");
    A5 = value(1, MajorRow, "A5");
    A13 = minus(1, MajorRow, "A13");
    stacked(0, PitchRow, "中径", "A7", "A10", &A7, &A10);
    stacked(1, PitchRow, "中径", "A3", "A12", &A3, &A12);
    // Both boxes take the same value, and only under JB/T; an ASME press empties them.
    caption(0, GbMinorRow, "国标小径≤");
    A11 = value(0, GbMinorRow, "A11");
    caption(1, GbMinorRow, "国标小径≤");
    A8 = value(1, GbMinorRow, "A8");
    // The M value and its tolerance go together: where the chosen wire cannot measure a plug, both
    // boxes of that plug are left empty.
    stacked(0, OverWireRow, "三针M值", "w32", "Text3", &w32, &Text3);
    stacked(1, OverWireRow, "三针M值", "w33", "Text7", &w33, &Text7);
    // The wear limit is M less twice TPL. It is worked out under JB/T only, and stays empty where
    // M does.
    caption(0, WearRow, "磨损极限三针M值");
    Text10 = value(0, WearRow, "Text10");
    caption(1, WearRow, "磨损极限三针M值");
    Text9 = value(1, WearRow, "Text9");
    std::vector<ui::TextBox*> terms = termsLine(
        gauges, Margin, LinesRow, {{"通规中径=D2", "Text65"}, {"+ZPL", "Text67"}, {"+0.5*TPL", "Text68"}});
    // The returned boxes stand in the order of the terms listed in the call, so a term added or
    // moved there must be followed here.
    Text65 = terms[0], Text67 = terms[1], Text68 = terms[2];
    // The two terms add up to the NOT GO pitch diameter: the smallest pitch diameter plus its
    // tolerance, both in millimetres.
    terms = termsLine(gauges, Margin, LinesRow + RowPitch, {{"止规中径=D2", "Text63"}, {"+TD2", "Text61"}});
    Text63 = terms[0], Text61 = terms[1];
    // Text58 takes the pitch in millimetres before the division. At 20 threads per inch it shows
    // 1.270, and 1.270/1.732 takes about 0.733 off the pitch diameter to give A11 and A8.
    terms = termsLine(gauges, Margin, LinesRow + 2 * RowPitch,
                      {{"通规、止规小径=D2", "Text64"}, {"-P/1.732", "Text58"}}, "P=25.4*1/螺距");
    Text64 = terms[0], Text58 = terms[1];

    // Beside the worked lines, under the NOT GO plug's column: which wires measure both plugs.
    WireNote1 = thread_frames::wireNote(
        gauges, QStringLiteral("WireNote1"),
        {HalfWidth + Margin, LinesRow + RowPitch, HalfWidth - 2 * Margin, LabelHeight});

    // This must come after all the boxes are built, because the list takes the pointers as they
    // are now. It names the result boxes and the wire note, not the input boxes; a new result box
    // has to be added here as well.
    ui::clearTab(Command3,
                 {Text1, Text18, Text19, Text21, w33,    A1,     A4,     A5,     A3,      A7,       A8,
                  A10,   A11,    A12,    A13,    Text3,  Text7,  Text8,  Text9,  Text10,  w15,      w16,
                  w17,   w18,    w19,    k,      w23,    Text6,  w24,    w25,    w29,     w30,      w31,
                  w32,   Text58, Text61, Text63, Text64, Text65, Text67, Text68, Text140, WireNote1});
    ui::onClick(Command10, [this] { computeInternalThread(); });
    setDefaultButton(Command10, page);
    ui::printWindow(Command2, this);
}

// Class 2B is the fallback: Op20 is not read, so 2B also holds if no option is checked.
unified::UnifiedClass Form20::internalClass() const {
    if (Op10->isChecked()) return unified::UnifiedClass::B1;
    if (Op30->isChecked()) return unified::UnifiedClass::B3;
    return unified::UnifiedClass::B2;
}

// Reads and checks the input, works out all results, writes them as raw text, and only then
// formats what is shown. A missing tolerance is reported last.
void Form20::computeInternalThread() {
    using namespace unified;
    // The pitch is checked before the other boxes are read, so its own message comes first when
    // several inputs are bad.
    if (!ui::checkNumericInputs({txtw400}, QString::fromUtf8(PitchMessage))) return;
    const double n = ui::lenientReadSize(txtw400, PitchMessage);
    const double D = ui::lenientReadSize(txtw100, InputMessage);
    const double w = ui::lenientRead(txtd02, InputMessage);
    // The check takes the pitch in inches, hence the reciprocal of threads per inch: 20 becomes
    // 0.05.
    requireSixtyDegreeCore(D, 1 / n, InputMessage);
    const GaugeStandard standard = Op6->isChecked() ? GaugeStandard::JbT10865 : GaugeStandard::AsmeB1_2;

    // The formulas use this single-precision pitch, and the tool data and the thread must share
    // it. Working it out again in double could change a last shown digit.
    const float p = singlePrecisionPitch(n);
    const InternalToolData tool = internalToolData(p);
    // Worked out before the first write: a stop leaves the earlier click's results together.
    const InternalThreadWrites thread = internalThreadWrites({D, n, w, internalClass(), standard}, p);
    ui::writeNumber(w25, tool.w25);
    ui::writeNumber(w24, tool.w24);

    // The order must be kept, since a box can be written more than once and the last text stands.
    // Under ASME B1.2, for example, A7 first gets the JB/T value with 2·TPL and then the one with
    // a single TPL.
    for (const BoxText& write : thread.writes) {
        ui::writeText(internalPage->findChild<ui::TextBox*>(QString::fromLatin1(write.box)), write.text);
    }
    thread_frames::showWireNote(WireNote1, thread.wireNote);

    // Formatting comes after all the writes and changes only what is shown: the computation has
    // already read back its unrounded texts. Boxes such as w16, w17, k and Text8 are missing here
    // because their texts arrive with their final decimals.
    ui::formatOwnText({A1, A3, A4, A5, A7, A8, A10, A11, A12, A13, w15, w18, w19, w23}, "0.000");
    ui::formatOwnText({w24, w25}, "0.00");
    // For 0.25 inch with 20 threads the drill diameter is (0.25 - 1.06·0.05)·25.4 = 5.0038, shown
    // as 5.0, and the drill depth 1.7·6.35 = 10.795, shown as 10.8.
    ui::formatOwnText({w29, w30, w31}, "0.0");
    ui::formatOwnText({w32, w33}, "0.000");
    ui::formatOwnText({Text1}, "0.0000");
    // The external tab's Text11 belongs to that tab's own compute and clear.
    ui::formatOwnText({Text3, Text6, Text7, Text9, Text10, txtT2}, "0.000");

    // Stands last so that the values which could be worked out, such as the pitch limits and the
    // tapping data, are already written and formatted when the missing data is reported. The
    // second condition covers ASME plain gauges left empty by a negative minor-diameter tolerance.
    if (!plugGaugesComplete(internalGaugeTolerances(D, n), standard) || thread.plainGaugesMissing)
        noThreadData();
}

}  // namespace varnuk
