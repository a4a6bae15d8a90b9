// Tab 3 of Form20, "校对螺纹塞规": the controls of the check plugs of the Unified ring gauges.

#include <array>
#include <utility>
#include <vector>

#include "common/numbers.h"
#include "threads/shared/thread_stops.h"
#include "threads/shared/three_wire.h"
#include "threads/unified/unified_check_plugs.h"
#include "threads/unified/unified_external_thread.h"

#include "threads/shared/thread_frames.h"
#include "threads/unified/unified_frames.h"
#include "threads/unified/unified_window.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk {

namespace {

using namespace ui::grid;
using namespace unified_layout;

constexpr char InputMessage[] = "请输入参数";

constexpr int StandardNoteTop = Margin;
constexpr int BestWireTop = StandardNoteTop + LabelHeight + Margin;
constexpr int BestWireHeight = frameHeight(2);
constexpr int InputTop = below(BestWireTop, BestWireHeight);
constexpr int FractionHeight = 2 * BoxHeight + 45;
constexpr int InputHeight = FirstRow + FractionHeight + BottomMargin;
constexpr int ChoiceTop = below(InputTop, InputHeight);
constexpr int ChoiceHeight = 1005;
constexpr int ChoiceWidth = (ContentWidth - Margin) / 2;
constexpr int GridTop = below(ChoiceTop, ChoiceHeight);

// The grid: the row labels, then the major, pitch, M and minor columns.
constexpr int RowLabelWidth = 2160;
constexpr int ColumnPitch = 2280;
constexpr int ColumnWidth = 1560;
constexpr int columnLeft(int column) {
    return Margin + RowLabelWidth + 240 + column * ColumnPitch;
}
constexpr int HeadTop = FirstRow - 60;
constexpr int ZeroTop = HeadTop + LabelHeight + 60;
constexpr int ToleranceTop = ZeroTop + BoxHeight + 15;
constexpr int FirstPlugRow = ToleranceTop + BoxHeight + 180;
constexpr int PlugRowPitch = 420;
// Under the six plugs, the note on the wires, one line.
constexpr int WireNoteTop = FirstPlugRow + 6 * PlugRowPitch;
constexpr int GridHeight = WireNoteTop + LabelHeight + BottomMargin;
static_assert(below(GridTop, GridHeight) <= PageFrame.height);

}  // namespace

void Form20::buildCheckPlugTab(QWidget* page) {
    auto* Frame12 = ui::frame(page, QStringLiteral("Frame12"), QString(), PageFrame);
    ui::label(Frame12, ui::arrayName("lblMD", 18), QStringLiteral("执行国标:JB/T10865-2008.统一螺纹量规"),
              {Margin, StandardNoteTop, 6000, LabelHeight});

    // This tab's theoretical wire reads its threads per inch strictly and works in double precision.
    constexpr ui::RowColumns wireColumns{Margin, 1200, Margin + 1200 + Gap, 1500, 840};
    const thread_frames::BestWireBoxes bestWire = thread_frames::inchBestWireFrame(
        Frame12, {QStringLiteral("Frame5"), QStringLiteral("Text120"), QStringLiteral("Text1010")},
        {Margin, BestWireTop, 4560, BestWireHeight}, 60, wireColumns,
        {.frame = QStringLiteral("理论三针直径计算")}, {WirePrecision::Double});
    Text120 = bestWire.pitch, Text1010 = bestWire.wire;

    // The diameter as whole inches and a fraction: numerator over denominator.
    auto* input = ui::frame(Frame12, ui::arrayName("Frame3", 2), QStringLiteral("输入螺纹尺寸(牙形角60°)"),
                            {Margin, InputTop, ContentWidth, InputHeight});
    const int middle = FirstRow + (FractionHeight - BoxHeight) / 2;
    ui::rowLabel(input, QStringLiteral("公称直径"), Margin, middle, 900);
    txtText43 = box(input, "txtText43", 1080, middle, 600);
    sign(input, "-", 1725, middle);
    txtText42 = box(input, "txtText42", 1920, FirstRow, 600);
    ui::drawing(input, QString(), {1920, FirstRow + BoxHeight, 600, 45})->line(0, 22, 600, 22);
    txtText41 = box(input, "txtText41", 1920, FirstRow + BoxHeight + 45, 600);
    ui::rowLabel(input, QStringLiteral("英寸"), 2580, middle, 480);
    txtText40 = ui::labelledBox(input, QStringLiteral("txtText40"), QStringLiteral("螺距"), middle,
                                PitchColumns, QStringLiteral("牙/寸"));
    txtd03 = ui::labelledCombo(input, QStringLiteral("txtd03"), QStringLiteral("选择实际三针"), middle,
                               WireColumns, thread_frames::wireSizeItems());

    auto* classFrame = ui::frame(Frame12, ui::arrayName("Frame3", 1), QStringLiteral("选择螺纹公差级别"),
                                 {Margin, ChoiceTop, ChoiceWidth, ChoiceHeight});
    const ClassOptions classes =
        classOptions(classFrame, {"Option1", "Option2", "Option3"}, {"1A", "2A", "3A"}, 0);
    Option1 = classes.first, Option2 = classes.second, Option3 = classes.third;
    const int commandsLeft = Margin + ChoiceWidth + Margin;
    const thread_frames::CommandButtons commands =
        thread_frames::commandFrame(Frame12,
                                    {ui::arrayName("Frame3", 0), QStringLiteral("Command8"),
                                     QStringLiteral("Command5"), QStringLiteral("Command7")},
                                    {commandsLeft, ChoiceTop, ContentRight - commandsLeft, ChoiceHeight},
                                    thread_frames::CommandOrder::ClearFirst);
    Command8 = commands.compute, Command5 = commands.clear, Command7 = commands.print;

    // The grid of the six check plugs.
    auto* grid =
        ui::frame(Frame12, QStringLiteral("Frame2"), QString(), {Margin, GridTop, ContentWidth, GridHeight});
    // The row labels read "校通--通    TT": the parameter, then the code.
    ui::label(grid, QString(), QStringLiteral("参数"), {Margin, HeadTop, 780, LabelHeight});
    ui::label(grid, QString(), QStringLiteral("代号"), {Margin + 810, HeadTop, 780, LabelHeight});
    const char* const heads[] = {"大径", "中径", "选用实际三针  M值", "小径≤"};
    for (int column = 0; column < 4; ++column) {
        ui::label(grid, QString(), QString::fromUtf8(heads[column]),
                  {columnLeft(column), HeadTop, ColumnPitch - 120, LabelHeight});
    }
    const char* const tolerances[] = {"Text31", "Text32", "Text39"};
    ui::TextBox* toleranceBoxes[3];
    for (int column = 0; column < 3; ++column) {
        sign(grid, "0", columnLeft(column), ZeroTop);
        sign(grid, "-", columnLeft(column), ToleranceTop);
        toleranceBoxes[column] = box(grid, tolerances[column], columnLeft(column) + 210, ToleranceTop, 1080);
    }
    Text31 = toleranceBoxes[0], Text32 = toleranceBoxes[1], Text39 = toleranceBoxes[2];

    struct PlugRow {
        const char* label;
        const char* code;
        ui::TextBox** boxes[4];
    };
    const PlugRow rows[] = {
        {"校通--通    TT", "tt", {&tt1, &tt2, &tt22, &tt3}},
        {"校通--止    TZ", "tz", {&tz1, &tz2, &tz22, &tz3}},
        {"校通--损    TS", "ts", {&ts1, &ts2, &ts22, &ts3}},
        {"校止--通    ZT", "zt", {&zt1, &zt2, &zt22, &zt3}},
        {"校止--止    ZZ", "zz", {&zz1, &zz2, &zz22, &zz3}},
        {"校止--损    ZS", "zs", {&zs1, &zs2, &zs22, &zs3}},
    };
    const char* const suffixes[] = {"1", "2", "22", "3"};
    int top = FirstPlugRow;
    for (const PlugRow& row : rows) {
        ui::rowLabel(grid, QString::fromUtf8(row.label), Margin, top, RowLabelWidth);
        for (int column = 0; column < 4; ++column) {
            const QString name = QString::fromLatin1(row.code) + QString::fromLatin1(suffixes[column]);
            *row.boxes[column] = ui::textBox(grid, name, {columnLeft(column), top, ColumnWidth, BoxHeight});
        }
        top += PlugRowPitch;
    }
    // Under the six plugs, across the grid: which wires measure them, where the chosen one cannot give
    // every M.
    WireNote2 = thread_frames::wireNote(grid, QStringLiteral("WireNote2"),
                                        {Margin, WireNoteTop, ContentWidth - 2 * Margin, LabelHeight});

    // The external tab's Text12 belongs to that tab's own compute and clear.
    ui::clearTab(Command5,
                 {Text31, tt1,  tz1,  ts1,  zt1,  zz1,  zs1,  Text32, tt2, tz2, ts2, zt2, zz2, zs2,
                  Text39, tt22, tz22, ts22, zt22, zz22, zs22, tt3,    tz3, ts3, zt3, zz3, zs3, WireNote2});
    ui::printWindow(Command7, this);
    ui::onClick(Command8, [this] { computeCheckPlugs(); });
    setDefaultButton(Command8, page);
}

unified::UnifiedClass Form20::checkPlugClass() const {
    if (Option2->isChecked()) return unified::UnifiedClass::A2;
    if (Option3->isChecked()) return unified::UnifiedClass::A3;
    return unified::UnifiedClass::A1;
}

void Form20::computeCheckPlugs() {
    using namespace unified;
    // The whole inches are part of the size: below 0 they write no size, whatever the fraction.
    const double whole = ui::lenientReadAmount(txtText43, InputMessage);
    // The numerator, denominator and threads per inch as their default texts read back: the numbers
    // every result is worked from.
    const double numerator = boxValue(ui::lenientRead(txtText42, InputMessage));
    const double denominator = boxValue(ui::lenientRead(txtText41, InputMessage));
    const double n = boxValue(ui::lenientReadSize(txtText40, InputMessage));
    const double w = ui::lenientRead(txtd03, InputMessage);
    const double D =
        accepted(mixedInchDiameter(whole, numerator, denominator, InputMessage), Accept::Size, InputMessage);
    requireSixtyDegreeCore(D, 1 / n, InputMessage);

    const CheckPlugResult result = checkPlugs({D, n, w, checkPlugClass()});
    const std::array<std::array<ui::TextBox*, 4>, 6> grid = {{{tt1, tt2, tt22, tt3},
                                                              {tz1, tz2, tz22, tz3},
                                                              {ts1, ts2, ts22, ts3},
                                                              {zt1, zt2, zt22, zt3},
                                                              {zz1, zz2, zz22, zz3},
                                                              {zs1, zs2, zs22, zs3}}};
    if (!result.complete) {
        std::vector<QWidget*> stale = {Text31, Text32, Text39, WireNote2};
        for (const auto& row : grid) stale.insert(stale.end(), row.begin(), row.end());
        ui::emptyAndStop(stale, NoThreadDataMessage);
    }
    ui::writeText(Text32, result.Text32);
    ui::writeText(Text31, result.Text31);
    ui::writeText(Text39, result.Text39);
    // Column by column: the six major diameters, the six pitch diameters, the M values, the minors.
    for (std::size_t column = 0; column < 4; ++column) {
        for (std::size_t row = 0; row < 6; ++row) {
            const CheckPlugRow& plug = result.rows[row];
            const std::string* texts[] = {&plug.major, &plug.pitch, &plug.overWire, &plug.minor};
            ui::writeText(grid[row][column], *texts[column]);
        }
    }
    thread_frames::showWireNote(WireNote2, result.wireNote);
}

}  // namespace varnuk
