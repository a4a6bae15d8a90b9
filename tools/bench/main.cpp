// varnuk-bench [opens [Form...]]: how long opening and closing each registered window takes, and how long 40
// keys take in a full text box. Run it on demand from a Release build (it is no timed test):
//
//   cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DVARNUK_TESTS=ON
//   cmake --build build/release --target varnuk-bench
//   QT_QPA_PLATFORM=offscreen build/release/tools/bench/varnuk-bench
//
// Each window is opened and closed `opens` times (40 unless given), after one unmeasured open that
// loads fonts and styles; the average per open and close is printed, slowest first.

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/start_up.h"
#include "test_support.h"
#include "ui/appearance.h"
#include "ui/controls.h"
#include "ui/window.h"

namespace varnuk {
namespace {

double openAndClose(const QString& name, int opens) {
    auto& registry = ui::WindowRegistry::instance();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < opens; ++i) {
        registry.open(name);
        test::settle();
        test::closeAllWindows();
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e6 / opens;
}

double typingIntoAFullBox() {
    ui::Window window(QStringLiteral("Bench"), QStringLiteral("bench"), 3000, 2000);
    ui::TextBox* box = ui::textBox(&window, QStringLiteral("Text1"), {0, 0, 690, 285});
    window.show();
    box->setFocus();
    QTest::keyClicks(box, QString(64, QLatin1Char('9')));
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_8);
    }
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

}  // namespace
}  // namespace varnuk

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    varnuk::ui::applyAppearance(app);
    QApplication::setQuitOnLastWindowClosed(false);
    // Whatever a load step does, it reaches no desktop service.
    const varnuk::test::RecordingServices services;
    const int opens = argc > 1 ? std::max(1, std::atoi(argv[1])) : 40;
    varnuk::registerAllWindows();
    // Further arguments name the windows to measure; without them, every registered window.
    QStringList names = QApplication::arguments().mid(2);
    if (names.isEmpty()) names = varnuk::ui::WindowRegistry::instance().names();
    std::vector<std::pair<double, QString>> times;
    for (const QString& name : names) {
        varnuk::openAndClose(name, 1);
        times.emplace_back(varnuk::openAndClose(name, opens), name);
    }
    std::sort(times.rbegin(), times.rend());
    std::printf("open and close, average of %d (ms):\n", opens);
    for (const auto& [ms, name] : times) std::printf("  %-10s %7.2f\n", name.toUtf8().constData(), ms);
    std::printf("40 keys into a full 64-character box: %.1f ms\n", varnuk::typingIntoAFullBox());
    return 0;
}
