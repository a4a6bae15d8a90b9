#include "threads/rolling/blank_diameter_window.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "common/calculation_stop.h"
#include "common/checked.h"
#include "common/numbers.h"
#include "threads/metric/tolerance_class.h"
#include "threads/rolling/metric_blank.h"
#include "threads/rolling/rolling_blank.h"
#include "threads/rolling/unified_blank.h"
#include "threads/shared/three_wire.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk {

using ui::Twips;
using ui::grid::BoxHeight;
using ui::grid::FirstRow;
using ui::grid::LabelHeight;
using ui::grid::Margin;
using ui::grid::rowTop;

namespace {

constexpr int WindowWidth = 9720;
constexpr int WindowHeight = 6300;
constexpr Twips TabArea{120, 120, WindowWidth - 240, WindowHeight - 240};
constexpr int PageWidth = TabArea.width - 60;
constexpr int FullWidth = PageWidth - 2 * Margin;

constexpr int LeftFrameWidth = 4440;
constexpr int RightFrameLeft = Margin + LeftFrameWidth + Margin;
constexpr int RightFrameWidth = PageWidth - Margin - RightFrameLeft;
constexpr int UpperFrameHeight = ui::grid::frameHeight(4);

constexpr ui::RowColumns InputColumns{Margin, 1080, Margin + 1080 + ui::grid::Gap, 1560, 600};

// A blank-diameter group: the largest and the smallest diameter, then the nominal size behind "="
// with the upper deviation 0 over the lower one, minus the tolerance.
constexpr ui::RowColumns ResultColumns{Margin, 900, 1080, 1320, 0};
constexpr int NominalTop = rowTop(2) + 120;
constexpr int ZeroTop = NominalTop - LabelHeight + 60;
constexpr int ToleranceTop = NominalTop + 180;
constexpr int NominalBoxTop = (ZeroTop + ToleranceTop + BoxHeight) / 2 - BoxHeight / 2;
constexpr int DeviationLeft = ResultColumns.boxLeft + ResultColumns.boxWidth + 90;
constexpr int ToleranceLeft = DeviationLeft + 180;
constexpr int ToleranceWidth = 1080;
constexpr int GroupWidth = ToleranceLeft + ToleranceWidth;

struct BlankGroup {
    ui::TextBox* maximum;
    ui::TextBox* minimum;
    ui::TextBox* nominal;
    ui::TextBox* tolerance;
};

struct BlankGroupNames {
    const char* maximum;
    const char* minimum;
    const char* nominal;
    const char* tolerance;
};

BlankGroup blankGroup(QWidget* frame, const BlankGroupNames& names, int left) {
    const ui::RowColumns columns = ResultColumns.shifted(left);
    BlankGroup group{};
    group.maximum = ui::labelledBox(frame, QString::fromLatin1(names.maximum), QStringLiteral("最大直径"),
                                    rowTop(0), columns);
    group.minimum = ui::labelledBox(frame, QString::fromLatin1(names.minimum), QStringLiteral("最小直径"),
                                    rowTop(1), columns);
    ui::rowLabel(frame, QStringLiteral("d0"), columns.labelLeft, NominalBoxTop, 360);
    ui::rowLabel(frame, QStringLiteral("="), columns.boxLeft - 240, NominalBoxTop, 180);
    group.nominal = ui::textBox(frame, QString::fromLatin1(names.nominal),
                                {columns.boxLeft, NominalBoxTop, columns.boxWidth, BoxHeight});
    ui::label(frame, QString(), QStringLiteral("0"), {left + ToleranceLeft + 60, ZeroTop, 360, LabelHeight});
    ui::rowLabel(frame, QStringLiteral("-"), left + DeviationLeft, ToleranceTop, 150);
    group.tolerance = ui::textBox(frame, QString::fromLatin1(names.tolerance),
                                  {left + ToleranceLeft, ToleranceTop, ToleranceWidth, BoxHeight});
    return group;
}

// The last row of a group ends here.
constexpr int GroupBottom = ToleranceTop + BoxHeight;

// The blank as turned and the thread rolled from it: the blank's diameter d0 lies between the rolled
// crest diameter da and root diameter df, since the flanks push up what the roots displace. Each
// diameter is dimensioned off its own extension lines, its letter standing in its own line.
void drawRolling(ui::Drawing* d) {
    constexpr int Axis = 1000;
    // The blank, its centre line, and the arrow from it to the thread.
    constexpr int BlankLeft = 600;
    constexpr int BlankRight = 1800;
    constexpr int BlankHalf = 500;
    constexpr int BlankDimension = 300;
    d->rectangle({BlankLeft, Axis - BlankHalf, BlankRight - BlankLeft, 2 * BlankHalf});
    d->line(BlankLeft - 60, Axis - BlankHalf, BlankDimension - 90, Axis - BlankHalf);
    d->line(BlankLeft - 60, Axis + BlankHalf, BlankDimension - 90, Axis + BlankHalf);
    d->dimension(BlankDimension, Axis - BlankHalf, BlankDimension, Axis + BlankHalf, QStringLiteral("d0"));
    d->dashedLine(BlankLeft - 90, Axis, BlankRight + 90, Axis);

    // The rolled thread: flat crests and roots, 60° flanks.
    constexpr int Left = 2520;
    constexpr int Pitch = 400;
    constexpr int Teeth = 4;
    constexpr int CrestHalf = 640;
    constexpr int RootHalf = 380;
    constexpr int Crest = 70;
    constexpr int Flank = 150;  // (CrestHalf − RootHalf) · tan 30°
    constexpr int Root = Pitch - Crest - 2 * Flank;
    for (int side : {-1, 1}) {
        int x = Left;
        for (int k = 0; k < Teeth; ++k) {
            d->line(x, Axis + side * CrestHalf, x + Crest, Axis + side * CrestHalf);
            d->line(x + Crest, Axis + side * CrestHalf, x + Crest + Flank, Axis + side * RootHalf);
            d->line(x + Crest + Flank, Axis + side * RootHalf, x + Crest + Flank + Root,
                    Axis + side * RootHalf);
            d->line(x + Crest + Flank + Root, Axis + side * RootHalf, x + Pitch, Axis + side * CrestHalf);
            x += Pitch;
        }
        d->line(x, Axis + side * CrestHalf, x + Crest, Axis + side * CrestHalf);
    }
    constexpr int Right = Left + Teeth * Pitch + Crest;
    d->line(Left, Axis - CrestHalf, Left, Axis + CrestHalf);
    d->line(Right, Axis - CrestHalf, Right, Axis + CrestHalf);
    // The blank's diameter over the thread, and the thread's centre line.
    d->dashedLine(Left, Axis - BlankHalf, Right, Axis - BlankHalf);
    d->dashedLine(Left, Axis + BlankHalf, Right, Axis + BlankHalf);
    d->dashedLine(Left - 90, Axis, Right + 90, Axis);
    d->arrow(BlankRight + 240, Axis, Left - 240, Axis);

    // df off the last roots, da off the crests, da the outer.
    constexpr int RootDimension = Right + 270;
    constexpr int CrestDimension = Right + 660;
    constexpr int lastRoot = Right - Pitch + Crest + Flank + Root / 2;
    for (int side : {-1, 1}) {
        d->line(lastRoot, Axis + side * RootHalf, RootDimension + 90, Axis + side * RootHalf);
        d->line(Right + 60, Axis + side * CrestHalf, CrestDimension + 90, Axis + side * CrestHalf);
    }
    d->dimension(RootDimension, Axis - RootHalf, RootDimension, Axis + RootHalf, QStringLiteral("df"));
    d->dimension(CrestDimension, Axis - CrestHalf, CrestDimension, Axis + CrestHalf, QStringLiteral("da"));
}

// Every text box of a page that is not an input shows a result.
QStringList items(const auto& list) {
    QStringList out;
    for (const char* item : list) out << QString::fromUtf8(item);
    return out;
}

}  // namespace

Form32::Form32() : Window(Name, QStringLiteral("32.搓滚丝毛坯直径"), WindowWidth, WindowHeight) {
    SSTab1 = ui::tabDialog(this, QStringLiteral("SSTab1"), TabArea);
    metricPage = SSTab1->addPage(QStringLiteral("米制普通螺纹"));
    unifiedPage = SSTab1->addPage(QStringLiteral("美制统一螺纹"));
    buildMetricTab(metricPage);
    buildUnifiedTab(unifiedPage);
    SSTab1->setCurrentIndex(0);

    ui::onClick(Command3, [this] { computeMetricBlank(); });
    ui::onClick(Command10, [this] { computeUnifiedBlank(); });
    ui::selfFormatting({Text3, Text4, Text10, Text12, Text30, Text40, Text100, Text120}, "0.000");

    setDefaultButton(Command3, metricPage);
    setDefaultButton(Command10, unifiedPage);
    ui::readingTabOrder(metricPage, ui::resultBoxes(metricPage, {txtd, txte, Text101}));
    ui::readingTabOrder(unifiedPage, ui::resultBoxes(unifiedPage, {txtw1, txtw2, txtw3, txtw4}));
}

void Form32::load() {
    Combo1->put("4");
    Combo2->put("h");
}

void Form32::buildMetricTab(QWidget* page) {
    auto* inputs = ui::frame(page, ui::arrayName("Frame1", 0), QStringLiteral("输入螺纹参数(单位:mm)"),
                             {Margin, Margin, LeftFrameWidth, UpperFrameHeight});
    txtd =
        ui::labelledBox(inputs, QStringLiteral("txtd"), QStringLiteral("公称直径"), rowTop(0), InputColumns);
    txte = ui::labelledBox(inputs, QStringLiteral("txte"), QStringLiteral("螺距"), rowTop(1), InputColumns);
    Text101 = ui::labelledBox(inputs, QStringLiteral("Text101"), QStringLiteral("镀层厚度"), rowTop(2),
                              InputColumns);
    Text101->setText(QStringLiteral("0"));
    // The class is read as grade and position side by side: 6 g.
    constexpr int comboWidth = 720;
    Combo1 = ui::comboBox(inputs, QStringLiteral("Combo1"),
                          {InputColumns.boxLeft, rowTop(3), comboWidth, BoxHeight}, items(GradeItemsToNine));
    Combo2 = ui::comboBox(inputs, QStringLiteral("Combo2"),
                          {InputColumns.boxLeft + comboWidth + 120, rowTop(3), comboWidth, BoxHeight},
                          items(ExternalPositionItems));

    auto* theoretical = ui::frame(page, ui::arrayName("Frame1", 1), QStringLiteral("理论计算毛坯直径"),
                                  {RightFrameLeft, Margin, RightFrameWidth, UpperFrameHeight});
    const BlankGroup group = blankGroup(theoretical, {"Text3", "Text4", "Text10", "Text12"}, 0);
    Text3 = group.maximum, Text4 = group.minimum, Text10 = group.nominal, Text12 = group.tolerance;
    Command3 = ui::rowButton(theoretical, QStringLiteral("Command3"), QStringLiteral("计算"),
                             RightFrameWidth - Margin - 1020, rowTop(0), 1020);

    constexpr int empiricalTop = Margin + UpperFrameHeight + Margin;
    constexpr int empiricalHeight = 2400;
    auto* empirical = ui::frame(page, ui::arrayName("Frame1", 2), QStringLiteral("经验估算毛坯直径"),
                                {Margin, empiricalTop, FullWidth, empiricalHeight});
    const BlankGroup estimate = blankGroup(empirical, {"d0max", "d0min", "Text2", "Text1"}, 0);
    d0max = estimate.maximum, d0min = estimate.minimum, Text2 = estimate.nominal, Text1 = estimate.tolerance;
    drawRolling(ui::drawing(
        empirical, QStringLiteral("Image1"),
        {GroupWidth + 2 * Margin, 300, FullWidth - GroupWidth - 3 * Margin, empiricalHeight - 420}));

    // The two notes, one a line, the second indented as the first.
    const QString raise = QStringLiteral("  注:1、当最大直径-最小直径大于0.1时，应通过提高最小直径尺寸。");
    const QString standard = QStringLiteral("2、本软件执行GB/T18685-2002标准。");
    ui::Label* notes =
        ui::label(page, QStringLiteral("Label6"), raise + QString(21, QLatin1Char(' ')) + standard,
                  {Margin, empiricalTop + empiricalHeight + Margin, FullWidth, 2 * LabelHeight + 60});
    ui::breakBetweenPhrases(notes, {raise, standard});
    notes->indentFollowingLines();
}

void Form32::buildUnifiedTab(QWidget* page) {
    constexpr int fractionHeight = 2 * BoxHeight + 45;
    constexpr int inputHeight = FirstRow + fractionHeight + ui::grid::BottomMargin;
    constexpr int middle = FirstRow + (fractionHeight - BoxHeight) / 2;
    auto* inputs = ui::frame(page, ui::arrayName("Frame2", 0), QStringLiteral("输入螺纹尺寸(牙形角60°)"),
                             {Margin, Margin, 5760, inputHeight});
    ui::rowLabel(inputs, QStringLiteral("公称直径"), Margin, middle, 900);
    txtw1 = ui::textBox(inputs, QStringLiteral("txtw1"), {1080, middle, 600, BoxHeight});
    ui::rowLabel(inputs, QStringLiteral("-"), 1740, middle, 150);
    txtw2 = ui::textBox(inputs, QStringLiteral("txtw2"), {1920, FirstRow, 600, BoxHeight});
    ui::drawing(inputs, QString(), {1920, FirstRow + BoxHeight, 600, 45})->line(0, 22, 600, 22);
    txtw3 = ui::textBox(inputs, QStringLiteral("txtw3"), {1920, FirstRow + BoxHeight + 45, 600, BoxHeight});
    ui::rowLabel(inputs, QStringLiteral("英寸"), 2580, middle, 480);
    txtw4 = ui::labelledBox(inputs, QStringLiteral("txtw4"), QStringLiteral("螺距"), middle,
                            {3240, 480, 3780, 840, 600}, QStringLiteral("牙/寸"));

    constexpr int classLeft = Margin + 5760 + Margin;
    auto* classes = ui::frame(page, ui::arrayName("Frame2", 1), QStringLiteral("选择螺纹公差级别"),
                              {classLeft, Margin, PageWidth - Margin - classLeft, inputHeight});
    Op1 = ui::optionButton(classes, QStringLiteral("Op1"), QStringLiteral("1A"),
                           {Margin, middle, 780, BoxHeight}, true);
    Op2 = ui::optionButton(classes, QStringLiteral("Op2"), QStringLiteral("2A"),
                           {1020, middle, 780, BoxHeight});
    Op3 = ui::optionButton(classes, QStringLiteral("Op3"), QStringLiteral("3A"),
                           {1920, middle, 780, BoxHeight});

    constexpr int resultTop = Margin + inputHeight + Margin;
    auto* results = ui::frame(page, ui::arrayName("Frame2", 2), QStringLiteral("显示毛坯直径"),
                              {Margin, resultTop, FullWidth, GroupBottom + ui::grid::BottomMargin});
    const BlankGroup group = blankGroup(results, {"Text30", "Text40", "Text100", "Text120"}, 0);
    Text30 = group.maximum, Text40 = group.minimum, Text100 = group.nominal, Text120 = group.tolerance;
    Command10 = ui::rowButton(results, QStringLiteral("Command10"), QStringLiteral("计算"),
                              FullWidth - Margin - 1200, rowTop(0), 1200);

    ui::label(
        page, QStringLiteral("Label12"),
        QStringLiteral("    当最大直径-最小直径大于0.1时,应提高最小直径尺寸."),
        {Margin, resultTop + GroupBottom + ui::grid::BottomMargin + Margin, FullWidth, 2 * LabelHeight});
}

namespace {

// Writes a blank-diameter group from the largest and the smallest diameter: the nominal size copies
// the largest as shown, the tolerance is the spread of the shown texts, capped. A group without one of
// its diameters has no spread.
void writeSpread(ui::TextBox* maximum, ui::TextBox* minimum, ui::TextBox* nominal, ui::TextBox* tolerance) {
    ui::writeText(nominal, maximum->str());
    if (maximum->str().empty() || minimum->str().empty()) {
        ui::writeText(tolerance, "");
        return;
    }
    ui::writeNumber(tolerance,
                    rolling::blankTolerance(strictNumber(maximum->str()), strictNumber(minimum->str())));
}

// A blank diameter, or an empty box where the limit leaves no blank.
void writeBlank(ui::TextBox* box, const std::optional<double>& diameter) {
    if (diameter) {
        ui::writeNumber(box, *diameter);
    } else {
        ui::writeText(box, "");
    }
}

}  // namespace

void Form32::computeMetricBlank() {
    constexpr char pitchMessage[] = "请输入螺距";
    const double d = ui::requireSize(txtd, "请输入公称直径");
    // A pitch too fine for single precision becomes 0 there, which is no pitch.
    const float P = toSingle(ui::requireSize(txte, pitchMessage));
    accepted(P, Accept::Size, pitchMessage);
    const std::string grade = Combo1->str();
    const std::string position = Combo2->str();
    rolling::MetricBlankTerms terms{};
    try {
        terms = rolling::metricBlankTerms({d, P, grade, position});
    } catch (const CalculationStopped& stop) {
        // The tables hold nothing for this thread: no earlier thread's blank may stand beside it.
        ui::emptyAndStop(ui::resultBoxes(metricPage, {txtd, txte, Text101}), stop.message());
    }
    // The coating after the tables, as the steps read it; a coating is 0 or more: one below 0 would
    // turn the blank out above the thread.
    const rolling::MetricBlankLimits limits = rolling::metricBlankLimits(terms, ui::requireAmount(Text101));
    // Both diameters before the first write: a root that stops leaves the earlier click's results.
    const rolling::BlankPair blanks =
        rolling::blankPair(rolling::rolledBlankDiameter(limits.P, limits.maximum),
                           rolling::rolledBlankDiameter(limits.P, limits.minimum));
    const rolling::EmpiricalBlank estimate = rolling::empiricalBlankDiameters(d, limits);

    writeBlank(Text3, blanks.largest);
    writeBlank(Text4, blanks.smallest);
    writeSpread(Text3, Text4, Text10, Text12);

    ui::writeText(d0max, estimate.maximum);
    ui::writeText(d0min, estimate.minimum);
    writeSpread(d0max, d0min, Text2, Text1);
    ui::formatOwnText(Text1, "0.000");
}

void Form32::computeUnifiedBlank() {
    // Fractions belong in the fraction boxes: "1/2" in one box is no number.
    const double n = ui::lenientReadSize(txtw4);
    // The whole inches are part of the size: below 0 they write no size, whatever the fraction.
    const double whole = ui::lenientReadAmount(txtw1);
    const double numerator = ui::lenientRead(txtw2);
    const double denominator = ui::lenientRead(txtw3);
    const double D = accepted(mixedInchDiameter(whole, numerator, denominator, ""), Accept::Size);
    const unified::UnifiedClass unifiedClass = Op3->isChecked()   ? unified::UnifiedClass::A3
                                               : Op2->isChecked() ? unified::UnifiedClass::A2
                                                                  : unified::UnifiedClass::A1;
    const rolling::UnifiedBlankLimits limits = rolling::unifiedBlankLimits(D, n, unifiedClass);
    // Both diameters before the first write: a root that stops leaves the earlier click's results.
    const rolling::BlankPair blanks =
        rolling::blankPair(rolling::rolledBlankDiameter(limits.P, limits.maximum),
                           rolling::rolledBlankDiameter(limits.P, limits.minimum));

    writeBlank(Text30, blanks.largest);
    writeBlank(Text40, blanks.smallest);
    writeSpread(Text30, Text40, Text100, Text120);
}

}  // namespace varnuk
