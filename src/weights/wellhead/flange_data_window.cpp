#include "weights/wellhead/flange_data_window.h"

#include <cstddef>
#include <utility>

#include "ui/events.h"
#include "ui/layout.h"
#include "ui/window_helpers.h"
#include "weights/wellhead/flange_data_drawings.h"

namespace varnuk {

using ui::Twips;
using wellhead::FlangeField;

namespace {

constexpr int WindowWidth = 8520;
constexpr int WindowHeight = 9120;
constexpr Twips TabArea{60, 60, 8400, 9000};

constexpr Twips Frame14Area{630, 540, 7500, 7725};
constexpr Twips Frame12Area{240, 300, 2070, 4965};
constexpr Twips Fra22Area{225, 5340, 2115, 2235};
constexpr Twips CommandFrameArea{4770, 6840, 2475, 735};
constexpr Twips Frame15Area{390, 60, 7575, 8415};

// The field boxes on the flange section, in the order of FlangeField: the drawing's places, the grid's
// box height. The longest texts of their fields need a little more room than the drawing's boxes had:
// Text4, Text5 and Text16 are wider. The two bolt-hole boxes keep a lower height: each stands right
// over the caption of the next, which stands over the command frame. Off the lines and the section they
// stood on: Text2 a little right of the back face's extension line, Text19 and Text28 up between the
// outside diameter's and the bolt holes' extension lines, the ring number Text16 out of the section
// under the bolt holes' line, right of the face, Text22 down under the outside diameter's line. The
// raised face's, the bolt circle's and the outside diameter's boxes are wider than their lines stand
// apart: each stands on its own line alone, the bolt circle's above the other two.
struct FieldBox {
    const char* name;
    int left;
    int top;
    int width;
    int height = ui::grid::BoxHeight;
};
constexpr int BoltHoleBoxHeight = 285;
constexpr FieldBox FieldBoxes[wellhead::FlangeFieldCount] = {
    {"Text1", 4425, 3195, 600},                       // maxBore
    {"Text2", 3480, 6030, 600},                       // totalThickness
    {"Text3", 6600, 3195, 780},                       // outsideDiameter
    {"Text4", 5850, 2805, 1095},                      // boltCircleDiameter
    {"Text5", 5355, 3195, 870},                       // raisedFaceDiameter
    {"Text6", 2445, 3180, 630},                       // hubDiameter
    {"Text7", 3540, 5670, 600},                       // basicThickness
    {"Text16", 4500, 1925, 660},                      // ringNumber
    {"Text17", 3555, 570, 600},                       // outsideChamfer
    {"Text18", 2655, 1935, 450},                      // hubRadius
    {"Text19", 4530, 1525, 375},                      // secondRadius
    {"Text20", 4860, 5970, 1800, BoltHoleBoxHeight},  // inchBoltHoles
    {"Text23", 4860, 6495, 1800, BoltHoleBoxHeight},  // metricBoltHoles
    {"Text21", 2430, 6810, 2175},                     // gateValveBoreAndLength
    {"Text22", 4635, 5240, 1185},                     // grooveDiameter
    {"Text26", 4665, 540, 1155},                      // grooveWidth
    {"Text27", 5685, 990, 975},                       // grooveDepth
    {"Text28", 5025, 1525, 1185},                     // bxGrooveOuterDiameter
    {"Text29", 2550, 1230, 555},                      // handwheelDiameter
};

// An opener: a window that is not part of this build yet has no factory in the registry, and its
// button stands disabled, as the main menu's buttons do.
ui::CommandButton* openerButton(QWidget* parent, const char* name, const QString& caption, const char* window,
                                int top) {
    auto* button = ui::button(parent, QString::fromLatin1(name), caption, {1470, top, 4365, 765});
    const QString target = QString::fromLatin1(window);
    button->setEnabled(ui::WindowRegistry::instance().has(target));
    ui::onClick(button, [target] { ui::WindowRegistry::instance().open(target); });
    return button;
}

}  // namespace

Form16::Form16()
    : Window(Name, QStringLiteral("16.GB/T22513-2008 钻井和采油设备--井口装置和采油树"), WindowWidth,
             WindowHeight) {
    SSTab1 = ui::tabDialog(this, QStringLiteral("SSTab1"), TabArea);
    buildFlangePage(SSTab1->addPage(QStringLiteral("法兰规范")));
    buildOpenerPage(SSTab1->addPage(QStringLiteral("API有关资料及重量计算")));
    SSTab1->setCurrentIndex(0);

    ui::onClick(Command11, [this] { showFlangeData(); });
    std::vector<ui::ClearItem> cleared;
    for (ui::TextBox* box : fieldBoxes_) cleared.push_back({box, QString()});
    ui::clearTab(Command3, std::move(cleared));
    ui::printWindow(Command6, this);
}

void Form16::buildFlangePage(QWidget* page) {
    auto* Frame14 = ui::frame(page, QStringLiteral("Frame14"), QStringLiteral("法兰规范"), Frame14Area);
    // The section first, so that boxes and labels stand on top of it.
    drawFlangeSection(Frame14);

    Frame12 = wellhead::keyGroup(Frame14, wellhead::FlangeDataBores, Frame12Area);
    Fra22 = wellhead::keyGroup(Frame14, wellhead::FlangeDataPressures, Fra22Area);

    for (const FieldBox& field : FieldBoxes) {
        fieldBoxes_.push_back(ui::textBox(Frame14, QString::fromLatin1(field.name),
                                          {field.left, field.top, field.width, field.height}));
    }

    // The buttons stand under the frame's top border, which runs under its caption.
    auto* commands = ui::frame(Frame14, QStringLiteral("Fra6(0)"), QStringLiteral("命令"), CommandFrameArea);
    constexpr int ButtonTop = 360;
    Command3 = ui::button(commands, QStringLiteral("Command3"), QStringLiteral("先清除"),
                          {180, ButtonTop, 705, 330});
    Command11 = ui::button(commands, QStringLiteral("Command11"), QStringLiteral("再显示"),
                           {1020, ButtonTop, 705, 315});
    Command6 =
        ui::button(commands, QStringLiteral("Command6"), QStringLiteral("打印"), {1800, ButtonTop, 555, 315});

    setDefaultButton(Command11, Frame14);
    ui::readingTabOrder(page, std::vector<QWidget*>(fieldBoxes_.begin(), fieldBoxes_.end()));
}

void Form16::buildOpenerPage(QWidget* page) {
    auto* Frame15 = ui::frame(page, QStringLiteral("Frame15"), QString(), Frame15Area);
    Command4 = openerButton(Frame15, "Command4", QStringLiteral("API有关资料"), "Form40", 1290);
    Command9 = openerButton(Frame15, "Command9", QStringLiteral("同规格连接管重量计算"), "Form48", 2835);
    Command5 = openerButton(Frame15, "Command5", QStringLiteral("采油树三通重量计算"), "Form46", 4395);
    Command8 = openerButton(Frame15, "Command8", QStringLiteral("采油树四通重量计算"), "Form47", 5940);
}

// 再显示: clears first, so no cell of an earlier row stays beside the new one; a key without a row
// leaves every box empty.
void Form16::showFlangeData() {
    for (ui::TextBox* box : fieldBoxes_) ui::writeText(box, {});
    const auto pressure = wellhead::selectedKey(Fra22);
    const auto bore = wellhead::selectedKey(Frame12);
    if (!pressure || !bore) return;
    const wellhead::FlangeDimensionRow* row = wellhead::flangeDimensions(*pressure, *bore);
    if (!row) return;
    for (std::size_t field = 0; field < wellhead::FlangeFieldCount; ++field) {
        if (const char* cell = row->cells[field]) ui::writeText(fieldBoxes_[field], cell);
    }
}

}  // namespace varnuk
