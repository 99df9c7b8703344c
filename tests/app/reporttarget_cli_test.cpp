// The command-line report run and the names and targets it is given: file names that are
// not UTF-8, report targets that are devices, FIFOs, links or sockets, and failed writes.
// ctest runs every test with QT_QPA_PLATFORM unset, offscreen and minimal.
#include "clifixture.h"

#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Builds the path as bytes: the folder in the local file-name encoding plus name unchanged, so
// names that are not UTF-8 reach the system calls as they are. An empty name gives the folder
// itself with a trailing slash.
std::string bytesPath(const CliFixture &f, const char *name)
{
    return QFile::encodeName(f.dir.path()).toStdString() + '/' + name;
}

// Reads a file by a byte path, with no QString conversion on the way. If the file cannot be opened
// it returns the text "<missing>", so a content check fails instead of passing on an empty result.
QByteArray readBytes(const std::string &path)
{
    QFile file;
    // The descriptor is passed to QFile with AutoCloseHandle, so a successful open leaves the
    // closing to QFile.
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return "<missing>";
    return file.readAll();
}

// A link named name to a character device like /dev/<device>. Where the test may make
// device nodes (as root) the link points to a private node in the test folder, so that a
// program that replaces the target can never replace the system's own device.
void linkToDevice(const CliFixture &f, const char *name, const char *device, unsigned minor)
{
    std::string target = bytesPath(f, device);
    // Making a node needs privilege. Elsewhere mknod fails and the link falls back to the real
    // /dev entry. The node gets major 1 and the caller's minor.
    if (::mknod(target.c_str(), S_IFCHR | 0666, makedev(1, minor)) != 0)
        target = std::string("/dev/") + device;
    ASSERT_EQ(::symlink(target.c_str(), bytesPath(f, name).c_str()), 0);
}

bool isKind(const std::string &path, mode_t kind)
{
    struct stat st;
    // lstat, not stat, so a link is reported as a link and never as what it points to.
    return ::lstat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == kind;
}

} // namespace

TEST(CommandLineRun, FileNamesKeepTheirBytes)
{
    CliFixture f;
    // The page name holds a byte that is not UTF-8 on its own, so it is written with fopen on the
    // byte path.
    const std::string page = bytesPath(f, "lat\xe9.html");
    {
        std::FILE *out = std::fopen(page.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        // sizeof kPage - 1 leaves out the terminating NUL of the page text.
        std::fwrite(kPage, 1, sizeof kPage - 1, out);
        std::fclose(out);
    }
    // The names are handed to runEscaped in an escaped spelling. The checks below look for the
    // page and the report under their raw byte names.
    const RunResult r = f.runEscaped({QStringLiteral("lat\\351.html"), QStringLiteral("-R"),
                                      QStringLiteral("r\\351.txt"), QStringLiteral("-Q")});
    EXPECT_EQ(r.status, 0) << r.err.constData();
    const QByteArray report = readBytes(bytesPath(f, "r\xe9.txt"));
    // The report states the page's full byte path on a line ending in CRLF.
    EXPECT_TRUE(report.contains("File name = " + QByteArray::fromStdString(page) + "\r\n"))
        << report.left(200).constData();
    EXPECT_TRUE(report.contains("apple"));
    // Qt cannot list or remove these names: count and remove them here.
    std::vector<std::string> names;
    if (DIR *d = ::opendir(f.dir.path().toUtf8().constData())) {
        while (const dirent *e = ::readdir(d))
            if (e->d_name[0] != '.' && std::strcmp(e->d_name, "config") != 0)
                names.emplace_back(e->d_name);
        ::closedir(d);
    }
    // readdir gives no fixed order, so the names are sorted before the comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"lat\xe9.html", "r\xe9.txt"}))
        << "no report under another name";
    for (const std::string &name : names)
        ::unlink(bytesPath(f, name.c_str()).c_str());
}

TEST(CommandLineRun, ReportTargetsThatAreNotFiles)
{
    const QStringList args{QStringLiteral("page.html"), QStringLiteral("-R"),
                           QStringLiteral("target.txt"), QStringLiteral("-Q")};
    {
        SCOPED_TRACE("a link to a file stays a link; the file gets the report");
        CliFixture f;
        f.write("page.html", kPage);
        f.write("real.txt", "old");
        ::chmod(bytesPath(f, "real.txt").c_str(), 0600);
        // The link target is relative, so it resolves inside the test folder.
        ASSERT_EQ(::symlink("real.txt", bytesPath(f, "target.txt").c_str()), 0);
        const RunResult r = f.run(args);
        EXPECT_EQ(r.status, 0) << r.err.constData();
        EXPECT_TRUE(isKind(bytesPath(f, "target.txt"), S_IFLNK));
        EXPECT_TRUE(f.read("real.txt").contains("Document word count = 9"));
        struct stat st;
        ASSERT_EQ(::stat(bytesPath(f, "real.txt").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u) << "the file keeps its permissions";
    }
    {
        SCOPED_TRACE("a link to a device is written through, never replaced");
        CliFixture f;
        f.write("page.html", kPage);
        linkToDevice(f, "target.txt", "null", 3);
        const RunResult r = f.run(args);
        EXPECT_EQ(r.status, 0) << r.err.constData();
        EXPECT_TRUE(isKind(bytesPath(f, "target.txt"), S_IFLNK));
        // readlink does not add a NUL. The zeroed buffer and the size minus one keep the result
        // terminated.
        char target[256] = {};
        ASSERT_GT(::readlink(bytesPath(f, "target.txt").c_str(), target, sizeof target - 1), 0);
        // The link still leads to a character device, so the program wrote through it and did not
        // put a file where the device was.
        EXPECT_TRUE(isKind(target, S_IFCHR));
    }
    {
        SCOPED_TRACE("a FIFO with a reader receives the report");
        CliFixture f;
        f.write("page.html", kPage);
        const std::string fifo = bytesPath(f, "target.txt");
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        // The reader is open before the program starts (a started reading program may not
        // have opened it yet); the report is far smaller than the pipe holds.
        const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
        ASSERT_GE(reader, 0);
        const RunResult r = f.run(args);
        EXPECT_EQ(r.status, 0) << r.err.constData();
        QByteArray received(65536, 0);
        // A single read collects the whole report. With nothing written, read returns -1, and the
        // truncation below turns that into an empty buffer.
        const ssize_t n = ::read(reader, received.data(), static_cast<size_t>(received.size()));
        ::close(reader);
        received.truncate(n > 0 ? n : 0);
        EXPECT_TRUE(received.contains("Document word count = 9")) << received.constData();
        EXPECT_TRUE(isKind(fifo, S_IFIFO));
    }
    {
        SCOPED_TRACE("a link to /dev/stdout, which is a pipe, writes into the pipe");
        CliFixture f;
        f.write("page.html", kPage);
        // The link target resolves in the running program to its own standard output, which the
        // fixture captures in r.out.
        ASSERT_EQ(::symlink("/dev/stdout", bytesPath(f, "target.txt").c_str()), 0);
        const RunResult r = f.run(args);
        EXPECT_EQ(r.status, 0) << r.err.constData();
        // The report's text appears in r.out, so it went down the pipe and not into a file.
        EXPECT_TRUE(r.out.startsWith("Brellix Dadarav Ziziruv Rezidaro Version"))
            << r.out.left(200).constData();
        EXPECT_TRUE(r.out.contains("Document word count = 9"));
        EXPECT_TRUE(isKind(bytesPath(f, "target.txt"), S_IFLNK));
    }
    {
        SCOPED_TRACE("a FIFO nobody reads fails at once");
        CliFixture f;
        f.write("page.html", kPage);
        const std::string fifo = bytesPath(f, "target.txt");
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        // No reader is open on this FIFO. The run must end with status 1 rather than wait.
        const RunResult r = f.run(args);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.contains("no program is reading")) << r.err.constData();
        EXPECT_TRUE(isKind(fifo, S_IFIFO));
    }
    {
        SCOPED_TRACE("a socket is refused");
        CliFixture f;
        f.write("page.html", kPage);
        const std::string socketPath = bytesPath(f, "target.txt");
        // Binding at the path creates the socket file. The socket stays open until the run is
        // over.
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        // sun_path must hold the path and its NUL, so a path this long would end the test here.
        ASSERT_LT(socketPath.size(), sizeof address.sun_path);
        std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
        ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        const RunResult r = f.run(args);
        ::close(s);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.contains("neither a file nor a device")) << r.err.constData();
        EXPECT_TRUE(isKind(socketPath, S_IFSOCK));
    }
}

TEST(CommandLineRun, AFailedWriteGivesTheSystemsReason)
{
    {
        SCOPED_TRACE("the whole message: the file-error box's caption and text");
        CliFixture f;
        f.write("page.html", kPage);
        const RunResult r = f.run({QStringLiteral("page.html"), QStringLiteral("-R"),
                                   QStringLiteral("nowhere/r.txt"), QStringLiteral("-Q")});
        EXPECT_EQ(r.status, 1);
        // The whole message is pinned: the box caption, a colon, the text, a blank line, then the
        // system's reason for the missing folder.
        EXPECT_EQ(r.err, "Error message - Zumvo: The file " + f.path("nowhere/r.txt").toUtf8() +
                             " could not be written.\n\nNo such file or directory\n");
    }
    {
        SCOPED_TRACE("a full device");
        CliFixture f;
        f.write("page.html", kPage);
        // Writes to the full device fail with ENOSPC, and its system text must reach standard
        // error together with the report's name.
        linkToDevice(f, "r.txt", "full", 7);
        const RunResult r = f.run({QStringLiteral("page.html"), QStringLiteral("-R"),
                                   QStringLiteral("r.txt"), QStringLiteral("-Q")});
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.contains("No space left on device")) << r.err.constData();
        EXPECT_TRUE(r.err.contains(f.path("r.txt").toUtf8())) << r.err.constData();
    }
    for (const bool storedSettings : {true, false}) {
        SCOPED_TRACE(storedSettings ? "a file-size limit, settings to rewrite"
                                    : "a file-size limit, no settings yet");
        CliFixture f;
        f.write("page.html", kPage);
        f.write("r.txt", "old report");
        QDir().mkpath(f.path("config/Brellix"));
        if (storedSettings)
            f.settings("MinWordLength=2\n"); // all the other options are added at the end
        // SIGXFSZ at its default ends a process that passes the file-size limit. Status 1 then
        // shows the program reported the failure instead of dying from the signal.
        f.childSetup = [] {
            ::signal(SIGXFSZ, SIG_DFL); // as a shell starts a program
            // A 200-byte limit on any file the run writes. The report is larger, as the expected
            // "File too large" shows.
            const rlimit limit{200, 200};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        };
        const RunResult r = f.run({QStringLiteral("page.html"), QStringLiteral("-R"),
                                   QStringLiteral("r.txt"), QStringLiteral("-Q")});
        EXPECT_EQ(r.status, 1) << "not ended by SIGXFSZ";
        EXPECT_TRUE(r.err.contains("File too large")) << r.err.constData();
        // The old report must survive whole, so the failed write never touched r.txt.
        EXPECT_EQ(f.read("r.txt"), "old report");
        // Two files: page.html and r.txt.
        EXPECT_EQ(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2)
            << "no temporary file left behind";
        // The settings file is kept whole, or not made at all; no lock is left behind.
        const QStringList settingsFolder =
            QDir(f.path("config/Brellix")).entryList(QDir::Files | QDir::Hidden);
        // The settings folder holds exactly zumvo.conf when one was stored, and nothing otherwise.
        EXPECT_EQ(settingsFolder,
                  storedSettings ? QStringList{QStringLiteral("zumvo.conf")} : QStringList{})
            << settingsFolder.join(QLatin1Char(' ')).toStdString();
        if (storedSettings) {
            // The file is byte for byte what the test wrote, so none of the options added at the
            // end made it in.
            EXPECT_EQ(f.read("config/Brellix/zumvo.conf"), "[Options]\nMinWordLength=2\n");
        }
    }
}

TEST(CommandLineRun, ReportNamesAsLongAsTheFolderAllows)
{
    // At 255 bytes the report name is as long as a usual single name may be. That leaves no room
    // for a longer temporary name beside it, and both a new and a replaced report must still work.
    for (const int length : {250, 255}) {
        for (const bool existing : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << length << " bytes" << (existing ? ", replacing" : ", new"));
            CliFixture f;
            f.write("page.html", kPage);
            // length - 4 letters plus ".txt" gives exactly length bytes, e.g. 246 + 4 = 250.
            const QByteArray name = QByteArray(length - 4, 'r') + ".txt";
            if (existing)
                f.write(name.constData(), "old report");
            const RunResult r = f.run({QStringLiteral("page.html"), QStringLiteral("-R"),
                                       QString::fromLatin1(name), QStringLiteral("-Q")});
            EXPECT_EQ(r.status, 0) << r.err.constData();
            EXPECT_TRUE(f.read(name.constData()).contains("Document word count = 9"));
            EXPECT_EQ(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2)
                << "nothing else left";
        }
    }
}

// A hostile neighbour puts a link to the user's file into /tmp under the name of the report.
// The program runs as an ordinary user (root acts as both users).
TEST(CommandLineRun, SomeoneElsesLinkInASharedFolderIsNotFollowed)
{
    // chown, lchown and switching the user all need root.
    if (::geteuid() != 0)
        GTEST_SKIP() << "acting as two users needs root";
    constexpr uid_t kUser = 65533;      // runs the program
    constexpr uid_t kNeighbour = 65534; // owns the link
    CliFixture f;
    f.write("page.html", kPage);
    f.write("home/notes.txt", "the user's notes");
    QDir().mkpath(f.path("config"));
    QDir().mkpath(f.path("shared"));
    // The empty name gives the test folder itself, which must be enterable by the other user.
    const std::string folder = bytesPath(f, "");
    ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    // Mode 01777: anyone may create entries, and the sticky bit stops anyone but the owner from
    // removing them.
    ASSERT_EQ(::chmod(bytesPath(f, "shared").c_str(), 01777), 0); // like /tmp
    for (const char *name : {"config", "home", "home/notes.txt"})
        ASSERT_EQ(::chown(bytesPath(f, name).c_str(), kUser, kUser), 0);
    const std::string link = bytesPath(f, "shared/report.txt");
    ASSERT_EQ(::symlink(bytesPath(f, "home/notes.txt").c_str(), link.c_str()), 0);
    // lchown changes the owner of the link itself, not of the notes it points to.
    ASSERT_EQ(::lchown(link.c_str(), kNeighbour, kNeighbour), 0);
    // The prefix runs the program with uid and gid 65533 and no supplementary groups.
    f.runAsNobody = {QStringLiteral("setpriv"), QStringLiteral("--reuid=65533"),
                     QStringLiteral("--regid=65533"), QStringLiteral("--clear-groups"),
                     QStringLiteral("--")};
    // If that user cannot even print the version, the checks below would fail for reasons that
    // have nothing to do with links.
    if (f.run({QStringLiteral("--version")}).status != 0)
        GTEST_SKIP() << "another user cannot start the program here";
    const QStringList args{QStringLiteral("page.html"), QStringLiteral("-R"),
                           QStringLiteral("shared/report.txt"), QStringLiteral("-Q")};

    RunResult r = f.run(args);
    EXPECT_EQ(r.status, 1);
    // The refusal names the report and gives the system's Permission denied.
    EXPECT_TRUE(r.err.contains("shared/report.txt could not be written.\n\nPermission denied\n"))
        << r.err.constData();
    EXPECT_EQ(f.read("home/notes.txt"), "the user's notes");
    EXPECT_TRUE(isKind(link, S_IFLNK));
    // Nothing else, such as a temporary file, is left in the shared folder.
    EXPECT_EQ(
        QDir(f.path("shared")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("report.txt")});
    QFile setting(QStringLiteral("/proc/sys/fs/protected_symlinks"));
    // With protected_symlinks at 1, the kernel refuses to follow a link in a sticky world-writable
    // folder unless the follower or the folder's owner owns the link.
    if (setting.open(QIODevice::ReadOnly) && setting.readAll().trimmed() == "1") {
        // The shell is refused the same way.
        const RunResult shell =
            f.start(QStringLiteral("/bin/sh"),
                    {QStringLiteral("-c"), QStringLiteral("echo x > shared/report.txt")});
        EXPECT_NE(shell.status, 0);
        EXPECT_EQ(f.read("home/notes.txt"), "the user's notes");
    }

    // Once the user owns the link, the same run must follow it and write the notes file.
    ASSERT_EQ(::lchown(link.c_str(), kUser, kUser), 0);
    r = f.run(args);
    EXPECT_EQ(r.status, 0) << "the user's own link is followed: " << r.err.constData();
    EXPECT_TRUE(f.read("home/notes.txt").contains("Document word count = 9"));
    EXPECT_TRUE(isKind(link, S_IFLNK));
}

namespace {

// True once the program holds its new report open: a file in folder that has no name yet or
// a temporary one.
bool writingReport(qint64 pid, const QByteArray &folder)
{
    // Each entry under /proc/<pid>/fd is a link naming a file the process holds open.
    const QByteArray fds = "/proc/" + QByteArray::number(pid) + "/fd";
    DIR *d = ::opendir(fds.constData());
    if (!d)
        return false;
    bool found = false;
    while (const dirent *e = ::readdir(d)) {
        char target[4096];
        const ssize_t n =
            ::readlink((fds + '/' + e->d_name).constData(), target, sizeof target - 1);
        const QByteArray name(target, n > 0 ? n : 0);
        // The system shows a file with no name left in the folder with " (deleted)" at its end. A
        // named temporary file ends in ".tmp".
        if (name.startsWith(folder + '/') && (name.endsWith(" (deleted)") || name.endsWith(".tmp")))
            found = true;
    }
    ::closedir(d);
    return found;
}

} // namespace

// A large report takes long enough to write that a signal reaches the program halfway.
TEST(CommandLineRun, ASignalDuringTheWriteLeavesNothingBehind)
{
    QByteArray page = "<html><body>";
    // 300000 numbered words make the report large enough that the write takes a noticeable time.
    for (int i = 0; i < 300000; ++i)
        page += 'w' + QByteArray::number(i) + ' ';
    page += "</body></html>";
    // SIGKILL cannot be caught, so the outcome for it rests on no signal handler in the program.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGKILL}) {
        SCOPED_TRACE(strsignal(signal));
        CliFixture f;
        f.write("page.html", page);
        // Only the SIGHUP round has an old report, which must survive the interrupted replacement.
        const bool existing = signal == SIGHUP;
        if (existing)
            f.write("r.txt", "old report");
        QDir().mkpath(f.path("config"));
        QProcess p;
        // The process is built directly and not through f.run, so the test can signal it while it
        // runs.
        p.setProcessEnvironment(programEnvironment(f.path("config"), f.locale));
        p.setWorkingDirectory(f.dir.path());
        // Caught at the start of the write even when this machine is slow.
        bool sent = false;
        // If the write ends before the polling sees it, the run is repeated, up to three times.
        for (int attempt = 0; attempt < 3 && !sent; ++attempt) {
            p.start(f.program, {QStringLiteral("page.html"), QStringLiteral("-R"),
                                QStringLiteral("r.txt"), QStringLiteral("-Q")});
            ASSERT_TRUE(p.waitForStarted());
            const QByteArray folder = QFile::encodeName(f.dir.path());
            // The loop polls /proc as fast as it can, so even a brief window of the write is seen.
            while (p.state() == QProcess::Running && !sent) {
                if (writingReport(p.processId(), folder))
                    sent = ::kill(static_cast<pid_t>(p.processId()), signal) == 0;
            }
            p.waitForFinished();
        }
        ASSERT_TRUE(sent) << "the write was never caught under way";
        EXPECT_EQ(p.exitStatus(), QProcess::CrashExit);
        // On a crash exit QProcess gives the signal number as the exit code.
        EXPECT_EQ(p.exitCode(), signal) << "ends as the signal ends a program";
        // QDir::Files leaves out the config folder. Only the page and any old report may remain.
        EXPECT_EQ(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden),
                  existing ? (QStringList{QStringLiteral("page.html"), QStringLiteral("r.txt")})
                           : QStringList{QStringLiteral("page.html")});
        if (existing) {
            EXPECT_EQ(f.read("r.txt"), "old report");
        }
    }
}
