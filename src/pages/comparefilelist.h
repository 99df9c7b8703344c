#pragma once

// The Compare page's file list without widgets: the names of added files and the row rules
// of removing and dragging. The stored list is reports/storedfilelist.h.

#include "reports/storedfilelist.h"

#include <QString>

namespace zumvo {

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
