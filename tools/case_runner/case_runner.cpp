#include "case_runner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTextStream>
#include <cstdio>
#include <vector>

#include "app/start_up.h"
#include "test_support.h"
#include "ui/controls.h"
#include "ui/events.h"
#include "ui/window.h"
#include "user_input.h"

namespace varnuk::cases {

namespace {

// A command that cannot be carried out: a malformed line, an unknown control or window.
struct Failure {
    QString what;
};

struct Usage {
    const char*
        shape;  // one letter per argument: w a bare word, t a quoted text, a either; ? the rest optional
    const char* text;
};

const std::map<QString, Usage>& usages() {
    static const std::map<QString, Usage> table{
        {"start", {"", "start"}},
        {"open", {"w", "open <Form>"}},
        {"close", {"w", "close <Form>"}},
        {"tab", {"ww", "tab <TabControl> <page>"}},
        {"type", {"wt", "type <Control> \"<text>\""}},
        {"keys", {"wt", "keys <Control> \"<text>\""}},
        {"pick", {"wa", "pick <Control> \"<item>\" | pick <Control> #<n>"}},
        {"choose", {"w", "choose <OptionButton>"}},
        {"check", {"ww", "check <CheckBox> on|off"}},
        {"click", {"w", "click <Control>"}},
        {"dblclick", {"w", "dblclick <Control>"}},
        {"key", {"ww", "key <Control> <key>"}},
        {"expect", {"wt", "expect <Control> \"<text>\""}},
        {"expect-message", {"t?t", "expect-message \"<text>\" [\"<title>\"]"}},
        {"expect-no-message", {"", "expect-no-message"}},
        {"expect-open", {"w", "expect-open <Form>"}},
        {"expect-closed", {"w", "expect-closed <Form>"}},
        {"expect-tab", {"ww", "expect-tab <TabControl> <page>"}},
        {"expect-focus", {"w", "expect-focus <Control>"}},
        {"expect-printed", {"w", "expect-printed <Form>"}},
        {"expect-launched", {"t", "expect-launched \"<program or address>\""}},
    };
    return table;
}

void checkShape(const Command& c, const Usage& usage) {
    const std::string_view shape = usage.shape;
    std::size_t required = 0;
    std::size_t allowed = 0;
    bool optional = false;
    for (const char letter : shape) {
        if (letter == '?') {
            optional = true;
            continue;
        }
        ++allowed;
        if (!optional) ++required;
    }
    bool fits = c.arguments.size() >= required && c.arguments.size() <= allowed;
    std::size_t position = 0;
    for (const char letter : shape) {
        if (letter == '?') continue;
        if (position >= c.arguments.size()) break;
        const bool quoted = c.arguments[position++].quoted;
        if ((letter == 'w' && quoted) || (letter == 't' && !quoted)) fits = false;
    }
    if (!fits) throw Failure{QStringLiteral("usage: %1").arg(QLatin1String(usage.text))};
}

int pageNumber(const QString& word) {
    bool ok = false;
    const int page = word.toInt(&ok);
    if (!ok || page < 0) throw Failure{QStringLiteral("%1 is no page number").arg(word)};
    return page;
}

template <class T>
T* as(QWidget* control, const QString& name, const char* what) {
    auto* typed = qobject_cast<T*>(control);
    if (!typed) throw Failure{QStringLiteral("%1 is no %2").arg(name, QLatin1String(what))};
    return typed;
}

// The text a user reads on the control.
QString shownText(QWidget* control, const QString& name) {
    if (auto* box = qobject_cast<QLineEdit*>(control)) return box->text();
    if (auto* combo = qobject_cast<QComboBox*>(control)) return combo->currentText();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* frame = qobject_cast<QGroupBox*>(control)) return frame->title();
    // A list reads as its picked row: the row the keyboard is on is no pick until it is selected.
    if (auto* list = qobject_cast<QListWidget*>(control)) {
        const QList<QListWidgetItem*> picked = list->selectedItems();
        return picked.isEmpty() ? QString() : picked.front()->text();
    }
    if (auto* text = qobject_cast<QPlainTextEdit*>(control)) return text->toPlainText();
    if (auto* text = qobject_cast<QTextEdit*>(control)) return text->toPlainText();
    throw Failure{QStringLiteral("%1 shows no text").arg(name)};
}

int itemIndex(const Argument& item, int count, const std::function<int(const QString&)>& find,
              const QString& name) {
    if (!item.quoted) {
        bool ok = false;
        const int index = item.text.startsWith(QLatin1Char('#')) ? item.text.mid(1).toInt(&ok) : -1;
        if (!ok) throw Failure{QStringLiteral("usage: %1").arg(QLatin1String(usages().at("pick").text))};
        if (index < 0 || index >= count)
            throw Failure{QStringLiteral("%1 has no item #%2 (it has %3)").arg(name).arg(index).arg(count)};
        return index;
    }
    const int index = find(item.text);
    if (index < 0) throw Failure{QStringLiteral("%1 has no item %2").arg(name, quoted(item.text))};
    return index;
}

void print(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

}  // namespace

CaseRunner::CaseRunner(ui::RecordingMessages& messages, ui::RecordingPrinter& printer,
                       ui::RecordingLauncher& launcher)
    : messages_(messages), printer_(printer), launcher_(launcher) {
    steps_ = {
        {"start", &CaseRunner::start},
        {"open", &CaseRunner::open},
        {"close", &CaseRunner::close},
        {"tab", &CaseRunner::tab},
        {"type", &CaseRunner::type},
        {"keys", &CaseRunner::keys},
        {"pick", &CaseRunner::pick},
        {"choose", &CaseRunner::choose},
        {"check", &CaseRunner::check},
        {"click", &CaseRunner::click},
        {"dblclick", &CaseRunner::dblclick},
        {"key", &CaseRunner::key},
        {"expect", &CaseRunner::expect},
        {"expect-message", &CaseRunner::expectMessage},
        {"expect-no-message", &CaseRunner::expectNoMessage},
        {"expect-open", &CaseRunner::expectOpen},
        {"expect-closed", &CaseRunner::expectClosed},
        {"expect-tab", &CaseRunner::expectTab},
        {"expect-focus", &CaseRunner::expectFocus},
        {"expect-printed", &CaseRunner::expectPrinted},
        {"expect-launched", &CaseRunner::expectLaunched},
    };
}

void CaseRunner::runFile(const QString& path) {
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly | QIODevice::Text)) {
        print(QStringLiteral("%1: cannot read the file").arg(path));
        unreadableFiles_ = true;
        return;
    }
    file_ = path;
    QTextStream stream(&input);
    stream.setEncoding(QStringConverter::Utf8);
    int line = 0;
    while (!stream.atEnd()) {
        const QString text = stream.readLine();
        ++line;
        const ParsedLine parsed = parseLine(text, line);
        if (!parsed.error.isEmpty()) {
            if (!inCase_) beginCase(line);
            fail(line, parsed.error);
            continue;
        }
        if (!parsed.command) continue;
        if (parsed.command->verb == QLatin1String("case")) {
            endCase();
            beginCase(line);
            if (parsed.command->rest.isEmpty()) fail(line, QStringLiteral("usage: case <title>"));
            continue;
        }
        if (!inCase_) {
            beginCase(line);
            fail(line, QStringLiteral("a command before the first case line"));
        }
        execute(*parsed.command);
    }
    endCase();
    closeEverything();
}

void CaseRunner::closeEverything() {
    // A window that refused to close, or was only hidden, must not leak into the next case.
    test::closeAllWindows();
    messages_.log.clear();
    printer_.printed.clear();
    launcher_.launched.clear();
    messagesSeen_ = 0;
    printsSeen_ = 0;
    launchesSeen_ = 0;
    currentWindow_.clear();
}

void CaseRunner::beginCase(int line) {
    closeEverything();
    inCase_ = true;
    caseLine_ = line;
    caseFailed_ = false;
}

void CaseRunner::endCase() {
    if (!inCase_) return;
    if (messagesSeen_ < messages_.log.size()) {
        mismatch(caseLine_, QStringLiteral("no message left at the end of the case"), pendingMessages());
        messagesSeen_ = messages_.log.size();
    }
    inCase_ = false;
    if (caseFailed_) {
        ++failed_;
    } else {
        ++passed_;
    }
}

void CaseRunner::execute(const Command& command) {
    const auto step = steps_.find(command.verb);
    if (step == steps_.end()) {
        fail(command.line, QStringLiteral("unknown command %1").arg(command.verb));
        return;
    }
    const int errorsBefore = ui::unexpectedErrorCount();
    try {
        checkShape(command, usages().at(command.verb));
        (this->*(step->second))(command);
    } catch (const Failure& failure) {
        fail(command.line, failure.what);
    }
    settle();
    if (ui::unexpectedErrorCount() != errorsBefore) {
        fail(command.line, QStringLiteral("a handler failed unexpectedly (see its warning)"));
    }
}

void CaseRunner::fail(int line, const QString& what) {
    caseFailed_ = true;
    print(QStringLiteral("%1:%2: %3").arg(file_).arg(line).arg(what));
}

void CaseRunner::mismatch(int line, const QString& expected, const QString& got) {
    fail(line, QStringLiteral("expected %1, got %2").arg(expected, got));
}

ui::Window* CaseRunner::openWindow(const QString& name) const {
    auto& registry = ui::WindowRegistry::instance();
    if (!registry.has(name)) throw Failure{QStringLiteral("unknown window %1").arg(name)};
    ui::Window* window = registry.find(name);
    if (!window) throw Failure{QStringLiteral("window %1 is not open").arg(name)};
    return window;
}

QWidget* CaseRunner::control(const QString& name) {
    auto& registry = ui::WindowRegistry::instance();
    const auto matchesIn = [](ui::Window* window, const QString& bare) {
        return window->findChildren<QWidget*>(bare, Qt::FindChildrenRecursively);
    };
    const auto ambiguous = [&name] { return Failure{QStringLiteral("control %1 is ambiguous").arg(name)}; };

    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot > 0 && registry.has(name.left(dot))) {
        const QString form = name.left(dot);
        ui::Window* window = openWindow(form);
        currentWindow_ = form;
        const QList<QWidget*> found = matchesIn(window, name.mid(dot + 1));
        if (found.size() > 1) throw ambiguous();
        if (found.isEmpty()) throw Failure{QStringLiteral("unknown control %1").arg(name)};
        return found.front();
    }

    if (ui::Window* current = registry.find(currentWindow_)) {
        const QList<QWidget*> found = matchesIn(current, name);
        if (found.size() > 1) throw ambiguous();
        if (found.size() == 1) return found.front();
    }
    QList<QWidget*> found;
    QStringList holders;
    for (ui::Window* window : registry.openWindows()) {
        const QList<QWidget*> inWindow = matchesIn(window, name);
        if (!inWindow.isEmpty()) holders << window->objectName();
        found += inWindow;
    }
    if (holders.size() > 1) {
        throw Failure{QStringLiteral("control %1 is ambiguous: %2 hold it")
                          .arg(name, holders.join(QStringLiteral(", ")))};
    }
    if (found.size() > 1) throw ambiguous();
    if (found.isEmpty()) throw Failure{QStringLiteral("unknown control %1").arg(name)};
    return found.front();
}

QString CaseRunner::pendingMessages() const {
    if (messagesSeen_ >= messages_.log.size()) return QStringLiteral("no message");
    QStringList pending;
    for (std::size_t i = messagesSeen_; i < messages_.log.size(); ++i) {
        pending << quoted(messages_.log[i].text) + QStringLiteral(" titled ") +
                       quoted(messages_.log[i].title);
    }
    return pending.join(QStringLiteral(", "));
}

void CaseRunner::start(const Command&) {
    Module1::startUp();
}

void CaseRunner::open(const Command& c) {
    const QString& name = c.arguments[0].text;
    if (!ui::WindowRegistry::instance().open(name))
        throw Failure{QStringLiteral("unknown window %1").arg(name)};
    currentWindow_ = name;
}

void CaseRunner::close(const Command& c) {
    openWindow(c.arguments[0].text)->close();
}

void CaseRunner::tab(const Command& c) {
    auto* tabs = as<QTabWidget>(control(c.arguments[0].text), c.arguments[0].text, "tab control");
    const int page = pageNumber(c.arguments[1].text);
    if (page >= tabs->count())
        throw Failure{QStringLiteral("%1 has no page %2").arg(c.arguments[0].text).arg(page)};
    tabs->setCurrentIndex(page);
}

void CaseRunner::type(const Command& c) {
    const QString& name = c.arguments[0].text;
    const QString& text = c.arguments[1].text;
    QWidget* target = control(name);
    if (auto* box = qobject_cast<QLineEdit*>(target)) {
        box->setText(text);
    } else if (auto* combo = qobject_cast<QComboBox*>(target)) {
        if (!combo->isEditable()) throw Failure{QStringLiteral("%1 takes no typing; pick an item").arg(name)};
        if (auto* own = qobject_cast<ui::ComboBox*>(combo)) {
            own->put(text.toStdString());
        } else {
            combo->setEditText(text);
        }
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(target)) {
        plain->setPlainText(text);
    } else if (auto* rich = qobject_cast<QTextEdit*>(target)) {
        rich->setPlainText(text);
    } else {
        throw Failure{QStringLiteral("%1 takes no typing").arg(name)};
    }
}

void CaseRunner::keys(const Command& c) {
    const QString& name = c.arguments[0].text;
    QWidget* target = control(name);
    auto* combo = qobject_cast<QComboBox*>(target);
    if (!qobject_cast<QLineEdit*>(target) && !(combo && combo->isEditable()) &&
        !qobject_cast<QPlainTextEdit*>(target) && !qobject_cast<QTextEdit*>(target)) {
        throw Failure{QStringLiteral("%1 takes no typing").arg(name)};
    }
    typeKeys(target, c.arguments[1].text);
}

void CaseRunner::pick(const Command& c) {
    const QString& name = c.arguments[0].text;
    QWidget* target = control(name);
    if (auto* combo = qobject_cast<QComboBox*>(target)) {
        const int index = itemIndex(
            c.arguments[1], combo->count(),
            [combo](const QString& item) { return combo->findText(item, Qt::MatchExactly); }, name);
        if (auto* own = qobject_cast<ui::ComboBox*>(combo)) {
            own->pick(index);
        } else {
            combo->setCurrentIndex(index);
            emit combo->activated(index);
        }
    } else if (auto* list = qobject_cast<QListWidget*>(target)) {
        const int row = itemIndex(
            c.arguments[1], list->count(),
            [list](const QString& item) {
                for (int i = 0; i < list->count(); ++i) {
                    if (list->item(i)->text() == item) return i;
                }
                return -1;
            },
            name);
        list->setCurrentRow(row);
    } else {
        throw Failure{QStringLiteral("%1 is no list or combo box").arg(name)};
    }
}

void CaseRunner::choose(const Command& c) {
    as<QRadioButton>(control(c.arguments[0].text), c.arguments[0].text, "option button")->click();
}

void CaseRunner::check(const Command& c) {
    auto* box = as<QCheckBox>(control(c.arguments[0].text), c.arguments[0].text, "check box");
    const QString& state = c.arguments[1].text;
    if (state != QLatin1String("on") && state != QLatin1String("off"))
        throw Failure{QStringLiteral("usage: %1").arg(QLatin1String(usages().at("check").text))};
    if (box->isChecked() != (state == QLatin1String("on"))) box->click();
}

void CaseRunner::click(const Command& c) {
    QWidget* target = control(c.arguments[0].text);
    if (auto* button = qobject_cast<QAbstractButton*>(target)) {
        button->click();
    } else {
        leftClick(target);
    }
}

void CaseRunner::dblclick(const Command& c) {
    doubleClick(control(c.arguments[0].text));
}

void CaseRunner::key(const Command& c) {
    const QString& name = c.arguments[0].text;
    const QKeySequence keys = QKeySequence::fromString(c.arguments[1].text, QKeySequence::PortableText);
    bool known = keys.count() > 0;
    for (int i = 0; i < keys.count(); ++i) known = known && keys[i].key() != Qt::Key_unknown;
    if (!known) throw Failure{QStringLiteral("unknown key %1").arg(c.arguments[1].text)};

    // A window's name stands for whatever control has the focus in it.
    QWidget* target = nullptr;
    if (ui::WindowRegistry::instance().has(name)) {
        ui::Window* window = openWindow(name);
        currentWindow_ = name;
        if (!window->isActiveWindow()) {
            window->activateWindow();
            settle();
        }
        target = window->focusWidget() ? window->focusWidget() : window;
    } else {
        target = control(name);
        focus(target);
    }
    pressKeys(target, keys);
}

void CaseRunner::expect(const Command& c) {
    const QString& name = c.arguments[0].text;
    const QString& expected = c.arguments[1].text;
    QString got;
    if (ui::WindowRegistry::instance().has(name)) {
        got = openWindow(name)->windowTitle();
        currentWindow_ = name;
    } else {
        got = shownText(control(name), name);
    }
    if (got != expected) mismatch(c.line, quoted(expected), quoted(got));
}

void CaseRunner::expectMessage(const Command& c) {
    const QString& text = c.arguments[0].text;
    const bool titled = c.arguments.size() > 1;
    const QString expected =
        titled ? quoted(text) + QStringLiteral(" titled ") + quoted(c.arguments[1].text) : quoted(text);
    if (messagesSeen_ >= messages_.log.size()) {
        mismatch(c.line, expected, QStringLiteral("no message"));
        return;
    }
    const ui::RecordingMessages::Message& oldest = messages_.log[messagesSeen_];
    if (oldest.text != text || (titled && oldest.title != c.arguments[1].text)) {
        mismatch(c.line, expected, pendingMessages());
    }
    ++messagesSeen_;
}

void CaseRunner::expectNoMessage(const Command& c) {
    if (messagesSeen_ < messages_.log.size()) {
        mismatch(c.line, QStringLiteral("no message"), pendingMessages());
        messagesSeen_ = messages_.log.size();
    }
}

void CaseRunner::expectOpen(const Command& c) {
    const QString& name = c.arguments[0].text;
    auto& registry = ui::WindowRegistry::instance();
    if (!registry.has(name)) throw Failure{QStringLiteral("unknown window %1").arg(name)};
    if (!registry.find(name))
        mismatch(c.line, quoted(name + QStringLiteral(" open")), quoted(name + QStringLiteral(" closed")));
}

void CaseRunner::expectClosed(const Command& c) {
    const QString& name = c.arguments[0].text;
    auto& registry = ui::WindowRegistry::instance();
    if (!registry.has(name)) throw Failure{QStringLiteral("unknown window %1").arg(name)};
    if (registry.find(name))
        mismatch(c.line, quoted(name + QStringLiteral(" closed")), quoted(name + QStringLiteral(" open")));
}

void CaseRunner::expectTab(const Command& c) {
    auto* tabs = as<QTabWidget>(control(c.arguments[0].text), c.arguments[0].text, "tab control");
    const int page = pageNumber(c.arguments[1].text);
    if (tabs->currentIndex() != page)
        mismatch(c.line, quoted(QString::number(page)), quoted(QString::number(tabs->currentIndex())));
}

void CaseRunner::expectFocus(const Command& c) {
    const QString& name = c.arguments[0].text;
    QWidget* target = control(name);
    QWidget* focused = target->window()->focusWidget();
    // An editable combo box takes the focus in its edit line.
    if (focused && qobject_cast<QComboBox*>(focused->parentWidget())) focused = focused->parentWidget();
    if (focused == target) return;
    const QString got = focused ? focused->objectName() : QString();
    mismatch(c.line, quoted(name + QStringLiteral(" focused")),
             focused
                 ? quoted((got.isEmpty() ? QString::fromLatin1(focused->metaObject()->className()) : got) +
                          QStringLiteral(" focused"))
                 : QStringLiteral("no focus"));
}

void CaseRunner::expectPrinted(const Command& c) {
    const QString& name = c.arguments[0].text;
    if (!ui::WindowRegistry::instance().has(name))
        throw Failure{QStringLiteral("unknown window %1").arg(name)};
    if (printsSeen_ >= printer_.printed.size()) {
        mismatch(c.line, quoted(name + QStringLiteral(" printed")), QStringLiteral("no print"));
        return;
    }
    const QString& oldest = printer_.printed[printsSeen_++];
    if (oldest != name)
        mismatch(c.line, quoted(name + QStringLiteral(" printed")),
                 quoted(oldest + QStringLiteral(" printed")));
}

void CaseRunner::expectLaunched(const Command& c) {
    const QString& expected = c.arguments[0].text;
    if (launchesSeen_ >= launcher_.launched.size()) {
        mismatch(c.line, quoted(expected), QStringLiteral("nothing launched"));
        return;
    }
    const QString& oldest = launcher_.launched[launchesSeen_++];
    if (oldest != expected) mismatch(c.line, quoted(expected), quoted(oldest));
}

}  // namespace varnuk::cases
