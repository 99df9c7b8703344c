/*
 * Sorts dropped URLs into readable local files, refused entries with their reasons, and local
 * folders, and accepts drags only as a copy. A URL counts as local only when it is a file URL
 * whose host is empty or "localhost". Its percent-encoded path is turned straight into file-name
 * bytes for stat and open, and reportRefusedFiles shows every refusal in one error box.
 */
#include "pages/filedrop.h"

#include "dialogs/messages.h"
#include "results/filenames.h"
#include "texts/texts.h"

#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zumvo {
namespace {

// The URL's path as the bytes of the file name: a name that is not UTF-8 arrives
// percent-encoded, and decoding it to text first would lose it.
std::string pathBytes(const QUrl &url)
{
    // FullyEncoded leaves each non-ASCII byte as %XX, so toLatin1 loses nothing and the decode
    // gives back the raw bytes.
    return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

bool offersFiles(const QMimeData *mime)
{
    // A null mime counts as offering nothing; URLs of other computers count too, as they are
    // refused only when the drop is checked.
    return mime && mime->hasUrls();
}

bool acceptAsCopy(QDropEvent *event)
{
    if (!offersFiles(event->mimeData()) || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

DroppedFiles checkDroppedFiles(const QList<QUrl> &urls)
{
    DroppedFiles drop;
    for (const QUrl &url : urls) {
        if (!url.isLocalFile() || (!url.host().isEmpty() && url.host() != u"localhost")) {
            drop.refused.append({url.toDisplayString(), loadString(21531)});
            continue;
        }
        const std::string bytes = pathBytes(url);
        const QString name = fileNameText(bytes);
        struct stat info
        {
        };
        // stat follows symbolic links, so a link to a regular file is taken; a missing file is
        // refused with the system's text.
        if (::stat(bytes.c_str(), &info) != 0) {
            drop.refused.append({name, systemReason(errno)});
            continue;
        }
        // Folders, devices and pipes are no pages (and a pipe would block the reading).
        if (!S_ISREG(info.st_mode)) {
            drop.refused.append({name, loadString(21533)});
            continue;
        }
        // Opening is the one sure test of reading: permissions, ACLs, read-only mounts.
        const int fd = ::open(bytes.c_str(), O_RDONLY | O_CLOEXEC);
        // The descriptor is only a probe and is closed at once.
        if (fd < 0) {
            drop.refused.append({name, systemReason(errno)});
            continue;
        }
        ::close(fd);
        drop.files.append(name);
    }
    return drop;
}

QStringList takeDroppedFolders(QList<QUrl> &urls)
{
    QStringList folders;
    // erase returns the next iterator, so the loop steps on only when nothing was taken out, and
    // the URLs left keep their order.
    for (auto it = urls.begin(); it != urls.end();) {
        struct stat info
        {
        };
        const bool local =
            it->isLocalFile() && (it->host().isEmpty() || it->host() == u"localhost");
        const std::string bytes = local ? pathBytes(*it) : std::string();
        if (local && ::stat(bytes.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
            folders.append(fileNameText(bytes));
            it = urls.erase(it);
        } else {
            ++it;
        }
    }
    return folders;
}

void reportRefusedFiles(QWidget *parent, const DroppedFiles &drop)
{
    if (drop.refused.isEmpty())
        return;
    QStringList texts;
    for (const DroppedFiles::Refused &r : drop.refused)
        texts.append(loadString(21800).arg(shownFileName(r.name), r.reason));
    reportMessage(errorMessage(texts.join(u"\n\n")), parent);
}

} // namespace zumvo
