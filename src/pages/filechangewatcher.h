#pragma once

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

class QTimer;

namespace zumvo {

class FileWatch;

// Tells when files change on disk, as an editor saves them: written in place, or written
// to a new file that is renamed over the old one. The files and their folders are watched
// (a rename-over drops the watch on the file itself, the folder's watch sees it), and the
// events of one save are gathered for a short quiet time before a change is told.
// A folder event only counts for a file whose type, size, time or inode differ from
// what was last seen, so other files of the folder changing tell nothing.
class FileChangeWatcher : public QObject
{
    Q_OBJECT
public:
    static constexpr int kQuietMs = 300;

    explicit FileChangeWatcher(QObject *parent = nullptr);
    ~FileChangeWatcher() override;

    struct DiskState
    {
        bool exists = false;
        bool regular = false;
        qint64 size = -1;
        qint64 modifiedNs = -1;
        quint64 inode = 0;
        quint64 device = 0;
        bool operator==(const DiskState &) const = default;
    };
    // A file made absolute, and what was on disk when it was looked at.
    struct Look
    {
        QString path;
        DiskState state;
    };

    // Watches exactly these files (made absolute); what is on disk now is the state later
    // changes are measured against. An empty list stops all watching. A long list is taken
    // a batch per turn of the event loop; files of the list before are told of until then.
    void setFiles(const QStringList &paths);
    // The same for files looked at before (lookAt), e.g. off the window's thread by a job
    // that reads them next: what was on disk then is the state changes are measured
    // against. A file watched already keeps the state its events keep.
    void setLookedFiles(const std::vector<Look> &looks);
    // Each file made absolute with what is on disk now; safe on any thread.
    static std::vector<Look> lookAt(const QStringList &paths);
    QStringList files() const { return m_states.keys(); }

signals:
    // The file (as made absolute by setFiles) was changed, replaced, removed or created.
    void fileChanged(const QString &path);

private:
    static DiskState stateOf(const QString &path);
    // One batch of the list's files, or of the watches still to add.
    void addSome();
    void takeLooks();
    void onFileEvent(const QString &path);
    void onFolderEvent(const QString &folder);
    void settle();
    void watch(const QString &path, const DiskState &state);
    void watchSome();

    // A long list is added this many at a time, one batch per turn of the event loop, so
    // the window is not held up while every file is looked at.
    static constexpr qsizetype kWatchBatch = 256;

    FileWatch *m_watcher = nullptr;
    QTimer *m_quiet = nullptr;
    QTimer *m_adder = nullptr;
    std::vector<Look> m_looks; // the list being taken, from m_looked on
    std::size_t m_looked = 0;
    bool m_taking = false;
    QSet<QString> m_listed; // of it so far, and their folders
    QSet<QString> m_listedFolders;
    QStringList m_toWatch; // files still to be given a watch of their own
    QHash<QString, DiskState> m_states;
    // Files with events since the last settle; true where the file's own watch fired.
    QHash<QString, bool> m_pending;
};

} // namespace zumvo
