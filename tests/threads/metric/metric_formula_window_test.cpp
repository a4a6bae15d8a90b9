// The formula window's keyboard order: on each tab, Tab runs through the inputs frame by frame (an
// option group is one stop), then the command buttons in their row, the best-wire helper, then the
// result boxes.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QStringList>
#include <set>

#include "test_support.h"
#include "threads/metric/metric_formula_window.h"
#include "ui/window.h"

namespace varnuk {
namespace {

// The names of the controls that Tab reaches from `first`, in order, as long as they stay on `page`.
QStringList tabStops(QWidget* page, QWidget* first, int count) {
    QStringList names;
    QWidget* w = first;
    while (names.size() < count) {
        const bool editorOfCombo = qobject_cast<QComboBox*>(w->parentWidget()) != nullptr;
        if (page->isAncestorOf(w) && w->focusPolicy() & Qt::TabFocus && !editorOfCombo)
            names << w->objectName();
        w = w->nextInFocusChain();
        if (w == first) break;
    }
    return names;
}

struct PageOrder {
    int page;
    QStringList inputsThenButtons;
    QStringList results;
};

TEST(FormulaWindowKeyboard, TabTakesInputsThenButtonsThenResults) {
    test::RecordingServices services;
    Form22* window = ui::openWindow<Form22>();
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_TRUE(tabs);
    const PageOrder pages[] = {
        {0,
         {"txtd", "e", "txtd01", "Combo1", "Combo2", "Command4", "Command3", "Command8", "Text4"},
         {"mm3", "mm4", "mm5", "mm6", "mm7", "mm8", "mm9", "mm10", "mm11", "mm12", "Text5", "Text6", "Text7",
          "Text8", "Text3"}},
        {1,
         {"m3", "m4", "txtd02", "Combo4", "OpH", "Command5", "Command1", "Command2", "m1"},
         {"m2",  "m6",  "m7",  "m8",  "m9",  "m10", "m11", "m12", "m13", "m14", "m15", "m16", "m17", "m18",
          "m19", "m20", "m21", "m22", "m23", "m24", "m25", "m26", "m27", "m28", "m29", "m50", "m51"}},
    };
    for (const PageOrder& order : pages) {
        QWidget* page = tabs->widget(order.page);
        auto* first = page->findChild<QWidget*>(order.inputsThenButtons.front());
        ASSERT_TRUE(first) << order.page;
        const QStringList stops =
            tabStops(page, first, static_cast<int>(order.inputsThenButtons.size() + order.results.size()));
        EXPECT_EQ(stops.mid(0, order.inputsThenButtons.size()).join(' ').toStdString(),
                  order.inputsThenButtons.join(' ').toStdString());
        const QStringList results = stops.mid(order.inputsThenButtons.size());
        EXPECT_EQ(std::set<QString>(results.begin(), results.end()),
                  std::set<QString>(order.results.begin(), order.results.end()))
            << order.page;
    }
    test::closeAllWindows();
}

}  // namespace
}  // namespace varnuk
