// The comparison from the command line, run as a user would: golden cases, one folder each
// under golden-compare/, and the bad input of a file list. The comparison starts no window,
// so ctest runs each test once, with QT_QPA_PLATFORM unset.
//
// A golden case holds its pages (any files), optionally zumvo.conf, the file "arguments"
// (one argument a line; -R REPORT -Q are added), optionally "status" (the exit status,
// 0 if absent) and the expected report.txt, report.csv and/or report.json. Setting
// ZUMVO_GOLDEN_WRITE=1 writes what the program gives instead of comparing.
#include "programenvironment.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// These are the report names a golden case may hold. Each is made by a run of its own, with its
// extension choosing the format, and none of them is copied into the run folder.
const QStringList kExpected = {QStringLiteral("report.txt"), QStringLiteral("report.csv"),
                               QStringLiteral("report.json")};

// Returns the marker <missing> when the file cannot be opened. A missing report therefore differs
// from the expected one, and firstDifference shows the marker.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Parent folders are made first, so a case's subfolders and the settings path under config exist.
// A short write fails the test.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

// Holds the exit code and standard error of one run. status stays -1 when the run timed out.
struct RunResult
{
    int status = -1;
    QByteArray err;
};

// A folder to run in, with its own settings folder.
struct RunFolder
{
    QTemporaryDir dir;
    QStringList runAs; // a program and its switches that start zumvo as another user

    QString path(const QString &name) const { return dir.filePath(name); }
    // programEnvironment is given the config folder, and the settings file is expected at
    // config/Brellix/zumvo.conf below it.
    QString conf() const { return path(QStringLiteral("config/Brellix/zumvo.conf")); }

    // Runs the program in this folder with LANG=C.UTF-8 as its only locale and its own settings,
    // waiting up to timeoutMs. A run that does not end is killed, reaped, reported as a failure
    // and returns status -1. A crash is reported as a failure, and its exit code is still
    // returned.
    RunResult run(const QStringList &args, int timeoutMs = 60000) const
    {
        QProcess p;
        const QProcessEnvironment env =
            programEnvironment(path(QStringLiteral("config")), {QStringLiteral("LANG=C.UTF-8")});
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.path());
        // With runAs, its first entry is the program that gets started, followed by the rest of
        // runAs, then the zumvo path, then the arguments.
        if (runAs.isEmpty())
            p.start(QStringLiteral(ZUMVO_EXE), args);
        else
            p.start(runAs.constFirst(),
                    runAs.mid(1) + QStringList{QStringLiteral(ZUMVO_EXE)} + args);
        if (!p.waitForFinished(timeoutMs)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "zumvo did not end";
            return {};
        }
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        return {p.exitCode(), p.readAllStandardError()};
    }
};

// Splits both texts at newlines and names the first line that differs, counting from 1, with <end>
// for a line past the shorter text. It returns an empty string when the texts match. A report that
// only lacks its final newline differs at the last line, where the empty piece after the newline
// meets <end>.
std::string firstDifference(const QByteArray &expected, const QByteArray &actual)
{
    const QList<QByteArray> e = expected.split('\n');
    const QList<QByteArray> a = actual.split('\n');
    for (qsizetype i = 0; i < std::max(e.size(), a.size()); ++i)
        if (e.value(i, "<end>") != a.value(i, "<end>"))
            return "line " + std::to_string(i + 1) +
                   "\n  expected: " + e.value(i, "<end>").toStdString() +
                   "\n  actual:   " + a.value(i, "<end>").toStdString();
    return {};
}

TEST(CompareGolden, EveryCaseGivesItsReports)
{
    const QDir root(QStringLiteral(ZUMVO_COMPARE_GOLDEN_DIR));
    // Each subfolder is a case, taken in name order. An empty golden folder fails the test instead
    // of passing with nothing run.
    const QStringList cases = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    ASSERT_FALSE(cases.isEmpty());
    // Only the exact value 1 turns rewriting on.
    const bool rewrite = qEnvironmentVariableIntValue("ZUMVO_GOLDEN_WRITE") == 1;
    for (const QString &name : cases) {
        SCOPED_TRACE(name.toStdString());
        const QDir caseDir(root.filePath(name));
        QStringList args;
        // One argument a line. Empty lines are dropped, so a case cannot pass an empty argument
        // this way.
        for (const QByteArray &line :
             readAll(caseDir.filePath(QStringLiteral("arguments"))).split('\n'))
            if (!line.isEmpty())
                args.append(QString::fromUtf8(line));
        // The status file holds the expected exit code, with surrounding whitespace trimmed.
        // Without the file the run must exit 0.
        const int status =
            caseDir.exists(QStringLiteral("status"))
                ? readAll(caseDir.filePath(QStringLiteral("status"))).trimmed().toInt()
                : 0;
        for (const QString &report : kExpected) {
            const QString expectedPath = caseDir.filePath(report);
            // Without rewriting, only the formats the case holds are checked. When rewriting, all
            // three are produced and written, so a new case gains every report.
            if (!rewrite && !QFile::exists(expectedPath))
                continue;
            SCOPED_TRACE(report.toStdString());
            // A fresh folder for every report, so one format's run sees neither the other reports
            // nor settings an earlier run stored.
            RunFolder folder;
            // Every file of the case is copied to the same relative path, hidden files and
            // subfolders included, except the expected reports and the arguments and status files.
            // zumvo.conf goes to the settings path instead.
            QDirIterator it(caseDir.path(), QDir::Files | QDir::Hidden,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString from = it.next();
                const QString relative = caseDir.relativeFilePath(from);
                if (kExpected.contains(relative) || relative == QLatin1String("arguments") ||
                    relative == QLatin1String("status"))
                    continue;
                writeAll(relative == QLatin1String("zumvo.conf") ? folder.conf()
                                                                 : folder.path(relative),
                         readAll(from));
            }
            // Read only to learn whether the case had settings: readAll gives <missing> when it
            // had none.
            const QByteArray confBefore = readAll(folder.conf());
            const RunResult r =
                folder.run(args + QStringList{QStringLiteral("-R"), report, QStringLiteral("-Q")});
            EXPECT_EQ(r.status, status) << r.err.constData();
            const QByteArray actual = readAll(folder.path(report));
            if (rewrite) {
                writeAll(expectedPath, actual);
                continue;
            }
            const QByteArray expected = readAll(expectedPath);
            // On a failure, only the first differing line is printed, not the two whole reports.
            EXPECT_TRUE(actual == expected) << firstDifference(expected, actual);
            // Compared with the case's own zumvo.conf read as INI. Each stored file-list key, the
            // stored keywords and the stored search mode must read back unchanged after the run.
            // Keys the case's file lacks are not checked.
            if (!confBefore.startsWith("<missing>")) {
                // Neither the stored list nor the stored keywords change.
                QSettings before(caseDir.filePath(QStringLiteral("zumvo.conf")),
                                 QSettings::IniFormat);
                QSettings after(folder.conf(), QSettings::IniFormat);
                for (const QString &key : before.allKeys()) {
                    if (key.startsWith(QLatin1String("FileList/")) ||
                        key == QLatin1String("Options/Dadarav") ||
                        key == QLatin1String("Options/SearchMode")) {
                        EXPECT_EQ(after.value(key), before.value(key)) << key.toStdString();
                    }
                }
            }
        }
    }
}

// The rows of a text report's table, cells trimmed, by file name.
QMap<QString, QStringList> reportRows(const QByteArray &report)
{
    // Table rows are the lines after the second separator and before the third. A separator starts
    // with - and ends with "| " plus the carriage return left by splitting CRLF text at \n. Each
    // row is split at |, the piece after the last | is dropped, and the cells are trimmed. Rows
    // are keyed by the first cell, so a later row with the same name replaces an earlier one.
    QMap<QString, QStringList> rows;
    const QList<QByteArray> lines = report.split('\n');
    int separators = 0;
    for (const QByteArray &line : lines) {
        if (line.startsWith('-') && line.endsWith("| \r")) {
            ++separators;
            continue;
        }
        if (separators != 2)
            continue;
        QStringList cells = QString::fromUtf8(line).split(QLatin1Char('|'));
        cells.removeLast();
        for (QString &c : cells)
            c = c.trimmed();
        rows.insert(cells.value(0), cells);
    }
    return rows;
}

// The six cells after the file name that the tests expect for an empty or unreadable document.
const QStringList kZeroCells = {QStringLiteral("0 / 0 (0)"), QStringLiteral("00.00%(00.00%)"),
                                QStringLiteral("0"),         QStringLiteral("0"),
                                QStringLiteral("0"),         QStringLiteral("0")};

TEST(CompareCli, BadFilesGiveZeroRowsAndAreNamed)
{
    RunFolder f;
    // The expected 3 / 5 counts the title's Shoes with the two in the body, out of five words.
    const QByteArray page = "<title>Shoes</title><body>red shoes, blue shoes</body>";
    writeAll(f.path(QStringLiteral("good.html")), page);
    writeAll(f.path(QStringLiteral("empty.html")), {});
    // The length is given explicitly because the literal holds zero bytes that would end it early
    // as a C string.
    writeAll(f.path(QStringLiteral("binary.bin")),
             QByteArray("\x7f"
                        "ELF\x00\x01shoes\x00\xff\xfe shoes\x1a shoes",
                        26));
    QDir().mkpath(f.path(QStringLiteral("folder.html")));
    // 100 MB among small pages: analysed whole, the others not held up.
    {
        QFile big(f.path(QStringLiteral("big.html")));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        // Each line is 33 bytes and five words, one of them shoes, so a block is 1081344 bytes.
        // The loop stops at the first total not below 100 MiB: 96 blocks leave 103809024, which is
        // under 104857600, so 97 blocks are written, giving 3178496 matches and 15892480 words.
        const QByteArray block = QByteArray("<p>shoes and more words here</p>\n").repeated(32768);
        for (qint64 written = 0; written < 100LL << 20; written += block.size())
            ASSERT_EQ(big.write(block), block.size());
    }
    // Six names: a good page, an empty file, a binary file, a folder, a name that does not exist
    // and the big page.
    const RunResult r = f.run(
        {QStringLiteral("--compare"), QStringLiteral("--keywords"), QStringLiteral("shoes"),
         QStringLiteral("good.html"), QStringLiteral("empty.html"), QStringLiteral("binary.bin"),
         QStringLiteral("folder.html"), QStringLiteral("vanished.html"), QStringLiteral("big.html"),
         QStringLiteral("-R"), QStringLiteral("r.txt"), QStringLiteral("-Q")});
    // Status 1 here, as in the other runs with a bad document, yet the report is still written.
    // Each problem names its file followed by ": ", and the good and big pages must not be named.
    EXPECT_EQ(r.status, 1);
    for (const char *named : {"empty.html: ", "folder.html: ", "vanished.html: "})
        EXPECT_TRUE(r.err.contains(named)) << named << "\n" << r.err.constData();
    EXPECT_FALSE(r.err.contains("good.html")) << r.err.constData();
    EXPECT_FALSE(r.err.contains("big.html")) << r.err.constData();

    EXPECT_TRUE(r.err.contains("folder.html: no pages")) << r.err.constData();
    // A folder is the pages below it: this one has none, so it has no row.
    const auto rows = reportRows(readAll(f.path(QStringLiteral("r.txt"))));
    ASSERT_EQ(rows.size(), 5);
    for (const char *zero : {"empty.html", "vanished.html"})
        EXPECT_EQ(rows.value(QLatin1String(zero)).mid(1), kZeroCells) << zero;
    EXPECT_EQ(rows.value(QStringLiteral("good.html")).value(1), QStringLiteral("3 / 5 (5)"));
    // Read as text: the binary file ends at its 0x1A byte, after two matches.
    EXPECT_TRUE(
        rows.value(QStringLiteral("binary.bin")).value(1).startsWith(QLatin1String("2 / ")));
    // 97 blocks of 32768 lines of five words, one of them the keyword.
    EXPECT_EQ(rows.value(QStringLiteral("big.html")).value(1),
              QStringLiteral("3178496 / 15892480 (15892480)"));
    // Sorted by Count, descending: the big file first.
    const QByteArray report = readAll(f.path(QStringLiteral("r.txt")));
    EXPECT_LT(report.indexOf("big.html"), report.indexOf("good.html"));
}

TEST(CompareCli, KeywordTexts)
{
    RunFolder f;
    // k9999 is the last of the many keywords below, so no match on it shows that the end of the
    // keyword text was cut off.
    writeAll(f.path(QStringLiteral("a.html")), "<body>alpha beta gamma alpha k9999</body>");
    writeAll(f.path(QStringLiteral("b.html")), "<body>beta beta</body>");
    QStringList many;
    // The keywords k0 to k9999 with alpha added after them, so alpha and k9999 sit at the end of
    // the text and a.html expects 0 matches.
    for (int i = 0; i < 10000; ++i)
        many.append(QStringLiteral("k%1").arg(i));
    RunResult r = f.run({QStringLiteral("--compare"), QStringLiteral("--keywords"),
                         many.join(QLatin1Char(' ')) + QStringLiteral(" alpha"),
                         QStringLiteral("a.html"), QStringLiteral("b.html"), QStringLiteral("-R"),
                         QStringLiteral("r.txt"), QStringLiteral("-Q")});
    EXPECT_EQ(r.status, 0) << r.err.constData();
    // The keyword text is cut where the engine cuts it, so the last keywords are not searched.
    auto rows = reportRows(readAll(f.path(QStringLiteral("r.txt"))));
    EXPECT_EQ(rows.value(QStringLiteral("a.html")).value(1), QStringLiteral("0 / 5 (5)"));

    // An empty --keywords value is used as given, not replaced by stored keywords. The run exits 1
    // with "no keywords", yet the CSV is still written, with zero rows and an empty keyword line.
    r = f.run({QStringLiteral("--compare"), QStringLiteral("--keywords"), QString(),
               QStringLiteral("a.html"), QStringLiteral("b.html"), QStringLiteral("-R"),
               QStringLiteral("r.csv"), QStringLiteral("-Q")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("no keywords")) << r.err.constData();
    const QByteArray csv = readAll(f.path(QStringLiteral("r.csv")));
    EXPECT_TRUE(csv.contains("a.html,0,0 (0),00.00%(00.00%),")) << csv.constData();
    EXPECT_TRUE(csv.contains("\r\nDadarav = \r\n")) << csv.constData();

    // Stored keywords and mode, when none are given: any keyword, then the whole phrase.
    writeAll(f.conf(), "[Options]\nDadarav=alpha beta\nSearchMode=0\n");
    // Stored mode 0 counts each keyword: alpha twice and beta once make 3 of a.html's 5 words.
    r = f.run({QStringLiteral("--compare"), QStringLiteral("a.html"), QStringLiteral("-R"),
               QStringLiteral("r.txt"), QStringLiteral("-Q")});
    rows = reportRows(readAll(f.path(QStringLiteral("r.txt"))));
    EXPECT_EQ(rows.value(QStringLiteral("a.html")).value(1), QStringLiteral("3 / 5 (5)"));
    // --mode phrase applies only to this run. "alpha beta" occurs once as a phrase, and afterwards
    // the stored keywords and mode read back unchanged.
    r = f.run({QStringLiteral("--compare"), QStringLiteral("--mode"), QStringLiteral("phrase"),
               QStringLiteral("a.html"), QStringLiteral("-R"), QStringLiteral("r.txt"),
               QStringLiteral("-Q")});
    rows = reportRows(readAll(f.path(QStringLiteral("r.txt"))));
    EXPECT_EQ(rows.value(QStringLiteral("a.html")).value(1), QStringLiteral("1 / 5 (5)"));
    QSettings stored(f.conf(), QSettings::IniFormat);
    EXPECT_EQ(stored.value(QStringLiteral("Options/Dadarav")).toString(),
              QStringLiteral("alpha beta"));
    EXPECT_EQ(stored.value(QStringLiteral("Options/SearchMode")).toInt(), 0);
}

TEST(CompareCli, WrongUseAndReportTargets)
{
    RunFolder f;
    writeAll(f.path(QStringLiteral("a.html")), "<body>alpha</body>");
    // Exit codes as these runs show them: 0 for --help, 2 for a wrong command line such as
    // --compare without -Q or an unknown mode, and 1 when the run starts but a report or document
    // fails.
    RunResult r = f.run({QStringLiteral("--help")});
    EXPECT_EQ(r.status, 0);
    r = f.run({QStringLiteral("--compare"), QStringLiteral("a.html")});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("--compare needs -Q")) << r.err.constData();
    r = f.run({QStringLiteral("--compare"), QStringLiteral("--mode"), QStringLiteral("all"),
               QStringLiteral("a.html"), QStringLiteral("-Q")});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("--mode takes any, phrase or joined")) << r.err.constData();

    // A report named like a listed page is refused, and the page stays as it was.
    writeAll(f.path(QStringLiteral("b.txt")), "<body>alpha</body>");
    r = f.run({QStringLiteral("--compare"), QStringLiteral("--keywords"), QStringLiteral("alpha"),
               QStringLiteral("a.html"), QStringLiteral("b.txt"), QStringLiteral("-R"),
               QStringLiteral("b.txt"), QStringLiteral("-Q")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("document being analysed")) << r.err.constData();
    EXPECT_EQ(readAll(f.path(QStringLiteral("b.txt"))), "<body>alpha</body>");
    // So is a name that chooses no report format, before any page is read.
    r = f.run({QStringLiteral("--compare"), QStringLiteral("--keywords"), QStringLiteral("alpha"),
               QStringLiteral("a.html"), QStringLiteral("-R"), QStringLiteral("a.html"),
               QStringLiteral("-Q")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("does not end in .txt, .csv or .json")) << r.err.constData();
    EXPECT_EQ(readAll(f.path(QStringLiteral("a.html"))), "<body>alpha</body>");
    // A report in a folder that does not exist gives status 1, and the message names the path as
    // it was given.
    r = f.run({QStringLiteral("--compare"), QStringLiteral("--keywords"), QStringLiteral("alpha"),
               QStringLiteral("a.html"), QStringLiteral("-R"), QStringLiteral("missing/r.txt"),
               QStringLiteral("-Q")});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("missing/r.txt")) << r.err.constData();
}

TEST(CompareCli, AnEmptyNameAndAPseudoFileGetTheRightReasons)
{
    RunFolder f;
    // The empty name must be reported as having no name instead of resolving to the working
    // folder. Standard error holds only that line, so /proc/cpuinfo is read without a complaint.
    const RunResult r =
        f.run({QStringLiteral("--compare"), QStringLiteral("--keywords"),
               QStringLiteral("processor"), QString(), QStringLiteral("/proc/cpuinfo"),
               QStringLiteral("-R"), QStringLiteral("r.txt"), QStringLiteral("-Q")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "zumvo: : no file name\n") << "not the start folder's \"Is a directory\"";
    // The row must not start with 0, which shows the file was read to its end and its reported
    // size was not trusted.
    const auto rows = reportRows(readAll(f.path(QStringLiteral("r.txt"))));
    // Its size says 0, yet it holds one "processor" line for each processor at least.
    EXPECT_FALSE(rows.value(QStringLiteral("/proc/cpuinfo")).value(1).startsWith(u'0'))
        << rows.value(QStringLiteral("/proc/cpuinfo")).join(u'|').toStdString();
}

TEST(CompareCli, UnreadableFileGivesAZeroRow)
{
    RunFolder f;
    writeAll(f.path(QStringLiteral("open.html")), "<body>alpha alpha</body>");
    writeAll(f.path(QStringLiteral("locked.html")), "<body>alpha</body>");
    // Made beforehand so the loop below can change its owner along with the rest.
    QDir().mkpath(f.path(QStringLiteral("config")));
    const QByteArray locked = QFile::encodeName(f.path(QStringLiteral("locked.html")));
    // Mode 0 removes every permission. root is not held back by it, so the folder and files are
    // given to uid and gid 65534, and setpriv runs the program as that user.
    ASSERT_EQ(::chmod(locked.constData(), 0), 0);
    if (::geteuid() == 0) {
        // Everything belongs to nobody, who may not read the one file.
        for (const char *name : {"", "/config", "/open.html", "/locked.html"}) {
            const QByteArray path = QFile::encodeName(f.dir.path()) + name;
            ASSERT_EQ(::chown(path.constData(), 65534, 65534), 0);
        }
        f.runAs = {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                   QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                   QStringLiteral("--")};
        // A --version run shows whether setpriv can start the program as that user at all. If it
        // cannot, the test is skipped instead of failed.
        if (f.run({QStringLiteral("--version")}).status != 0)
            GTEST_SKIP() << "nobody cannot start the program here";
    } else if (::access(locked.constData(), R_OK) == 0) {
        GTEST_SKIP() << "this user reads files without read permission";
    }
    const RunResult r =
        f.run({QStringLiteral("--compare"), QStringLiteral("--keywords"), QStringLiteral("alpha"),
               QStringLiteral("locked.html"), QStringLiteral("open.html"), QStringLiteral("-R"),
               QStringLiteral("r.txt"), QStringLiteral("-Q")});
    // The locked page is named with the system's reason and gets the zero row, while the open page
    // is still counted: 2 matches of its 2 words.
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("locked.html: Permission denied\n")) << r.err.constData();
    const auto rows = reportRows(readAll(f.path(QStringLiteral("r.txt"))));
    EXPECT_EQ(rows.value(QStringLiteral("locked.html")).mid(1), kZeroCells);
    EXPECT_EQ(rows.value(QStringLiteral("open.html")).value(1), QStringLiteral("2 / 2 (2)"));
}

} // namespace
