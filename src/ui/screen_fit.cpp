// Screen fit: a window whose designed page does not fit the screen opens with scroll bars around
// the page instead of losing its edges below the screen or under the taskbar.

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/window.h"

namespace varnuk::ui {

namespace {

// Around a control that takes the focus, as much of its neighbourhood as Qt's own scroll areas
// bring into view on Tab (its label stands before it).
constexpr int FocusMargin = 50;

// The scroll frame leaves every key to the window as it would arrive without the frame: arrows
// move the choice of an option group, Enter presses the default button. It scrolls by its bars, the
// wheel and the focus.
class ScrollFrame : public QScrollArea {
  public:
    using QScrollArea::QScrollArea;

    // A wheel turned over a combo box or a tab bar that the user is not working in scrolls the page
    // and leaves the combo's choice and the tab shown alone: scrolling through a page must not
    // change its inputs.
    void scrollPastChoices() {
        for (QWidget* control : widget()->findChildren<QWidget*>()) {
            if (isChoice(control)) control->installEventFilter(this);
        }
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }

    // The frame filters its own parts' events too (QScrollArea's filters): those go on to it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* control = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Wheel && control && isChoice(control) && !control->hasFocus()) {
            QCoreApplication::sendEvent(viewport(), event);
            return true;
        }
        return QScrollArea::eventFilter(watched, event);
    }

  private:
    static bool isChoice(const QWidget* control) {
        return qobject_cast<const QComboBox*>(control) || qobject_cast<const QTabBar*>(control);
    }
};

// The width a scroll bar takes from the frame's view.
int scrollBarExtent(const QScrollArea* frame) {
    const QStyle* style = frame->style();
    int extent = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, frame->verticalScrollBar());
    if (style->styleHint(QStyle::SH_ScrollView_FrameOnlyAroundContents, nullptr, frame))
        extent += style->pixelMetric(QStyle::PM_ScrollView_ScrollBarSpacing, nullptr, frame);
    return extent;
}

// The largest window size up to `room` that shows `page`, with a scroll bar `bar` wide in each
// direction where the page does not fit. One bar can take the room the other direction needed.
QSize scrolledSize(const QSize& page, const QSize& room, int bar) {
    bool vertical = page.height() > room.height();
    bool horizontal = page.width() > room.width();
    for (int pass = 0; pass < 2; ++pass) {
        horizontal = page.width() + (vertical ? bar : 0) > room.width();
        vertical = page.height() + (horizontal ? bar : 0) > room.height();
    }
    return {std::min(page.width() + (vertical ? bar : 0), room.width()),
            std::min(page.height() + (horizontal ? bar : 0), room.height())};
}

// Brings a control that takes the focus by the keyboard or by code fully into the frame's view; a
// control the user clicks is in view already, and the page keeps still under the mouse.
void followFocus(QScrollArea* frame) {
    QObject::connect(qApp, &QApplication::focusChanged, frame, [frame](QWidget*, QWidget* now) {
        if (!now || QApplication::mouseButtons() != Qt::NoButton) return;
        QWidget* page = frame->widget();
        if (!page || !page->isAncestorOf(now)) return;
        const QRect area(now->mapTo(page, QPoint(0, 0)), now->size());
        frame->ensureVisible(area.center().x(), area.center().y(), area.width() / 2 + FocusMargin,
                             area.height() / 2 + FocusMargin);
    });
}

}  // namespace

void Window::setVisible(bool visible) {
    if (visible && !fittedToScreen_) {
        fittedToScreen_ = true;
        fitToScreen();
    }
    QWidget::setVisible(visible);
}

void Window::fitToScreen() {
    const QRect area = screen()->availableGeometry();
    const QSize room = area.size().shrunkBy(WindowFrameAllowance);
    const QSize page = size();
    if (page.width() <= room.width() && page.height() <= room.height()) return;

    auto* frame = new ScrollFrame(this);
    frame->setFrameShape(QFrame::NoFrame);
    // Not a Tab stop of its own: Tab goes from control to control as without the frame.
    frame->setFocusPolicy(Qt::NoFocus);
    // The page is made inside the window, so the controls keep their tab order when they move: Qt
    // keeps the focus chain of a widget that stays in its window.
    auto* content = new QWidget(frame);
    content->resize(page);
    frame->setWidget(content);
    // In their stacking order, so that boxes stay on top of the drawings under them.
    const QObjectList controls = children();
    for (QObject* child : controls) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control && control != frame && !control->isWindow()) control->setParent(content);
    }
    scrollFrame_ = frame;
    followFocus(frame);
    frame->scrollPastChoices();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    const QSize opened = scrolledSize(page, room, scrollBarExtent(frame));
    // The user may make it smaller, or larger up to the designed page, where the bars go.
    setMinimumSize(layout->totalMinimumSize());
    setMaximumSize(page.expandedTo(opened));
    resize(opened);
    const QSize outer = opened.grownBy(WindowFrameAllowance);
    move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

QWidget* designedPage(QWidget* window) {
    return const_cast<QWidget*>(designedPage(static_cast<const QWidget*>(window)));
}

const QWidget* designedPage(const QWidget* window) {
    const auto* scrolled = qobject_cast<const Window*>(window);
    if (scrolled && scrolled->scrollFrame()) return scrolled->scrollFrame()->widget();
    return window;
}

}  // namespace varnuk::ui
