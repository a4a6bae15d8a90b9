#pragma once

// The small mechanisms that nearly every calculator window shares. A window lists its instances as
// data: which boxes, which pattern, which texts, which message.

#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/numbers.h"
#include "ui/keyboard.h"

class QAbstractButton;
class QListWidget;
class QWidget;

namespace varnuk::ui {

class ListBox;
class TextBox;
class Window;

// A result box that re-formats its own text with `pattern` on every change of its text by code, at
// once, so a handler reading it back gets the rounded text; a text that is not a number stays as it
// is. A text the user types is formatted when the user leaves the box (focus out, Enter, a click on
// a button), so typing "1.5" key by key shows "1.5" until then.
void selfFormatting(TextBox* box, const char* pattern);
void selfFormatting(std::initializer_list<TextBox*> boxes, const char* pattern);

// Re-formats the box's own text with `pattern`; a text that is not a number stays as it is.
void formatOwnText(TextBox* box, const char* pattern);
void formatOwnText(std::initializer_list<TextBox*> boxes, const char* pattern);

// A clear button: its click writes each text into its box, in order (most texts are empty).
struct ClearItem {
    QWidget* box;
    QString text;
};
void clearTab(QAbstractButton* button, std::vector<ClearItem> items);
// The same with every text empty.
void clearTab(QAbstractButton* button, std::initializer_list<QWidget*> boxes);

// A click that finds no data for its inputs (no table row, no gauge) ends here: it empties `boxes`,
// the results it does not give for these inputs, so that no earlier click's value stands beside them,
// then stops with `message`.
[[noreturn]] void emptyAndStop(const std::vector<QWidget*>& boxes, const std::string& message);

// A print button: its click prints the window's current image.
void printWindow(QAbstractButton* button, QWidget* window);

// Reading the boxes a click computes from; each stops the calculation with `message` where its box
// holds no number it accepts (the event guard shows it; an empty message lets the guard decide), at
// a magnitude of LargestInput or more, which is no size, count or density, and where the number is
// not what `accept` takes: a size of 0 or less, an amount below 0 (see Accept). Read every input of a
// click this way before its first write, so that a stop leaves the earlier click's results together.
//
// requireNumber: the whole text is one number, blanks around it allowed (strictNumber).
double requireNumber(const QWidget* box, const std::string& message = {}, Accept accept = Accept::AnyNumber);
// The same test for several boxes in order, before anything is read or written.
void requireNumbers(std::initializer_list<const QWidget*> boxes, const std::string& message = {},
                    Accept accept = Accept::AnyNumber);
// lenientRead: the click's form of a lenient read (lenientSize): one number with blanks around it and
// at most one unit after it; an empty box reads 0, which is no size. Change events read with
// liveNumber instead.
double lenientRead(const QWidget* box, const std::string& message = {}, Accept accept = Accept::AnyNumber);
// lenientRead held in single precision: the sizes of the panels and tabs whose results keep the
// rounding of single-precision sizes.
float lenientReadSingle(const QWidget* box, const std::string& message = {},
                        Accept accept = Accept::AnyNumber);

// The size of the thing computed, above 0: a diameter, pitch, threads per inch, module, count of
// starts or coils, a part's side, length, width or height, a density.
inline double requireSize(const QWidget* box, const std::string& message = {}) {
    return requireNumber(box, message, Accept::Size);
}
inline double lenientReadSize(const QWidget* box, const std::string& message = {}) {
    return lenientRead(box, message, Accept::Size);
}
inline float lenientReadSingleSize(const QWidget* box, const std::string& message = {}) {
    return lenientReadSingle(box, message, Accept::Size);
}
// An amount of work, 0 or more: a length to machine, a depth, an allowance, a feed, a speed, a count.
inline double requireAmount(const QWidget* box, const std::string& message = {}) {
    return requireNumber(box, message, Accept::Amount);
}
inline double lenientReadAmount(const QWidget* box, const std::string& message = {}) {
    return lenientRead(box, message, Accept::Amount);
}
inline float lenientReadSingleAmount(const QWidget* box, const std::string& message = {}) {
    return lenientReadSingle(box, message, Accept::Amount);
}

// The input test a compute button names: requireNumbers over its key boxes, showing `message` at the
// first box that fails and returning false; the handler then returns without computing.
bool checkNumericInputs(std::initializer_list<const QWidget*> boxes, const QString& message,
                        Accept accept = Accept::AnyNumber);

// Writing results. writeNumber writes the value's default text, or the value rounded with `pattern`;
// a value that is not finite stops the calculation instead of being written. writeText writes a
// text as it is. Both raise the box's change event when the text changes.
void writeNumber(QWidget* box, double value, const char* pattern = nullptr);
void writeNumber(QWidget* box, float value, const char* pattern = nullptr);
// A size, a weight, a time or a wire, as writeNumber writes it. One below 0 is none (sizes that do not
// fit together drove it there: a bore wider than the part, a wire thicker than the coil): its box is
// emptied instead, so that nothing is shown measuring or weighing less than nothing.
void writeSize(QWidget* box, double value, const char* pattern = nullptr);
// The same with the blank-led default text (blankLedNumberText) of a double or a single value.
void writeBlankLedSize(QWidget* box, double value);
void writeBlankLedSize(QWidget* box, float value);
void writeText(QWidget* box, const std::string& text);

// A live result (a converter, a best-wire box): on every change of `input`'s text, typed or written,
// its number (liveNumber) goes to `show`, which writes `result`. Where the text gives no number, a
// number `accept` does not take (a pitch of 0 or less for a best wire), or `show` stops, `result` is
// emptied, silently: a result never stands beside an input that no longer gives it.
void liveResult(TextBox* input, TextBox* result, Accept accept, std::function<void(double)> show);

// listRowLookup, the rule of every list-driven table: the table has one row per list item, in item
// order, and a row is found by the position of the selected item, never by its text (two items
// with the same text are two rows). Positions 0, 1, 2 ... are asked in ascending order and the
// first selected one gives its row; when none before the last is selected, the last row, the
// table's default branch, is used.
int listRowLookup(const QListWidget* list, int rowCount);

// The texts of table row `row`, one per output box, in the order of the boxes.
using ListRowTexts = std::function<std::vector<std::string>(int row)>;

// A list-driven table shown on the list's click: the click writes every text of the row that
// listRowLookup finds into its box, in order, each replacing the box's whole text. Nothing is read
// from the boxes and nothing is cleared first. The click is the user's pick: a change of the
// selection (mouse, keyboard or code) or a mouse click on an item; a move of the current row that
// selects nothing (the list taking the focus) is none.
void showListRow(ListBox* list, std::vector<QWidget*> boxes, int rowCount, ListRowTexts rowTexts);

// The form of the look-up that a compute button runs: every position is asked in ascending order
// and a later selected one overrides an earlier one; there is no default branch, so with no item
// selected there is no row and the caller's value keeps its starting value.
std::optional<int> selectedListRow(const QListWidget* list);

}  // namespace varnuk::ui
