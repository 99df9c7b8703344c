#pragma once

#include <QString>
#include <QStringList>

namespace zumvo {

// What the command line asks for.
struct CommandLine
{
    QString file;   // absolute path of the last file argument, or empty
    QString report; // value of the R switch, as written
    bool quit = false;
    bool help = false;    // '?' or 'H': open the command-line help (parsing stopped there)
    bool usage = false;   // --help: print the usage text and exit
    bool version = false; // --version: print the version and exit
};

// Parses the arguments after the program name. A switch is an argument that starts with
// '-' and has another character, or exactly two characters starting with '/'; its letter
// is case-insensitive. Every other argument is a file, made absolute against currentDir.
CommandLine parseCommandLine(const QStringList &arguments, const QString &currentDir);

// The text --help prints.
QString usageText(const QString &programName);

} // namespace zumvo
