#pragma once

// The Compare page's file list without widgets: the stored list, the names of added files,
// and the row rules of removing and dragging.

#include <QString>
#include <QStringList>

#include <functional>

namespace zumvo {

class SettingsStore;

inline constexpr char kFileListSection[] = "FileList";

struct StoredFileList
{
    QStringList files;    // in stored order, without empty, vanished and repeated names
    QStringList vanished; // names the file system no longer knows, each to be announced
};

// Reads FileNum and File0.. as names that keep their bytes (fileNameText). exists tells
// whether a name (as listed: relative names against the working directory) names a file.
// A FileNum past the values stored ends at the first long run of missing values, so a
// damaged count cannot stall the start.
StoredFileList loadFileList(const SettingsStore &store,
                            const std::function<bool(const QString &)> &exists);

// Writes the list back: File0.. with the names' bytes (an empty File0 for no names),
// removes the values left over from a longer list (always the first index not written),
// then FileNum.
void saveFileList(SettingsStore &store, const QStringList &files);

// The name a chosen file is listed under: the rest of its path after the project folder
// when it lies inside that folder, else the full path. The folder must end at a '/' of the
// path, so "/site2/a.html" is not inside "/site".
QString listedName(const QString &fullPath, const QString &projectPath);

// The row selected after the selected rows were removed: the one above the first of them,
// or the first itself when it was the top row.
int rowAfterRemoving(int firstSelected);

// Where a dragged row ends (its position after the move) when it is dropped on the row
// dropRow, or below the last row when dropRow is -1 (nothing hit).
int dropPosition(int dragRow, int dropRow, int rowCount);

} // namespace zumvo
