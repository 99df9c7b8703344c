#pragma once

#include <QString>

#include <vector>

namespace zumvo {

// A folder as the folder picker lists it.
struct FolderEntry
{
    QString name; // what the tree shows
    QString path;
    bool hidden = false;
    QString iconName; // icon of the desktop's theme; empty for a plain folder
};

// The folders inside path, hidden ones included and symbolic links left out, in the
// order a person reads them (letter case ignored, numbers by value). A folder that cannot
// be read has none. Safe to call from any thread.
std::vector<FolderEntry> listSubfolders(const QString &path);

// Name order for people: letter case ignored, runs of digits by their value ("9" < "10").
bool naturalLess(const QString &a, const QString &b);

// The tree's roots: the home folder, the user's standard folders that exist, the file
// system's root and mounted volumes.
std::vector<FolderEntry> folderRoots();

} // namespace zumvo
