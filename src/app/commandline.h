#pragma once

#include "results/sitechecks.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace zumvo {

// A wrong command line: the text that says what is wrong (0: nothing is) and the argument
// it names, as given.
struct CommandLineError
{
    int text = 0;
    std::string argument;
    bool empty() const { return text == 0; }
};

// What the command line asks for.
struct CommandLine
{
    // File names are the argument bytes as given: a name need not be UTF-8.
    std::string file;   // absolute path of the last file argument, or empty
    std::string report; // value of the R switch, as written
    bool quit = false;
    bool help = false;    // '?' or 'H': open the command-line help (parsing stopped there)
    bool usage = false;   // --help: print the usage text and exit
    bool version = false; // --version: print the version and exit
    // --compare: compare files (every file argument, as written; none means the stored
    // list) for keywords (--keywords) in a search mode (--mode: 0 any, 1 phrase, 2 joined)
    // on jobs worker threads (--jobs, 0 for one per core). Unset: the stored ones.
    bool compare = false;
    std::vector<std::string> files;
    std::optional<std::string> keywords;
    std::optional<int> searchMode;
    int jobs = 0;
    // --check RULE, repeatable: the keyword checks of a comparison, in the order given
    // (one of a kind).
    std::vector<SiteCheck> checks;
    // --phrases: the Phrases report of file, with the phrase length (--length), minimum
    // count (--min-count), language (--language, a tag as written) and stop-word edges
    // (--stop-words on|off). Unset: the defaults.
    bool phrases = false;
    std::optional<int> phraseLength;
    std::optional<int> phraseMinCount;
    std::optional<std::string> language;
    std::optional<bool> stopWordEdges;
    CommandLineError error; // an unknown long option, or one without its value or with a wrong one
};

// Parses the arguments after the program name. A switch is an argument that starts with
// '-' and has another character, or exactly two characters starting with '/'; its letter
// is case-insensitive. Every other argument is a file, made absolute against currentDir.
// "--" makes the argument after it a file even when it starts with '-' or '/'.
CommandLine parseCommandLine(const std::vector<std::string> &arguments,
                             const std::string &currentDir);

// What is wrong, for the user: "unknown option --phrasse".
QString commandLineErrorText(const CommandLineError &error);

// The text --help prints.
QString usageText(const QString &programName);

} // namespace zumvo
