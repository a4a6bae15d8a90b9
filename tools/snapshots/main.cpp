// varnuk-snapshots [--strict] DIR: opens every registered window on Qt's offscreen platform (unless
// QT_QPA_PLATFORM names another) and renders it to DIR/<Form>.png, or, for a window with tab
// controls, each page to DIR/<Form>-<TabControl>-<page>.png: the whole designed page, also where
// the window shows it in a scroll frame on a smaller screen. It reports on standard output every
// control whose text does not fit ("clipped: Form.control") and every pair of sibling controls lying
// on each other ("overlap: Form.a b"), every control that crosses its frame's border ("crossing:
// Form.control"), every control standing above its captioned frame's top border ("above-frame:
// Form.control"), every control that Tab reaches outside the window's designed page ("off-screen:
// Form.control") and every label or box lying on a drawing's ink ("on-ink: Form.control"), each
// control checked with its tab page shown. The exit status is 0, or with --strict 1 when anything was
// reported.

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPointer>
#include <QTabWidget>
#include <cstdio>
#include <optional>
#include <set>
#include <vector>

#include "app/command_line.h"
#include "app/start_up.h"
#include "layout_check.h"
#include "test_support.h"
#include "ui/appearance.h"
#include "ui/services.h"
#include "ui/window.h"

namespace varnuk::snapshots {

namespace {

void print(const QString& line) {
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

// Shows the pages of every tab control that holds `widget`, outermost first.
void reveal(QWidget* widget, const QList<QTabWidget*>& tabControls) {
    std::vector<QTabWidget*> holders;
    for (QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (auto* tabs =
                qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
            tabs && tabControls.contains(tabs)) {
            holders.insert(holders.begin(), tabs);
        }
    }
    for (QTabWidget* tabs : holders) {
        for (int page = 0; page < tabs->count(); ++page) {
            QWidget* content = tabs->widget(page);
            if (content == widget || content->isAncestorOf(widget)) tabs->setCurrentIndex(page);
        }
    }
}

class Examiner {
  public:
    explicit Examiner(const QString& folder) : folder_(folder) {}

    // Renders the window's views and reports what is wrong in them; false when an image could not
    // be written.
    bool examine(ui::Window* window) {
        name_ = window->objectName();
        clipped_.clear();
        crossing_.clear();
        offScreen_.clear();
        aboveFrame_.clear();
        onInk_.clear();
        overlaps_.clear();
        const QList<QTabWidget*> tabControls = window->findChildren<QTabWidget*>();
        if (tabControls.isEmpty()) {
            test::settle();
            check(window);
            return save(window, name_);
        }
        bool saved = true;
        for (QTabWidget* tabs : tabControls) {
            reveal(tabs, tabControls);
            const QString tabName = tabs->objectName().isEmpty()
                                        ? QStringLiteral("tab%1").arg(tabControls.indexOf(tabs))
                                        : tabs->objectName();
            for (int page = 0; page < tabs->count(); ++page) {
                tabs->setCurrentIndex(page);
                test::settle();
                check(window);
                saved = save(window, QStringLiteral("%1-%2-%3").arg(name_, tabName).arg(page)) && saved;
            }
        }
        return saved;
    }

    int reports() const { return reports_; }

  private:
    // Checks every control that the present view shows, each once.
    void check(ui::Window* window) {
        std::vector<QWidget*> parents{window};
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            if (!widget->isVisible()) continue;
            parents.push_back(widget);
            if (clipped_.count(widget) == 0 && textClipped(widget)) {
                clipped_.insert(widget);
                report(QStringLiteral("clipped: %1.%2").arg(name_, describe(widget)));
            }
            if (crossing_.count(widget) == 0 && crossesFrameBorder(widget)) {
                crossing_.insert(widget);
                report(QStringLiteral("crossing: %1.%2").arg(name_, describe(widget)));
            }
            if (offScreen_.count(widget) == 0 && focusableOutside(widget)) {
                offScreen_.insert(widget);
                report(QStringLiteral("off-screen: %1.%2").arg(name_, describe(widget)));
            }
            if (aboveFrame_.count(widget) == 0 && aboveFrameBorder(widget)) {
                aboveFrame_.insert(widget);
                report(QStringLiteral("above-frame: %1.%2").arg(name_, describe(widget)));
            }
        }
        for (const QWidget* widget : controlsOnInk(window)) {
            if (onInk_.insert(widget).second)
                report(QStringLiteral("on-ink: %1.%2").arg(name_, describe(widget)));
        }
        for (QWidget* parent : parents) {
            for (const auto& [a, b] : overlappingSiblings(parent)) {
                if (overlaps_.insert({a, b}).second) {
                    report(QStringLiteral("overlap: %1.%2 %3").arg(name_, describe(a), describe(b)));
                }
            }
        }
    }

    bool save(ui::Window* window, const QString& fileName) {
        const QString path = QDir(folder_).filePath(fileName + QStringLiteral(".png"));
        // The whole designed page, also where the window scrolls it on this screen.
        if (ui::windowImage(window).save(path, "PNG")) return true;
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }

    void report(const QString& line) {
        print(line);
        ++reports_;
    }

    QString folder_;
    QString name_;
    std::set<const QWidget*> clipped_;
    std::set<const QWidget*> crossing_;
    std::set<const QWidget*> offScreen_;
    std::set<const QWidget*> aboveFrame_;
    std::set<const QWidget*> onInk_;
    std::set<std::pair<const QWidget*, const QWidget*>> overlaps_;
    int reports_ = 0;
};

}  // namespace

}  // namespace varnuk::snapshots

int main(int argc, char* argv[]) {
    using namespace varnuk;
    const QCommandLineOption strictOption(QStringLiteral("strict"));
    const CommandLine line{
        QStringLiteral("varnuk-snapshots"),
        QStringLiteral("usage: varnuk-snapshots [--strict] DIR\n"
                       "Renders every window and tab page to PNG files in DIR (made where missing) and\n"
                       "reports layout faults on standard output, one line each.\n"
                       "  --strict    exit with status 1 when anything was reported\n"
                       "  -h, --help  show this usage\n"),
        {strictOption},
        1,
        1};
    if (const std::optional<int> status = answerHelp(argc, argv, line)) return *status;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    if (const std::optional<int> status = readCommandLine(parser, QApplication::arguments(), line))
        return *status;
    ui::applyAppearance(app);
    QApplication::setQuitOnLastWindowClosed(false);

    const bool strict = parser.isSet(strictOption);
    const QString folder = parser.positionalArguments().front();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(folder));
        return 2;
    }

    // Whatever a load step does, it reaches no desktop service.
    const test::RecordingServices services;

    registerAllWindows();
    snapshots::Examiner examiner(folder);
    bool saved = true;
    for (const QString& name : ui::WindowRegistry::instance().names()) {
        QPointer<ui::Window> window = ui::WindowRegistry::instance().open(name);
        test::settle();
        if (!window) continue;
        saved = examiner.examine(window) && saved;
        if (window) window->close();
        test::settle();
    }
    std::fflush(stdout);
    if (!saved) return 2;
    return strict && examiner.reports() > 0 ? 1 : 0;
}
