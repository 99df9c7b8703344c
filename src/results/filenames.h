#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace zumvo {

// The one module for file names: every layer that shows, checks, watches (filewatch.h),
// starts or stores a file goes through these, so a name that is not UTF-8 keeps its bytes.
//
// File names are bytes. Inside the program a name travels as text that keeps every byte:
// well-formed UTF-8 is decoded, any other byte becomes a stand-in code unit (textFromBytes),
// so fileNameBytes gives back exactly the bytes the name came from.
QString fileNameText(std::string_view bytes);
std::string fileNameBytes(const QString &text);

// Whether the name (a relative one against the working directory) names something on
// disk, or a folder, looked up by its bytes: Qt's file classes would look for the name
// re-encoded, which for a name that is not UTF-8 is another name.
// error, when given, gets errno of a name that does not exist.
bool fileExists(const QString &name, int *error = nullptr);
bool isFolder(const QString &name);

// The working folder as bytes (QDir decodes it, and a folder name need not be UTF-8).
std::string currentFolder();
// name made absolute against folder (when relative) with "." and ".." parts removed; an
// empty name stays empty.
std::string absoluteFileName(const std::string &folder, const std::string &name);
// The same against the working folder, and the folder of an absolute name, as names that
// keep their bytes: QFileInfo re-encodes a relative name, losing those that are not UTF-8.
QString absoluteFileName(const QString &name);
QString folderOfFile(const QString &absoluteName);

// The name as a label shows it: every stand-in becomes U+FFFD.
QString shownFileName(const QString &text);

// A name picked in a file dialog. Qt decodes directory entries lossily, so a name that is
// not UTF-8 comes back with U+FFFD in it and does not exist as written; each such part of
// the path is matched against the folder's real entries that decode to the same text.
// Parts that match no entry (a new name typed in a save dialog) stay as written; a part
// that several entries decode to is not guessed either.
QString resolveChosenFileName(const QString &chosen);

} // namespace zumvo
