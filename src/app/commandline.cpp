/*
 * Turns the argument list into a CommandLine in one left-to-right pass. Options that take a value
 * consume the next argument, --check and the phrase switches go to helpers, any other word
 * starting with "--" is an error, short switches set flags and everything else is a file. Only the
 * first mistake is kept, through the wrong lambda, and after the loop, options that mean nothing
 * without --compare or --phrases are flagged. commandLineErrorText and usageText build the
 * user-facing texts from loaded strings.
 */
#include "app/commandline.h"

#include "engine/language.h"
#include "results/filenames.h"
#include "results/phraseresults.h"
#include "texts/texts.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <functional>

namespace zumvo {
namespace {

// --check RULE: the rule read and kept. False when arguments[i] is another argument; i is
// moved past the value.
bool takeCheckOption(const std::vector<std::string> &arguments, std::size_t &i, CommandLine &cl,
                     CommandLineError &error)
{
    if (arguments[i] != "--check")
        return false;
    // Returns true even when the value is missing, so the caller treats the argument as handled; i
    // is not moved, so the loop simply ends.
    if (i + 1 >= arguments.size()) {
        error = {21863, arguments[i]};
        return true;
    }
    const std::string &value = arguments[++i];
    int text = 0;
    // On failure parseSiteCheck leaves the message number in text, which is kept with the
    // offending value.
    const std::optional<SiteCheck> check = parseSiteCheck(value, &text);
    if (!check)
        error = {text, value};
    else if (std::find(cl.checks.begin(), cl.checks.end(), *check) == cl.checks.end())
        cl.checks.push_back(*check);
    return true;
}

// A whole decimal number in [low, high].
std::optional<int> numberIn(const std::string &value, int low, int high)
{
    int n = 0;
    // The whole string must be consumed. For example "3x" stops at 'x' and is refused, "007" gives
    // 7, and an empty string, a leading '+' or space, or a number beyond int range all set ec and
    // give nullopt.
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
    if (ec != std::errc() || end != value.data() + value.size() || n < low || n > high)
        return std::nullopt;
    return n;
}

// The phrase switches; false when arg is none of them. value is the argument after it.
bool readPhraseOption(CommandLine &cl, const std::string &arg, const std::string *value,
                      const std::function<void(int, const std::string &)> &wrong)
{
    // --phrases takes no value; the caller knows this and does not skip the next argument.
    if (arg == "--phrases") {
        cl.phrases = true;
        return true;
    }
    if (arg != "--length" && arg != "--min-count" && arg != "--language" && arg != "--stop-words")
        return false;
    // value is null only when the option is the last argument.
    if (value == nullptr) {
        wrong(21863, arg);
    } else if (arg == "--length") {
        // A wrong value is reported, and the optional is reset, so it also wipes out an earlier
        // good --length.
        cl.phraseLength = numberIn(*value, PhraseCounter::kMinLength, PhraseCounter::kMaxLength);
        if (!cl.phraseLength)
            wrong(22101, *value);
    } else if (arg == "--min-count") {
        cl.phraseMinCount = numberIn(*value, 1, kMaxPhraseCount);
        if (!cl.phraseMinCount)
            wrong(22102, *value);
    } else if (arg == "--language") {
        // The tag is kept as written even when primaryLanguage finds no language in it; the error
        // is reported all the same.
        cl.language = *value;
        if (primaryLanguage(*value).empty())
            wrong(22103, *value);
    } else if (*value == "on" || *value == "off") {
        cl.stopWordEdges = *value == "on";
    } else {
        wrong(22104, *value);
    }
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
        // Returns at once, so the arguments after it are not read and the checks after the loop do
        // not run.
        if (arg == "--help") {
            cl.usage = true;
            return cl;
        }
        if (arg == "--version") {
            cl.version = true;
            return cl;
        }
        // A trailing "--" with nothing after it is ignored.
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
            // A missing value is reported, and i stays put so the loop ends normally.
            if (i + 1 >= arguments.size()) {
                wrong(21863, arg);
                continue;
            }
            const std::string &value = arguments[++i];
            if (arg == "--keywords") {
                cl.keywords = value;
            } else if (arg == "--mode") {
                const char *modes[] = {"any", "phrase", "joined"};
                // Reset first, so a wrong --mode also cancels an earlier valid one; a match stores
                // the index 0, 1 or 2.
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
                // At least 1 is required here, although the field's own default of 0 is what an
                // absent --jobs leaves.
                if (ec != std::errc() || end != value.data() + value.size() || jobs < 1)
                    wrong(21865, value);
                else
                    cl.jobs = jobs;
            }
            continue;
        }
        // The error is declared in the if statement, so each argument starts with an empty one.
        if (CommandLineError error; takeCheckOption(arguments, i, cl, error)) {
            if (!error.empty())
                wrong(error.text, error.argument);
            continue;
        }
        const bool takesValue = arg != "--phrases";
        const std::string *value =
            takesValue && i + 1 < arguments.size() ? &arguments[i + 1] : nullptr;
        // i steps past the value only when one existed, so "--length" given last cannot push the
        // index beyond the end.
        if (readPhraseOption(cl, arg, value, wrong)) {
            if (takesValue && value != nullptr)
                ++i;
            continue;
        }
        // More than two characters are required, so "--" itself (handled above) and "-x" are not
        // caught here. For example "--phrasse" is reported, while "-Z" is ignored later as an
        // unknown letter.
        if (arg.size() > 2 && arg[0] == '-' && arg[1] == '-') {
            // A mistyped option must not pass unseen; unknown letters stay ignored.
            wrong(21866, arg);
            continue;
        }
        // A lone "-" counts as a file, as does "/tmp" because a slash starts a switch only in
        // exactly two characters, while "/r" is a switch.
        const bool isSwitch =
            (arg.size() >= 2 && arg[0] == '-') || (arg.size() == 2 && arg[0] == '/');
        if (!isSwitch) {
            file = arg;
            cl.files.push_back(file);
            continue;
        }
        // Only the second character counts, upper-cased. "-r" and "/R" are the same switch, and
        // "-Quiet" is read as Q.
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
            // "-Rout.txt" takes the rest of the argument, and "-R out.txt" takes the next
            // argument. A bare "-R" at the end clears any report named earlier.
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
    // The raw arguments are searched, so a phrase option's name passed as another option's value,
    // such as "--keywords --length", is also reported.
    if (!cl.phrases)
        for (const char *option : {"--length", "--min-count", "--language", "--stop-words"})
            if (std::find(arguments.begin(), arguments.end(), option) != arguments.end())
                wrong(22124, option);
    // Every file argument stays in files, but only the last one becomes file, made absolute.
    if (!file.empty())
        cl.file = absoluteFileName(currentDir, file);
    return cl;
}

QString commandLineErrorText(const CommandLineError &error)
{
    // The argument is substituted into the loaded text's first placeholder; with no error the
    // result is an empty string.
    return error.empty() ? QString() : loadString(error.text).arg(fileNameText(error.argument));
}

QString usageText(const QString &programName)
{
    QString text = loadString(21867).arg(programName);
    // The phrase report's form goes below the other usage lines (those that start with
    // "Usage" and the indented ones after it), its options above the closing paragraph.
    qsizetype synopsisEnd = text.indexOf(QLatin1Char('\n'));
    while (synopsisEnd >= 0 && text.mid(synopsisEnd + 1, 1) == QLatin1String(" "))
        synopsisEnd = text.indexOf(QLatin1Char('\n'), synopsisEnd + 1);
    if (synopsisEnd < 0)
        synopsisEnd = text.size();
    text.insert(synopsisEnd + 1, loadString(22126).arg(programName));
    // The last blank line marks the closing paragraph. The options section, stripped of trailing
    // newlines, is inserted just before it, or appended when the text has no blank line.
    const qsizetype closing = text.lastIndexOf(QLatin1String("\n\n"));
    QString section = loadString(22100);
    while (section.endsWith(QLatin1Char('\n')))
        section.chop(1);
    if (closing >= 0)
        text.insert(closing + 1, QLatin1Char('\n') + section + QLatin1Char('\n'));
    else
        text += QLatin1Char('\n') + section + QLatin1Char('\n');
    return text;
}

} // namespace zumvo
