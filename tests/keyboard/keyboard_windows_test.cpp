// The keyboard of the real windows: where it starts on every window and page, the order in which Tab
// takes the mixed inch boxes, and the panel order of the windows with several panels.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <string>
#include <vector>

#include "app/start_up.h"
#include "test_support.h"
#include "ui/controls.h"
#include "ui/keyboard.h"
#include "ui/window.h"

namespace varnuk {
namespace {

using Names = std::vector<std::string>;

// The tab control of a window, if it has one.
QTabWidget* tabControl(ui::Window* window) {
    return window->findChild<QTabWidget*>();
}

class WindowKeyboardTest : public ::testing::Test {
  protected:
    WindowKeyboardTest() { registerAllWindows(); }
    ~WindowKeyboardTest() override { test::closeAllWindows(); }

    // Opens the window, activates it and turns to `page` of its tab control (none: -1).
    ui::Window* open(const char* name, int page = -1) {
        ui::Window* window = ui::WindowRegistry::instance().open(QString::fromLatin1(name));
        EXPECT_NE(window, nullptr) << name;
        if (!window) return nullptr;
        QApplication::setActiveWindow(window);
        if (page >= 0) tabControl(window)->setCurrentIndex(page);
        return window;
    }

    // The control that has the keyboard in the window; an editable combo box for its edit line.
    static QWidget* focused(QWidget* window) {
        QWidget* f = window->focusWidget();
        if (f && qobject_cast<QComboBox*>(f->parentWidget())) f = f->parentWidget();
        return f;
    }

    static std::string nameOf(const QWidget* w) { return w ? w->objectName().toStdString() : "(none)"; }

    // The controls that Tab reaches, one key press after the other, from the control named first.
    Names tabbing(QWidget* window, const std::string& first, int presses) {
        auto* start = window->findChild<QWidget*>(QString::fromStdString(first));
        EXPECT_NE(start, nullptr) << first;
        if (!start) return {};
        start->setFocus(Qt::OtherFocusReason);
        Names names{nameOf(focused(window))};
        for (int i = 0; i < presses; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            names.push_back(nameOf(focused(window)));
        }
        return names;
    }

    test::RecordingServices services;
};

// A text that nobody types into: a reference the user reads, selects and copies.
bool readOnlyText(const QWidget* w) {
    if (const auto* area = qobject_cast<const QPlainTextEdit*>(w)) return area->isReadOnly();
    if (const auto* box = qobject_cast<const QLineEdit*>(w)) return box->isReadOnly();
    return false;
}

bool isTextInput(const QWidget* w) {
    const bool box = qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
                     qobject_cast<const QPlainTextEdit*>(w);
    return box && !readOnlyText(w);
}

bool holdsText(const QWidget* w) {
    return !ui::textOf(w).empty();
}

// The views of a window: each page of its tab control, or the window itself.
std::vector<std::pair<int, QWidget*>> views(ui::Window* window) {
    auto* tabs = tabControl(window);
    if (!tabs) return {{-1, window}};
    std::vector<std::pair<int, QWidget*>> pages;
    for (int i = 0; i < tabs->count(); ++i) pages.emplace_back(i, tabs->widget(i));
    return pages;
}

// Every window and every page: the keyboard starts in an input box where the page has one, never in
// a result box or the tab bar, and never in a box that holds a text the user did not type where the
// page has an empty one; every box is known as an input or a result; and Tab takes a page's controls
// together, its results last.
TEST_F(WindowKeyboardTest, EveryWindowAndPageStartsInAnInputAndEndsWithItsResults) {
    for (const QString& name : ui::WindowRegistry::instance().names()) {
        // The entry window puts the keyboard on its button itself (see the named cases below).
        if (name == QLatin1String("frmLogin")) continue;
        ui::Window* window = open(name.toLatin1().constData());
        ASSERT_NE(window, nullptr);
        for (const auto& [page, view] : views(window)) {
            if (page >= 0) tabControl(window)->setCurrentIndex(page);
            const std::string where = name.toStdString() + " page " + std::to_string(page);
            // The controls Tab reaches in the window, round the chain once from the window, and the
            // page's among them.
            std::vector<QWidget*> cycle;
            std::vector<QWidget*> stops;
            bool hasInputBox = false;
            bool hasEmptyInputBox = false;
            QWidget* w = window;
            do {
                w = w->nextInFocusChain();
                const bool reachable = (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled();
                if (!reachable || qobject_cast<QComboBox*>(w->parentWidget())) continue;
                cycle.push_back(w);
                if (!view->isAncestorOf(w)) continue;
                stops.push_back(w);
                // A box may be a result: the window must have said which.
                EXPECT_TRUE(!isTextInput(w) || ui::inReadingOrder(w))
                    << where << ": " << nameOf(w) << " is no known box";
                const bool inputBox = isTextInput(w) && !ui::isResultBox(w);
                hasInputBox = hasInputBox || inputBox;
                hasEmptyInputBox = hasEmptyInputBox || (inputBox && !holdsText(w));
            } while (w != window);
            if (stops.empty()) continue;
            QWidget* start = focused(window);
            ASSERT_NE(start, nullptr) << where;
            EXPECT_FALSE(qobject_cast<QTabBar*>(start)) << where;
            EXPECT_FALSE(ui::isResultBox(start)) << where << ": " << nameOf(start);
            EXPECT_TRUE(view->isAncestorOf(start)) << where << ": " << nameOf(start);
            if (hasInputBox) {
                EXPECT_TRUE(isTextInput(start)) << where << ": " << nameOf(start);
            }
            // Typing at once never replaces a density, a series or a count the user did not type.
            if (hasEmptyInputBox) {
                EXPECT_FALSE(holdsText(start))
                    << where << ": " << nameOf(start) << " holds " << ui::textOf(start);
            }

            // Round the cycle, the page's controls stand together, its results last: from the last
            // result Tab leaves the page (or, on a window without pages, comes back to its first stop).
            int runsOfResults = 0;
            int leavesOfPage = 0;
            for (std::size_t i = 0; i < cycle.size(); ++i) {
                const QWidget* before = cycle[(i + cycle.size() - 1) % cycle.size()];
                const QWidget* at = cycle[i];
                if (ui::isResultBox(at) && !ui::isResultBox(before)) ++runsOfResults;
                if (view->isAncestorOf(before) && !view->isAncestorOf(at)) {
                    ++leavesOfPage;
                    EXPECT_TRUE(ui::isResultBox(before) ||
                                !std::any_of(stops.begin(), stops.end(), ui::isResultBox))
                        << where << ": Tab leaves the page from " << nameOf(before);
                }
            }
            EXPECT_LE(runsOfResults, 1) << where;
            EXPECT_LE(leavesOfPage, 1) << where;
        }
        test::closeAllWindows();
    }
}

// The controls of a view that Tab reaches, in the order Tab takes them from the view's first one: a
// page's run starts where Tab enters it from outside; a window's after its results (Tab comes round
// from its last result to its first input).
std::vector<QWidget*> viewTabOrder(QWidget* window, QWidget* view) {
    std::vector<QWidget*> cycle;
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        const bool reachable = (w->focusPolicy() & Qt::TabFocus) && w->isVisible() && w->isEnabled();
        if (reachable && !qobject_cast<QComboBox*>(w->parentWidget())) cycle.push_back(w);
    }
    const std::size_t n = cycle.size();
    std::size_t start = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const QWidget* before = cycle[(i + n - 1) % n];
        const bool entersPage = view != window && view->isAncestorOf(cycle[i]) && !view->isAncestorOf(before);
        const bool afterResults = view == window && ui::isResultBox(before) && !ui::isResultBox(cycle[i]);
        if (entersPage || afterResults) {
            start = i;
            break;
        }
    }
    std::vector<QWidget*> order;
    for (std::size_t i = 0; i < n; ++i) {
        QWidget* w = cycle[(start + i) % n];
        if (view->isAncestorOf(w)) order.push_back(w);
    }
    return order;
}

// What the user chooses or types in: every control but buttons, packages, result boxes and texts
// that nobody types into.
bool isInput(const QWidget* w) {
    const bool control = qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
                         qobject_cast<const QAbstractButton*>(w) ||
                         qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QPlainTextEdit*>(w);
    const bool button = qobject_cast<const QPushButton*>(w);
    return control && !button && !ui::isResultBox(w) && !readOnlyText(w);
}

// Every window and every page, panel by panel (the frame or page that holds an input): Tab takes a
// panel's inputs one after the other without leaving it for another panel's controls, and a box that
// holds a text the user did not type (a count, a machine, a density, a series) comes after the panel's
// empty boxes.
TEST_F(WindowKeyboardTest, EveryPanelTakesItsEmptyBoxesFirstAndItsInputsTogether) {
    for (const QString& name : ui::WindowRegistry::instance().names()) {
        ui::Window* window = open(name.toLatin1().constData());
        ASSERT_NE(window, nullptr);
        for (const auto& [page, view] : views(window)) {
            if (page >= 0) tabControl(window)->setCurrentIndex(page);
            const std::vector<QWidget*> order = viewTabOrder(window, view);
            std::vector<QWidget*> panels;
            for (QWidget* w : order) {
                if (isInput(w) && std::find(panels.begin(), panels.end(), w->parentWidget()) == panels.end())
                    panels.push_back(w->parentWidget());
            }
            for (const QWidget* panel : panels) {
                const std::string where =
                    name.toStdString() + " page " + std::to_string(page) + " panel " + nameOf(panel);
                const auto own = [panel](const QWidget* w) {
                    return isInput(w) && w->parentWidget() == panel;
                };
                const auto first = std::find_if(order.begin(), order.end(), own);
                const auto last = std::find_if(order.rbegin(), order.rend(), own).base();
                for (auto at = first; at != last; ++at) {
                    EXPECT_TRUE(panel->isAncestorOf(*at)) << where << ": Tab leaves it for " << nameOf(*at)
                                                          << " before " << nameOf(*(last - 1));
                }
                const auto lastEmpty =
                    std::find_if(std::make_reverse_iterator(last), std::make_reverse_iterator(first),
                                 [&](const QWidget* w) { return own(w) && isTextInput(w) && !holdsText(w); });
                for (auto at = first; at != lastEmpty.base(); ++at) {
                    EXPECT_FALSE(own(*at) && isTextInput(*at) && holdsText(*at))
                        << where << ": " << nameOf(*at) << " holds " << ui::textOf(*at) << " before "
                        << nameOf(*(lastEmpty.base() - 1));
                }
            }
        }
        test::closeAllWindows();
    }
}

struct FirstInput {
    const char* window;
    int page;
    const char* control;
};

// Where the keyboard starts: on every page of the thread windows in the nominal size (never in the
// best-wire helper above it), on the weight and forging pages in the first dimension (never in the
// density), and in the windows the users named.
TEST_F(WindowKeyboardTest, NamedWindowsStartWhereTheUserTypesFirst) {
    const FirstInput cases[] = {
        // The thread windows: the nominal size.
        {"Form15", 0, "txtd"},
        {"Form15", 1, "txta"},
        {"Form15", 2, "txtZ"},
        {"Form18", 0, "txtmd"},
        {"Form19", 0, "t1"},
        {"Form19", 1, "Text3"},
        {"Form20", 0, "txtw1"},
        {"Form20", 1, "txtw100"},
        {"Form20", 3, "txtText43"},
        {"Form21", 0, "txtmd"},
        {"Form21", 1, "txtw100"},
        {"Form22", 0, "txtd"},
        {"Form22", 1, "m3"},
        {"Form32", 0, "txtd"},
        {"Form32", 1, "txtw1"},
        {"Form35", 0, "t1"},
        {"Form35", 1, "Text3"},
        {"Form37", 0, "t1"},
        {"Form37", 1, "Text3"},
        {"Form38", 0, "t1"},
        {"Form38", 1, "Text3"},
        {"Form49", -1, "txtw1"},
        // The over-wire value, not the best wire above it.
        {"Form8", 0, "sz4"},
        // Not the density.
        {"Form34", 0, "Text7"},
        {"Form34", 3, "Text22"},
        {"Form34", 4, "Text44"},
        {"Form34", 8, "txtText49"},
        {"Form17", 0, "txtt35"},
        {"Form39", 5, "P9"},
        // The length: the density and the count keep their defaults; the length's "0" is selected.
        {"Form48", -1, "W17"},
        // Not the size combos, which name their series.
        {"Form14", -1, "txtA10"},
        // Every dimension holds "0": the first.
        {"Form39", 8, "Text20"},
        {"Form5", -1, "Text15"},
        {"Form47", -1, "Option5000"},
        {"Form20", 2, "L1"},
        {"Form40", 2, "Text1111"},
        // The top list, never the description under it, which nobody types into.
        {"Form4", -1, "List1"},
        {"frmMain", 0, "Command1(13)"},
        {"Form10", 0, "OLE1(0)"},
        {"frmLogin", -1, "cmdOK"},
    };
    for (const FirstInput& c : cases) {
        ui::Window* window = open(c.window, c.page);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(nameOf(focused(window)), c.control) << c.window << " page " << c.page;
        test::closeAllWindows();
    }
}

TEST_F(WindowKeyboardTest, DigitsTypedAtOnceGoIntoTheFirstBox) {
    ui::Window* window = open("Form19");
    QTest::keyClicks(QApplication::focusWidget(), "40");
    EXPECT_EQ(ui::textOf(window->findChild<QWidget*>(QStringLiteral("t1"))), "40");
}

struct MixedInch {
    const char* window;
    int page;
    const char* whole;
    const char* numerator;
    const char* denominator;
};

// Tab takes a mixed inch size as it is read: whole inches, numerator, denominator, then the next input.
TEST_F(WindowKeyboardTest, MixedInchBoxesGoWholeNumeratorDenominator) {
    const MixedInch cases[] = {
        {"Form49", -1, "txtw1", "txtw2", "txtw3"},
        {"Form6", 0, "txtText1000", "txttext3000", "txttext4000"},
        {"Form21", 0, "Text1000", "text3000", "text4000"},
        {"Form21", 1, "txtw100", "txtw200", "txtw300"},
        {"Form20", 3, "txtText43", "txtText42", "txtText41"},
        {"Form32", 1, "txtw1", "txtw2", "txtw3"},
    };
    for (const MixedInch& c : cases) {
        ui::Window* window = open(c.window, c.page);
        ASSERT_NE(window, nullptr);
        const Names order = tabbing(window, c.whole, 3);
        ASSERT_EQ(order.size(), 4U);
        EXPECT_EQ(Names(order.begin(), order.begin() + 3), (Names{c.whole, c.numerator, c.denominator}))
            << c.window << " page " << c.page;
        QWidget* next = focused(window);
        EXPECT_FALSE(ui::isResultBox(next)) << c.window << ": " << order.back();
        test::closeAllWindows();
    }
}

struct PanelOrder {
    const char* window;
    int page;
    Names order;
};

// Panel by panel: a panel's inputs, then its own buttons, then the next panel in reading order.
TEST_F(WindowKeyboardTest, WindowsWithSeveralPanelsGoPanelByPanel) {
    const PanelOrder cases[] = {
        // Two columns: tapping and the flange on the left, drilling and reaming on the right.
        {"Form5", -1, {"Text15",   "Text12",   "Text7",  "Command1", "Text22",   "Text23",
                       "Command6", "Text9",    "Text10", "Text13",   "Command3", "Text4",
                       "Text5",    "Command2", "Text18", "Text19",   "Command5", "Text17",
                       "Text16",   "Command4", "OLE1",   "Text8"}},
        // Two weight panels, each its sketch's dimensions to type, then the holes and the bore that
        // open at 0 (none), its density, unit and buttons.
        {"Form3", 2, {"txtwg01", "txtwg02",  "txtwg05",    "txtwg07",    "Text25",     "Text24",  "txtwg04",
                      "txtwg03", "Option26", "Commandwg0", "Command3",   "txtwg23",    "txtwg22", "txtwg24",
                      "txtwg21", "txtwg26",  "Option27",   "Commandwg5", "Commandwg6", "txtwg08"}},
        {"Form17",
         0,
         {"txtt35", "txtt30", "txtt31", "txtt32", "txtt36", "txtt34", "Op202", "CommandM", "Command6",
          "txtText37"}},
        // Turning: the diameter and the length, then the pass count and the lathe the window opens with.
        {"Form1", 2, {"txtT1", "txtText2", "txtCombo4", "Combo2", "Command1", "Text3"}},
        {"Form1", 3, {"text20", "Text21", "Combo1", "Combo3", "Command2", "Text22"}},
        // The description between the two lists, read where it stands.
        {"Form4", -1, {"List1", "Text1", "List2"}},
        // The search box and its buttons; the glossary they search last.
        {"Form40", 2, {"Text1111", "cmdFind", "cmdFindNext", "txtSource"}},
        // The series list, the series of its row beside it, then the package below.
        {"Form20", 2, {"L1", "T1", "OLE1"}},
        // Down the column of sizes, then the ground length beside it and the button under it; the face
        // row below goes along its row.
        {"Form26", 1, {"Text14", "Text13", "Text15", "Text12", "Command3", "Text16", "Text17", "Command4"}},
        {"Form26", 3, {"Text19", "Text20", "Text22", "Command5", "Text23"}},
        {"Form26", 2, {"Text1", "Text2", "Text3", "Command1", "Text6", "Text7", "Text8", "Command2"}},
        // The segment: its radius first, the main size, then the flat's distance and the length.
        {"Form39", 5, {"P9", "P5", "P2", "P01", "CommandPP", "CommandP0", "PP"}},
        // Loose boxes and frames with their button in the left column, a frame with its own on the right.
        {"Form13",
         -1,
         {"m1", "m2", "m3", "m5", "m6", "m7", "Command1", "m8", "m9", "m11", "Command2", "m4", "m10"}},
        // The ACME window: inputs and class, the command frame that computes them, then the helpers
        // beside them (the best wire, the converter).
        {"Form21",
         0,
         {"txtmd", "txtw4", "txtd01", "Op1", "Command5", "Command101", "Command6", "txtsz10", "Text1000",
          "text3000", "text4000", "Command1000", "txtsz30"}},
        // From the last size to the command frame that computes it, then the best wire.
        {"Form22",
         0,
         {"txtd", "e", "txtd01", "Combo1", "Combo2", "Command4", "Command3", "Command8", "Text4"}},
        {"Form15",
         0,
         {"txtd", "txte", "txtd01", "Combo1", "Combo2", "Command3", "Command4", "Command8", "Text4"}},
        // The class options of the results frame come before the buttons of the sizes' frame.
        {"Form35", 1, {"Text3", "Text4", "Op9A", "Command1", "Command3"}},
        {"Form38", 1, {"Text3", "Text4", "Op1", "Command1", "Command3"}},
        {"Form19",
         0,
         {"t1", "t2", "Combo1", "txtd01", "Op7h", "Command5", "Command2", "Command4", "L1", "Text15"}},
        // The class frame above the sizes comes after them.
        {"Form20", 0, {"txtw1", "txtw4", "txtd01", "Op2", "Option4", "Command9", "Command1"}},
        // The density after the sketch's dimensions, before the buttons.
        {"Form34", 1, {"Text83", "Text57", "Text54", "Text49", "Text94", "Command28"}},
        {"Form34", 5, {"Text33", "Text29", "Text30", "Text98"}},
        {"Form34", 7, {"Text79", "Text80", "Text81", "Text82", "Text100", "Command16"}},
        {"Form14",
         -1,
         {"txtA10", "txtA12", "txtA13", "txtA14", "txtA21", "txtA18", "txtCombo2", "txtCombo1", "Command1"}},
    };
    for (const PanelOrder& c : cases) {
        ui::Window* window = open(c.window, c.page);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(tabbing(window, c.order.front(), static_cast<int>(c.order.size()) - 1), c.order)
            << c.window << " page " << c.page;
        test::closeAllWindows();
    }
}

// The texts of every box, combo and text area of a window, by name.
std::vector<std::pair<std::string, std::string>> boxTexts(QWidget* window) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const bool box = qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                         qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w);
        if (box && !qobject_cast<QComboBox*>(w->parentWidget()))
            texts.emplace_back(w->objectName().toStdString(), ui::textOf(w));
    }
    return texts;
}

// Every read-only text area of every window and page (a glossary, gauge requirements, the series of
// a size): Enter and the keypad's Enter in it press nothing, with the page's inputs empty (where a
// compute would answer with a message) and after its load step alike. The glossary's Enter finds the
// next hit only after a search (see the API reference window's own test).
TEST_F(WindowKeyboardTest, EnterInAReadOnlyTextPressesNothing) {
    std::vector<std::string> seen;
    for (const QString& name : ui::WindowRegistry::instance().names()) {
        ui::Window* window = open(name.toLatin1().constData());
        ASSERT_NE(window, nullptr);
        for (const auto& [page, view] : views(window)) {
            if (page >= 0) tabControl(window)->setCurrentIndex(page);
            std::vector<QWidget*> areas;
            for (QWidget* w : view->findChildren<QWidget*>()) {
                const auto* plain = qobject_cast<const QPlainTextEdit*>(w);
                const auto* rich = qobject_cast<const QTextEdit*>(w);
                if ((plain && plain->isReadOnly()) || (rich && rich->isReadOnly())) areas.push_back(w);
            }
            for (QWidget* area : areas) {
                const std::string where =
                    name.toStdString() + " page " + std::to_string(page) + " " + nameOf(area);
                seen.push_back(name.toStdString() + "." + nameOf(area));
                const auto before = boxTexts(window);
                area->setFocus(Qt::MouseFocusReason);
                ASSERT_EQ(QApplication::focusWidget(), area) << where;
                QTest::keyClick(area, Qt::Key_Return);
                QTest::keyClick(area, Qt::Key_Enter, Qt::KeypadModifier);
                EXPECT_TRUE(services.messages.log.empty())
                    << where << ": " << services.messages.log.front().text.toStdString();
                EXPECT_TRUE(services.printer.printed.isEmpty()) << where;
                EXPECT_TRUE(services.launcher.launched.isEmpty()) << where;
                EXPECT_EQ(boxTexts(window), before) << where;
                EXPECT_EQ(QApplication::focusWidget(), area) << where;
                services.messages.log.clear();
            }
        }
        test::closeAllWindows();
    }
    // The areas are found by what they are: the known ones among them.
    for (const char* known : {"Form15.Text24", "Form40.txtSource", "Form20.T1", "Form4.Text1"}) {
        EXPECT_NE(std::find(seen.begin(), seen.end(), known), seen.end()) << known;
    }
}

}  // namespace
}  // namespace varnuk
