// The containers of the trapezoidal window that its design names.
#include "threads/trapezoidal/trapezoidal_window.h"

#include <gtest/gtest.h>

#include <QTabWidget>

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
    EXPECT_EQ(holder->pos(), QPoint(0, 0));
    for (const char* name :
         {"Frame3(5)", "Frame3(7)", "Frame4", "Frame3(3)", "Frame3(6)", "Image1", "Label2(1)"}) {
        const QWidget* inside =
            holder->findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
        ASSERT_NE(inside, nullptr) << name;
        EXPECT_TRUE(holder->rect().contains(inside->geometry())) << name;
    }
}

}  // namespace
}  // namespace varnuk
