#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

class QDropEvent;
class QMimeData;
class QWidget;

namespace zumvo {

// Files dropped on a page: the ones that can be read, in drop order, and for every other
// entry the name to show and why it was refused.
struct DroppedFiles
{
    struct Refused
    {
        QString name;
        QString reason;
    };
    QStringList files; // names keep their bytes (fileNameText)
    QList<Refused> refused;
};

// Whether a drag brings anything a page could take (file URLs of any kind).
bool offersFiles(const QMimeData *mime);
// Answers a drag (enter, move or drop) that brings files with the copy action, and refuses
// any other: a source told "move" deletes its original once the drop is done, and the page
// only reads the file. A drag that offers no copy is refused too. Returns whether it was taken.
bool acceptAsCopy(QDropEvent *event);
// Sorts dropped URLs: local regular files that open for reading are taken; folders, other
// computers' URLs and files that cannot be read are refused with the reason.
DroppedFiles checkDroppedFiles(const QList<QUrl> &urls);
// Takes the local folders out of urls, in drop order, as names that keep their bytes; the
// Compare page adds their pages.
QStringList takeDroppedFolders(QList<QUrl> &urls);
// One error box naming every refused entry and its reason; nothing when none was refused.
void reportRefusedFiles(QWidget *parent, const DroppedFiles &drop);

} // namespace zumvo
