#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/calculation_stop.h"
#include "common/numbers.h"
#include "threads/metric/check_plugs.h"
#include "threads/metric/standard_metric_frames.h"
#include "threads/metric/standard_metric_window.h"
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
using ui::grid::LabelDrop;
using ui::grid::LabelHeight;
using ui::grid::Margin;

namespace {

// The gauge requirements beside the input frames (content of GB/T 3934 for thread gauges).
const QString GaugeRequirements = QStringLiteral(
    "螺纹量规技术要求\n"
    "1、外观：量规测量面不应有锈迹、毛刺、黑斑和划痕；非测量面不应有锈蚀和裂纹。\n"
    "2、相互作用：塞规的测头与手柄的连接应牢固可靠，使用中不应松动。\n"
    "3、材料：量规用合金工具钢、碳素工具钢或其他耐磨材料制造，并经稳定性处理。\n"
    "4、硬度：测量面硬度为664HV～856HV(58HRC～65HRC)；公称直径不大于3mm的塞规为"
    "561HV～713HV(53HRC～60HRC)。\n"
    "5、表面粗糙度：牙侧Ra不大于0.2μm；通端塞规和校对塞规的大径、通端环规的小径Ra不大于0.4μm；"
    "止端塞规的大径、止端环规的小径Ra不大于0.8μm。\n"
    "6、螺纹倒钝：两端的不完整螺纹应修整为完整牙形，否则应倒成30°的倒角。");

// The requirements stand beside the input column, down to the bottom of the upper band.
constexpr int RequirementsLeft = 4440;
constexpr int RequirementsTop = 180;
constexpr int RequirementsWidth = 7320;

// The grid fills the lower band: the row labels, the major diameters in three columns (TT, ZT, ZZ
// and ZS; their tolerances; TZ and TS), then the pitch diameter, M and the minor diameter. Each head
// stands centred over what it names: "大径" over the three major columns.
constexpr int GridFrameLeft = 120;
constexpr int GridFrameWidth = 14760;
constexpr int RowLabelLeft = 240;
constexpr int RowLabelWidth = 1680;
constexpr int MajorLeft = 2040;
constexpr int RowToleranceLeft = 3240;
constexpr int RowToleranceWidth = 960;
constexpr int ShortMajorLeft = 4320;
constexpr int PitchLeft = 5760;
constexpr int OverWireLeft = 7200;
constexpr int MinorLeft = 9000;
constexpr int CellWidth = 1080;
constexpr int CaptionRow = 120;
// A tolerance stands under its upper deviation, the fixed "0", which sits on the box's top edge in
// line with the box's text, so that each "0" reads with the box under it.
constexpr int ZeroHeight = LabelHeight;
constexpr int ZeroIndent = 45;
constexpr int RowToleranceHeight = 255;
constexpr int HeadZeroRow = CaptionRow + LabelHeight;
constexpr int HeadToleranceRow = HeadZeroRow + ZeroHeight;
// Row n's "0" and tolerance box fill the top of its band; its cells stand centred on that pair.
constexpr int FirstGridRow = HeadToleranceRow + BoxHeight + 90;
constexpr int GridRowPitch = 555;
constexpr int CellDrop = (ZeroHeight + RowToleranceHeight - BoxHeight) / 2;
constexpr Twips NoteArea{10320, FirstGridRow + CellDrop, 4200, 1080};
// Under the six plugs, across the grid: which wires measure them, where the chosen one cannot give
// every M.
constexpr Twips WireNoteArea{RowLabelLeft,
                             FirstGridRow + 5 * GridRowPitch + ZeroHeight + RowToleranceHeight + 45,
                             GridFrameWidth - RowLabelLeft - Margin, LabelHeight};
static_assert(WireNoteArea.top + WireNoteArea.height <= LowerBandHeight - 60);

int gridRow(int n) {
    return FirstGridRow + n * GridRowPitch;
}

// The fixed upper deviation "0" over a tolerance box whose top is `boxTop`.
void zeroOver(QWidget* frame, int boxLeft, int boxTop) {
    ui::label(frame, QString(), QStringLiteral("0"),
              {boxLeft + ZeroIndent, boxTop - ZeroHeight, 300, ZeroHeight})
        ->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
}

}  // namespace

// Tab 2 "校对螺纹塞规参数": the six check plugs of the GO and NOT GO ring gauges of an external ISO
// thread.
void Form15::buildCheckPlugTab(QWidget* page) {
    // Frame9 holds the tab's five frames at their places on the page, and the requirements that stand
    // between them, so that the keyboard takes the tab as it would without the container.
    auto* Frame9 = ui::container(
        page, QStringLiteral("Frame9"),
        {0, 0, BestWireFrame.left + BestWireFrame.width + Margin, lowerBandTop() + LowerBandHeight + Margin});

    const thread_frames::ThreadInputs inputs =
        thread_frames::threadInputFrame(Frame9,
                                        {ui::arrayName("Frame3", 2), QStringLiteral("txtZ"),
                                         QStringLiteral("txtX"), QStringLiteral("txtd03")},
                                        inputFrameLayout());
    txtZ = inputs.diameter;
    txtX = inputs.pitch;
    txtd03 = inputs.wire;

    auto* Frame12 =
        ui::frame(Frame9, QStringLiteral("Frame12"), QStringLiteral("选择公差级别"), toleranceFrame());
    Combo5 = ui::labelledCombo(Frame12, QStringLiteral("Combo5"), {}, FirstRow, GradeColumns,
                               itemList(GradeItemsToNine));
    Combo3 = ui::labelledCombo(Frame12, QStringLiteral("Combo3"), {}, FirstRow, SecondChoiceColumns,
                               itemList(ExternalPositionItems));

    Text24 = ui::textArea(
        Frame9, QStringLiteral("Text24"),
        {RequirementsLeft, RequirementsTop, RequirementsWidth, upperBandBottom() - RequirementsTop},
        GaugeRequirements);
    Text24->makeReadOnly();

    const thread_frames::CommandButtons commands =
        thread_frames::commandFrame(Frame9,
                                    {ui::arrayName("Frame3", 4), QStringLiteral("Command6"),
                                     QStringLiteral("Command9"), QStringLiteral("Command7")},
                                    commandFrameArea());
    Command6 = commands.compute;
    Command9 = commands.clear;
    Command7 = commands.print;

    const thread_frames::BestWireBoxes bestWire = thread_frames::bestWireFrame(
        Frame9, {QStringLiteral("Frame10"), QStringLiteral("Text19"), QStringLiteral("Text101")},
        BestWireFrame, BestWireColumns);
    Text19 = bestWire.pitch;
    Text101 = bestWire.wire;

    auto* Frame11 = ui::frame(Frame9, QStringLiteral("Frame11"), QString(),
                              lowerBandFrame(GridFrameLeft, GridFrameWidth));
    checkPlugGrid = Frame11;
    const auto caption = [Frame11](const char* text, int left, int width, Qt::Alignment alignment) {
        ui::label(Frame11, QString(), QString::fromUtf8(text), {left, CaptionRow, width, LabelHeight})
            ->setAlignment(alignment | Qt::AlignTop);
    };
    caption("参数", RowLabelLeft, 600, Qt::AlignLeft);
    caption("代号", RowLabelLeft + 780, 600, Qt::AlignLeft);
    caption("大径", MajorLeft, ShortMajorLeft + CellWidth - MajorLeft, Qt::AlignHCenter);
    caption("中径", PitchLeft, CellWidth, Qt::AlignHCenter);
    constexpr int overWireHeadWidth = 1620;
    caption("选用实际三针  M值", OverWireLeft - (overWireHeadWidth - CellWidth) / 2, overWireHeadWidth,
            Qt::AlignHCenter);
    caption("小径≤", MinorLeft, CellWidth, Qt::AlignHCenter);
    // The column heads' tolerances: the fixed "0" is the upper deviation, the box the lower one.
    const auto headTolerance = [Frame11](const char* name, int left) {
        zeroOver(Frame11, left, HeadToleranceRow);
        return ui::textBox(Frame11, QString::fromLatin1(name),
                           {left, HeadToleranceRow, CellWidth, BoxHeight});
    };
    Text31 = headTolerance("Text31", ShortMajorLeft);
    Text32 = headTolerance("Text32", PitchLeft);
    Text39 = headTolerance("Text39", OverWireLeft);

    struct GridRow {
        const char* caption;
        const char* major;
        const char* pitch;
        const char* overWire;
        const char* minor;
        const char* tolerance;  // the major's own tolerance box, or none where Text31 serves it
    };
    const GridRow rows[] = {
        {"校通-通    TT", "tt1", "tt2", "tt22", "tt3", "Text20"},
        {"校通--止    TZ", "tz1", "tz2", "tz22", "tz3", nullptr},
        {"校通--损    TS", "ts1", "ts2", "ts22", "ts3", nullptr},
        {"校止-通    ZT", "zt1", "zt2", "zt22", "zt3", "Text21"},
        {"校止-止    ZZ", "zz1", "zz2", "zz22", "zz3", "Text22"},
        {"校止-损    ZS", "zs1", "zs2", "zs22", "zs3", "Text23"},
    };
    ui::TextBox* cells[6][5] = {};
    for (int n = 0; n < 6; ++n) {
        const GridRow& row = rows[n];
        const int top = gridRow(n) + CellDrop;
        const auto cell = [&](const char* name, int left) {
            return ui::textBox(Frame11, QString::fromLatin1(name), {left, top, CellWidth, BoxHeight});
        };
        rowLabel(Frame11, QString::fromUtf8(row.caption), RowLabelLeft, top, RowLabelWidth);
        cells[n][0] = cell(row.major, row.tolerance ? MajorLeft : ShortMajorLeft);
        cells[n][1] = cell(row.pitch, PitchLeft);
        cells[n][2] = cell(row.overWire, OverWireLeft);
        cells[n][3] = cell(row.minor, MinorLeft);
        if (row.tolerance) {
            const int toleranceTop = gridRow(n) + ZeroHeight;
            zeroOver(Frame11, RowToleranceLeft, toleranceTop);
            cells[n][4] =
                ui::textBox(Frame11, QString::fromLatin1(row.tolerance),
                            {RowToleranceLeft, toleranceTop, RowToleranceWidth, RowToleranceHeight});
        }
    }
    tt1 = cells[0][0], tt2 = cells[0][1], tt22 = cells[0][2], tt3 = cells[0][3], Text20 = cells[0][4];
    tz1 = cells[1][0], tz2 = cells[1][1], tz22 = cells[1][2], tz3 = cells[1][3];
    ts1 = cells[2][0], ts2 = cells[2][1], ts22 = cells[2][2], ts3 = cells[2][3];
    zt1 = cells[3][0], zt2 = cells[3][1], zt22 = cells[3][2], zt3 = cells[3][3], Text21 = cells[3][4];
    zz1 = cells[4][0], zz2 = cells[4][1], zz22 = cells[4][2], zz3 = cells[4][3], Text22 = cells[4][4];
    zs1 = cells[5][0], zs2 = cells[5][1], zs22 = cells[5][2], zs3 = cells[5][3], Text23 = cells[5][4];

    // One grade rule a line.
    const QStringList gradeRules{QStringLiteral("   中径公差3、4对应大径4;"),
                                 QStringLiteral("中径公差5、6、7对应大径6;"),
                                 QStringLiteral("中径公差8、9对应大径8.")};
    ui::breakBetweenPhrases(
        ui::label(Frame11, ui::arrayName("lblMD", 96), gradeRules.join(QString()), NoteArea), gradeRules);
    WireNote2 = thread_frames::wireNote(Frame11, QStringLiteral("WireNote2"), WireNoteArea);

    ui::onClick(Command6, [this] { computeCheckPlugs(); });
    // Own tab only: the external tab's ring-gauge boxes belong to that tab's clear. The note goes with
    // the M it explains.
    ui::clearTab(Command9, {tt1,  tt2, tt3,  tt22, tz1,  tz2,    tz3,    tz22,   ts1,    Text22,   Text23,
                            ts2,  ts3, ts22, zt1,  zt2,  zt3,    zt22,   Text21, zz1,    zz2,      zz3,
                            zz22, zs1, zs2,  zs3,  zs22, Text20, Text32, Text39, Text31, WireNote2});
    ui::printWindow(Command7, this);
}

void Form15::computeCheckPlugs() {
    // Both held in double precision: the check plugs match pitch keys exactly as typed.
    const double d = ui::requireSize(txtZ, "请输入公称直径");
    const double P = ui::requireSize(txtX, "请输入螺距");
    // The wire with the other inputs: a bad wire stops before anything of this press is written.
    const double wire = ui::requireNumber(txtd03);
    requireSixtyDegreeCore(d, P, "请输入公称直径");

    // A typed position or grade that is no item, and a thread the tables hold no tolerance for,
    // have no check plugs: a zero in place of a deviation or tolerance would be shown as if it were
    // one, and an earlier thread's plugs may not stand beside these inputs.
    const auto noCheckPlugs = [this](const std::string& message) {
        std::vector<QWidget*> stale = ui::resultBoxes(checkPlugGrid);
        stale.push_back(WireNote2);
        ui::emptyAndStop(stale, message);
    };
    const std::optional<TolerancePosition> position = externalPositionFromText(Combo3->str());
    if (!position) noCheckPlugs(NoThreadDataMessage);
    if (*position == TolerancePosition::e && P < 0.5) noCheckPlugs("螺距<0.5,基本偏差e级的螺纹无参数");
    if (*position == TolerancePosition::f && P < 0.35) noCheckPlugs("螺距<0.35,基本偏差f级的螺纹无参数");
    const std::optional<double> es = checkPlugUpperDeviation(*position, P);
    if (!es) noCheckPlugs(NoThreadDataMessage);

    const std::optional<ToleranceGrade> grade = toleranceGradeFromText(Combo5->str(), GradeItemsToNine);
    if (!grade || checkPlugGradeHasNoParameters(*grade, d, P)) noCheckPlugs(NoThreadDataMessage);
    const std::optional<float> minusTd2 = checkPlugPitchTolerance(*grade, d, P);
    if (!minusTd2) noCheckPlugs(NoThreadDataMessage);

    CheckPlugInputs in{};
    in.d = d;
    in.pitch = P;
    in.es = *es;
    in.minusTd2 = *minusTd2;
    // A Td2 beyond the last ring-gauge band has no gauge tolerances: check plugs of tolerance 0 would
    // be wrong.
    const RingGaugeTolerances* ring = checkPlugRingTolerances(*minusTd2);
    if (!ring) noCheckPlugs(NoThreadDataMessage);
    in.gauge = *ring;
    in.reductions = checkPlugReductions(*position, *grade, d, P);

    // The rows of the grid in the order the click fills them. The tolerances shown once for several
    // rows are written with the first row that has them: TT's major tolerance also stands for ZT, ZZ
    // and ZS, TZ's for TS, and the pitch and M columns' tolerance is the same for every plug.
    struct PlugRow {
        CheckPlug plug;
        const char* code;
        ui::TextBox* major;
        std::vector<ui::TextBox*> majorTolerances;
        ui::TextBox* pitch;
        ui::TextBox* pitchTolerance;
        ui::TextBox* minor;
        ui::TextBox* overWireTolerance;
        ui::TextBox* overWire;
    };
    const PlugRow rows[] = {
        // plug, code, major, the major tolerances written after it, pitch, its tolerance, minor,
        // M tolerance, M
        {CheckPlug::TT, "TT", tt1, {Text20}, tt2, Text32, tt3, Text39, tt22},
        {CheckPlug::TZ, "TZ", tz1, {Text31}, tz2, nullptr, tz3, nullptr, tz22},
        {CheckPlug::TS, "TS", ts1, {}, ts2, nullptr, ts3, nullptr, ts22},
        {CheckPlug::ZT, "ZT", zt1, {Text21, Text22, Text23}, zt2, nullptr, zt3, nullptr, zt22},
        {CheckPlug::ZZ, "ZZ", zz1, {}, zz2, nullptr, zz3, nullptr, zz22},
        {CheckPlug::ZS, "ZS", zs1, {}, zs2, nullptr, zs3, nullptr, zs22},
    };
    const double pitchTolerance = checkPlugPitchAndOverWireTolerance(in.gauge);
    // Each plug's M by its own crest and root: TZ, TS, ZZ and ZS are truncated near their pitch lines
    // and refuse wires that measure TT. The M column's tolerance stands while any M does.
    FrameWires wires(P, wire);
    std::vector<CheckPlugSizes> sizesOf;
    std::vector<bool> measured;
    for (const PlugRow& row : rows) {
        const CheckPlugSizes& sizes = sizesOf.emplace_back(checkPlugSizes(row.plug, in));
        measured.push_back(wires.measuresGauge(row.code, SixtyDegreeProfile,
                                               {sizes.major, sizes.pitchDiameter, sizes.minor}));
    }
    const bool anyMeasured = std::find(measured.begin(), measured.end(), true) != measured.end();
    for (std::size_t n = 0; n < std::size(rows); ++n) {
        const PlugRow& row = rows[n];
        const CheckPlugSizes& sizes = sizesOf[n];
        ui::writeNumber(row.major, sizes.major);
        for (ui::TextBox* box : row.majorTolerances)
            ui::writeNumber(box, checkPlugMajorTolerance(row.plug, in.gauge));
        ui::writeNumber(row.pitch, sizes.pitchDiameter);
        if (row.pitchTolerance) ui::writeNumber(row.pitchTolerance, pitchTolerance);
        ui::writeNumber(row.minor, sizes.minor);
        if (row.overWireTolerance)
            ui::writeText(row.overWireTolerance,
                          anyMeasured ? defaultNumberText(pitchTolerance) : std::string());
        // M starts from the pitch diameter as just written, all its digits.
        ui::writeText(row.overWire, measured[n] ? defaultNumberText(checkPlugOverWire(
                                                      strictNumber(row.pitch->str()), P, wire))
                                                : std::string());
    }
    thread_frames::showWireNote(WireNote2, wires.note());

    ui::formatOwnText({tt1,  tt2,  tt3,    tt22,   tz1,    tz2,    tz3,    tz22,   ts1,   ts2, ts3,
                       ts22, zt1,  zt2,    zt3,    zt22,   zz1,    zz2,    zz3,    zz22,  zs1, zs2,
                       zs3,  zs22, Text20, Text32, Text39, Text31, Text21, Text22, Text23},
                      "0.000");
}

}  // namespace varnuk
