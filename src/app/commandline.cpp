#include "app/commandline.h"

#include <cctype>

namespace zumvo {

std::string absoluteFileName(const std::string &folder, const std::string &name)
{
    const std::string joined = !name.empty() && name.front() == '/' ? name : folder + '/' + name;
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= joined.size()) {
        std::size_t slash = joined.find('/', start);
        if (slash == std::string::npos)
            slash = joined.size();
        const std::string part = joined.substr(start, slash - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = slash + 1;
    }
    std::string out;
    for (const std::string &part : parts)
        out += '/' + part;
    return out.empty() ? std::string("/") : out;
}

CommandLine parseCommandLine(const std::vector<std::string> &arguments,
                             const std::string &currentDir)
{
    CommandLine cl;
    std::string file;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &arg = arguments[i];
        if (arg == "--help") {
            cl.usage = true;
            return cl;
        }
        if (arg == "--version") {
            cl.version = true;
            return cl;
        }
        if (arg == "--") {
            // The next argument is a file whatever it starts with; switches may follow it.
            if (i + 1 < arguments.size())
                file = arguments[++i];
            continue;
        }
        const bool isSwitch =
            (arg.size() >= 2 && arg[0] == '-') || (arg.size() == 2 && arg[0] == '/');
        if (!isSwitch) {
            file = arg;
            continue;
        }
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(arg[1])));
        if (letter == '?' || letter == 'H') {
            // The help stops parsing; a file named before it is dropped too.
            cl.help = true;
            file.clear();
            break;
        }
        if (letter == 'Q') {
            cl.quit = true;
        } else if (letter == 'R') {
            if (arg.size() > 2)
                cl.report = arg.substr(2);
            else if (i + 1 < arguments.size())
                cl.report = arguments[++i];
            else
                cl.report.clear();
        }
    }
    if (!file.empty())
        cl.file = absoluteFileName(currentDir, file);
    return cl;
}

QString usageText(const QString &programName)
{
    return QStringLiteral("Usage: %1 [FILE | -- FILE] [-R REPORT] [-Q]\n"
                          "Measures the keyword density of an HTML or text page.\n"
                          "\n"
                          "  FILE       the page to analyse on the Statistics page\n"
                          "  -R REPORT  write the report of FILE to REPORT (.txt text, .csv\n"
                          "             comma-separated; the extension is matched exactly)\n"
                          "  -Q         end after writing the report, without user input\n"
                          "  -? or -H   open the command-line help\n"
                          "  --help     print this text and exit\n"
                          "  --version  print the version and exit\n"
                          "  -- FILE    FILE is the page even when it starts with '-'\n"
                          "\n"
                          "Switch letters are case-insensitive and may also follow '/'.\n"
                          "Exit status: 0 on success, 1 when the analysis or the report\n"
                          "failed, 2 when no window can be shown (no display, or the\n"
                          "offscreen or minimal platform) and the run would wait for a user.\n")
        .arg(programName);
}

} // namespace zumvo
