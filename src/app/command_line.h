#pragma once

// The command lines of the program and of the developers' tools. Each answers --help and -h with a
// short usage on standard output and status 0. An unknown option, a name that begins with "-" (an
// option mistaken for a file or folder), and too few or too many names are errors on standard error
// with status 2, before the tool does anything.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace varnuk {

struct CommandLine {
    QString program;  // "varnuk-snapshots"
    QString usage;    // the whole usage text, its first line "usage: ..."
    QList<QCommandLineOption> options;
    int fewestNames = 0;
    int mostNames = 0;  // -1: no limit
};

// Where the arguments ask for the usage (--help, -h or -help before any "--"), prints it on standard
// output and gives the exit status 0. It runs before the application starts, so it needs no display.
std::optional<int> answerHelp(int argc, char* argv[], const CommandLine& line);

// Reads `arguments` (the application's, which no longer hold Qt's own options) into `parser`. Gives
// the exit status where the command line ends the run: 0 after the usage, 2 after an error.
std::optional<int> readCommandLine(QCommandLineParser& parser, const QStringList& arguments,
                                   const CommandLine& line);

}  // namespace varnuk
