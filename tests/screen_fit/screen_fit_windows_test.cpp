// Every registered window on a small screen (the screen comes from the test's environment: a laptop
// with a taskbar at 100 %, a full-HD screen with a taskbar at 150 %). Its frame fits the screen's
// available area; a window whose designed page does not fit opens as large as fits with the whole
// page in its scroll range, every control at its designed place on the page, found by its name, in
// its Tab order and shown or hidden as before; a window that fits keeps its designed size and has
// no scroll frame. In a scrolled tab window the tab bar stays and only the page under it scrolls;
// the wheel scrolls the page past the controls that do not have the keyboard, and in every window a
// combo that does not have the keyboard ignores the wheel.

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <map>
#include <vector>

#include "app/start_up.h"
#include "test_support.h"
#include "ui/keyboard.h"
#include "ui/services.h"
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

// The width a desktop grants a window asked for `width` logical pixels at the device pixel ratio
// `ratio`: at a fractional scale Qt asks it to size windows in steps of one logical pixel rounded to
// device pixels (two at 150 %), and it rounds the size down to such a step.
int grantedWidth(int width, qreal ratio) {
    const int step = std::max(1, qRound(ratio));
    const int device = qRound(width * ratio);
    return qRound((device - device % step) / ratio);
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
        if (const QAbstractScrollArea* frame = window->scrollFrame()) {
            scrolled << name;
            EXPECT_TRUE(larger);
            const QScrollBar* across = frame->horizontalScrollBar();
            const QScrollBar* down = frame->verticalScrollBar();
            EXPECT_GE(across->maximum() + frame->viewport()->width(), designed.page.width());
            EXPECT_GE(down->maximum() + frame->viewport()->height(), designed.page.height());
            // As large as fits: a direction that scrolls takes all the room there is.
            EXPECT_TRUE(across->maximum() == 0 || window->width() == room.width());
            EXPECT_TRUE(down->maximum() == 0 || window->height() == room.height());
            // No horizontal bar where the screen has room for the page beside the vertical bar,
            // also once the desktop has rounded the window's width.
            const int bar = down->isVisible() ? down->width() : 0;
            if (designed.page.width() + bar <= room.width()) {
                EXPECT_FALSE(across->isVisible());
                EXPECT_GE(grantedWidth(window->width(), window->devicePixelRatio()) - bar,
                          designed.page.width());
            }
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

// The tab dialog that a scrolled window's page consists of, or nullptr.
QTabWidget* tabDialogOn(QWidget* page) {
    return page->findChild<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

QRect placeIn(const QWidget* control, const QWidget* ancestor) {
    return {control->mapTo(ancestor, QPoint(0, 0)), control->size()};
}

// Scrolled to its bottom, every tab page of a scrolled tab window shows its lowest control while the
// tab captions stay where they were; nothing the window prints or refuses the focus moves with it.
TEST_F(ScreenFitWindowsTest, InAScrolledTabWindowTheTabBarStaysAndOnlyThePageScrolls) {
    QStringList tabWindows;
    for (const QString& name : WindowRegistry::instance().names()) {
        SCOPED_TRACE(name.toStdString());
        Window* window = WindowRegistry::instance().open(name);
        test::settle();
        QAbstractScrollArea* frame = window->scrollFrame();
        QTabWidget* tabs = frame ? tabDialogOn(ui::designedPage(window)) : nullptr;
        if (!tabs) {
            window->close();
            test::settle();
            continue;
        }
        tabWindows << name;
        const QWidget* viewport = frame->viewport();
        QScrollBar* down = frame->verticalScrollBar();
        for (int index = 0; index < tabs->count(); ++index) {
            SCOPED_TRACE(index);
            tabs->setCurrentIndex(index);
            down->setValue(0);
            test::settle();
            const QRect captions = placeIn(tabs->tabBar(), window);
            const QImage image = ui::windowImage(window).toImage();
            const QList<QWidget*> controls = tabs->currentWidget()->findChildren<QWidget*>();
            std::map<QWidget*, bool> outside;
            QWidget* lowest = nullptr;
            for (QWidget* control : controls) {
                outside[control] = ui::outsideVisibleArea(control);
                // The named controls: the window's own, not the parts Qt or the frame make.
                if (!control->isVisible() || outside[control] || control->objectName().isEmpty()) continue;
                if (!lowest || ui::designedPlace(control).bottom() > ui::designedPlace(lowest).bottom())
                    lowest = control;
            }

            down->setValue(down->maximum());
            test::settle();
            EXPECT_EQ(placeIn(tabs->tabBar(), window), captions);
            EXPECT_TRUE(viewport->rect().contains(placeIn(tabs->tabBar(), viewport)));
            if (lowest) {
                // The page's lowest edge shows below the tab bar.
                const QRect page = placeIn(tabs->currentWidget(), viewport) & viewport->rect();
                const int bottom = placeIn(lowest, viewport).bottom();
                EXPECT_TRUE(bottom >= page.top() && bottom <= page.bottom())
                    << describe(lowest).toStdString();
            }
            EXPECT_EQ(ui::windowImage(window).toImage(), image);
            for (QWidget* control : controls)
                EXPECT_EQ(ui::outsideVisibleArea(control), outside[control])
                    << describe(control).toStdString();
        }
        window->close();
        test::settle();
    }
    EXPECT_TRUE(tabWindows.contains(QStringLiteral("Form20")))
        << tabWindows.join(QLatin1Char(' ')).toStdString();
}

// Form20, taller than any of these screens, with the keyboard in its nominal size: a wheel turned
// over the wire combo or the tab bar on the way down the page scrolls the page, and the wire, the
// tab and the keyboard stay.
TEST_F(ScreenFitWindowsTest, TheWheelScrollsPastTheWireComboAndTheTabBar) {
    for (const char* over : {"txtd01", "qt_tabwidget_tabbar"}) {
        SCOPED_TRACE(over);
        Window* window = WindowRegistry::instance().open(QStringLiteral("Form20"));
        QApplication::setActiveWindow(window);
        test::settle();
        ASSERT_NE(window->scrollFrame(), nullptr);
        auto* wire = window->findChild<QComboBox*>(QStringLiteral("txtd01"));
        auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        auto* size = window->findChild<QWidget*>(QStringLiteral("txtw1"));
        size->setFocus();
        const QString wireBefore = wire->currentText();
        const int choiceBefore = wire->currentIndex();

        test::turnWheel(window->findChild<QWidget*>(QString::fromLatin1(over)), -1);
        EXPECT_GT(window->scrollFrame()->verticalScrollBar()->value(), 0);
        EXPECT_EQ(QApplication::focusWidget(), size);
        EXPECT_EQ(wire->currentText(), wireBefore);
        EXPECT_EQ(wire->currentIndex(), choiceBefore);
        EXPECT_EQ(tabs->currentIndex(), 0);
        window->close();
        test::settle();
    }
}

// A control of `view` that takes the keyboard while the user types elsewhere than in `combo`: the
// view's first input, or where that is the combo, the next control Tab reaches.
QWidget* keyboardBeside(QWidget* view, QComboBox* combo) {
    QWidget* first = ui::firstInput(view);
    if (first && first != combo) return first;
    for (QWidget* w = combo->nextInFocusChain(); w != combo; w = w->nextInFocusChain()) {
        const bool reachable = (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled();
        if (reachable && view->isAncestorOf(w) && !combo->isAncestorOf(w)) return w;
    }
    return nullptr;
}

// Scrolls a scrolled window so that `control` stands in the middle of its view, under the mouse.
void showInTheMiddle(Window* window, QWidget* control) {
    QAbstractScrollArea* frame = window->scrollFrame();
    if (!frame) return;
    const QPoint centre = ui::designedPlace(control).center();
    frame->horizontalScrollBar()->setValue(centre.x() - frame->viewport()->width() / 2);
    frame->verticalScrollBar()->setValue(centre.y() - frame->viewport()->height() / 2);
    test::settle();
}

// Every combo of every window and page, with the keyboard in another input (the page's first): a wheel
// turned over it, a notch at a time either way, changes neither its text nor its choice, and the
// keyboard stays; where the window scrolls, the wheel scrolls the page instead.
TEST_F(ScreenFitWindowsTest, TheWheelChangesNoComboThatDoesNotHaveTheKeyboard) {
    int scrolledCombos = 0;
    int unscrolledCombos = 0;
    for (const QString& name : WindowRegistry::instance().names()) {
        Window* window = WindowRegistry::instance().open(name);
        QApplication::setActiveWindow(window);
        test::settle();
        QTabWidget* tabs = window->findChild<QTabWidget*>();
        const int pages = tabs ? tabs->count() : 1;
        for (int page = 0; page < pages; ++page) {
            QWidget* view = window;
            if (tabs) {
                tabs->setCurrentIndex(page);
                view = tabs->widget(page);
            }
            test::settle();
            for (QComboBox* combo : view->findChildren<QComboBox*>()) {
                if (!combo->isVisible() || !combo->isEnabled() || ui::outsideVisibleArea(combo)) continue;
                SCOPED_TRACE(
                    QStringLiteral("%1 page %2 %3").arg(name).arg(page).arg(describe(combo)).toStdString());
                if (!window->scrollFrame()) ++unscrolledCombos;
                QWidget* keyboard = keyboardBeside(view, combo);
                if (keyboard) keyboard->setFocus(Qt::TabFocusReason);
                test::settle();
                QWidget* focus = QApplication::focusWidget();
                const QString text = combo->currentText();
                const int choice = combo->currentIndex();
                for (const int notches : {-1, 1}) {
                    showInTheMiddle(window, combo);
                    const QPoint centre = combo->mapTo(window, combo->rect().center());
                    QWidget* under = window->childAt(centre);
                    ASSERT_TRUE(under == combo || combo->isAncestorOf(under))
                        << describe(under).toStdString();
                    const QScrollBar* down =
                        window->scrollFrame() ? window->scrollFrame()->verticalScrollBar() : nullptr;
                    const int scrolledFrom = down ? down->value() : 0;
                    const bool room =
                        down && (notches < 0 ? scrolledFrom < down->maximum() : scrolledFrom > 0);

                    test::turnWheel(combo, notches);
                    EXPECT_EQ(combo->currentText(), text) << notches;
                    EXPECT_EQ(combo->currentIndex(), choice) << notches;
                    EXPECT_EQ(QApplication::focusWidget(), focus) << notches;
                    if (room) {
                        ++scrolledCombos;
                        EXPECT_NE(down->value(), scrolledFrom) << notches;
                    }
                }
            }
        }
        window->close();
        test::settle();
    }
    // Combos on pages that scroll and on pages that do not.
    EXPECT_GT(scrolledCombos, 0);
    EXPECT_GT(unscrolledCombos, 0);
}

// On X11 a closed window stays the active window until the desktop's focus-out arrives, and the
// wire list opened from the keyboard stays open: when the window is destroyed, the closing list
// gives the keyboard back to a control of the window while the scroll frame around it is already
// going. No handler of the frame may run then (the sanitizers report a call on it).
TEST_F(ScreenFitWindowsTest, AWindowDestroyedWithAListOpenRunsNoHandlerOfItsGoneFrame) {
    QPointer<Window> window = WindowRegistry::instance().open(QStringLiteral("Form20"));
    QApplication::setActiveWindow(window);
    test::settle();
    ASSERT_NE(window->scrollFrame(), nullptr);
    auto* wire = window->findChild<QComboBox*>(QStringLiteral("txtd01"));
    wire->setFocus();
    wire->showPopup();
    window->close();
    // As the desktop leaves them: the offscreen platform deactivates the window and closes the list
    // at once.
    QApplication::setActiveWindow(window);
    wire->showPopup();
    test::settle();
    EXPECT_TRUE(window.isNull());
}

}  // namespace
}  // namespace varnuk
