/*
 * Drives the window controls the way a user and the program do, by simulated keys, clicks and
 * wheel turns and by direct writes, then checks text, caret, selection, font and focus. Most tests
 * build their own Window, place controls in it through factory functions that take a parent, a
 * name and a rectangle, and attach lambdas or signal spies that count or record what fires. Where
 * real keyboard focus matters, the window is shown and made active first, since Qt gives the
 * application focus only to a widget of the active window. A few tests render a widget or drawing
 * into an image and read its pixels instead. A QApplication must exist before any of them runs.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "common/calculation_stop.h"
#include "test_support.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/window.h"

namespace varnuk::ui {
namespace {

TEST(TextBoxChange, FiresOnEveryChangeTypedOrWrittenButNotForAnEqualText) {
    Window window(QStringLiteral("TestWindow"), QStringLiteral("t"), 3000, 2000);
    TextBox* box = textBox(&window, QStringLiteral("Text1"), {0, 0, 1000, 300});
    int changes = 0;
    onChange(box, [&] { ++changes; });
    // The count runs 1, 1, 3, 4: the first write changes an empty box, the second writes an equal
    // text and fires nothing, the two typed keys fire once each, and clearing the box is a change
    // like the others.
    box->put("12");
    EXPECT_EQ(changes, 1);
    box->put("12");
    EXPECT_EQ(changes, 1);
    QTest::keyClicks(box, "34");
    EXPECT_EQ(changes, 3);
    box->put("");
    EXPECT_EQ(changes, 4);
}

TEST(TextBoxLength, TheUserTypesAtMost64CharactersButATextWrittenByCodeIsNeverCut) {
    Window window(QStringLiteral("TestWindow"), QStringLiteral("t"), 3000, 2000);
    TextBox* box = textBox(&window, QStringLiteral("Text1"), {0, 0, 1000, 300});
    // Six keys more than the limit, so the last six are dropped.
    QTest::keyClicks(box, QString(70, QLatin1Char('9')));
    EXPECT_EQ(box->text().size(), 64);

    // Far above both the typing limit of 64 and QLineEdit's default maximum of 32767, so the write
    // stays whole only if the box's maximum gives way to it.
    const std::string digits(100000, '9');
    box->put(digits);
    EXPECT_EQ(box->str().size(), digits.size());
    // A short write after the huge one must bring the typing limit back: 2 characters written plus
    // 62 of the 70 keys make 64.
    box->put("12");
    QTest::keyClicks(box, QString(70, QLatin1Char('9')));
    EXPECT_EQ(box->text().size(), 64);
}

TEST(TextBoxLength, ANewLimitKeepsTheCaretWhereTheUserTypes) {
    Window window(QStringLiteral("TestWindow"), QStringLiteral("t"), 3000, 2000);
    TextBox* box = textBox(&window, QStringLiteral("Text1"), {0, 0, 1000, 300});
    box->put(std::string(80, '1'));
    box->setFocus();
    // Delete at position 3 removes the fourth character and leaves 79, still above 64, yet the
    // next key must be accepted and land behind the third "1". If the changing limit moved the
    // caret, the first five characters would read "21111" (caret at the start) or "11111" (caret
    // at the end) instead of "11121".
    box->setCursorPosition(3);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, "2");
    EXPECT_EQ(box->text().left(5), QStringLiteral("11121"));
}

TEST(ComboBoxLength, TheUserTypesAtMost64CharactersButPicksAndWritesAreWhole) {
    Window window(QStringLiteral("TestWindow"), QStringLiteral("t"), 3000, 2000);
    const QString longItem(80, QLatin1Char('x'));
    ComboBox* combo = comboBox(&window, QStringLiteral("Combo1"), {0, 0, 600, 300}, {"3", longItem});
    QTest::keyClicks(combo->lineEdit(), QString(70, QLatin1Char('9')));
    EXPECT_LE(combo->currentText().size(), longItem.size());
    // Picks go by zero-based index, so this is the 80-character item, shown whole although it is
    // longer than a user may type.
    combo->pick(1);
    EXPECT_EQ(combo->currentText(), longItem);
    // Longer than the typing limit and than the longest item, so neither may cut what code writes.
    combo->put(std::string(100, '7'));
    EXPECT_EQ(combo->currentText().size(), 100);
}

TEST(TextAreaLength, TheUserTypesOrPastesUpTo4000CharactersOrTheLengthWrittenByCode) {
    Window window(QStringLiteral("TestWindow"), QStringLiteral("t"), 3000, 2000);
    TextArea* area = textArea(&window, QStringLiteral("Text1"), {0, 0, 2000, 1000});
    // Room for two more: "b" and "c" bring the text to 4000 and "d" is refused.
    area->put(std::string(3998, 'a'));
    area->moveCursor(QTextCursor::End);
    QTest::keyClicks(area, "bcd");
    EXPECT_EQ(area->toPlainText().size(), 4000);
    // A text written above 4000 becomes its own limit: nothing is cut, but not one more key goes
    // in.
    area->put(std::string(5000, 'a'));
    area->moveCursor(QTextCursor::End);
    QTest::keyClicks(area, "b");
    EXPECT_EQ(area->toPlainText().size(), 5000);
    // A paste fills the room that is left and no more.
    area->put("");
    // The empty write above also takes the limit back from 5000 to 4000, so 4000 of the 6000
    // pasted characters go in.
    QApplication::clipboard()->setText(QString(6000, QLatin1Char('c')));
    area->paste();
    EXPECT_EQ(area->toPlainText().size(), 4000);
}

TEST(TextBoxFit, AFullBoxKeepsTakingKeysAndFitsWhatItShows) {
    Window window(QStringLiteral("TestWindow"), QStringLiteral("t"), 3000, 2000);
    TextBox* box = textBox(&window, QStringLiteral("Text1"), {0, 0, 690, 285});
    window.show();
    box->setFocus();
    QTest::keyClicks(box, QString(64, QLatin1Char('9')));
    // The box is at its limit of 64. Each round frees one place and fills it again: the first
    // replaces the last 9 by an 8, the others replace that 8 by another. A box that stayed closed
    // once full would end with 63 characters or fewer.
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_8);
    }
    EXPECT_EQ(box->text(), QString(63, QLatin1Char('9')) + QLatin1Char('8'));
    // QFont() is the application's default font; 64 digits in so narrow a box must have made the
    // text smaller than that.
    EXPECT_LT(box->font().pointSizeF(), QFont().pointSizeF());
}

TEST(ComboBoxText, LoadStepSetsTheTextWithoutSelectingAnItem) {
    Window window(QStringLiteral("TestWindow"), QStringLiteral("t"), 3000, 2000);
    ComboBox* combo = comboBox(&window, QStringLiteral("Combo1"), {0, 0, 1000, 300}, {"3", "4", "6"});
    // Having items does not give the combo a text: it starts empty until something is written or
    // picked.
    EXPECT_EQ(combo->str(), "");
    combo->put("6");
    EXPECT_EQ(combo->str(), "6");
    // A text that matches no item is shown as written and is not added to the list, so the count
    // stays 3.
    combo->put("x");
    EXPECT_EQ(combo->str(), "x");
    EXPECT_EQ(combo->count(), 3);

    int picks = 0;
    // Attached after the writes above, so the single pick is what it counts.
    onPick(combo, [&] { ++picks; });
    combo->pick(1);
    EXPECT_EQ(combo->str(), "4");
    EXPECT_EQ(picks, 1);
}

TEST(ListBoxClick, FiresOnEveryChangeOfTheCurrentRow) {
    Window window(QStringLiteral("TestWindow"), QStringLiteral("t"), 3000, 2000);
    ListBox* list = listBox(&window, QStringLiteral("List1"), {0, 0, 1000, 1000}, {"a", "b", "c"});
    std::vector<int> rows;
    // The handler reads the row from the list itself, which proves the list has already moved on
    // when the handler runs.
    onRowChange(list, [&] { rows.push_back(list->currentRow()); });
    // A row set by code fires just as the Down key does: first row 1, then row 2.
    list->setCurrentRow(1);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(rows, (std::vector<int>{1, 2}));
}

// The focus shows the keyboard's row, the first, without choosing it.
TEST(ListBoxClick, TakingTheFocusMarksTheFirstRowAndChoosesNone) {
    Window window(QStringLiteral("TestWindow"), QStringLiteral("t"), 3000, 2000);
    ListBox* list = listBox(&window, QStringLiteral("List1"), {0, 0, 1000, 1000}, {"a", "b"});
    int clicks = 0;
    onRowChange(list, [&] { ++clicks; });
    window.show();
    QApplication::setActiveWindow(&window);
    list->setFocus(Qt::TabFocusReason);
    // Lets anything the focus change has queued run before the state is read.
    QApplication::processEvents();
    EXPECT_EQ(list->currentRow(), 0);
    // Qt keeps the current row and the selection apart: row 0 is current here, nothing is
    // selected, and the handler has not been told of a change.
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(clicks, 0);
}

TEST(OptionButtons, AreExclusivePerContainerAndFireWhenSelected) {
    Window window(QStringLiteral("TestWindow"), QStringLiteral("t"), 6000, 2000);
    Frame* left = frame(&window, QStringLiteral("Frame1"), QString(), {0, 0, 3000, 2000});
    Frame* right = frame(&window, QStringLiteral("Frame2"), QString(), {3000, 0, 3000, 2000});
    OptionButton* a = optionButton(left, QStringLiteral("OpA"), "A", {100, 300, 800, 300}, true);
    OptionButton* b = optionButton(left, QStringLiteral("OpB"), "B", {100, 700, 800, 300});
    OptionButton* c = optionButton(right, QStringLiteral("OpC"), "C", {100, 300, 800, 300}, true);
    int selections = 0;
    onSelect(b, [&] { ++selections; });
    // B takes the choice from A, its neighbour in the same frame. C keeps its own because it
    // stands in the other frame.
    b->click();
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(b->isChecked());
    EXPECT_TRUE(c->isChecked());
    EXPECT_EQ(selections, 1);
    // Clicking the option that is already chosen leaves it chosen and fires nothing, so the count
    // stays 1.
    b->click();
    EXPECT_EQ(selections, 1);
}

TEST(EventGuard, StopsClicksWithTheirMessageAndChangesSilently) {
    test::RecordingServices services;
    // Four stops give three messages. A stop without a text of its own shows the general request
    // after a click and nothing after a change, while a stop that carries a text shows it in both
    // cases. The log therefore holds the first, third and fourth run, in that order.
    runGuarded(EventKind::Click, [] { throw CalculationStopped(); });
    runGuarded(EventKind::Change, [] { throw CalculationStopped(); });
    runGuarded(EventKind::Click, [] { stopWith("螺纹无参数"); });
    runGuarded(EventKind::Change, [] { stopWith("螺纹无参数"); });
    ASSERT_EQ(services.messages.log.size(), 3u);
    EXPECT_EQ(services.messages.log[0].text, QStringLiteral("请输入参数"));
    EXPECT_EQ(services.messages.log[0].title, QStringLiteral("Varnuk"));
    EXPECT_EQ(services.messages.log[1].text, QStringLiteral("螺纹无参数"));
    EXPECT_EQ(services.messages.log[2].text, QStringLiteral("螺纹无参数"));
}

TEST(EventGuard, KeepsWhatWasWrittenBeforeTheStop) {
    // Takes the message that the stopped click raises, so it has to exist before the click.
    test::RecordingServices services;
    Window window(QStringLiteral("TestWindow"), QStringLiteral("t"), 3000, 2000);
    TextBox* first = textBox(&window, QStringLiteral("Text1"), {0, 0, 1000, 300});
    TextBox* second = textBox(&window, QStringLiteral("Text2"), {0, 400, 1000, 300}, QStringLiteral("old"));
    CommandButton* compute = button(&window, QStringLiteral("Command1"), "go", {0, 800, 1000, 400});
    // The throw leaves the handler between the two writes. The guard ends the event there and
    // rolls nothing back, so the first box keeps "1" and the second its "old".
    onClick(compute, [&] {
        first->put("1");
        throw CalculationStopped();
        second->put("2");
    });
    compute->click();
    EXPECT_EQ(first->str(), "1");
    EXPECT_EQ(second->str(), "old");
}

TEST(DefaultButtons, EnterPressesTheButtonOfTheInnermostScopeHoldingTheFocus) {
    Window window(QStringLiteral("TestWindow"), QStringLiteral("t"), 6000, 3000);
    Frame* inner = frame(&window, QStringLiteral("Frame1"), QString(), {0, 0, 3000, 2000});
    TextBox* inside = textBox(inner, QStringLiteral("Text1"), {100, 300, 1000, 300});
    TextBox* outside = textBox(&window, QStringLiteral("Text2"), {3200, 300, 1000, 300});
    CommandButton* frameButton = button(inner, QStringLiteral("Command1"), "a", {100, 800, 1000, 400});
    CommandButton* windowButton = button(&window, QStringLiteral("Command2"), "b", {3200, 800, 1000, 400});
    // Without a scope the button serves the whole window; with one it serves the controls inside
    // that frame, and the narrower scope wins.
    window.setDefaultButton(windowButton);
    window.setDefaultButton(frameButton, inner);
    QSignalSpy frameClicks(frameButton, &QAbstractButton::clicked);
    QSignalSpy windowClicks(windowButton, &QAbstractButton::clicked);
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);

    inside->setFocus();
    QTest::keyClick(inside, Qt::Key_Return);
    // Both scopes hold this box, but one Enter presses one button: the window's default must not
    // fire as well.
    EXPECT_EQ(frameClicks.count(), 1);
    EXPECT_EQ(windowClicks.count(), 0);

    outside->setFocus();
    // Return and Enter are different key codes in Qt, and both have to press the default button.
    QTest::keyClick(outside, Qt::Key_Enter);
    EXPECT_EQ(frameClicks.count(), 1);
    EXPECT_EQ(windowClicks.count(), 1);
}

// In a window that does not scroll, a wheel turned over a combo that does not have the keyboard
// changes nothing and leaves the keyboard where it is; with the keyboard the combo takes the wheel.
TEST(ComboBoxWheel, OnlyTheComboThatHasTheKeyboardTakesTheWheel) {
    Window window(QStringLiteral("TestWindow"), QStringLiteral("t"), 6000, 3000);
    TextBox* box = textBox(&window, QStringLiteral("Text1"), {100, 100, 1000, 300});
    ComboBox* editable =
        comboBox(&window, QStringLiteral("Combo1"), {100, 600, 1000, 300}, {"0.118", "0.142"});
    // The last argument makes a combo without free typing, which starts on its first item, so both
    // kinds go through the same steps below.
    ComboBox* choice =
        comboBox(&window, QStringLiteral("Combo2"), {100, 1100, 1000, 300}, {"C6140", "C630"}, false);
    editable->put("0.118");
    window.show();
    QApplication::setActiveWindow(&window);
    test::settle();

    for (ComboBox* combo : {editable, choice}) {
        SCOPED_TRACE(combo->objectName().toStdString());
        box->setFocus();
        // The turns do not add up to zero. A combo that took them would not come back to where it
        // began: the second one would end on "C630".
        for (const int notches : {-2, 2, -1}) test::turnWheel(combo, notches);
        EXPECT_EQ(QApplication::focusWidget(), box);
        EXPECT_EQ(combo->currentText(),
                  combo == editable ? QStringLiteral("0.118") : QStringLiteral("C6140"));

        combo->setFocus();
        const int before = combo->currentIndex();
        // Turns towards a neighbour that exists: down from the first item or from no item,
        // otherwise up. With two items, a turn past an end would change nothing and the check
        // would fail for the wrong reason.
        test::turnWheel(combo, before <= 0 ? -1 : 1);
        EXPECT_NE(combo->currentIndex(), before);
    }
}

// Typing the start of an item completes it in the edit line; one Enter takes the completed text and
// presses the default button, as in a plain box.
TEST(ComboBoxEnter, OneEnterTakesTheCompletionAndPressesTheDefaultButton) {
    Window window(QStringLiteral("TestWindow"), QStringLiteral("t"), 6000, 3000);
    ComboBox* wire = comboBox(&window, QStringLiteral("txtd01"), {100, 100, 1000, 300}, {"2.311", "2.595"});
    CommandButton* compute = button(&window, QStringLiteral("Command1"), "c", {100, 600, 1000, 400});
    window.setDefaultButton(compute);
    QStringList computed;
    // Records the text as it stands when the button fires, which shows that the completion was
    // taken before the calculation ran, and how many times it ran.
    onClick(compute, [&] { computed << wire->currentText(); });
    window.show();
    QApplication::setActiveWindow(&window);

    wire->setFocus();
    // The keys go to the widget that really holds the keyboard, because an editable combo passes
    // its focus on to its line edit.
    QTest::keyClicks(QApplication::focusWidget(), "2.59");
    // "2.59" fits the second item alone, so the missing "5" is filled in. Without this the Enter
    // below would prove nothing, hence the ASSERT.
    ASSERT_EQ(wire->currentText(), QStringLiteral("2.595"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(computed, QStringList{QStringLiteral("2.595")});
    // A text no item completes goes as typed.
    wire->lineEdit()->clear();
    // No item starts with "2.6", so Enter leaves the text alone. The list grows by one entry, so
    // this Enter too presses the button once.
    QTest::keyClicks(QApplication::focusWidget(), "2.6");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(computed, (QStringList{QStringLiteral("2.595"), QStringLiteral("2.6")}));
}

// A reference text: no key or paste changes it, code still writes it, the user selects and copies it,
// and Enter in it presses the default button around it.
TEST(TextAreaReadOnly, NoKeyChangesAReferenceTextAndItStillCopies) {
    Window window(QStringLiteral("TestWindow"), QStringLiteral("t"), 6000, 3000);
    TextArea* area =
        textArea(&window, QStringLiteral("T1"), {100, 100, 3000, 1200}, QStringLiteral("UNC 1/4-20"));
    area->makeReadOnly();
    CommandButton* next = button(&window, QStringLiteral("Command1"), "n", {100, 1500, 1000, 400});
    // The scope is the text area itself, so Enter in it has a button to press.
    window.setDefaultButton(next, area);
    QSignalSpy clicks(next, &QAbstractButton::clicked);
    window.show();
    QApplication::setActiveWindow(&window);

    area->setFocus();
    QApplication::clipboard()->setText(QStringLiteral("pasted"));
    QTest::keyClicks(area, "X 1");
    // The Return among these keys is the one that presses the button, which accounts for the
    // single click counted below.
    for (const Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Return}) QTest::keyClick(area, key);
    QTest::keyClick(area, Qt::Key_V, Qt::ControlModifier);
    // Selects the whole text first, so that the cut which follows would empty the area if it were
    // allowed.
    QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(area, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(area->toPlainText(), QStringLiteral("UNC 1/4-20"));
    EXPECT_EQ(clicks.count(), 1);

    // Home drops the selection of the whole text and goes to the line's start; two steps with
    // Shift then select "UN".
    QTest::keyClick(area, Qt::Key_Home);
    QTest::keyClick(area, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(area, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(area, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("UN"));
    area->put("UNF 1/4-28");
    EXPECT_EQ(area->toPlainText(), QStringLiteral("UNF 1/4-28"));
}

// A written box shows its text from the first character; the user's typing keeps its caret.
class TextBoxCaretTest : public ::testing::Test {
  protected:
    TextBoxCaretTest() : window(QStringLiteral("TestWindow"), QStringLiteral("t"), 6000, 3000) {
        box = textBox(&window, QStringLiteral("Text1"), {0, 0, 600, 300});
        other = textBox(&window, QStringLiteral("Text2"), {0, 400, 600, 300});
    }
    // Declared before the pointers because the boxes are its children: Qt deletes them with the
    // window, and the fixture must not.
    Window window;
    TextBox* box;
    TextBox* other;
    // Long enough that the caret's place decides which part a narrow box shows.
    const QString longValue = QStringLiteral("0.206051864131176");
};

TEST_F(TextBoxCaretTest, EveryWriteByCodeLeavesTheCaretAtTheStart) {
    // The second way matters most: QLineEdit::setText is not virtual, so a call through the base
    // class passes by whatever TextBox declares under that name, and the caret must still come to
    // the start.
    const std::vector<std::pair<const char*, std::function<void()>>> writes{
        {"setText", [&] { box->setText(longValue); }},
        {"setText through QLineEdit", [&] { static_cast<QLineEdit*>(box)->setText(longValue); }},
        {"put", [&] { box->put(longValue.toStdString()); }},
        {"setTextOf", [&] { setTextOf(box, longValue.toStdString()); }},
    };
    for (const auto& [how, write] : writes) {
        SCOPED_TRACE(how);
        // Empties the box so that each write is a real change; writing an equal text is a case of
        // its own, tested below.
        box->setText(QString());
        write();
        EXPECT_EQ(box->text(), longValue);
        EXPECT_EQ(box->cursorPosition(), 0);
    }
}

TEST_F(TextBoxCaretTest, WritingTheSameTextAgainKeepsTheStartInView) {
    box->put(longValue.toStdString());
    // Puts the caret behind the last character without selecting. Writing an equal text fires no
    // change, so resetting the caret cannot depend on the change event alone.
    box->end(false);
    box->put(longValue.toStdString());
    EXPECT_EQ(box->cursorPosition(), 0);
    box->end(false);
    setTextOf(box, longValue.toStdString());
    EXPECT_EQ(box->cursorPosition(), 0);
}

TEST_F(TextBoxCaretTest, TypingKeepsTheCaretWhereTyped) {
    window.show();
    box->setFocus();
    QTest::keyClicks(box, "123");
    EXPECT_EQ(box->text(), QStringLiteral("123"));
    EXPECT_EQ(box->cursorPosition(), 3);
    // The 9 goes in behind the "1" and moves the caret to 2; Backspace takes it out again and
    // leaves the caret at 1.
    box->setCursorPosition(1);
    QTest::keyClicks(box, "9");
    EXPECT_EQ(box->text(), QStringLiteral("1923"));
    EXPECT_EQ(box->cursorPosition(), 2);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->cursorPosition(), 1);
    // The menu's edits are the user's too.
    box->end(false);
    // Undo brings the 9 back from a caret at the end. A box that took this for a write by code
    // would send the caret to 0.
    box->undo();
    EXPECT_EQ(box->text(), QStringLiteral("1923"));
    EXPECT_NE(box->cursorPosition(), 0);
}

TEST_F(TextBoxCaretTest, BoxesAHandlerWritesWhileTheUserTypesShowTheirStart) {
    // Whether a change comes from the user is settled for each box: the one being typed into keeps
    // its caret at 2, while the one written in the middle of that key press shows its start.
    onChange(box, [&] { other->put(box->str() + "000000000000000000000000"); });
    box->setFocus();
    QTest::keyClicks(box, "12");
    EXPECT_EQ(box->cursorPosition(), 2);
    EXPECT_EQ(other->cursorPosition(), 0);
}

TEST_F(TextBoxCaretTest, ACodeWriteIntoTheBoxBeingTypedLeavesTheCaretForTyping) {
    // A handler that rewrites the box the user types into (an upper-case filter) must not send the
    // next key to the start.
    onChange(box, [&] { box->setText(box->text().toUpper()); });
    // After "a" the box holds "A" and the caret must stay at 1. At 0, the "b" would go in front
    // and give "BA". The handler's own write runs it once more, but the text is then upper-case
    // already, so the equal write ends the chain.
    QTest::keyClicks(box, "ab");
    EXPECT_EQ(box->text(), QStringLiteral("AB"));
    EXPECT_EQ(box->cursorPosition(), 2);
}

TEST(TextBoxFit, ATextWiderThanANarrowBoxIsShownSmallerAndTheBoxsFontComesBack) {
    Window window(QStringLiteral("TestWindow"), QStringLiteral("t"), 3000, 2000);
    // The narrow coordinate boxes of the hole-circle windows: 690 twips.
    TextBox* box = textBox(&window, QStringLiteral("Text1"), {0, 0, 690, 285});
    window.show();
    // Taken before the first write, so it is the box's own size and not a reduced one.
    const QFont own = box->font();
    const int room = box->contentsRect().width() - 5;

    box->put("-1000.00");
    EXPECT_LT(box->font().pointSizeF(), own.pointSizeF());
    EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(box->text()), room);

    // A short text must restore exactly the same font, not one scaled back up to about the same
    // size.
    box->put("12.5");
    EXPECT_EQ(box->font(), own);
}

TEST(DrawingInk, LeavesOutDimensionsAndLeadersAndDrawsDashesThrough) {
    QWidget parent;
    Drawing* d = drawing(&parent, QStringLiteral("Drawing1"), {0, 0, 3000, 1800});
    // One item on each row: a centre line, an outline, a dimension line, a leader and the run of a
    // dimension line on to its box.
    d->dashedLine(150, 150, 2850, 150).line(150, 450, 2850, 450);
    d->dimension(150, 750, 2850, 750).arrow(2850, 1050, 150, 1050).dimensionRun(150, 1350, 2850, 1350);
    QImage ink(d->size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. Starting from full transparency makes alpha the sign
    // that something was drawn.
    ink.fill(Qt::transparent);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter painter(&ink);
        d->paintInk(painter);
    }
    // The pixels a line along the boundary above `row` shows on: that row or the one above.
    auto inkedPixels = [&](int row) {
        int count = 0;
        for (int x = 0; x < ink.width(); ++x) {
            // A line on a pixel boundary can spread over two rows, so the stronger of both
            // decides. An alpha below 64 of 255 counts as no ink, which leaves out faint smoothing
            // at the edges.
            count += std::max(qAlpha(ink.pixel(x, row - 1)), qAlpha(ink.pixel(x, row))) >= 64 ? 1 : 0;
        }
        return count;
    };
    EXPECT_GE(inkedPixels(toPixels(450)), toPixels(2850 - 150));
    // The dashed line covers as many columns as the solid one of the same length, so its gaps are
    // filled in the ink.
    EXPECT_EQ(inkedPixels(toPixels(150)), inkedPixels(toPixels(450)));
    EXPECT_EQ(inkedPixels(toPixels(750)), 0);
    EXPECT_EQ(inkedPixels(toPixels(1050)), 0);
    EXPECT_EQ(inkedPixels(toPixels(1350)), 0);
}

// The left edge of the text on each line a label shows, in pixels, top line first.
std::vector<int> lineStarts(QWidget* label) {
    const QImage image = label->grab().toImage();
    // The bottom right corner is taken as background, so no text may reach it.
    const QRgb paper = image.pixel(image.width() - 1, image.height() - 1);
    std::vector<int> starts;
    bool inLine = false;
    // Scans row by row. A row without ink ends a line, the first row with ink opens one, and later
    // rows of that line can only move its start to the left, since letters begin at different
    // places at different heights. If the rows begin at none, 12, 10, 11, none, 30, the result is
    // {10, 30}. Lines must therefore have an empty row between them.
    for (int y = 0; y < image.height(); ++y) {
        int first = -1;
        for (int x = 0; x < image.width() && first < 0; ++x) {
            // Ink has to be more than 64 grey levels darker than the background, so pale edge
            // pixels do not count as a start.
            if (qGray(image.pixel(x, y)) + 64 < qGray(paper)) first = x;
        }
        if (first < 0) {
            inLine = false;
        } else if (!inLine) {
            starts.push_back(first);
            inLine = true;
        } else {
            starts.back() = std::min(starts.back(), first);
        }
    }
    return starts;
}

TEST(LabelLines, FollowingLinesStartWhereTheIndentedFirstLineDoes) {
    const QString text = QStringLiteral("    注:1、当最大直径大于0.1时提高尺寸。") +
                         QString(21, QLatin1Char(' ')) + QStringLiteral("2、本软件执行标准。");
    for (const bool indented : {false, true}) {
        SCOPED_TRACE(indented ? "indented" : "plain");
        Window window(QStringLiteral("TestWindow"), QStringLiteral("t"), 9000, 2000);
        Label* note = label(&window, QString(), text, {0, 0, 4200, 900});
        if (indented) note->indentFollowingLines();
        const std::vector<int> starts = lineStarts(note);
        // Must stop here on failure, because the checks below read both entries.
        ASSERT_EQ(starts.size(), 2u);
        const int blanks = QFontMetrics(note->font()).horizontalAdvance(QStringLiteral("    "));
        // Plain, the second line starts at the left edge and the first stands in by its four
        // blanks. Indented, both start at the same place. The tolerances allow for rounding and
        // for the shapes of the first characters.
        if (indented) {
            EXPECT_NEAR(starts[1], starts[0], 1);
        } else {
            EXPECT_NEAR(starts[0] - starts[1], blanks, 2);
        }
        // The indent belongs to the display: the label still returns the text it was given, blanks
        // included.
        EXPECT_EQ(note->text(), text);
    }
}

TEST(ComboBoxText, AWrittenTextShowsFromItsFirstCharacter) {
    Window window(QStringLiteral("TestWindow"), QStringLiteral("t"), 3000, 2000);
    ComboBox* combo = comboBox(&window, QStringLiteral("Combo1"), {0, 0, 600, 300}, {"3", "4"});
    combo->put("0.206051864131176");
    // With the caret behind the last character, a combo this narrow would scroll to the tail of
    // the number and hide its leading digits.
    EXPECT_EQ(combo->lineEdit()->cursorPosition(), 0);
}

TEST(PictureFrame, AScreenshotNotShippedSaysSoInOneGreyLineAndAnImageTakesItsPlace) {
    Window window(QStringLiteral("TestWindow"), QStringLiteral("t"), 9000, 6000);
    // The smallest frame of the guides.
    Picture* empty = picture(&window, QStringLiteral("Picture1"), {0, 0, 5400, 2760});
    // Deletes itself and the image at the end of the test.
    QTemporaryDir folder;
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    const QString file = folder.filePath(QStringLiteral("shot.png"));
    // Without the file the second picture would be one more case of a missing screenshot, so the
    // test ends here.
    ASSERT_TRUE(image.save(file));
    Picture* shown = picture(&window, QStringLiteral("Picture2"), {0, 3000, 5400, 2760}, file);
    window.show();
    test::settle();

    const auto* note = empty->findChild<QLabel*>(QStringLiteral("note"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(note->text(), QStringLiteral("此截图未随本软件提供"));
    EXPECT_EQ(note->palette().color(QPalette::WindowText), QColor(Qt::gray));
    // The text is no wider than the label's contents, so it needs no second line.
    EXPECT_LE(note->fontMetrics().horizontalAdvance(note->text()), note->contentsRect().width());
    EXPECT_EQ(empty->frameShape(), QFrame::Box);
    // The note is no value of the picture's own.
    EXPECT_EQ(textOf(empty), "");

    // A picture with an image has the note as well, but hidden.
    EXPECT_FALSE(shown->findChild<QLabel*>(QStringLiteral("note"))->isVisible());
    EXPECT_FALSE(shown->pixmap().isNull());
}

}  // namespace
}  // namespace varnuk::ui
