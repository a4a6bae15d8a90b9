// The plan of the three buttress windows: which tab Text2 stands on, the boxes only the metric window
// has, and the keyboard order of each tab (panel by panel, a frame's inputs then its own buttons, the
// class options before the buttons that compute with them, the command frame after the inputs, the
// best-wire helper after the buttons, each option group one stop at its checked option; then its
// results).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QStringList>
#include <QTabWidget>
#include <set>

#include "test_support.h"
#include "threads/buttress/buttress_thread_window.h"
#include "threads/buttress/buttress_windows.h"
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

QWidget* pageOf(QWidget* window, int page) {
    return window->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->widget(page);
}

struct WindowPlan {
    QString name;
    int text2Page;
    bool hasT34;
    QStringList externalInputs;
    QStringList internalInputs;
};

TEST(ButtressThreadWindow, OnePlanThreeWindows) {
    test::RecordingServices services;
    buttress::registerWindows();
    const WindowPlan plans[] = {
        {"Form35",
         1,
         true,
         {"t1", "t2", "txtd01", "Op8c", "Command2", "Command4", "Text15"},
         {"Text3", "Text4", "Op9A", "Command1", "Command3"}},
        {"Form37",
         0,
         false,
         {"t1", "t2", "txtd01", "Op3A", "Command2", "Command4", "Text15"},
         {"Text3", "Text4", "Op2B", "Command1", "Command3"}},
        {"Form38",
         0,
         false,
         {"t1", "t2", "txtd01", "Op4", "Command2", "Command4", "Text15"},
         {"Text3", "Text4", "Op1", "Command1", "Command3"}},
    };
    for (const WindowPlan& plan : plans) {
        ui::Window* window = ui::WindowRegistry::instance().open(plan.name);
        ASSERT_TRUE(window) << plan.name.toStdString();
        auto* text2 = window->findChild<QWidget*>(QStringLiteral("Text2"));
        ASSERT_TRUE(text2);
        EXPECT_TRUE(pageOf(window, plan.text2Page)->isAncestorOf(text2)) << plan.name.toStdString();
        EXPECT_EQ(window->findChild<QWidget*>(QStringLiteral("t34")) != nullptr, plan.hasT34);

        for (int page = 0; page < 2; ++page) {
            const QStringList& inputs = page == 0 ? plan.externalInputs : plan.internalInputs;
            QWidget* p = pageOf(window, page);
            auto* first = p->findChild<QWidget*>(inputs.front());
            ASSERT_TRUE(first);
            const QStringList stops = tabStops(p, first, 40);
            EXPECT_EQ(stops.mid(0, inputs.size()).join(' ').toStdString(), inputs.join(' ').toStdString())
                << plan.name.toStdString() << " tab " << page;
            // Every other stop is a result box.
            for (const QString& name : stops.mid(inputs.size())) {
                EXPECT_TRUE(name.startsWith('t') || name.startsWith(QStringLiteral("Text")))
                    << plan.name.toStdString() << " " << name.toStdString();
            }
        }
    }
    test::closeAllWindows();
}

}  // namespace
}  // namespace varnuk
