// Runs the built program as a user would, without a display, in a fresh settings folder.
// ctest runs a case that may start the window (suite CommandLineWindow) three times: with
// QT_QPA_PLATFORM unset, and set to offscreen and to minimal (ZUMVO_TEST_PLATFORM says
// which), since a platform nobody sees can hide a hang. Report runs load no platform and
// run once.
#include "../common/boundedmemory.h"
#include "clifixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

// The page is named relative, with spaces in its folder and file name; the report header shows its
// full path.
TEST(CommandLineRun, WritesTheWholeTextReport)
{
    CliFixture f;
    f.write("my pages/red apple.html", kPage);
    // ColumnShowAlso 1 is the character-count choice, seen as "(5 ch)" in each area column, and
    // ShowTotalWordCount adds the total row.
    f.settings("ColumnShowAlso=1\nShowTotalWordCount=1\n");
    const RunResult r = f.run({QStringLiteral("my pages/red apple.html"), QStringLiteral("-r"),
                               QStringLiteral("report.txt"), QStringLiteral("/q")});
    EXPECT_EQ(r.status, 0) << r.err.constData();
    // Worked row: apple is 4 of 9 words, so 44.44%; its 4 splits into 1 in the title, 2 in Dadarav
    // and 1 in the body, each shown as the count times 5 letters. Lines end in CR LF, and the dash
    // rules end with a space that the header rows lack.
    const QByteArray expected =
        "Brellix Dadarav Ziziruv Rezidaro Version 1.0.0 Report\r\n"
        "\r\n"
        "File name = " +
        f.path("my pages/red apple.html").toUtf8() +
        "\r\n"
        "\r\n" +
        kDetails +
        "\r\n"
        "-----------------------|-----|-------|--------|---------|-----------|---------| \r\n"
        "Word                   |Count|Percent|Title   |Dadarav  |Description|Body     |\r\n"
        "-----------------------|-----|-------|--------|---------|-----------|---------| \r\n"
        "apple                  |4 / 9|44.44% |1 (5 ch)|2 (10 ch)|0          |1 (5 ch) |\r\n"
        "apples                 |1 / 9|11.11% |0       |0        |0          |1 (6 ch) |\r\n"
        "day                    |1 / 9|11.11% |0       |0        |0          |1 (3 ch) |\r\n"
        "pie                    |1 / 9|11.11% |0       |1 (3 ch) |0          |0        |\r\n"
        "red                    |2 / 9|22.22% |1 (3 ch)|0        |0          |1 (3 ch) |\r\n"
        "$$ total words count $$|9 / 9|100.00%|2 (8 ch)|3 (13 ch)|0          |4 (17 ch)|\r\n"
        "-----------------------|-----|-------|--------|---------|-----------|---------| \r\n";
    EXPECT_EQ(f.read("report.txt"), expected);
    // The settings were saved as on a normal exit.
    EXPECT_TRUE(f.read("config/Brellix/zumvo.conf").contains("MainWindowRect="));
    EXPECT_TRUE(f.read("config/Brellix/zumvo.conf").contains("ColumnShowAlso=1"));
}

TEST(CommandLineRun, AReportRunNeedsNoWindowSystem)
{
    CliFixture f;
    f.write("page.html", kPage);
    f.settings("MainWindowRect=\"30,40,830,640\"\n");
    // A platform that cannot start would end any run that makes the application's windows.
    f.forcedPlatform = QStringLiteral("nosuchplatform");
    const RunResult r = f.run({f.path("page.html"), QStringLiteral("-R"),
                               QStringLiteral("report.txt"), QStringLiteral("-Q")});
    EXPECT_EQ(r.status, 0) << r.err.constData();
    EXPECT_TRUE(f.read("report.txt").contains("\r\napple ")) << f.read("report.txt").constData();
    // No window was placed, so the saved place stays.
    EXPECT_TRUE(f.read("config/Brellix/zumvo.conf").contains("MainWindowRect=\"30,40,830,640\""))
        << f.read("config/Brellix/zumvo.conf").constData();

    // A missing page fails the run with status 1, names the reason on standard error, and still
    // writes a report with a "Not found!" line.
    const RunResult missing = f.run({f.path("missing.html"), QStringLiteral("-R"),
                                     QStringLiteral("report.txt"), QStringLiteral("-Q")});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(missing.err.contains("missing.html: No such file or directory"))
        << missing.err.constData();
    EXPECT_TRUE(f.read("report.txt").contains("missing.html - Not found!"));
}

TEST(CommandLineRun, WritesTheWholeCsvReport)
{
    CliFixture f;
    f.write("page.html", kPage);
    f.settings("ColumnShowAlso=2\n");
    const RunResult r =
        f.run({f.path("page.html"), QStringLiteral("-Rreport.csv"), QStringLiteral("-Q")});
    EXPECT_EQ(r.status, 0) << r.err.constData();
    // For each area the CSV gives the share, the count and the area total: apple in the title is 1
    // of 2, so 50.00%, and in Dadarav 2 of 3, so 66.67%. A zero share prints as 00.00%, except in
    // Description, whose total is 0 and which prints 0.00%. The version line comes last.
    EXPECT_EQ(f.read("report.csv"),
              "Word,Count,total cnt,Percent,Title,cnt,total cnt,Dadarav,cnt,total cnt,"
              "Description,cnt,total cnt,Body,cnt,total cnt,\r\n"
              "apple,4,9,44.44%,50.00%,1,2,66.67%,2,3,0.00%,0,0,25.00%,1,4,\r\n"
              "apples,1,9,11.11%,00.00%,0,2,00.00%,0,3,0.00%,0,0,25.00%,1,4,\r\n"
              "day,1,9,11.11%,00.00%,0,2,00.00%,0,3,0.00%,0,0,25.00%,1,4,\r\n"
              "pie,1,9,11.11%,00.00%,0,2,33.33%,1,3,0.00%,0,0,00.00%,0,4,\r\n"
              "red,2,9,22.22%,50.00%,1,2,00.00%,0,3,0.00%,0,0,25.00%,1,4,\r\n"
              "\r\n"
              "Brellix Dadarav Ziziruv Rezidaro Version 1.0.0 Report\r\n");
}

TEST(CommandLineRun, BadInputTable)
{
    struct Case
    {
        const char *name;
        QStringList args;
        int status;
        const char *report;         // file expected afterwards, or null
        const char *reportContains; // text it must hold
        // Text standard error must hold, with ${DIR} standing for the test folder; null on a
        // successful run means no "zumvo: " line may appear at all.
        const char *stderrContains;
    };
    // Status 1 is a file that failed and 2 a wrong command line. Binary bytes, an unknown
    // single-letter switch and a /proc file that reports no size all still succeed.
    const Case cases[] = {
        {"missing file",
         {"missing.html", "-R", "r.txt", "-Q"},
         1,
         "r.txt",
         "missing.html - Not found!\r\n",
         "zumvo: ${DIR}/missing.html: No such file or directory\n"},
        {"a file as a folder",
         {"page.html/x.html", "-R", "r.txt", "-Q"},
         1,
         "r.txt",
         "x.html - Not found!\r\n",
         "/page.html/x.html: Not a directory\n"},
        {"empty file",
         {"empty.html", "-R", "r.txt", "-Q"},
         1,
         "r.txt",
         "Not found!",
         "/empty.html: the file is empty\n"},
        {"a directory",
         {"sub", "-R", "r.txt", "-Q"},
         1,
         "r.txt",
         "Not found!",
         "/sub: Is a directory\n"},
        {"a FIFO",
         {"fifo", "-R", "r.txt", "-Q"},
         1,
         "r.txt",
         "Not found!",
         "/fifo: not a regular file\n"},
        {"binary bytes",
         {"binary.bin", "-R", "r.txt", "-Q"},
         0,
         "r.txt",
         "Document word count",
         nullptr},
        {"report in a missing folder",
         {"page.html", "-R", "nowhere/r.txt", "-Q"},
         1,
         nullptr,
         nullptr,
         "nowhere/r.txt"},
        {"report path is a folder",
         {"page.html", "-R", "sub.txt", "-Q"},
         1,
         nullptr,
         nullptr,
         "sub.txt could not be written.\n\nIs a directory\n"},
        {"the extension in capitals",
         {"page.html", "-R", "r.TXT", "-Q"},
         0,
         "r.TXT",
         "Document word count = 9",
         nullptr},
        {"a name with no report format is refused",
         {"page.html", "-R", "r.md", "-Q"},
         1,
         nullptr,
         nullptr,
         "r.md could not be written.\n\nIts name does not end in .txt, .csv or .json"},
        {"an unknown long option is a wrong command line",
         {"--phrasse", "page.html", "-R", "r.csv", "-Q"},
         2,
         nullptr,
         nullptr,
         "zumvo: unknown option --phrasse; see zumvo --help\n"},
        {"an unknown switch letter is ignored",
         {"-x", "page.html", "-R", "r.csv", "-Q"},
         0,
         "r.csv",
         "apple,4,9,",
         nullptr},
        {"a pseudo-file that gives no size",
         {"/proc/cpuinfo", "-R", "r.txt", "-Q"},
         0,
         "r.txt",
         "processor",
         nullptr},
        {"report over the analysed page",
         {"page.txt", "-R", "./page.txt", "-Q"},
         1,
         "page.txt",
         "<title>Red Apple</title>",
         "document being analysed"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CliFixture f;
        f.write("page.html", kPage);
        f.write("page.txt", kPage);
        f.write("empty.html", "");
        f.write("sub/x", "x");
        f.write("sub.txt/x", "x");
        // A named pipe: the program must refuse it as not a regular file, since a read would wait
        // for a writer that never comes.
        ASSERT_EQ(::mkfifo(QFile::encodeName(f.path("fifo")).constData(), 0600), 0);
        QByteArray binary;
        // 4096 bytes stepping by 7919 modulo 256; because 7919 is odd, every byte value appears,
        // 0x00 and 0xFF included.
        for (int i = 0; i < 4096; ++i)
            binary.append(static_cast<char>((i * 7919) & 0xFF));
        f.write("binary.bin", binary);
        const RunResult r = f.run(c.args);
        EXPECT_EQ(r.status, c.status) << r.err.constData();
        if (c.report) {
            const QByteArray report = f.read(c.report);
            EXPECT_TRUE(report.contains(c.reportContains)) << report.left(300).constData();
        } else {
            // Reached only when no report is expected. Nothing matching *r.* may exist, hidden
            // files included, so no partial or temporary report is left behind.
            EXPECT_EQ(QDir(f.dir.path())
                          .entryList({QStringLiteral("*r.*")}, QDir::AllEntries | QDir::Hidden),
                      QStringList())
                << "no report made";
        }
        if (c.stderrContains) {
            // ${DIR} becomes the test folder in its file-name bytes.
            const QByteArray expected =
                QByteArray(c.stderrContains).replace("${DIR}", QFile::encodeName(f.dir.path()));
            EXPECT_TRUE(r.err.contains(expected)) << r.err.constData();
        } else if (c.status == 0) {
            EXPECT_FALSE(r.err.contains("zumvo: ")) << r.err.constData();
        }
    }
}

// Unreadable only for someone other than root: as root the program runs as nobody.
TEST(CommandLineRun, UnreadableFileNamesTheReason)
{
    CliFixture f;
    f.write("locked.html", kPage);
    QDir().mkpath(f.path("config"));
    const QByteArray locked = QFile::encodeName(f.path("locked.html"));
    // Mode 0 takes every permission away, but root would still read the file.
    ASSERT_EQ(::chmod(locked.constData(), 0), 0);
    // Root ignores file modes, so the run is made as uid and gid 65534 instead, and the folders it
    // needs are handed to that id.
    if (::geteuid() == 0) {
        // Everything belongs to nobody, who may not read the one file.
        for (const char *name : {"", "/config", "/locked.html"}) {
            const QByteArray path = QFile::encodeName(f.dir.path()) + name;
            ASSERT_EQ(::chown(path.constData(), 65534, 65534), 0);
        }
        f.runAsNobody = {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                         QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                         QStringLiteral("--")};
        // A quick --version run first checks that the program starts at all under that id.
        if (f.run({QStringLiteral("--version")}).status != 0)
            GTEST_SKIP() << "nobody cannot start the program here";
    } else if (::access(locked.constData(), R_OK) == 0) {
        GTEST_SKIP() << "this user reads files without read permission";
    }
    const RunResult r = f.run({QStringLiteral("locked.html"), QStringLiteral("-R"),
                               QStringLiteral("r.txt"), QStringLiteral("-Q")});
    EXPECT_EQ(r.status, 1) << r.err.constData();
    EXPECT_TRUE(r.err.contains("/locked.html: Permission denied\n")) << r.err.constData();
    // The failed file still leaves a report with its "Not found!" line.
    EXPECT_TRUE(f.read("r.txt").contains("locked.html - Not found!\r\n"));
}

TEST(CommandLineRun, RunningOutOfMemoryFailsTheFileWithItsReason)
{
    // Skipped in builds where the address space cannot be limited.
    if (!zumvo::testing::kAddressSpaceCanBeBounded)
        GTEST_SKIP() << "the sanitizers need an unbounded address space";
    CliFixture f;
    // Two million distinct words, whose table does not fit in 200 MB.
    ASSERT_TRUE(zumvo::testing::writeDistinctWords(
        QFile::encodeName(f.path("words.txt")).toStdString(), 2'000'000));
    // Runs in the child before the program starts and limits its address space to 200 << 20 bytes.
    f.childSetup = [] {
        const rlimit limit{200u << 20, 200u << 20};
        ::setrlimit(RLIMIT_AS, &limit);
    };
    const RunResult r = f.run({QStringLiteral("words.txt"), QStringLiteral("-R"),
                               QStringLiteral("r.txt"), QStringLiteral("-Q")});
    EXPECT_EQ(r.status, 1) << r.err.constData();
    // endsWith: the reason is the last thing said, after the file's full path.
    EXPECT_TRUE(r.err.endsWith("/words.txt: Cannot allocate memory\n")) << r.err.constData();
    EXPECT_TRUE(f.read("r.txt").contains("words.txt - Not found!\r\n"));
}

TEST(CommandLineRun, GarbageSettingsFileGivesDefaults)
{
    CliFixture f;
    f.write("page.html", kPage);
    // 14 bytes that include a NUL, 0xFF and broken section syntax; the explicit length keeps the
    // bytes after the NUL.
    const QByteArray garbage("\x00\xFF[[[Options\n=\n\x01", 14);
    f.write("config/Brellix/zumvo.conf", garbage);
    const RunResult r = f.run({QStringLiteral("page.html"), QStringLiteral("-R"),
                               QStringLiteral("r.txt"), QStringLiteral("-Q")});
    EXPECT_EQ(r.status, 0) << r.err.constData();
    EXPECT_TRUE(f.read("r.txt").contains("|Body|\r\n")) << "default columns";
    // The unreadable file is kept byte for byte as zumvo.conf.bad, and the run goes on with
    // default columns.
    EXPECT_EQ(f.read("config/Brellix/zumvo.conf.bad"), garbage);
}

TEST(CommandLineRun, ASettingsFileThatCannotBeReadCleanlyIsKept)
{
    CliFixture f;
    f.write("page.html", kPage);
    // A comment, a section, one value, and the byte 0xE9 after "caf", which is not valid UTF-8.
    const QByteArray mine = "; chosen for the shop pages\n[Options]\nColumnShowAlso=1\n"
                            "Dadarav=caf\xE9\n";
    f.settings("old copy");
    f.write("config/Brellix/zumvo.conf.bad", "older copy");
    f.write("config/Brellix/zumvo.conf", mine);
    const RunResult r = f.run({QStringLiteral("page.html"), QStringLiteral("-R"),
                               QStringLiteral("r.txt"), QStringLiteral("-Q")});
    EXPECT_EQ(r.status, 0) << r.err.constData();
    EXPECT_TRUE(r.err.contains("zumvo.conf.bad")) << r.err.constData();
    // The older .bad copy is replaced by the file just found unclean.
    EXPECT_EQ(f.read("config/Brellix/zumvo.conf.bad"), mine);
    // "1 (5 ch)" shows that ColumnShowAlso=1 from the unclean file was still used.
    EXPECT_TRUE(f.read("r.txt").contains("|1 (5 ch)")) << "what could be read is used";
    const QByteArray rewritten = f.read("config/Brellix/zumvo.conf");
    // The settings file is written back with the value that was read, so the second run finds a
    // clean file.
    EXPECT_TRUE(rewritten.contains("ColumnShowAlso=1")) << rewritten.constData();

    // A clean file is left alone on the next start.
    const RunResult again = f.run({QStringLiteral("page.html"), QStringLiteral("-R"),
                                   QStringLiteral("r.txt"), QStringLiteral("-Q")});
    EXPECT_EQ(again.status, 0);
    EXPECT_FALSE(again.err.contains("zumvo.conf.bad")) << again.err.constData();
    // The second run leaves the kept .bad copy as it was.
    EXPECT_EQ(f.read("config/Brellix/zumvo.conf.bad"), mine);
}

TEST(CommandLineWindow, NoDisplayWithoutQuitExplainsAndFails)
{
    CliFixture f;
    f.write("page.html", kPage);
    const RunResult r = f.run({QStringLiteral("page.html")});
    // Without -Q and with no display, the run ends with status 2 and names the -R REPORT -Q form.
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("-R REPORT -Q")) << r.err.constData();
}

TEST(CommandLineRun, HelpAndVersion)
{
    CliFixture f;
    const RunResult help = f.run({QStringLiteral("--help")});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: zumvo")) << help.out.constData();
    const RunResult version = f.run({QStringLiteral("--version")});
    EXPECT_EQ(version.status, 0);
    // Exactly the program name, its version and one line break.
    EXPECT_EQ(version.out, "zumvo 1.0.0\n");
}

// A report run needs Qt Core only: the program links no widget, GUI or printing library and
// does not need its window module; a run with a window says so when the module is missing.
TEST(CommandLineWindow, AReportRunLoadsNoWindowLibrary)
{
    CliFixture f;
    f.write("page.html", kPage);
    QProcess ldd;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LD_TRACE_LOADED_OBJECTS makes the dynamic loader list the shared libraries and stop instead
    // of running the program.
    env.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
    ldd.setProcessEnvironment(env);
    ldd.start(f.program, {});
    // Waits up to 20 seconds for the listing.
    ASSERT_TRUE(ldd.waitForFinished(20000));
    const QByteArray libraries = ldd.readAllStandardOutput();
    EXPECT_TRUE(libraries.contains("libQt6Core")) << libraries.constData();
    for (const char *library : {"libQt6Gui", "libQt6Widgets", "libQt6PrintSupport", "libX11"})
        EXPECT_FALSE(libraries.contains(library)) << library;

    // A copy of the program alone in its own folder: a report still works, while a window run
    // fails with status 2 naming the window module.
    const QString program = f.path("bin/zumvo");
    QDir().mkpath(f.path("bin"));
    ASSERT_TRUE(QFile::copy(f.program, program));
    f.program = program;
    RunResult r = f.run({QStringLiteral("page.html"), QStringLiteral("-R"), QStringLiteral("r.txt"),
                         QStringLiteral("-Q")});
    EXPECT_EQ(r.status, 0) << r.err.constData();
    EXPECT_TRUE(f.read("r.txt").contains("apple")) << f.read("r.txt").constData();

    r = f.run({QStringLiteral("page.html")});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("the window part of the program (libzumvo_window.so) cannot be "
                               "loaded"))
        << r.err.constData();
}

TEST(CommandLineRun, LanguageModuleNextToTheProgram)
{
    CliFixture f;
    f.write("page.html", kPage);
    const QString program = f.path("bin/zumvo");
    QDir().mkpath(f.path("bin"));
    ASSERT_TRUE(QFile::copy(f.program, program));
    f.program = program;
    f.locale = QStringList{QStringLiteral("LANG=de_DE.UTF-8")};
    // The folder of built language modules, set for the test build.
    const QString modules = QStringLiteral(ZUMVO_TEST_MODULES);

    // A module copied from zumvo_fr.qm under the name zumvo_de.qm is refused with the version
    // message, and the report keeps the built-in texts.
    ASSERT_TRUE(QFile::copy(modules + QStringLiteral("/zumvo_fr.qm"), f.path("bin/zumvo_de.qm")));
    RunResult r = f.run({QStringLiteral("page.html"), QStringLiteral("-R"), QStringLiteral("r.txt"),
                         QStringLiteral("-Q")});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.err.contains("does not match the version of this program")) << r.err.constData();
    EXPECT_TRUE(f.read("r.txt").contains("\r\nWord ")) << "built-in texts used";

    QFile::remove(f.path("bin/zumvo_de.qm"));
    // The real German module then gives "Wort" in the header and "Wortzahl des Dokuments" for the
    // count.
    ASSERT_TRUE(QFile::copy(modules + QStringLiteral("/zumvo_de.qm"), f.path("bin/zumvo_de.qm")));
    r = f.run({QStringLiteral("page.html"), QStringLiteral("-R"), QStringLiteral("r.txt"),
               QStringLiteral("-Q")});
    EXPECT_EQ(r.status, 0);
    const QByteArray report = f.read("r.txt");
    EXPECT_TRUE(report.contains("\r\nWort ")) << report.constData();
    EXPECT_TRUE(report.contains("Wortzahl des Dokuments = 9\r\n"));
}

// What the program tells on standard error is in the user's language, the command line's
// own words (options, file names) as typed.
TEST(CommandLineRun, MessagesSpeakTheUsersLanguage)
{
    struct Case
    {
        const char *name;
        QStringList args;
        int status;
        const char *standardError; // ${DIR}: the test's folder
    };
    const Case cases[] = {
        {"an unknown option",
         {"--phrasse", "page.html"},
         2,
         "zumvo: unbekannte Option --phrasse; siehe zumvo --help\n"},
        {"a value that is no mode",
         {"--compare", "--mode", "alle", "-Q"},
         2,
         "zumvo: --mode nimmt any, phrase oder joined, nicht 'alle'; siehe zumvo --help\n"},
        {"a comparison with a window",
         {"--compare"},
         2,
         "zumvo: --compare braucht -Q; siehe zumvo --help\n"},
        {"an empty page",
         {"empty.html", "-R", "r.txt", "-Q"},
         1,
         "zumvo: ${DIR}/empty.html: die Datei ist leer\n"},
        {"a report name without a format",
         {"page.html", "-R", "r.md", "-Q"},
         1,
         "Fehlermeldung - Zumvo: Die Datei ${DIR}/r.md konnte nicht geschrieben werden.\n\n"},
        {"no window to be seen",
         {"page.html"},
         2,
         "zumvo: hier kann kein Fenster angezeigt werden (keine Anzeige, oder die Plattform "
         "offscreen oder minimal); einen Bericht ohne Fenster schreibt: zumvo DATEI -R BERICHT "
         "-Q\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CliFixture f;
        f.locale = QStringList{QStringLiteral("LANG=de_DE.UTF-8")};
        f.write("page.html", kPage);
        f.write("empty.html", "");
        const RunResult r = f.run(c.args);
        EXPECT_EQ(r.status, c.status) << r.err.constData();
        const QByteArray expected =
            QByteArray(c.standardError).replace("${DIR}", QFile::encodeName(f.dir.path()));
        // A window run may have Qt's own warnings before.
        if (expected.endsWith("\n\n"))
            EXPECT_TRUE(r.err.startsWith(expected)) << r.err.constData();
        else
            EXPECT_TRUE(r.err.endsWith(expected)) << r.err.constData();
    }

    // Before the window part is loaded, the texts are the program's own.
    CliFixture f;
    f.locale = QStringList{QStringLiteral("LANG=de_DE.UTF-8")};
    EXPECT_TRUE(f.run({QStringLiteral("--help")}).out.startsWith("Aufruf: zumvo [DATEI"));
    f.write("page.html", kPage);
    QDir().mkpath(f.path("bin"));
    ASSERT_TRUE(QFile::copy(f.program, f.path("bin/zumvo")));
    // The German module from beside the built program goes next to the copy, so German texts are
    // available even though the window module cannot be loaded.
    ASSERT_TRUE(QFile::copy(QFileInfo(f.program).dir().filePath(QStringLiteral("zumvo_de.qm")),
                            f.path("bin/zumvo_de.qm")));
    f.program = f.path("bin/zumvo");
    const RunResult r = f.run({QStringLiteral("page.html")});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.startsWith("zumvo: der Fensterteil des Programms (libzumvo_window.so) kann "
                                 "nicht geladen werden"))
        << r.err.constData();
}

TEST(CommandLineRun, ADamagedLanguageModuleIsRefusedNotLoaded)
{
    CliFixture f;
    f.write("page.html", kPage);
    const QString program = f.path("bin/zumvo");
    QDir().mkpath(f.path("bin"));
    ASSERT_TRUE(QFile::copy(f.program, program));
    f.program = program;
    f.locale = QStringList{QStringLiteral("LANG=de_DE.UTF-8")};
    // zumvo_de.qm with the length of one source text set to 0x7ffffff0.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZUMVO_QM_CORPUS "/damaged_source_length.qm"),
                            f.path("bin/zumvo_de.qm")));
    const RunResult r = f.run({QStringLiteral("page.html"), QStringLiteral("-R"),
                               QStringLiteral("r.txt"), QStringLiteral("-Q")});
    // The run still succeeds; only the module is refused.
    EXPECT_EQ(r.status, 0) << r.err.constData();
    EXPECT_TRUE(r.err.contains("zumvo_de.qm is damaged and cannot be used")) << r.err.constData();
    EXPECT_FALSE(r.err.contains("version")) << "not blamed on its version";
    EXPECT_TRUE(f.read("r.txt").contains("\r\nWord ")) << "built-in texts used";
}

TEST(CommandLineRun, AHugeLanguageModuleIsRefusedUnread)
{
    CliFixture f;
    f.write("page.html", kPage);
    const QString program = f.path("bin/zumvo");
    QDir().mkpath(f.path("bin"));
    ASSERT_TRUE(QFile::copy(f.program, program));
    f.program = program;
    f.locale = QStringList{QStringLiteral("LANG=de_DE.UTF-8")};
    // A sparse file: reading it whole would take all memory.
    QFile module(f.path("bin/zumvo_de.qm"));
    ASSERT_TRUE(module.open(QIODevice::WriteOnly));
    // qint64 keeps 100 << 30 from overflowing an int; the file is 100 GiB of holes that the
    // program must refuse by size.
    ASSERT_TRUE(module.resize(qint64(100) << 30));
    module.close();
    const RunResult r = f.run({QStringLiteral("page.html"), QStringLiteral("-R"),
                               QStringLiteral("r.txt"), QStringLiteral("-Q")});
    EXPECT_EQ(r.status, 0) << r.err.constData();
    // 16 MB is the limit the message names.
    EXPECT_TRUE(r.err.contains("zumvo_de.qm is larger than 16 MB")) << r.err.constData();
    EXPECT_FALSE(r.err.contains("version")) << "not blamed on its version";
    EXPECT_TRUE(f.read("r.txt").contains("\r\nWord ")) << "built-in texts used";
}

TEST(CommandLineRun, RelativeNamesMeanTheStartFolderNotTheProjectFolder)
{
    CliFixture f;
    f.write("page.html", kPage);
    QDir().mkpath(f.path("project"));
    // ProjectPath names another folder, which must not change where relative names point.
    f.settings("ProjectPath=" + f.path("project").toUtf8() + "\n");
    const RunResult r = f.run({QStringLiteral("page.html"), QStringLiteral("-R"),
                               QStringLiteral("r.txt"), QStringLiteral("-Q")});
    EXPECT_EQ(r.status, 0) << r.err.constData();
    EXPECT_TRUE(QFile::exists(f.path("r.txt")));
    EXPECT_FALSE(QFile::exists(f.path("project/r.txt")));
}

TEST(CommandLineWindow, NeverWaitsForAUserWhoCannotSeeTheWindow)
{
    struct Case
    {
        const char *name;
        QStringList args;
        int status;
        const char *stderrContains;
    };
    // Each case ends with status 2 before any analysis, except -H, which prints usage and exits 0
    // even with -Q after it; no report may appear in any case.
    const Case cases[] = {
        {"-Q without a file", {"-R", "r.txt", "-Q"}, 2, "without a file"},
        {"a dash name is read as a switch", {"-page.html", "-R", "r.txt", "-Q"}, 2, "put --"},
        {"no -Q", {"page.html"}, 2, "-R REPORT -Q"},
        {"help stops parsing before -Q", {"page.html", "-H", "-Q"}, 0, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CliFixture f;
        f.write("page.html", kPage);
        // A file named -page.html exists, so each refusal comes from parsing, not from a missing
        // file.
        f.write("-page.html", kPage);
        const RunResult r = f.run(c.args);
        EXPECT_EQ(r.status, c.status) << r.err.constData();
        if (c.stderrContains) {
            EXPECT_TRUE(r.err.contains(c.stderrContains)) << r.err.constData();
        } else {
            EXPECT_TRUE(r.out.startsWith("Usage: zumvo")) << r.out.constData();
        }
        EXPECT_FALSE(QFile::exists(f.path("r.txt")));
    }
}

TEST(CommandLineRun, DoubleDashNamesAFileThatStartsWithADash)
{
    CliFixture f;
    f.write("-page.html", kPage);
    // -- ends option parsing, so -page.html after it is read as a file name.
    const RunResult r =
        f.run({QStringLiteral("--"), QStringLiteral("-page.html"), QStringLiteral("-R"),
               QStringLiteral("r.txt"), QStringLiteral("-Q")});
    EXPECT_EQ(r.status, 0) << r.err.constData();
    EXPECT_TRUE(f.read("r.txt").contains("File name = " + f.path("-page.html").toUtf8() + "\r\n"));
}
