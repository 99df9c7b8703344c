#include "pages/comparefilelist.h"

#include "engine/analysissettings.h"
#include "reports/filenames.h"

#include <QSet>

#include <string>

namespace zumvo {
namespace {

// Written lists have no gaps; this many missing values in a row end a damaged one.
constexpr int kMissingRun = 1000;

std::string fileKey(int n)
{
    return "File" + std::to_string(n);
}

} // namespace

StoredFileList loadFileList(const SettingsStore &store,
                            const std::function<bool(const QString &)> &exists)
{
    StoredFileList list;
    QSet<QString> listed; // a long list is checked for repeats in linear time
    const int count = store.getInt(kFileListSection, "FileNum").value_or(0);
    int missing = 0;
    for (int n = 0; n < count && missing < kMissingRun; ++n) {
        const std::optional<std::string> value = store.getText(kFileListSection, fileKey(n));
        missing = value ? 0 : missing + 1;
        if (!value || value->empty())
            continue;
        const QString name = fileNameText(*value);
        if (!exists(name))
            list.vanished.append(name);
        else if (!listed.contains(name)) {
            listed.insert(name);
            list.files.append(name);
        }
    }
    return list;
}

void saveFileList(SettingsStore &store, const QStringList &files)
{
    const int n = static_cast<int>(files.size());
    for (int i = 0; i < n; ++i)
        store.setText(kFileListSection, fileKey(i), fileNameBytes(files[i]));
    if (n == 0)
        store.setText(kFileListSection, fileKey(0), "");
    const int previous = store.getInt(kFileListSection, "FileNum").value_or(0);
    int index = n == 0 ? 1 : n;
    int missing = 0;
    do {
        missing = store.getText(kFileListSection, fileKey(index)) ? 0 : missing + 1;
        store.remove(kFileListSection, fileKey(index));
        ++index;
    } while (index < previous && missing < kMissingRun);
    store.setInt(kFileListSection, "FileNum", n);
}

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
