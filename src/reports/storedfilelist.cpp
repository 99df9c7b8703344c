/*
 * Keeps the Compare list as numbered text entries in one settings section, with a count beside
 * them. loadFileList collects the entry keys the store actually holds and keeps those under the
 * count, in index order. It then sorts each readable, unrepeated name into present or vanished.
 * saveFileList writes the entries from zero, clears what a longer earlier list left behind, and
 * writes the count last.
 */
#include "reports/storedfilelist.h"

#include "engine/analysissettings.h"
#include "results/filenames.h"

#include <QSet>

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>
#include <vector>

namespace zumvo {
namespace {

std::string fileKey(int n)
{
    return "File" + std::to_string(n);
}

// The index of a key written as fileKey writes it, or -1.
int entryIndex(const std::string &key)
{
    constexpr std::string_view prefix = "File";
    if (key.size() <= prefix.size() || !key.starts_with(prefix))
        return -1;
    const char *first = key.data() + prefix.size();
    const char *last = key.data() + key.size();
    int index = -1;
    const auto [end, ec] = std::from_chars(first, last, index);
    // Comparing with fileKey's own spelling turns away forms that from_chars would still read:
    // "File07" parses as 7, but fileKey(7) is "File7", so it is no entry.
    if (ec != std::errc() || end != last || index < 0 || key != fileKey(index))
        return -1;
    return index;
}

// The indexes of the entries stored below limit, in order.
std::vector<int> storedIndexes(const SettingsStore &store, int limit)
{
    std::vector<int> indexes;
    for (const std::string &key : store.keys(kFileListSection)) {
        const int index = entryIndex(key);
        if (index >= 0 && index < limit)
            indexes.push_back(index);
    }
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

} // namespace

StoredFileList loadFileList(const SettingsStore &store)
{
    StoredFileList list;
    QSet<QString> seen; // a long list is checked for repeats in linear time
    // A store without FileNum reads as zero, so storedIndexes returns nothing and the list is
    // empty.
    const int count = store.getInt(kFileListSection, "FileNum").value_or(0);
    for (const int index : storedIndexes(store, count)) {
        const std::optional<std::string> value = store.getText(kFileListSection, fileKey(index));
        if (!value || value->empty())
            continue;
        const QString name = fileNameText(*value);
        if (seen.contains(name))
            continue;
        seen.insert(name);
        int error = 0;
        if (fileExists(name, &error))
            list.files.append(name);
        else
            list.vanished.append({name, error});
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
    // Index 0 is always written, even for no names, so the first unwritten index is at least 1.
    // Example: a previous FileNum of 5 and two names write File0 and File1, then remove File2,
    // File3 and File4.
    const int firstLeft = n == 0 ? 1 : n;
    const int previous = store.getInt(kFileListSection, "FileNum").value_or(0);
    store.remove(kFileListSection, fileKey(firstLeft));
    for (const int index : storedIndexes(store, previous))
        if (index > firstLeft)
            store.remove(kFileListSection, fileKey(index));
    store.setInt(kFileListSection, "FileNum", n);
}

} // namespace zumvo
