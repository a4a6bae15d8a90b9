#include "machining_time/turning_window.h"

#include <array>
#include <optional>
#include <utility>

#include "common/calculation_stop.h"
#include "common/checked.h"
#include "common/numbers.h"
#include "machining_time/lathe_times.h"
#include "machining_time/machining_time_frames.h"
#include "machining_time/time_model.h"
#include "threads/shared/thread_stops.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"

namespace varnuk {

using namespace machining_time;
using namespace machining_time_frames;
using ui::grid::BoxHeight;
using ui::grid::FirstRow;
using ui::grid::LabelHeight;

namespace {

constexpr int TabWidth = 7800;
constexpr int TabHeight = 8400;
constexpr int FrameWidth = TabWidth - 360;
constexpr int ColumnWidth = 1800;

const QStringList PassItems = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
const QStringList LatheItems = {"C6140", "C630", "C6180", "C61100"};
const char* const DefaultLathe = "C6140";

const char* const RoughnessGrades[] = {"12.5", "6.3", "3.2", "1.6"};

// The factor of the lathe typed or picked in `combo`; a text that names none of the four lathes
// stops the click before anything is written.
double latheFactorOf(const ui::ComboBox* combo) {
    const std::optional<double> factor = latheModelFactor(combo->str());
    if (!factor) stopWith("请输入参数");
    return *factor;
}

// A result frame of four roughness columns, labels above the boxes; its note, where it has one, goes
// under them.
std::vector<ui::TextBox*> roughnessFrame(QWidget* page, const QString& name, const QString& caption, int top,
                                         int height, std::initializer_list<const char*> boxes) {
    auto* frame = ui::frame(page, name, caption, {120, top, FrameWidth, height});
    std::vector<ui::TextBox*> result;
    int column = 0;
    for (const char* box : boxes) {
        result.push_back(resultColumns(frame, 120 + column * ColumnWidth, FirstRow, ColumnWidth,
                                       {roughnessColumn(box, RoughnessGrades[column])})[0]);
        ++column;
    }
    return result;
}

}  // namespace

Form1::Form1() : Window(Name, QStringLiteral("1.车加工工时计算"), TabWidth + 240, TabHeight + 240) {
    SSTab1 = ui::tabDialog(this, QStringLiteral("SSTab1"), {120, 120, TabWidth, TabHeight});
    buildNotesTab(SSTab1->addPage(QStringLiteral("说明")));
    buildLoadingTab(SSTab1->addPage(QStringLiteral("装卸")));
    buildOuterTab(SSTab1->addPage(QStringLiteral("车外圆")));
    buildBoreTab(SSTab1->addPage(QStringLiteral("车内孔")));
    buildThreadTab(SSTab1->addPage(QStringLiteral("车螺纹")));
    buildTablesTab(SSTab1->addPage(QStringLiteral("倒角等")));
    SSTab1->setCurrentIndex(3);

    ui::onClick(Command1, [this] { computeOuter(); });
    ui::onClick(Command2, [this] { computeBore(); });
    ui::onClick(Command3, [this] { computeTriangularThread(); });
    ui::onClick(Command4, [this] { computeTrapezoidalThread(); });
}

void Form1::load() {
    txtCombo4->put("1");
    Combo1->put("1");
    Combo2->put(DefaultLathe);
    Combo3->put(DefaultLathe);
}

void Form1::buildNotesTab(QWidget* page) {
    const int width = FrameWidth;
    int top = 240;
    auto note = [&](const char* name, const QString& text, int lines) {
        ui::label(page, QString::fromLatin1(name), text, {240, top, width - 240, lines * LabelHeight + 30});
        top += lines * LabelHeight + 120;
    };
    note(
        "Label2",
        QStringLiteral("一、适用范围：\n1．C6140、C6136普通车床调整系数K=1.数控车床K=0.5；"
                       "C630普通车床调整系数K=1.3.数控车床K=0.7；C61100普通车床调整系数K=1.5.数控车床K=0.8."),
        4);
    note("Label3(0)", QStringLiteral("二、其它说明:"), 1);
    note("Label9(0)",
         QStringLiteral("1．车外圆按单边吃刀深：C6136为3mm；C6140为4mm；C630为5mm；C650为8mm计算；"), 2);
    note("Label9(1)",
         QStringLiteral(
             "2．车内孔、车端面、车锥面、车颈脖按单边吃刀深：C6136为2mm；C6140为2.6mm；C630为3.3mm；"
             "C650为5.2mm计算；"),
         2);
    note("Label9(2)",
         QStringLiteral("3．断续切削按单边吃刀深：C6136为1.5mm；C6140为2mm；C630为2.5mm；C650为54mm计算"), 2);
    note("Label17",
         QStringLiteral(
             "4．图纸名义尺寸在标准中无具体表现时，应以标准中前后档尺寸中间数为分界<1/2尺寸按前项时间，"
             "≥1/2尺寸时间按后项查给时间。"),
         3);
    ui::label(page, QStringLiteral("Label4"), QStringLiteral("三、举例:"),
              {240, top + 300, 1200, LabelHeight});
    ui::embeddedPackage(page, QStringLiteral("OLE2"), QStringLiteral("车加工工时举例"),
                        QStringLiteral("turning_time_example.png"), {1560, top, 2400, 900});
}

void Form1::buildLoadingTab(QWidget* page) {
    packageFrame(page, QStringLiteral("Frame3"), QStringLiteral("车床装卸时间标准"), QStringLiteral("OLE1"),
                 QStringLiteral("车床装卸时间标准"), QStringLiteral("lathe_loading_times.png"),
                 {120, 120, FrameWidth, 1500});

    // The set-up times: a ruled grid of minutes by job class and lathe size.
    constexpr int GridTop = 1860, Left = 120, Band = 330, Head = 930, Row = 390, First = 1500, Column = 1260;
    constexpr int Columns = 4, Rows = 2;
    constexpr int GridWidth = First + Columns * Column;
    constexpr int GridHeight = Head + Rows * Row;
    auto* frame = ui::frame(page, QStringLiteral("准终时间"), QStringLiteral("准终时间"),
                            {120, GridTop, FrameWidth, GridHeight + FirstRow + 180});
    auto* lines =
        ui::drawing(frame, QStringLiteral("Line1"), {Left, FirstRow, GridWidth + 15, GridHeight + 15});
    lines->rectangle({0, 0, GridWidth, GridHeight});
    lines->line(0, Head, GridWidth, Head).line(0, Head + Row, GridWidth, Head + Row);
    lines->line(First, Band, GridWidth, Band);
    for (int c = 0; c < Columns; ++c) {
        const int x = First + c * Column;
        lines->line(x, c == 0 ? 0 : Band, x, GridHeight);
    }
    lines->line(0, 0, First, Head);

    int index = 1;
    auto cell = [&](const QString& text, int x, int y, int width) {
        auto* l = ui::label(frame, ui::arrayName("Label3", index++), text,
                            {Left + x, FirstRow + y, width, LabelHeight});
        l->setAlignment(Qt::AlignCenter);
    };
    cell(QStringLiteral("时间"), First - 720, 60, 660);
    cell(QStringLiteral("分类"), 60, Head - LabelHeight - 60, 660);
    cell(QStringLiteral("分类"), First, (Band - LabelHeight) / 2, Columns * Column);
    const QString sizes[] = {QStringLiteral("C620"), QStringLiteral("C630"), QStringLiteral("C650")};
    ui::label(frame, ui::arrayName("Label3", index++), QStringLiteral("C615\nC618"),
              {Left + First + 30, FirstRow + Band + 15, Column - 60, Head - Band - 30})
        ->setAlignment(Qt::AlignCenter);
    for (int c = 0; c < 3; ++c) {
        cell(sizes[c], First + (c + 1) * Column, Band + (Head - Band - LabelHeight) / 2, Column);
    }
    const char* const minutes[2][4] = {{"15", "25", "30", "40"}, {"25", "35", "50", "70"}};
    const QString classes[] = {QStringLiteral("一般"), QStringLiteral("复杂")};
    for (int r = 0; r < Rows; ++r) {
        const int y = Head + r * Row + (Row - LabelHeight) / 2;
        cell(classes[r], 0, y, First);
        for (int c = 0; c < Columns; ++c)
            cell(QString::fromLatin1(minutes[r][c]), First + c * Column, y, Column);
    }

    const int notesTop = GridTop + GridHeight + FirstRow + 300;
    ui::label(page, QStringLiteral("Label3(24)"),
              QStringLiteral("一般：包括接收任务，领取图纸工艺熟悉加工方法，调整机床，装卸刀具清理工作地，"
                             "擦拭机床借还工具换三爪.四爪，首件检查"),
              {240, notesTop, FrameWidth - 240, 3 * LabelHeight});
    ui::label(page, QStringLiteral("Label3(26)"),
              QStringLiteral("复杂：除一般内容外增加装卸中心架跟刀架尾座调整，刃磨复杂刀具。"),
              {240, notesTop + 3 * LabelHeight + 120, FrameWidth - 240, 2 * LabelHeight});
}

void Form1::buildOuterTab(QWidget* page) {
    constexpr int InputHeight = 2040;
    auto* Frame1 = ui::frame(page, QStringLiteral("Frame1"), QStringLiteral("输入参数"),
                             {120, 120, FrameWidth, InputHeight});
    constexpr ui::RowColumns Left{120, 840, 1020, 1320};
    constexpr ui::RowColumns Right{3000, 960, 4020, 1320};
    txtT1 =
        ui::labelledBox(Frame1, QStringLiteral("txtT1"), QStringLiteral("直径"), ui::grid::rowTop(0), Left);
    txtText2 = ui::labelledBox(Frame1, QStringLiteral("txtText2"), QStringLiteral("长度"),
                               ui::grid::rowTop(1), Left);
    txtCombo4 = ui::labelledCombo(Frame1, QStringLiteral("txtCombo4"), QStringLiteral("走刀次数"),
                                  ui::grid::rowTop(0), Right, PassItems);
    Combo2 = ui::labelledCombo(Frame1, QStringLiteral("Combo2"), QStringLiteral("选择车床"),
                               ui::grid::rowTop(1), Right, LatheItems);
    Command1 = ui::rowButton(Frame1, QStringLiteral("Command1"), QStringLiteral("计算"),
                             FrameWidth - 120 - ui::grid::ButtonWidth, ui::grid::rowTop(0));
    ui::label(
        Frame1, QStringLiteral("Label1(30)"),
        QStringLiteral(
            "直径和长度的选择：1、毛坯为圆棒料的选择圆棒料直径和长度；2、毛坯为铸锻件的选择图纸直径和长度."),
        {120, ui::grid::rowTop(2) + 30, FrameWidth - 240, 2 * LabelHeight + 60});

    constexpr int ColumnsHeight = FirstRow + LabelHeight + 30 + BoxHeight + ui::grid::BottomMargin;
    int top = 120 + InputHeight + 120;
    std::vector<ui::TextBox*> row =
        roughnessFrame(page, QStringLiteral("Frame2"), QStringLiteral("显示工时(K=1)"), top, ColumnsHeight,
                       {"Text3", "Text4", "Text7", "Text8"});
    Text3 = row[0], Text4 = row[1], Text7 = row[2], Text8 = row[3];
    top += ColumnsHeight + 120;

    constexpr int NoteHeight = 2 * LabelHeight + 60;
    row = roughnessFrame(page, QStringLiteral("Frame4"), QStringLiteral("显示工时(K=1.25)"), top,
                         ColumnsHeight + NoteHeight, {"Text14", "Text13", "Text6", "Text5"});
    Text14 = row[0], Text13 = row[1], Text6 = row[2], Text5 = row[3];
    ui::label(page->findChild<QWidget*>(QStringLiteral("Frame4")), QStringLiteral("Label12"),
              QStringLiteral(
                  "   断续切削K=1.25；车反端面K=1.25；车颈脖K=1.25;车细长轴(L/D>5)K=1.25;两头顶车K=1.25."),
              {120, ColumnsHeight - ui::grid::BottomMargin + 60, FrameWidth - 240, NoteHeight});
    top += ColumnsHeight + NoteHeight + 120;

    row = roughnessFrame(page, QStringLiteral("Frame11"), QStringLiteral("显示工时(K=1.5)"), top,
                         ColumnsHeight + NoteHeight, {"Text15", "Text16", "Text17", "Text18"});
    Text15 = row[0], Text16 = row[1], Text17 = row[2], Text18 = row[3];
    ui::label(page->findChild<QWidget*>(QStringLiteral("Frame11")), QStringLiteral("Label6"),
              QStringLiteral("   备注:车细长轴(L/D>10)K=1.5;两头顶车偏心零件K=1.5."),
              {120, ColumnsHeight - ui::grid::BottomMargin + 60, FrameWidth - 240, NoteHeight});
    top += ColumnsHeight + NoteHeight + 120;

    ui::label(page, QStringLiteral("Label14"),
              QStringLiteral("   备注2:车内外端面也用此表,输入长度取(D-d)/2.d为车刀在车端面结束时的直径."),
              {240, top, FrameWidth - 240, 2 * LabelHeight + 60});

    // The pass count and the lathe hold the load step's defaults: the diameter and the length first.
    ui::holdsDefault({txtCombo4, Combo2});
    setDefaultButton(Command1, page);
    ui::readingTabOrder(
        page, {Text3, Text4, Text7, Text8, Text14, Text13, Text6, Text5, Text15, Text16, Text17, Text18});
}

void Form1::buildBoreTab(QWidget* page) {
    constexpr int InputHeight = 1680;
    auto* Frame6 = ui::frame(page, QStringLiteral("Frame6"), QStringLiteral("输入参数"),
                             {120, 120, FrameWidth, InputHeight});
    constexpr ui::RowColumns Left{120, 900, 1080, 1320};
    constexpr ui::RowColumns Right{3000, 960, 4020, 1320};
    text20 = ui::labelledBox(Frame6, QStringLiteral("text20"), QStringLiteral("直径(D)"), ui::grid::rowTop(0),
                             Left);
    Text21 = ui::labelledBox(Frame6, QStringLiteral("Text21"), QStringLiteral("长度(L)"), ui::grid::rowTop(1),
                             Left);
    Combo1 = ui::labelledCombo(Frame6, QStringLiteral("Combo1"), QStringLiteral("走刀次数"),
                               ui::grid::rowTop(0), Right, PassItems);
    Combo3 = ui::labelledCombo(Frame6, QStringLiteral("Combo3"), QStringLiteral("选择车床"),
                               ui::grid::rowTop(1), Right, LatheItems);
    Command2 = ui::rowButton(Frame6, QStringLiteral("Command2"), QStringLiteral("计算"),
                             FrameWidth - 120 - ui::grid::ButtonWidth, ui::grid::rowTop(0));
    ui::label(Frame6, QStringLiteral("Label1(36)"), QStringLiteral("注：走刀次数只针对粗车"),
              {120, ui::grid::rowTop(2) + 60, FrameWidth - 240, LabelHeight});

    // Each column: the roughness above its box, the finish under it.
    constexpr int ResultHeight = FirstRow + 2 * LabelHeight + 60 + BoxHeight + ui::grid::BottomMargin;
    const int resultTop = 120 + InputHeight + 120;
    auto* Frame5 = ui::frame(page, QStringLiteral("Frame5"), QStringLiteral("显示工时"),
                             {120, resultTop, FrameWidth, ResultHeight});
    const char* const boxes[] = {"Text22", "Text25", "Text26", "Text27"};
    const QString finishes[] = {QStringLiteral("粗车"), QStringLiteral("半粗车"), QStringLiteral("精车"),
                                QStringLiteral("超精车")};
    std::vector<ui::TextBox*> results;
    for (int i = 0; i < 4; ++i) {
        const int x = 120 + i * ColumnWidth;
        results.push_back(resultColumns(Frame5, x, FirstRow, ColumnWidth,
                                        {roughnessColumn(boxes[i], RoughnessGrades[i])})[0]);
        ui::label(Frame5, QString(), finishes[i],
                  {x, FirstRow + LabelHeight + 30 + BoxHeight + 30, ColumnWidth - 120, LabelHeight});
    }
    Text22 = results[0], Text25 = results[1], Text26 = results[2], Text27 = results[3];
    ui::label(page, QStringLiteral("Label9(3)"),
              QStringLiteral(
                  "     车内孔、车端面、车锥面、车颈脖按单边吃刀深：C6136为2mm；C6140为2.6mm；C630为3.3mm；"
                  "C650为5.2mm计算"),
              {240, resultTop + ResultHeight + 120, FrameWidth - 240, 2 * LabelHeight + 60});

    ui::holdsDefault({Combo1, Combo3});
    setDefaultButton(Command2, page);
    ui::readingTabOrder(page, {Text22, Text25, Text26, Text27});
}

void Form1::buildThreadTab(QWidget* page) {
    const int inputHeight = ui::grid::frameHeight(1);
    struct ThreadFrame {
        const char* frame;
        QString caption;
        const char* boxes[3];
        const char* button;
    };
    const ThreadFrame frames[] = {
        {"Frame7", QStringLiteral("输入参数(三角螺纹)"), {"Text30", "Text31", "Text9"}, "Command3"},
        {"Frame9", QStringLiteral("输入参数(梯形螺纹)"), {"Text10", "Text11", "Text12"}, "Command4"},
    };
    int top = 120;
    std::vector<ui::TextBox*> inputs;
    std::vector<ui::CommandButton*> buttons;
    for (const ThreadFrame& f : frames) {
        auto* frame =
            ui::frame(page, QString::fromLatin1(f.frame), f.caption, {120, top, FrameWidth, inputHeight});
        int right = 0;
        const std::vector<ui::TextBox*> boxes = inputRow(frame, 120, FirstRow, 1080,
                                                         {{f.boxes[0], QStringLiteral("直径")},
                                                          {f.boxes[1], QStringLiteral("螺距")},
                                                          {f.boxes[2], QStringLiteral("长度")}},
                                                         &right);
        inputs.insert(inputs.end(), boxes.begin(), boxes.end());
        auto* button = ui::rowButton(frame, QString::fromLatin1(f.button), QStringLiteral("显示"),
                                     FrameWidth - 120 - ui::grid::ButtonWidth, FirstRow);
        setDefaultButton(button, frame);
        buttons.push_back(button);
        top += inputHeight + 120;
    }
    Text30 = inputs[0], Text31 = inputs[1], Text9 = inputs[2];
    Text10 = inputs[3], Text11 = inputs[4], Text12 = inputs[5];
    Command3 = buttons[0], Command4 = buttons[1];

    constexpr int ResultHeight = FirstRow + LabelHeight + 30 + BoxHeight + ui::grid::BottomMargin;
    auto* Frame8 = ui::frame(page, QStringLiteral("Frame8"), QStringLiteral("显示工时"),
                             {120, top, FrameWidth, ResultHeight});
    ui::rowLabel(Frame8, QStringLiteral("工时"), 120, FirstRow + LabelHeight + 30, 600);
    const std::vector<ui::TextBox*> results = resultColumns(Frame8, 840, FirstRow, ColumnWidth,
                                                            {{"Text32", QStringLiteral("K=1")},
                                                             {"Text33", QStringLiteral("K=1.25")},
                                                             {"Text34", QStringLiteral("K=1.5")}});
    Text32 = results[0], Text33 = results[1], Text34 = results[2];
    top += ResultHeight + 120;

    ui::label(page, QStringLiteral("Label15"),
              QStringLiteral("   备注1:不通孔,无退刀槽,左旋螺纹,精度要求较高K=1.25.锥度螺纹,内螺纹K=1.5."
                             "车床攻螺纹时间参照钻床攻螺纹时间."),
              {240, top, FrameWidth - 240, 2 * LabelHeight + 60});
    ui::label(page, QStringLiteral("Label16"), QStringLiteral("   备注2:此表用于公制螺纹,英制螺纹参照执行."),
              {240, top + 2 * LabelHeight + 180, FrameWidth - 240, LabelHeight});

    ui::readingTabOrder(page, {Text32, Text33, Text34});
}

void Form1::buildTablesTab(QWidget* page) {
    constexpr int Height = 1500;
    packageFrame(page, QStringLiteral("Frame10"), QStringLiteral("车床倒角、钻中心孔时间标准"),
                 QStringLiteral("OLE3"), QStringLiteral("车床倒角、钻中心孔时间标准"),
                 QStringLiteral("lathe_chamfer_centre_drilling_times.png"), {120, 120, FrameWidth, Height});
    packageFrame(page, QStringLiteral("Frame12"), QStringLiteral("车床钻孔时间标准"), QStringLiteral("OLE4"),
                 QStringLiteral("车床钻孔时间标准"), QStringLiteral("lathe_drilling_times.png"),
                 {120, 240 + Height, FrameWidth, Height});
    packageFrame(page, QStringLiteral("Frame13"), QStringLiteral("车内、外圆、平面槽时间标准"),
                 QStringLiteral("OLE5"), QStringLiteral("车内、外圆、平面槽时间标准"),
                 QStringLiteral("lathe_groove_times.png"), {120, 360 + 2 * Height, FrameWidth, Height});
}

void Form1::computeOuter() {
    if (!ui::checkNumericInputs({txtT1, txtText2}, QStringLiteral("请输入参数"))) return;
    const double factor = latheFactorOf(Combo2);
    const float d = ui::lenientReadSingleSize(txtT1);
    const double l = ui::lenientReadAmount(txtText2);
    const double n = ui::lenientReadAmount(txtCombo4);

    ui::writeText(Text3, outerTurningTimeText(d, l, n, factor));

    // Each derived box reads its source's text as it stands: only Text3 carries the rounding.
    // clang-format off
    const std::pair<ui::TextBox*, std::pair<ui::TextBox*, double>> derived[] = {
        {Text4, {Text3, OuterTurningRoughness[0]}},
        {Text7, {Text3, OuterTurningRoughness[1]}},
        {Text8, {Text3, OuterTurningRoughness[2]}},
        {Text14, {Text3, TurningHarderFactor}},
        {Text13, {Text4, TurningHarderFactor}},
        {Text6, {Text7, TurningHarderFactor}},
        {Text5, {Text8, TurningHarderFactor}},
        {Text15, {Text3, TurningHardestFactor}},
        {Text16, {Text4, TurningHardestFactor}},
        {Text17, {Text7, TurningHardestFactor}},
        {Text18, {Text8, TurningHardestFactor}},
    };
    // clang-format on
    for (const auto& [box, source] : derived)
        ui::writeNumber(box, strictNumber(source.first->str()) * source.second);
    ui::formatOwnText(
        {Text3, Text4, Text7, Text8, Text14, Text13, Text6, Text5, Text15, Text16, Text17, Text18}, "0.0");
}

void Form1::computeBore() {
    const double d = ui::requireSize(text20);
    const double l = ui::requireAmount(Text21);
    const double n = ui::requireAmount(Combo1);
    const double factor = latheFactorOf(Combo3);
    const std::array<double, 4> columns = boreTurningColumns(d, l, n, factor);
    ui::writeNumber(Text22, columns[0]);
    ui::writeNumber(Text25, columns[1]);
    ui::writeNumber(Text26, columns[2]);
    ui::writeNumber(Text27, columns[3]);
    ui::formatOwnText({Text22, Text25, Text26, Text27}, "0.0");
}

void Form1::computeTriangularThread() {
    const double pitch = ui::requireSize(Text31);
    // A pitch beyond the table has no coefficients; computing with zeros would show less than half
    // the time of a finer pitch.
    const ThreadPitchRow* row = threadPitchRow(pitch);
    if (!row) stopWith("请输入参数");
    const double d = ui::requireSize(Text30);
    const double l = ui::requireAmount(Text9);
    // A pitch too coarse for the diameter leaves the thread no core: no such thread is cut.
    requireSixtyDegreeCore(d, pitch);
    showThreadTime(triangularThreadTime(d, *row, l));
}

void Form1::computeTrapezoidalThread() {
    const double d = ui::requireSize(Text10);
    const double pitch = ui::requireSize(Text11);
    const double l = ui::requireAmount(Text12);
    // The trapezoidal flanks go half a pitch deep on each side: a pitch as coarse as the diameter leaves
    // the thread no core.
    requireThreadCore(d - pitch);
    showThreadTime(trapezoidalThreadTime(d, pitch, l));
}

void Form1::showThreadTime(double time) {
    if (noTime(time, {Text32, Text33, Text34})) return;
    ui::writeNumber(Text32, time);
    ui::writeNumber(Text33, strictNumber(Text32->str()) * TurningHarderFactor);
    ui::writeNumber(Text34, strictNumber(Text32->str()) * TurningHardestFactor);
    ui::formatOwnText({Text32, Text33, Text34}, "0.0");
}

}  // namespace varnuk
