#include "calculators/inch_thread_55_window.h"

#include "calculators/inch_thread_55.h"
#include "common/checked.h"
#include "common/numbers.h"
#include "threads/shared/measuring_wires.h"
#include "threads/shared/thread_frames.h"
#include "threads/shared/thread_stops.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk {

using ui::Twips;

namespace {

constexpr int WindowWidth = 9480;
constexpr int WindowHeight = 5160;

using namespace ui::grid;

// Result frames: a column of label and box rows each, side by side.
constexpr int ResultFrameTop = 1500;
constexpr int ResultFrameWidth = 2960;
constexpr int Pitch = WideRowPitch;
constexpr int ResultFrameHeight = frameHeight(5, Pitch);
constexpr ui::RowColumns ResultColumns{180, 1440, 1680, 1080};

// A result frame in column `column` (from 0), its rows from top to bottom.
std::vector<ui::TextBox*> resultFrame(QWidget* parent, const QString& name, const QString& caption,
                                      int column, std::initializer_list<ui::BoxRow> rows) {
    auto* frame = ui::frame(
        parent, name, caption,
        {Margin + column * (ResultFrameWidth + Margin), ResultFrameTop, ResultFrameWidth, ResultFrameHeight});
    return ui::boxRows(frame, ResultColumns, rows, FirstRow, Pitch);
}

}  // namespace

Form49::Form49() : Window(Name, QStringLiteral("49.牙形角55°英制螺纹"), WindowWidth, WindowHeight) {
    const int noteTop = ResultFrameTop + ResultFrameHeight + Margin;
    auto* Frame1 = ui::frame(this, QStringLiteral("Frame1"), QString(), {60, 60, 9360, noteTop + 720});

    // The nominal size as whole inches, a dash and a fraction over a bar, then the threads per inch.
    auto* Frame5 = ui::frame(Frame1, QStringLiteral("Frame5"),
                             QStringLiteral("输入螺纹尺寸(牙形角55°英制螺纹)"), {120, 120, 5880, 1260});
    // Every row of the frame is centred on the fraction bar.
    constexpr int middle = 720;
    constexpr int row = middle - BoxHeight / 2;
    ui::rowLabel(Frame5, QStringLiteral("公称直径"), 240, row, 900);
    txtw1 = ui::textBox(Frame5, QStringLiteral("txtw1"), {1200, row, 720, BoxHeight});
    ui::rowLabel(Frame5, QStringLiteral("-"), 1980, row, 180);
    txtw2 = ui::textBox(Frame5, QStringLiteral("txtw2"), {2220, middle - 390, 600, BoxHeight});
    ui::drawing(Frame5, ui::arrayName("Line5", 1), {2220, middle - 30, 600, 60})->line(0, 30, 600, 30);
    txtw3 = ui::textBox(Frame5, QStringLiteral("txtw3"), {2220, middle + 75, 600, BoxHeight});
    ui::rowLabel(Frame5, QStringLiteral("英寸"), 2880, row, 480);
    txtw4 = ui::labelledBox(Frame5, QStringLiteral("txtw4"), QStringLiteral("螺距"), row,
                            {3660, 480, 4200, 720, 720}, QStringLiteral("牙/寸"));
    auto* command =
        ui::frame(Frame1, ui::arrayName("Frame3", 23), QStringLiteral("命令"), {6120, 120, 3120, 1260});
    Command1 =
        ui::button(command, QStringLiteral("Command1"), QStringLiteral("计 算"), {900, 510, 1320, 420});

    const auto external = resultFrame(Frame1, ui::arrayName("Fra3n", 1), QStringLiteral("外螺纹参数"), 0,
                                      {{"w5", QStringLiteral("大径")},
                                       {"w7", QStringLiteral("中径")},
                                       {"w6", QStringLiteral("牙形实际高度")},
                                       {"w8", QStringLiteral("刀尖宽度")}});
    w5 = external[0];
    w7 = external[1];
    w6 = external[2];
    w8 = external[3];

    const auto internal = resultFrame(Frame1, ui::arrayName("Fra6n", 0), QStringLiteral("内螺纹参数"), 1,
                                      {{"w9", QStringLiteral("中径")},
                                       {"w11", QStringLiteral("小径")},
                                       {"w10", QStringLiteral("牙形实际高度")},
                                       {"w12", QStringLiteral("刀尖宽度")},
                                       {"w13", QStringLiteral("钻底孔钻头直径")}});
    w9 = internal[0];
    w11 = internal[1];
    w10 = internal[2];
    w12 = internal[3];
    w13 = internal[4];

    const auto overWire =
        resultFrame(Frame1, ui::arrayName("Fra5n", 1), QStringLiteral("外螺纹三针测量M值"), 2,
                    {{"w14", QStringLiteral("理论三针")},
                     {"txtw18", QStringLiteral("选择三针")},
                     {"w16", QStringLiteral("M值")}});
    w14 = overWire[0];
    txtw18 = overWire[1];
    w16 = overWire[2];
    WireNote0 =
        thread_frames::wireNote(overWire[2]->parentWidget(), QStringLiteral("WireNote0"),
                                {Margin, rowTop(3, Pitch), ResultFrameWidth - 2 * Margin, LabelHeight});

    ui::label(Frame1, ui::arrayName("Label1", 2),
              QStringLiteral(" 使用方法:") + QString(31, QLatin1Char(' ')) +
                  QStringLiteral("输入公称直径和螺距及公差级别点计算按钮,螺纹参数和理论三针尺寸显示\n"
                                 "出来,选择合适三针后再点计算按钮,M值显示出来."),
              {Margin, noteTop, 9120, 600});

    ui::selfFormatting({w5, w6, w7, w8, w9, w10, w11, w12, w13, w16}, "0.00");
    ui::selfFormatting(w14, "0.000");
    ui::onClick(Command1, [this] { computeImperialThread55(); });

    // The chosen wire stands among the results but is typed in: it is an input.
    setDefaultButton(Command1);
    ui::readingTabOrder(Frame1, {w5, w7, w6, w8, w9, w11, w10, w12, w13, w14, w16});
}

void Form49::computeImperialThread55() {
    // The whole inches are part of the size: below 0 they write no size, whatever the fraction.
    const double whole = ui::lenientReadAmount(txtw1);
    const double numerator = ui::lenientRead(txtw2);
    const double threadsPerInch = ui::lenientReadSize(txtw4);
    const double wire = ui::lenientRead(txtw18);
    const float denominator = ui::lenientReadSingle(txtw3);
    const InchSize55 size{whole, numerator, denominator};
    // The size is whole inches and a fraction together: only their sum is the thread's size.
    const double nominal = accepted(nominalInches55(size), Accept::Size);

    const Thread55Dimensions d = thread55Dimensions(nominal, threadsPerInch, wire);
    requireThreadCore(d.internalMinorDiameter);
    const std::optional<double> drill = tapDrill55(size);
    // A wire that cannot stand on both flanks over the rounded crest (an empty wire box among them)
    // gives no M, and no message box: the note under M names the wires that measure, the theoretical
    // wire above it the best of them.
    const double pitch = threadsPerInchPitch(threadsPerInch);
    std::optional<WireRange> refused;
    if (!wireCanMeasure(WhitworthProfile, pitch, wire)) refused = measuringWireRange(WhitworthProfile, pitch);

    thread_frames::showWireNote(WireNote0, refused);
    ui::writeNumber(w5, d.externalMajorDiameter);
    ui::writeNumber(w7, d.pitchDiameter);
    ui::writeNumber(w9, d.pitchDiameter);
    ui::writeNumber(w11, d.internalMinorDiameter);
    ui::writeNumber(w6, d.tool.threadHeight);
    ui::writeNumber(w10, d.tool.threadHeight);
    ui::writeNumber(w8, d.tool.toolTipWidth);
    ui::writeNumber(w12, d.tool.toolTipWidth);
    ui::writeNumber(w14, d.theoreticalWire);
    ui::writeText(w16, refused ? std::string() : defaultNumberText(d.overWire));
    // A size without a listed drill must not keep an earlier size's drill standing.
    ui::writeText(w13, drill ? defaultNumberText(*drill) : std::string());
}

}  // namespace varnuk
