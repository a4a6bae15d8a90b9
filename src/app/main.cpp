#include <QApplication>
#include <optional>

#include "app/command_line.h"
#include "app/start_up.h"
#include "ui/appearance.h"

int main(int argc, char* argv[]) {
    const varnuk::CommandLine line{QStringLiteral("varnuk"),
                                   QStringLiteral("usage: varnuk [-h | --help]\n"
                                                  "Starts Varnuk, the machine-shop calculators and reference "
                                                  "tables. It takes no files;\n"
                                                  "Qt's own options (-platform, -style, ...) apply.\n"
                                                  "  -h, --help  show this usage\n"),
                                   {},
                                   0,
                                   0};
    if (const std::optional<int> status = varnuk::answerHelp(argc, argv, line)) return *status;
    QApplication app(argc, argv);
    QCommandLineParser parser;
    if (const std::optional<int> status = varnuk::readCommandLine(parser, QApplication::arguments(), line))
        return *status;
    varnuk::ui::applyAppearance(app);
    varnuk::registerAllWindows();
    varnuk::Module1::startUp();
    return app.exec();
}
