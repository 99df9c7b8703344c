// Writing report files: names as long as a folder allows, signals during the write, and
// links that someone else put in a shared folder.
#include "reports/reportfile.h"
#include "reports/statisticreport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace zumvo;

namespace {

// An unopenable file reads as "<missing>", so a failed comparison shows a readable value rather
// than empty bytes.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // ASSERT in a void helper leaves only the helper; the test goes on after a failed open.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QStringList folderEntries(const QString &folder)
{
    // Hidden and system entries are listed too, so a leftover temporary file of any kind shows up.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

bool writeBytes(const QString &path, const QByteArray &bytes, NewReportFile how, QString *error)
{
    // The producer writes all bytes through the sink in one call and returns the sink's result.
    return writeReportFile(
        path, [&bytes](const ReportSink &sink) { return sink(bytes); }, error, how);
}

const char *howName(NewReportFile how)
{
    return how == NewReportFile::Unnamed ? "unnamed" : "named";
}

} // namespace

TEST(ReportFile, NamesAsLongAsTheFolderAllows)
{
    for (const NewReportFile how : {NewReportFile::Unnamed, NewReportFile::Named}) {
        for (const int length : {250, 255}) {
            for (const bool existing : {false, true}) {
                SCOPED_TRACE(testing::Message() << howName(how) << ", " << length << " bytes"
                                                << (existing ? ", replacing" : ", new"));
                QTemporaryDir dir;
                // length − 4 letters plus ".txt" make a name of exactly length bytes, e.g. 251 + 4
                // = 255.
                const QString name = QString(length - 4, QLatin1Char('r')) + QStringLiteral(".txt");
                const QString path = dir.filePath(name);
                if (existing)
                    writeFile(path, "old");
                QString error;
                EXPECT_TRUE(writeBytes(path, "report", how, &error)) << error.toStdString();
                EXPECT_EQ(readFile(path), "report");
                // Only the target name may remain, whether the report is new or replaces a file,
                // so no temporary file is left beside it.
                EXPECT_EQ(folderEntries(dir.path()), QStringList{name}) << "nothing else left";
            }
        }
    }
}

// The write runs in a child that a signal ends halfway through the report.
TEST(ReportFile, ASignalDuringTheWriteLeavesNothingBehind)
{
    struct Case
    {
        int signal;
        NewReportFile how;
        bool existing;
    };
    const Case cases[] = {
        {SIGTERM, NewReportFile::Named, false},   {SIGINT, NewReportFile::Named, false},
        {SIGHUP, NewReportFile::Named, true},     {SIGTERM, NewReportFile::Unnamed, true},
        {SIGKILL, NewReportFile::Unnamed, false}, {SIGKILL, NewReportFile::Unnamed, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << strsignal(c.signal) << ", " << howName(c.how)
                                        << (c.existing ? ", replacing" : ", new"));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r.txt"));
        if (c.existing)
            writeFile(path, "old");
        // The write runs in a forked child so that the signal ends only the child, and the parent
        // then inspects the folder.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            QString error;
            // _exit is reached only if the signal did not end the child, and it skips the atexit
            // handlers and stdio buffers copied from the parent.
            writeReportFile(
                path,
                [&c](const ReportSink &sink) {
                    // The signal is raised after the first half is written; if raise fails, &&
                    // keeps the second half from being written.
                    return sink("first half") && ::raise(c.signal) == 0 && sink("second half");
                },
                &error, c.how);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The child must end by that very signal, not by a normal exit, just as the signal would
        // end a program that does no writing.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal)
            << "ends as the signal ends a program, status " << status;
        // Afterwards a new report leaves no file at all, and a replaced one still holds "old".
        EXPECT_EQ(folderEntries(dir.path()),
                  c.existing ? QStringList{QStringLiteral("r.txt")} : QStringList{});
        if (c.existing) {
            EXPECT_EQ(readFile(path), "old");
        }
    }
}

TEST(ReportFile, AnIgnoredSignalStaysIgnored)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("r.txt"));
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGHUP, SIG_IGN); // as nohup starts a program
        QString error;
        const bool written = writeReportFile(
            path,
            [](const ReportSink &sink) {
                // The raised SIGHUP is ignored, so the write goes on and both halves reach the
                // file.
                return sink("first half, ") && ::raise(SIGHUP) == 0 && sink("second half");
            },
            &error, NewReportFile::Named);
        // The child exits 0 only if the report was written and SIGHUP is still ignored after the
        // writer has run.
        struct sigaction after = {};
        ::sigaction(SIGHUP, nullptr, &after);
        ::_exit(written && after.sa_handler == SIG_IGN ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(readFile(path), "first half, second half");
}

// The kernel's protected_symlinks rule, applied to the links the writer follows itself.
// Needs root to give links and folders their owners; the program run as another user is
// tested in reporttarget_cli_test.cpp.
TEST(ReportFile, ALinkInASharedFolderIsFollowedOnlyForItsOwners)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving files to other users needs root";
    // Two user ids other than root's: one owns the shared folder, the other stands for a stranger.
    constexpr uid_t kFolderOwner = 65533;
    constexpr uid_t kSomeoneElse = 65534;
    struct Case
    {
        const char *name;
        mode_t folderMode;
        uid_t linkOwner;
        bool followed;
    };
    // A link is refused only in a folder that is both sticky and world-writable, and only when it
    // is owned by neither the writer (root here) nor the folder's owner.
    const Case cases[] = {
        {"someone else's link in a sticky world-writable folder", 01777, kSomeoneElse, false},
        {"the user's own link there", 01777, 0, true},
        {"the folder owner's link there", 01777, kFolderOwner, true},
        {"someone else's link in a folder without the sticky bit", 0777, kSomeoneElse, true},
        {"someone else's link in a sticky folder only its group may write", 01775, kSomeoneElse,
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString shared = dir.filePath(QStringLiteral("shared"));
        ASSERT_TRUE(QDir().mkdir(shared));
        const QByteArray sharedBytes = QFile::encodeName(shared);
        ASSERT_EQ(::chown(sharedBytes.constData(), kFolderOwner, kFolderOwner), 0);
        ASSERT_EQ(::chmod(sharedBytes.constData(), c.folderMode), 0);
        const QString notes = dir.filePath(QStringLiteral("notes.txt"));
        writeFile(notes, "notes");
        const QByteArray link = sharedBytes + "/report.txt";
        ASSERT_EQ(::symlink(QFile::encodeName(notes).constData(), link.constData()), 0);
        // lchown changes the link's own owner, not that of the file it points to.
        ASSERT_EQ(::lchown(link.constData(), c.linkOwner, c.linkOwner), 0);

        QString error;
        EXPECT_EQ(writeReportBytes(QFile::decodeName(link), "report", &error), c.followed)
            << error.toStdString();
        // notes.txt receives the report only when the link is followed.
        EXPECT_EQ(readFile(notes), c.followed ? "report" : "notes");
        if (!c.followed) {
            EXPECT_EQ(error, QStringLiteral("Permission denied"));
        }
        // Refusing leaves the link as the only entry; it is not replaced by a new file.
        EXPECT_EQ(folderEntries(shared), QStringList{QStringLiteral("report.txt")});
    }
    {
        SCOPED_TRACE("the user's own link leading to someone else's link");
        QTemporaryDir dir;
        const QByteArray folder = QFile::encodeName(dir.path());
        // The folder is made sticky, world-writable and someone else's, so the second link in the
        // chain counts as a stranger's link there.
        ASSERT_EQ(::chmod(folder.constData(), 01777), 0);
        ASSERT_EQ(::chown(folder.constData(), kFolderOwner, kFolderOwner), 0);
        writeFile(dir.filePath(QStringLiteral("notes.txt")), "notes");
        ASSERT_EQ(::symlink("notes.txt", (folder + "/theirs.txt").constData()), 0);
        ASSERT_EQ(::lchown((folder + "/theirs.txt").constData(), kSomeoneElse, kSomeoneElse), 0);
        // mine.txt is root's own link, but it leads through theirs.txt, so following the whole
        // chain must still be refused.
        ASSERT_EQ(::symlink("theirs.txt", (folder + "/mine.txt").constData()), 0);
        QString error;
        EXPECT_FALSE(writeReportBytes(dir.filePath(QStringLiteral("mine.txt")), "x", &error));
        EXPECT_EQ(readFile(dir.filePath(QStringLiteral("notes.txt"))), "notes");
    }
}
