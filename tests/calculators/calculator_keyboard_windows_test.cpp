// Tab in the calculator windows goes panel by panel through the inputs in reading order, each
// panel's inputs then its buttons, and then the results.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QStringList>
#include <vector>

#include "calculators/compression_spring_window.h"
#include "test_support.h"

namespace varnuk {
namespace {

// The names of the controls that Tab visits from `first`, until it comes back to `first`.
QStringList tabStops(ui::Window* window, const char* first) {
    QWidget* start = window->findChild<QWidget*>(QString::fromLatin1(first));
    EXPECT_NE(start, nullptr) << first;
    if (!start) return {};
    start->setFocus(Qt::TabFocusReason);
    QStringList names;
    for (int guard = 0; guard < 100; ++guard) {
        QWidget* focus = window->focusWidget();
        // The line edit of an editable combo stands for its combo.
        if (focus && !focus->objectName().size() && focus->parentWidget()) focus = focus->parentWidget();
        if (!focus || (!names.isEmpty() && focus == start)) break;
        names << focus->objectName();
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(window->focusWidget(), &tab);
    }
    return names;
}

class CalculatorKeyboardTest : public ::testing::Test {
  protected:
    ~CalculatorKeyboardTest() override { test::closeAllWindows(); }
    test::RecordingServices services;
};

// Each run of `stops` holds exactly the names of its group, in any order.
void expectGroups(const QStringList& stops, const std::vector<QStringList>& groups) {
    qsizetype at = 0;
    for (const QStringList& group : groups) {
        QStringList run = stops.mid(at, group.size());
        QStringList expected = group;
        run.sort();
        expected.sort();
        EXPECT_EQ(run, expected) << "from stop " << at;
        at += group.size();
    }
    EXPECT_EQ(stops.size(), at);
}

// The two size combos name their series until a size is picked: they come after the boxes to type.
TEST_F(CalculatorKeyboardTest, CompressionSpringTabsThroughInputsThenButtonsThenResults) {
    const QStringList stops = tabStops(ui::openWindow<Form14>(), "txtA10");
    ASSERT_GE(stops.size(), 10);
    EXPECT_EQ(stops.mid(0, 10), (QStringList{"txtA10", "txtA12", "txtA13", "txtA14", "txtA21", "txtA18",
                                             "txtCombo2", "txtCombo1", "Command1", "Command2"}));
    expectGroups(stops.mid(10), {{"txtA1", "txtA2", "txtA3", "txtA4", "txtA5", "txtA6", "txtA7", "txtA8",
                                  "txtA9", "txtA15", "txtA16", "txtA20", "txtA22", "txtA25", "txtA170"}});
}

}  // namespace
}  // namespace varnuk
