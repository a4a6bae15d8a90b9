// Keyboard of the standard metric window: on every tab Tab runs through the input frames (an option
// group is one stop), then the three command buttons of the command frame, the best-wire helper, then
// the results.
#include "threads/metric/standard_metric_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QStringList>
#include <QTabWidget>

#include "container_expectations.h"
#include "test_support.h"
#include "ui/controls.h"

namespace varnuk {
namespace {

// The names of the first `count` controls that take the focus by Tab, from `first` on. The line
// edit inside an editable combo is the combo's own.
QStringList tabChain(QWidget* first, int count) {
    QStringList names;
    for (QWidget* w = first; w && names.size() < count; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || qobject_cast<QComboBox*>(w->parentWidget())) continue;
        names << w->objectName();
    }
    return names;
}

struct TabCase {
    int page;
    QStringList chain;
};

TEST(StandardMetricWindowKeyboard, TabRunsThroughInputsThenButtonsThenResults) {
    test::RecordingServices services;
    auto* window = new Form15;
    window->show();
    const TabCase cases[] = {
        {0,
         {"txtd", "txte", "txtd01", "Combo1", "Combo2", "Command3", "Command4", "Command8", "Text4", "mm3"}},
        {1, {"txta", "txtb", "txtd02", "Combo4", "OpH", "Command1", "Command5", "Command2", "m1", "m6"}},
        {2,
         {"txtZ", "txtX", "txtd03", "Combo5", "Combo3", "Command6", "Command9", "Command7", "Text19",
          "Text24"}},
    };
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_NE(tabs, nullptr);
    for (const TabCase& c : cases) {
        tabs->setCurrentIndex(c.page);
        auto* first = window->findChild<QWidget*>(c.chain.front());
        ASSERT_NE(first, nullptr) << c.chain.front().toStdString();
        EXPECT_EQ(tabChain(first, c.chain.size()).join(' ').toStdString(), c.chain.join(' ').toStdString())
            << "tab " << c.page;
    }
    delete window;
}

// The check-plug tab's five frames, and the requirements between them, stand in the container
// Frame9 that the tab's design names; the frames keep their places on the page.
TEST(StandardMetricWindowFrames, TheCheckPlugTabHoldsItsFramesInFrame9) {
    test::RecordingServices services;
    Form15 window;
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_NE(tabs, nullptr);
    QWidget* page = tabs->widget(2);
    auto* holder = page->findChild<ui::Frame*>(QStringLiteral("Frame9"), Qt::FindDirectChildrenOnly);
    ASSERT_NE(holder, nullptr);
    test::expectHoldsInPlace(holder, {"Frame3(2)", "Frame12", "Frame3(4)", "Frame10", "Frame11", "Text24"});
}

}  // namespace
}  // namespace varnuk
