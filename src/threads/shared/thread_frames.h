#pragma once

// The frames that recur on the thread windows' tabs, built from names and geometry: the input frame
// (diameter, pitch, actual wire with its note), the best-wire frame and the command frame.

#include <QString>
#include <QStringList>
#include <optional>
#include <string>

#include "common/numbers.h"
#include "threads/shared/measuring_wires.h"
#include "threads/shared/three_wire.h"
#include "ui/layout.h"

namespace varnuk::thread_frames {

// The items of a wire combo: the three-wire sizes in list order.
QStringList wireSizeItems();

// On every change of the pitch box (keystroke by keystroke) writes bestWireDiameter of its number
// into the wire box, as default text and then with the pattern "0.000". The frame works alone: it
// reads no other box. A pitch text that is not one number (or one of 1e9 or more), or a pitch of 0
// or less, empties the wire box quietly (ui::liveResult).
void showBestWire(ui::TextBox* pitchBox, ui::TextBox* wireBox, double profileAngleDegrees = 60,
                  double pi = BestWirePi);

// How an inch best-wire box forms the wire: most work in single precision; the Unified check-plug
// tab works in double precision. Every best-wire box reads its pitch or threads per inch as
// ui::liveResult does ("10牙" is 10; a fraction, "12abc", or a count of 0 or less gives no wire).
struct InchBestWireForm {
    WirePrecision precision = WirePrecision::Single;
};

// The input frame "输入螺纹尺寸(牙形角60°)": diameter, pitch and the actual-wire combo, with the note
// "实际三针≥理论三针" under the combo, inside the frame. The frame's height follows from its rows.
struct ThreadInputNames {
    QString frame;
    QString diameter;
    QString pitch;
    QString wire;
};
struct ThreadInputLayout {
    int left = ui::grid::Margin;
    int top = ui::grid::Margin;
    int width = 4200;
    ui::RowColumns columns{};
    int rowPitch = ui::grid::RowPitch;
    QString diameterCaption = QStringLiteral("公称直径");
};
struct ThreadInputs {
    ui::Frame* frame;
    ui::TextBox* diameter;
    ui::TextBox* pitch;
    ui::ComboBox* wire;
};
ThreadInputs threadInputFrame(QWidget* page, const ThreadInputNames& names, const ThreadInputLayout& layout);
// The height threadInputFrame gives its frame.
int threadInputFrameHeight(const ThreadInputLayout& layout);

// The best-wire frame "三针直径计算": its own pitch box ("输入螺距", "mm/牙") drives its wire box
// ("计算理论三针") through showBestWire.
struct BestWireNames {
    QString frame;
    QString pitch;
    QString wire;
};
struct BestWireBoxes {
    ui::TextBox* pitch;
    ui::TextBox* wire;
};
BestWireBoxes bestWireFrame(QWidget* page, const BestWireNames& names, const ui::Twips& area,
                            const ui::RowColumns& columns = {});

// The best-wire frame of the inch thread windows, the inch form of bestWireFrame: its threads-per-inch
// box n ("输入螺距" and the unit) drives its wire box, which receives inchBestWireText and at once that
// text with the pattern "0.000". A pitch of 0 or no number empties the wire box quietly.
struct InchBestWireCaptions {
    QString pitchUnit = QStringLiteral("牙/英寸");
    QString wire = QStringLiteral("计算理论三针");
    QString frame = QStringLiteral("三针直径计算");
};
BestWireBoxes inchBestWireFrame(QWidget* page, const BestWireNames& names, const ui::Twips& area,
                                double profileAngleDegrees, const ui::RowColumns& columns = {},
                                const InchBestWireCaptions& captions = {}, const InchBestWireForm& form = {});

// The note under a frame's over-wire values M: one line of text, empty while the chosen wire measures.
// Where it cannot, showWireNote names the wires that can ("三针须在 1.011–2.020 之间"); the next click
// that gives every M empties it again. The note is part of the window, so a print shows it.
ui::Label* wireNote(QWidget* parent, const QString& name, const ui::Twips& area);
// Shows the note of a frame of Ms (FrameWires::note); an empty text empties the note.
void showWireNote(ui::Label* note, const std::string& text);
// A frame of one M: shows the range that measures it (mm, wireRangeNote) where the wire cannot give
// M; nullopt empties the note.
void showWireNote(ui::Label* note, const std::optional<WireRange>& refusedRangeMm);

// The command frame "命令": "后计算", "先清除" and "再打印" (or the window's own captions), evenly
// spread over the frame, in the order the window gives (the formula window puts "先清除" first).
struct CommandNames {
    QString frame;
    QString compute;
    QString clear;
    QString print;
};
struct CommandCaptions {
    QString compute = QStringLiteral("后计算");
    QString clear = QStringLiteral("先清除");
    QString print = QStringLiteral("再打印");
};
enum class CommandOrder { ComputeFirst, ClearFirst };
struct CommandButtons {
    ui::CommandButton* compute;
    ui::CommandButton* clear;
    ui::CommandButton* print;
};
CommandButtons commandFrame(QWidget* page, const CommandNames& names, const ui::Twips& area,
                            CommandOrder order = CommandOrder::ComputeFirst, int buttonHeight = 450,
                            const CommandCaptions& captions = {});

}  // namespace varnuk::thread_frames
