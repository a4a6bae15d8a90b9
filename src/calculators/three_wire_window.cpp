#include "calculators/three_wire_window.h"

#include "calculators/three_wire_example_window.h"
#include "common/numbers.h"
#include "common/shapes.h"
#include "threads/shared/thread_frames.h"
#include "threads/shared/three_wire.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk {

using ui::Twips;

namespace {

// The π of the theoretical wire and of the small-lead-angle M, and of the large-lead-angle steps.
constexpr double SmallAnglePi = 3.1415;
constexpr double LargeAnglePi = 3.1415926;

constexpr int WindowWidth = 8760;
constexpr int WindowHeight = 5400;
constexpr Twips TabArea{60, 60, 8640, 5280};

using namespace ui::grid;

// Every frame of a page spans the page: inputs in the left half (label, box, unit), results and
// buttons in the right.
constexpr int FrameLeft = Margin;
constexpr int FrameWidth = 8340;
constexpr int Pitch = WideRowPitch;
constexpr ui::RowColumns Inputs{240, 1980, 2280, 1200, 780};
constexpr ui::RowColumns Results{4560, 1740, 6360, 1200, 600};

constexpr int rowY(int row) {
    return rowTop(row, Pitch);
}
constexpr int heightOf(int rows) {
    return frameHeight(rows, Pitch);
}

constexpr int BestWireFrameHeight = heightOf(2);
constexpr int OverWireFrameHeight = heightOf(4);

ui::ComboBox* wireCombo(QWidget* frame, const QString& name, int row) {
    auto* combo = ui::labelledCombo(frame, name, QStringLiteral("输入实际三针直径"), rowY(row), Inputs,
                                    thread_frames::wireSizeItems());
    combo->put(DefaultWireSize);
    // The sizes to type come first; the wire keeps its usual size unless the user picks another.
    ui::holdsDefault({combo});
    return combo;
}

// The frame "三针直径计算" of a page: pitch and profile angle in, theoretical wire out.
struct BestWireFrame {
    ui::TextBox* pitch;
    ui::TextBox* angle;
    ui::TextBox* wire;
    ui::CommandButton* show;
};

struct BestWireNames {
    QString frame;
    QString pitch;
    QString angle;
    QString wire;
    QString show;
};

BestWireFrame bestWireFrame(QWidget* page, const BestWireNames& names, const QString& pitchUnit, int top) {
    auto* frame = ui::frame(page, names.frame, QStringLiteral("三针直径计算"),
                            {FrameLeft, top, FrameWidth, BestWireFrameHeight});
    // It helps to choose the wire for the over-wire value below it, which is typed first.
    ui::helperPanel(frame);
    BestWireFrame f{};
    f.pitch = ui::labelledBox(frame, names.pitch, QStringLiteral("输入螺距"), rowY(0), Inputs, pitchUnit);
    f.angle = ui::labelledBox(frame, names.angle, QStringLiteral("输入螺纹牙形角"), rowY(1), Inputs,
                              QStringLiteral("°"));
    f.wire = ui::labelledBox(frame, names.wire, QStringLiteral("显示理论三针直径"), rowY(0), Results);
    ui::rowLabel(frame, QStringLiteral("实际三针≥理论三针"), Results.labelLeft, rowY(1), Results.labelWidth);
    f.show = ui::rowButton(frame, names.show, QStringLiteral("显示"), Results.boxLeft, rowY(1));
    ui::selfFormatting(f.wire, "0.000");
    return f;
}

// The frame "三针测量M值计算" of tabs 0 and 1.
struct OverWireFrame {
    ui::TextBox* pitch;
    ui::TextBox* angle;
    ui::ComboBox* wire;
    ui::TextBox* pitchDiameter;
    ui::TextBox* m;
    ui::CommandButton* show;
    ui::CommandButton* print;
};

struct OverWireNames {
    QString frame;
    QString pitch;
    QString angle;
    QString wire;
    QString pitchDiameter;
    QString m;
    QString show;
    QString print;
};

OverWireFrame overWireFrame(QWidget* page, const OverWireNames& names, const QString& pitchUnit, int top) {
    auto* frame = ui::frame(page, names.frame, QStringLiteral("三针测量M值计算"),
                            {FrameLeft, top, FrameWidth, OverWireFrameHeight});
    OverWireFrame f{};
    f.pitch = ui::labelledBox(frame, names.pitch, QStringLiteral("输入螺距"), rowY(0), Inputs, pitchUnit);
    f.angle = ui::labelledBox(frame, names.angle, QStringLiteral("输入螺纹牙形角"), rowY(1), Inputs,
                              QStringLiteral("°"));
    f.wire = wireCombo(frame, names.wire, 2);
    f.pitchDiameter =
        ui::labelledBox(frame, names.pitchDiameter, QStringLiteral("输入外螺纹中径值"), rowY(3), Inputs);
    f.show = ui::rowButton(frame, names.show, QStringLiteral("显示M值"), Results.boxLeft - Gap - ButtonWidth,
                           rowY(0));
    f.m = ui::labelledBox(frame, names.m, QString(), rowY(0), Results, QStringLiteral("mm"));
    f.print = ui::rowButton(frame, names.print, QStringLiteral("打 印"), Results.boxLeft, rowY(3));
    ui::selfFormatting(f.m, "0.000");
    return f;
}

void notes(QWidget* page, int top) {
    ui::label(page, QString(),
              QStringLiteral("  1. 此程序适用于所有螺纹的三针测量.如牙形角15°、30°等螺纹.单位:mm"),
              {FrameLeft, top, FrameWidth, LabelHeight});
    ui::label(page, QString(), QStringLiteral(" 2. M值公差等于外螺纹中径公差"),
              {FrameLeft, top + 330, FrameWidth, LabelHeight});
}

// The pitch in mm as typed, or from threads per inch.
enum class PitchUnit { Millimetres, ThreadsPerInch };

double pitchOf(PitchUnit unit, double typed) {
    return unit == PitchUnit::ThreadsPerInch ? threadsPerInchPitch(typed) : typed;
}

// The angle between the flanks, read for a click: outside 0°–180° there are no flanks for a wire to
// rest on, and the click stops.
double profileAngle(const QWidget* box) {
    const double degrees = ui::requireNumber(box);
    requireProfileAngle(degrees);
    return degrees;
}

// An M below 0 (a pitch diameter too small for the pitch) is no size: ui::writeSize empties its box.
void connectBestWire(const BestWireFrame& f, PitchUnit unit) {
    ui::onClick(f.show, [f, unit] {
        const double pitch = ui::requireSize(f.pitch);
        const double angle = profileAngle(f.angle);
        ui::writeSize(f.wire, bestWireDiameter(pitchOf(unit, pitch), angle, SmallAnglePi));
    });
}

void connectOverWire(const OverWireFrame& f, PitchUnit unit) {
    ui::onClick(f.show, [f, unit] {
        const double pitch = ui::requireSize(f.pitch);
        const double angle = profileAngle(f.angle);
        const double wire = ui::requireSize(f.wire);
        const double pitchDiameter = ui::requireSize(f.pitchDiameter);
        ui::writeSize(f.m, threeWireM(pitchDiameter, wire, pitchOf(unit, pitch), angle, SmallAnglePi));
    });
}

}  // namespace

Form8::Form8() : Window(Name, QStringLiteral("8.通用三针测量M值"), WindowWidth, WindowHeight) {
    SSTab1 = ui::tabDialog(this, QStringLiteral("SSTab1"), TabArea);
    buildMillimetrePage(SSTab1->addPage(QStringLiteral("螺距：MM/牙")));
    buildInchPage(SSTab1->addPage(QStringLiteral("螺距：牙/英寸")));
    buildLargeLeadAnglePage(SSTab1->addPage(QStringLiteral("多线大螺旋角螺纹")));
    SSTab1->setCurrentIndex(2);

    // Enter presses the compute button of the frame being typed into; Tab runs through each tab's
    // inputs, then its buttons, then its results.
    for (ui::CommandButton* button : {Command3, Command2, Command6, Command5, Command9, Command101}) {
        setDefaultButton(button, button->parentWidget());
    }
    ui::readingTabOrder(SSTab1->widget(0), {sz3, sz8});
    ui::readingTabOrder(SSTab1->widget(1), {sz30, sz80});
    ui::readingTabOrder(SSTab1->widget(2), {Text8, Text101, txtm});
}

void Form8::buildMillimetrePage(QWidget* page) {
    const QString unit = QStringLiteral("mm/牙");
    const BestWireFrame best = bestWireFrame(page, {"Frame1", "sz1", "sz2", "sz3", "Command3"}, unit, Margin);
    const int overWireTop = Margin + BestWireFrameHeight + Margin;
    const OverWireFrame over = overWireFrame(
        page, {"Frame2", "sz4", "sz5", "d01", "sz7", "sz8", "Command2", "Command1"}, unit, overWireTop);
    notes(page, overWireTop + OverWireFrameHeight + Margin);

    sz1 = best.pitch;
    sz2 = best.angle;
    sz3 = best.wire;
    Command3 = best.show;
    sz4 = over.pitch;
    sz5 = over.angle;
    d01 = over.wire;
    sz7 = over.pitchDiameter;
    sz8 = over.m;
    Command2 = over.show;
    Command1 = over.print;

    connectBestWire(best, PitchUnit::Millimetres);
    connectOverWire(over, PitchUnit::Millimetres);
    ui::printWindow(Command1, this);
}

void Form8::buildInchPage(QWidget* page) {
    const QString unit = QStringLiteral("牙/英寸");
    const BestWireFrame best =
        bestWireFrame(page, {"Frame4", "sz10", "sz20", "sz30", "Command6"}, unit, Margin);
    const int overWireTop = Margin + BestWireFrameHeight + Margin;
    const OverWireFrame over =
        overWireFrame(page, {"Frame3", "sz40", "sz50", "Combo1", "sz70", "sz80", "Command5", "Command4"},
                      unit, overWireTop);
    notes(page, overWireTop + OverWireFrameHeight + Margin);

    sz10 = best.pitch;
    sz20 = best.angle;
    sz30 = best.wire;
    Command6 = best.show;
    sz40 = over.pitch;
    sz50 = over.angle;
    Combo1 = over.wire;
    sz70 = over.pitchDiameter;
    sz80 = over.m;
    Command5 = over.show;
    Command4 = over.print;

    connectBestWire(best, PitchUnit::ThreadsPerInch);
    connectOverWire(over, PitchUnit::ThreadsPerInch);
    ui::printWindow(Command4, this);
}

void Form8::buildLargeLeadAnglePage(QWidget* page) {
    const BestWireFrame best = bestWireFrame(page, {"Frame6", "Text6", "Text7", "Text8", "Command9"},
                                             QStringLiteral("mm/牙"), Margin);
    Text6 = best.pitch;
    Text7 = best.angle;
    Text8 = best.wire;
    Command9 = best.show;
    connectBestWire(best, PitchUnit::Millimetres);

    const int frameTop = Margin + BestWireFrameHeight + Margin;
    constexpr int Frame7Height = heightOf(5);
    auto* Frame7 =
        ui::frame(page, QStringLiteral("Frame7"), QStringLiteral("多线螺纹、大螺旋角螺纹三针测量M值计算"),
                  {FrameLeft, frameTop, FrameWidth, Frame7Height});
    txtd2 = ui::labelledBox(Frame7, QStringLiteral("txtd2"), QStringLiteral("输入外螺纹最大中径值"), rowY(0),
                            Inputs);
    txtt = ui::labelledBox(Frame7, QStringLiteral("txtt"), QStringLiteral("输入螺距"), rowY(1), Inputs,
                           QStringLiteral("mm/牙"));
    txtr = ui::labelledBox(Frame7, QStringLiteral("txtr"), QStringLiteral("输入牙形角"), rowY(2), Inputs);
    txtd0 = wireCombo(Frame7, QStringLiteral("txtd0"), 3);
    txtn = ui::labelledBox(Frame7, QStringLiteral("txtn"), QStringLiteral("输入线数"), rowY(4), Inputs);
    Text101 =
        ui::labelledBox(Frame7, QStringLiteral("Text101"), QStringLiteral("螺纹升角"), rowY(0), Results);
    txtm = ui::labelledBox(Frame7, QStringLiteral("txtm"), QStringLiteral("M值"), rowY(1), Results);
    Command101 = ui::rowButton(Frame7, QStringLiteral("Command101"), QStringLiteral("显示M值"),
                               Results.boxLeft, rowY(2));
    ui::onClick(Command101, [this] { showLargeLeadAngleM(); });

    const int below = frameTop + Frame7Height + Margin;
    ui::rowLabel(page, QStringLiteral("注:螺旋角≥3°要用此软件计算."), FrameLeft, below, 4200);
    Command7 = ui::button(page, QStringLiteral("Command7"), QStringLiteral("举例"),
                          {FrameLeft + Results.boxLeft, below, ButtonWidth, ButtonHeight});
    ui::onClick(Command7, [] { ui::openWindow<Form41>(); });
}

void Form8::showLargeLeadAngleM() {
    const double pitch = ui::lenientReadSize(txtt);
    const double starts = ui::lenientReadSize(txtn);
    const double pitchDiameter = ui::lenientReadSize(txtd2);
    const double wire = ui::lenientReadSize(txtd0);
    const double angle = ui::lenientRead(txtr);
    requireProfileAngle(angle);

    // Its last bit counts: the steps round β to six decimals.
    const double halfAngle = halfAngleRadiansDividedFirst(angle, LargeAnglePi);
    const std::string m =
        formatNumber(largeLeadAngleM({pitchDiameter, pitch, starts, wire, halfAngle, LargeAnglePi}), "0.000");
    const double lead = leadAngle(pitch, starts, pitchDiameter, LargeAnglePi);

    ui::writeNumber(Text101, lead, "0.000");
    ui::writeText(txtm, blankLedNumberText(strictNumber(m)));
}

}  // namespace varnuk
