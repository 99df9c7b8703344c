#include "reports/reportfile.h"

#include "reports/filenames.h"
#include "reports/statisticreport.h"
#include "texts/texts.h"

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zumvo {

bool sameExistingFile(const std::string &a, const std::string &b)
{
    return sameExistingFileAsAny(a, {b});
}

bool sameExistingFileAsAny(const std::string &a, const std::vector<std::string> &files)
{
    struct stat sa;
    if (::stat(a.c_str(), &sa) != 0)
        return false;
    return std::any_of(files.begin(), files.end(), [&sa](const std::string &file) {
        struct stat sb;
        return ::stat(file.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    });
}

namespace {

// Why a step failed: the system's text for errno, or one of ours.
struct Failure
{
    QString reason;
};

QString systemReason(int error)
{
    return qt_error_string(error);
}

std::string folderOf(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Follows symbolic links to the name the data really goes to; st gets what lstat saw
// there (exists = false when nothing is there yet).
bool finalTarget(std::string &path, struct stat &st, bool &exists, Failure &failure)
{
    for (int hops = 0; hops < 40; ++hops) {
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno != ENOENT) {
                failure.reason = systemReason(errno);
                return false;
            }
            exists = false;
            return true;
        }
        if (!S_ISLNK(st.st_mode)) {
            exists = true;
            return true;
        }
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 256) + 1, '\0');
        const ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n < 0) {
            failure.reason = systemReason(errno);
            return false;
        }
        link.resize(static_cast<std::size_t>(n));
        path = !link.empty() && link.front() == '/' ? link : folderOf(path) + '/' + link;
    }
    failure.reason = systemReason(ELOOP);
    return false;
}

bool writeAll(int fd, const char *data, std::size_t size, Failure &failure)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            failure.reason = systemReason(errno);
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A reader that goes away must end the write with an error, not end the program.
class IgnoreBrokenPipe
{
public:
    IgnoreBrokenPipe()
    {
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        ::sigaction(SIGPIPE, &ignore, &m_old);
    }
    ~IgnoreBrokenPipe() { ::sigaction(SIGPIPE, &m_old, nullptr); }
    IgnoreBrokenPipe(const IgnoreBrokenPipe &) = delete;
    IgnoreBrokenPipe &operator=(const IgnoreBrokenPipe &) = delete;

private:
    struct sigaction m_old = {};
};

using Produce = std::function<bool(const ReportSink &)>;

bool produceInto(int fd, const Produce &produce, Failure &failure)
{
    bool failed = false;
    const ReportSink sink = [&](const QByteArray &piece) {
        failed = !writeAll(fd, piece.constData(), static_cast<std::size_t>(piece.size()), failure);
        return !failed;
    };
    if (!produce(sink) && !failed)
        failure.reason = systemReason(EIO);
    return !failed && failure.reason.isEmpty();
}

bool writeDirectly(const std::string &path, const struct stat &seen, const Produce &produce,
                   Failure &failure)
{
    // Non-blocking open: a FIFO nobody reads fails at once instead of waiting for a reader.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        failure.reason =
            errno == ENXIO && S_ISFIFO(seen.st_mode) ? loadString(21061) : systemReason(errno);
        return false;
    }
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0;
    if (!ok)
        failure.reason = systemReason(errno);
    else if (st.st_dev != seen.st_dev || st.st_ino != seen.st_ino) {
        failure.reason = loadString(21062);
        ok = false;
    }
    if (ok) {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0)
            ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
        IgnoreBrokenPipe ignore;
        ok = produceInto(fd, produce, failure);
    }
    if (::close(fd) != 0 && ok) {
        failure.reason = systemReason(errno);
        ok = false;
    }
    return ok;
}

bool replaceRegular(const std::string &path, bool exists, const struct stat &seen,
                    const Produce &produce, Failure &failure)
{
    static std::atomic<unsigned> counter{0};
    const std::string folder = folderOf(path);
    const std::string base =
        path.substr(path.rfind('/') == std::string::npos ? 0 : path.rfind('/') + 1);
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temporary = folder + "/." + base + '.' + std::to_string(::getpid()) + '.' +
                    std::to_string(counter++) + ".tmp";
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            failure.reason = systemReason(errno);
            return false;
        }
    }
    if (fd < 0) {
        failure.reason = systemReason(EEXIST);
        return false;
    }
    bool ok = true;
    if (exists && ::fchmod(fd, seen.st_mode & 07777) != 0) {
        failure.reason = systemReason(errno);
        ok = false;
    }
    ok = ok && produceInto(fd, produce, failure);
    // An old report is replaced only by one that is on the disk, so a crash cannot leave an
    // empty file in its place; data the file system accepts only on the way to the disk (a
    // full disk over NFS, a quota) fails here, before the old report goes. A new report has
    // nothing to protect, and close() still reports what a network file system refuses: it
    // is not synced, which would cost more than the whole rest of a report run.
    if (ok && exists && ::fdatasync(fd) != 0) {
        failure.reason = systemReason(errno);
        ok = false;
    }
    if (::close(fd) != 0 && ok) {
        failure.reason = systemReason(errno);
        ok = false;
    }
    if (ok) {
        // Whatever took the name meanwhile is not ours to replace.
        struct stat now;
        const bool present = ::lstat(path.c_str(), &now) == 0;
        if (present != exists || (present && (!S_ISREG(now.st_mode) || now.st_dev != seen.st_dev ||
                                              now.st_ino != seen.st_ino))) {
            failure.reason = loadString(21062);
            ok = false;
        }
    }
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        failure.reason = systemReason(errno);
        ok = false;
    }
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}

} // namespace

bool writeReportFile(const QString &path, const std::function<bool(const ReportSink &)> &produce,
                     QString *error)
{
    Failure failure;
    std::string target = fileNameBytes(path);
    struct stat st = {};
    bool exists = false;
    bool ok = !target.empty() && finalTarget(target, st, exists, failure);
    if (target.empty())
        failure.reason = systemReason(ENOENT);
    if (ok) {
        if (!exists || S_ISREG(st.st_mode))
            ok = replaceRegular(target, exists, st, produce, failure);
        else if (S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode))
            ok = writeDirectly(target, st, produce, failure);
        else if (S_ISDIR(st.st_mode)) {
            failure.reason = systemReason(EISDIR);
            ok = false;
        } else {
            failure.reason = loadString(21060);
            ok = false;
        }
    }
    if (!ok && error)
        *error = failure.reason;
    return ok;
}

bool writeReportBytes(const QString &path, const QByteArray &bytes, QString *error)
{
    return writeReportFile(
        path, [&bytes](const ReportSink &sink) { return bytes.isEmpty() || sink(bytes); }, error);
}

} // namespace zumvo
