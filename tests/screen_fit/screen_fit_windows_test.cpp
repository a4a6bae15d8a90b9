// Every registered window on a small screen (the screen comes from the test's environment: a laptop
// with a taskbar at 100 %, a full-HD screen with a taskbar at 150 %). Its frame fits the screen's
// available area; a window whose designed page does not fit opens as large as fits with the whole
// page in its scroll range, every control at its designed place on the page, found by its name, in
// its Tab order and shown or hidden as before; a window that fits keeps its designed size and has
// no scroll frame.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLayout>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <map>
#include <vector>

#include "app/start_up.h"
#include "test_support.h"
#include "ui/window.h"

namespace varnuk {
namespace {

using ui::Window;
using ui::WindowRegistry;

// A control as the window's code made it, before the window first showed.
struct Designed {
    QRect place;  // in its parent: the designed page where the window's code put it on the window
    bool placed;  // and shown by the window's code, not by Qt when the window first shows
    bool shown;   // once its window shows
};

// Qt lays out and shows the parts of tab controls, combo boxes and lists (and what stands in a
// layout) when the window first shows; the window's code places and shows everything else.
bool placedByCode(const QWidget* control) {
    const QWidget* parent = control->parentWidget();
    if (parent->layout() || qobject_cast<const QTabWidget*>(parent) || qobject_cast<const QTabBar*>(parent) ||
        qobject_cast<const QComboBox*>(parent))
        return false;
    const auto* scrolled = qobject_cast<const QAbstractScrollArea*>(parent);
    return !scrolled && !qobject_cast<const QAbstractScrollArea*>(parent->parentWidget());
}

struct DesignedWindow {
    QSize page;
    std::map<QWidget*, Designed> controls;
    std::vector<QWidget*> tabChain;
    std::map<QString, QWidget*> byName;  // the names only one control has
};

std::vector<QWidget*> focusChain(QWidget* window, const std::map<QWidget*, Designed>& controls) {
    std::vector<QWidget*> chain;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (controls.count(w) != 0) chain.push_back(w);
    }
    return chain;
}

DesignedWindow designedWindow(Window* window) {
    DesignedWindow designed;
    designed.page = window->size();
    std::map<QString, int> names;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        designed.controls[control] = {control->geometry(), placedByCode(control),
                                      control->isVisibleTo(window)};
        if (!control->objectName().isEmpty()) {
            designed.byName[control->objectName()] = control;
            ++names[control->objectName()];
        }
    }
    for (const auto& [name, count] : names) {
        if (count > 1) designed.byName.erase(name);
    }
    designed.tabChain = focusChain(window, designed.controls);
    return designed;
}

QString describe(const QWidget* control) {
    return control->objectName().isEmpty() ? QString::fromLatin1(control->metaObject()->className())
                                           : control->objectName();
}

class ScreenFitWindowsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { registerAllWindows(); }
    ~ScreenFitWindowsTest() override { test::closeAllWindows(); }
    test::RecordingServices services;
};

TEST_F(ScreenFitWindowsTest, EveryWindowFitsTheScreenAndScrollsWhereItsPageIsLarger) {
    // The screen the test's environment asks for, so that the test cannot pass on another one.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QString expected = qEnvironmentVariable("VARNUK_EXPECTED_SCREEN");
    ASSERT_EQ(QStringLiteral("%1x%2").arg(area.width()).arg(area.height()), expected);
    const QSize room = area.size().shrunkBy(ui::WindowFrameAllowance);

    QStringList scrolled;
    for (const QString& name : WindowRegistry::instance().names()) {
        SCOPED_TRACE(name.toStdString());
        Window* window = WindowRegistry::instance().create(name);
        ASSERT_NE(window, nullptr);
        const DesignedWindow designed = designedWindow(window);
        WindowRegistry::instance().open(name);
        test::settle();

        EXPECT_TRUE(area.contains(window->frameGeometry()))
            << window->frameGeometry().width() << "x" << window->frameGeometry().height();
        QWidget* page = ui::designedPage(window);
        EXPECT_EQ(page->size(), designed.page);
        const bool larger = designed.page.width() > room.width() || designed.page.height() > room.height();
        if (const QScrollArea* frame = window->scrollFrame()) {
            scrolled << name;
            EXPECT_TRUE(larger);
            const QScrollBar* across = frame->horizontalScrollBar();
            const QScrollBar* down = frame->verticalScrollBar();
            EXPECT_GE(across->maximum() + frame->viewport()->width(), designed.page.width());
            EXPECT_GE(down->maximum() + frame->viewport()->height(), designed.page.height());
            // As large as fits: a direction that scrolls takes all the room there is.
            EXPECT_TRUE(across->maximum() == 0 || window->width() == room.width());
            EXPECT_TRUE(down->maximum() == 0 || window->height() == room.height());
        } else {
            EXPECT_FALSE(larger);
            EXPECT_EQ(window->size(), designed.page);
        }

        const QRect pageArea(QPoint(0, 0), designed.page);
        for (const auto& [control, before] : designed.controls) {
            SCOPED_TRACE(describe(control).toStdString());
            if (!before.placed) continue;
            EXPECT_EQ(control->geometry(), before.place);
            EXPECT_EQ(control->isVisibleTo(window), before.shown);
            // On the page itself: a control outside the designed page takes no focus, wherever the
            // scroll frame shows the page.
            if (control->parentWidget() == page && !before.place.isEmpty()) {
                EXPECT_EQ(ui::outsideVisibleArea(control), !before.place.intersects(pageArea));
            }
        }
        for (const auto& [controlName, control] : designed.byName)
            EXPECT_EQ(window->findChild<QWidget*>(controlName), control) << controlName.toStdString();
        EXPECT_EQ(focusChain(window, designed.controls), designed.tabChain);

        window->close();
        test::settle();
    }
    // The tallest page of all, 916 pixels, fits no screen of these.
    EXPECT_TRUE(scrolled.contains(QStringLiteral("Form20"))) << scrolled.join(QLatin1Char(' ')).toStdString();
}

}  // namespace
}  // namespace varnuk
