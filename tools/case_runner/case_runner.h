#pragma once

// Runs case files against the real windows: each command acts as a user would, each expectation
// compares what the windows show. See case_script.h for the line format.

#include <QString>
#include <cstddef>
#include <functional>
#include <map>

#include "case_script.h"
#include "ui/services.h"

class QWidget;

namespace varnuk::ui {
class Window;
}

namespace varnuk::cases {

class CaseRunner {
  public:
    // The doubles must be the services in use.
    CaseRunner(ui::RecordingMessages& messages, ui::RecordingPrinter& printer,
               ui::RecordingLauncher& launcher);

    // Runs every case of the file; failures are printed as "file:line: ..." on standard output.
    void runFile(const QString& path);

    int passed() const { return passed_; }
    int failed() const { return failed_; }
    // A file that could not be read: no case of it ran.
    bool unreadableFiles() const { return unreadableFiles_; }

    // Closes and destroys every window; forgets messages, prints and launches.
    void closeEverything();

  private:
    using Step = void (CaseRunner::*)(const Command&);

    void beginCase(int line);
    void endCase();
    void execute(const Command& command);
    void fail(int line, const QString& what);
    void mismatch(int line, const QString& expected, const QString& got);

    // The commands.
    void start(const Command& c);
    void open(const Command& c);
    void close(const Command& c);
    void tab(const Command& c);
    void type(const Command& c);
    void keys(const Command& c);
    void pick(const Command& c);
    void choose(const Command& c);
    void check(const Command& c);
    void click(const Command& c);
    void dblclick(const Command& c);
    void key(const Command& c);
    void expect(const Command& c);
    void expectMessage(const Command& c);
    void expectNoMessage(const Command& c);
    void expectOpen(const Command& c);
    void expectClosed(const Command& c);
    void expectTab(const Command& c);
    void expectFocus(const Command& c);
    void expectPrinted(const Command& c);
    void expectLaunched(const Command& c);

    // Looking things up; each throws Failure when it cannot.
    ui::Window* openWindow(const QString& name) const;
    QWidget* control(const QString& name);
    QString pendingMessages() const;

    ui::RecordingMessages& messages_;
    ui::RecordingPrinter& printer_;
    ui::RecordingLauncher& launcher_;
    std::map<QString, Step> steps_;

    QString file_;
    QString currentWindow_;  // the window last named by open or a qualified control name
    bool inCase_ = false;
    int caseLine_ = 0;
    bool caseFailed_ = false;
    std::size_t messagesSeen_ = 0;
    qsizetype printsSeen_ = 0;
    qsizetype launchesSeen_ = 0;
    int passed_ = 0;
    int failed_ = 0;
    bool unreadableFiles_ = false;
};

}  // namespace varnuk::cases
