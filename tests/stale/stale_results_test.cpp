/*
 * Drives the program's windows as a user would and checks what their boxes show after one click
 * follows another. A window is opened afresh on a page, inputs are typed and the button pressed,
 * and the texts and messages are copied into an Outcome that outlives the window. The
 * parameterized tests then compare two such outcomes, or watch one result box while texts are
 * typed. The window registry and the message log are shared state, so windows are registered and
 * the recording services created before a window opens, and the log is cleared before each round
 * of inputs and click.
 */
#include "stale_results.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "app/start_up.h"
#include "common/numbers.h"
#include "test_support.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace varnuk::test {
namespace {

QWidget* control(ui::Window* window, const std::string& name) {
    QWidget* found = window->findChild<QWidget*>(QString::fromStdString(name));
    // The failure is recorded but does not end the test, so callers must handle the null that
    // follows.
    if (!found) ADD_FAILURE() << window->objectName().toStdString() << " has no control " << name;
    return found;
}

void enter(ui::Window* window, const Input& input) {
    QWidget* target = control(window, input.control);
    if (!target) return;
    const QString text = QString::fromStdString(input.text);
    if (auto* box = qobject_cast<ui::TextBox*>(target)) {
        box->put(input.text);
    } else if (auto* combo = qobject_cast<ui::ComboBox*>(target)) {
        const int item = combo->findText(text, Qt::MatchExactly);
        // A text that matches no item is put in even when the combo is not editable; cases with a
        // grade such as "9" depend on this to give the window a value outside its list.
        if (combo->isEditable() || item < 0) {
            combo->put(input.text);
        } else {
            combo->pick(item);
        }
    } else if (auto* option = qobject_cast<QRadioButton*>(target)) {
        // The text is ignored here, so an option can be chosen but not cleared; a check box below
        // is unticked by any text other than "on".
        option->click();
    } else if (auto* check = qobject_cast<QCheckBox*>(target)) {
        check->setChecked(input.text == "on");
    } else {
        ADD_FAILURE() << input.control << " is no box, combo, option or check box";
    }
    settle();
}

struct Outcome {
    // Widgets that share a name share one entry, and the last one read wins.
    std::map<QString, QString> texts;  // every box and combo of the window by name
    std::vector<QString> messages;
};

// The window opened afresh on the case's page, or null.
ui::Window* openOn(const std::string& name, int page) {
    // Leaves no window of the previous run open, so the two runs of a stale case do not share one.
    closeAllWindows();
    ui::Window* window = ui::WindowRegistry::instance().open(QString::fromStdString(name));
    settle();
    if (!window) {
        ADD_FAILURE() << "cannot open " << name;
        return nullptr;
    }
    if (page >= 0) {
        auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        if (!tabs) {
            ADD_FAILURE() << name << " has no SSTab1";
            return nullptr;
        }
        tabs->setCurrentIndex(page);
        settle();
    }
    return window;
}

// Types the inputs, presses the button and returns what the window shows afterwards, with the
// messages of that click only.
Outcome enterAndClick(ui::Window* window, const std::vector<Input>& inputs, const std::string& buttonName,
                      ui::RecordingMessages& messages) {
    Outcome outcome;
    auto* button = qobject_cast<QAbstractButton*>(control(window, buttonName));
    if (!button) return outcome;
    // Cleared before the typing, not just before the click, so a message raised by a change event
    // also counts while those of an earlier click are gone.
    messages.log.clear();
    for (const Input& input : inputs) enter(window, input);
    button->click();
    settle();
    for (const auto& shown : messages.log) outcome.messages.push_back(shown.text);
    for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
        // An editable combo holds a line edit of its own; it is skipped because the combo's text
        // is recorded under the combo's name below.
        if (!qobject_cast<const QComboBox*>(box->parentWidget()))
            outcome.texts[box->objectName()] = box->text();
    }
    for (const QComboBox* combo : window->findChildren<QComboBox*>())
        outcome.texts[combo->objectName()] = combo->currentText();
    for (const QPlainTextEdit* area : window->findChildren<QPlainTextEdit*>())
        outcome.texts[area->objectName()] = area->toPlainText();
    return outcome;
}

Outcome run(const StaleCase& c, bool withFirst, ui::RecordingMessages& messages) {
    ui::Window* window = openOn(c.window, c.page);
    if (!window) return {};
    // The first click's outcome is dropped on purpose: only its traces in the window matter, and
    // the next call clears its messages.
    if (withFirst) enterAndClick(window, c.first, c.button, messages);
    return enterAndClick(window, c.second, c.button, messages);
}

// A good click in a fresh window on the page, which must end without a message, then the second
// inputs typed over it and the button pressed again: what the window shows after each. Both are empty
// where the window does not open.
std::pair<Outcome, Outcome> goodThenSecond(const std::string& name, int page, const std::vector<Input>& good,
                                           const std::vector<Input>& second, const std::string& button) {
    registerAllWindows();
    RecordingServices services;
    ui::Window* window = openOn(name, page);
    if (!window) return {};
    Outcome first = enterAndClick(window, good, button, services.messages);
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(first.messages.empty()) << "the good click shows " << first.messages.front().toStdString();
    Outcome then = enterAndClick(window, second, button, services.messages);
    // Closes the window while the recording services still exist; they are destroyed when this
    // function returns.
    closeAllWindows();
    return {std::move(first), std::move(then)};
}

// Whether one of the inputs typed into the box of that name.
bool typedInto(const std::vector<Input>& inputs, const QString& name) {
    return std::any_of(inputs.begin(), inputs.end(),
                       [&](const Input& input) { return name.toStdString() == input.control; });
}

std::vector<QString> messageList(const std::string& message) {
    // An empty text means no message at all, not one blank message. Since whole lists are
    // compared, a second message fails a case too.
    return message.empty() ? std::vector<QString>{} : std::vector<QString>{QString::fromStdString(message)};
}

// Each family's table instantiates the test; a family may have no stop to show yet.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(StaleResults);
// Without these lines googletest reports a parameterized suite that has no instantiation as a
// failure.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(KeptResults);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(LiveResults);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ExtremeResults);

TEST_P(StaleResults, TheSecondClickShowsWhatAFreshWindowShows) {
    const StaleCase& c = GetParam();
    registerAllWindows();
    RecordingServices services;
    const Outcome fresh = run(c, false, services.messages);
    const Outcome after = run(c, true, services.messages);
    closeAllWindows();

    // Both runs must end with the same message, so a case whose second inputs do not stop as
    // stated fails even if all boxes agree.
    const std::vector<QString> expectedMessages = messageList(c.message);
    EXPECT_EQ(fresh.messages, expectedMessages) << "the fresh window's click";
    EXPECT_EQ(after.messages, expectedMessages) << "the click after the first inputs";
    std::string stale;
    for (const auto& [name, text] : fresh.texts) {
        const auto other = after.texts.find(name);
        if (other == after.texts.end() || other->second == text) continue;
        // Differences are gathered into one text, so a single failure lists all the stale boxes.
        stale += "\n  " + name.toStdString() + ": \"" + other->second.toStdString() +
                 "\", a fresh window \"" + text.toStdString() + "\"";
    }
    EXPECT_TRUE(stale.empty()) << "boxes that differ from a fresh window:" << stale;
}

TEST_P(KeptResults, ABadClickLeavesTheGoodClicksResults) {
    const KeptCase& c = GetParam();
    const auto [good, bad] = goodThenSecond(c.window, c.page, c.good, c.bad, c.button);

    EXPECT_EQ(bad.messages, messageList(c.message)) << "the bad click";
    std::string changed;
    for (const auto& [name, text] : good.texts) {
        // A box typed into differs by design: with "10" in the good click and "0" in the bad one,
        // it must not count as changed.
        const bool typed = typedInto(c.bad, name);
        const auto after = bad.texts.find(name);
        if (typed || after == bad.texts.end() || after->second == text) continue;
        changed += "\n  " + name.toStdString() + ": \"" + after->second.toStdString() +
                   "\", after the good click \"" + text.toStdString() + "\"";
    }
    EXPECT_TRUE(changed.empty()) << "boxes the bad click changed:" << changed;
}

TEST_P(LiveResults, AnInputThatGivesNoNumberEmptiesItsResult) {
    const LiveCase& c = GetParam();
    registerAllWindows();
    RecordingServices services;
    ui::Window* window = openOn(c.window, c.page);
    if (!window) return;
    auto* result = qobject_cast<QLineEdit*>(control(window, c.result));
    if (!result) return;
    for (const std::string& bad : c.bad) {
        SCOPED_TRACE("bad text \"" + bad + "\"");
        // The good text is typed again before each bad one. Otherwise the first bad text would
        // leave the result empty and the rest would pass without testing anything.
        enter(window, {c.input, c.good});
        EXPECT_FALSE(result->text().isEmpty()) << "the good text \"" << c.good << "\" gives no result";
        enter(window, {c.input, bad});
        EXPECT_EQ(result->text().toStdString(), "");
    }
    // enter() does not clear the log, so this covers the good and bad texts of the whole case.
    EXPECT_TRUE(services.messages.log.empty()) << "a change event shows a message";
    closeAllWindows();
}

// The boxes of an outcome that show a number below 0.
std::set<QString> belowZero(const Outcome& outcome) {
    std::set<QString> negative;
    for (const auto& [name, text] : outcome.texts) {
        const std::optional<double> value = tryStrictNumber(text.toStdString());
        if (value && *value < 0) negative.insert(name);
    }
    return negative;
}

TEST_P(ExtremeResults, AThreadBeyondTheSeriesShowsNothingThatCannotExist) {
    const ExtremeCase& c = GetParam();
    const auto [good, extreme] = goodThenSecond(c.window, c.page, c.good, c.extreme, c.button);

    EXPECT_EQ(extreme.messages, messageList(c.message)) << "the click beyond the series";
    // Boxes already below 0 after the good click are taken as deviations, which may be negative;
    // the others may not become so.
    const std::set<QString> deviations = belowZero(good);
    std::string negative;
    for (const QString& name : belowZero(extreme)) {
        if (typedInto(c.extreme, name) || deviations.count(name)) continue;
        negative += "\n  " + name.toStdString() + ": \"" + extreme.texts.at(name).toStdString() + "\"";
    }
    EXPECT_TRUE(negative.empty()) << "boxes below 0 that show a size, width or tolerance:" << negative;
    for (const LimitPair& pair : c.pairs) {
        const auto maximum = extreme.texts.find(QString::fromStdString(pair.maximum));
        const auto minimum = extreme.texts.find(QString::fromStdString(pair.minimum));
        if (maximum == extreme.texts.end() || minimum == extreme.texts.end()) {
            ADD_FAILURE() << c.window << " has no box " << pair.maximum << " or " << pair.minimum;
            // A wrong box name is an error in the case table; the remaining pairs are still
            // checked.
            continue;
        }
        const std::optional<double> high = tryStrictNumber(maximum->second.toStdString());
        const std::optional<double> low = tryStrictNumber(minimum->second.toStdString());
        // Fails only when both texts are numbers and the maximum is smaller: 15.9 over 16 fails,
        // while 16 over 16 or a pair without two numbers passes.
        EXPECT_FALSE(high && low && *high < *low)
            << pair.maximum << " \"" << maximum->second.toStdString() << "\" lies below " << pair.minimum
            << " \"" << minimum->second.toStdString() << "\"";
    }
}

}  // namespace
}  // namespace varnuk::test
