#include "calculators/worm_window.h"

#include "calculators/worm_dimensions.h"
#include "common/checked.h"
#include "common/numbers.h"
#include "threads/shared/thread_frames.h"
#include "threads/shared/thread_stops.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk {

using ui::Twips;

namespace {

using namespace ui::grid;

constexpr int WindowWidth = 8280;
constexpr int Pitch = WideRowPitch;
constexpr int ResultsTop = 1950;
constexpr int ResultsHeight = frameHeight(8, Pitch);
constexpr int WindowHeight = ResultsTop + ResultsHeight + Margin;

// The input column, which is also the left column of the result frame, and the right column.
constexpr ui::RowColumns LeftColumn{240, 1260, 240 + 1260 + Gap, 1440};
constexpr ui::RowColumns RightColumn = LeftColumn.shifted(3840);

constexpr int rowY(int row) {
    return rowTop(row, Pitch);
}

std::string blankLed(std::optional<float> value) {
    return value ? blankLedNumberText(*value) : std::string();
}

constexpr const char* InputMessage = "请输入参数";

// A size of the worm, held in single precision: one too small for it becomes 0 there, no size either.
float wormSize(const QWidget* box) {
    const float size = toSingle(ui::requireSize(box, InputMessage));
    accepted(size, Accept::Size, InputMessage);
    return size;
}

}  // namespace

Form11::Form11() : Window(Name, QStringLiteral("11.阿基米德蜗杆"), WindowWidth, WindowHeight) {
    auto* Frame1 = ui::frame(this, QStringLiteral("Frame1"), QStringLiteral("输入蜗杆规格(齿形角20°)"),
                             {120, 120, 5160, 1710});
    const auto inputs = ui::boxRows(Frame1, LeftColumn,
                                    {{"txtdf", QStringLiteral("分度圆直径")},
                                     {"txtmc", QStringLiteral("轴向模数")},
                                     {"txtz1", QStringLiteral("头数")}},
                                    FirstRow, Pitch);
    txtdf = inputs[0];
    txtmc = inputs[1];
    txtz1 = inputs[2];

    auto* Frame3 = ui::frame(this, QStringLiteral("Frame3"), QStringLiteral("命令"), {5400, 120, 2760, 1710});
    Command2 = ui::button(Frame3, QStringLiteral("Command2"), QStringLiteral("计算"),
                          {480, 420, 1800, ButtonHeight});
    Command1 = ui::button(Frame3, QStringLiteral("Command1"), QStringLiteral("打印"),
                          {480, 1020, 1800, ButtonHeight});

    auto* Frame2 = ui::frame(this, QStringLiteral("Frame2"), QStringLiteral("输出结果"),
                             {120, ResultsTop, 8040, ResultsHeight});
    const auto left = ui::boxRows(Frame2, LeftColumn,
                                  {{"txtde1", QStringLiteral("顶圆直径")},
                                   {"txtdi1", QStringLiteral("根圆直径")},
                                   {"txth", QStringLiteral("齿高")},
                                   {"txtText1", QStringLiteral("轴向齿距")},
                                   {"txtsc", QStringLiteral("轴向齿厚")},
                                   {"txtf", QStringLiteral("齿顶宽")},
                                   {"txtw", QStringLiteral("齿根宽")},
                                   {"txtq", QStringLiteral("特性系数")}},
                                  FirstRow, Pitch);
    txtde1 = left[0];
    txtdi1 = left[1];
    txth = left[2];
    txtText1 = left[3];
    txtsc = left[4];
    txtf = left[5];
    txtw = left[6];
    txtq = left[7];
    const auto right = ui::boxRows(Frame2, RightColumn,
                                   {{"txttn", QStringLiteral("法向螺距")},
                                    {"txtan", QStringLiteral("法向齿形角")},
                                    {"txtsn", QStringLiteral("法向弦齿厚")},
                                    {"txthx", QStringLiteral("弦齿高")}},
                                   FirstRow, Pitch);
    txttn = right[0];
    txtan = right[1];
    txtsn = right[2];
    txthx = right[3];

    // The lead angle in three boxes: degrees, minutes, seconds.
    ui::rowLabel(Frame2, QStringLiteral("螺旋升角"), RightColumn.labelLeft, rowY(4), RightColumn.labelWidth);
    int boxLeft = RightColumn.boxLeft;
    const auto angleBox = [&](const char* name, const QString& unit) {
        auto* box = ui::textBox(Frame2, QString::fromUtf8(name), {boxLeft, rowY(4), 540, BoxHeight});
        ui::rowLabel(Frame2, unit, boxLeft + 570, rowY(4), 210);
        boxLeft += 810;
        return box;
    };
    txtc10 = angleBox("txtc10", QStringLiteral("°"));
    txtc20 = angleBox("txtc20", QStringLiteral("′"));
    txtc30 = angleBox("txtc30", QStringLiteral("″"));

    txtd0 =
        ui::labelledBox(Frame2, QStringLiteral("txtd0"), QStringLiteral("三针直径"), rowY(5), RightColumn);
    txtm5 = ui::labelledBox(Frame2, QStringLiteral("txtm5"), QStringLiteral("M值"), rowY(6), RightColumn);
    WireNote0 = thread_frames::wireNote(
        Frame2, QStringLiteral("WireNote0"),
        {RightColumn.labelLeft, rowY(7) + LabelDrop, 8040 - Margin - RightColumn.labelLeft, LabelHeight});

    ui::selfFormatting({txtde1, txtdi1, txtText1, txttn, txtan, txtsn, txthx, txtsc, txtf, txtw, txth, txtm5},
                       "0.00");
    ui::onClick(Command2, [this] { computeWorm(); });
    ui::printWindow(Command1, this);

    setDefaultButton(Command2);
    ui::readingTabOrder(this, {txtde1, txtdi1, txth, txtText1, txtsc, txtf, txtw, txtq, txttn, txtan, txtsn,
                               txthx, txtc10, txtc20, txtc30, txtd0, txtm5});
}

void Form11::computeWorm() {
    const float d1 = wormSize(txtdf);
    const float m = wormSize(txtmc);
    const float z1 = wormSize(txtz1);
    const WormInput input{d1, m, z1};
    const WormDimensions worm = archimedeanWorm(input);
    // A module too large for the reference diameter leaves the worm no root circle: no such worm.
    requireThreadCore(worm.rootDiameter, InputMessage);

    // A module without a wire has no M either: both boxes are emptied rather than left from an
    // earlier worm or filled from a wire of 0, and the note names the wires that would measure.
    thread_frames::showWireNote(WireNote0, worm.overWire ? std::nullopt : std::optional(worm.wireRange));
    ui::writeText(txtd0, blankLed(worm.wire));
    ui::writeText(txtm5, blankLed(worm.overWire));
    ui::writeText(txttn, blankLedNumberText(worm.normalPitch));
    ui::writeText(txtan, blankLedNumberText(worm.normalProfileAngle));
    ui::writeText(txth, blankLedNumberText(worm.toothHeight));
    ui::writeText(txtsn, blankLedNumberText(worm.normalChordalThickness));
    ui::writeText(txtq, blankLedNumberText(worm.diameterQuotient));
    ui::writeText(txtText1, blankLedNumberText(worm.axialPitch));
    ui::writeText(txtde1, blankLedNumberText(worm.tipDiameter));
    ui::writeText(txtsc, blankLedNumberText(worm.axialThickness));
    ui::writeBlankLedSize(txtdi1, worm.rootDiameter);
    ui::writeText(txtf, blankLedNumberText(worm.crestWidth));
    ui::writeText(txtw, blankLedNumberText(worm.rootWidth));
    ui::writeText(txthx, blankLedNumberText(worm.chordalHeight));
    ui::writeText(txtc10, defaultNumberText(worm.leadAngle.degrees, true));
    ui::writeText(txtc20, defaultNumberText(worm.leadAngle.minutes, true));
    ui::writeText(txtc30, defaultNumberText(worm.leadAngle.seconds, true));
}

}  // namespace varnuk
