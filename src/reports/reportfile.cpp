#include "reports/reportfile.h"

#include "reports/statisticreport.h"
#include "results/filenames.h"
#include "texts/texts.h"

#include <QtGlobal>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/vfs.h>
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

// Where a report goes once links are followed.
struct Target
{
    std::string path;
    struct stat st = {}; // what lstat saw there (for a descriptor: what it leads to)
    bool exists = false;
    // A descriptor's link in /proc (/dev/stdout leads to one) to a pipe, a device or a file
    // that lost its name: it names no path, so only opening it follows it.
    bool descriptor = false;
};

// The kernel's protected_symlinks rule: a link in a sticky world-writable folder is followed
// only for its owner or when the folder's owner owns it. Links are followed here by hand (so
// a link stays a link), which the kernel's check never sees; the rule is applied whatever
// the setting, as nobody means a report to go where someone else's link in /tmp points.
bool mayFollow(const std::string &link, const struct stat &linkSt, Failure &failure)
{
    struct stat folder;
    if (::stat(folderOf(link).c_str(), &folder) != 0) {
        failure.reason = systemReason(errno);
        return false;
    }
    constexpr mode_t kOpenToAll = S_ISVTX | S_IWOTH;
    if ((folder.st_mode & kOpenToAll) != kOpenToAll || linkSt.st_uid == ::geteuid() ||
        linkSt.st_uid == folder.st_uid)
        return true;
    failure.reason = systemReason(EACCES);
    return false;
}

bool onProcFileSystem(const std::string &folder)
{
    struct statfs fs;
    return ::statfs(folder.c_str(), &fs) == 0 && fs.f_type == PROC_SUPER_MAGIC;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Follows symbolic links to the name the data really goes to.
bool finalTarget(Target &target, Failure &failure)
{
    for (int hops = 0; hops < 40; ++hops) {
        if (::lstat(target.path.c_str(), &target.st) != 0) {
            if (errno != ENOENT) {
                failure.reason = systemReason(errno);
                return false;
            }
            target.exists = false;
            return true;
        }
        target.exists = true;
        if (!S_ISLNK(target.st.st_mode))
            return true;
        if (!mayFollow(target.path, target.st, failure))
            return false;
        const std::size_t size =
            static_cast<std::size_t>(target.st.st_size > 0 ? target.st.st_size : 256);
        std::string link(size + 1, '\0');
        const ssize_t n = ::readlink(target.path.c_str(), link.data(), link.size());
        if (n < 0) {
            failure.reason = systemReason(errno);
            return false;
        }
        link.resize(static_cast<std::size_t>(n));
        if (onProcFileSystem(folderOf(target.path))) {
            // A file is followed by its name while that name still leads to it; a pipe
            // ("pipe:[1234]") or anything else is written through the descriptor's link.
            struct stat open;
            struct stat named;
            if (::stat(target.path.c_str(), &open) != 0) {
                failure.reason = systemReason(errno);
                return false;
            }
            if (!S_ISREG(open.st_mode) || link.empty() || link.front() != '/' ||
                ::stat(link.c_str(), &named) != 0 || !sameFile(open, named)) {
                target.st = open;
                target.descriptor = true;
                return true;
            }
        }
        target.path =
            !link.empty() && link.front() == '/' ? link : folderOf(target.path) + '/' + link;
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

bool writeDirectly(const Target &target, const Produce &produce, Failure &failure)
{
    // Non-blocking open: a FIFO nobody reads fails at once instead of waiting for a reader.
    const int fd = ::open(target.path.c_str(), O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC |
                                                   (target.descriptor ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        failure.reason =
            errno == ENXIO && S_ISFIFO(target.st.st_mode) ? loadString(21061) : systemReason(errno);
        return false;
    }
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0;
    if (!ok)
        failure.reason = systemReason(errno);
    else if (!sameFile(st, target.st)) {
        failure.reason = loadString(21062);
        ok = false;
    }
    // A file reached only through a descriptor gets the report in place of what it held.
    if (ok && S_ISREG(st.st_mode) && ::ftruncate(fd, 0) != 0) {
        failure.reason = systemReason(errno);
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

// The named temporary file that SIGINT, SIGTERM or SIGHUP must not leave behind. Reports
// are written one at a time; a second writer at the same moment goes without.
constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};
char gPendingPath[PATH_MAX];
volatile std::sig_atomic_t gPendingSet = 0;
std::atomic_flag gPendingTaken = ATOMIC_FLAG_INIT;

void removePendingAndEnd(int signal)
{
    if (gPendingSet)
        ::unlink(gPendingPath);
    struct sigaction usual = {};
    usual.sa_handler = SIG_DFL;
    ::sigaction(signal, &usual, nullptr);
    // Blocked until the handler returns, then the program ends as the signal ends it.
    ::raise(signal);
}

// While a report file is made: the ending signals remove its temporary name first. A signal
// the program was started to ignore (nohup) stays ignored.
class PendingTemporary
{
public:
    PendingTemporary()
        : m_owner(!gPendingTaken.test_and_set())
    {
        if (!m_owner)
            return;
        struct sigaction cleanUp = {};
        cleanUp.sa_handler = removePendingAndEnd;
        cleanUp.sa_flags = SA_RESTART;
        sigemptyset(&cleanUp.sa_mask);
        for (const int signal : kEndingSignals)
            sigaddset(&cleanUp.sa_mask, signal);
        for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
            ::sigaction(kEndingSignals[i], nullptr, &m_old[i]);
            m_installed[i] = m_old[i].sa_handler == SIG_DFL &&
                             ::sigaction(kEndingSignals[i], &cleanUp, nullptr) == 0;
        }
    }
    ~PendingTemporary()
    {
        if (!m_owner)
            return;
        gPendingSet = 0;
        for (std::size_t i = 0; i < std::size(kEndingSignals); ++i)
            if (m_installed[i])
                ::sigaction(kEndingSignals[i], &m_old[i], nullptr);
        gPendingTaken.clear();
    }
    PendingTemporary(const PendingTemporary &) = delete;
    PendingTemporary &operator=(const PendingTemporary &) = delete;

    void set(const std::string &path)
    {
        gPendingSet = 0;
        if (!m_owner || path.size() >= sizeof gPendingPath)
            return;
        std::memcpy(gPendingPath, path.c_str(), path.size() + 1);
        gPendingSet = 1;
    }
    void clear() { gPendingSet = 0; }

private:
    bool m_owner;
    struct sigaction m_old[std::size(kEndingSignals)] = {};
    bool m_installed[std::size(kEndingSignals)] = {};
};

std::size_t longestName(const std::string &folder)
{
    const long max = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return max > 0 ? static_cast<std::size_t>(max) : NAME_MAX;
}

// ".NAME.PID.N.tmp", with NAME cut where the whole would be longer than the folder's names
// may be (never inside a UTF-8 character), so it fits wherever the target's name fits.
std::string temporaryName(const std::string &base, unsigned number, std::size_t nameMax)
{
    const std::string ending =
        '.' + std::to_string(::getpid()) + '.' + std::to_string(number) + ".tmp";
    std::size_t keep = base.size();
    if (1 + keep + ending.size() > nameMax) {
        keep = nameMax > 1 + ending.size() ? nameMax - 1 - ending.size() : 0;
        while (keep > 0 && (static_cast<unsigned char>(base[keep]) & 0xC0) == 0x80)
            --keep;
    }
    return '.' + base.substr(0, keep) + ending;
}

// O_TMPFILE is not for this file system (or kernel): the named way then.
bool unnamedRefused(int error)
{
    return error == EOPNOTSUPP || error == EISDIR || error == ENOSYS;
}

bool replaceRegular(const Target &target, NewReportFile how, const Produce &produce,
                    Failure &failure)
{
    static std::atomic<unsigned> counter{0};
    const std::string &path = target.path;
    const std::string folder = folderOf(path);
    const std::size_t slash = path.rfind('/');
    const std::string base = path.substr(slash == std::string::npos ? 0 : slash + 1);
    const std::size_t nameMax = longestName(folder);
    PendingTemporary pending;
    // A unique name beside the target for the file open as fd, or false with the reason.
    const auto nameTemporary = [&](std::string &temporary, const auto &makeName) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            temporary = folder + '/' + temporaryName(base, counter++, nameMax);
            if (makeName(temporary)) {
                pending.set(temporary);
                return true;
            }
            if (errno != EEXIST)
                break;
        }
        failure.reason = systemReason(errno);
        temporary.clear();
        return false;
    };

    int fd = -1;
    std::string unnamed; // the descriptor's link, while the file has no name
    std::string temporary;
    if (how == NewReportFile::Unnamed) {
        fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0) {
            unnamed = "/proc/self/fd/" + std::to_string(fd);
            // The name is given through /proc: without it, the named way.
            if (::access(unnamed.c_str(), F_OK) != 0) {
                ::close(fd);
                fd = -1;
                unnamed.clear();
            }
        } else if (!unnamedRefused(errno)) {
            failure.reason = systemReason(errno);
            return false;
        }
    }
    if (fd < 0 && !nameTemporary(temporary, [&fd](const std::string &name) {
            fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            return fd >= 0;
        }))
        return false;

    bool ok = true;
    if (target.exists && ::fchmod(fd, target.st.st_mode & 07777) != 0) {
        failure.reason = systemReason(errno);
        ok = false;
    }
    ok = ok && produceInto(fd, produce, failure);
    // An old report is replaced only by one that is on the disk, so a crash cannot leave an
    // empty file in its place; data the file system accepts only on the way to the disk (a
    // full disk over NFS, a quota) fails here, before the old report goes. A new report has
    // nothing to protect, and close() still reports what a network file system refuses: it
    // is not synced, which would cost more than the whole rest of a report run.
    if (ok && target.exists && ::fdatasync(fd) != 0) {
        failure.reason = systemReason(errno);
        ok = false;
    }
    // An unnamed file stays open until it has a name: /proc names it by its descriptor.
    if (unnamed.empty() && ::close(fd) != 0 && ok) {
        failure.reason = systemReason(errno);
        ok = false;
    }
    if (ok) {
        // Whatever took the name meanwhile is not ours to replace.
        struct stat now;
        const bool present = ::lstat(path.c_str(), &now) == 0;
        if (present != target.exists ||
            (present && (!S_ISREG(now.st_mode) || !sameFile(now, target.st)))) {
            failure.reason = loadString(21062);
            ok = false;
        }
    }
    bool namedAsTarget = false;
    if (!unnamed.empty()) {
        if (ok && !target.exists) {
            // A new report takes its name in one step, and never one that was taken meanwhile.
            namedAsTarget =
                ::linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, path.c_str(), AT_SYMLINK_FOLLOW) == 0;
            if (!namedAsTarget) {
                failure.reason = errno == EEXIST ? loadString(21062) : systemReason(errno);
                ok = false;
            }
        } else if (ok) {
            // Only a name can be renamed over the old report, which it replaces in one step.
            ok = nameTemporary(temporary, [&unnamed](const std::string &name) {
                return ::linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, name.c_str(),
                                AT_SYMLINK_FOLLOW) == 0;
            });
        }
        if (::close(fd) != 0 && ok) {
            failure.reason = systemReason(errno);
            ok = false;
            if (namedAsTarget)
                ::unlink(path.c_str());
        }
    }
    if (ok && !temporary.empty() && ::rename(temporary.c_str(), path.c_str()) != 0) {
        failure.reason = systemReason(errno);
        ok = false;
    }
    if (!ok && !temporary.empty())
        ::unlink(temporary.c_str());
    pending.clear();
    return ok;
}

} // namespace

bool writeReportFile(const QString &path, const std::function<bool(const ReportSink &)> &produce,
                     QString *error, NewReportFile how)
{
    Failure failure;
    Target target{fileNameBytes(path)};
    bool ok = !target.path.empty() && finalTarget(target, failure);
    if (target.path.empty())
        failure.reason = systemReason(ENOENT);
    if (ok) {
        const mode_t kind = target.st.st_mode & S_IFMT;
        if (target.descriptor && (kind == S_IFREG || kind == S_IFCHR || kind == S_IFIFO))
            ok = writeDirectly(target, produce, failure);
        else if (!target.exists || kind == S_IFREG)
            ok = replaceRegular(target, how, produce, failure);
        else if (kind == S_IFCHR || kind == S_IFIFO)
            ok = writeDirectly(target, produce, failure);
        else if (kind == S_IFDIR) {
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
