#include "ui/window_helpers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "common/calculation_stop.h"
#include "common/checked.h"
#include "common/numbers.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/services.h"
#include "ui/window.h"

namespace varnuk::ui {

void selfFormatting(TextBox* box, const char* pattern) {
    const std::string format = pattern;
    auto busy = std::make_shared<bool>(false);
    // Whether a text the user typed still waits for its formatting: "1.5" typed key by key would
    // otherwise become "1.000", then "1.5.000" under the caret.
    auto waiting = std::make_shared<bool>(false);
    auto formatNow = [box, format, busy] {
        if (*busy) return;
        *busy = true;
        runGuarded(EventKind::Change, [&] {
            const QString formatted = QString::fromStdString(formatNumber(box->str(), format));
            if (formatted != box->text()) {
                // Keep the caret where it was, so that the user finds it where he left it.
                const int caret = box->cursorPosition();
                box->setText(formatted);
                box->setCursorPosition(std::min(caret, static_cast<int>(formatted.size())));
            }
        });
        *busy = false;
    };
    // The box's own change handler, connected when it was made, has told the user's edit by now.
    QObject::connect(box, &QLineEdit::textChanged, box, [box, waiting, formatNow] {
        const bool typed = box->isUserEdit();
        *waiting = typed;
        if (!typed) formatNow();
    });
    // The user leaves the box: focus out (a click on a button takes the focus first) or Enter.
    QObject::connect(box, &QLineEdit::editingFinished, box, [waiting, formatNow] {
        if (!*waiting) return;
        *waiting = false;
        formatNow();
    });
}

void selfFormatting(std::initializer_list<TextBox*> boxes, const char* pattern) {
    for (TextBox* box : boxes) selfFormatting(box, pattern);
}

void formatOwnText(TextBox* box, const char* pattern) {
    box->put(formatNumber(box->str(), pattern));
}

void formatOwnText(std::initializer_list<TextBox*> boxes, const char* pattern) {
    for (TextBox* box : boxes) formatOwnText(box, pattern);
}

void clearTab(QAbstractButton* button, std::vector<ClearItem> items) {
    std::vector<std::pair<QPointer<QWidget>, QString>> targets;
    for (const ClearItem& item : items) targets.emplace_back(item.box, item.text);
    onClick(button, [targets = std::move(targets)] {
        for (const auto& [box, text] : targets) {
            if (box) setTextOf(box, text.toStdString());
        }
    });
}

void clearTab(QAbstractButton* button, std::initializer_list<QWidget*> boxes) {
    std::vector<ClearItem> items;
    for (QWidget* box : boxes) items.push_back({box, QString()});
    clearTab(button, std::move(items));
}

void emptyAndStop(const std::vector<QWidget*>& boxes, const std::string& message) {
    for (QWidget* box : boxes) setTextOf(box, {});
    stopWith(message);
}

void printWindow(QAbstractButton* button, QWidget* window) {
    QPointer<QWidget> target(window);
    onClick(button, [target] {
        if (target) services().printer->print(target);
    });
}

double requireNumber(const QWidget* box, const std::string& message, Accept accept) {
    const std::optional<double> value = tryStrictNumber(textOf(box));
    if (!value || std::fabs(*value) >= LargestInput) stopWith(message);
    return accepted(*value, accept, message);
}

void requireNumbers(std::initializer_list<const QWidget*> boxes, const std::string& message, Accept accept) {
    for (const QWidget* box : boxes) requireNumber(box, message, accept);
}

double lenientRead(const QWidget* box, const std::string& message, Accept accept) {
    return accepted(lenientSize(textOf(box), message), accept, message);
}

float lenientReadSingle(const QWidget* box, const std::string& message, Accept accept) {
    // A size too small for single precision becomes 0 there, which is no size.
    const float value = toSingle(lenientRead(box, message, accept));
    accepted(value, accept, message);
    return value;
}

bool checkNumericInputs(std::initializer_list<const QWidget*> boxes, const QString& message, Accept accept) {
    try {
        requireNumbers(boxes, {}, accept);
    } catch (const CalculationStopped&) {
        showMessage(message);
        return false;
    }
    return true;
}

void writeNumber(QWidget* box, double value, const char* pattern) {
    setTextOf(box, pattern ? formatNumber(value, pattern) : defaultNumberText(value));
}

void writeNumber(QWidget* box, float value, const char* pattern) {
    setTextOf(box, pattern ? formatNumber(value, pattern) : defaultNumberText(value));
}

void writeSize(QWidget* box, double value, const char* pattern) {
    if (value < 0) return writeText(box, {});
    writeNumber(box, value, pattern);
}

void writeBlankLedSize(QWidget* box, double value) {
    writeText(box, value < 0 ? std::string() : blankLedNumberText(value));
}

void writeBlankLedSize(QWidget* box, float value) {
    writeText(box, value < 0 ? std::string() : blankLedNumberText(value));
}

void writeText(QWidget* box, const std::string& text) {
    setTextOf(box, text);
}

void liveResult(TextBox* input, TextBox* result, Accept accept, std::function<void(double)> show) {
    onChange(input, [=] {
        const std::optional<double> value = liveNumber(input->str());
        if (!value) return writeText(result, {});
        try {
            show(accepted(*value, accept));
        } catch (const CalculationStopped&) {
            writeText(result, {});
            throw;
        }
    });
}

int listRowLookup(const QListWidget* list, int rowCount) {
    const int last = rowCount - 1;
    for (int position = 0; position < last; ++position) {
        const QListWidgetItem* item = list->item(position);
        if (item && item->isSelected()) return position;
    }
    return last;
}

void showListRow(ListBox* list, std::vector<QWidget*> boxes, int rowCount, ListRowTexts rowTexts) {
    std::vector<QPointer<QWidget>> targets(boxes.begin(), boxes.end());
    QPointer<ListBox> source(list);
    auto show = [source, targets = std::move(targets), rowCount, rowTexts = std::move(rowTexts)] {
        // Only a selection is the user's pick: the list also moves its current row to the first item
        // when it takes the focus, without selecting it, and a deselection picks nothing.
        if (!source || source->selectedItems().isEmpty()) return;
        runGuarded(EventKind::Click, [&] {
            const std::vector<std::string> texts = rowTexts(listRowLookup(source, rowCount));
            for (std::size_t i = 0; i < targets.size() && i < texts.size(); ++i) {
                if (targets[i]) setTextOf(targets[i], texts[i]);
            }
        });
    };
    // The selection, not the current row, says what was picked: picking an item that is already
    // current changes the selection alone.
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, show);
    // A click on the item already picked shows its row again, over what the user typed.
    QObject::connect(list, &QListWidget::itemClicked, list, show);
    // Nothing is picked at opening: the row the list makes current when it takes the focus is not
    // selected.
    list->setCurrentIndex(QModelIndex());
}

std::optional<int> selectedListRow(const QListWidget* list) {
    std::optional<int> row;
    for (int position = 0; position < list->count(); ++position) {
        if (list->item(position)->isSelected()) row = position;
    }
    return row;
}

}  // namespace varnuk::ui
