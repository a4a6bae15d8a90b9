// The note that names the wires that measure (WireNote…) stands in a frame of every tab or window that
// computes an over-wire value M, empty until a wire cannot give M; its longest text fits there, over
// no other control and inside the frame's border, on both small screens.

#include <gtest/gtest.h>

#include <QStackedWidget>
#include <QTabWidget>
#include <set>

#include "app/start_up.h"
#include "layout_check.h"
#include "test_support.h"
#include "threads/shared/thread_frames.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace varnuk {
namespace {

using ui::Window;
using ui::WindowRegistry;

// The widest range a thread of the windows gives (a worm of the largest module): the longest note.
constexpr WireRange WidestRange{145.94, 196.901};

// The windows that compute M over a chosen wire, each with a note on each page that does.
const std::set<QString> WindowsWithNotes = {
    QStringLiteral("Form11"), QStringLiteral("Form15"), QStringLiteral("Form18"), QStringLiteral("Form19"),
    QStringLiteral("Form20"), QStringLiteral("Form21"), QStringLiteral("Form22"), QStringLiteral("Form35"),
    QStringLiteral("Form37"), QStringLiteral("Form38"), QStringLiteral("Form49"),
};

// Turns a tab dialog to the page that holds the control, so that it is shown.
void showPageOf(QWidget* control) {
    for (QWidget* w = control; w && !w->isWindow(); w = w->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget());
        if (!stack) continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) tabs->setCurrentWidget(w);
    }
}

class WireNoteWindowsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { registerAllWindows(); }
    ~WireNoteWindowsTest() override { test::closeAllWindows(); }
    test::RecordingServices services;
};

TEST_F(WireNoteWindowsTest, TheLongestNoteFitsItsFrame) {
    std::set<QString> withNotes;
    for (const QString& name : WindowRegistry::instance().names()) {
        SCOPED_TRACE(name.toStdString());
        Window* window = WindowRegistry::instance().open(name);
        ASSERT_NE(window, nullptr);
        test::settle();
        for (ui::Label* note : window->findChildren<ui::Label*>()) {
            if (!note->objectName().startsWith(QStringLiteral("WireNote"))) continue;
            SCOPED_TRACE(note->objectName().toStdString());
            withNotes.insert(name);
            EXPECT_NE(qobject_cast<ui::Frame*>(note->parentWidget()), nullptr)
                << "the note stands in no frame";
            EXPECT_TRUE(note->text().isEmpty()) << "a note before any click";
            showPageOf(note);
            thread_frames::showWireNote(note, WidestRange);
            test::settle();
            EXPECT_EQ(note->text().toStdString(), "三针须在 145.940–196.901 之间");
            EXPECT_FALSE(snapshots::textClipped(note));
            EXPECT_FALSE(snapshots::crossesFrameBorder(note));
            for (const auto& [a, b] : snapshots::overlappingSiblings(note->parentWidget())) {
                EXPECT_TRUE(a != note && b != note)
                    << "lies on " << snapshots::describe(a == note ? b : a).toStdString();
            }
        }
        test::closeAllWindows();
    }
    EXPECT_EQ(withNotes, WindowsWithNotes);
}

}  // namespace
}  // namespace varnuk
