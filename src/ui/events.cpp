#include "ui/events.h"

#include <QAbstractButton>
#include <QtDebug>
#include <exception>

#include "common/calculation_stop.h"
#include "ui/controls.h"
#include "ui/services.h"

namespace varnuk::ui {

namespace {

int unexpectedErrors = 0;

const QString DefaultStopMessage = QStringLiteral("请输入参数");

}  // namespace

void runGuarded(EventKind kind, const Handler& handler) {
    try {
        handler();
    } catch (const CalculationStopped& stop) {
        if (!stop.message().empty()) {
            showMessage(QString::fromStdString(stop.message()));
        } else if (kind == EventKind::Click) {
            showMessage(DefaultStopMessage);
        }
    } catch (const std::exception& error) {
        // A fault of ours, not of the input: keep the window alive and say so on the console.
        ++unexpectedErrors;
        qWarning("handler failed: %s", error.what());
        if (kind == EventKind::Click) showMessage(DefaultStopMessage);
    }
}

int unexpectedErrorCount() {
    return unexpectedErrors;
}

void onClick(QAbstractButton* button, Handler handler) {
    QObject::connect(button, &QAbstractButton::clicked, button,
                     [h = std::move(handler)] { runGuarded(EventKind::Click, h); });
}

void onClick(Label* label, Handler handler) {
    QObject::connect(label, &Label::clicked, label,
                     [h = std::move(handler)] { runGuarded(EventKind::Click, h); });
}

void onDoubleClick(Label* label, Handler handler) {
    QObject::connect(label, &Label::doubleClicked, label,
                     [h = std::move(handler)] { runGuarded(EventKind::Click, h); });
}

void onChange(TextBox* box, Handler handler) {
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [h = std::move(handler)] { runGuarded(EventKind::Change, h); });
}

void onChange(ComboBox* box, Handler handler) {
    QObject::connect(box, &QComboBox::editTextChanged, box,
                     [h = std::move(handler)] { runGuarded(EventKind::Change, h); });
}

void onChange(TextArea* box, Handler handler) {
    QObject::connect(box, &QPlainTextEdit::textChanged, box,
                     [h = std::move(handler)] { runGuarded(EventKind::Change, h); });
}

void onPick(ComboBox* box, Handler handler) {
    QObject::connect(box, &ComboBox::picked, box,
                     [h = std::move(handler)] { runGuarded(EventKind::Click, h); });
}

void onRowChange(ListBox* list, Handler handler) {
    // A row made current without being chosen (the list taking the focus) is no click.
    QObject::connect(list, &QListWidget::currentRowChanged, list, [list, h = std::move(handler)](int row) {
        if (row >= 0 && list->item(row)->isSelected()) runGuarded(EventKind::Click, h);
    });
}

void onSelect(OptionButton* option, Handler handler) {
    QObject::connect(option, &QAbstractButton::toggled, option, [h = std::move(handler)](bool checked) {
        if (checked) runGuarded(EventKind::Click, h);
    });
}

}  // namespace varnuk::ui
