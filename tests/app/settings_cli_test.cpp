// The settings file as the program meets it at start and at the end, run as a user would.
#include "clifixture.h"

#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A settings file the program would read without end is a fault that eats the machine's
// memory: the run gets a bound it cannot pass.
void boundMemory()
{
    const rlimit limit{4ull << 30, 4ull << 30};
    ::setrlimit(RLIMIT_AS, &limit);
}

} // namespace

// A settings file that is a FIFO or a device is neither read nor replaced: the run says so,
// goes on with the default settings and leaves the file as it is.
TEST(SettingsFile, NotARegularFileIsNeitherReadNorReplaced)
{
    struct Case
    {
        const char *name;
        std::function<bool(const QByteArray &)> make;
        mode_t type;
    };
    const Case cases[] = {
        {"a FIFO", [](const QByteArray &p) { return ::mkfifo(p.constData(), 0600) == 0; }, S_IFIFO},
        {"a link to /dev/zero",
         [](const QByteArray &p) { return ::symlink("/dev/zero", p.constData()) == 0; }, S_IFLNK},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CliFixture f;
        f.childSetup = boundMemory;
        f.write("page.html", kPage);
        QDir().mkpath(f.path("config/Brellix"));
        const QByteArray conf = QFile::encodeName(f.path("config/Brellix/zumvo.conf"));
        ASSERT_TRUE(c.make(conf));
        const RunResult r = f.run({QStringLiteral("page.html"), QStringLiteral("-R"),
                                   QStringLiteral("r.txt"), QStringLiteral("-Q")});
        EXPECT_EQ(r.status, 0) << r.err.constData();
        EXPECT_TRUE(r.err.contains("zumvo.conf is not a regular file")) << r.err.constData();
        EXPECT_TRUE(f.read("r.txt").contains("|Body|\r\n")) << "default columns";
        struct stat st;
        ASSERT_EQ(::lstat(conf.constData(), &st), 0);
        EXPECT_EQ(st.st_mode & S_IFMT, c.type) << "the file is left as it was";
        EXPECT_FALSE(QFileInfo::exists(f.path("config/Brellix/zumvo.conf.bad")));
    }
}

// A full disk: Qt would put an empty or cut file in the settings' place. The old file stays,
// and the run says the settings were not saved.
TEST(SettingsFile, AFullDiskKeepsTheOldFile)
{
    CliFixture f;
    f.write("page.html", kPage);
    const QByteArray folder = QFile::encodeName(f.path("config"));
    QDir().mkpath(f.path("config"));
    if (::mount("tmpfs", folder.constData(), "tmpfs", 0, "size=20k") != 0)
        GTEST_SKIP() << "no small file system can be mounted here (needs root)";
    struct Unmount
    {
        QByteArray folder;
        ~Unmount() { ::umount2(folder.constData(), MNT_DETACH); }
    } unmount{folder};
    QDir().mkpath(f.path("config/Brellix"));
    // Missing options make the run write them all, more than the one free page holds.
    const QByteArray old = "[Options]\nDadarav=" + QByteArray(3000, 'a') + '\n';
    f.write("config/Brellix/zumvo.conf", old);
    f.write("config/filler", QByteArray(3 * 4096, '\0'));

    const QStringList args{QStringLiteral("page.html"), QStringLiteral("-R"),
                           QStringLiteral("r.txt"), QStringLiteral("-Q")};
    RunResult r = f.run(args);
    EXPECT_EQ(r.status, 0) << "the report was written: " << r.err.constData();
    EXPECT_TRUE(r.err.contains("could not be saved")) << r.err.constData();
    EXPECT_EQ(f.read("config/Brellix/zumvo.conf"), old);
    EXPECT_EQ(QDir(f.path("config/Brellix")).entryList(QDir::Files | QDir::Hidden).size(), 1)
        << "nothing left beside it";

    // With room again, the whole file is written.
    ASSERT_TRUE(QFile::remove(f.path("config/filler")));
    r = f.run(args);
    EXPECT_TRUE(r.err.isEmpty()) << r.err.constData();
    const QByteArray written = f.read("config/Brellix/zumvo.conf");
    EXPECT_TRUE(written.contains(QByteArray(3000, 'a')));
    EXPECT_GT(written.count('='), 10);
}

namespace {

// Runs a program to its end and gives its standard output, trimmed.
QByteArray output(const QString &program, const QStringList &args, const QString &display)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    p.setProcessEnvironment(env);
    p.start(program, args);
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << program.toStdString() << ' ' << args.join(u' ').toStdString()
                      << " did not end";
    }
    return p.readAllStandardOutput().trimmed();
}

} // namespace

// A window session whose settings folder refuses the write says so in a box and on standard
// error. Its status stays the session's own: 0 and 1 tell a caller whether the analysis
// and report succeeded, and the settings are no report. Drives a real window on Xvfb.
TEST(SettingsFile, AWindowSessionSaysWhenItCannotSaveTheSettings)
{
    if (qEnvironmentVariable("ZUMVO_TEST_PLATFORM") != QLatin1String("unset"))
        GTEST_SKIP() << "the window is on Xvfb whatever the platform under test";
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xvfb.isEmpty() || xdotool.isEmpty())
        GTEST_SKIP() << "needs Xvfb and xdotool";

    CliFixture f;
    f.settings("MinWordLength=3\n");
    const QByteArray folder = QFile::encodeName(f.path("config/Brellix"));
    QStringList runAs;
    if (::geteuid() == 0) {
        // The run belongs to nobody; the settings folder and file stay root's.
        for (const char *name : {"", "/config"}) {
            const QByteArray path = QFile::encodeName(f.dir.path()) + name;
            ASSERT_EQ(::chown(path.constData(), 65534, 65534), 0);
        }
        runAs = {QStringLiteral("setpriv"), QStringLiteral("--reuid=65534"),
                 QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups"),
                 QStringLiteral("--")};
    } else {
        ASSERT_EQ(::chmod(folder.constData(), 0555), 0);
        if (::access(folder.constData(), W_OK) == 0)
            GTEST_SKIP() << "this user writes into read-only folders";
    }

    QProcess server;
    server.start(xvfb,
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp"), QStringLiteral("-ac")});
    ASSERT_TRUE(server.waitForReadyRead(20000)) << "Xvfb gave no display";
    const QString display = QLatin1Char(':') + QString::fromLatin1(server.readLine().trimmed());

    QProcess program;
    QProcessEnvironment env = programEnvironment(f.path("config"), f.locale);
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(f.dir.path());
    if (runAs.isEmpty())
        program.start(f.program, {});
    else
        program.start(runAs.constFirst(), runAs.mid(1) + QStringList{f.program});

    const auto windowNamed = [&](const char *pattern) {
        return output(xdotool,
                      {QStringLiteral("search"), QStringLiteral("--sync"),
                       QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                       QLatin1String(pattern)},
                      display)
            .split('\n')
            .value(0);
    };
    const auto press = [&](const QByteArray &window, const char *key) {
        output(
            xdotool,
            {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::fromLatin1(window)},
            display);
        output(xdotool, {QStringLiteral("key"), QLatin1String(key)}, display);
    };
    const QByteArray sheet = windowNamed("^Zumvo - ");
    ASSERT_FALSE(sheet.isEmpty());
    press(sheet, "alt+x"); // E&xit
    const QByteArray box = windowNamed("^Error message - Zumvo$");
    EXPECT_FALSE(box.isEmpty()) << "a box tells the user";
    if (!box.isEmpty())
        press(box, "Return");

    const bool ended = program.waitForFinished(20000);
    if (!ended)
        program.kill();
    server.terminate();
    server.waitForFinished();
    ::chmod(folder.constData(), 0755);
    ASSERT_TRUE(ended);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
    const QByteArray err = program.readAllStandardError();
    EXPECT_TRUE(err.contains("The settings could not be saved to " + folder +
                             "/zumvo.conf (Permission denied)"))
        << err.constData();
    EXPECT_EQ(f.read("config/Brellix/zumvo.conf"), "[Options]\nMinWordLength=3\n");
}
