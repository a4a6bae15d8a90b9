// The forging window's sketches read as drawings: no caption, sign or box lies on a line's ink, and
// every box stands the grid's height, on every tab.

#include <gtest/gtest.h>

#include "forging/forging_window.h"
#include "layout_check.h"
#include "test_support.h"
#include "ui/geometry.h"
#include "ui/layout.h"

namespace varnuk {
namespace {

class ForgingDrawings : public ::testing::Test {
  protected:
    ~ForgingDrawings() override { test::closeAllWindows(); }
    test::RecordingServices services;
    Form34* window = ui::openWindow<Form34>();
};

TEST_F(ForgingDrawings, NoCaptionOrBoxLiesOnTheInkOfASketch) {
    test::settle();
    for (const QWidget* control : snapshots::controlsOnInkOnEveryPage(window))
        ADD_FAILURE() << snapshots::describe(control).toStdString();
}

TEST_F(ForgingDrawings, EveryBoxStandsTheGridsHeight) {
    for (const QWidget* box : snapshots::boxesNotOfHeight(window, ui::grid::BoxHeight / ui::TwipsPerPixel))
        ADD_FAILURE() << snapshots::describe(box).toStdString() << " " << box->height();
}

}  // namespace
}  // namespace varnuk
