#include "ui/keyboard.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTextEdit>
#include <QVariant>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "ui/controls.h"
#include "ui/window.h"

namespace varnuk::ui {

namespace {

// Set by readingTabOrder on the boxes it was told are results, and on the containers it ordered.
const char* const ResultProperty = "varnukResultBox";
const char* const OrderedProperty = "varnukReadingOrder";
// Set by holdsDefault and helperPanel.
const char* const DefaultProperty = "varnukDefaultBox";
const char* const HelperProperty = "varnukHelperPanel";

enum class Role { None, Input, Button, Result };

// What a widget is to the keyboard; None for everything else, frames and pages among them.
Role roleOf(const QWidget* w) {
    if (qobject_cast<const EmbeddedPackage*>(w) || qobject_cast<const QPushButton*>(w)) return Role::Button;
    const bool control = qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
                         qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w) ||
                         qobject_cast<const QAbstractItemView*>(w) ||
                         qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
    if (!control) return Role::None;
    return isResultBox(w) ? Role::Result : Role::Input;
}

// A text nobody types into (a reference the user reads and copies) takes its place in the reading
// order, and is no box the keyboard starts in or that a panel's defaults follow.
bool isReadOnlyText(const QWidget* w) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(w)) return edit->isReadOnly();
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(w)) return area->isReadOnly();
    if (const auto* area = qobject_cast<const QTextEdit*>(w)) return area->isReadOnly();
    return false;
}

bool isTextInput(const QWidget* w) {
    const bool box = qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
                     qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w);
    return box && !isReadOnlyText(w);
}

bool isChoice(const QWidget* w) {
    return qobject_cast<const QRadioButton*>(w) || qobject_cast<const QCheckBox*>(w);
}

bool isDefaultBox(const QWidget* w) {
    return w->property(DefaultProperty).toBool();
}

bool isHelper(const QWidget* w) {
    return w->property(HelperProperty).toBool();
}

bool holdsText(const QWidget* w) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(w)) return !edit->text().isEmpty();
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) return !combo->currentText().isEmpty();
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(w)) return !area->toPlainText().isEmpty();
    if (const auto* area = qobject_cast<const QTextEdit*>(w)) return !area->toPlainText().isEmpty();
    return false;
}

// Which controls take part in an arrangement.
using Keep = std::function<bool(const QWidget*)>;

// One item of a panel in Tab order: a control, the boxes standing on one drawing, or a sub-panel;
// its rectangle in the panel's coordinates and its controls in order.
struct Item {
    QRect rect;
    std::vector<QWidget*> controls;
    bool holdsInputs = false;
    bool panel = false;
    bool button = false;
    // A panel whose inputs are option buttons and check boxes alone, with no button of its own (a
    // class frame beside the frame of the sizes).
    bool choicesOnly = false;
};

Item itemOf(QWidget* control) {
    return {control->geometry(), {control}, roleOf(control) == Role::Input, false, false};
}

// Rows of boxes are a box's height apart; controls whose tops differ by less than this stand on one row.
constexpr int SameRowPixels = 10;

bool readsBefore(const QPoint& a, const QPoint& b) {
    if (std::abs(a.y() - b.y()) >= SameRowPixels) return a.y() < b.y();
    return a.x() < b.x();
}

// Neighbours whose edges overlap by this much still stand apart (boxes laid a pixel into each other).
constexpr int TouchingPixels = 2;

// The items cut into rows (or columns): no item of one reaches into the next.
std::vector<std::vector<Item>> bands(std::vector<Item> items, bool rows) {
    auto from = [rows](const Item& i) { return rows ? i.rect.top() : i.rect.left(); };
    auto to = [rows](const Item& i) {
        return rows ? i.rect.top() + i.rect.height() : i.rect.left() + i.rect.width();
    };
    std::stable_sort(items.begin(), items.end(),
                     [&](const Item& a, const Item& b) { return from(a) < from(b); });
    std::vector<std::vector<Item>> result;
    int reach = 0;
    for (Item& item : items) {
        if (result.empty() || from(item) + TouchingPixels >= reach) {
            result.emplace_back();
            reach = to(item);
        } else {
            reach = std::max(reach, to(item));
        }
        result.back().push_back(std::move(item));
    }
    return result;
}

// Reading order by cuts: the items cut into rows, each row into columns, each column into rows again,
// until every group is one item (columns first where rowsFirst is false). Items that no straight cut
// parts, lying into each other, go by their top left corners.
void cutOrder(std::vector<Item> items, std::vector<Item>& out, bool rowsFirst = true);

// Whether each band of a cut is a clean row (or column) of panels: those side by side in it start and
// end together, as in a grid. A row cut through columns of panels of different heights is no row.
bool cleanCut(const std::vector<std::vector<Item>>& parts, bool rows) {
    for (const std::vector<Item>& part : parts) {
        for (const Item& item : part) {
            const QRect& first = part.front().rect;
            const int startGap = rows ? item.rect.top() - first.top() : item.rect.left() - first.left();
            const int endGap = rows ? item.rect.bottom() - first.bottom() : item.rect.right() - first.right();
            if (std::abs(startGap) >= SameRowPixels || std::abs(endGap) >= SameRowPixels) return false;
        }
    }
    return true;
}

// Panels go by rows where they stand in clean rows, else by columns where they stand in clean
// columns (a page of two columns of frames: the left column first), else as loose controls do.
void cutPanelOrder(std::vector<Item> items, std::vector<Item>& out) {
    if (items.size() > 1) {
        for (const bool rows : {true, false}) {
            std::vector<std::vector<Item>> parts = bands(items, rows);
            if (parts.size() < 2 || !cleanCut(parts, rows)) continue;
            for (std::vector<Item>& part : parts) cutPanelOrder(std::move(part), out);
            return;
        }
    }
    cutOrder(std::move(items), out);
}

// Panels as panels, controls as controls.
void readingOrder(std::vector<Item> items, std::vector<Item>& out) {
    const bool panelsOnly = std::all_of(items.begin(), items.end(), [](const Item& i) { return i.panel; });
    if (panelsOnly) {
        cutPanelOrder(std::move(items), out);
    } else {
        cutOrder(std::move(items), out);
    }
}

void cutOrder(std::vector<Item> items, std::vector<Item>& out, bool rowsFirst) {
    if (items.size() > 1) {
        for (const bool rows : {rowsFirst, !rowsFirst}) {
            std::vector<std::vector<Item>> parts = bands(items, rows);
            if (parts.size() < 2) continue;
            for (std::vector<Item>& part : parts) cutOrder(std::move(part), out, rowsFirst);
            return;
        }
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            return readsBefore(a.rect.topLeft(), b.rect.topLeft());
        });
    }
    for (Item& item : items) out.push_back(std::move(item));
}

// Boxes standing in a column with one box beside it (a length at the right of a column of sizes):
// the user reads the labels down the column, and the box beside it after them.
bool columnWithOneBeside(const std::vector<Item>& items) {
    const bool boxes = std::all_of(items.begin(), items.end(), [](const Item& i) {
        const QWidget* box = i.controls.front();
        return !i.panel && i.controls.size() == 1 && roleOf(box) == Role::Input && isTextInput(box);
    });
    if (items.size() < 3 || !boxes) return false;
    const std::vector<std::vector<Item>> columns = bands(items, false);
    if (columns.size() != 2 || (columns[0].size() == 1) == (columns[1].size() == 1)) return false;
    const std::vector<Item>& column = columns[0].size() == 1 ? columns[1] : columns[0];
    const Item& beside = columns[0].size() == 1 ? columns[0].front() : columns[1].front();
    const auto top = [](const Item& i) { return i.rect.top(); };
    const auto [highest, lowest] = std::minmax_element(
        column.begin(), column.end(), [&](const Item& a, const Item& b) { return top(a) < top(b); });
    return top(beside) > top(*highest) - SameRowPixels && top(beside) < top(*lowest) + SameRowPixels;
}

// A panel's inputs, then its own buttons. Where the panel stands in columns that each hold a frame or
// a sketch (loose boxes and a frame with their button beside another frame), each column is such a
// panel.
// A panel that holds no input at all (a menu of launch buttons) takes its buttons in reading order.
void inputsThenButtons(std::vector<Item> inputs, std::vector<Item> buttons, std::vector<Item>& out) {
    const auto isPanel = [](const Item& i) { return i.panel; };
    const bool mixed = std::any_of(inputs.begin(), inputs.end(), isPanel) &&
                       !std::all_of(inputs.begin(), inputs.end(), isPanel);
    if (mixed) {
        std::vector<Item> all = inputs;
        for (Item button : buttons) {
            button.button = true;
            all.push_back(std::move(button));
        }
        std::vector<std::vector<Item>> columns = bands(std::move(all), false);
        const bool framed = std::all_of(columns.begin(), columns.end(), [&](const std::vector<Item>& column) {
            return std::any_of(column.begin(), column.end(), isPanel);
        });
        if (columns.size() > 1 && framed) {
            for (std::vector<Item>& column : columns) {
                std::vector<Item> columnInputs, columnButtons;
                for (Item& item : column)
                    (item.button ? columnButtons : columnInputs).push_back(std::move(item));
                inputsThenButtons(std::move(columnInputs), std::move(columnButtons), out);
            }
            return;
        }
    }
    if (inputs.empty()) std::swap(inputs, buttons);
    if (columnWithOneBeside(inputs)) {
        cutOrder(std::move(inputs), out, false);
    } else {
        readingOrder(std::move(inputs), out);
    }
    readingOrder(std::move(buttons), out);
}

enum class Pass { InputsAndButtons, Results };

// The drawing that `control` stands on: the smallest one holding its centre.
const Drawing* drawingUnder(const QWidget* control, const std::vector<const Drawing*>& drawings) {
    const Drawing* found = nullptr;
    const QPoint centre = control->geometry().center();
    for (const Drawing* d : drawings) {
        const QRect area = d->geometry();
        if (!area.contains(centre)) continue;
        if (!found || area.width() * area.height() < found->width() * found->height()) found = d;
    }
    return found;
}

std::vector<QWidget*> controlsOf(const std::vector<Item>& items) {
    std::vector<QWidget*> controls;
    for (const Item& item : items)
        controls.insert(controls.end(), item.controls.begin(), item.controls.end());
    return controls;
}

// Where a panel's own buttons begin: after its inputs, at the end of its controls.
std::vector<QWidget*>::iterator ownButtons(std::vector<QWidget*>& controls) {
    auto at = controls.end();
    while (at != controls.begin() && roleOf(*(at - 1)) == Role::Button) --at;
    return at;
}

// A class frame (options alone) belongs to the boxes it is chosen with: its options join the nearest
// panel of boxes before it, ahead of that panel's own buttons (the buttons of a separate command frame
// follow every input anyway), or where no panel of boxes stands before it, the nearest one after it,
// so that the keyboard, which starts in the first box, reaches them before the buttons.
void joinChoices(std::vector<Item>& ordered) {
    const auto holdsBoxes = [](Item& item) {
        return item.panel && std::any_of(item.controls.begin(), ownButtons(item.controls), isTextInput);
    };
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        if (!ordered[i].choicesOnly) continue;
        std::size_t host = i;
        for (std::size_t j = i; j-- > 0;) {
            if (holdsBoxes(ordered[j])) {
                host = j;
                break;
            }
        }
        const bool before = host != i;
        for (std::size_t j = i + 1; !before && j < ordered.size(); ++j) {
            if (holdsBoxes(ordered[j])) {
                host = j;
                break;
            }
        }
        std::vector<QWidget*>& controls = ordered[host].controls;
        const auto buttons = ownButtons(controls);
        if (host == i || (before && buttons == controls.end())) continue;
        controls.insert(buttons, ordered[i].controls.begin(), ordered[i].controls.end());
        ordered.erase(ordered.begin() + static_cast<std::ptrdiff_t>(i--));
    }
}

// The boxes of `panel` that hold a default go after the last box of the panel that the user types,
// before the panel's buttons.
void defaultsAfterEntries(std::vector<QWidget*>& order, const QWidget* panel) {
    const auto isOwnDefault = [panel](const QWidget* w) {
        return w->parentWidget() == panel && isDefaultBox(w);
    };
    std::vector<QWidget*> defaults;
    std::copy_if(order.begin(), order.end(), std::back_inserter(defaults), isOwnDefault);
    if (defaults.empty()) return;
    std::vector<QWidget*> rest;
    std::remove_copy_if(order.begin(), order.end(), std::back_inserter(rest), isOwnDefault);
    const auto buttons =
        std::find_if(rest.begin(), rest.end(), [](const QWidget* w) { return roleOf(w) == Role::Button; });
    const auto typed = std::find_if(std::make_reverse_iterator(buttons), rest.rend(),
                                    [](const QWidget* w) { return isTextInput(w) && !isDefaultBox(w); });
    if (typed == rest.rend()) return;
    rest.insert(typed.base(), defaults.begin(), defaults.end());
    order = std::move(rest);
}

// The controls of `panel` that `pass` takes, in Tab order.
std::vector<QWidget*> arrange(QWidget* panel, Pass pass, const Keep& keep) {
    std::vector<Item> inner;    // loose controls, the boxes on each drawing, sub-panels
    std::vector<Item> buttons;  // the panel's own buttons
    std::vector<Item> helpers;  // panels that help with an input of the main calculation
    std::vector<const Drawing*> drawings;
    std::vector<QWidget*> loose;
    for (QObject* child : panel->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow() || qobject_cast<QTabBar*>(w)) continue;
        if (const auto* d = qobject_cast<const Drawing*>(w)) {
            drawings.push_back(d);
            continue;
        }
        const Role role = roleOf(w);
        if (role == Role::None) {
            std::vector<QWidget*> contents = arrange(w, pass, keep);
            if (contents.empty()) continue;
            const auto isInput = [](const QWidget* c) { return roleOf(c) == Role::Input; };
            const bool inputs = std::any_of(contents.begin(), contents.end(), isInput);
            Item item{w->geometry(), std::move(contents), inputs, true, false};
            item.choicesOnly = pass == Pass::InputsAndButtons &&
                               std::all_of(item.controls.begin(), item.controls.end(), [](const QWidget* c) {
                                   return roleOf(c) == Role::Input && isChoice(c);
                               });
            if (pass == Pass::InputsAndButtons && isHelper(w)) {
                helpers.push_back(std::move(item));
                continue;
            }
            // A frame of buttons alone (a tab's command frame) holds buttons of the page around it.
            (inputs || pass == Pass::Results ? inner : buttons).push_back(std::move(item));
            continue;
        }
        if (!keep(w)) continue;
        if (pass == Pass::Results ? role == Role::Result : role == Role::Input) loose.push_back(w);
        if (pass == Pass::InputsAndButtons && role == Role::Button) buttons.push_back(itemOf(w));
    }

    // The boxes standing on one drawing are one panel: a sketch's dimensions are typed before the
    // controls beside it.
    std::vector<std::vector<Item>> onDrawing(drawings.size());
    for (QWidget* w : loose) {
        const Drawing* d = drawingUnder(w, drawings);
        if (!d) {
            inner.push_back(itemOf(w));
            continue;
        }
        const auto at = std::find(drawings.begin(), drawings.end(), d) - drawings.begin();
        onDrawing[static_cast<std::size_t>(at)].push_back(itemOf(w));
    }
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        std::vector<Item>& boxes = onDrawing[i];
        if (boxes.empty()) continue;
        Item group;
        group.rect = drawings[i]->geometry();
        for (const Item& box : boxes) group.rect = group.rect.united(box.rect);
        group.holdsInputs = pass == Pass::InputsAndButtons;
        group.panel = true;
        std::vector<Item> ordered;
        cutOrder(std::move(boxes), ordered);
        group.controls = controlsOf(ordered);
        inner.push_back(std::move(group));
    }

    std::vector<Item> ordered;
    inputsThenButtons(std::move(inner), std::move(buttons), ordered);
    if (pass == Pass::Results) return controlsOf(ordered);
    joinChoices(ordered);
    std::vector<QWidget*> out = controlsOf(ordered);
    defaultsAfterEntries(out, panel);
    // A helper comes after the calculation it helps with, buttons and all.
    std::vector<Item> helping;
    readingOrder(std::move(helpers), helping);
    const std::vector<QWidget*> helperControls = controlsOf(helping);
    out.insert(out.end(), helperControls.begin(), helperControls.end());
    return out;
}

bool takesFocus(const QWidget* w) {
    return w->focusPolicy() != Qt::NoFocus;
}

std::vector<OptionButton*> optionGroup(const QWidget* option) {
    std::vector<OptionButton*> group;
    const QWidget* parent = option->parentWidget();
    if (!parent) return group;
    for (QObject* child : parent->children()) {
        auto* b = qobject_cast<OptionButton*>(child);
        if (b && b->autoExclusive()) group.push_back(b);
    }
    return group;
}

// The options of a group that the keyboard can reach, in order along rows or down columns.
std::vector<OptionButton*> reachableOptions(const QWidget* option, bool alongRows) {
    std::vector<Item> items;
    for (OptionButton* b : optionGroup(option)) {
        if (b->isEnabled() && !b->isHidden() && takesFocus(b)) items.push_back(itemOf(b));
    }
    std::vector<Item> ordered;
    cutOrder(std::move(items), ordered, alongRows);
    std::vector<OptionButton*> result;
    for (QWidget* w : controlsOf(ordered)) result.push_back(static_cast<OptionButton*>(w));
    return result;
}

}  // namespace

void readingTabOrder(QWidget* container, const std::vector<QWidget*>& results) {
    // A window's frames stand on its designed page, inside its scroll frame where it has one.
    container = designedPage(container);
    container->setProperty(OrderedProperty, true);
    for (QWidget* box : results) {
        if (box) box->setProperty(ResultProperty, true);
    }
    std::vector<QWidget*> order = arrange(container, Pass::InputsAndButtons, takesFocus);
    const std::vector<QWidget*> outputs = arrange(container, Pass::Results, takesFocus);
    order.insert(order.end(), outputs.begin(), outputs.end());
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

std::vector<QWidget*> resultBoxes(QWidget* container, std::initializer_list<QWidget*> inputs) {
    std::vector<QWidget*> results;
    for (QWidget* box : container->findChildren<QWidget*>()) {
        const bool text = qobject_cast<TextBox*>(box) || qobject_cast<TextArea*>(box);
        if (text && std::find(inputs.begin(), inputs.end(), box) == inputs.end()) results.push_back(box);
    }
    return results;
}

bool isResultBox(const QWidget* box) {
    return box->property(ResultProperty).toBool();
}

void holdsDefault(std::initializer_list<QWidget*> boxes) {
    for (QWidget* box : boxes) box->setProperty(DefaultProperty, true);
}

void helperPanel(QWidget* panel) {
    panel->setProperty(HelperProperty, true);
}

bool inReadingOrder(const QWidget* control) {
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        if (w->property(OrderedProperty).toBool()) return true;
    }
    return false;
}

QWidget* firstInput(QWidget* scope) {
    const QWidget* window = scope->window();
    const Keep reachable = [window](const QWidget* w) {
        return (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled() && w->isVisibleTo(window);
    };
    const std::vector<QWidget*> order = arrange(scope, Pass::InputsAndButtons, reachable);
    const auto inHelper = [scope](const QWidget* w) {
        for (const QWidget* p = w->parentWidget(); p && p != scope; p = p->parentWidget()) {
            if (isHelper(p)) return true;
        }
        return false;
    };
    const auto ownBox = [&](const QWidget* w) { return isTextInput(w) && !isDefaultBox(w) && !inHelper(w); };
    // An empty box of the main calculation; where every one holds a starting value (dimensions all
    // "0"), its first; then whatever box there is.
    const std::function<bool(const QWidget*)> preferences[] = {
        [&](const QWidget* w) { return ownBox(w) && !holdsText(w); },
        ownBox,
        isTextInput,
    };
    for (const auto& preferred : preferences) {
        const auto box = std::find_if(order.begin(), order.end(), preferred);
        if (box != order.end()) return *box;
    }
    return order.empty() ? nullptr : order.front();
}

void focusFirstInput(QWidget* scope) {
    QWidget* target = firstInput(scope);
    if (!target) return;
    target->setFocus(Qt::TabFocusReason);
    // The focus frame shows at once, as after Tab, so the user sees where Enter or Space goes.
    target->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    // A window that is not active yet gets the focus later, for a reason that selects nothing.
    if (auto* edit = qobject_cast<QLineEdit*>(target)) {
        edit->selectAll();
    } else if (auto* combo = qobject_cast<QComboBox*>(target); combo && combo->lineEdit()) {
        combo->lineEdit()->selectAll();
    }
}

void focusOnOpening(QWidget* window) {
    const QWidget* current = window->focusWidget();
    if (current && current != window && current->isVisibleTo(window)) return;
    focusFirstInput(window);
}

void keepOneTabStop(const OptionButton* option) {
    const std::vector<OptionButton*> group = optionGroup(option);
    const std::vector<OptionButton*> reachable = reachableOptions(option, true);
    const OptionButton* stop = reachable.empty() ? nullptr : reachable.front();
    for (const OptionButton* b : reachable) {
        if (b->isChecked()) stop = b;
    }
    for (OptionButton* b : group) {
        if (!takesFocus(b)) continue;
        const int policy = b == stop ? (b->focusPolicy() | Qt::TabFocus) : (b->focusPolicy() & ~Qt::TabFocus);
        b->setFocusPolicy(static_cast<Qt::FocusPolicy>(policy));
    }
}

bool moveOptionChoice(OptionButton* option, int step, bool alongRows) {
    const std::vector<OptionButton*> group = reachableOptions(option, alongRows);
    const auto at = std::find(group.begin(), group.end(), option);
    if (group.size() < 2 || at == group.end()) return false;
    const auto count = static_cast<int>(group.size());
    const int index = (static_cast<int>(at - group.begin()) + step % count + count) % count;
    OptionButton* next = group[static_cast<std::size_t>(index)];
    next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    next->click();
    return true;
}

}  // namespace varnuk::ui
