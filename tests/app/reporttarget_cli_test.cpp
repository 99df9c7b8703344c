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

std::string bytesPath(const CliFixture &f, const char *name)
{
    return QFile::encodeName(f.dir.path()).toStdString() + '/' + name;
}

QByteArray readBytes(const std::string &path)
{
    QFile file;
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
    if (::mknod(target.c_str(), S_IFCHR | 0666, makedev(1, minor)) != 0)
        target = std::string("/dev/") + device;
    ASSERT_EQ(::symlink(target.c_str(), bytesPath(f, name).c_str()), 0);
}

bool isKind(const std::string &path, mode_t kind)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0 && (st.st_mode & S_IFMT) == kind;
}

} // namespace

TEST(CommandLineRun, FileNamesKeepTheirBytes)
{
    CliFixture f;
    const std::string page = bytesPath(f, "lat\xe9.html");
    {
        std::FILE *out = std::fopen(page.c_str(), "wb");
        ASSERT_NE(out, nullptr);
        std::fwrite(kPage, 1, sizeof kPage - 1, out);
        std::fclose(out);
    }
    const RunResult r = f.runEscaped({QStringLiteral("lat\\351.html"), QStringLiteral("-R"),
                                      QStringLiteral("r\\351.txt"), QStringLiteral("-Q")});
    EXPECT_EQ(r.status, 0) << r.err.constData();
    const QByteArray report = readBytes(bytesPath(f, "r\xe9.txt"));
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
        char target[256] = {};
        ASSERT_GT(::readlink(bytesPath(f, "target.txt").c_str(), target, sizeof target - 1), 0);
        EXPECT_TRUE(isKind(target, S_IFCHR));
    }
    {
        SCOPED_TRACE("a FIFO with a reader receives the report");
        CliFixture f;
        f.write("page.html", kPage);
        const std::string fifo = bytesPath(f, "target.txt");
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        QProcess reader;
        reader.start(QStringLiteral("/bin/cat"), {f.path("target.txt")});
        ASSERT_TRUE(reader.waitForStarted());
        const RunResult r = f.run(args);
        EXPECT_EQ(r.status, 0) << r.err.constData();
        if (!reader.waitForFinished(5000))
            reader.kill();
        EXPECT_TRUE(reader.readAllStandardOutput().contains("Document word count = 9"));
        EXPECT_TRUE(isKind(fifo, S_IFIFO));
    }
    {
        SCOPED_TRACE("a FIFO nobody reads fails at once");
        CliFixture f;
        f.write("page.html", kPage);
        const std::string fifo = bytesPath(f, "target.txt");
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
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
        const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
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
        EXPECT_EQ(r.err, "Error message - Zumvo: The file " + f.path("nowhere/r.txt").toUtf8() +
                             " could not be written.\n\nNo such file or directory\n");
    }
    {
        SCOPED_TRACE("a full device");
        CliFixture f;
        f.write("page.html", kPage);
        linkToDevice(f, "r.txt", "full", 7);
        const RunResult r = f.run({QStringLiteral("page.html"), QStringLiteral("-R"),
                                   QStringLiteral("r.txt"), QStringLiteral("-Q")});
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.contains("No space left on device")) << r.err.constData();
        EXPECT_TRUE(r.err.contains(f.path("r.txt").toUtf8())) << r.err.constData();
    }
    {
        SCOPED_TRACE("a file-size limit");
        CliFixture f;
        f.write("page.html", kPage);
        f.write("r.txt", "old report");
        f.childSetup = [] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{200, 200};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        };
        const RunResult r = f.run({QStringLiteral("page.html"), QStringLiteral("-R"),
                                   QStringLiteral("r.txt"), QStringLiteral("-Q")});
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.err.contains("File too large")) << r.err.constData();
        EXPECT_EQ(f.read("r.txt"), "old report");
        EXPECT_EQ(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2)
            << "no temporary file left behind";
    }
}
