#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <string_view>

namespace zumvo {

// Document bytes to text and back without loss: well-formed UTF-8 is decoded, and every
// byte that is not part of a well-formed sequence becomes the lone surrogate U+DC80 +
// (byte - 0x80), which bytesFromText turns back into that byte.
QString textFromBytes(std::string_view bytes);
QByteArray bytesFromText(QStringView text);

// UTF-8 as Qt decodes it, each byte of an ill-formed sequence becoming U+FFFD, but keeping
// a leading U+FEFF: Qt's own conversions (fromUtf8, fromStdString, fromLocal8Bit) drop it,
// and with it a character of the text.
QString textFromUtf8(QByteArrayView bytes);

// Characters of text as reports count them: a surrogate pair is one character, and so is
// each byte kept by textFromBytes.
qsizetype charCount(QStringView text);
// The same count over the bytes (charCount(textFromBytes(bytes))) without making the text.
qsizetype charCount(std::string_view bytes);

} // namespace zumvo
