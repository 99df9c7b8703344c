#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace zumvo {

// File names are bytes. Inside the program a name travels as text that keeps every byte:
// well-formed UTF-8 is decoded, any other byte becomes a stand-in code unit (textFromBytes),
// so fileNameBytes gives back exactly the bytes the name came from.
QString fileNameText(std::string_view bytes);
std::string fileNameBytes(const QString &text);

// The name as a label shows it: every stand-in becomes U+FFFD.
QString shownFileName(const QString &text);

// A name picked in a file dialog. Qt decodes directory entries lossily, so a name that is
// not UTF-8 comes back with U+FFFD in it and does not exist as written; each such part of
// the path is matched against the folder's real entries that decode to the same text.
// Parts that match no entry (a new name typed in a save dialog) stay as written; a part
// that several entries decode to is not guessed either.
QString resolveChosenFileName(const QString &chosen);

} // namespace zumvo
