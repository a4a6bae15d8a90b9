// The robustness sweep: every registered window meets hostile texts in its boxes and has every
// button pressed after each. Nothing may crash, no handler may fail unexpectedly, no box may show
// an infinity or a NaN or a text longer than 24 characters that nobody typed, no box of a window that
// weighs parts or forgings may show a weight below 0, no box of any window may show a size, weight,
// time or wire below 0 from an impossible input, and the window must stay open.
//
// Each box gets a few of the hostile texts, rotating through the list so that every text reaches
// some box of every window; the sample per box shrinks with the window's boxes times buttons, which
// keeps the sweep to a minute or two under the sanitizers. Before the sweep every empty box gets a
// plain "1" and each box gets its previous text back after its turn, so a compute button reads past
// the other boxes and meets the hostile one.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/start_up.h"
#include "common/numbers.h"
#include "test_support.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/services.h"
#include "ui/window.h"

namespace varnuk {
namespace {

using test::closeAllWindows;
using test::settle;

const QStringList HostileTexts = {
    QString(),
    QStringLiteral("-"),
    QStringLiteral("abc"),
    QStringLiteral("1e308"),
    QStringLiteral("-1e308"),
    QStringLiteral("0"),
    QStringLiteral("-0"),
    QStringLiteral("1/0"),
    QStringLiteral("９"),
    QString(400, QLatin1Char('9')),
    QStringLiteral("0.000001"),
    QStringLiteral("-1"),
    QStringLiteral("1e100"),
    QStringLiteral("-1e300"),
    QStringLiteral("2oo"),
    QStringLiteral("2 2"),
};

// A result longer than this is no number a user can use: a size read from a typo or a huge value
// spelled out digit by digit. Longer texts in a box are what the user typed there or its design text.
constexpr int LongestResult = 24;

// The windows that weigh parts, wellhead bodies and forgings. None of their results is a deviation
// or any other value that may fall below 0: each is a weight, a size, a count, an angle or a
// tolerance written as ±, so a number below 0 there that nobody typed is a weight or a size of less
// than nothing.
const std::set<QString> WeighingWindows = {
    QStringLiteral("Form3"),  QStringLiteral("Form16"), QStringLiteral("Form17"),
    QStringLiteral("Form31"), QStringLiteral("Form34"), QStringLiteral("Form39"),
    QStringLiteral("Form46"), QStringLiteral("Form47"), QStringLiteral("Form48"),
};

// The weighing pass gives each box of a weighing window in turn one of these while every other box
// holds its plain "1" or its default, and presses the buttons of the box's page: a size below 0,
// and a size far beyond the others (a bore wider than the part, a step longer than the shaft, a wall
// thicker than the tube).
const QStringList LopsidedTexts = {QStringLiteral("-1"), QStringLiteral("100")};

// The impossible-input pass gives each box of every window in turn one of these while every other box
// holds its plain "1" or its default, and presses the compute buttons of the box's page: a size or
// amount below 0 (a small one and one large enough that a result built on it cannot round to 0), a
// size of 0, an emptied box (which reads 0). A click either stops before its first write or computes
// something that exists: no box may then show a size, weight, time or wire below 0 that nobody typed. A box
// that shows a number below 0 after the plain click already (a deviation, a coordinate left of the centre) is
// no such box.
const QStringList ImpossibleTexts = {QStringLiteral("-1"), QStringLiteral("-100"), QStringLiteral("0"),
                                     QString()};

// The converters turn any number into another: a negative inch is a negative millimetre, a negative
// angle a negative angle in another unit. The entry window's converters, the main menu's page of them
// and the two conversion pages of the common calculations (page -1: a window without tab pages).
const std::set<std::pair<QString, int>> ConverterPages = {
    {QStringLiteral("frmLogin"), -1},
    {QStringLiteral("frmMain"), 3},
    {QStringLiteral("Form6"), 0},
    {QStringLiteral("Form6"), 1},
};

// The converters that stand beside a calculation on its page: the fraction-to-decimal frame of the
// ACME window.
const std::set<std::pair<QString, QString>> ConverterBoxes = {
    {QStringLiteral("Form21"), QStringLiteral("Text1000")},
    {QStringLiteral("Form21"), QStringLiteral("text3000")},
    {QStringLiteral("Form21"), QStringLiteral("text4000")},
};

// About this many button presses per window; every box still gets at least one text, and together
// the boxes of a window get every text. VARNUK_SWEEP_PRESSES sets another figure for a deeper run.
int pressesPerWindow() {
    bool set = false;
    const int presses = qEnvironmentVariableIntValue("VARNUK_SWEEP_PRESSES", &set);
    return set && presses > 0 ? presses : 1500;
}

// Left alone: with the password box untouched the entry button would admit the user and hide the
// entry window, which is its job, not a fault.
const std::set<std::pair<QString, QString>> LeftAlone = {
    {QStringLiteral("frmLogin"), QStringLiteral("txtPassword")},
    {QStringLiteral("frmLogin"), QStringLiteral("cmdOK")},
};

std::vector<std::string> registeredWindows() {
    registerAllWindows();
    std::vector<std::string> names;
    for (const QString& name : ui::WindowRegistry::instance().names()) names.push_back(name.toStdString());
    return names;
}

QString textOf(const QWidget* box) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(box)) return edit->text();
    return qobject_cast<const QComboBox*>(box)->currentText();
}

// What the sweep last typed into each box, as the box took it.
std::map<const QWidget*, QString>& typedTexts() {
    static std::map<const QWidget*, QString> typed;
    return typed;
}

void typeInto(QWidget* box, const QString& text) {
    if (auto* edit = qobject_cast<QLineEdit*>(box)) {
        edit->setText(text);
    } else if (auto* own = qobject_cast<ui::ComboBox*>(box)) {
        own->put(text.toStdString());
    } else {
        qobject_cast<QComboBox*>(box)->setEditText(text);
    }
    typedTexts()[box] = textOf(box);
    settle();
}

bool showsInfinityOrNaN(const QString& text) {
    // Every form of infinity or NaN has an "n"; most results have none.
    if (!text.contains(QLatin1Char('n'), Qt::CaseInsensitive)) return false;
    static const QRegularExpression pattern(QStringLiteral("(^|[^A-Za-z])(inf|nan|infinity)([^A-Za-z]|$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(text).hasMatch() || text.contains(QLatin1String("#IN"), Qt::CaseInsensitive);
}

// Boxes a user can type into: text boxes (not the edit line inside a combo) and editable combos.
std::vector<QPointer<QWidget>> typableBoxes(ui::Window* window) {
    std::vector<QPointer<QWidget>> boxes;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (LeftAlone.count({window->objectName(), widget->objectName()})) continue;
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            if (!edit->isReadOnly() && !qobject_cast<QComboBox*>(edit->parentWidget()))
                boxes.emplace_back(edit);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget); combo && combo->isEditable()) {
            boxes.emplace_back(combo);
        }
    }
    return boxes;
}

// The tab page a control stands on, or the window where it stands on none.
const QWidget* pageOf(const QWidget* control) {
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        const QWidget* parent = w->parentWidget();
        if (parent && qobject_cast<const QStackedWidget*>(parent) &&
            qobject_cast<const QTabWidget*>(parent->parentWidget()))
            return w;
        if (w->isWindow()) return w;
    }
    return nullptr;
}

// The tab page's index where the control stands on one, else -1.
int pageIndexOf(const QWidget* control) {
    const QWidget* page = pageOf(control);
    if (!page || page->isWindow()) return -1;
    const auto* tabs = qobject_cast<const QTabWidget*>(page->parentWidget()->parentWidget());
    return tabs ? tabs->indexOf(const_cast<QWidget*>(page)) : -1;
}

// A clear button ("清 除", "先清除") would empty the page the weighing pass sets up.
bool clears(const QAbstractButton* button) {
    return button->text().contains(QStringLiteral("清"));
}

// The window's own buttons, options and check boxes, not the scroll arrows of a tab bar.
std::vector<QPointer<QAbstractButton>> pressableButtons(ui::Window* window) {
    std::vector<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (qobject_cast<QTabBar*>(button->parentWidget())) continue;
        if (LeftAlone.count({window->objectName(), button->objectName()})) continue;
        buttons.emplace_back(button);
    }
    return buttons;
}

QString nameOf(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

class Sweep : public testing::TestWithParam<std::string> {
  protected:
    static void SetUpTestSuite() {
        desktop_ = ui::services();
        ui::services() = {&messages_, &printer_, &launcher_};
    }
    static void TearDownTestSuite() { ui::services() = desktop_; }

    void SetUp() override {
        name_ = QString::fromStdString(GetParam());
        closeAllWindows();
        errors_ = ui::unexpectedErrorCount();
        typedTexts().clear();
        window_ = ui::WindowRegistry::instance().open(name_);
        settle();
        if (window_) rememberDesignTexts(window_);
    }

    void TearDown() override {
        closeAllWindows();
        forgetRecords();
    }

    static void forgetRecords() {
        messages_.log.clear();
        printer_.printed.clear();
        launcher_.launched.clear();
    }

    // Checks the window after one step; false when the window has gone and the sweep cannot go on.
    bool survived(const QString& step) {
        if (ui::unexpectedErrorCount() != errors_) {
            ADD_FAILURE() << "a handler failed unexpectedly: " << step.toStdString();
            errors_ = ui::unexpectedErrorCount();
        }
        if (!window_ || !window_->isVisible()) {
            ADD_FAILURE() << name_.toStdString() << " closed: " << step.toStdString();
            return false;
        }
        checkNoInfinityOrNaN(window_, step);
        return true;
    }

    void checkNoInfinityOrNaN(QWidget* window, const QString& step) {
        const auto check = [&](const QWidget* box, const QString& text) {
            if (!showsInfinityOrNaN(text) || reported_.count(box)) return;
            reported_.insert(box);
            ADD_FAILURE() << window->objectName().toStdString() << "." << nameOf(box).toStdString()
                          << " shows \"" << text.left(80).toStdString() << "\": " << step.toStdString();
        };
        for (const QLineEdit* edit : window->findChildren<QLineEdit*>()) check(edit, edit->text());
        for (const QComboBox* combo : window->findChildren<QComboBox*>()) check(combo, combo->currentText());
    }

    void rememberDesignTexts(QWidget* window) {
        designTexts_.clear();
        for (const QLineEdit* edit : window->findChildren<QLineEdit*>()) designTexts_[edit] = edit->text();
        for (const QComboBox* combo : window->findChildren<QComboBox*>())
            designTexts_[combo] = combo->currentText();
    }

    void checkNoLongResult(QWidget* window, const QString& step) {
        const auto check = [&](const QWidget* box, const QString& text) {
            if (text.size() <= LongestResult || reported_.count(box)) return;
            const auto typed = typedTexts().find(box);
            if (typed != typedTexts().end() && typed->second == text) return;
            const auto design = designTexts_.find(box);
            if (design != designTexts_.end() && design->second == text) return;
            reported_.insert(box);
            ADD_FAILURE() << window->objectName().toStdString() << "." << nameOf(box).toStdString()
                          << " shows \"" << text.left(80).toStdString() << "\" (" << text.size()
                          << " characters): " << step.toStdString();
        };
        for (const QLineEdit* edit : window->findChildren<QLineEdit*>()) {
            if (!qobject_cast<const QComboBox*>(edit->parentWidget())) check(edit, edit->text());
        }
        for (const QComboBox* combo : window->findChildren<QComboBox*>()) check(combo, combo->currentText());
    }

    bool typedOrDesigned(const QWidget* box, const QString& text) const {
        const auto typed = typedTexts().find(box);
        if (typed != typedTexts().end() && typed->second == text) return true;
        const auto design = designTexts_.find(box);
        return design != designTexts_.end() && design->second == text;
    }

    void checkNoNegativeResult(QWidget* window, const QString& step) {
        if (!WeighingWindows.count(window->objectName())) return;
        for (const QLineEdit* edit : window->findChildren<QLineEdit*>()) {
            if (qobject_cast<const QComboBox*>(edit->parentWidget()) || reported_.count(edit)) continue;
            const QString text = edit->text();
            const std::optional<double> value = tryStrictNumber(text.toStdString());
            if (!value || *value >= 0 || typedOrDesigned(edit, text)) continue;
            reported_.insert(edit);
            ADD_FAILURE() << window->objectName().toStdString() << "." << nameOf(edit).toStdString()
                          << " shows \"" << text.toStdString() << "\", below 0: " << step.toStdString();
        }
    }

    // Each box that `takes` accepts in turn meets `texts`, the rest of its page as the fill left it;
    // after each text the page's buttons but its clear buttons are pressed and `check` looks at the
    // window after each press.
    bool eachBoxMeets(const std::vector<QPointer<QWidget>>& boxes,
                      const std::vector<QPointer<QAbstractButton>>& buttons, const QStringList& texts,
                      const std::function<bool(const QWidget*)>& takes,
                      const std::function<void(const QString& step)>& check) {
        for (const auto& box : boxes) {
            if (!box || !box->isEnabled() || !takes(box)) continue;
            const QWidget* page = pageOf(box);
            const QString previous = textOf(box);
            for (const QString& text : texts) {
                typeInto(box, text);
                const QString setting = QStringLiteral("%1 = \"%2\"").arg(nameOf(box), text);
                for (const auto& button : buttons) {
                    if (!button || !button->isEnabled() || clears(button) || pageOf(button) != page) continue;
                    button->click();
                    settle();
                    const QString step = setting + QStringLiteral(", then ") + nameOf(button);
                    if (!survived(step)) return false;
                    check(step);
                }
                forgetRecords();
                if (!box) return true;
            }
            typeInto(box, previous);
        }
        return true;
    }

    // Each box of a weighing window meets the lopsided texts.
    bool weighLopsided(const std::vector<QPointer<QWidget>>& boxes,
                       const std::vector<QPointer<QAbstractButton>>& buttons) {
        if (!WeighingWindows.count(name_)) return true;
        return eachBoxMeets(
            boxes, buttons, LopsidedTexts, [](const QWidget*) { return true; },
            [this](const QString& step) { checkNoNegativeResult(window_, step); });
    }

    // The texts of the window's boxes that show a number below 0.
    std::set<const QWidget*> negativeBoxes() const {
        std::set<const QWidget*> negative;
        for (const QLineEdit* edit : window_->findChildren<QLineEdit*>()) {
            if (qobject_cast<const QComboBox*>(edit->parentWidget())) continue;
            const std::optional<double> value = tryStrictNumber(edit->text().toStdString());
            if (value && *value < 0) negative.insert(edit);
        }
        return negative;
    }

    // Each box of the window but a converter's meets the impossible texts. The plain clicks first
    // show which boxes may hold a number below 0 from good inputs.
    bool computeNothingImpossible(const std::vector<QPointer<QWidget>>& boxes,
                                  const std::vector<QPointer<QAbstractButton>>& buttons) {
        std::set<const QWidget*> mayBeNegative;
        for (const auto& button : buttons) {
            if (!button || !button->isEnabled() || clears(button)) continue;
            button->click();
            settle();
            if (!survived(QStringLiteral("the plain click of ") + nameOf(button))) return false;
            const std::set<const QWidget*> negative = negativeBoxes();
            mayBeNegative.insert(negative.begin(), negative.end());
        }
        forgetRecords();
        const auto convertsAnyNumber = [this](const QWidget* box) {
            return ConverterPages.count({name_, pageIndexOf(box)}) ||
                   ConverterBoxes.count({name_, box->objectName()});
        };
        const auto checkNoNewNegative = [&](const QString& step) {
            for (const QWidget* negative : negativeBoxes()) {
                const auto* edit = qobject_cast<const QLineEdit*>(negative);
                if (mayBeNegative.count(negative) || reported_.count(negative) ||
                    typedOrDesigned(negative, edit->text()))
                    continue;
                reported_.insert(negative);
                ADD_FAILURE() << name_.toStdString() << "." << nameOf(negative).toStdString() << " shows \""
                              << edit->text().toStdString() << "\", below 0: " << step.toStdString();
            }
        };
        return eachBoxMeets(
            boxes, buttons, ImpossibleTexts, [&](const QWidget* box) { return !convertsAnyNumber(box); },
            checkNoNewNegative);
    }

    // Every window a button opened counts too.
    void checkEveryWindow(const QString& step) {
        for (ui::Window* window : ui::WindowRegistry::instance().openWindows())
            checkNoInfinityOrNaN(window, step);
    }

    bool pressEveryButton(const std::vector<QPointer<QAbstractButton>>& buttons, const QString& setting) {
        for (const auto& button : buttons) {
            if (!button || !button->isEnabled()) continue;
            const QString pressed = nameOf(button);
            button->click();
            settle();
            if (!survived(setting + QStringLiteral(", then ") + pressed)) return false;
            checkNoLongResult(window_, setting + QStringLiteral(", then ") + pressed);
            checkNoNegativeResult(window_, setting + QStringLiteral(", then ") + pressed);
        }
        forgetRecords();
        return true;
    }

    QString name_;
    QPointer<ui::Window> window_;
    int errors_ = 0;
    std::set<const QWidget*> reported_;
    std::map<const QWidget*, QString> designTexts_;

    static inline ui::Services desktop_;
    static inline ui::RecordingMessages messages_;
    static inline ui::RecordingPrinter printer_;
    static inline ui::RecordingLauncher launcher_;
};

TEST_P(Sweep, HostileInputLeavesWindowWorking) {
    ASSERT_TRUE(window_) << "cannot open " << GetParam();
    const std::vector<QPointer<QWidget>> boxes = typableBoxes(window_);
    const std::vector<QPointer<QAbstractButton>> buttons = pressableButtons(window_);

    const int textCount = static_cast<int>(HostileTexts.size());
    const int boxCount = static_cast<int>(boxes.size());
    const int buttonCount = std::max(1, static_cast<int>(buttons.size()));
    int perBox = 0;
    if (boxCount > 0) {
        const int coverAll = (textCount + boxCount - 1) / boxCount;
        perBox = std::clamp(pressesPerWindow() / (boxCount * buttonCount), coverAll, textCount);
    }
    std::printf("[ sweep    ] %s: %d boxes x %d of %d texts, %d buttons\n", GetParam().c_str(), boxCount,
                perBox, textCount, static_cast<int>(buttons.size()));
    std::fflush(stdout);

    for (const auto& box : boxes) {
        if (box && box->isEnabled() && textOf(box).isEmpty()) typeInto(box, QStringLiteral("1"));
    }
    ASSERT_TRUE(survived(QStringLiteral("filling the empty boxes with 1")));
    if (!weighLopsided(boxes, buttons)) return;
    if (!computeNothingImpossible(boxes, buttons)) return;

    for (int b = 0; b < boxCount; ++b) {
        QPointer<QWidget> box = boxes[b];
        if (!box) continue;
        const QString previous = textOf(box);
        for (int j = 0; j < perBox && box; ++j) {
            const QString& text = HostileTexts[(b * perBox + j) % textCount];
            const QString setting = QStringLiteral("%1 = \"%2\"")
                                        .arg(nameOf(box), text.size() > 20 ? text.left(20) + "..." : text);
            typeInto(box, text);
            if (!survived(setting) || !pressEveryButton(buttons, setting)) return;
            checkEveryWindow(setting);
        }
        if (box) typeInto(box, previous);
    }

    for (QListWidget* list : window_->findChildren<QListWidget*>()) {
        QPointer<QListWidget> alive(list);
        for (int row = 0; alive && row < alive->count(); ++row) {
            alive->setCurrentRow(row);
            settle();
            if (!survived(QStringLiteral("%1 row %2").arg(nameOf(list)).arg(row))) return;
        }
    }
    for (QComboBox* combo : window_->findChildren<QComboBox*>()) {
        QPointer<QComboBox> alive(combo);
        for (int item = 0; alive && item < alive->count(); ++item) {
            if (auto* own = qobject_cast<ui::ComboBox*>(alive.data())) {
                own->pick(item);
            } else {
                alive->setCurrentIndex(item);
            }
            settle();
            if (!survived(QStringLiteral("%1 item %2").arg(nameOf(combo)).arg(item))) return;
        }
    }
    if (!pressEveryButton(buttons, QStringLiteral("after the picks"))) return;
    checkEveryWindow(QStringLiteral("at the end"));
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, Sweep, testing::ValuesIn(registeredWindows()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             }
                             return name;
                         });

}  // namespace
}  // namespace varnuk
