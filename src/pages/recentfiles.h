#pragma once

#include <QString>
#include <QStringList>

#include <string_view>

namespace zumvo {

class SettingsStore;

inline constexpr std::string_view kRecentFilesSection = "RecentFiles";

// The files last shown on the Statistics page, newest first, kept in the settings file
// under a group of their own as File1 (newest) to File8.
class RecentFiles
{
public:
    static constexpr int kMaximum = 8;

    // Reads File1 to File8 of the group, skipping empty, relative and repeated names; a
    // file that no longer exists stays until it is chosen.
    void load(const SettingsStore &store);
    // Writes the list as File1 onwards, each name's bytes, and removes the group's later
    // keys.
    void save(SettingsStore &store) const;

    // Puts path first (made absolute); an entry already listed moves up, and the oldest beyond
    // eight goes.
    void add(const QString &path);
    // False when path was not listed.
    bool remove(const QString &path);
    const QStringList &files() const { return m_files; }

private:
    QStringList m_files;
};

} // namespace zumvo
