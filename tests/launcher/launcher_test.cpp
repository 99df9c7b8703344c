/*
 * Tests launchFile and buildCommand against a fake XDG desktop that main builds once, before the
 * QCoreApplication exists and before any test runs. setUpDesktop writes shell recorder programs,
 * desktop entries, a MIME cache and a defaults list under one temporary folder, then sets the XDG
 * variables to point at them. Each test calls launchFile and then reads what the started program
 * logged, through recorded or recordedBytes. Both helpers poll for up to ten seconds, because the
 * programs run detached, and they delete the log they read, so the next launch of the same program
 * is waited for afresh. doc creates pages on demand.
 */
#include "desktopfiles.h"
#include "launcher/launcher.h"
#include "results/bytestext.h"
#include "texts/texts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

// Declared in the namespace of QStringList so that gtest finds it by argument lookup when it
// prints a failed comparison; {"a", "b c"} prints as "[a] [b c]".
QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList &list, std::ostream *os)
{
    *os << '[' << list.join(QLatin1String("] [")).toStdString() << ']';
}
QT_END_NAMESPACE

namespace zumvo {
namespace {

// The desktop the launches see: XDG folders under one temporary folder, with programs that
// write the arguments they get into the log folder, one file per program.
struct FakeDesktop
{
    // Removes the whole tree when main deletes the FakeDesktop.
    QTemporaryDir root;
    QString bin() const { return root.filePath(QStringLiteral("bin")); }
    QString logs() const { return root.filePath(QStringLiteral("logs")); }
    QString docs() const { return root.filePath(QStringLiteral("docs")); }
};
// Created by setUpDesktop and deleted at the end of main; every helper dereferences it, so no test
// may run before setUpDesktop.
FakeDesktop *desktop = nullptr;

// Sets up the folders and points GLib at them; before anything asks GLib for them.
void setUpDesktop()
{
    desktop = new FakeDesktop;
    const QString root = desktop->root.path();
    // The recorder writes to a .tmp file and then renames it, so the log appears complete;
    // recorded waits only for the name to exist. The log is named after $0's basename, so a link
    // to this script under another name logs under that name.
    const QByteArray recorder = "#!/bin/sh\n"
                                "log=\"$ZUMVO_TEST_LOGS/$(basename \"$0\")\"\n"
                                "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$log.tmp\"\n"
                                "mv \"$log.tmp\" \"$log\"\n";
    // "my editor" holds a space, so a configured path must be quoted to reach it.
    for (const char *name : {"browser", "htmledit", "text", "open", "my editor"})
        writeFile(desktop->bin() + QLatin1Char('/') + QLatin1String(name), recorder, true);
    // Left without the executable bit, for the failed-start test.
    writeFile(desktop->bin() + QStringLiteral("/notexec"), recorder);
    QDir().mkpath(desktop->logs());

    const QString apps = root + QStringLiteral("/data/applications/");
    // Each entry's Name is its file id, and its MimeType and Categories lists are copied in as
    // given.
    const auto entry = [&](const char *id, const QString &exec, const char *types,
                           const char *categories) {
        writeFile(apps + QLatin1String(id),
                  "[Desktop Entry]\nType=Application\nName=" + QByteArray(id) + "\nExec=" +
                      exec.toUtf8() + "\nMimeType=" + types + "\nCategories=" + categories + "\n");
    };
    // The browser takes %U, the page editor %f, and the text editor puts --new-window before %F;
    // the tests expect exactly these argument shapes.
    entry("zumvo-browser.desktop", desktop->bin() + QStringLiteral("/browser %U"),
          "text/html;x-scheme-handler/http;", "Network;WebBrowser;");
    entry("zumvo-htmledit.desktop", desktop->bin() + QStringLiteral("/htmledit %f"), "text/html;",
          "Development;");
    entry("zumvo-text.desktop", desktop->bin() + QStringLiteral("/text --new-window %F"),
          "text/plain;", "Utility;TextEditor;");
    // Desktops keep this index up to date (update-desktop-database); GIO finds the
    // applications of a type through it.
    writeFile(apps + QStringLiteral("mimeinfo.cache"),
              "[MIME Cache]\ntext/html=zumvo-browser.desktop;zumvo-htmledit.desktop;\n"
              "text/plain=zumvo-text.desktop;\nx-scheme-handler/http=zumvo-browser.desktop;\n");
    // The browser is the default for pages, so Edit has to pass over it to reach htmledit.
    writeFile(root + QStringLiteral("/config/mimeapps.list"),
              "[Default Applications]\ntext/html=zumvo-browser.desktop\n"
              "text/plain=zumvo-text.desktop\n");
    // The system's MIME database, but none of its applications.
    QDir().mkpath(root + QStringLiteral("/system"));
    // The host's MIME database is linked in so that .html, .txt and .png are typed as on a real
    // system.
    QFile::link(QStringLiteral("/usr/share/mime"), root + QStringLiteral("/system/mime"));

    qputenv("XDG_DATA_HOME", (root + QStringLiteral("/data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", (root + QStringLiteral("/config")).toUtf8());
    // The system folders hold only the MIME link, so no host application can answer a launch and
    // results do not depend on the machine.
    qputenv("XDG_DATA_DIRS", (root + QStringLiteral("/system")).toUtf8());
    qputenv("XDG_CONFIG_DIRS", (root + QStringLiteral("/system")).toUtf8());
    // Read by the recorder script to find where to write.
    qputenv("ZUMVO_TEST_LOGS", desktop->logs().toUtf8());
}

// The arguments program recorded, waiting for it (it runs detached).
QStringList recorded(const QString &program)
{
    // Logs are named after the program's basename, as the recorder script writes them.
    const QString path = desktop->logs() + QLatin1Char('/') + program;
    QDeadlineTimer deadline(10000);
    while (!QFile::exists(path) && !deadline.hasExpired())
        QThread::msleep(10);
    QFile f(path);
    // Returns a marker rather than an empty list, so a program that never ran shows plainly in a
    // failed comparison.
    if (!f.open(QIODevice::ReadOnly))
        return {QStringLiteral("<not started>")};
    QStringList args;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (!line.isEmpty())
            args << QString::fromUtf8(line.mid(1, line.size() - 2));
    f.close();
    // Deleted so a later launch of the same program is not confused with this one.
    QFile::remove(path);
    return args;
}

QString doc(const QString &name)
{
    const QString path = desktop->docs() + QLatin1Char('/') + name;
    QDir().mkpath(desktop->docs());
    QFile f(path);
    // An existing file is kept, so tests can share names.
    if (!f.exists() && f.open(QIODevice::WriteOnly))
        f.write("<html><title>page</title><body>words</body></html>\n");
    return path;
}

TEST(Launcher, ConfiguredProgramGetsTheFileAsOneArgument)
{
    AnalysisSettings settings;
    settings.OpenButtonRun = (desktop->bin() + QStringLiteral("/open")).toStdString();
    // Relative names in the cases resolve against the docs folder.
    QDir::setCurrent(desktop->docs());
    const struct
    {
        QString file;
        QString arrives;
    } cases[] = {
        {doc(QStringLiteral("with space.html")), doc(QStringLiteral("with space.html"))},
        {doc(QStringLiteral("say \"hi\" 'x'.html")), doc(QStringLiteral("say \"hi\" 'x'.html"))},
        {doc(QStringLiteral("a;b $(x) `y`.html")), doc(QStringLiteral("a;b $(x) `y`.html"))},
        // A relative name that reads like an option still names the file.
        {QStringLiteral("-page.html"), QStringLiteral("./-page.html")},
    };
    // Quotes, ';', $(x) and backticks arriving unchanged show that no shell reinterprets the name;
    // "-page.html" arrives as "./-page.html", so the program cannot take it for an option.
    for (const auto &c : cases) {
        const LaunchOutcome out =
            launchFile(LaunchAction::Open, c.file, settings, TextEditorForm::Program);
        EXPECT_EQ(out.status, LaunchOutcome::Started) << out.message.toStdString();
        EXPECT_EQ(recorded(QStringLiteral("open")), QStringList{c.arrives});
    }
}

// What program recorded, as bytes: one "[argument]" line each.
QByteArray recordedBytes(const std::string &program)
{
    // The path stays in bytes with ::access and ::open, because the program name "rec\xe9" is not
    // UTF-8 and a QString path could not name it.
    const std::string path = desktop->logs().toStdString() + '/' + program;
    QDeadlineTimer deadline(10000);
    while (::access(path.c_str(), F_OK) != 0 && !deadline.hasExpired())
        QThread::msleep(10);
    QFile f;
    // O_CLOEXEC keeps the descriptor out of programs launched later.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || !f.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return "<not started>";
    const QByteArray bytes = f.readAll();
    f.close();
    ::unlink(path.c_str());
    return bytes;
}

// Children of this process that have ended and were not waited for.
int zombieChildren()
{
    int zombies = 0;
    const QString me = QString::number(::getpid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/") + pid + QStringLiteral("/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // "pid (name) state ppid ...": the name may hold spaces, so read after its ')'.
        const QByteArray line = stat.readAll();
        // "123 (my prog) Z 456 ..." becomes "Z 456 ...", giving state "Z" and parent "456";
        // lastIndexOf also copes with a ')' inside the name.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[0] == "Z" && fields[1] == me.toLatin1())
            ++zombies;
    }
    return zombies;
}

TEST(Launcher, NamesThatAreNotUtf8ReachTheProgramAsTheirBytes)
{
    // A Latin-1 file name, run by a program whose own name is not UTF-8 either.
    const std::string file = desktop->docs().toStdString() + "/caf\xe9.html";
    QDir().mkpath(desktop->docs());
    {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        const char page[] = "<html><title>page</title></html>\n";
        ASSERT_EQ(::write(fd, page, sizeof page - 1), static_cast<ssize_t>(sizeof page - 1));
        ::close(fd);
    }
    // A hard link to the "open" recorder, so the same script logs under the Latin-1 name.
    const std::string program = "rec\xe9";
    const std::string programPath = desktop->bin().toStdString() + '/' + program;
    ::unlink(programPath.c_str());
    ASSERT_EQ(::link((desktop->bin() + QStringLiteral("/open")).toUtf8().constData(),
                     programPath.c_str()),
              0);
    const QString name = textFromBytes(file);
    // The file must arrive as its original bytes, whatever QString textFromBytes returned.
    const QByteArray arrives = "[" + QByteArray::fromStdString(file) + "]\n";

    const struct
    {
        const char *what;
        LaunchAction action;
        TextEditorForm form;
        std::string configured; // empty: the desktop's application
        std::string recorder;
        QByteArray before; // the arguments ahead of the file
    } cases[] = {
        {"Open", LaunchAction::Open, TextEditorForm::Program, programPath, program, ""},
        {"Edit", LaunchAction::Edit, TextEditorForm::Program, programPath, program, ""},
        {"Edit as text", LaunchAction::EditAsText, TextEditorForm::Program, programPath, program,
         ""},
        {"Edit as text, a command line", LaunchAction::EditAsText, TextEditorForm::CommandLine,
         "'" + programPath + "' --new", program, "[--new]\n"},
        {"the desktop's text editor as a command line", LaunchAction::EditAsText,
         TextEditorForm::CommandLine, "", "text", "[--new-window]\n"},
        {"the desktop's editor", LaunchAction::Edit, TextEditorForm::Program, "", "htmledit", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        AnalysisSettings settings;
        // All three settings are set, so whichever one the action reads names the program.
        settings.OpenButtonRun = settings.EditButtonRun = settings.EditTextButtonRun = c.configured;
        const LaunchOutcome out = launchFile(c.action, name, settings, c.form);
        EXPECT_EQ(out.status, LaunchOutcome::Started) << out.message.toStdString();
        EXPECT_EQ(recordedBytes(c.recorder), c.before + arrives);
    }
    // The programs started are collected when they end, not left as zombies.
    QDeadlineTimer deadline(10000);
    // Detached children end on their own, so the check waits up to ten seconds before asserting
    // none is left unreaped.
    while (zombieChildren() > 0 && !deadline.hasExpired())
        QThread::msleep(10);
    EXPECT_EQ(zombieChildren(), 0);
    // QTemporaryDir cannot remove names it cannot decode.
    ::unlink(file.c_str());
    ::unlink(programPath.c_str());
}

TEST(Launcher, ProgramThatCannotStartNamesIt)
{
    const QString missing = desktop->bin() + QStringLiteral("/no such program");
    const QString notExecutable = desktop->bin() + QStringLiteral("/notexec");
    // A missing program and one without execute permission must give the same message: the fixed
    // text followed by the configured path.
    for (const QString &program : {missing, notExecutable}) {
        AnalysisSettings settings;
        settings.EditButtonRun = program.toStdString();
        const LaunchOutcome out = launchFile(LaunchAction::Edit, doc(QStringLiteral("a.html")),
                                             settings, TextEditorForm::Program);
        EXPECT_EQ(out.status, LaunchOutcome::Failed);
        EXPECT_EQ(out.message, QStringLiteral("Error executing the program:\n\n") + program);
    }
}

TEST(Launcher, NoFileAsksNothing)
{
    // An empty file name returns NoFile before anything is started.
    EXPECT_EQ(
        launchFile(LaunchAction::Open, {}, AnalysisSettings{}, TextEditorForm::Program).status,
        LaunchOutcome::NoFile);
}

TEST(Launcher, DesktopApplicationsByAction)
{
    const QString page = doc(QStringLiteral("my page.html"));
    const AnalysisSettings none;
    EXPECT_EQ(launchFile(LaunchAction::Open, page, none, TextEditorForm::Program).status,
              LaunchOutcome::Started);
    // Open goes to the default browser; only the count of its arguments is checked.
    EXPECT_EQ(recorded(QStringLiteral("browser")).size(), 1);
    // Edit passes over the browser to the page's editor.
    EXPECT_EQ(launchFile(LaunchAction::Edit, page, none, TextEditorForm::Program).status,
              LaunchOutcome::Started);
    EXPECT_EQ(recorded(QStringLiteral("htmledit")), QStringList{page});
    EXPECT_EQ(launchFile(LaunchAction::EditAsText, page, none, TextEditorForm::Program).status,
              LaunchOutcome::Started);
    EXPECT_EQ(recorded(QStringLiteral("text")),
              (QStringList{QStringLiteral("--new-window"), page}));
}

TEST(Launcher, DesktopTextEditorAsCommandLine)
{
    // The relative "-dash.html" must reach the desktop's text editor as "./-dash.html", after the
    // entry's own --new-window.
    QDir::setCurrent(desktop->docs());
    doc(QStringLiteral("-dash.html"));
    const LaunchOutcome out = launchFile(LaunchAction::EditAsText, QStringLiteral("-dash.html"),
                                         AnalysisSettings{}, TextEditorForm::CommandLine);
    EXPECT_EQ(out.status, LaunchOutcome::Started) << out.message.toStdString();
    EXPECT_EQ(recorded(QStringLiteral("text")),
              (QStringList{QStringLiteral("--new-window"), QStringLiteral("./-dash.html")}));
}

TEST(Launcher, ConfiguredTextEditorCommandLineIsSplit)
{
    AnalysisSettings settings;
    // The quotes keep "my editor" as one program, and --new-window becomes its first argument,
    // with the file appended after it.
    settings.EditTextButtonRun =
        ('\'' + desktop->bin() + QStringLiteral("/my editor' --new-window")).toStdString();
    const QString page = doc(QStringLiteral("two words.html"));
    EXPECT_EQ(
        launchFile(LaunchAction::EditAsText, page, settings, TextEditorForm::CommandLine).status,
        LaunchOutcome::Started);
    EXPECT_EQ(recorded(QStringLiteral("my editor")),
              (QStringList{QStringLiteral("--new-window"), page}));

    // The Statistics page's form takes the setting as one program.
    const LaunchOutcome asProgram =
        launchFile(LaunchAction::EditAsText, page, settings, TextEditorForm::Program);
    // As one program name the whole setting names no file, so the start fails.
    EXPECT_EQ(asProgram.status, LaunchOutcome::Failed);

    settings.EditTextButtonRun = "editor 'unclosed";
    const LaunchOutcome bad =
        launchFile(LaunchAction::EditAsText, page, settings, TextEditorForm::CommandLine);
    EXPECT_EQ(bad.status, LaunchOutcome::Failed);
    // On a parse failure the message shows the setting followed by the file in double quotes.
    EXPECT_EQ(bad.message, QStringLiteral("Error executing the program:\n\neditor 'unclosed \"") +
                               page + QLatin1Char('"'));
}

TEST(Launcher, NoApplicationForTheType)
{
    // The MIME cache lists no image type, so a .png finds no application and gets message 171,
    // which points to the Options page.
    const LaunchOutcome out =
        launchFile(LaunchAction::Open, desktop->docs() + QStringLiteral("/x.png"),
                   AnalysisSettings{}, TextEditorForm::Program);
    EXPECT_EQ(out.status, LaunchOutcome::Failed);
    EXPECT_EQ(out.message, loadString(171));
    EXPECT_TRUE(out.message.contains(QLatin1String("Options page")));
}

TEST(Launcher, FieldCodesOfACommandLine)
{
    const QString file = QStringLiteral("/d/a b.html");
    const struct
    {
        const char *line;
        bool fieldCodes;
        // With field codes on, %f and %U become the file as one argument even with its space, %i
        // is dropped, %% gives %, and a line without a file code gets the file appended; with them
        // off, %f stays literal.
        QStringList expected; // program first
    } cases[] = {
        {"ed %f", true, {QStringLiteral("ed"), file}},
        {"ed --x %U --icon %i %%lit",
         true,
         {QStringLiteral("ed"), QStringLiteral("--x"), file, QStringLiteral("--icon"),
          QStringLiteral("%lit")}},
        {"ed -n", true, {QStringLiteral("ed"), QStringLiteral("-n"), file}},
        {"'/opt/my ed' %f", false, {QStringLiteral("/opt/my ed"), QStringLiteral("%f"), file}},
    };
    for (const auto &c : cases) {
        QString program;
        QStringList arguments;
        ASSERT_TRUE(buildCommand(QLatin1String(c.line), file, c.fieldCodes, &program, &arguments))
            << c.line;
        EXPECT_EQ(QStringList{program} + arguments, c.expected) << c.line;
    }
    QString program;
    QStringList arguments;
    // A blank line and an unclosed quote both give no command.
    EXPECT_FALSE(buildCommand(QStringLiteral("   "), file, false, &program, &arguments));
    EXPECT_FALSE(buildCommand(QStringLiteral("ed \"open"), file, false, &program, &arguments));
}

} // namespace
} // namespace zumvo

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // setUpDesktop comes after gtest has taken its own flags and before QCoreApplication, so the
    // XDG variables are set before anything reads them.
    zumvo::setUpDesktop();
    QCoreApplication app(argc, argv);
    // The English strings make loadString and the launcher's messages match the texts the tests
    // compare.
    QTranslator english;
    if (!english.load(QStringLiteral(":/i18n/strings_en.qm")))
        return 1;
    QCoreApplication::installTranslator(&english);
    const int result = RUN_ALL_TESTS();
    // Deleting the desktop removes its temporary tree; the test with non-UTF-8 names removes those
    // itself.
    delete zumvo::desktop;
    return result;
}
