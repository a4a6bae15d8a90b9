// The keyboard rules of every window: Tab order panel by panel, where the keyboard starts, option
// groups as one stop with arrow keys that choose, Enter and Space on buttons and packages.
#include "ui/keyboard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <cstdlib>
#include <string>
#include <vector>

#include "test_support.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/window.h"

namespace varnuk::ui {
namespace {

using Names = std::vector<std::string>;

class KeyboardTest : public ::testing::Test {
  protected:
    KeyboardTest() : window(QStringLiteral("TestWindow"), QStringLiteral("t"), 9000, 6000) {}

    void showWindow() {
        window.show();
        QApplication::setActiveWindow(&window);
    }

    // The controls that Tab reaches, one key press after the other, starting at `start`.
    Names tabbing(QWidget* start, int presses) {
        start->setFocus(Qt::OtherFocusReason);
        Names names{start->objectName().toStdString()};
        for (int i = 0; i < presses; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            names.push_back(focusName());
        }
        return names;
    }

    static std::string focusName() {
        QWidget* focused = QApplication::focusWidget();
        if (focused && qobject_cast<QComboBox*>(focused->parentWidget())) focused = focused->parentWidget();
        return focused ? focused->objectName().toStdString() : std::string("(none)");
    }

    test::RecordingServices services;
    Window window;
};

// The controls were created out of reading order on purpose.
TEST_F(KeyboardTest, TabGoesPanelByPanelEachPanelsInputsThenItsButtonsThenTheResults) {
    Frame* right = frame(&window, QStringLiteral("FrameR"), QString(), {3000, 0, 2900, 1400});
    Frame* below = frame(&window, QStringLiteral("FrameB"), QString(), {0, 1500, 5900, 1400});
    Frame* left = frame(&window, QStringLiteral("FrameL"), QString(), {0, 0, 2900, 1400});
    TextBox* result = textBox(left, QStringLiteral("r1"), {1500, 300, 1000, 300});
    button(below, QStringLiteral("Command2"), "b", {100, 900, 1000, 400});
    textBox(below, QStringLiteral("b1"), {100, 300, 1000, 300});
    textBox(right, QStringLiteral("c1"), {100, 300, 1000, 300});
    textBox(left, QStringLiteral("a2"), {100, 700, 1000, 300});
    comboBox(left, QStringLiteral("Combo1"), {1200, 300, 200, 300}, {"1"});
    TextBox* first = textBox(left, QStringLiteral("a1"), {100, 300, 1000, 300});
    button(left, QStringLiteral("Command1"), "a", {100, 1000, 1000, 300});
    optionButton(right, QStringLiteral("Option1"), "o", {100, 700, 1000, 300});
    readingTabOrder(&window, {result});
    showWindow();

    // The left panel's boxes stand in a column with the combo beside it: down the column first.
    EXPECT_EQ(tabbing(first, 9),
              (Names{"a1", "a2", "Combo1", "Command1", "c1", "Option1", "b1", "Command2", "r1", "a1"}));
}

// Two columns of frames that do not line up in rows: down the left column, then the right one.
TEST_F(KeyboardTest, ColumnsOfFramesGoOneAfterTheOther) {
    Frame* topLeft = frame(&window, QStringLiteral("F1"), QString(), {0, 0, 4000, 1000});
    Frame* bottomLeft = frame(&window, QStringLiteral("F2"), QString(), {0, 1200, 4000, 1000});
    Frame* tallRight = frame(&window, QStringLiteral("F3"), QString(), {4200, 0, 4000, 1600});
    Frame* lowRight = frame(&window, QStringLiteral("F4"), QString(), {4200, 1800, 4000, 1000});
    TextBox* a = textBox(topLeft, QStringLiteral("a"), {100, 300, 1000, 300});
    textBox(bottomLeft, QStringLiteral("b"), {100, 300, 1000, 300});
    textBox(tallRight, QStringLiteral("c"), {100, 300, 1000, 300});
    textBox(lowRight, QStringLiteral("d"), {100, 300, 1000, 300});
    readingTabOrder(&window);
    showWindow();

    EXPECT_EQ(tabbing(a, 3), (Names{"a", "b", "c", "d"}));
}

// The dimensions standing on a sketch are typed first, then the density and the unit beside it: rows
// by height would put the density between the dimensions.
TEST_F(KeyboardTest, BoxesOnADrawingComeBeforeTheControlsBesideIt) {
    Frame* panel = frame(&window, QStringLiteral("Frame1"), QString(), {0, 0, 8000, 3000});
    drawing(panel, QStringLiteral("Sketch"), {120, 240, 5000, 2600});
    TextBox* output = textBox(panel, QStringLiteral("weight"), {5400, 300, 1500, 300});
    textBox(panel, QStringLiteral("density"), {5400, 700, 1500, 300});
    optionButton(panel, QStringLiteral("mm"), "MM", {5400, 1100, 700, 300}, true);
    optionButton(panel, QStringLiteral("inch"), "in", {6200, 1100, 700, 300});
    button(panel, QStringLiteral("compute"), "c", {5400, 1500, 1500, 400});
    textBox(panel, QStringLiteral("length"), {2000, 2300, 800, 300});
    textBox(panel, QStringLiteral("bore"), {1000, 1000, 800, 300});
    TextBox* top = textBox(panel, QStringLiteral("flange"), {500, 400, 800, 300});
    readingTabOrder(&window, {output});
    showWindow();

    EXPECT_EQ(tabbing(top, 6), (Names{"flange", "bore", "length", "density", "mm", "compute", "weight"}));
}

struct PanelControl {
    enum Kind { Box, Default, Result, Button };
    const char* name;
    Kind kind;
    Twips area;
};

struct PanelLayout {
    const char* layout;
    std::vector<PanelControl> controls;
    Names order;
};

// Boxes in a column with one more beside it go down the column first, as the labels are read, then
// to the one beside it; a default in the column still comes after the boxes the user types; boxes
// that stand in rows of two go row by row.
TEST_F(KeyboardTest, AColumnWithOneBoxBesideItGoesDownTheColumnFirst) {
    using K = PanelControl;
    const PanelLayout cases[] = {
        {"three sizes, the length beside them above the result and the button",
         {{"time", K::Result, {5100, 660, 1080, 315}},
          {"length", K::Box, {5100, 240, 1080, 315}},
          {"compute", K::Button, {5100, 1080, 1080, 400}},
          {"smallest", K::Box, {1920, 660, 1080, 315}},
          {"diameter", K::Box, {1920, 1080, 1080, 315}},
          {"total", K::Box, {1920, 240, 1080, 315}}},
         {"total", "smallest", "diameter", "length", "compute", "time"}},
        {"two sizes, the length beside the first",
         {{"allowance", K::Box, {1920, 660, 1080, 315}},
          {"length", K::Box, {5100, 240, 1080, 315}},
          {"bore", K::Box, {1920, 240, 1080, 315}}},
         {"bore", "allowance", "length"}},
        {"a wire that holds a default under the diameter, the pitch beside it",
         {{"wire", K::Default, {1920, 660, 1080, 315}},
          {"pitch", K::Box, {5100, 240, 1080, 315}},
          {"diameter", K::Box, {1920, 240, 1080, 315}}},
         {"diameter", "pitch", "wire"}},
        {"two rows of two",
         {{"d", K::Box, {5100, 660, 1080, 315}},
          {"c", K::Box, {1920, 660, 1080, 315}},
          {"b", K::Box, {5100, 240, 1080, 315}},
          {"a", K::Box, {1920, 240, 1080, 315}}},
         {"a", "b", "c", "d"}},
    };
    for (const PanelLayout& c : cases) {
        Window panelWindow(QStringLiteral("Columns"), QStringLiteral("t"), 7000, 2400);
        Frame* panel = frame(&panelWindow, QStringLiteral("Frame3"), QString(), {120, 120, 6600, 2000});
        std::vector<QWidget*> results;
        for (const PanelControl& control : c.controls) {
            const QString name = QString::fromLatin1(control.name);
            if (control.kind == K::Button) {
                button(panel, name, "c", control.area);
                continue;
            }
            TextBox* box = textBox(panel, name, control.area, control.kind == K::Default ? "0.118" : "");
            if (control.kind == K::Default) holdsDefault({box});
            if (control.kind == K::Result) results.push_back(box);
        }
        readingTabOrder(&panelWindow, results);
        panelWindow.show();
        QApplication::setActiveWindow(&panelWindow);
        auto* first = panelWindow.findChild<QWidget*>(QString::fromStdString(c.order.front()));
        EXPECT_EQ(tabbing(first, static_cast<int>(c.order.size()) - 1), c.order) << c.layout;
    }
}

// A mixed inch size: the whole inches, then the fraction stacked beside them, numerator over
// denominator, then the box after the fraction on the whole's row.
TEST_F(KeyboardTest, AFractionFollowsItsWholeBoxTopToBottom) {
    Frame* sizes = frame(&window, QStringLiteral("Frame1"), QString(), {0, 0, 8000, 2000});
    textBox(sizes, QStringLiteral("threads"), {4000, 480, 800, 315});
    textBox(sizes, QStringLiteral("denominator"), {2000, 660, 600, 315});
    textBox(sizes, QStringLiteral("numerator"), {2000, 300, 600, 315});
    TextBox* whole = textBox(sizes, QStringLiteral("whole"), {1000, 480, 800, 315});
    readingTabOrder(&window);
    showWindow();

    EXPECT_EQ(tabbing(whole, 3), (Names{"whole", "numerator", "denominator", "threads"}));
}

// A frame of buttons alone is the buttons of its page: after the page's inputs. A menu without inputs
// takes its buttons and packages as they stand.
TEST_F(KeyboardTest, ACommandFrameFollowsThePagesInputsAndAMenuGoesAsItStands) {
    Frame* commands = frame(&window, QStringLiteral("Commands"), QString(), {4200, 0, 3000, 1000});
    Frame* inputs = frame(&window, QStringLiteral("Inputs"), QString(), {0, 0, 4000, 1000});
    Frame* classes = frame(&window, QStringLiteral("Classes"), QString(), {0, 1200, 4000, 1000});
    button(commands, QStringLiteral("compute"), "c", {100, 300, 1000, 400});
    button(commands, QStringLiteral("clear"), "x", {1200, 300, 1000, 400});
    TextBox* d = textBox(inputs, QStringLiteral("d"), {100, 300, 1000, 300});
    optionButton(classes, QStringLiteral("class2"), "2", {100, 300, 1000, 300}, true);
    readingTabOrder(&window);

    Window menu(QStringLiteral("TestMenu"), QStringLiteral("m"), 9000, 6000);
    Frame* column = frame(&menu, QStringLiteral("Column"), QString(), {0, 0, 4000, 5000});
    Frame* documents = frame(column, QStringLiteral("Documents"), QString(), {100, 2500, 3800, 2000});
    embeddedPackage(documents, QStringLiteral("OLE1"), QStringLiteral("标准"), QString(),
                    {100, 300, 2000, 900});
    CommandButton* openFirst = button(column, QStringLiteral("open1"), "1", {100, 300, 2000, 400});
    button(column, QStringLiteral("open2"), "2", {100, 800, 2000, 400});
    button(&menu, QStringLiteral("open3"), "3", {4500, 300, 2000, 400});
    readingTabOrder(&menu);
    showWindow();

    EXPECT_EQ(tabbing(d, 3), (Names{"d", "class2", "compute", "clear"}));
    menu.show();
    QApplication::setActiveWindow(&menu);
    EXPECT_EQ(tabbing(openFirst, 3), (Names{"open1", "open2", "OLE1", "open3"}));
}

// Where the keyboard is when a window opens and when the user turns to a page.
TEST_F(KeyboardTest, TheKeyboardStartsInThePagesFirstInputBoxNeverInAResultOrTheTabBar) {
    TabDialog* tabs = tabDialog(&window, QStringLiteral("SSTab1"), {0, 0, 9000, 6000});
    QWidget* boxes = tabs->addPage(QStringLiteral("boxes"));
    QWidget* choices = tabs->addPage(QStringLiteral("choices"));
    QWidget* menu = tabs->addPage(QStringLiteral("menu"));
    QWidget* text = tabs->addPage(QStringLiteral("text"));
    QWidget* zeros = tabs->addPage(QStringLiteral("zeros"));
    // A result box above the inputs, and a box with its design text before the empty one.
    TextBox* result = textBox(boxes, QStringLiteral("result"), {100, 100, 1000, 300});
    textBox(boxes, QStringLiteral("density"), {100, 600, 1000, 300}, QStringLiteral("7.85"));
    textBox(boxes, QStringLiteral("length"), {1200, 600, 1000, 300});
    // An option group and a list before the page's first box.
    optionButton(choices, QStringLiteral("grade6"), "6", {100, 100, 1000, 300}, true);
    listBox(choices, QStringLiteral("sizes"), {100, 500, 1000, 1000}, {"M10", "M12"});
    textBox(choices, QStringLiteral("pitch"), {100, 1600, 1000, 300});
    button(menu, QStringLiteral("open"), "o", {100, 100, 1000, 400});
    label(text, QStringLiteral("note"), QStringLiteral("only text"), {100, 100, 3000, 300});
    // Every box holds a starting value: the first of them.
    textBox(zeros, QStringLiteral("flange"), {100, 100, 1000, 300}, QStringLiteral("0"));
    textBox(zeros, QStringLiteral("bore"), {100, 600, 1000, 300}, QStringLiteral("0"));
    for (QWidget* page : {boxes, choices, menu, zeros}) readingTabOrder(page, {result});
    showWindow();

    EXPECT_EQ(focusName(), "length");
    // Entering a box by Tab selects its text: what the user types replaces the design text.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(focusName(), "density");
    QTest::keyClicks(QApplication::focusWidget(), "7.9");
    EXPECT_EQ(textOf(window.findChild<QWidget*>(QStringLiteral("density"))), "7.9");

    const std::pair<int, std::string> turns[] = {{1, "pitch"}, {2, "open"}, {4, "flange"}, {0, "length"}};
    for (const auto& [page, expected] : turns) {
        tabs->setCurrentIndex(page);
        EXPECT_EQ(focusName(), expected) << page;
        EXPECT_EQ(firstInput(tabs->widget(page))->objectName().toStdString(), expected) << page;
    }
    EXPECT_EQ(firstInput(text), nullptr);
}

// A density between the dimensions (a box that holds a default) comes after them, before the unit and
// the buttons; the keyboard starts in the first dimension.
TEST_F(KeyboardTest, ABoxHoldingADefaultComesAfterItsPanelsBoxes) {
    Frame* panel = frame(&window, QStringLiteral("Frame1"), QString(), {0, 0, 8000, 3000});
    TextBox* outer = textBox(panel, QStringLiteral("outer"), {100, 300, 1000, 300});
    TextBox* density =
        textBox(panel, QStringLiteral("density"), {1200, 300, 1000, 300}, QStringLiteral("7.85"));
    textBox(panel, QStringLiteral("height"), {100, 700, 1000, 300});
    textBox(panel, QStringLiteral("bore"), {1200, 700, 1000, 300});
    optionButton(panel, QStringLiteral("mm"), "MM", {100, 1100, 1000, 300}, true);
    button(panel, QStringLiteral("compute"), "c", {100, 1500, 1000, 400});
    holdsDefault({density});
    readingTabOrder(&window);
    showWindow();

    EXPECT_EQ(focusName(), "outer");
    EXPECT_EQ(tabbing(outer, 5), (Names{"outer", "height", "bore", "density", "mm", "compute"}));
}

// A helper (a best-wire frame) above the sizes comes after the calculation it helps with, after the
// command frame that computes the sizes, and the keyboard never starts in it.
TEST_F(KeyboardTest, AHelperComesAfterTheCalculationItHelpsWith) {
    Frame* helper = frame(&window, QStringLiteral("BestWire"), QString(), {0, 0, 4000, 1000});
    Frame* sizes = frame(&window, QStringLiteral("Sizes"), QString(), {0, 1200, 4000, 1000});
    Frame* commands = frame(&window, QStringLiteral("Commands"), QString(), {0, 2400, 4000, 1000});
    textBox(helper, QStringLiteral("pitchForWire"), {100, 300, 1000, 300});
    button(helper, QStringLiteral("show"), "s", {1200, 300, 1000, 400});
    TextBox* diameter = textBox(sizes, QStringLiteral("diameter"), {100, 300, 1000, 300});
    textBox(sizes, QStringLiteral("pitch"), {1200, 300, 1000, 300});
    button(commands, QStringLiteral("compute"), "c", {100, 300, 1000, 400});
    helperPanel(helper);
    readingTabOrder(&window);
    showWindow();

    EXPECT_EQ(focusName(), "diameter");
    EXPECT_EQ(tabbing(diameter, 4), (Names{"diameter", "pitch", "compute", "pitchForWire", "show"}));
}

// A class frame (options alone) is chosen with the sizes: before the buttons of the sizes' frame
// after it, and after the sizes where it stands before them.
TEST_F(KeyboardTest, AClassFrameJoinsTheSizesBeforeTheirButtons) {
    Frame* sizes = frame(&window, QStringLiteral("Sizes"), QString(), {0, 0, 4000, 1000});
    Frame* classes = frame(&window, QStringLiteral("Classes"), QString(), {0, 1200, 4000, 1000});
    TextBox* diameter = textBox(sizes, QStringLiteral("diameter"), {100, 300, 1000, 300});
    button(sizes, QStringLiteral("compute"), "c", {1200, 300, 1000, 400});
    optionButton(classes, QStringLiteral("class6"), "6", {100, 300, 1000, 300}, true);
    TextBox* result = textBox(classes, QStringLiteral("result"), {1200, 300, 1000, 300});
    readingTabOrder(&window, {result});

    Window above(QStringLiteral("TestAbove"), QStringLiteral("a"), 9000, 6000);
    Frame* tolerance = frame(&above, QStringLiteral("Tolerance"), QString(), {0, 0, 4000, 1000});
    Frame* inputs = frame(&above, QStringLiteral("Inputs"), QString(), {0, 1200, 4000, 1000});
    Frame* commands = frame(&above, QStringLiteral("Commands"), QString(), {0, 2400, 4000, 1000});
    optionButton(tolerance, QStringLiteral("class2"), "2", {100, 300, 1000, 300}, true);
    TextBox* nominal = textBox(inputs, QStringLiteral("nominal"), {100, 300, 1000, 300});
    textBox(inputs, QStringLiteral("threads"), {1200, 300, 1000, 300});
    button(commands, QStringLiteral("computeAbove"), "c", {100, 300, 1000, 400});
    readingTabOrder(&above);
    showWindow();

    EXPECT_EQ(tabbing(diameter, 3), (Names{"diameter", "class6", "compute", "result"}));
    above.show();
    QApplication::setActiveWindow(&above);
    EXPECT_EQ(focusName(), "nominal");
    EXPECT_EQ(tabbing(nominal, 3), (Names{"nominal", "threads", "class2", "computeAbove"}));
}

TEST_F(KeyboardTest, AWindowThatPutsTheFocusOnAControlItselfKeepsIt) {
    textBox(&window, QStringLiteral("value"), {100, 100, 1000, 300});
    CommandButton* enter = button(&window, QStringLiteral("cmdOK"), "ok", {100, 600, 1000, 400});
    readingTabOrder(&window);
    enter->setFocus();
    showWindow();
    EXPECT_EQ(focusName(), "cmdOK");
}

// An option group is one Tab stop, at its checked option; the arrow keys choose as a click does.
class OptionGroupTest : public KeyboardTest {
  protected:
    OptionGroupTest() {
        before = textBox(&window, QStringLiteral("before"), {100, 100, 1000, 300});
        Frame* group = frame(&window, QStringLiteral("Frame1"), QString(), {100, 600, 5000, 1600});
        for (int i = 0; i < 4; ++i) {
            // Two columns of two: 2000 and 3000 down the left column, 5000 and 10000 on the right.
            const char* names[] = {"Op2000", "Op3000", "Op5000", "Op10000"};
            options.push_back(optionButton(group, QString::fromLatin1(names[i]),
                                           QString::fromLatin1(names[i]),
                                           {200 + (i / 2) * 2000, 300 + (i % 2) * 500, 1800, 300}, i == 1));
            onSelect(options.back(), [this, i] { chosen.push_back(i); });
        }
        after = textBox(&window, QStringLiteral("after"), {100, 2400, 1000, 300});
        readingTabOrder(&window);
        showWindow();
    }

    void arrow(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }

    TextBox* before;
    TextBox* after;
    std::vector<OptionButton*> options;
    std::vector<int> chosen;
};

TEST_F(OptionGroupTest, TabStopsOnceAtTheCheckedOption) {
    EXPECT_EQ(tabbing(before, 2), (Names{"before", "Op3000", "after"}));
    after->setFocus();
    QTest::keyClick(after, Qt::Key_Backtab);
    EXPECT_EQ(focusName(), "Op3000");
    // A choice made with the mouse moves the stop with it.
    options[2]->click();
    EXPECT_EQ(tabbing(before, 2), (Names{"before", "Op5000", "after"}));
}

TEST_F(OptionGroupTest, ArrowsChooseTheNextOptionDownColumnsOrAlongRowsAndRunItsHandler) {
    options[1]->setFocus();
    arrow(Qt::Key_Down);  // from the bottom of the left column to the top of the right one
    EXPECT_EQ(focusName(), "Op5000");
    EXPECT_TRUE(options[2]->isChecked());
    arrow(Qt::Key_Left);  // along the top row, back to the left column
    EXPECT_EQ(focusName(), "Op2000");
    arrow(Qt::Key_Up);  // round from the first to the last
    EXPECT_EQ(focusName(), "Op10000");
    arrow(Qt::Key_Right);  // round from the last to the first
    EXPECT_EQ(focusName(), "Op2000");
    EXPECT_EQ(chosen, (std::vector<int>{2, 0, 3, 0}));
    EXPECT_TRUE(options[0]->isChecked());
    EXPECT_FALSE(options[1]->isChecked());
    // The group's Tab stop went along.
    EXPECT_EQ(tabbing(before, 1), (Names{"before", "Op2000"}));
}

// Enter or Space on a focused button presses that button; Enter in a box presses its default button.
TEST_F(KeyboardTest, EnterOrSpaceOnAButtonPressesItAndEnterInABoxTheDefaultButton) {
    TextBox* box = textBox(&window, QStringLiteral("d"), {100, 100, 1000, 300});
    CommandButton* clear = button(&window, QStringLiteral("clear"), "x", {100, 600, 1000, 400});
    CommandButton* compute = button(&window, QStringLiteral("compute"), "c", {1200, 600, 1000, 400});
    window.setDefaultButton(compute);
    Names pressed;
    onClick(clear, [&] { pressed.push_back("clear"); });
    onClick(compute, [&] { pressed.push_back("compute"); });
    showWindow();

    clear->setFocus();
    QTest::keyClick(clear, Qt::Key_Return);
    QTest::keyClick(clear, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::keyClick(clear, Qt::Key_Space);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    // The keypad's Enter, which carries the keypad modifier.
    QTest::keyClick(box, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(pressed, (Names{"clear", "clear", "clear", "compute", "compute"}));
}

// Enter in a read-only text (requirements, a glossary) presses none of the default buttons around
// it: only a button given for that text itself, and that only while its condition holds (a search
// was made). Enter in a box of the same frame still computes.
TEST_F(KeyboardTest, EnterInAReadOnlyTextPressesOnlyAButtonGivenForItWhileItsConditionHolds) {
    Frame* panel = frame(&window, QStringLiteral("Frame1"), QString(), {0, 0, 5000, 2400});
    TextBox* box = textBox(panel, QStringLiteral("d"), {100, 300, 1000, 300});
    TextArea* requirements =
        textArea(panel, QStringLiteral("requirements"), {100, 700, 3000, 900}, QStringLiteral("技术要求"));
    requirements->makeReadOnly();
    CommandButton* compute = button(panel, QStringLiteral("compute"), "c", {3300, 300, 1000, 400});
    TextArea* glossary =
        textArea(&window, QStringLiteral("glossary"), {100, 2600, 3000, 900}, QStringLiteral("CHOKE CHOKE"));
    glossary->makeReadOnly();
    CommandButton* next = button(&window, QStringLiteral("next"), "n", {3300, 2600, 1000, 400});
    window.setDefaultButton(compute, panel);
    window.setDefaultButton(compute);
    bool searched = false;
    window.setDefaultButton(next, glossary, [&] { return searched; });
    Names pressed;
    onClick(compute, [&] { pressed.push_back("compute"); });
    onClick(next, [&] { pressed.push_back("next"); });
    showWindow();

    for (TextArea* area : {requirements, glossary}) {
        area->setFocus();
        QTest::keyClick(area, Qt::Key_Return);
        QTest::keyClick(area, Qt::Key_Enter, Qt::KeypadModifier);
    }
    EXPECT_TRUE(pressed.empty());
    searched = true;
    glossary->setFocus();
    QTest::keyClick(glossary, Qt::Key_Return);
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(pressed, (Names{"next", "compute"}));
    EXPECT_EQ(requirements->str(), "技术要求");
    EXPECT_EQ(glossary->str(), "CHOKE CHOKE");
}

// Tab and Shift+Tab leave a text area as they leave a box, and type no tab character into it.
TEST_F(KeyboardTest, TabLeavesATextAreaAndTypesNothingIntoIt) {
    TextBox* before = textBox(&window, QStringLiteral("before"), {100, 100, 1000, 300});
    TextArea* note =
        textArea(&window, QStringLiteral("note"), {100, 600, 3000, 900}, QStringLiteral("技术要求"));
    textBox(&window, QStringLiteral("after"), {100, 1700, 1000, 300});
    readingTabOrder(&window);
    showWindow();

    EXPECT_EQ(tabbing(before, 2), (Names{"before", "note", "after"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(focusName(), "before");
    EXPECT_EQ(note->str(), "技术要求");
}

// The pixels of the buttons' focus outline, #26709E, in the control's own image.
int focusFramePixels(QWidget* control) {
    const QImage image = control->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const bool near =
                std::abs(c.red() - 0x26) + std::abs(c.green() - 0x70) + std::abs(c.blue() - 0x9E) < 24;
            if (near) ++count;
        }
    }
    return count;
}

// Every control that takes the keyboard shows the buttons' outline while it has the focus, none
// without; a list shows its current row.
TEST_F(KeyboardTest, EveryControlThatTakesTheKeyboardShowsTheFocusFrame) {
    TextBox* away = textBox(&window, QStringLiteral("away"), {6000, 100, 1000, 300});
    ListBox* list = listBox(&window, QStringLiteral("List1"), {100, 1900, 1500, 1000}, {"M10", "M12"});
    const std::vector<QWidget*> controls = {
        textBox(&window, QStringLiteral("box"), {100, 100, 1000, 300}),
        textArea(&window, QStringLiteral("area"), {100, 500, 2000, 900}),
        comboBox(&window, QStringLiteral("combo"), {100, 1500, 1000, 300}, {"6", "7"}),
        comboBox(&window, QStringLiteral("choice"), {1300, 1500, 1000, 300}, {"6", "7"}, false),
        list,
        optionButton(&window, QStringLiteral("option"), QStringLiteral("6H"), {100, 3000, 1000, 300}, true),
        checkBox(&window, QStringLiteral("check"), QStringLiteral("mm"), {100, 3400, 1000, 300}),
        button(&window, QStringLiteral("button"), QStringLiteral("计算"), {100, 3800, 1000, 400}),
        embeddedPackage(&window, QStringLiteral("OLE1"), QStringLiteral("标准"), QString(),
                        {100, 4300, 2000, 900}),
    };
    showWindow();
    for (QWidget* control : controls) {
        away->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(focusFramePixels(control), 0) << control->objectName().toStdString();
        control->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        // At least one side of an outline round the control or its caption.
        EXPECT_GE(focusFramePixels(control), 16) << control->objectName().toStdString();
    }
    EXPECT_EQ(list->currentRow(), 0);
}

TEST_F(KeyboardTest, TabReachesAPackageAndEnterOrSpaceOpensItAsADoubleClick) {
    TextBox* box = textBox(&window, QStringLiteral("d"), {100, 100, 1000, 300});
    EmbeddedPackage* package = embeddedPackage(&window, QStringLiteral("OLE1"), QStringLiteral("量规标准"),
                                               QStringLiteral("no_such_package.pdf"), {100, 600, 2000, 900});
    int doubleClicks = 0;
    QObject::connect(package, &EmbeddedPackage::doubleClicked, [&] { ++doubleClicks; });
    readingTabOrder(&window);
    showWindow();

    EXPECT_EQ(tabbing(box, 1), (Names{"d", "OLE1"}));
    QTest::keyClick(package, Qt::Key_Return);
    QTest::keyClick(package, Qt::Key_Space);
    EXPECT_EQ(doubleClicks, 2);
    ASSERT_EQ(services.messages.log.size(), 2u);
    EXPECT_EQ(services.messages.log[0].text, QStringLiteral("此文件未随本软件提供：量规标准"));
}

}  // namespace
}  // namespace varnuk::ui
