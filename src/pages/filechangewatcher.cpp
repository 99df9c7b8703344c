#include "pages/filechangewatcher.h"

#include "results/filenames.h"
#include "results/filewatch.h"

#include <QTimer>

#include <algorithm>
#include <sys/stat.h>
#include <utility>

namespace zumvo {

FileChangeWatcher::FileChangeWatcher(QObject *parent)
    : QObject(parent)
    , m_watcher(new FileWatch(this))
    , m_quiet(new QTimer(this))
    , m_adder(new QTimer(this))
{
    m_quiet->setSingleShot(true);
    m_quiet->setInterval(kQuietMs);
    connect(m_quiet, &QTimer::timeout, this, &FileChangeWatcher::settle);
    m_adder->setInterval(0);
    connect(m_adder, &QTimer::timeout, this, &FileChangeWatcher::addSome);
    connect(m_watcher, &FileWatch::fileChanged, this, &FileChangeWatcher::onFileEvent);
    connect(m_watcher, &FileWatch::folderChanged, this, &FileChangeWatcher::onFolderEvent);
}

FileChangeWatcher::~FileChangeWatcher() = default;

FileChangeWatcher::DiskState FileChangeWatcher::stateOf(const QString &path)
{
    DiskState s;
    struct stat st
    {
    };
    if (::stat(fileNameBytes(path).c_str(), &st) != 0)
        return s;
    s.exists = true;
    s.regular = S_ISREG(st.st_mode);
    s.size = st.st_size;
    s.modifiedNs = static_cast<qint64>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    s.inode = st.st_ino;
    s.device = st.st_dev;
    return s;
}

void FileChangeWatcher::setFiles(const QStringList &paths)
{
    setLookedFiles(lookAt(paths));
}

void FileChangeWatcher::setLookedFiles(const std::vector<Look> &looks)
{
    m_quiet->stop();
    m_adder->stop();
    // A file watched since the last list needs no new look: its events keep its state. One
    // with an event not yet settled, or still waiting for its watch, takes the new look.
    for (const QString &path : std::as_const(m_toWatch))
        m_states.remove(path);
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it)
        m_states.remove(it.key());
    m_pending.clear();
    m_toWatch.clear();
    m_looks = looks;
    m_looked = 0;
    m_taking = true;
    m_listed.clear();
    m_listedFolders.clear();
    addSome();
}

std::vector<FileChangeWatcher::Look> FileChangeWatcher::lookAt(const QStringList &paths)
{
    std::vector<Look> looks;
    looks.reserve(static_cast<std::size_t>(paths.size()));
    for (const QString &path : paths) {
        QString absolute = absoluteFileName(path);
        const DiskState state = stateOf(absolute);
        looks.push_back({std::move(absolute), state});
    }
    return looks;
}

void FileChangeWatcher::addSome()
{
    if (m_taking)
        takeLooks();
    // The first watches come at once, as a short list's all do.
    if (!m_taking)
        watchSome();
    if (!m_taking && m_toWatch.isEmpty())
        m_adder->stop();
    else if (!m_adder->isActive())
        m_adder->start();
}

void FileChangeWatcher::takeLooks()
{
    const std::size_t end =
        std::min(m_looks.size(), m_looked + static_cast<std::size_t>(kWatchBatch));
    for (; m_looked < end; ++m_looked) {
        const Look &look = m_looks[m_looked];
        m_listed.insert(look.path);
        auto known = m_states.find(look.path);
        // One without a watch of its own may have come unseen, when its folder was missing
        // too: it takes the new look.
        if (known == m_states.end())
            known = m_states.insert(look.path, look.state);
        else if (!known->regular)
            *known = look.state;
        const QString folder = folderOfFile(look.path);
        if (!m_listedFolders.contains(folder)) {
            m_listedFolders.insert(folder);
            if (!m_watcher->watchesFolder(folder) && isFolder(folder))
                m_watcher->addFolder(folder);
        }
        // Only a regular file gets a watch of its own (see watch).
        if (known->regular && !m_watcher->watchesFile(look.path))
            m_toWatch.append(look.path);
    }
    if (m_looked < m_looks.size())
        return;
    // The whole list is in: what it no longer holds is not watched. Watches still wanted
    // stay, so comparing the same list again costs little.
    for (auto it = m_states.begin(); it != m_states.end();)
        it = m_listed.contains(it.key()) ? std::next(it) : m_states.erase(it);
    for (const QString &path : m_watcher->files()) {
        const auto known = m_states.constFind(path);
        if (known == m_states.cend() || !known->regular)
            m_watcher->remove(path);
    }
    for (const QString &path : m_watcher->folders())
        if (!m_listedFolders.contains(path))
            m_watcher->remove(path);
    m_looks = {};
    m_listed.clear();
    m_listedFolders.clear();
    m_taking = false;
}

void FileChangeWatcher::watchSome()
{
    const qsizetype n = std::min(m_toWatch.size(), kWatchBatch);
    const QStringList batch = m_toWatch.mid(m_toWatch.size() - n);
    m_toWatch.resize(m_toWatch.size() - n);
    for (const QString &path : batch)
        m_watcher->addFile(path);
    // A change between the first look and the watch is told all the same.
    for (const QString &path : batch) {
        const auto known = m_states.constFind(path);
        if (known != m_states.cend() && stateOf(path) != *known) {
            m_pending.insert(path, true);
            m_quiet->start();
        }
    }
}

void FileChangeWatcher::watch(const QString &path, const DiskState &state)
{
    const QString folder = folderOfFile(path);
    if (!m_watcher->watchesFolder(folder) && isFolder(folder))
        m_watcher->addFolder(folder);
    // Only a regular file gets a watch of its own: one on a folder that took the file's
    // place would report every change inside that folder.
    if (state.regular && !m_watcher->watchesFile(path))
        m_watcher->addFile(path);
}

void FileChangeWatcher::onFileEvent(const QString &path)
{
    if (!m_states.contains(path))
        return;
    m_pending.insert(path, true);
    m_quiet->start();
}

void FileChangeWatcher::onFolderEvent(const QString &folder)
{
    bool any = false;
    for (auto it = m_states.cbegin(); it != m_states.cend(); ++it) {
        if (folderOfFile(it.key()) == folder) {
            if (!m_pending.contains(it.key()))
                m_pending.insert(it.key(), false);
            any = true;
        }
    }
    if (any)
        m_quiet->start();
}

void FileChangeWatcher::settle()
{
    QStringList changed;
    const QHash<QString, bool> pending = std::exchange(m_pending, {});
    for (auto it = pending.cbegin(); it != pending.cend(); ++it) {
        const auto known = m_states.find(it.key());
        if (known == m_states.end())
            continue;
        const DiskState now = stateOf(it.key());
        // The file's own watch fires for a write that keeps size and time too; a removed
        // file's watch fires as well, but a file that stays missing is told only once.
        const bool ownEvent = it.value() && now.exists;
        if (now != *known || ownEvent)
            changed.append(it.key());
        *known = now;
        watch(it.key(), now);
    }
    // Told after the states are up to date: a receiver may set new files.
    for (const QString &path : std::as_const(changed))
        if (m_states.contains(path))
            emit fileChanged(path);
}

} // namespace zumvo
