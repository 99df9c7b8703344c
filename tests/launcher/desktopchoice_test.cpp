// Which desktop application a launch picks when the default needs a terminal, and what the
// user reads when none can start. A desktop of the test's own XDG folders, with no terminal
// emulator on the PATH, as on a machine without one.
#include "desktopfiles.h"
#include "launcher/launcher.h"
#include "texts/texts.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>
#include <gtest/gtest.h>

namespace zumvo {
namespace {

QTemporaryDir *root = nullptr;

QString at(const char *path)
{
    return root->filePath(QLatin1String(path));
}

// An editor that needs a terminal and is the default for pages and text; a viewer without
// one that claims pages only.
void setUpDesktop()
{
    root = new QTemporaryDir;
    const QByteArray recorder = "#!/bin/sh\n"
                                "for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done > \"$0.tmp\"\n"
                                "/bin/mv \"$0.tmp\" \"$0.log\"\n";
    writeFile(at("bin/termedit"), recorder, true);
    writeFile(at("bin/viewer"), recorder, true);
    writeFile(at("data/applications/zumvo-termedit.desktop"),
              "[Desktop Entry]\nType=Application\nName=Terminal Editor\nExec=" +
                  at("bin/termedit").toUtf8() +
                  " %F\nTerminal=true\nMimeType=text/html;text/plain;\n");
    writeFile(at("data/applications/zumvo-viewer.desktop"),
              "[Desktop Entry]\nType=Application\nName=Page Viewer\nExec=" +
                  at("bin/viewer").toUtf8() + " %U\nMimeType=text/html;\n");
    writeFile(at("data/applications/mimeinfo.cache"),
              "[MIME Cache]\ntext/html=zumvo-termedit.desktop;zumvo-viewer.desktop;\n"
              "text/plain=zumvo-termedit.desktop;\n");
    writeFile(at("config/mimeapps.list"), "[Default Applications]\n"
                                          "text/html=zumvo-termedit.desktop\n"
                                          "text/plain=zumvo-termedit.desktop\n");
    QDir().mkpath(at("system"));
    QFile::link(QStringLiteral("/usr/share/mime"), at("system/mime"));
    writeFile(at("docs/page.html"), "<html><body>words</body></html>\n");
    writeFile(at("docs/notes.txt"), "words\n");

    qputenv("XDG_DATA_HOME", at("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", at("config").toUtf8());
    qputenv("XDG_DATA_DIRS", at("system").toUtf8());
    qputenv("XDG_CONFIG_DIRS", at("system").toUtf8());
    qputenv("PATH", at("bin").toUtf8());
}

// The arguments the program got, once it ran; empty when it did not.
QStringList recorded(const char *program)
{
    const QString path = at("bin/") + QLatin1String(program) + QStringLiteral(".log");
    QDeadlineTimer deadline(10000);
    while (!QFile::exists(path) && !deadline.hasExpired())
        QThread::msleep(10);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList args;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (!line.isEmpty())
            args << QString::fromUtf8(line.mid(1, line.size() - 2));
    f.close();
    QFile::remove(path);
    return args;
}

} // namespace

// The default needs a terminal and there is none: another application of the type opens the
// page, for Open and for Edit.
TEST(DesktopChoice, AnApplicationThatNeedsATerminalIsPassedOver)
{
    const QString page = at("docs/page.html");
    for (const LaunchAction action : {LaunchAction::Open, LaunchAction::Edit}) {
        SCOPED_TRACE(static_cast<int>(action));
        const LaunchOutcome out =
            launchFile(action, page, AnalysisSettings{}, TextEditorForm::Program);
        EXPECT_EQ(out.status, LaunchOutcome::Started) << out.message.toStdString();
        EXPECT_EQ(recorded("viewer"), QStringList{page});
    }
}

// With only the terminal application for the type, the message names it as its user knows
// it, and says why, never with its command line and field codes.
TEST(DesktopChoice, AFailedStartNamesTheApplication)
{
    const QString notes = at("docs/notes.txt");
    for (const TextEditorForm form : {TextEditorForm::Program, TextEditorForm::CommandLine}) {
        SCOPED_TRACE(static_cast<int>(form));
        const LaunchOutcome out =
            launchFile(LaunchAction::EditAsText, notes, AnalysisSettings{}, form);
        ASSERT_EQ(out.status, LaunchOutcome::Failed);
        const QString named = loadString(172).arg(QStringLiteral("Terminal Editor"));
        EXPECT_TRUE(out.message.startsWith(named + QStringLiteral("\n\n")))
            << out.message.toStdString();
        EXPECT_GT(out.message.size(), named.size() + 2) << "the reason follows";
        EXPECT_FALSE(out.message.contains(QLatin1String("%F")));
        EXPECT_FALSE(out.message.contains(at("bin")));
    }
    EXPECT_FALSE(QFile::exists(at("bin/termedit.log")));
}

} // namespace zumvo

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    zumvo::setUpDesktop();
    QCoreApplication app(argc, argv);
    QTranslator english;
    if (!english.load(QStringLiteral(":/i18n/strings_en.qm")))
        return 1;
    QCoreApplication::installTranslator(&english);
    const int result = RUN_ALL_TESTS();
    delete zumvo::root;
    return result;
}
