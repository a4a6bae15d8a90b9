#pragma once

// Windows and their registry. Each window class exists at most once: openWindow shows the open
// instance, or creates a new one with its design texts and runs its load step. A closed window is
// destroyed. No window owns another.

#include <QMargins>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

class QAbstractButton;
class QAbstractScrollArea;

namespace varnuk::ui {

class Window : public QWidget {
    Q_OBJECT
    // Screen fit: where the designed page is larger than the screen's available area, the window
    // opens with its controls on a page inside a scroll frame (see fitToScreen).
  public:
    // Before the window first shows: fitToScreen.
    void setVisible(bool visible) override;
    // The scroll frame around the designed page, or nullptr where the window shows its page whole.
    QAbstractScrollArea* scrollFrame() const { return scrollFrame_; }

  private:
    // Where the designed page with the desktop's frame around it is larger than the available area
    // of the window's screen, the window's controls move onto a page of the designed size inside a
    // scroll frame, and the window opens at the largest size that fits, inside that area. Where the
    // page is one tab dialog, its tab bar stays and only the tab pages scroll up and down. A window
    // that fits keeps its fixed size and its controls.
    void fitToScreen();
    QAbstractScrollArea* scrollFrame_ = nullptr;
    bool fittedToScreen_ = false;

  public:
    // name: the design name ("Form15"); caption: the window's title; the client size in twips.
    Window(const QString& name, const QString& caption, int widthTwips, int heightTwips);

    // The load step, run by openWindow once the controls stand with their design texts.
    virtual void load() {}

    // Enter pressed in a control inside `scope` (the window itself when null) presses `button`, where
    // `when` is given, only while it holds. The innermost scope that holds the focused control wins.
    // Enter in a read-only text (a reference the user reads and copies) presses only a button given
    // for that text itself.
    void setDefaultButton(QAbstractButton* button, QWidget* scope = nullptr, std::function<bool()> when = {});

  signals:
    void closed();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Before the window first shows (and on every later show): refuseFocusOutside; then the keyboard
    // goes to the first input (focusOnOpening).
    void showEvent(QShowEvent* event) override;

  private:
    struct DefaultButton {
        QPointer<QWidget> scope;
        QPointer<QAbstractButton> button;
        std::function<bool()> when;
    };
    std::vector<DefaultButton> defaultButtons_;
};

// Room for the frame a desktop draws around a window (title bar and borders, at 100 %), in logical
// pixels: the platform reports the real frame only once the window shows.
inline constexpr QMargins WindowFrameAllowance(8, 32, 8, 8);

// The widget that holds a window's controls at their designed places: the page inside the window's
// scroll frame, else the window (or any other widget) itself.
QWidget* designedPage(QWidget* window);
const QWidget* designedPage(const QWidget* window);
// A control's place on its window's designed page, where the window's code put it, however the
// scroll frame has scrolled it.
QRect designedPlace(const QWidget* control);

// Whether no part of the control lies inside its window's designed page: a control placed there on
// purpose (a hidden box holding a value) that nobody can see. A control that the scroll frame merely
// scrolls out of view is inside.
bool outsideVisibleArea(const QWidget* control);

// A control outside its window's visible area takes no keyboard focus (Tab, Shift+Tab, mnemonics);
// code may still give it the focus with setFocus. A control moved back into view gets its own focus
// policy again.
void refuseFocusOutside(QWidget* window);

using WindowFactory = std::function<Window*()>;

class WindowRegistry {
  public:
    static WindowRegistry& instance();

    // Makes a window class known by its design name (for the main menu and the test tools).
    void add(const QString& name, WindowFactory factory);
    bool has(const QString& name) const;
    QStringList names() const;

    // openWindow by name; nullptr for an unknown name.
    Window* open(const QString& name);
    Window* open(const QString& name, const WindowFactory& factory);
    // Creates the window as open() does without showing it (start-up shows the entry window itself).
    Window* create(const QString& name, const WindowFactory& factory);
    // create by name; nullptr for an unknown name.
    Window* create(const QString& name);

    // The open instance of a window, or nullptr.
    Window* find(const QString& name) const;
    std::vector<Window*> openWindows() const;

  private:
    std::map<QString, WindowFactory> factories_;
    std::map<QString, QPointer<Window>> instances_;
};

// Shows window class T (with a static Name) without blocking, as the single instance of its kind.
template <class T>
T* openWindow() {
    return static_cast<T*>(WindowRegistry::instance().open(T::Name, [] { return new T; }));
}

template <class T>
void registerWindow() {
    WindowRegistry::instance().add(T::Name, [] { return new T; });
}

}  // namespace varnuk::ui
