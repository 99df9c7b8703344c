/*
 * Watches files and folders through a single inotify descriptor whose readiness a QSocketNotifier
 * reports to readEvents. add registers a kernel watch for the bytes of a name and records it
 * twice: name to watch descriptor, in one map per kind, and descriptor to names, since two names
 * of one inode get the same descriptor. readEvents drains the descriptor, gathers each affected
 * name once per call, forgets watches the kernel reports as ended, and only then emits fileChanged
 * and folderChanged. remove and forget keep the three maps in step, and the kernel watch is
 * dropped only once no name still uses it.
 */
#include "results/filewatch.h"

#include "results/filenames.h"

#include <QSet>
#include <QSocketNotifier>

#include <array>
#include <cstring>
#include <sys/inotify.h>
#include <unistd.h>

namespace zumvo {
namespace {

constexpr uint32_t kFileEvents = IN_ATTRIB | IN_MODIFY | IN_MOVE | IN_MOVE_SELF | IN_DELETE_SELF;
constexpr uint32_t kFolderEvents =
    IN_ATTRIB | IN_MOVE | IN_CREATE | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF;
// The watch is gone, or names something else now.
constexpr uint32_t kWatchEnds = IN_DELETE_SELF | IN_MOVE_SELF | IN_UNMOUNT | IN_IGNORED;

} // namespace

FileWatch::FileWatch(QObject *parent)
    : QObject(parent)
    , m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    // When inotify_init1 fails no notifier is made and m_fd stays negative, so every later add
    // returns false.
    if (m_fd < 0)
        return;
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &FileWatch::readEvents);
}

FileWatch::~FileWatch()
{
    // Closing the descriptor also ends every kernel watch still on it.
    if (m_fd >= 0)
        ::close(m_fd);
}

bool FileWatch::addFile(const QString &path)
{
    return add(path, false);
}

bool FileWatch::addFolder(const QString &path)
{
    return add(path, true);
}

bool FileWatch::add(const QString &path, bool folder)
{
    QHash<QString, int> &watches = folder ? m_folderWatches : m_fileWatches;
    if (m_fd < 0 || path.isEmpty())
        return false;
    // A name already watched as this kind is not added again, so it appears only once in m_names.
    if (watches.contains(path))
        return true;
    // The kernel returns an existing descriptor for a second name of the same inode; IN_ONLYDIR
    // makes a folder watch fail on anything that is not a folder.
    const int wd = ::inotify_add_watch(m_fd, fileNameBytes(path).c_str(),
                                       (folder ? kFolderEvents | IN_ONLYDIR : kFileEvents));
    if (wd < 0)
        return false;
    watches.insert(path, wd);
    // Hard links pile up here under one descriptor.
    m_names[wd].append(path);
    return true;
}

void FileWatch::remove(const QString &path)
{
    // The name is looked up in both maps, as it may be watched as either kind.
    for (QHash<QString, int> *watches : {&m_fileWatches, &m_folderWatches}) {
        const auto it = watches->constFind(path);
        if (it == watches->cend())
            continue;
        const int wd = *it;
        forget(path, wd);
        // The kernel watch is dropped only when no other name still shares its descriptor.
        if (!m_names.contains(wd))
            ::inotify_rm_watch(m_fd, wd);
    }
}

// Changes only the bookkeeping; the caller decides whether the kernel watch goes too.
void FileWatch::forget(const QString &path, int wd)
{
    m_fileWatches.remove(path);
    m_folderWatches.remove(path);
    const auto names = m_names.find(wd);
    if (names == m_names.end())
        return;
    names->removeAll(path);
    if (names->isEmpty())
        m_names.erase(names);
}

void FileWatch::readEvents()
{
    alignas(inotify_event) std::array<char, 16384> buffer;
    // One read's events are told once per name, as the events of one save come together.
    QStringList files;
    QStringList folders;
    QSet<int> ended;
    for (;;) {
        // The descriptor is non-blocking, so the loop ends once read has nothing more to give.
        const ssize_t n = ::read(m_fd, buffer.data(), buffer.size());
        if (n <= 0)
            break;
        for (ssize_t at = 0; at < n;) {
            inotify_event event;
            std::memcpy(&event, buffer.data() + at, sizeof event);
            // Each record is the fixed header followed by event.len bytes of entry name, so the
            // next record starts after both.
            at += static_cast<ssize_t>(sizeof event + event.len);
            const auto names = m_names.constFind(event.wd);
            // Events of a descriptor no name uses any more, such as the final IN_IGNORED after a
            // removal, are skipped.
            if (names == m_names.cend())
                continue;
            for (const QString &name : *names) {
                QStringList &told = m_folderWatches.contains(name) ? folders : files;
                if (!told.contains(name))
                    told.append(name);
            }
            if (event.mask & kWatchEnds)
                ended.insert(event.wd);
        }
    }
    // Ended watches are forgotten before the signals go out, so a slot that calls addFile for the
    // same name sets up a new watch rather than finding the old one.
    for (const int wd : std::as_const(ended)) {
        const QStringList names = m_names.value(wd);
        for (const QString &name : names)
            forget(name, wd);
        ::inotify_rm_watch(m_fd, wd);
    }
    for (const QString &file : std::as_const(files))
        emit fileChanged(file);
    for (const QString &folder : std::as_const(folders))
        emit folderChanged(folder);
}

} // namespace zumvo
