/*
 * Text helpers for report sorting. compareReportText orders strings by Unicode code point, folding
 * ASCII letters only when case is ignored. leadingNumber reads the number at the start of a cell
 * text as a float and returns 0 when no number starts there.
 */
#include "reportlist/reportsort.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace zumvo {

namespace {

// UTF-16 code units reordered so that surrogates sort above U+E000..U+FFFF: then comparing
// units gives code point order, which is the order of the UTF-8 bytes.
inline unsigned codePointOrderUnit(char16_t u)
{
    // Example: U+D800 maps to 0xF800, U+E000 to 0xD800 and U+FFFF to 0xF7FF, so a surrogate pair
    // (a code point above U+FFFF) sorts after every other unit.
    if (u >= 0xD800 && u < 0xE000)
        return u + 0x2000u;
    if (u >= 0xE000)
        return u - 0x800u;
    return u;
}

inline char16_t foldAscii(char16_t u)
{
    // Only A..Z fold; accented and other letters keep their case.
    return (u >= u'A' && u <= u'Z') ? static_cast<char16_t>(u + (u'a' - u'A')) : u;
}

} // namespace

int compareReportText(QStringView a, QStringView b, bool caseSensitive)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t *pa = a.utf16();
    const char16_t *pb = b.utf16();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t ca = pa[i];
        char16_t cb = pb[i];
        // Folding moves letters relative to punctuation. Case-sensitively "A" (0x41) sorts before
        // "_" (0x5F); folded, it compares as 'a' (0x61) and sorts after it.
        if (!caseSensitive) {
            ca = foldAscii(ca);
            cb = foldAscii(cb);
        }
        if (ca != cb)
            return codePointOrderUnit(ca) < codePointOrderUnit(cb) ? -1 : 1;
    }
    // When one string is a prefix of the other, the shorter sorts first: "ab" before "abc".
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

float leadingNumber(QStringView text)
{
    qsizetype i = 0;
    const auto isSpace = [](char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    // The blanks skipped are the space and tab through carriage return.
    while (i < text.size() && isSpace(text[i].unicode()))
        ++i;
    std::string buf; // short numbers stay in the small-string buffer
    bool negative = false;
    // Only one sign is taken here. Later signs and exponent letters are just gathered, and
    // from_chars stops at the first one that does not fit, so "12-3" reads as 12.
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        const bool allowed = (c >= u'0' && c <= u'9') || c == u'.' || c == u'e' || c == u'E' ||
                             c == u'+' || c == u'-';
        if (!allowed)
            break;
        buf.push_back(static_cast<char>(c));
    }
    // A text such as "e5", "-x" or "--5" starts with neither a digit nor a point and reads as 0.
    if (buf.empty() || !(buf[0] == '.' || (buf[0] >= '0' && buf[0] <= '9')))
        return 0.0f;
    double value = 0.0;
    const auto [end, ec] =
        std::from_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::general);
    // A lone "." parses nothing and also gives 0.
    if (end == buf.data())
        return 0.0f;
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves value untouched; tell overflow from underflow by the exponent.
        const std::string_view digits(buf.data(), static_cast<std::size_t>(end - buf.data()));
        const auto e = digits.find_first_of("eE");
        const bool tiny =
            e != std::string_view::npos && e + 1 < digits.size() && digits[e + 1] == '-';
        // Example: "1e999" becomes infinity and "1e-999" becomes 0.
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    // A value beyond the float range becomes infinity, e.g. 1e39; the sign is applied afterwards,
    // so "-1e39" gives minus infinity.
    float result = std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())
                       ? std::numeric_limits<float>::infinity()
                       : static_cast<float>(value);
    return negative ? -result : result;
}

} // namespace zumvo
