#pragma once

// The keyboard rules every window follows: the Tab order of its pages, where the keyboard is when a
// window opens or a page is turned to, and how the arrow keys move the choice of an option group.

#include <QString>
#include <initializer_list>
#include <vector>

class QWidget;

namespace varnuk::ui {

class OptionButton;

// Tab order of a window or a tab page: panel by panel in reading order, each panel's inputs, then its
// own buttons; after all of them the result boxes. A panel is a frame, a tab page or the boxes standing
// on one drawing (a sketch's dimensions come before the density beside it). Panels that stand in
// clean rows, as in a grid, go row by row; else in clean columns, down the left column first (a page
// of two columns of frames of different heights). Loose boxes with a button beside frames form a
// column of their own where the page stands in such columns. A frame of buttons alone (a tab's
// command frame) holds buttons of its page. Inside a panel the controls go row by row, left to right;
// boxes stacked beside another box (a fraction after its whole inches) follow it, top to bottom. Where
// a panel's boxes stand in a column with one more box beside it (a length at the right of a column of
// sizes), Tab goes down the column first, as the user reads the labels, then to the box beside it.
//
// Three exceptions put what the user types first: a panel's boxes that hold a default (holdsDefault)
// come after its other boxes; a frame of options alone (a class) joins the panel of boxes before it,
// ahead of that panel's own buttons (or, with no such panel before it, the panel of boxes after it);
// and a helper panel (helperPanel) comes after everything else of its container, buttons included.
//
// Every focusable text box, combo box, list, option button and check box under `container` that is not
// in `results` counts as an input; push buttons and embedded packages are buttons. A read-only text (a
// reference the user selects and copies) not in `results` takes its place among the inputs where it
// stands, but is no box to type in. A panel that holds no input at all (a menu of launch buttons)
// takes its buttons and packages in reading order.
void readingTabOrder(QWidget* container, const std::vector<QWidget*>& results = {});

// The result boxes of a page for readingTabOrder: every text box and text area under `container`
// but its inputs.
std::vector<QWidget*> resultBoxes(QWidget* container, std::initializer_list<QWidget*> inputs = {});

// Whether readingTabOrder was told that the box is a result box.
bool isResultBox(const QWidget* box);

// Whether readingTabOrder has ordered a container that holds the control, so that the keyboard knows
// whether it is a result box.
bool inReadingOrder(const QWidget* control);

// Boxes that hold a default the user did not type (a density 7.85, a count of 1, a series): the
// keyboard starts elsewhere, and Tab reaches them after the other boxes of their panel, before its
// options and buttons. Marked before readingTabOrder runs.
void holdsDefault(std::initializer_list<QWidget*> boxes);

// A panel beside a page's main calculation that helps with one of its inputs (a best-wire frame, a
// converter): Tab reaches it after the calculation's inputs and buttons, and the keyboard starts in
// it only where the page has no other box. Marked before readingTabOrder runs.
void helperPanel(QWidget* panel);

// Where the keyboard enters `scope` (a window or a tab page): the first input box (text box or combo
// box, never a read-only text) in Tab order among those shown that is empty, holds no default and
// stands in no helper panel;
// where every such box holds a starting value, the first of them; where there is none, the first
// input box at all, else the first control that Tab reaches (an option group, a list, a button);
// never a result box or a tab bar. Null where nothing takes the focus.
QWidget* firstInput(QWidget* scope);

// Puts the keyboard into firstInput(scope) as Tab would: the text it holds is selected, so what the
// user types replaces it.
void focusFirstInput(QWidget* scope);

// A window that shows for the first time takes the keyboard in the first input of the page shown,
// unless its own code has already given the focus to a control it shows.
void focusOnOpening(QWidget* window);

// Option groups: the option buttons of one container. Tab stops at one option of each group, the
// checked one (the first where none is checked); the other options keep only their click focus.
void keepOneTabStop(const OptionButton* option);

// An arrow key on an option: the previous (step -1) or next (step 1) option of its group takes the
// focus and is clicked, as a mouse click would, wrapping round at the ends. Up and down go down the
// group's columns, left and right along its rows. False where the group has no other option.
bool moveOptionChoice(OptionButton* option, int step, bool alongRows);

}  // namespace varnuk::ui
