/*
 * Checks parseCommandLine and the helpers around it. parseCommandLine takes the argument strings
 * and a start folder and fills a CommandLine: one file made absolute against that folder, the
 * report name as written, the quit, help, usage and version flags, and for --compare the keyword
 * text, search mode, thread count and a file list. Table-driven cases run each input through the
 * parse and compare every field. commandLineErrorText turns the recorded error into the message a
 * user sees. gainsFromHugePages reads main's argc and argv and is expected to be true only for a
 * large named document.
 */
#include "app/commandline.h"
#include "app/zumvoapp.h"
#include "results/filenames.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zumvo;

TEST(CommandLine, ArgumentTable)
{
    struct Case
    {
        const char *name;
        std::vector<std::string> args;
        std::string file;
        std::string report;
        bool quit;
        bool help;
    };
    // Relative names are resolved against this folder: page.html becomes /start/dir/page.html, and
    // ../a/./b.html folds to /start/a/b.html.
    const std::string cwd = "/start/dir";
    // Each row gives the arguments, then the expected file, report, quit and help. Switches start
    // with - or / in either case. -R takes the rest of its own argument or else the next one. Help
    // clears the file and ignores a later -Q. -- turns only the next argument into a file.
    const Case cases[] = {
        {"nothing", {}, {}, {}, false, false},
        {"relative file against the start folder",
         {"page.html"},
         "/start/dir/page.html",
         {},
         false,
         false},
        {"absolute path is a file", {"/home/me/page.html"}, "/home/me/page.html", {}, false, false},
        {"path with spaces arrives whole",
         {"my pages/a b.html"},
         "/start/dir/my pages/a b.html",
         {},
         false,
         false},
        {"file, R and Q",
         {"p.html", "-R", "out.txt", "-Q"},
         "/start/dir/p.html",
         "out.txt",
         true,
         false},
        {"any order and case",
         {"/q", "/r", "out.csv", "p.html"},
         "/start/dir/p.html",
         "out.csv",
         true,
         false},
        {"R value in the same argument",
         {"-Rreport.txt", "p.html"},
         "/start/dir/p.html",
         "report.txt",
         false,
         false},
        {"R value kept as written", {"-R", "../r 1.txt"}, {}, "../r 1.txt", false, false},
        {"R without value", {"p.html", "-R"}, "/start/dir/p.html", {}, false, false},
        {"last file wins", {"a.html", "b.html"}, "/start/dir/b.html", {}, false, false},
        {"unknown letters ignored", {"-x", "/z", "p.html"}, "/start/dir/p.html", {}, false, false},
        {"Q with trailing letters", {"-Quit"}, {}, {}, true, false},
        {"help drops the file and stops", {"p.html", "-?", "-Q"}, {}, {}, false, true},
        {"H help after slash", {"/H", "p.html"}, {}, {}, false, true},
        {"a lone dash is a file", {"-"}, "/start/dir/-", {}, false, false},
        {"slash with more letters is a file", {"/Rx"}, "/Rx", {}, false, false},
        {"dots are resolved", {"../a/./b.html"}, "/start/a/b.html", {}, false, false},
        {"-- makes the next argument a file",
         {"--", "-page.html", "-R", "r.txt", "-Q"},
         "/start/dir/-page.html",
         "r.txt",
         true,
         false},
        {"-- before a slash switch", {"--", "/Q"}, "/Q", {}, false, false},
        {"without -- a dash name is a switch", {"-page.html", "-Q"}, {}, {}, true, false},
        {"bytes that are not UTF-8 are kept",
         {"lat\xe9.html", "-R", "r\xe9\xff.txt"},
         "/start/dir/lat\xe9.html",
         "r\xe9\xff.txt",
         false,
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const CommandLine cl = parseCommandLine(c.args, cwd);
        EXPECT_EQ(cl.file, c.file);
        EXPECT_EQ(cl.report, c.report);
        EXPECT_EQ(cl.quit, c.quit);
        EXPECT_EQ(cl.help, c.help);
        EXPECT_TRUE(cl.error.empty()) << "unknown letters and what follows them are no mistake";
    }
}

TEST(CommandLine, HelpAndVersionOptions)
{
    EXPECT_TRUE(parseCommandLine({"p.html", "--help"}, "/").usage);
    // Behind -- the option text is a file name, resolved against the start folder / to give
    // /--help.
    const CommandLine named = parseCommandLine({"--", "--help"}, "/");
    EXPECT_FALSE(named.usage);
    EXPECT_EQ(named.file, "/--help");
    EXPECT_TRUE(parseCommandLine({"--version"}, "/").version);
    EXPECT_TRUE(usageText("zumvo").contains("-R REPORT"));
}

TEST(CommandLine, OnlyALargeDocumentRestartsWithHugePages)
{
    QTemporaryDir dir;
    const std::string small = (dir.path() + QStringLiteral("/small.html")).toStdString();
    const std::string large = (dir.path() + QStringLiteral("/large.html")).toStdString();
    // Opening with WriteOnly creates an empty file, and the temporary QFile closes it when the
    // statement ends.
    QFile(QString::fromStdString(small)).open(QIODevice::WriteOnly);
    {
        QFile f(QString::fromStdString(large));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.resize(kHugePageHeapFrom)); // sparse: the size is what counts
    }
    struct Case
    {
        const char *name;
        std::vector<std::string> args;
        bool restart;
    };
    // A restart is expected only for the large document, with or without -Q. It is not expected
    // when that name is missing or when --help follows it.
    const Case cases[] = {
        {"no document", {"zumvo"}, false},
        {"a small document", {"zumvo", small, "-Rr.txt", "-Q"}, false},
        {"a large document", {"zumvo", large, "-Rr.txt", "-Q"}, true},
        {"a large document in a window", {"zumvo", large}, true},
        {"a missing document", {"zumvo", large + ".missing", "-Q"}, false},
        {"--help only prints", {"zumvo", large, "--help"}, false},
    };
    for (const Case &c : cases) {
        // argv is built the way main receives it: pointers into the strings, with the first
        // standing for the program and a null pointer at the end. argc counts the strings without
        // that null pointer.
        std::vector<char *> argv;
        for (const std::string &a : c.args)
            argv.push_back(const_cast<char *>(a.c_str()));
        argv.push_back(nullptr);
        EXPECT_EQ(gainsFromHugePages(static_cast<int>(c.args.size()), argv.data()), c.restart)
            << c.name;
    }
}

TEST(CommandLine, CompareOptions)
{
    // --keywords and --mode take the next argument whatever it starts with. -- protects only
    // -b.html, so --jobs after it is an option again. Compare file names stay as written and are
    // not resolved against /start, unlike the single file.
    const CommandLine cl =
        parseCommandLine({"--compare", "--keywords", "-red shoes", "a.html", "--mode", "phrase",
                          "--", "-b.html", "--jobs", "3", "/abs/c.html", "-R", "r.csv", "-Q"},
                         "/start");
    EXPECT_TRUE(cl.compare);
    EXPECT_EQ(cl.keywords, "-red shoes"); // a value, whatever it starts with
    EXPECT_EQ(cl.searchMode, 1);
    EXPECT_EQ(cl.jobs, 3);
    EXPECT_EQ(cl.files, (std::vector<std::string>{"a.html", "-b.html", "/abs/c.html"}));
    EXPECT_EQ(cl.report, "r.csv");
    EXPECT_TRUE(cl.quit);
    EXPECT_TRUE(cl.error.empty());

    // Without --keywords or --mode the optionals stay empty, so the stored settings are used. An
    // empty --keywords value is still a value.
    const CommandLine stored = parseCommandLine({"--compare", "-Q"}, "/");
    EXPECT_FALSE(stored.keywords.has_value());
    EXPECT_FALSE(stored.searchMode.has_value());
    EXPECT_TRUE(stored.files.empty());
    EXPECT_EQ(parseCommandLine({"--keywords", ""}, "/").keywords, "");

    // Each wrong list maps to the message that commandLineErrorText makes from its error. --jobs
    // needs a whole number of at least 1, so both 0 and 2x fail.
    const std::pair<std::vector<std::string>, const char *> wrongs[] = {
        {{"--mode", "all"}, "--mode takes any, phrase or joined, not 'all'"},
        {{"--mode"}, "--mode needs a value"},
        {{"--keywords"}, "--keywords needs a value"},
        {{"--jobs", "0"}, "--jobs takes a number of threads from 1 up, not '0'"},
        {{"--jobs", "2x"}, "--jobs takes a number of threads from 1 up, not '2x'"},
        {{"--caf\xc3\xa9"}, "unknown option --caf\u00e9"},
    };
    for (const auto &[wrong, text] : wrongs)
        EXPECT_EQ(commandLineErrorText(parseCommandLine(wrong, "/").error), QString::fromUtf8(text))
            << wrong.front();
    // A mistyped long option is named, the first mistake when there are more.
    EXPECT_EQ(commandLineErrorText(
                  parseCommandLine({"--phrasse", "p.html", "--mode", "all", "--x"}, "/").error),
              QStringLiteral("unknown option --phrasse"));
    // A correct command line gives an error whose text is empty.
    EXPECT_TRUE(commandLineErrorText(parseCommandLine({"p.html"}, "/").error).isEmpty());
    // Behind -- a long option name is a compare file, kept as written.
    EXPECT_EQ(parseCommandLine({"--", "--phrasse"}, "/").files,
              std::vector<std::string>{"--phrasse"});
    // An empty argument stays an empty entry in the list, and absoluteFileName leaves it empty
    // instead of returning the start folder.
    EXPECT_EQ(parseCommandLine({"--compare", "", "a.html"}, "/start").files,
              (std::vector<std::string>{"", "a.html"}));
    EXPECT_EQ(absoluteFileName("/start", ""), "") << "an empty name is no name for the folder";
    EXPECT_TRUE(usageText("zumvo").contains("--compare [--keywords TEXT]"));
}
