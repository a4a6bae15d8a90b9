#include "app/command_line.h"

#include <cstdio>
#include <cstring>

namespace varnuk {

namespace {

const QCommandLineOption HelpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});

void printUsage(const CommandLine& line) {
    std::fputs(line.usage.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

// The error, where there is one, then the usage's first line.
int refuse(const CommandLine& line, const QString& error = {}) {
    if (!error.isEmpty()) std::fprintf(stderr, "%s: %s\n", qPrintable(line.program), qPrintable(error));
    std::fprintf(stderr, "%s\n", qPrintable(line.usage.section(QLatin1Char('\n'), 0, 0)));
    return 2;
}

}  // namespace

std::optional<int> answerHelp(int argc, char* argv[], const CommandLine& line) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0) break;
        for (const char* help : {"--help", "-help", "-h"}) {
            if (std::strcmp(argv[i], help) == 0) {
                printUsage(line);
                return 0;
            }
        }
    }
    return std::nullopt;
}

std::optional<int> readCommandLine(QCommandLineParser& parser, const QStringList& arguments,
                                   const CommandLine& line) {
    // "-strict" is "--strict", never the letters s, t, r, i, c, t.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(HelpOption);
    parser.addOptions(line.options);
    if (!parser.parse(arguments)) return refuse(line, parser.errorText());
    if (parser.isSet(HelpOption)) {
        printUsage(line);
        return 0;
    }
    const QStringList names = parser.positionalArguments();
    for (const QString& name : names) {
        if (name.startsWith(QLatin1Char('-')))
            return refuse(line, QStringLiteral("no file or folder name begins with \"-\": %1").arg(name));
    }
    const auto count = static_cast<int>(names.size());
    if (count < line.fewestNames || (line.mostNames >= 0 && count > line.mostNames)) return refuse(line);
    return std::nullopt;
}

}  // namespace varnuk
