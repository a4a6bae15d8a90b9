// The note that names the wires that measure (WireNote…) stands in a frame of every tab or window that
// computes an over-wire value M, empty until a wire cannot give M; its longest text fits there, over
// no other control and inside the frame's border, on both small screens. The longest text of a frame
// of one M names the widest range; that of a frame of several Ms says that no wire measures them all
// and names the widest range for each group of its Ms (check plugs two by two).

#include <gtest/gtest.h>

#include <QStackedWidget>
#include <QTabWidget>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/start_up.h"
#include "layout_check.h"
#include "test_support.h"
#include "threads/shared/frame_wires.h"
#include "threads/shared/thread_frames.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace varnuk {
namespace {

using ui::Window;
using ui::WindowRegistry;

// The widest range a thread of the windows gives (a worm of the largest module): the longest note.
constexpr WireRange WidestRange{145.94, 196.901};

// The names of the Ms of each frame of several Ms, by window and note, in the frame's order.
const std::map<std::pair<QString, QString>, std::vector<std::string>> FramesOfSeveralMs = [] {
    const std::vector<std::string> plugs = {"通规", "止规"};
    const std::vector<std::string> checkPlugs = {"TT", "TZ", "TS", "ZT", "ZZ", "ZS"};
    std::map<std::pair<QString, QString>, std::vector<std::string>> frames;
    for (const char* window : {"Form15", "Form18", "Form19", "Form20", "Form21", "Form22"})
        frames[{QString::fromLatin1(window), QStringLiteral("WireNote1")}] = plugs;
    for (const char* window : {"Form15", "Form20"})
        frames[{QString::fromLatin1(window), QStringLiteral("WireNote2")}] = checkPlugs;
    return frames;
}();

// The longest note of a frame: with several Ms, every M refused, in groups that share no wire (the
// plugs each alone, the check plugs two by two), each group with a range as wide as the widest.
std::string longestNote(const std::vector<std::string>& ms) {
    if (ms.empty()) return wireRangeNote(WidestRange);
    const std::size_t perGroup = ms.size() > 2 ? 2 : 1;
    std::vector<JudgedM> judged;
    for (std::size_t i = 0; i < ms.size(); ++i) {
        const double apart = 100.0 * static_cast<double>(i / perGroup);
        judged.push_back({ms[i], {WidestRange.minimum + apart, WidestRange.maximum + apart}, false});
    }
    return frameWireNote(judged);
}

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
    std::set<std::pair<QString, QString>> framesSeen;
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
            const auto several = FramesOfSeveralMs.find({name, note->objectName()});
            if (several != FramesOfSeveralMs.end()) framesSeen.insert(several->first);
            const std::string longest = longestNote(
                several == FramesOfSeveralMs.end() ? std::vector<std::string>{} : several->second);
            thread_frames::showWireNote(note, longest);
            test::settle();
            EXPECT_EQ(note->text().toStdString(), longest);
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
    EXPECT_EQ(framesSeen.size(), FramesOfSeveralMs.size()) << "a frame of several Ms without its note";
}

}  // namespace
}  // namespace varnuk
