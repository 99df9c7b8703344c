#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QSocketNotifier;

namespace zumvo {

// Watches files and folders by the bytes of their names (fileNameBytes), so a name that is
// not UTF-8 is watched like any other: Qt's watcher takes the name re-encoded, which names
// another file. Events are those of Qt's watcher: a file's content, attributes, a rename
// or removal of the file; a folder's entries created, removed, renamed or changed in
// attributes. A file or folder that was removed or renamed away is no longer watched.
class FileWatch : public QObject
{
    Q_OBJECT
public:
    explicit FileWatch(QObject *parent = nullptr);
    ~FileWatch() override;

    // False when the name cannot be watched (missing, or out of watches).
    bool addFile(const QString &path);
    bool addFolder(const QString &path);
    void remove(const QString &path);
    QStringList files() const { return m_fileWatches.keys(); }
    QStringList folders() const { return m_folderWatches.keys(); }
    bool watchesFile(const QString &path) const { return m_fileWatches.contains(path); }
    bool watchesFolder(const QString &path) const { return m_folderWatches.contains(path); }

signals:
    void fileChanged(const QString &path);
    void folderChanged(const QString &path);

private:
    bool add(const QString &path, bool folder);
    void forget(const QString &path, int wd);
    void readEvents();

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
    QHash<QString, int> m_fileWatches;
    QHash<QString, int> m_folderWatches;
    // A watch is one per inode, so two names of one file (hard links) share it.
    QHash<int, QStringList> m_names;
};

} // namespace zumvo
