/*
 * Keeps the recent-file list in memory and in step with the settings store. load rebuilds the list
 * from the numbered keys, add and remove edit it in memory, and save writes it back so that the
 * store holds exactly the listed names.
 */
#include "pages/recentfiles.h"

#include "engine/analysissettings.h"
#include "results/filenames.h"

#include <string>

namespace zumvo {
namespace {

std::string fileKey(int n)
{
    return "File" + std::to_string(n);
}

} // namespace

void RecentFiles::load(const SettingsStore &store)
{
    m_files.clear();
    for (int n = 1; n <= kMaximum; ++n) {
        const std::optional<std::string> value = store.getText(kRecentFilesSection, fileKey(n));
        if (!value || value->empty() || value->front() != '/')
            continue;
        // Duplicates are judged after the stored bytes become a QString, so two keys holding the
        // same name keep only the first, newer one.
        const QString path = fileNameText(*value);
        if (!m_files.contains(path))
            m_files.append(path);
    }
}

void RecentFiles::save(SettingsStore &store) const
{
    int n = 0;
    for (const QString &path : m_files)
        store.setText(kRecentFilesSection, fileKey(++n), fileNameBytes(path));
    // With three files listed, File1 to File3 are written and File4 to File8 removed, so a list
    // shorter than an earlier save leaves no stale keys behind.
    while (n < kMaximum)
        store.remove(kRecentFilesSection, fileKey(++n));
}

void RecentFiles::add(const QString &path)
{
    if (path.isEmpty())
        return;
    // A file named on the command line may be relative to a folder the next run is not in.
    const QString absolute = absoluteFileName(path);
    // Removing first keeps a name listed once. A full list of eight that gets a new name grows to
    // nine, and the loop below drops the last, oldest entry.
    m_files.removeAll(absolute);
    m_files.prepend(absolute);
    while (m_files.size() > kMaximum)
        m_files.removeLast();
}

bool RecentFiles::remove(const QString &path)
{
    return m_files.removeAll(path) > 0;
}

} // namespace zumvo
