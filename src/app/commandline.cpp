#include "app/commandline.h"

#include <QDir>

namespace zumvo {

CommandLine parseCommandLine(const QStringList &arguments, const QString &currentDir)
{
    CommandLine cl;
    QString file;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &arg = arguments[i];
        if (arg == QLatin1String("--help")) {
            cl.usage = true;
            return cl;
        }
        if (arg == QLatin1String("--version")) {
            cl.version = true;
            return cl;
        }
        const bool isSwitch = (arg.startsWith(QLatin1Char('-')) && arg.size() >= 2) ||
                              (arg.startsWith(QLatin1Char('/')) && arg.size() == 2);
        if (!isSwitch) {
            file = arg;
            continue;
        }
        const QChar letter = arg[1].toUpper();
        if (letter == QLatin1Char('?') || letter == QLatin1Char('H')) {
            // The help stops parsing; a file named before it is dropped too.
            cl.help = true;
            file.clear();
            break;
        }
        if (letter == QLatin1Char('Q')) {
            cl.quit = true;
        } else if (letter == QLatin1Char('R')) {
            if (arg.size() > 2)
                cl.report = arg.mid(2);
            else if (i + 1 < arguments.size())
                cl.report = arguments[++i];
            else
                cl.report.clear();
        }
    }
    if (!file.isEmpty())
        cl.file = QDir::cleanPath(QDir(currentDir).absoluteFilePath(file));
    return cl;
}

QString usageText(const QString &programName)
{
    return QStringLiteral("Usage: %1 [FILE] [-R REPORT] [-Q]\n"
                          "Measures the keyword density of an HTML or text page.\n"
                          "\n"
                          "  FILE       the page to analyse on the Statistics page\n"
                          "  -R REPORT  write the report of FILE to REPORT (.txt text, .csv\n"
                          "             comma-separated; the extension is matched exactly)\n"
                          "  -Q         end after writing the report, without user input\n"
                          "  -? or -H   open the command-line help\n"
                          "  --help     print this text and exit\n"
                          "  --version  print the version and exit\n"
                          "\n"
                          "Switch letters are case-insensitive and may also follow '/'.\n"
                          "Exit status: 0 on success, 1 when the analysis or the report\n"
                          "failed, 2 when there is no display and no -Q.\n")
        .arg(programName);
}

} // namespace zumvo
