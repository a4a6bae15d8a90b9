// The Unified thread window as it opens: its tab, its options, and the keyboard of its external tab.
#include "threads/unified/unified_window.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QRadioButton>
#include <QStringList>
#include <QTabWidget>

#include "test_support.h"
#include "threads/unified/unified_reference_window.h"
#include "ui/window.h"

namespace varnuk {
namespace {

QStringList tabChain(QWidget* first, int count) {
    QStringList names;
    for (QWidget* w = first; w && names.size() < count; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || qobject_cast<QComboBox*>(w->parentWidget())) continue;
        names << w->objectName();
    }
    return names;
}

TEST(UnifiedWindow, OpensOnTheExternalTabWithTheDesignOptions) {
    test::RecordingServices services;
    Form20* window = ui::openWindow<Form20>();
    EXPECT_EQ(window->findChild<QTabWidget*>("SSTab1")->currentIndex(), 0);
    for (const char* checked : {"Op2", "Option4", "Op20", "Op7", "Option1"}) {
        EXPECT_TRUE(window->findChild<QRadioButton*>(checked)->isChecked()) << checked;
    }
    for (const char* unchecked : {"Op1", "Op3", "Option5", "Op10", "Op30", "Op6", "Option2", "Option3"}) {
        EXPECT_FALSE(window->findChild<QRadioButton*>(unchecked)->isChecked()) << unchecked;
    }
    window->close();
}

TEST(UnifiedWindow, TabRunsThroughTheExternalInputsThenButtonsThenResults) {
    test::RecordingServices services;
    Form20* window = ui::openWindow<Form20>();
    QWidget* first = window->findChild<QWidget*>("txtw1");
    // Each option group is one stop, its checked option; the class frame above the sizes comes after
    // them, the best-wire helper after the buttons.
    EXPECT_EQ(tabChain(first, 11), (QStringList{"txtw1", "txtw4", "txtd01", "Op2", "Option4", "Command9",
                                                "Command1", "Command4", "Command6", "txtsz10", "txtsz30"}));
    window->close();
}

TEST(ReferenceWindow, ThreePagesWithTheirCaptionsOpeningOnTheFirst) {
    test::RecordingServices services;
    Form43* window = ui::openWindow<Form43>();
    auto* tabs = window->findChild<QTabWidget*>("SSTab1");
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("Tab 0"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("美标:ASME B1.2-1983统一螺纹量规和测量摘要"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("Tab 2"));
    EXPECT_EQ(tabs->currentIndex(), 0);
    EXPECT_TRUE(tabs->widget(2)->children().isEmpty());
    for (const char* image : {"Image1", "Image2", "Image3"})
        EXPECT_NE(window->findChild<QWidget*>(image), nullptr);
    window->close();
}

}  // namespace
}  // namespace varnuk
