// Runs the built program as a user would, without a display, in a fresh settings folder.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct RunResult
{
    int status = -1;
    QByteArray out;
    QByteArray err;
};

struct CliFixture
{
    QTemporaryDir dir;
    QString program = QStringLiteral(ZUMVO_EXE);

    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
    void write(const char *name, const QByteArray &bytes) const
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QByteArray read(const char *name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void settings(const QByteArray &options) const
    {
        write("config/Brellix/zumvo.conf", "[Options]\n" + options);
    }
    RunResult run(const QStringList &args) const
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), path("config"));
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(dir.path());
        p.start(program, args);
        RunResult r;
        if (!p.waitForFinished(20000)) {
            p.kill();
            p.waitForFinished();
            ADD_FAILURE() << "zumvo did not end";
            return r;
        }
        r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
        r.out = p.readAllStandardOutput();
        r.err = p.readAllStandardError();
        return r;
    }
};

constexpr char kPage[] = "<html><head><title>Red Apple</title>\n"
                         "<meta name=\"keywords\" content=\"apple, apple pie\">\n"
                         "</head><body><p>An apple a day. Red apples!</p></body></html>\n";

const QByteArray kDetails = "Document word count = 9\r\n"
                            "Document character count = 41\r\n"
                            "\r\n"
                            "Title word count = 2\r\n"
                            "Title character count = 9\r\n"
                            "\r\n"
                            "Meta Dadaravs word count = 3\r\n"
                            "Meta Dadaravs characters count = 16\r\n"
                            "\r\n"
                            "Meta Description word count = 0\r\n"
                            "Meta Description character count = 0\r\n"
                            "\r\n"
                            "The character counts shown takes into account all\r\n"
                            "characters including punctuation and spaces.\r\n";

} // namespace

TEST(CommandLineRun, WritesTheWholeTextReport)
{
    CliFixture f;
    f.write("my pages/red apple.html", kPage);
    f.settings("ColumnShowAlso=1\nShowTotalWordCount=1\n");
    const RunResult r = f.run({QStringLiteral("my pages/red apple.html"), QStringLiteral("-r"),
                               QStringLiteral("report.txt"), QStringLiteral("/q")});
    EXPECT_EQ(r.status, 0) << r.err.constData();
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

TEST(CommandLineRun, WritesTheWholeCsvReport)
{
    CliFixture f;
    f.write("page.html", kPage);
    f.settings("ColumnShowAlso=2\n");
    const RunResult r =
        f.run({f.path("page.html"), QStringLiteral("-Rreport.csv"), QStringLiteral("-Q")});
    EXPECT_EQ(r.status, 0) << r.err.constData();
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
        const char *stderrContains;
    };
    const Case cases[] = {
        {"missing file",
         {"missing.html", "-R", "r.txt", "-Q"},
         1,
         "r.txt",
         "missing.html - Not found!\r\n",
         nullptr},
        {"empty file", {"empty.html", "-R", "r.txt", "-Q"}, 1, "r.txt", "Not found!", nullptr},
        {"a directory", {"sub", "-R", "r.txt", "-Q"}, 1, "r.txt", "Not found!", nullptr},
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
        {"report path is a folder", {"page.html", "-R", "sub", "-Q"}, 1, nullptr, nullptr, "sub"},
        {"unknown extension: empty file",
         {"page.html", "-R", "r.TXT", "-Q"},
         0,
         "r.TXT",
         "",
         nullptr},
        {"report over the analysed page",
         {"page.html", "-R", "./page.html", "-Q"},
         1,
         "page.html",
         "<title>Red Apple</title>",
         "document being analysed"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CliFixture f;
        f.write("page.html", kPage);
        f.write("empty.html", "");
        f.write("sub/x", "x");
        QByteArray binary;
        for (int i = 0; i < 4096; ++i)
            binary.append(static_cast<char>((i * 7919) & 0xFF));
        f.write("binary.bin", binary);
        const RunResult r = f.run(c.args);
        EXPECT_EQ(r.status, c.status) << r.err.constData();
        if (c.report) {
            const QByteArray report = f.read(c.report);
            EXPECT_TRUE(report.contains(c.reportContains)) << report.left(300).constData();
            if (!*c.reportContains) {
                EXPECT_TRUE(report.isEmpty());
            }
        }
        if (c.stderrContains) {
            EXPECT_TRUE(r.err.contains(c.stderrContains)) << r.err.constData();
        }
    }
}

TEST(CommandLineRun, GarbageSettingsFileGivesDefaults)
{
    CliFixture f;
    f.write("page.html", kPage);
    f.write("config/Brellix/zumvo.conf", QByteArray("\x00\xFF[[[Options\n=\n\x01", 14));
    const RunResult r = f.run({QStringLiteral("page.html"), QStringLiteral("-R"),
                               QStringLiteral("r.txt"), QStringLiteral("-Q")});
    EXPECT_EQ(r.status, 0) << r.err.constData();
    EXPECT_TRUE(f.read("r.txt").contains("|Body|\r\n")) << "default columns";
}

TEST(CommandLineRun, NoDisplayWithoutQuitExplainsAndFails)
{
    CliFixture f;
    f.write("page.html", kPage);
    const RunResult r = f.run({QStringLiteral("page.html")});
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
    EXPECT_EQ(version.out, "zumvo 1.0.0\n");
}

TEST(CommandLineRun, LanguageModuleNextToTheProgram)
{
    CliFixture f;
    f.write("page.html", kPage);
    const QString program = f.path("bin/zumvo");
    QDir().mkpath(f.path("bin"));
    ASSERT_TRUE(QFile::copy(f.program, program));
    f.program = program;
    const QString modules = QStringLiteral(ZUMVO_TEST_MODULES);

    ASSERT_TRUE(QFile::copy(modules + QStringLiteral("/zumvo_fr.qm"), f.path("bin/zumvo_fr.qm")));
    RunResult r = f.run({QStringLiteral("page.html"), QStringLiteral("-R"), QStringLiteral("r.txt"),
                         QStringLiteral("-Q")});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.err.contains("does not match the version of this program")) << r.err.constData();
    EXPECT_TRUE(f.read("r.txt").contains("\r\nWord ")) << "built-in texts used";

    QFile::remove(f.path("bin/zumvo_fr.qm"));
    ASSERT_TRUE(QFile::copy(modules + QStringLiteral("/zumvo_de.qm"), f.path("bin/zumvo_de.qm")));
    r = f.run({QStringLiteral("page.html"), QStringLiteral("-R"), QStringLiteral("r.txt"),
               QStringLiteral("-Q")});
    EXPECT_EQ(r.status, 0);
    const QByteArray report = f.read("r.txt");
    EXPECT_TRUE(report.contains("\r\nWort ")) << report.constData();
    EXPECT_TRUE(report.contains("Wortzahl des Dokuments = 9\r\n"));
}

TEST(CommandLineRun, RelativeNamesMeanTheStartFolderNotTheProjectFolder)
{
    CliFixture f;
    f.write("page.html", kPage);
    QDir().mkpath(f.path("project"));
    f.settings("ProjectPath=" + f.path("project").toUtf8() + "\n");
    const RunResult r = f.run({QStringLiteral("page.html"), QStringLiteral("-R"),
                               QStringLiteral("r.txt"), QStringLiteral("-Q")});
    EXPECT_EQ(r.status, 0) << r.err.constData();
    EXPECT_TRUE(QFile::exists(f.path("r.txt")));
    EXPECT_FALSE(QFile::exists(f.path("project/r.txt")));
}
