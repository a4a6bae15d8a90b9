// Screen fit: a window whose designed page does not fit the screen opens with scroll bars around
// the page instead of losing its edges below the screen or under the taskbar.

#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <vector>

#include "ui/services.h"
#include "ui/window.h"

namespace varnuk::ui {

namespace {

// Around a control that takes the focus, as much of its neighbourhood as Qt's own scroll areas
// bring into view on Tab (its label stands before it).
constexpr int FocusMargin = 50;

// Holds a tab page's controls at their designed places and slides up and down inside the page, so
// that the page scrolls under its tab bar while the tab bar stays.
class Sheet : public QWidget {
  public:
    using QWidget::QWidget;
};

bool onSheet(const QWidget* control, const QWidget* page) {
    for (const QWidget* w = control; w && w != page; w = w->parentWidget()) {
        if (dynamic_cast<const Sheet*>(w)) return true;
    }
    return false;
}

// The window's page where it is one tab dialog and nothing beside it, or nullptr.
QTabWidget* soleTabDialog(const QWidget* page) {
    QTabWidget* tabs = nullptr;
    for (QObject* child : page->children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control->isWindow() || !control->isVisibleTo(page)) continue;
        if (tabs || !qobject_cast<QTabWidget*>(control)) return nullptr;
        tabs = static_cast<QTabWidget*>(control);
    }
    return tabs;
}

// The value of a scroll bar that shows [start, end) inside [value + viewStart, value + viewEnd),
// moving as little as it can; where the range is longer than the view, its start shows.
int showing(int value, int start, int end, int viewStart, int viewEnd) {
    if (end > value + viewEnd) value = end - viewEnd;
    if (start < value + viewStart) value = start - viewStart;
    return value;
}

// The scroll frame around a window's designed page. It leaves every key to the window as it would
// arrive without the frame: arrows move the choice of an option group, Enter presses the default
// button. It scrolls by its bars, the wheel and the focus.
class ScrollFrame : public QAbstractScrollArea {
  public:
    // The frame's content is a page of the designed size; the caller moves the controls onto it.
    ScrollFrame(QWidget* window, const QSize& pageSize) : QAbstractScrollArea(window) {
        setFrameShape(QFrame::NoFrame);
        // Not a Tab stop of its own: Tab goes from control to control as without the frame.
        setFocusPolicy(Qt::NoFocus);
        viewport()->setBackgroundRole(QPalette::NoRole);
        horizontalScrollBar()->setSingleStep(20);
        verticalScrollBar()->setSingleStep(20);
        // Made inside the window, so the controls keep their tab order when they move onto it: Qt
        // keeps the focus chain of a widget that stays in its window.
        page_ = new QWidget(viewport());
        page_->resize(pageSize);
    }

    // The focus handler runs on every focus change of the application: none may reach a frame
    // that is going (a combo's list closing while the window is destroyed moves the focus).
    ~ScrollFrame() override { disconnect(followingFocus_); }

    QWidget* page() const { return page_; }

    // Where the page is one tab dialog, the frame slides each tab page's controls up and down
    // inside the page instead of the whole page, so the tab bar stays in view; sideways the page
    // moves as a whole.
    void scrollUnderTabBar(QTabWidget* tabs) {
        tabs_ = tabs;
        for (int i = 0; i < tabs->count(); ++i) {
            QWidget* tabPage = tabs->widget(i);
            std::vector<QWidget*> controls;
            for (QObject* child : tabPage->children()) {
                auto* control = qobject_cast<QWidget*>(child);
                if (control && !control->isWindow()) controls.push_back(control);
            }
            // An empty page has nothing to slide.
            if (controls.empty()) continue;
            auto* sheet = new Sheet(tabPage);
            // As large as the whole designed page: it holds whatever the tab page holds.
            sheet->resize(page_->size());
            for (QWidget* control : controls) control->setParent(sheet);
            sheets_.emplace_back(sheet);
        }
    }

    // A wheel turned over a control that does not have the keyboard scrolls the page and leaves
    // the control alone: scrolling through a page must change neither a combo's choice, nor the
    // tab shown, nor a list's rows. The control that has the keyboard takes the wheel itself.
    void scrollPastUnfocused() {
        page_->installEventFilter(this);
        for (QWidget* control : page_->findChildren<QWidget*>()) control->installEventFilter(this);
    }

    // Brings a control that takes the focus by the keyboard or by code fully into view; a control
    // the user clicks is in view already, and the page keeps still under the mouse.
    void followFocus() {
        followingFocus_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (now && QApplication::mouseButtons() == Qt::NoButton && page_->isAncestorOf(now))
                bringIntoView(now);
        });
    }

    // The page's image with every control at its designed place, wherever the frame scrolled it.
    QPixmap pageImage() {
        for (const auto& sheet : sheets_) {
            if (sheet) sheet->move(0, 0);
        }
        QPixmap image = page_->grab();
        place();
        return image;
    }

    // `control` on the page, as the window's code placed it.
    QRect designedPlace(const QWidget* control) const {
        QPoint at;
        for (const QWidget* w = control; w && w != page_; w = w->parentWidget()) {
            if (!dynamic_cast<const Sheet*>(w)) at += w->pos();
        }
        return {at, control->size()};
    }

  protected:
    void keyPressEvent(QKeyEvent* event) override { event->ignore(); }

    void resizeEvent(QResizeEvent*) override {
        const QSize view = viewport()->size();
        horizontalScrollBar()->setRange(0, std::max(0, page_->width() - view.width()));
        horizontalScrollBar()->setPageStep(view.width());
        verticalScrollBar()->setRange(0, std::max(0, page_->height() - view.height()));
        verticalScrollBar()->setPageStep(view.height());
        place();
    }

    void scrollContentsBy(int, int) override { place(); }

    // The frame filters its own parts' events too (QAbstractScrollArea's filters): those go on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* control = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Wheel && control && page_->isAncestorOf(control) &&
            !hasKeyboard(control)) {
            wheelEvent(static_cast<QWheelEvent*>(event));
            return true;
        }
        return QAbstractScrollArea::eventFilter(watched, event);
    }

  private:
    // The control, a part of it (a combo's text) or what holds it has the keyboard; a frame
    // around the focused box only passes the wheel on to the page.
    static bool hasKeyboard(const QWidget* control) {
        const QWidget* focus = QApplication::focusWidget();
        return focus && (focus == control || focus->isAncestorOf(control) || control->isAncestorOf(focus));
    }

    void place() {
        const QPoint scrolled(-horizontalScrollBar()->value(), -verticalScrollBar()->value());
        if (sheets_.empty()) {
            page_->move(scrolled);
            return;
        }
        page_->move(scrolled.x(), 0);
        for (const auto& sheet : sheets_) {
            if (sheet) sheet->move(0, scrolled.y());
        }
    }

    void bringIntoView(const QWidget* control) {
        const QRect area =
            designedPlace(control).adjusted(-FocusMargin, -FocusMargin, FocusMargin, FocusMargin);
        QScrollBar* across = horizontalScrollBar();
        across->setValue(showing(across->value(), area.left(), area.right() + 1, 0, viewport()->width()));
        // Under a tab bar only the controls of the tab pages move up and down, below the tab bar.
        int top = 0;
        if (tabs_) {
            if (!onSheet(control, page_) || !tabs_->currentWidget()) return;
            top = tabs_->currentWidget()->mapTo(page_, QPoint(0, 0)).y();
        }
        QScrollBar* down = verticalScrollBar();
        down->setValue(showing(down->value(), area.top(), area.bottom() + 1, top, viewport()->height()));
    }

    QWidget* page_;
    QPointer<QTabWidget> tabs_;
    std::vector<QPointer<Sheet>> sheets_;
    QMetaObject::Connection followingFocus_;
};

// The width a scroll bar takes from the frame's view.
int scrollBarExtent(const QAbstractScrollArea* frame) {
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

// The logical length to ask for so that a window gets at least `length` logical pixels at the
// device pixel ratio `ratio`. At a fractional scale Qt asks the desktop to size the window in
// steps of one logical pixel rounded to device pixels (two at 150 %), and the desktop rounds the
// size down to such a step: 838 logical pixels are 1 257 device pixels, granted as 1 256, which
// is 837 logical pixels, one short of the page beside its scroll bar.
int roundedUp(int length, qreal ratio) {
    const int step = std::max(1, qRound(ratio));
    const auto granted = [&](int asked) {
        const int device = qRound(asked * ratio);
        return qRound((device - device % step) / ratio);
    };
    int asked = length;
    while (granted(asked) < length) ++asked;
    return asked;
}

ScrollFrame* frameOf(const QWidget* window) {
    const auto* scrolled = qobject_cast<const Window*>(window);
    return scrolled ? static_cast<ScrollFrame*>(scrolled->scrollFrame()) : nullptr;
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
    const QSize designed = size();
    if (designed.width() <= room.width() && designed.height() <= room.height()) return;

    auto* frame = new ScrollFrame(this, designed);
    QWidget* page = frame->page();
    // In their stacking order, so that boxes stay on top of the drawings under them.
    const QObjectList controls = children();
    for (QObject* child : controls) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control && control != frame && !control->isWindow()) control->setParent(page);
    }
    scrollFrame_ = frame;
    if (QTabWidget* tabs = soleTabDialog(page)) frame->scrollUnderTabBar(tabs);
    frame->scrollPastUnfocused();
    frame->followFocus();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    QSize opened = scrolledSize(designed, room, scrollBarExtent(frame));
    // The page's width beside the vertical bar, or its height above the horizontal one, survives
    // the desktop's rounding of the window's size, as far as the room allows.
    const qreal ratio = screen()->devicePixelRatio();
    opened = QSize(roundedUp(opened.width(), ratio), roundedUp(opened.height(), ratio)).boundedTo(room);
    // The user may make it smaller, or larger up to the designed page, where the bars go.
    setMinimumSize(layout->totalMinimumSize());
    setMaximumSize(designed.expandedTo(opened));
    resize(opened);
    const QSize outer = opened.grownBy(WindowFrameAllowance);
    move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
}

QWidget* designedPage(QWidget* window) {
    return const_cast<QWidget*>(designedPage(static_cast<const QWidget*>(window)));
}

const QWidget* designedPage(const QWidget* window) {
    const ScrollFrame* frame = frameOf(window);
    return frame ? frame->page() : window;
}

QRect designedPlace(const QWidget* control) {
    if (const ScrollFrame* frame = frameOf(control->window())) return frame->designedPlace(control);
    return {control->mapTo(control->window(), QPoint(0, 0)), control->size()};
}

QPixmap windowImage(QWidget* window) {
    if (ScrollFrame* frame = frameOf(window)) return frame->pageImage();
    return window->grab();
}

}  // namespace varnuk::ui
