#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <string_view>

namespace zumvo {

// Document bytes to text and back without loss: well-formed UTF-8 is decoded, and every
// byte that is not part of a well-formed sequence becomes the lone surrogate U+DC80 +
// (byte - 0x80), which bytesFromText turns back into that byte.
QString textFromBytes(std::string_view bytes);
QByteArray bytesFromText(QStringView text);

// Characters of text as reports count them: a surrogate pair is one character, and so is
// each byte kept by textFromBytes.
qsizetype charCount(QStringView text);
// The same count over the bytes (charCount(textFromBytes(bytes))) without making the text.
qsizetype charCount(std::string_view bytes);

// A stored UTF-8 text (an option, a marker, a font name) as QString::fromUtf8 decodes it,
// except that a leading U+FEFF stays: QString::fromUtf8 drops it as a byte-order mark.
QString textFromUtf8(std::string_view utf8);

} // namespace zumvo
