// The part sketches of the weight windows read as drawings: no label or box lies on a line's ink (a
// hatched section, an outline, a leader running under it), every box stands the grid's height, and a
// panel whose weight caption names the unit shows it once.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <functional>

#include "layout_check.h"
#include "test_support.h"
#include "ui/geometry.h"
#include "ui/layout.h"
#include "ui/window.h"
#include "weights/parts/bolt_nut_weight_window.h"
#include "weights/parts/first_weight_window.h"
#include "weights/parts/second_weight_window.h"
#include "weights/parts/third_weight_window.h"

namespace varnuk {
namespace {

class WeightDrawings : public ::testing::Test {
  protected:
    ~WeightDrawings() override { test::closeAllWindows(); }
    test::RecordingServices services;
};

struct WindowCase {
    const char* name;
    std::function<ui::Window*()> open;
};

const WindowCase Windows[] = {
    {"Form3", [] { return ui::openWindow<Form3>(); }},
    {"Form17", [] { return ui::openWindow<Form17>(); }},
    {"Form39", [] { return ui::openWindow<Form39>(); }},
    {"Form31", [] { return ui::openWindow<Form31>(); }},
};

TEST_F(WeightDrawings, NoLabelOrBoxLiesOnTheInkOfASketch) {
    for (const WindowCase& w : Windows) {
        ui::Window* window = w.open();
        test::settle();
        for (const QWidget* control : snapshots::controlsOnInkOnEveryPage(window))
            ADD_FAILURE() << w.name << ": " << snapshots::describe(control).toStdString();
    }
}

TEST_F(WeightDrawings, EveryBoxStandsTheGridsHeight) {
    for (const WindowCase& w : Windows) {
        const ui::Window* window = w.open();
        for (const QWidget* box :
             snapshots::boxesNotOfHeight(window, ui::grid::BoxHeight / ui::TwipsPerPixel))
            ADD_FAILURE() << w.name << ": " << snapshots::describe(box).toStdString() << " " << box->height();
    }
}

TEST_F(WeightDrawings, AWeightCaptionThatNamesTheUnitStandsAlone) {
    // The choke and Y valves' "单位：Kg", the combined valve's "重量：(Kg)": no "Kg" after the box.
    struct Panel {
        std::function<ui::Window*()> open;
        const char* frame;
    };
    const Panel panels[] = {
        {[] { return ui::openWindow<Form39>(); }, "Frame1(0)"},
        {[] { return ui::openWindow<Form39>(); }, "Frame1(3)"},
        {[] { return ui::openWindow<Form17>(); }, "Frame1(4)"},
    };
    for (const Panel& p : panels) {
        const auto* frame = p.open()->findChild<QGroupBox*>(QString::fromLatin1(p.frame));
        ASSERT_NE(frame, nullptr) << p.frame;
        int units = 0;
        for (const QLabel* label : frame->findChildren<QLabel*>())
            units += label->text().contains(QStringLiteral("Kg"));
        EXPECT_EQ(units, 1) << p.frame;
    }
}

}  // namespace
}  // namespace varnuk
