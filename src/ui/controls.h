#pragma once

// The controls every window is built from. Each carries its design name as its object name
// ("txtT1", "Command1(13)"), so handlers, tests and the case runner find it by that name.

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLine>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/geometry.h"

class QKeyEvent;
class QMimeData;
class QMouseEvent;
class QPainter;
class QWheelEvent;

namespace varnuk::ui {

// Single-line text box. Its change event is textChanged: it fires on every change of the text,
// typed or written by code, synchronously inside the write, and never when the new text equals the
// old one.
//
// A text written by code shows from its first character (the caret at the start), so a long value
// shows its leading digits; while the user types, the caret stays where typed.
class TextBox : public QLineEdit {
    Q_OBJECT
  public:
    explicit TextBox(QWidget* parent = nullptr);

    std::string str() const { return text().toStdString(); }
    void put(const std::string& text) { setText(QString::fromStdString(text)); }
    // QLineEdit::setText, then the caret to the start, also when the text stays the same (QLineEdit
    // moves the caret to the end then without any change event). The user types at most 64
    // characters; a text written by code is never cut.
    void setText(const QString& text);

    // Inside a change event: whether this change is the user's own edit (typing, pasting from the
    // menu, undo) rather than a text written by code.
    bool isUserEdit() const { return userEdit_; }

    // A filter sees each key press (and mouse press) first; returning true swallows the event.
    void setKeyFilter(std::function<bool(QKeyEvent*)> filter) { keyFilter_ = std::move(filter); }
    void setMouseFilter(std::function<bool(QMouseEvent*)> filter) { mouseFilter_ = std::move(filter); }

  signals:
    void doubleClicked();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // A text wider than the box is shown in a smaller font, down to a legible minimum, so that a
    // narrow result box shows its last digits too; a text that fits gets the box's own font back.
    void fitText();

    std::function<bool(QKeyEvent*)> keyFilter_;
    std::optional<QFont> ownFont_;
    std::function<bool(QMouseEvent*)> mouseFilter_;
    // Inside the user's own input to this box (a key, an input method, a drop); whether the next
    // change is the user's edit (textEdited comes just before its textChanged), and whether the
    // current one is. The user's changes keep the caret where the user put it.
    bool typing_ = false;
    bool edited_ = false;
    bool userEdit_ = false;
};

// Multi-line text box: long texts wrap at the box's width. Its change event is textChanged. Tab and
// Shift+Tab move the focus on, as from a box.
class TextArea : public QPlainTextEdit {
    Q_OBJECT
  public:
    explicit TextArea(QWidget* parent = nullptr);

    std::string str() const { return toPlainText().toStdString(); }
    void put(const std::string& text);

    // For a reference text (a glossary, requirements, a list of series): the user selects and copies
    // it with the mouse or the keyboard, and no key changes it; code still writes it. Enter in it goes
    // to the window's default button, as from a box.
    void makeReadOnly();

  protected:
    // The user types or pastes up to 4 000 characters, or as many as the last text written by code.
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

  private:
    int room() const;
    int written_ = 0;
};

// Label: wraps its text (Chinese breaks anywhere); clickable where a window gives it a click.
class Label : public QLabel {
    Q_OBJECT
  public:
    explicit Label(QWidget* parent = nullptr);
    // A wrapping plain text whose first line starts with blanks: every following line starts where the
    // first line's text does, so that a note of several lines reads as one indented block.
    void indentFollowingLines();
  signals:
    void clicked();
    void doubleClicked();

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    bool indentFollowing_ = false;
};

// Frame with an optional caption; its children are placed in twips relative to the frame.
class Frame : public QGroupBox {
    Q_OBJECT
  public:
    explicit Frame(QWidget* parent = nullptr);
};

// A frame without border or caption that holds other controls under its design name: it paints
// nothing, so a page looks the same with its frames inside it.
class Container : public Frame {
    Q_OBJECT
  public:
    explicit Container(QWidget* parent = nullptr);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

// Command button: Enter or Space on the focused button presses it (never the default button of its
// frame).
class CommandButton : public QPushButton {
    Q_OBJECT
  public:
    explicit CommandButton(QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Option buttons are exclusive among the option buttons of the same container. The group is one Tab
// stop, its checked option; the arrow keys choose the previous or next option as a click would.
class OptionButton : public QRadioButton {
    Q_OBJECT
  public:
    explicit OptionButton(QWidget* parent = nullptr);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

class CheckBox : public QCheckBox {
    Q_OBJECT
  public:
    explicit CheckBox(QWidget* parent = nullptr);
};

// Combo box, editable unless a window says otherwise. Handlers read its text. Its change event fires
// on every change of the edit text; its pick event when the user chooses an item of the list.
class ComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit ComboBox(QWidget* parent = nullptr, bool editable = true);

    std::string str() const { return currentText().toStdString(); }
    // Sets the text without selecting an item (a load step); in a list-only combo selects the item
    // with that text, if any.
    void put(const std::string& text);
    // Chooses item `index` as the user would, raising the pick event.
    void pick(int index);

  signals:
    void picked(int index);

  protected:
    // Enter takes the text as shown, a completion the box offered included, and goes on to the
    // default button as from a box: one Enter computes.
    void keyPressEvent(QKeyEvent* event) override;
    // Without the keyboard the box ignores the wheel: a wheel turned over it while the user types
    // elsewhere changes no choice (where the window scrolls, it scrolls the page).
    void wheelEvent(QWheelEvent* event) override;
};

// List box: its click fires on every change of the current row to a selected row, by mouse or
// keyboard.
class ListBox : public QListWidget {
    Q_OBJECT
  public:
    explicit ListBox(QWidget* parent = nullptr);

  protected:
    // Taking the focus without a current row makes the first row current without selecting it: the
    // user sees where the keyboard is, and no row is chosen (no click fires) until the user moves to
    // one or presses Space.
    void focusInEvent(QFocusEvent* event) override;
};

// Tab dialog: pages with captions, each holding its own controls (placed in twips relative to the
// page). It keeps the user's page while its window is open. Turning to a page puts the keyboard in
// the page's first input.
class TabDialog : public QTabWidget {
    Q_OBJECT
  public:
    explicit TabDialog(QWidget* parent = nullptr);
    QWidget* addPage(const QString& caption);
};

// A widget that paints a part sketch. Its ink is what no label or box may hide: outlines, hatching,
// centre and hidden lines, and the sketch's texts. Dimension lines and leaders are not ink: a box
// stands on its own dimension line by design.
class LineArt {
  public:
    virtual ~LineArt() = default;
    // Paints the ink alone, in the widget's pixels: what the widget paints on screen but its
    // dimension lines and leaders, with its dashed lines drawn through (a label on a centre line lies
    // on it even where its letters fall between the dashes).
    virtual void paintInk(QPainter& painter) const = 0;
};

// Line drawing: lines, rectangles, ellipses and dimension lines at twips coordinates relative to the
// drawing, thin black lines in a plain engineering-drawing style. Boxes can sit on top of it.
class Drawing : public QWidget, public LineArt {
    Q_OBJECT
  public:
    explicit Drawing(QWidget* parent = nullptr);

    void paintInk(QPainter& painter) const override;

    Drawing& line(int x1, int y1, int x2, int y2);
    // A centre line: thin, dash-dot.
    Drawing& dashedLine(int x1, int y1, int x2, int y2);
    // A hidden edge (a bore seen through the wall of a view): thin, dashed.
    Drawing& hiddenLine(int x1, int y1, int x2, int y2);
    // The outline of material that is not there (the cap a flat cuts off): thin, dash-dot-dot.
    Drawing& phantomLine(int x1, int y1, int x2, int y2);
    Drawing& rectangle(const Twips& area);
    Drawing& ellipse(const Twips& area);
    // The part of the ellipse in `area` from `startDegrees` (0 at three o'clock, counter-clockwise)
    // over `spanDegrees`: an outline, a centre line (a pitch circle) or a phantom line (the outline of
    // material that is not there).
    enum class Stroke { Outline, Centre, Phantom };
    Drawing& arc(const Twips& area, int startDegrees, int spanDegrees, Stroke stroke = Stroke::Outline);
    // A dimension line with an arrow head at both ends.
    Drawing& dimension(int x1, int y1, int x2, int y2);
    // The same with its letter standing in a gap at the middle of the line, so that the letter names
    // this line and no neighbour.
    Drawing& dimension(int x1, int y1, int x2, int y2, const QString& letter);
    // A dimension line without arrow heads: the stretch of a narrow dimension between its ends where
    // the arrows point in from outside, or the run of a dimension line on to its box beyond the part.
    Drawing& dimensionRun(int x1, int y1, int x2, int y2);
    // A leader line with an arrow head at its end (x2, y2).
    Drawing& arrow(int x1, int y1, int x2, int y2);
    Drawing& text(int x, int y, const QString& text);
    // The pen width in pixels of the items added after this call; 1 until a drawing changes it
    // (outlines of a section are drawn wider than its hatching and dimension lines).
    Drawing& penWidth(double pixels);
    // An area kept free of every line, whenever it was drawn: a mark that stands in a line (the "￠"
    // before a diameter box) interrupts it there, on whatever background the drawing lies.
    Drawing& knockOut(const Twips& area);

    // The dimension lines with their arrow heads, in the drawing's twips: what a box written onto the
    // drawing should stand on one of, never two.
    std::vector<QLine> dimensionLines() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    // Paints the items, or with inkOnly the drawing's ink: everything but dimension lines (their runs
    // too) and leaders, every line solid.
    void paint(QPainter& painter, bool inkOnly) const;
    // paint, with the knocked-out areas cleared of lines.
    void paintLayered(QPainter& painter, bool inkOnly) const;

    enum class Kind {
        Line,
        Dashed,
        Hidden,
        Phantom,
        Rectangle,
        Ellipse,
        Arc,
        CentreArc,
        PhantomArc,
        Dimension,
        DimensionRun,
        Arrow,
        Text
    };
    struct Item {
        Kind kind;
        int x1, y1, x2, y2;
        QString text;
        double width = 1.0;
        int start = 0;  // arcs: the start and the span in degrees
        int span = 0;
    };
    std::vector<Item> items_;
    std::vector<Twips> knockOuts_;
    double penWidth_ = 1.0;
};

// Gives a control the white of paper behind it and black text: a drawing that stands for a printed
// page, or a label standing on a drawing's lines, which it hides.
void onPaper(QWidget* control);

// Picture: an image from the program's resources, or an empty picture frame where the image is a
// screenshot of an outside program that we do not ship; the empty frame says so in one grey line.
class Picture : public QLabel {
    Q_OBJECT
  public:
    explicit Picture(QWidget* parent = nullptr);
    void setImage(const QString& resourcePath);

  private:
    QLabel* note_;
};

// Container of an embedded package: shows an icon and the package's name; a double-click, or Enter or
// Space while it has the focus, opens the package file, where the build supplies it, with the
// desktop's handler (never runs it directly).
class EmbeddedPackage : public QFrame {
    Q_OBJECT
  public:
    EmbeddedPackage(QWidget* parent, const QString& title, const QString& fileName);

    const QString& fileName() const { return fileName_; }
    // The folder beside the program that holds the package files.
    static QString packageFolder();
    void open();

  signals:
    void doubleClicked();

  protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QString fileName_;
};

// Builders: create a control with its design name at a twips rectangle in its container.
TextBox* textBox(QWidget* parent, const QString& name, const Twips& area, const QString& text = {});
TextArea* textArea(QWidget* parent, const QString& name, const Twips& area, const QString& text = {});
Label* label(QWidget* parent, const QString& name, const QString& caption, const Twips& area);
Frame* frame(QWidget* parent, const QString& name, const QString& caption, const Twips& area);
Container* container(QWidget* parent, const QString& name, const Twips& area);
CommandButton* button(QWidget* parent, const QString& name, const QString& caption, const Twips& area);
OptionButton* optionButton(QWidget* parent, const QString& name, const QString& caption, const Twips& area,
                           bool checked = false);
CheckBox* checkBox(QWidget* parent, const QString& name, const QString& caption, const Twips& area,
                   bool checked = false);
ComboBox* comboBox(QWidget* parent, const QString& name, const Twips& area, const QStringList& items,
                   bool editable = true);
ListBox* listBox(QWidget* parent, const QString& name, const Twips& area, const QStringList& items);
TabDialog* tabDialog(QWidget* parent, const QString& name, const Twips& area);
Drawing* drawing(QWidget* parent, const QString& name, const Twips& area);
// A label standing in a line of `drawing`, which it interrupts there (the "￠" before a diameter box,
// a caption on its dimension line): `area` in the drawing's twips, the label on the drawing's parent.
Label* labelInLine(Drawing* drawing, const QString& name, const QString& text, const Twips& area);
Picture* picture(QWidget* parent, const QString& name, const Twips& area, const QString& resourcePath = {});
EmbeddedPackage* embeddedPackage(QWidget* parent, const QString& name, const QString& title,
                                 const QString& fileName, const Twips& area);

// The name of element `index` of a control array: "Command1(13)".
QString arrayName(const char* name, int index);

// A UTF-8 text of the engine's tables (captions, names, list items) as a QString.
QString toQString(std::string_view text);

// The text of a box or combo as UTF-8, and writing it (raising its change event when it changes).
std::string textOf(const QWidget* box);
void setTextOf(QWidget* box, const std::string& text);

}  // namespace varnuk::ui
