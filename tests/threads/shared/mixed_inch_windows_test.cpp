// Every window that takes an inch size as whole inches, numerator and denominator: a fraction is
// exactly its decimal, so "0" + "5"/"8" and "0.625" give the same text in every box.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/start_up.h"
#include "test_support.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace varnuk::test {
namespace {

struct Entry {
    std::string control;
    std::string text;  // typed; "on" chooses an option button
};

struct MixedInchWindow {
    std::string window;
    int page;  // SSTab1's page, -1 without a tab dialog
    std::string whole, numerator, denominator;
    std::vector<Entry> others;  // the thread's other inputs
    std::string button;
    // The decimal's fraction boxes: empty, or "0" where the window requires a number in them.
    std::string emptyFraction;
    // Boxes that follow the typed form rather than the size: a table keyed by the typed fraction.
    std::set<std::string> byTypedForm;
};

void PrintTo(const MixedInchWindow& c, std::ostream* os) {
    *os << c.window << " " << c.button;
}

void enter(ui::Window* window, const Entry& entry) {
    QWidget* target = window->findChild<QWidget*>(QString::fromStdString(entry.control));
    ASSERT_NE(target, nullptr) << entry.control;
    if (auto* box = qobject_cast<ui::TextBox*>(target)) {
        box->put(entry.text);
    } else if (auto* combo = qobject_cast<ui::ComboBox*>(target)) {
        combo->put(entry.text);
    } else if (auto* option = qobject_cast<QRadioButton*>(target)) {
        option->click();
    } else {
        FAIL() << entry.control << " is no box, combo or option";
    }
    settle();
}

// Every box's text after the click, and the messages it showed.
std::map<std::string, std::string> clickWith(const MixedInchWindow& c, const std::string& whole,
                                             const std::string& numerator, const std::string& denominator,
                                             ui::RecordingMessages& messages) {
    closeAllWindows();
    messages.log.clear();
    ui::Window* window = ui::WindowRegistry::instance().open(QString::fromStdString(c.window));
    settle();
    if (!window) {
        ADD_FAILURE() << "cannot open " << c.window;
        return {};
    }
    if (c.page >= 0) window->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(c.page);
    for (const Entry& entry : c.others) enter(window, entry);
    enter(window, {c.whole, whole});
    enter(window, {c.numerator, numerator});
    enter(window, {c.denominator, denominator});
    auto* button = window->findChild<QAbstractButton*>(QString::fromStdString(c.button));
    if (!button) {
        ADD_FAILURE() << c.window << " has no " << c.button;
        return {};
    }
    button->click();
    settle();
    std::map<std::string, std::string> texts;
    for (const QLineEdit* box : window->findChildren<QLineEdit*>()) {
        const std::string name = box->objectName().toStdString();
        if (name.empty() || name == c.whole || name == c.numerator || name == c.denominator) continue;
        if (!c.byTypedForm.contains(name)) texts[name] = box->text().toStdString();
    }
    for (const auto& shown : messages.log) texts["(message)"] += shown.text.toStdString();
    return texts;
}

class MixedInchSize : public testing::TestWithParam<MixedInchWindow> {};

TEST_P(MixedInchSize, FiveEighthsIsExactlyNoughtPointSixTwoFive) {
    const MixedInchWindow& c = GetParam();
    registerAllWindows();
    RecordingServices services;
    const auto fraction = clickWith(c, "0", "5", "8", services.messages);
    const auto decimal = clickWith(c, "0.625", c.emptyFraction, c.emptyFraction, services.messages);
    closeAllWindows();
    EXPECT_FALSE(fraction.contains("(message)")) << fraction.at("(message)");
    EXPECT_EQ(fraction, decimal);
}

const MixedInchWindow Windows[] = {
    {"Form20",
     3,
     "txtText43",
     "txtText42",
     "txtText41",
     {{"txtText40", "11"}, {"txtd03", "1.302"}, {"Option2", "on"}},
     "Command8",
     "",
     {}},
    {"Form21",
     1,
     "txtw100",
     "txtw200",
     "txtw300",
     {{"txtw400", "8"}, {"txtd02", "1.732"}, {"Op10", "on"}},
     "Command10",
     "",
     {}},
    {"Form21", 0, "Text1000", "text3000", "text4000", {}, "Command1000", "0", {}},
    {"Form32", 1, "txtw1", "txtw2", "txtw3", {{"txtw4", "11"}, {"Op2", "on"}}, "Command10", "", {}},
    {"Form6", 0, "txtText1000", "txttext3000", "txttext4000", {}, "Command1000", "", {}},
    // The tap drill is listed for the sizes as written (5/8 has one, 0.625 is no listed size).
    {"Form49",
     -1,
     "txtw1",
     "txtw2",
     "txtw3",
     {{"txtw4", "11"}, {"txtw18", "1.302"}},
     "Command1",
     "",
     {"w13"}},
};

INSTANTIATE_TEST_SUITE_P(Windows, MixedInchSize, testing::ValuesIn(Windows));

}  // namespace
}  // namespace varnuk::test
