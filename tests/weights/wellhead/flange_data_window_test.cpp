// What the case file cannot see: which options are selected, where the 3-1/16 label stands, the
// openers' enabled state, whether every row's texts fit their boxes, and the arrangement of the key
// groups that the weight windows use.
#include "weights/wellhead/flange_data_window.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <memory>

#include "layout_check.h"
#include "test_support.h"
#include "weights/wellhead/wellhead_key_frames.h"

namespace varnuk {
namespace {

using wellhead::NominalBore;
using wellhead::PressureRating;

class FlangeDataWindowTest : public ::testing::Test {
  protected:
    ~FlangeDataWindowTest() override {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <class C>
    C* control(const QString& name) {
        C* found = window->findChild<C*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    std::vector<QString> checkedOptions() {
        std::vector<QString> names;
        for (auto* option : window->findChildren<ui::OptionButton*>()) {
            if (option->isChecked()) names.push_back(option->objectName());
        }
        return names;
    }
    test::RecordingServices services;
    Form16* window = ui::openWindow<Form16>();
};

TEST_F(FlangeDataWindowTest, OpensWith5000PsiAnd2_1_16SelectedAndSelectionsStayInTheirGroup) {
    EXPECT_EQ(checkedOptions(), (std::vector<QString>{"Option1", "Op5000"}));
    control<ui::OptionButton>("Option9")->click();
    EXPECT_EQ(checkedOptions(), (std::vector<QString>{"Option9", "Op5000"}));
    control<ui::OptionButton>("Op20000")->click();
    EXPECT_EQ(checkedOptions(), (std::vector<QString>{"Option9", "Op20000"}));
    control<ui::CommandButton>("Command3")->click();
    EXPECT_EQ(checkedOptions(), (std::vector<QString>{"Option9", "Op20000"}));
}

TEST_F(FlangeDataWindowTest, TheSmallerBoreLabelStandsUnderThe3_1_8OptionAtItsCaption) {
    auto* option3 = control<ui::OptionButton>("Option3");
    auto* option4 = control<ui::OptionButton>("Option4");
    auto* label = control<ui::Label>("Label10");
    ASSERT_TRUE(option3 && option4 && label);
    EXPECT_EQ(label->parentWidget(), option3->parentWidget());
    EXPECT_GE(label->y(), option3->geometry().bottom());
    EXPECT_LE(label->geometry().bottom(), option4->y());
    EXPECT_GT(label->x(), option3->x());
    EXPECT_LT(label->x(), option3->x() + option3->fontMetrics().horizontalAdvance(QStringLiteral("3.1/8")));
    EXPECT_EQ(label->focusPolicy(), Qt::NoFocus);
}

TEST_F(FlangeDataWindowTest, OnlyOpenersOfRegisteredWindowsAreLive) {
    // The reference window is registered below, the weight windows by their own tests.
    const std::pair<const char*, const char*> openers[] = {
        {"Command4", "Form40"}, {"Command9", "Form48"}, {"Command5", "Form46"}, {"Command8", "Form47"}};
    for (const auto& [button, target] : openers) {
        EXPECT_EQ(control<ui::CommandButton>(QString::fromLatin1(button))->isEnabled(),
                  ui::WindowRegistry::instance().has(QString::fromLatin1(target)))
            << button;
    }
}

TEST_F(FlangeDataWindowTest, EveryRowsTextsFitTheirBoxes) {
    window->show();
    const QStringList boxes = {"Text1",  "Text2",  "Text3",  "Text4",  "Text5",  "Text6",  "Text7",
                               "Text16", "Text17", "Text18", "Text19", "Text20", "Text21", "Text22",
                               "Text23", "Text26", "Text27", "Text28", "Text29"};
    for (const auto& row : wellhead::FlangeDimensionTable) {
        const auto& pressures = wellhead::FlangeDataPressures.options;
        const auto& bores = wellhead::FlangeDataBores.options;
        control<ui::OptionButton>(QString::fromUtf8(pressures[static_cast<std::size_t>(row.pressure)].name))
            ->click();
        control<ui::OptionButton>(QString::fromUtf8(bores[static_cast<std::size_t>(row.bore)].name))->click();
        control<ui::CommandButton>("Command11")->click();
        for (const QString& name : boxes) {
            auto* box = control<ui::TextBox>(name);
            EXPECT_FALSE(snapshots::textClipped(box))
                << wellhead::caption(row.pressure) << " " << wellhead::caption(row.bore) << " "
                << name.toStdString() << " " << box->text().toStdString();
        }
    }
}

// A box written onto the section reads as the size of the one dimension line it stands on: lying over
// a second line too, it could be either's. The lines are counted where they pass under the box, arrow
// heads included.
TEST_F(FlangeDataWindowTest, EveryBoxOnTheSectionStandsOnOneDimensionLineAtMost) {
    auto* section = control<ui::Drawing>(QStringLiteral("Image1"));
    QWidget* frame = section->parentWidget();
    const std::vector<QLine> lines = section->dimensionLines();
    ASSERT_FALSE(lines.empty());
    int onLines = 0;
    for (const ui::TextBox* box : frame->findChildren<ui::TextBox*>(Qt::FindDirectChildrenOnly)) {
        const QRect area(box->mapTo(frame, QPoint()) * ui::TwipsPerPixel, box->size() * ui::TwipsPerPixel);
        int crossed = 0;
        for (const QLine& line : lines) {
            const bool upright = line.x1() == line.x2();
            const int at = upright ? line.x1() : line.y1();
            const int from = upright ? std::min(line.y1(), line.y2()) : std::min(line.x1(), line.x2());
            const int to = upright ? std::max(line.y1(), line.y2()) : std::max(line.x1(), line.x2());
            const bool across =
                upright ? at > area.left() && at < area.right() : at > area.top() && at < area.bottom();
            const bool along =
                upright ? from < area.bottom() && to > area.top() : from < area.right() && to > area.left();
            if (across && along) ++crossed;
        }
        EXPECT_LE(crossed, 1) << box->objectName().toStdString();
        if (crossed == 1) ++onLines;
    }
    // The bore, hub, raised face, bolt circle and outside diameter stand on their lines.
    EXPECT_GE(onLines, 5);
}

// The weight windows arrange their pressure options in columns: two of three, or three of two.
TEST(WellheadKeyGroups, PressureOptionsFillTheirColumnsFromTheTop) {
    struct Case {
        const wellhead::PressureGroupDesign& design;
        int rowsPerColumn;
    };
    for (const Case& c : {Case{wellhead::TeePressures, 3}, Case{wellhead::SpoolPressures, 2}}) {
        QWidget parent;
        const auto group = wellhead::keyGroup(&parent, c.design, {0, 0, 4200, 1500});
        ASSERT_EQ(group.options.size(), 6u);
        for (std::size_t i = 1; i < group.options.size(); ++i) {
            const QWidget* before = group.options[i - 1].second;
            const QWidget* option = group.options[i].second;
            if (i % c.rowsPerColumn == 0) {
                EXPECT_GT(option->x(), before->x()) << i;  // a new column
                EXPECT_EQ(option->y(), group.options[0].second->y()) << i;
            } else {
                EXPECT_EQ(option->x(), before->x()) << i;  // the same column, one row down
                EXPECT_GT(option->y(), before->y()) << i;
            }
        }
        EXPECT_EQ(wellhead::selectedKey(group), c.design.selected);
    }
}

TEST(WellheadKeyGroups, ABoreGroupReadsTheSelectedBore) {
    QWidget parent;
    const auto group = wellhead::keyGroup(&parent, wellhead::TeeCrossBranchBores, {0, 0, 2000, 2700});
    ASSERT_EQ(group.options.size(), 7u);
    EXPECT_EQ(group.frame->objectName(), QStringLiteral("Frame12"));
    EXPECT_EQ(wellhead::selectedKey(group), NominalBore::In2_1_16);
    group.options[6].second->click();
    EXPECT_EQ(wellhead::selectedKey(group), NominalBore::In7_1_16);
    EXPECT_NE(parent.findChild<ui::Label*>(QStringLiteral("Label10")), nullptr);
}

// The reference window stands in for Form40: the openers look its name up in the registry.
class ReferenceWindowStandIn : public ui::Window {
  public:
    ReferenceWindowStandIn() : Window(QStringLiteral("Form40"), QStringLiteral("40"), 1500, 1500) {}
};

const bool registered = [] {
    ui::WindowRegistry::instance().add(QStringLiteral("Form40"), [] { return new ReferenceWindowStandIn; });
    return true;
}();

}  // namespace
}  // namespace varnuk
