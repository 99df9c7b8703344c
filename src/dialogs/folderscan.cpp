/*
 * Builds the lists the folder picker's tree shows: the roots (the home folder, each standard user
 * folder that is a real folder of its own, the file system's root, and ready volumes mounted under
 * /media, /mnt or /run/media) and, for any folder, its subfolders sorted by naturalLess. Roots
 * carry a theme icon name, while listed subfolders leave it empty.
 */
#include "dialogs/folderscan.h"

#include "texts/texts.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStorageInfo>

#include <algorithm>

namespace zumvo {

std::vector<FolderEntry> listSubfolders(const QString &path)
{
    std::vector<FolderEntry> out;
    // The iterator is not recursive, so only direct children are read; a path that cannot be
    // opened yields no entries and an empty list.
    QDirIterator it(path, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // The filter already asks for folders without links; this check on each entry keeps
        // anything that slipped through out of the list.
        if (!info.isDir() || info.isSymLink())
            continue;
        out.push_back({info.fileName(), info.filePath(), info.isHidden(), QString()});
    }
    // naturalLess ends every tie with a case-sensitive compare, so only identical names compare
    // equal and the order does not depend on how the folder was read.
    std::sort(out.begin(), out.end(), [](const FolderEntry &a, const FolderEntry &b) {
        return naturalLess(a.name, b.name);
    });
    return out;
}

bool naturalLess(const QString &a, const QString &b)
{
    // Two indices are needed because digit runs of different lengths can match, as in "a007"
    // against "a7", after which each string goes on from its own position.
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            // Runs of digits compare by value: without leading zeros, the longer is larger.
            qsizetype ei = i;
            qsizetype ej = j;
            while (ei < a.size() && a[ei].isDigit())
                ++ei;
            while (ej < b.size() && b[ej].isDigit())
                ++ej;
            QStringView da = QStringView(a).mid(i, ei - i);
            QStringView db = QStringView(b).mid(j, ej - j);
            // At least one digit is kept, so "000" becomes "0" and still compares against other
            // numbers. For "file9" against "file10", the runs "9" and "10" differ in length, so
            // "file9" comes first.
            while (da.size() > 1 && da.front() == QLatin1Char('0'))
                da = da.mid(1);
            while (db.size() > 1 && db.front() == QLatin1Char('0'))
                db = db.mid(1);
            if (da.size() != db.size())
                return da.size() < db.size();
            // Equal-length runs without leading zeros compare digit by digit in numeric order, as
            // "12" before "21".
            if (const int c = da.compare(db); c != 0)
                return c < 0;
            i = ei;
            j = ej;
            continue;
        }
        const QChar ca = a[i].toCaseFolded();
        const QChar cb = b[j].toCaseFolded();
        if (ca != cb)
            return ca < cb;
        ++i;
        ++j;
    }
    // When one name is used up, the one with less left over comes first, so "abc" sorts before
    // "abcd".
    if ((a.size() - i) != (b.size() - j))
        return (a.size() - i) < (b.size() - j);
    // Here "a01" and "a1" also reach this line, both used up; "a01" comes first because '0' is
    // less than '1'.
    return a < b; // same but for letter case: a fixed order all the same
}

std::vector<FolderEntry> folderRoots()
{
    std::vector<FolderEntry> roots;
    const QString home = QDir::homePath();
    roots.push_back({loadString(21525), home, false, QStringLiteral("user-home")});
    const std::pair<QStandardPaths::StandardLocation, const char *> standard[] = {
        {QStandardPaths::DesktopLocation, "user-desktop"},
        {QStandardPaths::DocumentsLocation, "folder-documents"},
        {QStandardPaths::DownloadLocation, "folder-download"},
        {QStandardPaths::MusicLocation, "folder-music"},
        {QStandardPaths::PicturesLocation, "folder-pictures"},
        {QStandardPaths::MoviesLocation, "folder-videos"},
    };
    for (const auto &[location, icon] : standard) {
        // writableLocation can be empty; that, a non-folder, a link or a path equal to the home
        // folder is skipped, so the home folder is never listed twice.
        const QString path = QStandardPaths::writableLocation(location);
        const QFileInfo info(path);
        // Without a user folder of its own, a location falls back to the home folder.
        if (!path.isEmpty() && info.isDir() && !info.isSymLink() && QDir(path) != QDir(home))
            roots.push_back({info.fileName(), path, false, QLatin1String(icon)});
    }
    roots.push_back(
        {loadString(21526), QStringLiteral("/"), false, QStringLiteral("drive-harddisk")});
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QString root = volume.rootPath();
        // Only volumes under these prefixes are listed, which leaves out the root file system and
        // other system mounts.
        const bool userVolume = root.startsWith(QLatin1String("/media/")) ||
                                root.startsWith(QLatin1String("/mnt/")) ||
                                root.startsWith(QLatin1String("/run/media/"));
        if (!volume.isValid() || !volume.isReady() || !userVolume)
            continue;
        // When the display name is empty or just repeats the mount point, the last path component
        // is shown, so "/media/usb" appears as "usb".
        const QString name = volume.displayName().isEmpty() || volume.displayName() == root
                                 ? QFileInfo(root).fileName()
                                 : volume.displayName();
        roots.push_back({name, root, false, QStringLiteral("drive-removable-media")});
    }
    return roots;
}

} // namespace zumvo
