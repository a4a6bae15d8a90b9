/*
 * Drives the helpers behind boxes, buttons and lists through real widgets and checks the texts
 * that end up in the boxes. One fixture supplies a window and services that record messages and
 * print requests; two others extend it, one with a number just typed into a focused box, one with
 * a three-row list. Writes, keys and clicks reach the helpers through Qt signals. Tests of typing,
 * focus and mouse show the window first, because focus and item positions depend on it.
 */
#include "ui/window_helpers.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/calculation_stop.h"
#include "common/numbers.h"
#include "test_support.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/window.h"

namespace varnuk::ui {
namespace {

// The services are declared before the window, so they exist before it is built and outlive it.
// Messages and print requests made during a test can be read from their logs.
class HelpersTest : public ::testing::Test {
  protected:
    HelpersTest() : window(QStringLiteral("TestWindow"), QStringLiteral("t"), 6000, 3000) {}
    test::RecordingServices services;
    Window window;
};

// The formatter acts only on texts that read as a number: an empty text and "abc" stay as written,
// while " 25.4" loses its leading blank and becomes "25.400".
TEST_F(HelpersTest, SelfFormattingBoxesRoundWhatEverWritesThem) {
    TextBox* box = textBox(&window, QStringLiteral("c30"), {0, 0, 1500, 300});
    selfFormatting(box, "0.000");
    // Counts the long text of 1/3 and then "0.333". Formatting "0.333" again gives the same text,
    // so the chain of signals ends there.
    int changes = 0;
    QObject::connect(box, &QLineEdit::textChanged, [&] { ++changes; });

    box->put(defaultNumberText(1.0 / 3.0));
    EXPECT_EQ(box->str(), "0.333");
    EXPECT_EQ(changes, 2);  // the write, then the one re-format
    box->put("");
    EXPECT_EQ(box->str(), "");
    box->put("abc");
    EXPECT_EQ(box->str(), "abc");
    box->put(" 25.4");
    EXPECT_EQ(box->str(), "25.400");
}

// A typed text waits for its formatting until the user leaves the box: formatting each key would
// turn "1.5" typed key by key into "1.5.000".
class SelfFormattingWhileTypingTest : public HelpersTest {
  protected:
    // The typing is done here, so each test starts with "1.5" in the focused box, not yet
    // formatted. The window has to be shown and active before setFocus, or the box has no focus to
    // lose later.
    SelfFormattingWhileTypingTest() {
        box = textBox(&window, QStringLiteral("c44"), {0, 0, 1500, 300});
        next = textBox(&window, QStringLiteral("c2"), {0, 400, 1500, 300});
        compute = button(&window, QStringLiteral("Command1"), QStringLiteral("计算"), {0, 800, 1500, 400});
        selfFormatting(box, "0.000");
        onClick(compute, [this] { readBack = box->str(); });
        window.show();
        QApplication::setActiveWindow(&window);
        box->setFocus();
        for (const char* key : {"1", ".", "5"}) {
            QTest::keyClicks(box, key);
            typed.push_back(box->str());
        }
    }
    TextBox* box;
    TextBox* next;
    CommandButton* compute;
    std::vector<std::string> typed;
    std::string readBack;
};

TEST_F(SelfFormattingWhileTypingTest, ShowsWhatIsTypedAndFormatsOnFocusOut) {
    EXPECT_EQ(typed, (std::vector<std::string>{"1", "1.", "1.5"}));
    EXPECT_EQ(box->cursorPosition(), 3);
    next->setFocus();
    EXPECT_EQ(box->str(), "1.500");
}

// Return both ends the typing and presses the default button. The formatting has to come first, or
// the handler would read "1.5".
TEST_F(SelfFormattingWhileTypingTest, FormatsOnEnterBeforeTheDefaultButtonReadsIt) {
    window.setDefaultButton(compute);
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->str(), "1.500");
    EXPECT_EQ(readBack, "1.500");
}

// The test looks at readBack and not at the box, because a box formatted only after the handler
// ran would end with the same text.
TEST_F(SelfFormattingWhileTypingTest, FormatsBeforeAClickedButtonReadsIt) {
    QTest::mouseClick(compute, Qt::LeftButton);
    EXPECT_EQ(readBack, "1.500");
}

TEST_F(SelfFormattingWhileTypingTest, WritesByCodeStillFormatAtOnce) {
    box->put("2");
    EXPECT_EQ(box->str(), "2.000");
    // Also while the box holds the focus, and a typed text no longer waits after it.
    QTest::keyClicks(box, "7");
    // The 7 lands in front of "2.000", so a write by code leaves the cursor at the start; at the
    // end it would have given "2.0007".
    EXPECT_EQ(box->str(), "72.000");
    box->put("3");
    EXPECT_EQ(box->str(), "3.000");
    next->setFocus();
    EXPECT_EQ(box->str(), "3.000");
}

// The recorded order shows one change for each text box, a before b as in the list given to
// clearTab. The formatter of b adds none, since an empty text is not formatted.
TEST_F(HelpersTest, ClearButtonsWriteTheirTextsInOrderAndTouchNothingElse) {
    TextBox* a = textBox(&window, QStringLiteral("a"), {0, 0, 1000, 300}, QStringLiteral("1"));
    TextBox* b = textBox(&window, QStringLiteral("b"), {0, 400, 1000, 300}, QStringLiteral("2"));
    TextBox* other = textBox(&window, QStringLiteral("c"), {0, 800, 1000, 300}, QStringLiteral("3"));
    ComboBox* count = comboBox(&window, QStringLiteral("d"), {0, 1200, 1000, 300}, {"1", "2"});
    selfFormatting(b, "0.000");
    std::vector<std::string> order;
    QObject::connect(a, &QLineEdit::textChanged, [&] { order.push_back("a"); });
    QObject::connect(b, &QLineEdit::textChanged, [&] { order.push_back("b"); });
    CommandButton* clear = button(&window, QStringLiteral("Command1"), "clear", {2000, 0, 1000, 400});
    clearTab(clear, {{a, QString()}, {b, QString()}, {count, QStringLiteral("1")}});
    clear->click();
    EXPECT_EQ(a->str(), "");
    EXPECT_EQ(b->str(), "");
    EXPECT_EQ(count->str(), "1");
    EXPECT_EQ(other->str(), "3");
    EXPECT_EQ(order, (std::vector<std::string>{"a", "b"}));
}

// Only the listed box is emptied, so the second one keeps "94.804". The stop ends inside the
// click: click() returns normally and the message is logged once.
TEST_F(HelpersTest, ANoDataStopEmptiesItsBoxesThenStopsWithItsMessage) {
    TextBox* stale = textBox(&window, QStringLiteral("a"), {0, 0, 1000, 300}, QStringLiteral("16.030"));
    TextBox* written = textBox(&window, QStringLiteral("b"), {0, 400, 1000, 300}, QStringLiteral("94.804"));
    selfFormatting(stale, "0.000");
    CommandButton* compute = button(&window, QStringLiteral("Command1"), "compute", {2000, 0, 1000, 400});
    onClick(compute, [&] { emptyAndStop({stale}, "螺纹无参数"); });
    compute->click();
    EXPECT_EQ(stale->str(), "");
    EXPECT_EQ(written->str(), "94.804");
    ASSERT_EQ(services.messages.log.size(), 1u);
    EXPECT_EQ(services.messages.log[0].text, QStringLiteral("螺纹无参数"));
}

// Each failed check shows one message and a passed one shows none, so three calls leave two
// entries. An empty box counts as no number, and blanks around a number do no harm.
TEST_F(HelpersTest, NumericCheckStopsAtTheFirstBoxThatIsNoNumber) {
    TextBox* first = textBox(&window, QStringLiteral("Text03"), {0, 0, 1000, 300});
    TextBox* second = textBox(&window, QStringLiteral("Text02"), {0, 400, 1000, 300}, QStringLiteral("64"));
    EXPECT_FALSE(checkNumericInputs({first, second}, QStringLiteral("请输入参数")));
    first->put(" 6 ");
    second->put("6a");
    EXPECT_FALSE(checkNumericInputs({first, second}, QStringLiteral("请输入参数")));
    second->put("64");
    EXPECT_TRUE(checkNumericInputs({first, second}, QStringLiteral("请输入参数")));
    ASSERT_EQ(services.messages.log.size(), 2u);
    EXPECT_EQ(services.messages.log[0].text, QStringLiteral("请输入参数"));
}

// The two readers differ on an empty text, which the lenient one takes as 0, and on a unit behind
// the number: "12mm" gives 12. "12abc" stops both, so not every tail is dropped. Both take
// 999999999 and stop at 1e9 of either sign.
TEST_F(HelpersTest, ClickReadersStopWithTheBoxsMessageOnTextsTheyDoNotTakeAndOnHugeNumbers) {
    TextBox* box = textBox(&window, QStringLiteral("Text1"), {0, 0, 1000, 300});
    struct Case {
        const char* text;
        std::optional<double> strict;   // requireNumber
        std::optional<double> lenient;  // lenientRead
    };
    const Case cases[] = {
        {"12.5", 12.5, 12.5},
        {" 12.5 ", 12.5, 12.5},
        {"", std::nullopt, 0},
        {"12mm", std::nullopt, 12},
        {"2\"", std::nullopt, 2},
        {"12abc", std::nullopt, std::nullopt},
        {"2 2", std::nullopt, std::nullopt},
        {"999999999", 999999999, 999999999},
        {"1e9", std::nullopt, std::nullopt},
        {"-1e9", std::nullopt, std::nullopt},
        {"1e100", std::nullopt, std::nullopt},
    };
    // Turns a stop into an empty optional, so one comparison covers both outcomes of a case. An
    // exception of another type passes through and fails the test.
    auto read = [](const std::function<double()>& reader) -> std::optional<double> {
        try {
            return reader();
        } catch (const CalculationStopped& stop) {
            EXPECT_EQ(stop.message(), "请输入螺距");
            return std::nullopt;
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        box->put(c.text);
        EXPECT_EQ(read([&] { return requireNumber(box, "请输入螺距"); }), c.strict);
        EXPECT_EQ(read([&] { return lenientRead(box, "请输入螺距"); }), c.lenient);
    }
    // checkNumericInputs refuses this number too, but shows the message itself and returns false.
    // The readers' stops were caught above outside a click handler, so they left nothing in the
    // log.
    box->put("1e100");
    EXPECT_FALSE(checkNumericInputs({box}, QStringLiteral("请输入公称直径")));
    ASSERT_EQ(services.messages.log.size(), 1u);
    EXPECT_EQ(services.messages.log[0].text, QStringLiteral("请输入公称直径"));
}

// A size has to be above 0, while an amount may be 0. So "" reads as 0, which stops a size and
// passes as an amount; "12mm" stops requireSize alone; and "-1e-300" stops all three, because
// nothing below 0 is tolerated.
TEST_F(HelpersTest, SizeReadersStopOnSizesOf0OrLessAmountReadersOnAmountsBelow0) {
    TextBox* box = textBox(&window, QStringLiteral("Text1"), {0, 0, 1000, 300});
    constexpr std::optional<double> Stop;
    struct Case {
        const char* text;
        std::optional<double> size;         // requireSize
        std::optional<double> lenientSize;  // lenientReadSize
        std::optional<double> amount;       // lenientReadAmount
    };
    const Case cases[] = {
        {"12.5", 12.5, 12.5, 12.5}, {"0.001", 0.001, 0.001, 0.001},
        {"0", Stop, Stop, 0},       {"-0", Stop, Stop, -0.0},
        {"", Stop, Stop, 0},        {"-5", Stop, Stop, Stop},
        {"-5mm", Stop, Stop, Stop}, {"12mm", Stop, 12, 12},
        {"abc", Stop, Stop, Stop},  {"-1e-300", Stop, Stop, Stop},
    };
    auto read = [](const std::function<double()>& reader) -> std::optional<double> {
        try {
            return reader();
        } catch (const CalculationStopped& stop) {
            EXPECT_EQ(stop.message(), "请输入直径");
            return std::nullopt;
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        box->put(c.text);
        EXPECT_EQ(read([&] { return requireSize(box, "请输入直径"); }), c.size);
        EXPECT_EQ(read([&] { return lenientReadSize(box, "请输入直径"); }), c.lenientSize);
        // -0.0 and 0.0 compare equal, so the case "-0" does not pin the sign of the result.
        EXPECT_EQ(read([&] { return lenientReadAmount(box, "请输入直径"); }), c.amount);
    }
    // A size that single precision cannot hold becomes 0 there, which is no size either.
    box->put("1e-50");
    EXPECT_EQ(read([&] { return lenientReadSingleSize(box, "请输入直径"); }), Stop);
    box->put("0");
    EXPECT_FALSE(checkNumericInputs({box}, QStringLiteral("请输入公称直径"), Accept::Size));
    ASSERT_EQ(services.messages.log.size(), 1u);
    EXPECT_EQ(services.messages.log[0].text, QStringLiteral("请输入公称直径"));
}

// Fifteen digits before the point are still written with the pattern; at 1e120 the exponent form
// has taken over. The first box also formats itself, and must leave the exponent text alone
// instead of applying "0.000" to it.
TEST_F(HelpersTest, HugeResultsAreWrittenInExponentFormWhateverThePattern) {
    TextBox* formatted = textBox(&window, QStringLiteral("Text1"), {0, 0, 3000, 300});
    TextBox* plain = textBox(&window, QStringLiteral("Text2"), {0, 400, 3000, 300});
    selfFormatting(formatted, "0.000");
    writeNumber(formatted, std::pow(2.0, 400));
    EXPECT_EQ(formatted->str(), "2.58224987808691E+120");
    writeNumber(plain, -3.76e123, "0.0");
    EXPECT_EQ(plain->str(), "-3.76E+123");
    writeNumber(plain, 123456789012345.0, "0.00");
    EXPECT_EQ(plain->str(), "123456789012345.00");
}

// The sign is judged before rounding: -0.001 would read as zero with two decimals, yet it empties
// the box. Negative zero is not below 0 and shows as "0.00" without a minus sign.
TEST_F(HelpersTest, ASizeBelowZeroEmptiesItsBoxAndZeroStays) {
    TextBox* weight = textBox(&window, QStringLiteral("Text1"), {0, 0, 3000, 300});
    writeSize(weight, 12.345, "0.00");
    EXPECT_EQ(weight->str(), "12.35");
    writeSize(weight, -0.001, "0.00");
    EXPECT_EQ(weight->str(), "");
    writeSize(weight, 7.5);
    writeSize(weight, -1e300);
    EXPECT_EQ(weight->str(), "");
    for (double zero : {0.0, -0.0}) {
        writeSize(weight, zero, "0.00");
        EXPECT_EQ(weight->str(), "0.00");
    }
    // The blank-led text, of a double and of a single value.
    writeBlankLedSize(weight, 7.5);
    EXPECT_EQ(weight->str(), " 7.5");
    writeBlankLedSize(weight, -7.5f);
    EXPECT_EQ(weight->str(), "");
    writeBlankLedSize(weight, 0.1f);
    // A single value is written with its own digits; widened to a double first, 0.1f would read
    // 0.100000001490116.
    EXPECT_EQ(weight->str(), " 0.1");
}

// The printer records the window by the first constructor argument, "TestWindow", not by the
// second, "t".
TEST_F(HelpersTest, PrintButtonsPrintTheirWindow) {
    CommandButton* print = button(&window, QStringLiteral("Command2"), "print", {2000, 0, 1000, 400});
    printWindow(print, &window);
    print->click();
    EXPECT_EQ(services.printer.printed, QStringList{QStringLiteral("TestWindow")});
}

// A list whose first two items read the same: the look-up must tell them apart by position.
class ListRowTest : public HelpersTest {
  protected:
    ListBox* list = listBox(&window, QStringLiteral("List1"), {0, 0, 2000, 1500}, {"PL", "PL", "ZM"});
    static std::vector<std::string> rowName(int row) { return {"row " + std::to_string(row)}; }
};

// The 3 is the number of rows, so without a selection the result is 2. A caller cannot tell this
// from a picked third row; selectedListRow can, because it then returns no value.
TEST_F(ListRowTest, LookUpGoesByPositionWithTheLastRowAsDefault) {
    EXPECT_EQ(listRowLookup(list, 3), 2);  // nothing selected: the default branch
    list->setCurrentRow(1);
    EXPECT_EQ(listRowLookup(list, 3), 1);  // the second "PL", not the first
    list->setCurrentRow(0);
    EXPECT_EQ(listRowLookup(list, 3), 0);
    list->setCurrentRow(2);
    EXPECT_EQ(listRowLookup(list, 3), 2);
}

// The rows are selected from the bottom up, so position and order of picking disagree:
// listRowLookup follows the lowest selected row through 2, 1 and 0, while selectedListRow stays at
// 2.
TEST_F(ListRowTest, FirstSelectedPositionWinsAndComputeFormTakesTheLast) {
    list->setSelectionMode(QAbstractItemView::MultiSelection);
    list->item(2)->setSelected(true);
    EXPECT_EQ(listRowLookup(list, 3), 2);
    list->item(1)->setSelected(true);
    EXPECT_EQ(listRowLookup(list, 3), 1);
    EXPECT_EQ(selectedListRow(list), 2);
    list->item(0)->setSelected(true);
    EXPECT_EQ(listRowLookup(list, 3), 0);
    EXPECT_EQ(selectedListRow(list), 2);
}

TEST_F(ListRowTest, ComputeFormHasNoRowWithoutASelection) {
    EXPECT_EQ(selectedListRow(list), std::nullopt);
    list->setCurrentRow(1);
    EXPECT_EQ(selectedListRow(list), 1);
}

// Connecting the list writes nothing yet; the boxes fill on the first pick, the texts of a row
// going to the boxes in the same order.
TEST_F(ListRowTest, ClickWritesEveryBoxOfTheRowOverWhatWasTyped) {
    TextBox* first = textBox(&window, QStringLiteral("HB"), {0, 1600, 1000, 300});
    TextBox* second = textBox(&window, QStringLiteral("QD"), {0, 2000, 1000, 300});
    const std::vector<std::vector<std::string>> table{{"a0", "b0"}, {"a1", "b1"}, {"a2", "b2"}};
    showListRow(list, {first, second}, 3, [&](int row) { return table.at(static_cast<std::size_t>(row)); });
    EXPECT_EQ(first->str(), "");

    list->setCurrentRow(1);
    EXPECT_EQ(first->str(), "a1");
    EXPECT_EQ(second->str(), "b1");
    first->put("typed");
    list->setCurrentRow(0);
    EXPECT_EQ(first->str(), "a0");
    EXPECT_EQ(second->str(), "b0");
}

TEST_F(ListRowTest, ArrowKeysShowEachRowInTurn) {
    TextBox* box = textBox(&window, QStringLiteral("Text1"), {0, 1600, 1000, 300});
    showListRow(list, {box}, 3, rowName);
    window.show();
    list->setCurrentRow(0);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(box->str(), "row 1");
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(box->str(), "row 2");
    QTest::keyClick(list, Qt::Key_Up);
    EXPECT_EQ(box->str(), "row 1");
}

// An item can be current without being selected (a deselecting Ctrl+click leaves it so); picking
// it then changes only the selection and must still show its row.
TEST_F(ListRowTest, PickingTheCurrentButUnselectedItemShowsIt) {
    TextBox* box = textBox(&window, QStringLiteral("Text1"), {0, 1600, 1000, 300});
    showListRow(list, {box}, 3, rowName);
    list->selectionModel()->setCurrentIndex(list->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    EXPECT_EQ(box->str(), "");
    // Row 0 is current already, so this call raises no current-row change; only the change of
    // selection can bring the text.
    list->setCurrentRow(0);
    EXPECT_EQ(box->str(), "row 0");
}

// Neither the current row nor the selection changes on this click, so a handler bound to those
// alone would leave "typed" in the box.
TEST_F(ListRowTest, ClickingThePickedItemAgainShowsItAgain) {
    TextBox* box = textBox(&window, QStringLiteral("Text1"), {0, 1600, 1000, 300});
    showListRow(list, {box}, 3, rowName);
    window.show();
    list->setCurrentRow(1);
    box->put("typed");
    const QRect item = list->visualItemRect(list->item(1));
    // visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
    // list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    EXPECT_EQ(box->str(), "row 1");
}

// The focus makes the first row current to show where the keyboard is, and picks nothing: Space
// picks that row, the arrows the next one.
TEST_F(ListRowTest, FocusAloneSelectsNothingAndShowsNothing) {
    TextBox* box = textBox(&window, QStringLiteral("Text1"), {0, 1600, 1000, 300});
    showListRow(list, {box}, 3, rowName);
    window.show();
    window.activateWindow();
    list->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(box->str(), "");
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(list->selectedItems().isEmpty());
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(box->str(), "row 0");
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(box->str(), "row 1");
}

}  // namespace
}  // namespace varnuk::ui
