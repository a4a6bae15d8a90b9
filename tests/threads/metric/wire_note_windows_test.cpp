// The note that names the wires that measure stands in the frame of its M on every tab that computes
// M, and its longest text fits there, over no other control and inside the frame's border.
#include <gtest/gtest.h>

#include <QTabWidget>

#include "layout_check.h"
#include "test_support.h"
#include "threads/metric/metric_formula_window.h"
#include "threads/metric/standard_metric_window.h"
#include "threads/shared/thread_frames.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace varnuk {
namespace {

struct NoteCase {
    int page;
    const char* note;
    const char* frame;  // the frame of its M
};

// The widest range a metric pitch gives: the note's longest text.
constexpr WireRange WidestRange{10.106, 20.207};

void expectNotesFit(ui::Window* window, std::initializer_list<NoteCase> cases) {
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    ASSERT_NE(tabs, nullptr);
    for (const NoteCase& c : cases) {
        tabs->setCurrentIndex(c.page);
        auto* note = window->findChild<ui::Label*>(QString::fromLatin1(c.note));
        ASSERT_NE(note, nullptr) << c.note;
        EXPECT_EQ(note->parentWidget()->objectName().toStdString(), c.frame) << c.note;
        EXPECT_TRUE(note->text().isEmpty()) << c.note << " before any click";
        thread_frames::showWireNote(note, WidestRange);
        test::settle();
        EXPECT_EQ(note->text().toStdString(), "三针须在 10.106–20.207 之间");
        EXPECT_FALSE(snapshots::textClipped(note)) << c.note;
        EXPECT_FALSE(snapshots::crossesFrameBorder(note)) << c.note;
        for (const auto& [a, b] : snapshots::overlappingSiblings(note->parentWidget())) {
            EXPECT_TRUE(a != note && b != note)
                << c.note << " lies on " << snapshots::describe(a == note ? b : a).toStdString();
        }
    }
}

TEST(WireNotes, TheLongestNoteFitsTheFrameOfItsM) {
    test::RecordingServices services;
    auto* standard = new Form15;
    standard->show();
    expectNotesFit(
        standard,
        {{0, "WireNote0", "Frame3(13)"}, {1, "WireNote1", "Frame3(5)"}, {2, "WireNote2", "Frame11"}});
    delete standard;

    auto* formula = new Form22;
    formula->show();
    expectNotesFit(formula, {{0, "WireNote0", "Frame3(13)"}, {1, "WireNote1", "Frame3(5)"}});
    delete formula;
}

}  // namespace
}  // namespace varnuk
