// A weight panel whose weight caption names the unit shows it once.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <functional>

#include "test_support.h"
#include "ui/window.h"
#include "weights/parts/second_weight_window.h"
#include "weights/parts/third_weight_window.h"

namespace varnuk {
namespace {

class WeightDrawings : public ::testing::Test {
  protected:
    ~WeightDrawings() override { test::closeAllWindows(); }
    test::RecordingServices services;
};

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
