#include "pages/comparefilelist.h"

namespace zumvo {

QString listedName(const QString &fullPath, const QString &projectPath)
{
    if (projectPath.isEmpty() || !fullPath.startsWith(projectPath))
        return fullPath;
    if (projectPath.endsWith(QLatin1Char('/')))
        return fullPath.mid(projectPath.size());
    if (fullPath.size() > projectPath.size() + 1 &&
        fullPath[projectPath.size()] == QLatin1Char('/'))
        return fullPath.mid(projectPath.size() + 1);
    return fullPath;
}

int rowAfterRemoving(int firstSelected)
{
    return firstSelected > 0 ? firstSelected - 1 : 0;
}

int dropPosition(int dragRow, int dropRow, int rowCount)
{
    const int target = dropRow < 0 ? rowCount : dropRow;
    // The copy goes in at target and the original goes out, so a row dropped lower lands
    // one above the row it was dropped on.
    return target <= dragRow ? target : target - 1;
}

} // namespace zumvo
