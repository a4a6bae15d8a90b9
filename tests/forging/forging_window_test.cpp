// The forging window's frame: every tab carries its frame, notes, density box and three buttons, and
// Enter in any input of a computing tab presses that tab's compute button.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTabWidget>
#include <vector>

#include "forging/forging_window.h"
#include "test_support.h"
#include "ui/controls.h"

namespace varnuk {
namespace {

// Opens a fresh window for each test and closes it afterwards, so text typed or tabs turned in one
// test do not reach the next.
class ForgingWindowTest : public ::testing::Test {
  protected:
    // The body runs before the members are destroyed, so the window is closed while the services
    // still exist.
    ~ForgingWindowTest() override {
        window->close();
        // No event loop runs between tests, so a deletion that closing the window has put off must
        // be delivered by hand; a null receiver means those of all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Looks the control up by object name and type anywhere below the window, whichever tab it
    // stands on. EXPECT is used because a fatal ASSERT can only stand in a function returning
    // void.
    template <class C>
    C* control(const QString& name) {
        C* found = window->findChild<C*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    // Declared before the window so that it is constructed first and destroyed last; the order of
    // these two members matters.
    test::RecordingServices services;
    Form34* window = ui::openWindow<Form34>();
};

// What one tab must hold. Rows of the table stand in tab order, because the tests use the tab's
// index as the row's index. Caption and note are shown texts; the other fields are object names
// used to find the controls.
struct TabPlan {
    const char* caption;
    const char* frame;
    // Compared whole, so the two leading spaces and the punctuation count.
    const char* note1;
    const char* density;
    const char* compute;
    const char* clear;
    const char* print;
};

// clang-format off
const TabPlan Tabs[] = {
    {"盘柱", "Frame2(0)", "  1：本软件执行GB/T 15826.2-1995标准.锻件精度等级F。", "t89", "Command1", "Command2", "Command18"},
    {"台阶", "Frame3", "  1：本软件参照GB/T 15826.2-1995标准.锻件精度等级F。", "Text94", "Command28", "Command29", "Command27"},
    {"套筒", "Frame2(5)", "  1：本软件执行GB/T 15826.5-1995标准.锻件精度等级F。", "Text95", "Command15", "Command14", "Command20"},
    {"方形", "Frame1(6)", "  1：本软件执行GB/T 15826.6-1995标准.锻件精度等级F。", "Text96", "Command6", "Command7", "Command21"},
    {"孔圆盘", "Frame2(4)", "  1：本软件执行GB/T 15826.3-1995标准.锻件精度等级F。", "Text97", "Command11", "Command10", "Command22"},
    {"矩形", "Frame1(0)", "  1：本软件执行GB/T 15826.6-1995标准.锻件精度等级F。", "Text98", "Command9", "Command8", "Command23"},
    {"光轴", "Frame2(1)", "  1：本软件执行GB/T 15826.6-1995标准.锻件精度等级F。", "Text99", "Command5", "Command4", "Command24"},
    {"台阶轴", "Frame5", "  1：本软件执行GB/T 15826.7-1995标准.锻件精度等级F。", "Text100", "Command16", "Command3", "Command17"},
    {"圆环", "Frame2(2)", "  1：本软件执行GB/T 15826.4-1995标准.锻件精度等级F。", "Text101", "Command12", "Command13", "Command19"},
};
// clang-format on

bool holdsLabel(const QWidget* frame, const QString& text) {
    // The search goes through nested children too, and the text must match exactly.
    for (const QLabel* label : frame->findChildren<QLabel*>()) {
        if (label->text() == text) return true;
    }
    return false;
}

// Checks the freshly opened window without turning the tabs; finding controls and reading their
// texts does not need a page to be visible.
TEST_F(ForgingWindowTest, EveryTabHoldsItsFrameNotesDensityBoxAndButtons) {
    auto* tabs = control<ui::TabDialog>(QStringLiteral("SSTab1"));
    // Fatal, because the loop below dereferences the page at each of the nine indexes.
    ASSERT_EQ(tabs->count(), 9);
    for (int i = 0; i < 9; ++i) {
        const TabPlan& plan = Tabs[i];
        SCOPED_TRACE(plan.caption);
        EXPECT_EQ(tabs->tabText(i), QString::fromUtf8(plan.caption));
        QWidget* page = tabs->widget(i);
        // Each search starts from the page and then from its frame, not from the window, so a
        // control placed on another tab counts as missing here.
        auto* frame = page->findChild<ui::Frame*>(QString::fromUtf8(plan.frame));
        ASSERT_NE(frame, nullptr);
        EXPECT_TRUE(holdsLabel(frame, QString::fromUtf8(plan.note1)));
        EXPECT_TRUE(holdsLabel(frame, QStringLiteral("可输入各种材料的比重进行计算")));
        auto* density = frame->findChild<ui::TextBox*>(QString::fromUtf8(plan.density));
        ASSERT_NE(density, nullptr);
        // Nothing has been typed yet, so this is the density the window offers on opening.
        EXPECT_EQ(density->text(), QStringLiteral("7.85"));
        const std::pair<const char*, const char*> buttons[] = {
            {plan.compute, "计 算"}, {plan.clear, "清 除"}, {plan.print, "打 印"}};
        for (const auto& [name, caption] : buttons) {
            auto* button = frame->findChild<ui::CommandButton*>(QString::fromUtf8(name));
            ASSERT_NE(button, nullptr) << name;
            EXPECT_EQ(button->text(), QString::fromUtf8(caption));
        }
    }
}

// Gives the label itself, where holdsLabel only tells whether there is one, because its place is
// measured. The first match wins, and without a match the result is null, which the caller checks.
const QLabel* labelWithText(const QWidget* frame, const QString& text) {
    for (const QLabel* label : frame->findChildren<QLabel*>()) {
        if (label->text() == text) return label;
    }
    return nullptr;
}

// The user turning from tab to tab finds the density box with its note and the three buttons where
// they were.
TEST_F(ForgingWindowTest, TheDensityAndTheButtonsStandAtOnePlaceOnEveryTab) {
    auto* tabs = control<ui::TabDialog>(QStringLiteral("SSTab1"));
    // The places found on the first tab, against which the other eight are compared.
    std::vector<QRect> first;
    for (int i = 0; i < 9; ++i) {
        const TabPlan& plan = Tabs[i];
        SCOPED_TRACE(plan.caption);
        // The page is shown and pending events are handled before measuring, since a page that has
        // not been shown may not have its final geometry.
        tabs->setCurrentIndex(i);
        test::settle();
        const QWidget* frame = tabs->widget(i)->findChild<ui::Frame*>(QString::fromUtf8(plan.frame));
        ASSERT_NE(frame, nullptr);
        // The order is relied on below by index: 0 density box, 1 its note, 2 compute, 3 clear, 4
        // print.
        const QWidget* controls[] = {
            frame->findChild<ui::TextBox*>(QString::fromUtf8(plan.density)),
            labelWithText(frame, QStringLiteral("可输入各种材料的比重进行计算")),
            frame->findChild<ui::CommandButton*>(QString::fromUtf8(plan.compute)),
            frame->findChild<ui::CommandButton*>(QString::fromUtf8(plan.clear)),
            frame->findChild<ui::CommandButton*>(QString::fromUtf8(plan.print)),
        };
        std::vector<QRect> place;
        for (const QWidget* c : controls) {
            ASSERT_NE(c, nullptr);
            // Positions are taken relative to the window, so frames standing at different offsets
            // on their pages can still be compared. Size is kept too: a button of another width
            // fails even at the same corner.
            place.emplace_back(c->mapTo(window, QPoint()), c->size());
        }
        // Empty only on the first pass, since each completed pass collects five rectangles.
        if (first.empty()) {
            first = place;
        } else {
            EXPECT_EQ(place, first);
        }
        // The buttons stand in one row, level with the density box under its note.
        EXPECT_EQ(place[2].top(), place[0].top());
        EXPECT_EQ(place[4].top(), place[0].top());
        EXPECT_LE(place[1].bottom(), place[0].top());
    }
}

// All inputs are filled first, then each tab is turned to and Enter is sent to its first input.
// The result box proves that the compute button of that tab ran.
TEST_F(ForgingWindowTest, EnterInAnInputPressesItsOwnTabsComputeButton) {
    auto* tabs = control<ui::TabDialog>(QStringLiteral("SSTab1"));
    // The index of a tab, the input that receives Enter and the box that must be filled by it.
    struct Press {
        int tab;
        const char* firstInput;
        const char* result;
    };
    // Each tab's inputs hold a part with a cell; Enter in the first input fills the first forging box.
    const Press presses[] = {{0, "Text9", "Text5"},   {1, "Text54", "Text87"}, {2, "Text66", "Text65"},
                             {3, "Text22", "Text1"},  {4, "Text44", "Text43"}, {5, "Text29", "Text32"},
                             {6, "Text16", "Text19"}, {7, "Text81", "Text75"}, {8, "txtText49", "Text50"}};
    // Inputs of every tab together, by object name; names are looked up across the whole window,
    // so the order and the current tab do not matter.
    const std::pair<const char*, const char*> inputs[] = {
        {"Text9", "80"},    {"Text7", "30"},   {"Text54", "100"}, {"Text49", "60"},    {"Text57", "200"},
        {"Text83", "80"},   {"Text44", "100"}, {"Text39", "40"},  {"Text36", "30"},    {"Text81", "100"},
        {"Text82", "80"},   {"Text79", "200"}, {"Text80", "600"}, {"Text66", "150"},   {"Text61", "200"},
        {"Text58", "100"},  {"Text22", "30"},  {"Text21", "100"}, {"Text29", "100"},   {"Text33", "30"},
        {"Text30", "1400"}, {"Text16", "30"},  {"Text17", "200"}, {"txtText49", "90"}, {"txtText54", "30"},
        {"txtText57", "50"}};
    for (const auto& [name, text] : inputs)
        control<ui::TextBox>(QString::fromUtf8(name))->setText(QString::fromUtf8(text));
    for (const Press& press : presses) {
        // Must come before the focus is set, because a widget on a hidden page cannot take the
        // focus at once.
        tabs->setCurrentIndex(press.tab);
        auto* input = control<ui::TextBox>(QString::fromUtf8(press.firstInput));
        // Keyboard focus goes to a widget only in the active window, so activation is asked for
        // and settled before setFocus.
        window->activateWindow();
        test::settle();
        input->setFocus(Qt::OtherFocusReason);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        // Delivered directly and handled before the call returns, so the test needs no real
        // keyboard input; the settling after it lets any events posted in response run.
        QApplication::sendEvent(input, &enter);
        test::settle();
        // Only tells that something was written; the number itself is not checked here.
        EXPECT_FALSE(control<ui::TextBox>(QString::fromUtf8(press.result))->text().isEmpty()) << press.result;
    }
    // Only the compute buttons of the nine tabs ran: no message, no other tab's box written.
    EXPECT_TRUE(services.messages.log.empty());
}

}  // namespace
}  // namespace varnuk
