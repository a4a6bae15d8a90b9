#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <map>
#include <vector>

#include "test_support.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/services.h"
#include "ui/window.h"

namespace varnuk::ui {
namespace {

QRect availableArea() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// Room for the window itself inside the available area.
QSize room() {
    return availableArea().size().shrunkBy(WindowFrameAllowance);
}

// The controls under `window` in the order Tab visits the focus chain.
std::vector<QWidget*> focusChain(QWidget* window, const std::vector<QWidget*>& controls) {
    std::vector<QWidget*> order;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (std::find(controls.begin(), controls.end(), w) != controls.end()) order.push_back(w);
    }
    return order;
}

// A window whose designed page is larger than the screen in both directions: boxes at its top left,
// one at its bottom right corner, one beyond its right edge (a hidden value), one hidden by code, a
// drawing under a box, and Tab order set against the reading order.
class ScrollingWindowTest : public ::testing::Test {
  protected:
    ScrollingWindowTest()
        : designed(room() + QSize(200, 300)),
          window(QStringLiteral("TestWindow"), QStringLiteral("t"), designed.width() * TwipsPerPixel,
                 designed.height() * TwipsPerPixel) {
        const int right = designed.width() * TwipsPerPixel;
        const int bottom = designed.height() * TwipsPerPixel;
        frame1 = frame(&window, QStringLiteral("Frame1"), QStringLiteral("输入"), {120, 120, 3000, 2000});
        first = textBox(frame1, QStringLiteral("Text1"), {120, 360, 1200, 315});
        sketch = drawing(&window, QStringLiteral("Picture1"), {3300, 120, 3000, 2000});
        onSketch = textBox(&window, QStringLiteral("Text5"), {3600, 600, 1200, 315});
        corner = textBox(&window, QStringLiteral("Text2"), {right - 1500, bottom - 600, 1200, 315});
        beyond = textBox(&window, QStringLiteral("Text3"), {right + 300, 600, 1200, 315});
        hidden = textBox(&window, QStringLiteral("Text4"), {120, 2400, 1200, 315});
        compute = button(&window, QStringLiteral("Command1"), QStringLiteral("计算"), {120, 3000, 1200, 375});
        grade = comboBox(frame1, QStringLiteral("Combo1"), {120, 900, 1200, 315}, {"4h", "6g", "8g"});
        hidden->hide();
        QWidget::setTabOrder(corner, first);
        QWidget::setTabOrder(first, onSketch);
        QWidget::setTabOrder(onSketch, compute);
        controls = {frame1, first, sketch, onSketch, corner, beyond, hidden, compute, grade};
    }
    ~ScrollingWindowTest() override { test::settle(); }

    void show() {
        window.show();
        QApplication::setActiveWindow(&window);
        test::settle();
    }
    QAbstractScrollArea* scrollFrame() const { return window.scrollFrame(); }
    // Whether the whole control is in the scroll frame's view.
    bool inView(const QWidget* control) const {
        const QWidget* viewport = scrollFrame()->viewport();
        return viewport->rect().contains(QRect(control->mapTo(viewport, QPoint(0, 0)), control->size()));
    }

    test::RecordingServices services;
    QSize designed;
    Window window;
    Frame* frame1;
    TextBox *first, *onSketch, *corner, *beyond, *hidden;
    Drawing* sketch;
    CommandButton* compute;
    ComboBox* grade;
    std::vector<QWidget*> controls;
};

TEST_F(ScrollingWindowTest, OpensAtTheLargestSizeThatFitsWithTheWholePageInItsScrollRange) {
    show();
    ASSERT_NE(scrollFrame(), nullptr);
    const QWidget* page = designedPage(&window);
    EXPECT_EQ(page->size(), designed);
    EXPECT_EQ(window.size(), room());
    EXPECT_TRUE(availableArea().contains(window.frameGeometry()));
    const QWidget* viewport = scrollFrame()->viewport();
    EXPECT_EQ(scrollFrame()->horizontalScrollBar()->maximum() + viewport->width(), designed.width());
    EXPECT_EQ(scrollFrame()->verticalScrollBar()->maximum() + viewport->height(), designed.height());
    // Made as large as the page, the window needs no scroll bars.
    EXPECT_EQ(window.maximumSize(), designed);
    EXPECT_LE(window.minimumWidth(), window.width());
    EXPECT_LE(window.minimumHeight(), window.height());
}

TEST_F(ScrollingWindowTest, ControlsKeepTheirNamesPlacesStackingTabOrderAndVisibility) {
    std::map<QWidget*, QRect> places;
    for (QWidget* control : controls)
        places[control] = {control->mapTo(&window, QPoint(0, 0)), control->size()};
    const std::vector<QWidget*> tabOrder = focusChain(&window, controls);
    show();
    ASSERT_NE(scrollFrame(), nullptr);
    QWidget* page = designedPage(&window);
    for (QWidget* control : controls) {
        const QString name = control->objectName();
        EXPECT_EQ(window.findChild<QWidget*>(name), control) << name.toStdString();
        EXPECT_EQ(QRect(control->mapTo(page, QPoint(0, 0)), control->size()), places[control])
            << name.toStdString();
    }
    EXPECT_EQ(focusChain(&window, controls), tabOrder);
    // Tab goes from control to control, never to the scroll frame.
    first->setFocus();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(std::find(controls.begin(), controls.end(), QApplication::focusWidget()), controls.end());
    }
    EXPECT_TRUE(hidden->isHidden());
    EXPECT_TRUE(corner->isVisible());
    EXPECT_TRUE(first->isVisible());
    // The box stays on top of the drawing under it.
    EXPECT_EQ(page->childAt(onSketch->geometry().center()), onSketch);
}

TEST_F(ScrollingWindowTest, AControlScrolledOutOfViewTakesTheFocusAndComesIntoView) {
    show();
    ASSERT_NE(scrollFrame(), nullptr);
    scrollFrame()->horizontalScrollBar()->setValue(0);
    scrollFrame()->verticalScrollBar()->setValue(0);
    EXPECT_FALSE(inView(corner));
    EXPECT_FALSE(outsideVisibleArea(corner));
    EXPECT_NE(corner->focusPolicy(), Qt::NoFocus);
    // Beyond the designed page: no Tab stop, as in a window that shows its whole page.
    EXPECT_TRUE(outsideVisibleArea(beyond));
    EXPECT_EQ(beyond->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(outsideVisibleArea(scrollFrame()));

    // The corner box stands before the first box in the Tab order.
    first->setFocus();
    QTest::keyClick(first, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), corner);
    EXPECT_TRUE(inView(corner));
    QTest::keyClick(corner, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), first);
    EXPECT_TRUE(inView(first));

    // Focus given by code comes into view as well.
    compute->setFocus();
    scrollFrame()->verticalScrollBar()->setValue(0);
    corner->setFocus();
    EXPECT_TRUE(inView(corner));
}

TEST_F(ScrollingWindowTest, KeysReachTheWindowAsWithoutTheFrame) {
    int clicks = 0;
    onClick(compute, [&] { ++clicks; });
    window.setDefaultButton(compute);
    show();
    ASSERT_NE(scrollFrame(), nullptr);
    first->setFocus();
    const int top = scrollFrame()->verticalScrollBar()->value();
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Right}) QTest::keyClick(first, key);
    EXPECT_EQ(scrollFrame()->verticalScrollBar()->value(), top);
    QTest::keyClick(corner, Qt::Key_Return);
    EXPECT_EQ(clicks, 1);
}

// Scrolling through the page with the wheel must change neither the inputs it passes over nor
// where the keyboard is; a combo that has the keyboard takes the wheel itself.
TEST_F(ScrollingWindowTest, TheWheelScrollsThePageUnlessTheControlUnderItHasTheKeyboard) {
    show();
    ASSERT_NE(scrollFrame(), nullptr);
    struct Case {
        QWidget* keyboard;
        bool scrolls;
    };
    for (const Case& c : {Case{first, true}, Case{grade, false}}) {
        SCOPED_TRACE(c.keyboard->objectName().toStdString());
        grade->setCurrentIndex(1);
        c.keyboard->setFocus();
        scrollFrame()->verticalScrollBar()->setValue(0);
        test::turnWheel(grade, -1);
        EXPECT_EQ(QApplication::focusWidget(), c.keyboard);
        EXPECT_EQ(grade->currentIndex(), c.scrolls ? 1 : 2);
        EXPECT_EQ(scrollFrame()->verticalScrollBar()->value() > 0, c.scrolls);
    }
}

TEST_F(ScrollingWindowTest, PrintingShowsTheWholeDesignedPage) {
    show();
    ASSERT_NE(scrollFrame(), nullptr);
    EXPECT_EQ(windowImage(&window).deviceIndependentSize().toSize(), designed);
    services.printer.print(&window);
    EXPECT_EQ(services.printer.printed, QStringList{QStringLiteral("TestWindow")});
}

TEST(ScreenFit, AWindowThatFitsKeepsItsFixedSizeAndItsControls) {
    Window window(QStringLiteral("TestWindow"), QStringLiteral("t"), 6000, 3000);
    TextBox* box = textBox(&window, QStringLiteral("Text1"), {120, 120, 1200, 315});
    window.show();
    test::settle();
    EXPECT_EQ(window.scrollFrame(), nullptr);
    EXPECT_EQ(designedPage(&window), &window);
    EXPECT_EQ(box->parentWidget(), &window);
    EXPECT_EQ(window.size(), QSize(400, 200));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(windowImage(&window).deviceIndependentSize().toSize(), QSize(400, 200));
}

// Only the direction that does not fit scrolls; the window takes the scroll bar's width beside the
// page so that the page's width still shows whole.
TEST(ScreenFit, APageTooHighOnlyScrollsUpAndDown) {
    const QSize designed(room().width() / 2, room().height() + 100);
    Window window(QStringLiteral("TestWindow"), QStringLiteral("t"), designed.width() * TwipsPerPixel,
                  designed.height() * TwipsPerPixel);
    window.show();
    test::settle();
    ASSERT_NE(window.scrollFrame(), nullptr);
    EXPECT_EQ(window.height(), room().height());
    EXPECT_GT(window.width(), designed.width());
    EXPECT_EQ(window.scrollFrame()->viewport()->width(), designed.width());
    EXPECT_EQ(window.scrollFrame()->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(window.scrollFrame()->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(window.maximumSize(), QSize(window.width(), designed.height()));
}

}  // namespace
}  // namespace varnuk::ui
