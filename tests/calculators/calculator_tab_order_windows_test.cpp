// Tab in the calculator windows runs panel by panel through a page's inputs, each frame's inputs then
// its own buttons, and then the results. (Enter in an input pressing its frame's compute button is in
// the case files.)
#include <gtest/gtest.h>

#include <QApplication>
#include <string>
#include <vector>

#include "calculators/common_calculations_window.h"
#include "calculators/inch_thread_55_window.h"
#include "calculators/three_wire_window.h"
#include "calculators/worm_window.h"
#include "test_support.h"
#include "ui/controls.h"

namespace varnuk {
namespace {

class CalculatorTabOrderTest : public ::testing::Test {
  protected:
    ~CalculatorTabOrderTest() override { test::closeAllWindows(); }

    template <class C = QWidget>
    C* control(QWidget* window, const char* name) {
        C* found = window->findChild<C*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // The named controls under `container` that Tab reaches, in Tab order from `first`.
    static std::vector<std::string> tabOrder(QWidget* container, QWidget* first) {
        std::vector<std::string> names;
        QWidget* w = first;
        do {
            if ((w->focusPolicy() & Qt::TabFocus) && !w->objectName().isEmpty() &&
                container->isAncestorOf(w)) {
                names.push_back(w->objectName().toStdString());
            }
            w = w->nextInFocusChain();
        } while (w != first);
        return names;
    }

    test::RecordingServices services;
};

using Names = std::vector<std::string>;

// The over-wire value first, the wire it opens with after the sizes to type, its buttons, then the
// best-wire frame that helps to choose its wire.
TEST_F(CalculatorTabOrderTest, ThreeWireTabsRunFrameByFrameThenResults) {
    auto* window = ui::openWindow<Form8>();
    auto* tabs = control<ui::TabDialog>(window, "SSTab1");
    EXPECT_EQ(
        tabOrder(tabs->widget(0), control(window, "sz4")),
        (Names{"sz4", "sz5", "sz7", "d01", "Command2", "Command1", "sz1", "sz2", "Command3", "sz3", "sz8"}));
    EXPECT_EQ(tabOrder(tabs->widget(2), control(window, "txtd2")),
              (Names{"txtd2", "txtt", "txtr", "txtn", "txtd0", "Command101", "Command7", "Text6", "Text7",
                     "Command9", "Text8", "Text101", "txtm"}));
}

TEST_F(CalculatorTabOrderTest, WormAndInchThreadRunInputsThenButtonsThenResults) {
    auto* worm = ui::openWindow<Form11>();
    EXPECT_EQ(tabOrder(worm, control(worm, "txtdf")),
              (Names{"txtdf",  "txtmc", "txtz1", "Command2", "Command1", "txtde1", "txttn",  "txtdi1",
                     "txtan",  "txth",  "txtsn", "txtText1", "txthx",    "txtsc",  "txtc10", "txtc20",
                     "txtc30", "txtf",  "txtd0", "txtw",     "txtm5",    "txtq"}));

    // The size is typed as it is read, whole inches first; the chosen wire is an input.
    auto* inch = ui::openWindow<Form49>();
    EXPECT_EQ(tabOrder(inch, control(inch, "txtw1")),
              (Names{"txtw1", "txtw2", "txtw3", "txtw4", "txtw18", "Command1", "w5", "w7", "w6", "w8", "w9",
                     "w11", "w10", "w12", "w13", "w14", "w16"}));
}

TEST_F(CalculatorTabOrderTest, CommonCalculationsTypeFractionsAndPowersInReadingOrder) {
    auto* window = ui::openWindow<Form6>();
    auto* tabs = control<ui::TabDialog>(window, "SSTab1");
    // Two columns of frames, the left one first; the package last, before the results.
    const Names order = tabOrder(tabs->widget(0), control(window, "txtText1000"));
    ASSERT_GE(order.size(), 14U);
    EXPECT_EQ(
        (Names{order.begin(), order.begin() + 14}),
        (Names{"txtText1000", "txttext3000", "txttext4000", "Command1000", "txtqel1", "txtqel2", "Command4",
               "Text001", "Text002", "Command12", "Text03", "Text02", "Command13", "OLE1"}));
    // A grid of four frames, row by row.
    EXPECT_EQ(tabOrder(tabs->widget(1), control(window, "c1")),
              (Names{"c1", "c2", "c3", "Command101", "Command201", "c440", "Command121", "Command20", "qel55",
                     "Command789", "x1", "Command1", "c44", "c10", "c20", "c30", "qel66", "x2"}));
}

}  // namespace
}  // namespace varnuk
