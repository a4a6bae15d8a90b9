#pragma once

// The event guard: every handler runs inside it. A CalculationStopped ends the handler; what it has
// written stays and the window stays open. A stopped click shows the stop's own message, or
// "请输入参数" when it carries none; a stopped change event shows only a message the stop names.

#include <functional>

class QAbstractButton;

namespace varnuk::ui {

class TextBox;
class TextArea;
class ComboBox;
class ListBox;
class OptionButton;
class CheckBox;
class Label;
class EmbeddedPackage;

enum class EventKind { Click, Change };

using Handler = std::function<void()>;

void runGuarded(EventKind kind, const Handler& handler);

void onClick(QAbstractButton* button, Handler handler);
void onClick(Label* label, Handler handler);
void onDoubleClick(Label* label, Handler handler);
void onChange(TextBox* box, Handler handler);
void onChange(ComboBox* box, Handler handler);
void onChange(TextArea* box, Handler handler);
void onPick(ComboBox* box, Handler handler);
// The click of a list: the current row changes to a row the user chose (a row made current without
// being selected, as when the list takes the focus, is none).
void onRowChange(ListBox* list, Handler handler);
// The click of an option button: it fires when the option becomes selected.
void onSelect(OptionButton* option, Handler handler);

// How many handlers ended in an unexpected exception (a bug, not a calculation stop); the robustness
// sweep asserts there were none.
int unexpectedErrorCount();

}  // namespace varnuk::ui
