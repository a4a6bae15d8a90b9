// varnuk-cases FILE.case...: runs acceptance case files against the real windows on Qt's offscreen
// platform (unless QT_QPA_PLATFORM names another) and prints one line per failed expectation, then
// "N passed, M failed" (counting cases). The exit status is non-zero when anything failed.
//
// A case file holds one command per line. Blank lines and lines starting with "#" are comments.
// Strings are double-quoted, with \" for a quote and \\ for a backslash. Commands:
//
//   case <title>                     closes every window, forgets messages, prints and launches
//   start                            the program's own start-up (the entry window)
//   open <Form> / close <Form>       opens a window by name / closes it as its close box does
//   tab <TabControl> <page>          shows a page, counted from 0
//   type <Control> "<text>"          replaces the text at once: one change
//   keys <Control> "<text>"          types character by character: behind the present text, or
//                                    at the caret when the box already has the focus
//   pick <Control> "<item>" | #<n>   chooses a list or combo item, by text or by number from 0
//   choose <OptionButton>            clicks an option button
//   check <CheckBox> on|off          clicks a check box where its state differs
//   click <Control> / dblclick <Control>
//   key <Control|Form> <key>         presses keys as written by QKeySequence ("Enter", "Ctrl+C");
//                                    a window's name sends them to its focused control
//   expect <Control|Form> "<text>"   the text of a box, combo, label or button; a window's title
//   expect-message "<text>" ["<title>"]  the oldest message not yet expected (title when given)
//   expect-no-message                no message is waiting to be expected
//   expect-open <Form> / expect-closed <Form>
//   expect-tab <TabControl> <page>
//   expect-focus <Control>           the control has the keyboard focus of its window (for a combo
//                                    box, its edit line); where Tab, Enter and typed keys go
//   expect-printed <Form>            the oldest print not yet expected was of that window
//   expect-launched "<text>"         the oldest launch not yet expected, compared exactly
//
// Controls are named Form.control or bare; a bare name is looked up in the window last named by
// open or by a qualified name, then in every open window, and is an error when ambiguous. A message
// that no expect-message took by the end of a case fails the case.

#include <QApplication>
#include <cstdio>
#include <optional>

#include "app/command_line.h"
#include "app/start_up.h"
#include "case_runner.h"
#include "ui/appearance.h"
#include "ui/services.h"

namespace {

QtMessageHandler defaultHandler = nullptr;

// QTest warns about every mouse press a label ignores; the runner clicks labels on purpose.
void quietMouseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.contains(QLatin1String("not accepted by receiving widget"))) return;
    defaultHandler(type, context, message);
}

}  // namespace

int main(int argc, char* argv[]) {
    const varnuk::CommandLine line{
        QStringLiteral("varnuk-cases"),
        QStringLiteral(
            "usage: varnuk-cases FILE.case...\n"
            "Runs acceptance case files against the real windows; prints one line per failed\n"
            "expectation, then \"N passed, M failed\". The exit status is 1 when anything failed.\n"
            "  -h, --help  show this usage\n"),
        {},
        1,
        -1};
    if (const std::optional<int> status = varnuk::answerHelp(argc, argv, line)) return *status;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    if (const std::optional<int> status = varnuk::readCommandLine(parser, QApplication::arguments(), line))
        return *status;
    defaultHandler = qInstallMessageHandler(quietMouseWarnings);
    varnuk::ui::applyAppearance(app);
    QApplication::setQuitOnLastWindowClosed(false);
    varnuk::registerAllWindows();

    const QStringList files = parser.positionalArguments();

    varnuk::ui::RecordingMessages messages;
    varnuk::ui::RecordingPrinter printer;
    varnuk::ui::RecordingLauncher launcher;
    const varnuk::ui::Services desktop = varnuk::ui::services();
    varnuk::ui::services() = {&messages, &printer, &launcher};

    varnuk::cases::CaseRunner runner(messages, printer, launcher);
    for (const QString& file : files) runner.runFile(file);
    runner.closeEverything();
    varnuk::ui::services() = desktop;

    std::printf("%d passed, %d failed\n", runner.passed(), runner.failed());
    return runner.failed() > 0 || runner.unreadableFiles() ? 1 : 0;
}
