// The sections of the wellhead windows read as drawings: no label or box lies on a line's ink, every
// box stands the grid's height where the design leaves it room, and the flange data window's command
// buttons stand inside their frame, under the caption's border line.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QPushButton>
#include <functional>

#include "layout_check.h"
#include "test_support.h"
#include "ui/geometry.h"
#include "ui/layout.h"
#include "ui/window.h"
#include "weights/wellhead/flange_data_window.h"
#include "weights/wellhead/spool_weight_window.h"
#include "weights/wellhead/tee_cross_weight_window.h"

namespace varnuk {
namespace {

class WellheadDrawings : public ::testing::Test {
  protected:
    ~WellheadDrawings() override { test::closeAllWindows(); }
    test::RecordingServices services;
};

struct WindowCase {
    const char* name;
    std::function<ui::Window*()> open;
    // The boxes the design places where the grid's height has no room.
    QStringList lowerBoxes = {};
};

const WindowCase Windows[] = {
    {"Form16", [] { return ui::openWindow<Form16>(); }, {QStringLiteral("Text20"), QStringLiteral("Text23")}},
    {"Form46", [] { return ui::openWindow<Form46>(); }},
    {"Form47", [] { return ui::openWindow<Form47>(); }},
    {"Form48", [] { return ui::openWindow<Form48>(); }},
};

TEST_F(WellheadDrawings, NoLabelOrBoxLiesOnTheInkOfASection) {
    for (const WindowCase& w : Windows) {
        ui::Window* window = w.open();
        test::settle();
        for (const QWidget* control : snapshots::controlsOnInkOnEveryPage(window))
            ADD_FAILURE() << w.name << ": " << snapshots::describe(control).toStdString();
    }
}

TEST_F(WellheadDrawings, EveryBoxStandsTheGridsHeight) {
    for (const WindowCase& w : Windows) {
        const ui::Window* window = w.open();
        for (const QWidget* box :
             snapshots::boxesNotOfHeight(window, ui::grid::BoxHeight / ui::TwipsPerPixel)) {
            if (!w.lowerBoxes.contains(box->objectName()))
                ADD_FAILURE() << w.name << ": " << snapshots::describe(box).toStdString() << " "
                              << box->height();
        }
    }
}

TEST_F(WellheadDrawings, TheCommandButtonsStandUnderTheirFramesCaption) {
    const auto* frame = ui::openWindow<Form16>()->findChild<QGroupBox*>(QStringLiteral("Fra6(0)"));
    ASSERT_NE(frame, nullptr);
    for (const char* name : {"Command3", "Command11", "Command6"}) {
        const auto* button = frame->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(snapshots::aboveFrameBorder(button)) << name;
        EXPECT_FALSE(snapshots::crossesFrameBorder(button)) << name;
    }
}

}  // namespace
}  // namespace varnuk
