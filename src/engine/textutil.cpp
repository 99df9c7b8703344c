/*
 * UTF-8 text helpers: counting characters, measuring byte prefixes, lowering case through ICU,
 * ASCII-only case-insensitive comparison and filling numeric placeholders. utf8Length and
 * utf8PrefixBytes share sequenceLength, which accepts only well-formed sequences. It rejects
 * overlong forms, surrogates and code points above U+10FFFF, and any other byte counts as one
 * character by itself, so the two functions agree on where characters start. lowerUtf8 decodes
 * with ICU's U8_NEXT instead and copies the bytes it rejects unchanged.
 */
#include "engine/textutil.h"

#include <cstdint>
#include <cstring>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace zumvo {

namespace {

unsigned char byteAt(std::string_view s, std::size_t i)
{
    return static_cast<unsigned char>(s[i]);
}

bool isContinuation(unsigned char c)
{
    return (c & 0xC0u) == 0x80u;
}

// Length of the well-formed UTF-8 sequence starting at i, or 0 when there is none.
std::size_t sequenceLength(std::string_view s, std::size_t i)
{
    const unsigned char c = byteAt(s, i);
    // Callers pass i < s.size(), so at least one byte is left.
    const std::size_t left = s.size() - i;
    if (c < 0x80)
        return 1;
    // Lead bytes C0 and C1 could only start overlong two-byte forms, so they are left out.
    if (c >= 0xC2 && c <= 0xDF)
        return left >= 2 && isContinuation(byteAt(s, i + 1)) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (left < 3)
            return 0;
        const unsigned char c1 = byteAt(s, i + 1);
        // After E0, the second byte must be A0..BF to rule out overlong forms. After ED it must be
        // 80..9F to exclude surrogates; for example, ED A0 80 (U+D800) gives 0.
        const bool ok1 = c == 0xE0   ? (c1 >= 0xA0 && c1 <= 0xBF)
                         : c == 0xED ? (c1 >= 0x80 && c1 <= 0x9F)
                                     : isContinuation(c1);
        return ok1 && isContinuation(byteAt(s, i + 2)) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (left < 4)
            return 0;
        const unsigned char c1 = byteAt(s, i + 1);
        // After F0, the second byte must be at least 90 to rule out overlong forms. After F4 it
        // must be at most 8F, which keeps the result at or below U+10FFFF.
        const bool ok1 = c == 0xF0   ? (c1 >= 0x90 && c1 <= 0xBF)
                         : c == 0xF4 ? (c1 >= 0x80 && c1 <= 0x8F)
                                     : isContinuation(c1);
        return ok1 && isContinuation(byteAt(s, i + 2)) && isContinuation(byteAt(s, i + 3)) ? 4 : 0;
    }
    return 0;
}

// Encodes a code point by its range. For example, U+00E9 gives 0xC0|(0xE9>>6)=C3 and
// 0x80|(0xE9&0x3F)=A9.
void appendUtf8(std::string &out, std::uint32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace

std::size_t utf8Length(std::string_view text)
{
    std::size_t chars = 0;
    std::size_t i = 0;
    const std::size_t n = text.size();
    while (i < n) {
        // ASCII runs are the common case: one character per byte, eight at a time.
        if (i + 8 <= n) {
            std::uint64_t chunk;
            // memcpy reads eight bytes without alignment concerns. If any high bit is set, only
            // the current byte takes the slow path, and the next pass tries a chunk again.
            std::memcpy(&chunk, text.data() + i, 8);
            if ((chunk & 0x8080808080808080u) == 0) {
                i += 8;
                chars += 8;
                continue;
            }
        }
        if (byteAt(text, i) < 0x80) {
            ++i;
            ++chars;
            continue;
        }
        const std::size_t len = sequenceLength(text, i);
        // A rejected byte moves one byte ahead and counts as one character. For example, C3 41
        // counts as 2 characters, because 41 is not a continuation byte.
        i += len ? len : 1;
        ++chars;
    }
    return chars;
}

std::size_t utf8PrefixBytes(std::string_view text, std::size_t chars)
{
    std::size_t i = 0;
    // Returns 0 when chars is 0. The walk stops at the end of the text, so an oversized count
    // returns text.size().
    while (chars > 0 && i < text.size()) {
        const std::size_t len = sequenceLength(text, i);
        i += len ? len : 1;
        --chars;
    }
    return i;
}

void lowerUtf8(std::string_view in, std::string &out)
{
    out.clear();
    out.reserve(in.size());
    const auto *s = reinterpret_cast<const std::uint8_t *>(in.data());
    const auto n = static_cast<std::int32_t>(in.size());
    std::int32_t i = 0;
    while (i < n) {
        const std::uint8_t b = s[i];
        if (b < 0x80) {
            // ASCII is lowered directly, so A-Z never depends on ICU or on locale.
            out.push_back(b >= 'A' && b <= 'Z' ? static_cast<char>(b + ('a' - 'A'))
                                               : static_cast<char>(b));
            ++i;
            continue;
        }
        const std::int32_t start = i;
        UChar32 c = 0;
        U8_NEXT(s, i, n, c);
        // U8_NEXT moves i past the bytes it looked at and makes c negative when they are
        // ill-formed. Exactly those bytes are appended.
        if (c < 0) {
            // Keep ill-formed bytes as they are.
            out.append(in.data() + start, static_cast<std::size_t>(i - start));
            continue;
        }
        // u_tolower maps one code point to one, but the UTF-8 length may differ from the input.
        appendUtf8(out, static_cast<std::uint32_t>(u_tolower(c)));
    }
}

namespace {
char asciiLower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}
} // namespace

bool equalsIgnoreAsciiCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    return true;
}

bool startsWithIgnoreAsciiCase(std::string_view text, std::string_view prefix)
{
    // An empty prefix matches any text.
    return text.size() >= prefix.size() &&
           equalsIgnoreAsciiCase(text.substr(0, prefix.size()), prefix);
}

std::string formatCounts(std::string_view format, const long long *values, std::size_t count)
{
    std::string out;
    out.reserve(format.size() + 16 * count);
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out.push_back(format[i]);
            continue;
        }
        // For a '%' at the very end, rest is empty and a literal '%' is written.
        const std::string_view rest = format.substr(i + 1);
        if (rest.starts_with('%')) {
            out.push_back('%');
            ++i;
            continue;
        }
        std::size_t specLength = 0;
        // The comparison is literal, so forms with widths or flags such as "%5d" are not
        // placeholders and get copied.
        for (std::string_view spec : {"lld", "ld", "d", "i", "u"}) {
            if (rest.starts_with(spec)) {
                specLength = spec.size();
                break;
            }
        }
        // When a placeholder is unknown or the values have run out, only the '%' is written and
        // the characters after it are copied as text. For example, "%d of %d" with one value 3
        // gives "3 of %d".
        if (specLength == 0 || next >= count) {
            out.push_back('%');
            continue;
        }
        // Every value is printed as a signed number, so "%u" with -1 gives "-1".
        out += std::to_string(values[next++]);
        // Together with the loop's ++i, this moves past the last character of the placeholder.
        i += specLength;
    }
    return out;
}

} // namespace zumvo
