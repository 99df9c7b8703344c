#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace zumvo {

// True when every byte is below 0x80. Inline: the scanner asks it of every word.
inline bool isAscii(std::string_view text)
{
    const char *p = text.data();
    std::size_t n = text.size();
    std::uint64_t high = 0;
    for (; n >= 8; p += 8, n -= 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, p, 8);
        high |= chunk;
    }
    for (; n > 0; ++p, --n)
        high |= static_cast<unsigned char>(*p);
    return (high & 0x8080808080808080u) == 0;
}
// Characters in text: each well-formed UTF-8 sequence is one, and so is every byte
// that is not part of one.
std::size_t utf8Length(std::string_view text);
// Length in bytes of the first `chars` characters of text (all of it when shorter).
std::size_t utf8PrefixBytes(std::string_view text, std::size_t chars);
// Lower-cases ASCII A-Z and every well-formed non-ASCII character (Unicode simple case
// mapping); other bytes stay. The byte length may change.
void lowerUtf8(std::string_view in, std::string &out);
// ASCII-only case-insensitive comparisons.
bool equalsIgnoreAsciiCase(std::string_view a, std::string_view b);
bool startsWithIgnoreAsciiCase(std::string_view text, std::string_view prefix);
// Fills "%d"-like placeholders (%d %i %u %ld %lld) in turn with values; "%%" gives '%'.
// Anything else is copied unchanged, so a text from a language module is never a
// format string.
std::string formatCounts(std::string_view format, const long long *values, std::size_t count);

} // namespace zumvo
