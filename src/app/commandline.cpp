#include "app/commandline.h"

#include "results/filenames.h"
#include "texts/texts.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace zumvo {
namespace {

// --check RULE: the rule read and kept. False when arguments[i] is another argument; i is
// moved past the value.
bool takeCheckOption(const std::vector<std::string> &arguments, std::size_t &i, CommandLine &cl,
                     CommandLineError &error)
{
    if (arguments[i] != "--check")
        return false;
    if (i + 1 >= arguments.size()) {
        error = {21863, arguments[i]};
        return true;
    }
    const std::string &value = arguments[++i];
    int text = 0;
    const std::optional<SiteCheck> check = parseSiteCheck(value, &text);
    if (!check)
        error = {text, value};
    else if (std::find(cl.checks.begin(), cl.checks.end(), *check) == cl.checks.end())
        cl.checks.push_back(*check);
    return true;
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string> &arguments,
                             const std::string &currentDir)
{
    CommandLine cl;
    std::string file;
    // The first mistake is the one reported.
    const auto wrong = [&cl](int text, const std::string &argument) {
        if (cl.error.empty())
            cl.error = {text, argument};
    };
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
            if (i + 1 < arguments.size()) {
                file = arguments[++i];
                cl.files.push_back(file);
            }
            continue;
        }
        if (arg == "--compare") {
            cl.compare = true;
            continue;
        }
        if (arg == "--keywords" || arg == "--mode" || arg == "--jobs") {
            if (i + 1 >= arguments.size()) {
                wrong(21863, arg);
                continue;
            }
            const std::string &value = arguments[++i];
            if (arg == "--keywords") {
                cl.keywords = value;
            } else if (arg == "--mode") {
                const char *modes[] = {"any", "phrase", "joined"};
                cl.searchMode.reset();
                for (int m = 0; m < 3; ++m)
                    if (value == modes[m])
                        cl.searchMode = m;
                if (!cl.searchMode)
                    wrong(21864, value);
            } else {
                int jobs = 0;
                const auto [end, ec] =
                    std::from_chars(value.data(), value.data() + value.size(), jobs);
                if (ec != std::errc() || end != value.data() + value.size() || jobs < 1)
                    wrong(21865, value);
                else
                    cl.jobs = jobs;
            }
            continue;
        }
        if (CommandLineError error; takeCheckOption(arguments, i, cl, error)) {
            if (!error.empty())
                wrong(error.text, error.argument);
            continue;
        }
        if (arg.size() > 2 && arg[0] == '-' && arg[1] == '-') {
            // A mistyped option must not pass unseen; unknown letters stay ignored.
            wrong(21866, arg);
            continue;
        }
        const bool isSwitch =
            (arg.size() >= 2 && arg[0] == '-') || (arg.size() == 2 && arg[0] == '/');
        if (!isSwitch) {
            file = arg;
            cl.files.push_back(file);
            continue;
        }
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(arg[1])));
        if (letter == '?' || letter == 'H') {
            // The help stops parsing; a file named before it is dropped too.
            cl.help = true;
            file.clear();
            cl.files.clear();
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
    if (!cl.checks.empty() && !cl.compare)
        wrong(22007, "--check"); // checks judge a comparison; alone they would pass unseen
    if (!file.empty())
        cl.file = absoluteFileName(currentDir, file);
    return cl;
}

QString commandLineErrorText(const CommandLineError &error)
{
    return error.empty() ? QString() : loadString(error.text).arg(fileNameText(error.argument));
}

QString usageText(const QString &programName)
{
    return loadString(21867).arg(programName);
}

} // namespace zumvo
