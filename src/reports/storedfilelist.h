#pragma once

// The Compare list as the settings store keeps it: the one reader and writer for the page
// and the command line.

#include <QList>
#include <QString>
#include <QStringList>

namespace zumvo {

class SettingsStore;

inline constexpr char kFileListSection[] = "FileList";

struct VanishedFile
{
    QString name;
    int error = 0; // errno of the look-up
};

struct StoredFileList
{
    QStringList files;            // in stored order, without empty, vanished and repeated names
    QList<VanishedFile> vanished; // names the file system no longer knows, once each
};

// Reads the entries File0 to File(FileNum - 1) in index order, as names that keep their
// bytes (fileNameText), whether stored as text or in byte form. The entries are found among
// the keys the store holds, so a gap in the numbering loses nothing and a FileNum far past
// the entries costs nothing; a key written otherwise ("File07", "File+7") is no entry.
// Existence is looked up by the name's bytes (relative names against the working folder).
StoredFileList loadFileList(const SettingsStore &store);

// Writes the list back: File0.. with the names' bytes (an empty File0 for no names),
// removes the entries left over from a longer list (those below the previous FileNum, and
// always the first index not written), then FileNum.
void saveFileList(SettingsStore &store, const QStringList &files);

} // namespace zumvo
