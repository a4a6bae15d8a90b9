// Every wire a note names gives the Ms it names. For each frame of Ms of the thread windows, on series
// sizes and sizes off the series, the test clicks with every wire of the wire combo, reads the note
// and checks that it speaks of the Ms the click left empty; then, for every range a note named, it
// types the range's lower limit, its upper limit and its middle, clicks, and checks that every M the
// note names for that range is shown, and, where the note names no M, every M of the frame.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <algorithm>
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

// A box or editable combo typed into, or an option button chosen ("on").
struct Input {
    std::string control;
    std::string text;
};

// An M of a frame: the name its note gives it ("" in a frame of one M) and its box.
struct FrameM {
    std::string name;
    std::string box;
};

struct NoteFrame {
    std::string title;
    std::string window;
    int page;
    std::vector<Input> inputs;
    std::string button;
    std::string wire;  // the wire combo
    std::string note;  // the frame's WireNote…
    std::vector<FrameM> ms;
    // The gauges this size cannot make (a crest at or below the pitch line): no M, never named.
    std::set<std::string> unmade = {};
};

NoteFrame withoutNotGoPlug(NoteFrame frame) {
    frame.title += ", no NOT GO plug";
    frame.unmade = {"止规"};
    return frame;
}

void PrintTo(const NoteFrame& frame, std::ostream* os) {
    *os << frame.window << " " << frame.title;
}

// The wires a note names and the Ms it names them for (none: every M of the frame), in thousandths.
struct NamedRange {
    std::set<std::string> ms;
    int minimum;
    int maximum;
};

enum class Form { Empty, Bare, Named, Apart, Unreadable };

struct Note {
    Form form = Form::Unreadable;
    std::vector<NamedRange> ranges;
    std::set<std::string> noWire;    // Ms the note says no wire measures
    std::vector<std::string> named;  // every name the note gives, in its order
};

std::vector<std::string> names(const QString& joined) {
    std::vector<std::string> list;
    for (const QString& name : joined.split(QStringLiteral("、"), Qt::SkipEmptyParts))
        list.push_back(name.toStdString());
    return list;
}

int thousandths(const QString& text) {
    return qRound(text.toDouble() * 1000);
}

Note parse(const QString& text) {
    Note note;
    if (text.isEmpty()) {
        note.form = Form::Empty;
        return note;
    }
    static const QRegularExpression common(QStringLiteral("^(.*)三针须在 ([0-9.]+)–([0-9.]+) 之间$"));
    static const QRegularExpression apart(QStringLiteral("^无共用三针：(.+)$"));
    static const QRegularExpression group(QStringLiteral("^(.+) ([0-9.]+)–([0-9.]+)$"));
    static const QRegularExpression noWire(QStringLiteral("^(.+)无可测三针$"));
    if (const auto match = common.match(text); match.hasMatch()) {
        note.named = names(match.captured(1));
        note.form = note.named.empty() ? Form::Bare : Form::Named;
        note.ranges.push_back({{note.named.begin(), note.named.end()},
                               thousandths(match.captured(2)),
                               thousandths(match.captured(3))});
        return note;
    }
    const auto match = apart.match(text);
    if (!match.hasMatch()) return note;
    for (const QString& part : match.captured(1).split(QStringLiteral("，"))) {
        if (const auto range = group.match(part); range.hasMatch()) {
            const std::vector<std::string> ms = names(range.captured(1));
            note.named.insert(note.named.end(), ms.begin(), ms.end());
            note.ranges.push_back(
                {{ms.begin(), ms.end()}, thousandths(range.captured(2)), thousandths(range.captured(3))});
        } else if (const auto none = noWire.match(part); none.hasMatch()) {
            const std::vector<std::string> ms = names(none.captured(1));
            note.named.insert(note.named.end(), ms.begin(), ms.end());
            note.noWire.insert(ms.begin(), ms.end());
        } else {
            return {};
        }
    }
    note.form = Form::Apart;
    return note;
}

std::string wireText(int thousandths) {
    return QStringLiteral("%1.%2")
        .arg(thousandths / 1000)
        .arg(thousandths % 1000, 3, 10, QChar('0'))
        .toStdString();
}

class WireNoteRanges : public testing::TestWithParam<NoteFrame> {
  protected:
    static void SetUpTestSuite() { registerAllWindows(); }
    ~WireNoteRanges() override { closeAllWindows(); }

    QWidget* control(const std::string& name) {
        QWidget* found = window_->findChild<QWidget*>(QString::fromStdString(name));
        if (!found) ADD_FAILURE() << "no control " << name;
        return found;
    }
    void enter(const Input& input) {
        QWidget* target = control(input.control);
        if (auto* box = qobject_cast<ui::TextBox*>(target)) box->put(input.text);
        if (auto* combo = qobject_cast<ui::ComboBox*>(target)) combo->put(input.text);
        if (auto* option = qobject_cast<QRadioButton*>(target)) option->click();
        settle();
    }
    // Types the wire and clicks; the Ms the frame shows after it, by name.
    std::set<std::string> clickWith(const std::string& wire) {
        enter({GetParam().wire, wire});
        if (auto* button = qobject_cast<QAbstractButton*>(control(GetParam().button))) button->click();
        settle();
        std::set<std::string> shown;
        for (const FrameM& m : GetParam().ms) {
            auto* box = qobject_cast<QLineEdit*>(control(m.box));
            if (box && !box->text().isEmpty()) shown.insert(m.name);
        }
        return shown;
    }
    QString noteText() {
        auto* note = qobject_cast<ui::Label*>(control(GetParam().note));
        return note ? note->text() : QString();
    }

    ui::Window* window_ = nullptr;
    RecordingServices services;
};

TEST_P(WireNoteRanges, EveryWireANoteNamesGivesTheMsItNames) {
    const NoteFrame& frame = GetParam();
    closeAllWindows();
    window_ = ui::WindowRegistry::instance().open(QString::fromStdString(frame.window));
    ASSERT_NE(window_, nullptr);
    settle();
    if (frame.page >= 0)
        window_->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(frame.page);
    for (const Input& input : frame.inputs) enter(input);
    std::set<std::string> every;
    for (const FrameM& m : frame.ms) {
        if (!frame.unmade.count(m.name)) every.insert(m.name);
    }

    // Every listed wire: the note speaks of the Ms the click left empty.
    std::map<QString, Note> notes;
    auto* combo = qobject_cast<QComboBox*>(control(frame.wire));
    ASSERT_NE(combo, nullptr);
    QStringList wires;
    for (int i = 0; i < combo->count(); ++i) wires << combo->itemText(i);
    for (const QString& wire : wires) {
        SCOPED_TRACE("wire " + wire.toStdString());
        const std::set<std::string> shown = clickWith(wire.toStdString());
        const QString text = noteText();
        const Note note = parse(text);
        SCOPED_TRACE("note " + text.toStdString());
        std::set<std::string> empty;
        for (const std::string& m : every) {
            if (!shown.count(m)) empty.insert(m);
        }
        for (const std::string& m : frame.unmade) {
            EXPECT_FALSE(shown.count(m)) << m << " shown";
            EXPECT_EQ(std::count(note.named.begin(), note.named.end(), m), 0) << m << " named";
        }
        switch (note.form) {
            case Form::Empty:
                EXPECT_EQ(empty, std::set<std::string>{}) << "Ms empty without a note";
                break;
            case Form::Bare:
                EXPECT_EQ(shown, std::set<std::string>{}) << "a bare range beside Ms shown";
                break;
            case Form::Named:
                EXPECT_EQ(std::set<std::string>(note.named.begin(), note.named.end()), empty);
                EXPECT_FALSE(shown.empty()) << "Ms named where none is shown";
                break;
            case Form::Apart: {
                // Every M of the frame, once.
                EXPECT_EQ(std::set<std::string>(note.named.begin(), note.named.end()), every);
                EXPECT_EQ(note.named.size(), every.size());
                for (const std::string& m : note.noWire) EXPECT_FALSE(shown.count(m)) << m;
                break;
            }
            case Form::Unreadable:
                ADD_FAILURE() << "a note of no known form";
                break;
        }
        if (!text.isEmpty()) notes.emplace(text, note);
    }

    // Every range every note named: its limits and its middle give the Ms it is named for.
    int runs = 0;
    for (const auto& [text, note] : notes) {
        for (const NamedRange& range : note.ranges) {
            EXPECT_LE(range.minimum, range.maximum) << text.toStdString();
            const std::set<std::string> expected =
                note.form == Form::Bare || range.ms.empty() ? every : range.ms;
            for (const int wire : {range.minimum, range.maximum, (range.minimum + range.maximum) / 2}) {
                const std::set<std::string> shown = clickWith(wireText(wire));
                ++runs;
                for (const std::string& m : expected) {
                    EXPECT_TRUE(shown.count(m))
                        << "the note \"" << text.toStdString() << "\" names " << wireText(wire) << " for "
                        << (m.empty() ? "M" : m) << ", which it leaves empty";
                }
            }
        }
    }
    EXPECT_GT(runs, 0) << "no wire of the combo was refused";
}

// The inputs of each window's frames.
NoteFrame metricExternal(std::string d, std::string p) {
    return {"M" + d + "x" + p + " 6g",
            "Form15",
            0,
            {{"txtd", d}, {"txte", p}, {"Combo1", "6"}, {"Combo2", "g"}},
            "Command3",
            "txtd01",
            "WireNote0",
            {{"", "mm10"}}};
}
NoteFrame metricPlugs(std::string d, std::string p) {
    return {"M" + d + "x" + p + " 6H plugs",
            "Form15",
            1,
            {{"txta", d}, {"txtb", p}, {"OpH", "on"}},
            "Command1",
            "txtd02",
            "WireNote1",
            {{"通规", "m20"}, {"止规", "m27"}}};
}
const std::vector<FrameM> CheckPlugMs = {{"TT", "tt22"}, {"TZ", "tz22"}, {"TS", "ts22"},
                                         {"ZT", "zt22"}, {"ZZ", "zz22"}, {"ZS", "zs22"}};
NoteFrame metricCheckPlugs(std::string d, std::string p, std::string position = "h") {
    return {"M" + d + "x" + p + " 6" + position + " check plugs",
            "Form15",
            2,
            {{"txtZ", d}, {"txtX", p}, {"Combo5", "6"}, {"Combo3", position}},
            "Command6",
            "txtd03",
            "WireNote2",
            CheckPlugMs};
}
NoteFrame formulaExternal(std::string d, std::string p) {
    return {"M" + d + "x" + p + " 6g",
            "Form22",
            0,
            {{"txtd", d}, {"e", p}, {"Combo1", "6"}, {"Combo2", "g"}},
            "Command3",
            "txtd01",
            "WireNote0",
            {{"", "mm10"}}};
}
NoteFrame formulaPlugs(std::string d, std::string p) {
    return {"M" + d + "x" + p + " 6H plugs",
            "Form22",
            1,
            {{"m3", d}, {"m4", p}},
            "Command1",
            "txtd02",
            "WireNote1",
            {{"通规", "m20"}, {"止规", "m27"}}};
}
NoteFrame unifiedExternal(std::string d, std::string n) {
    return {d + "-" + n + " 2A", "Form20", 0,           {{"txtw1", d}, {"txtw4", n}},
            "Command1",          "txtd01", "WireNote0", {{"", "Text2"}}};
}
NoteFrame unifiedPlugs(std::string d, std::string n, std::string standard) {
    return {d + "-" + n + " 2B plugs " + standard,
            "Form20",
            1,
            {{"txtw100", d}, {"txtw400", n}, {standard == "JB/T" ? "Op6" : "Op7", "on"}},
            "Command10",
            "txtd02",
            "WireNote1",
            {{"通规", "w32"}, {"止规", "w33"}}};
}
NoteFrame unifiedCheckPlugs(std::string d, std::string n, std::string option) {
    return {d + "-" + n + " check plugs " + option,
            "Form20",
            3,
            {{"txtText43", d}, {"txtText40", n}, {option, "on"}},
            "Command8",
            "txtd03",
            "WireNote2",
            CheckPlugMs};
}
NoteFrame acmeExternal(std::string d, std::string n) {
    return {d + "-" + n + " 2G", "Form21", 0,           {{"txtmd", d}, {"txtw4", n}, {"Op1", "on"}},
            "Command101",        "txtd01", "WireNote0", {{"", "w50"}}};
}
NoteFrame acmePlugs(std::string whole, std::string numerator, std::string denominator, std::string n) {
    return {whole + " " + numerator + "/" + denominator + "-" + n + " 2G plugs",
            "Form21",
            1,
            {{"txtw100", whole},
             {"txtw200", numerator},
             {"txtw300", denominator},
             {"txtw400", n},
             {"Op10", "on"}},
            "Command10",
            "txtd02",
            "WireNote1",
            {{"通规", "w32"}, {"止规", "w33"}}};
}
NoteFrame stubThread(std::string d, std::string n) {
    return {d + "-" + n, "Form18", 0,           {{"txtmd", d}, {"txts4", n}},
            "Command5",  "txtd01", "WireNote0", {{"", "w50"}}};
}
NoteFrame stubPlugs(std::string d, std::string n) {
    return {d + "-" + n + " plugs",
            "Form18",
            0,
            {{"txtmd", d}, {"txts4", n}},
            "Command5",
            "txtd01",
            "WireNote1",
            {{"通规", "w32"}, {"止规", "w33"}}};
}
NoteFrame trapezoidalExternal(std::string d, std::string p) {
    return {"Tr" + d + "x" + p + " 7e",
            "Form19",
            0,
            {{"t1", d}, {"t2", p}},
            "Command2",
            "txtd01",
            "WireNote0",
            {{"", "t16"}}};
}
NoteFrame trapezoidalPlugs(std::string d, std::string p) {
    return {"Tr" + d + "x" + p + " 7H plugs",
            "Form19",
            1,
            {{"Text3", d}, {"Text4", p}},
            "Command1",
            "txtd02",
            "WireNote1",
            {{"通规", "txtT27"}, {"止规", "txtT30"}}};
}

INSTANTIATE_TEST_SUITE_P(
    Metric, WireNoteRanges,
    testing::Values(metricExternal("10", "1.5"), metricExternal("10", "1"), metricExternal("48", "5"),
                    metricPlugs("10", "1.5"), metricPlugs("10", "1"), metricPlugs("3", "0.5"),
                    metricPlugs("48", "5"), metricPlugs("11", "1.5"), metricCheckPlugs("10", "1.5"),
                    metricCheckPlugs("16", "2"), metricCheckPlugs("10", "1"), metricCheckPlugs("36", "4"),
                    metricCheckPlugs("6", "1", "e"), formulaExternal("10", "1.25"),
                    formulaExternal("100", "6"), formulaPlugs("16", "2"), formulaPlugs("10", "0.75"),
                    formulaPlugs("64", "6"), formulaPlugs("7", "0.35")));

INSTANTIATE_TEST_SUITE_P(
    Unified, WireNoteRanges,
    testing::Values(unifiedExternal("0.5", "13"), unifiedExternal("0.375", "24"),
                    unifiedPlugs("0.25", "20", "ASME"), unifiedPlugs("0.5", "13", "JB/T"),
                    unifiedPlugs("1", "8", "JB/T"), unifiedPlugs("0.375", "24", "ASME"),
                    unifiedPlugs("2", "4.5", "JB/T"), unifiedPlugs("0.625", "18", "ASME"),
                    unifiedCheckPlugs("0.5", "13", "Option1"), unifiedCheckPlugs("0.25", "20", "Option2"),
                    unifiedCheckPlugs("1", "8", "Option3"), unifiedCheckPlugs("0.375", "24", "Option2")));

INSTANTIATE_TEST_SUITE_P(Acme, WireNoteRanges,
                         testing::Values(acmeExternal("1", "5"), acmeExternal("0.25", "16"),
                                         acmePlugs("1", "", "", "5"),
                                         withoutNotGoPlug(acmePlugs("", "1", "4", "32")),
                                         acmePlugs("1", "1", "4", "5"), acmePlugs("2", "", "", "12"),
                                         acmePlugs("3", "", "", "2"), acmePlugs("36", "", "", "2")));

INSTANTIATE_TEST_SUITE_P(StubAcme, WireNoteRanges,
                         testing::Values(stubThread("1", "5"), stubThread("3", "8"), stubPlugs("1", "5"),
                                         stubPlugs("3", "8"), stubPlugs("4", "6"),
                                         withoutNotGoPlug(stubPlugs("5", "10")),
                                         withoutNotGoPlug(stubPlugs("5", "16")), stubPlugs("0.25", "16")));

INSTANTIATE_TEST_SUITE_P(Trapezoidal, WireNoteRanges,
                         testing::Values(trapezoidalExternal("40", "7"), trapezoidalExternal("40", "3"),
                                         trapezoidalPlugs("40", "7"), trapezoidalPlugs("40", "3"),
                                         trapezoidalPlugs("40", "10"), trapezoidalPlugs("12", "2"),
                                         trapezoidalPlugs("100", "20")));

}  // namespace
}  // namespace varnuk::test
