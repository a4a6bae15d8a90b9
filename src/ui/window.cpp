#include "ui/window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>

#include "ui/events.h"
#include "ui/geometry.h"
#include "ui/keyboard.h"

namespace varnuk::ui {

Window::Window(const QString& name, const QString& caption, int widthTwips, int heightTwips)
    : QWidget(nullptr) {
    setObjectName(name);
    setWindowTitle(caption);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(toPixels(widthTwips), toPixels(heightTwips));
}

void Window::setDefaultButton(QAbstractButton* button, QWidget* scope, std::function<bool()> when) {
    defaultButtons_.push_back({scope ? scope : this, button, std::move(when)});
}

namespace {

// A text the user reads and copies: Enter in it computes nothing.
bool readOnlyText(const QWidget* w) {
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(w)) return area->isReadOnly();
    if (const auto* area = qobject_cast<const QTextEdit*>(w)) return area->isReadOnly();
    return false;
}

}  // namespace

void Window::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        // The innermost scope that holds the focused control decides; in a read-only text, only
        // that text.
        QWidget* focus = QApplication::focusWidget();
        const bool reference = focus && readOnlyText(focus);
        for (QWidget* w = focus ? focus : this; w; w = w->parentWidget()) {
            for (const DefaultButton& d : defaultButtons_) {
                if (d.scope != w || !d.button || !d.button->isEnabled()) continue;
                if (d.when && !d.when()) continue;
                d.button->click();
                event->accept();
                return;
            }
            if (w == this || reference) break;
        }
        if (reference) {
            event->accept();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void Window::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted()) emit closed();
}

void Window::showEvent(QShowEvent* event) {
    refuseFocusOutside(this);
    QWidget::showEvent(event);
    focusOnOpening(this);
}

namespace {

// Where a control refused the focus keeps its own focus policy.
const char* const OwnFocusPolicy = "varnukOwnFocusPolicy";

}  // namespace

bool outsideVisibleArea(const QWidget* control) {
    const QWidget* page = designedPage(control->window());
    // The window's own parts around its page (a scroll frame) are no controls.
    if (!page->isAncestorOf(control) || control->rect().isEmpty()) return false;
    // Positions only: a tab page that was never shown has no size of its own yet.
    const QRect area = designedPlace(control);
    return !area.intersects(page->rect());
}

void refuseFocusOutside(QWidget* window) {
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (control->isWindow()) continue;
        const QVariant own = control->property(OwnFocusPolicy);
        if (outsideVisibleArea(control)) {
            if (control->focusPolicy() != Qt::NoFocus && !own.isValid()) {
                control->setProperty(OwnFocusPolicy, static_cast<int>(control->focusPolicy()));
                control->setFocusPolicy(Qt::NoFocus);
            }
        } else if (own.isValid()) {
            control->setFocusPolicy(static_cast<Qt::FocusPolicy>(own.toInt()));
            control->setProperty(OwnFocusPolicy, QVariant());
        }
    }
}

WindowRegistry& WindowRegistry::instance() {
    static WindowRegistry registry;
    return registry;
}

void WindowRegistry::add(const QString& name, WindowFactory factory) {
    factories_[name] = std::move(factory);
}

bool WindowRegistry::has(const QString& name) const {
    return factories_.count(name) != 0;
}

QStringList WindowRegistry::names() const {
    QStringList result;
    for (const auto& entry : factories_) result << entry.first;
    return result;
}

Window* WindowRegistry::open(const QString& name) {
    auto it = factories_.find(name);
    if (it == factories_.end()) return nullptr;
    return open(name, it->second);
}

Window* WindowRegistry::create(const QString& name) {
    auto it = factories_.find(name);
    if (it == factories_.end()) return nullptr;
    return create(name, it->second);
}

Window* WindowRegistry::create(const QString& name, const WindowFactory& factory) {
    if (Window* existing = find(name)) return existing;
    Window* window = factory();
    instances_[name] = window;
    // A closed window is on its way to deletion: from its close on it no longer counts as open.
    QObject::connect(window, &Window::closed, window, [this, name, window] {
        auto it = instances_.find(name);
        if (it != instances_.end() && it->second == window) instances_.erase(it);
    });
    // The load step may stop like any handler; the window opens all the same.
    runGuarded(EventKind::Change, [window] { window->load(); });
    return window;
}

Window* WindowRegistry::open(const QString& name, const WindowFactory& factory) {
    Window* window = create(name, factory);
    window->show();
    // The offscreen platform of the tests cannot raise windows and says so on every call.
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) window->raise();
    window->activateWindow();
    return window;
}

Window* WindowRegistry::find(const QString& name) const {
    auto it = instances_.find(name);
    if (it == instances_.end()) return nullptr;
    return it->second.data();
}

std::vector<Window*> WindowRegistry::openWindows() const {
    std::vector<Window*> result;
    for (const auto& entry : instances_) {
        if (Window* w = find(entry.first)) result.push_back(w);
    }
    return result;
}

}  // namespace varnuk::ui
