/*
 * Converts between raw bytes and QString so that any byte string comes back unchanged. Well-formed
 * UTF-8 becomes its characters, and each byte outside a well-formed sequence becomes a lone low
 * surrogate, 0xDC00 plus the byte, which bytesFromText turns back into that byte. decodeOne is the
 * UTF-8 check shared by textFromBytes and the byte charCount, so both split the input the same
 * way. textFromUtf8 is a plain Qt decode with no such escapes.
 */
#include "results/bytestext.h"

#include <QStringDecoder>

#include <algorithm>

namespace zumvo {
namespace {

// Length of the well-formed UTF-8 sequence at p (RFC 3629), or 0; cp gets its value.
int decodeOne(const unsigned char *p, std::size_t left, char32_t &cp)
{
    const unsigned char c = p[0];
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    int n = 0;
    char32_t min = 0;
    // C0 and C1 are refused outright because they could only start an overlong two-byte form.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
        min = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
        min = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    if (left < static_cast<std::size_t>(n))
        return 0;
    for (int i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        cp = (cp << 6) | (p[i] & 0x3F);
    }
    // min rejects overlong forms: E0 80 80 gives 0, which is below 0x800. Surrogate values are
    // refused too, so no decoded character collides with an escaped byte.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return 0;
    return n;
}

} // namespace

QString textFromBytes(std::string_view bytes)
{
    // Most words are plain ASCII: one conversion of the whole run.
    if (std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; }))
        return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    std::size_t i = 0;
    const std::size_t n = bytes.size();
    while (i < n) {
        if (p[i] < 0x80) {
            out.append(QChar(static_cast<char16_t>(p[i])));
            ++i;
            continue;
        }
        char32_t cp = 0;
        const int len = decodeOne(p + i, n - i, cp);
        if (len == 0) {
            // Only the first byte is escaped and consumed; its continuation bytes are tried again
            // and, found alone, are escaped one by one. Example: 0xFF becomes U+DCFF.
            out.append(QChar(static_cast<char16_t>(0xDC00 + p[i])));
            ++i;
            continue;
        }
        if (cp >= 0x10000) {
            const char32_t v = cp - 0x10000;
            // Example: U+1F600 gives v = 0xF600, so the pair is D83D DE00.
            out.append(QChar(static_cast<char16_t>(0xD800 + (v >> 10))));
            out.append(QChar(static_cast<char16_t>(0xDC00 + (v & 0x3FF))));
        } else {
            out.append(QChar(static_cast<char16_t>(cp)));
        }
        i += static_cast<std::size_t>(len);
    }
    return out;
}

QByteArray bytesFromText(QStringView text)
{
    QByteArray out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u < 0x80) {
            out.append(static_cast<char>(u));
            continue;
        }
        char32_t cp = u;
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && text[i + 1].isLowSurrogate()) {
            cp = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) +
                 (text[i + 1].unicode() - 0xDC00u);
            ++i;
        } else if (u >= 0xDC80 && u <= 0xDCFF) {
            out.append(static_cast<char>(u - 0xDC00));
            continue;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            cp = 0xFFFD; // a stray surrogate that no document byte produced
        }
        // cp is at least 0x80 here, so each branch writes a lead byte, and the shared last byte
        // below completes the sequence.
        if (cp < 0x800) {
            out.append(static_cast<char>(0xC0 | (cp >> 6)));
        } else if (cp < 0x10000) {
            out.append(static_cast<char>(0xE0 | (cp >> 12)));
            out.append(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        } else {
            out.append(static_cast<char>(0xF0 | (cp >> 18)));
            out.append(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.append(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        }
        out.append(static_cast<char>(0x80 | (cp & 0x3F)));
    }
    return out;
}

QString textFromUtf8(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8(bytes);
}

qsizetype charCount(QStringView text)
{
    qsizetype count = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A surrogate pair counts as one character; a lone surrogate, an escaped byte included,
        // also counts as one.
        if (text[i].isHighSurrogate() && i + 1 < n && text[i + 1].isLowSurrogate())
            ++i;
        ++count;
    }
    return count;
}

qsizetype charCount(std::string_view bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const std::size_t n = bytes.size();
    qsizetype count = 0;
    for (std::size_t i = 0; i < n; ++count) {
        if (p[i] < 0x80) {
            ++i;
            continue;
        }
        char32_t cp = 0;
        const int len = decodeOne(p + i, n - i, cp);
        // An ill-formed byte counts as one, matching the single character textFromBytes makes of
        // it.
        i += len == 0 ? 1 : static_cast<std::size_t>(len);
    }
    return count;
}

} // namespace zumvo
