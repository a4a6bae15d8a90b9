// The containers of the trapezoidal window that its design names.
#include "threads/trapezoidal/trapezoidal_window.h"

#include <gtest/gtest.h>

#include <QTabWidget>

#include "container_expectations.h"
#include "test_support.h"
#include "ui/controls.h"

namespace varnuk {
namespace {

// Every control of the internal tab stands in the container Frame5, which covers the page from its
// top left corner, so that the controls keep their places.
TEST(TrapezoidalWindowFrames, TheInternalTabHoldsEveryControlInFrame5) {
    test::RecordingServices services;
    Form19 window;
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_NE(tabs, nullptr);
    QWidget* page = tabs->widget(1);
    const QList<QWidget*> onPage = page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(onPage.size(), 1);
    auto* holder = qobject_cast<ui::Frame*>(onPage.front());
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->objectName(), QStringLiteral("Frame5"));
    test::expectHoldsInPlace(
        holder, {"Frame3(5)", "Frame3(7)", "Frame4", "Frame3(3)", "Frame3(6)", "Image1", "Label2(1)"});
}

}  // namespace
}  // namespace varnuk
