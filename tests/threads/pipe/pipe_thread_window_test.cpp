// The pipe-thread window's tabs, its lists and its keyboard: Tab runs from the size list to the print
// button, then through the result boxes frame by frame.
#include "threads/pipe/pipe_thread_window.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QStringList>
#include <QTabWidget>

#include "layout_check.h"
#include "test_support.h"
#include "ui/controls.h"

namespace varnuk {
namespace {

QStringList tabChain(QWidget* first, int count) {
    QStringList names;
    for (QWidget* w = first; w && names.size() < count; w = w->nextInFocusChain()) {
        if (!(w->focusPolicy() & Qt::TabFocus)) continue;
        names << w->objectName();
    }
    return names;
}

TEST(PipeThreadWindow, ThreeTabsOpeningOnTheFirst) {
    test::RecordingServices services;
    Form7 window;
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), QStringLiteral("美制密封管螺纹60°"));
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("英制密封管螺纹55°"));
    EXPECT_EQ(tabs->tabText(2), QStringLiteral("英制非密封管螺纹55°"));
    EXPECT_EQ(tabs->currentIndex(), 0);
}

TEST(PipeThreadWindow, SizeListsPickOneSizeAtATime) {
    test::RecordingServices services;
    Form7 window;
    for (const char* name : {"ListN", "ListR", "ListG"}) {
        auto* list = window.findChild<QListWidget*>(QString::fromLatin1(name));
        ASSERT_NE(list, nullptr) << name;
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::SingleSelection) << name;
        EXPECT_TRUE(list->selectedItems().isEmpty()) << name;
    }
}

TEST(PipeThreadWindow, NoBoxesR17ToR19) {
    test::RecordingServices services;
    Form7 window;
    for (const char* name : {"R17", "R18", "R19"}) {
        EXPECT_EQ(window.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
}

// Every text of every table fits its box: a cut-off deviation text would hide its tolerance.
TEST(PipeThreadWindow, EveryRowFitsItsBoxes) {
    test::RecordingServices services;
    auto* window = new Form7;
    window->show();
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    const char* lists[] = {"ListN", "ListR", "ListG"};
    for (int page = 0; page < 3; ++page) {
        tabs->setCurrentIndex(page);
        auto* list = window->findChild<QListWidget*>(QString::fromLatin1(lists[page]));
        ASSERT_NE(list, nullptr);
        for (int row = 0; row < list->count(); ++row) {
            list->setCurrentRow(row);
            for (ui::TextBox* box : tabs->widget(page)->findChildren<ui::TextBox*>()) {
                EXPECT_FALSE(snapshots::textClipped(box))
                    << lists[page] << " row " << row << ": " << box->objectName().toStdString() << " \""
                    << box->text().toStdString() << "\"";
            }
        }
    }
    delete window;
}

struct TabCase {
    int page;
    QStringList chain;
};

TEST(PipeThreadWindow, TabRunsFromTheListToThePrintButtonThenTheResults) {
    test::RecordingServices services;
    auto* window = new Form7;
    window->show();
    const TabCase cases[] = {
        // The picture package of the page is a stop too, opened by Enter.
        {0, {"ListN", "Command1", "OLE1", "N1", "N2", "N3", "N4", "N5", "N6", "N7"}},
        {1, {"ListR", "Command2", "R1", "R2", "R3"}},
        {2, {"ListG", "Command3", "G1", "G2", "G3", "G4", "G5", "G6", "G7"}},
    };
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    for (const TabCase& c : cases) {
        tabs->setCurrentIndex(c.page);
        auto* first = window->findChild<QWidget*>(c.chain.front());
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(tabChain(first, c.chain.size()).join(' ').toStdString(), c.chain.join(' ').toStdString())
            << "tab " << c.page;
    }
    delete window;
}

}  // namespace
}  // namespace varnuk
