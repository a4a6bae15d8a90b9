#include "app/main_window.h"

#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "app/converters.h"
#include "app/menu_drawings.h"
#include "ui/events.h"
#include "ui/layout.h"
#include "ui/services.h"
#include "ui/window_helpers.h"

namespace varnuk {

using ui::Twips;

namespace {

// Index of a launch button, its caption and the design name of the window it opens.
struct MenuEntry {
    int index;
    std::string_view caption;
    std::string_view window;
};

// clang-format off
constexpr MenuEntry MenuIndexTable[] = {
    // index  caption                      window
    { 0, "使用说明",               "Form2"},
    { 1, "复杂件重量1",            "Form3"},
    { 2, "螺纹、标准代号",         "Form4"},
    { 3, "摇臂钻床",               "Form5"},
    { 4, "常 用 计 算",            "Form6"},
    { 5, "美制英制管螺纹",         "Form7"},
    { 6, "三针及M值计算",          "Form8"},
    { 7, "硬度换算表",             "Form9"},
    { 8, "网上搜集的软件",         "Form10"},
    { 9, "蜗杆参数计算",           "Form11"},
    {10, "立车加工",               "Form12"},
    {11, "螺栓设计",               "Form13"},
    {12, "压缩弹簧设计",           "Form14"},
    {13, "标准-米制普通螺纹",      "Form15"},
    {14, "API 6A 20版资料",        "Form16"},
    {15, "复杂件重量2",            "Form17"},
    {16, "STUB ACME参数",          "Form18"},
    {17, "米制梯形螺纹(Tr)",       "Form19"},
    {18, "美制统一螺纹",           "Form20"},
    {19, "ACME螺纹",               "Form21"},
    {20, "非标-米制普通螺纹",      "Form22"},
    {21, "车 加 工",               "Form1"},
    {22, "刨 加 工",               "Form23"},
    {23, "立铣加工",               "Form24"},
    {24, "镗床加工",               "Form25"},
    {25, "磨床加工",               "Form26"},
    {26, "软件介绍",               "Form27"},
    {27, "孔中心距计算1",          "Form28"},
    {28, "钳工加工",               "Form29"},
    {29, "龙门刨加工",             "Form30"},
    {30, "螺栓螺母重量计算",       "Form31"},
    {31, "搓滚丝毛坯直径",         "Form32"},
    {32, "孔中心距计算2",          "Form33"},
    {33, "锻件余量与公差",         "Form34"},
    {34, "米制锯齿螺纹(B)",        "Form35"},
    {35, "使用方法",               "Form36"},
    {36, "美制锯齿形螺纹",         "Form37"},
    {37, "英制锯齿形螺纹",         "Form38"},
    {38, "复杂件重量3",            "Form39"},
    {40, "米制普通螺纹的标准系列", "Form45"},
};
// clang-format on

const QString MachiningTimeNotes[] = {
    QStringLiteral("1.本软件单位：分。"),
    QStringLiteral("2.材料系数:钢K=1、铜.铝K=0.5、铸铁K=0.8."),
    QStringLiteral("3.粗加工余量较大时,应根据设备的单刀吃刀深计算走刀次数,再将粗糙度12.5的工时乘以走刀次数."),
    QStringLiteral("4.一道工序分两次加工(两次装夹):粗加工K=0.6.精加工K=0.7."),
    QStringLiteral("5.图纸上粗糙度是0.8时取粗糙度1.6的工时乘以K=1.25.粗糙度0.4时K=1.5."),
};

// The window: one tab dialog filling it.
constexpr int WindowWidth = 9600;
constexpr int WindowHeight = 5940;
constexpr Twips TabArea{60, 60, 9480, 5820};

// Launch buttons: a column of wide buttons in the thread frames, a grid of five columns elsewhere.
constexpr int LaunchButtonHeight = 420;
constexpr int ColumnButtonWidth = 2400;
constexpr int ColumnRowPitch = 510;
constexpr int GridButtonWidth = 1710;
constexpr int GridColumnPitch = 1830;
constexpr int GridRowPitch = 540;
constexpr int GridColumns = 5;
// The lowest edge the controls of a page reach.
constexpr int PageBottom = 5160;

const MenuEntry& menuEntry(int index) {
    for (const MenuEntry& entry : MenuIndexTable) {
        if (entry.index == index) return entry;
    }
    throw std::out_of_range("no launch button with this index");
}

// A button that opens a window by its design name. A window that is not part of this build yet has no
// factory in the registry: its button stands disabled.
ui::CommandButton* windowButton(QWidget* parent, const QString& name, const QString& caption,
                                const QString& window, const Twips& area) {
    auto* button = ui::button(parent, name, caption, area);
    button->setEnabled(ui::WindowRegistry::instance().has(window));
    ui::onClick(button, [window] { ui::WindowRegistry::instance().open(window); });
    return button;
}

ui::CommandButton* launchButton(QWidget* parent, int index, const Twips& area) {
    const MenuEntry& entry = menuEntry(index);
    return windowButton(parent, ui::arrayName("Command1", index), ui::toQString(entry.caption),
                        ui::toQString(entry.window), area);
}

void launchButtonColumn(QWidget* parent, std::initializer_list<int> indices, int left, int top) {
    int row = 0;
    for (int index : indices) {
        launchButton(parent, index,
                     {left, top + row++ * ColumnRowPitch, ColumnButtonWidth, LaunchButtonHeight});
    }
}

// Rows of five equal buttons, filled left to right; returns the bottom edge of the last row.
int launchButtonGrid(QWidget* parent, std::initializer_list<int> indices, int left, int top) {
    int n = 0;
    for (int index : indices) {
        const int column = n % GridColumns;
        const int row = n / GridColumns;
        launchButton(
            parent, index,
            {left + column * GridColumnPitch, top + row * GridRowPitch, GridButtonWidth, LaunchButtonHeight});
        ++n;
    }
    const int rows = (n + GridColumns - 1) / GridColumns;
    return top + (rows - 1) * GridRowPitch + LaunchButtonHeight;
}

}  // namespace

QStringList calculatorPrograms() {
#ifdef Q_OS_WIN
    return {QStringLiteral("calc.exe")};
#else
    return {QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),         QStringLiteral("galculator"),
            QStringLiteral("mate-calc"),        QStringLiteral("qalculate-gtk"), QStringLiteral("xcalc")};
#endif
}

frmMain::frmMain() : Window(Name, QStringLiteral("进入相关软件"), WindowWidth, WindowHeight) {
    SSTab1 = ui::tabDialog(this, QStringLiteral("SSTab1"), TabArea);
    buildThreadsPage(SSTab1->addPage(QStringLiteral("螺纹参数")));
    buildMachiningTimePage(SSTab1->addPage(QStringLiteral("工时定额")));
    buildCalculatorsPage(SSTab1->addPage(QStringLiteral("计算软件")));
    buildReferencePage(SSTab1->addPage(QStringLiteral("资料软件")));
    buildWeightsPage(SSTab1->addPage(QStringLiteral("重量计算")));
    SSTab1->setCurrentIndex(0);
}

void frmMain::buildThreadsPage(QWidget* page) {
    // Metric threads: a column of launch buttons over the gauge-standard package.
    auto* Frame1 =
        ui::frame(page, QStringLiteral("Frame1"), QStringLiteral("公制螺纹"), {120, 120, 2640, 4620});
    launchButtonColumn(Frame1, {13, 20, 40, 17, 34}, 120, ui::grid::FirstRow);
    auto* Frame5 = ui::frame(Frame1, QStringLiteral("Frame5"), QString(), {120, 2940, 2400, 1560});
    ui::label(Frame5, QStringLiteral("Label2"), QStringLiteral("通用量规标准(双击打开)"),
              {120, 180, 2160, 300});
    ui::embeddedPackage(Frame5, QStringLiteral("OLE11"), QStringLiteral("通用量规标准程序"),
                        QStringLiteral("gauge_standards.exe"), {300, 540, 1800, 900});

    // Inch threads: a column of launch buttons beside the two outside programs and their guides.
    auto* Frame2 =
        ui::frame(page, QStringLiteral("Frame2"), QStringLiteral("英制螺纹"), {2880, 120, 6420, 4620});
    windowButton(Frame2, QStringLiteral("Command4"), QStringLiteral("55°英制螺纹"), QStringLiteral("Form49"),
                 {120, ui::grid::FirstRow, ColumnButtonWidth, LaunchButtonHeight});
    launchButtonColumn(Frame2, {18, 19, 16, 5, 36, 37}, 120, ui::grid::FirstRow + ColumnRowPitch);
    auto* Frame3 = ui::frame(Frame2, QStringLiteral("Frame3"), QStringLiteral("英文螺纹标准(双击打开)"),
                             {2640, ui::grid::FirstRow, 3660, 2460});
    launchButton(Frame3, 0, {120, 660, 1200, LaunchButtonHeight});
    ui::embeddedPackage(Frame3, QStringLiteral("OLE1"), QStringLiteral("英制螺纹尺寸程序"),
                        QStringLiteral("inch_thread_dimensions.zip"), {1440, 420, 2100, 900});
    windowButton(Frame3, QStringLiteral("Command3"), QStringLiteral("使用说明"), QStringLiteral("Form44"),
                 {120, 1680, 1200, LaunchButtonHeight});
    ui::embeddedPackage(Frame3, QStringLiteral("OLE10"), QStringLiteral("英制螺纹标准程序"),
                        QStringLiteral("inch_thread_console.exe"), {1440, 1440, 2100, 900});

    ui::label(page, QStringLiteral("Label1"),
              QStringLiteral("为保证使用的绝对准确,请将三种软件计算的结果进行比较."), {120, 4860, 9180, 300});
}

void frmMain::buildMachiningTimePage(QWidget* page) {
    const int bottom = launchButtonGrid(page, {21, 22, 29, 3, 10, 28, 23, 24, 25, 35}, 120, 120);

    const int packageTop = bottom + 180;
    ui::embeddedPackage(page, QStringLiteral("OLE2"), QStringLiteral("量规型式与尺寸"),
                        QStringLiteral("gauge_types_and_sizes.pdf"), {120, packageTop, 1710, 900});
    ui::label(page, QStringLiteral("Label3"), QStringLiteral("量规型式与尺寸(双击打开)"),
              {1950, packageTop + 300, 3000, 300});

    auto* Frame7 = ui::frame(page, QStringLiteral("Frame7"), QString(), {120, packageTop + 1080, 9180, 2220});
    int top = 240;
    int n = 0;
    for (const QString& note : MachiningTimeNotes) {
        ui::label(Frame7, ui::arrayName("Label4", n++), note, {120, top, 8940, 300});
        top += 390;
    }
}

void frmMain::buildCalculatorsPage(QWidget* page) {
    const int bottom = launchButtonGrid(page, {4, 6, 7, 9, 11, 12, 27, 31, 32, 33}, 120, 120);
    drawThreadProfile(
        ui::drawing(page, QStringLiteral("Image1"), {120, bottom + 120, 9180, PageBottom - bottom - 120}));
}

void frmMain::buildReferencePage(QWidget* page) {
    launchButtonColumn(page, {8, 2, 14}, 120, 120);
    auto* Command2 = ui::button(page, QStringLiteral("Command2"), QStringLiteral("调出计算器"),
                                {120, 120 + 3 * ColumnRowPitch, ColumnButtonWidth, LaunchButtonHeight});
    ui::onClick(Command2, [this] { startCalculator(); });

    buildInchMmConverter(page, 2760, 120);
    buildPoundKgConverter(page, 2760, 120 + InchMmConverterHeight + 120);
    ui::readingTabOrder(page, converterResults(page));
}

void frmMain::buildWeightsPage(QWidget* page) {
    const int bottom = launchButtonGrid(page, {1, 15, 38, 30, 26}, 120, 120);
    drawFlange(
        ui::drawing(page, QStringLiteral("Image2"), {120, bottom + 120, 9180, PageBottom - bottom - 120}));
}

void frmMain::startCalculator() {
    auto* launcher = ui::services().launcher;
    const QString program = launcher->findProgram(calculatorPrograms());
    if (program.isEmpty()) {
        ui::showMessage(QStringLiteral("没有找到计算器程序。"));
        return;
    }
    if (!launcher->startProgram(program, {})) ui::showMessage(QStringLiteral("计算器程序未能启动。"));
}

}  // namespace varnuk
