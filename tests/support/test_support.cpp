#include "test_support.h"

#include <qpa/qwindowsysteminterface.h>
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <vector>

#include "ui/window.h"

namespace varnuk::test {

void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void turnWheel(QWidget* control, int notches) {
    QWidget* window = control->window();
    QWindow* handle = window->windowHandle();
    // The window system speaks in device pixels.
    const qreal ratio = handle->devicePixelRatio();
    const QPoint centre = control->rect().center();
    QWindowSystemInterface::handleWheelEvent(handle, QPointF(control->mapTo(window, centre)) * ratio,
                                             QPointF(control->mapToGlobal(centre)) * ratio, QPoint(),
                                             QPoint(0, 120 * notches));
    QCoreApplication::processEvents();
}

void closeAllWindows() {
    std::vector<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (!widget->parentWidget()) windows.emplace_back(widget);
    }
    for (const auto& window : windows) {
        if (window) window->close();
    }
    for (const auto& window : windows) {
        if (window && qobject_cast<ui::Window*>(window.data())) window->deleteLater();
    }
    settle();
}

}  // namespace varnuk::test
