/*
 * Implements the report list's orderings: comparing texts by the bytes they stand for, reading the
 * number a cell starts with, and building sort orders on reportQuickSort. Text sorts pack each
 * text's first eight bytes (A-Z folded when case-insensitive) into a 64-bit key, so most
 * comparisons are integer compares and only equal prefixes read whole texts through
 * compareReportText. Number sorts read each cell's leading number once into a float key. Either
 * way the keys and the order vector go to reportQuickSort, which permutes both together, so
 * order[i] names the original row at position i.
 */
#include "results/reportsort.h"

#include <QChar>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <string>
#include <string_view>

namespace zumvo {

namespace {

// Only A-Z fold; every byte of a multibyte UTF-8 sequence is 0x80 or above and passes unchanged,
// so no non-ASCII letter is ever folded.
inline unsigned foldAscii(unsigned c)
{
    return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
}

// A text read back as the bytes it was made from: every code point as UTF-8, and every
// stand-in U+DC80..U+DCFF for a byte outside well-formed UTF-8 as that byte again.
class TextBytes
{
public:
    TextBytes(const char16_t *p, const char16_t *end)
        : m_p(p)
        , m_end(end)
    {}
    bool atEnd() const { return m_at == m_have && m_p == m_end; }
    // Callers must check atEnd first. A multibyte code point is encoded into m_bytes at once: the
    // lead byte is returned and the rest come from later calls. Example: U+00E4 gives 0xC3 now,
    // with m_at 1 and m_have 2, then 0xA4.
    unsigned next()
    {
        if (m_at < m_have)
            return m_bytes[m_at++];
        const char16_t u = *m_p++;
        if (u < 0x80)
            return u;
        if (u >= 0xDC80 && u <= 0xDCFF)
            return u - 0xDC00u;
        char32_t cp = u;
        // A high surrogate with no low one after it is encoded alone as three bytes of its own
        // value.
        if (QChar::isHighSurrogate(u) && m_p != m_end && QChar::isLowSurrogate(*m_p))
            cp = QChar::surrogateToUcs4(u, *m_p++);
        if (cp < 0x800) {
            m_bytes[0] = 0xC0 | (cp >> 6);
            m_have = 2;
        } else if (cp < 0x10000) {
            m_bytes[0] = 0xE0 | (cp >> 12);
            m_bytes[1] = 0x80 | ((cp >> 6) & 0x3F);
            m_have = 3;
        } else {
            m_bytes[0] = 0xF0 | (cp >> 18);
            m_bytes[1] = 0x80 | ((cp >> 12) & 0x3F);
            m_bytes[2] = 0x80 | ((cp >> 6) & 0x3F);
            m_have = 4;
        }
        // The last byte always holds the low six bits; for two bytes that is index 1, which the
        // two-byte branch leaves unset.
        m_bytes[m_have - 1] = 0x80 | (cp & 0x3F);
        m_at = 1;
        return m_bytes[0];
    }

private:
    const char16_t *m_p;
    const char16_t *m_end;
    unsigned m_bytes[4] = {};
    int m_have = 0;
    int m_at = 0;
};

} // namespace

int compareReportText(QStringView a, QStringView b, bool caseSensitive)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t *pa = a.utf16();
    const char16_t *pb = b.utf16();
    // ASCII, the usual case, compares unit by unit.
    qsizetype i = 0;
    // ASCII units are their own UTF-8 bytes, so stopping at the first non-ASCII unit lets the byte
    // walk below start at i with the same result.
    for (; i < n; ++i) {
        unsigned ca = pa[i];
        unsigned cb = pb[i];
        if ((ca | cb) >= 0x80)
            break;
        if (!caseSensitive) {
            ca = foldAscii(ca);
            cb = foldAscii(cb);
        }
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    // All shared units were equal, so the shorter text is a prefix and sorts first.
    if (i == n) {
        if (a.size() == b.size())
            return 0;
        return a.size() < b.size() ? -1 : 1;
    }
    TextBytes ra(pa + i, pa + a.size());
    TextBytes rb(pb + i, pb + b.size());
    while (!ra.atEnd() && !rb.atEnd()) {
        unsigned ca = ra.next();
        unsigned cb = rb.next();
        if (!caseSensitive) {
            ca = foldAscii(ca);
            cb = foldAscii(cb);
        }
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (ra.atEnd() && rb.atEnd())
        return 0;
    // Exactly one side ran out, so its bytes are a prefix of the other's.
    return ra.atEnd() ? -1 : 1;
}

int compareReportText(std::string_view a, std::string_view b, bool caseSensitive)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned ca = static_cast<unsigned char>(a[i]);
        unsigned cb = static_cast<unsigned char>(b[i]);
        if (!caseSensitive) {
            ca = foldAscii(ca);
            cb = foldAscii(cb);
        }
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

namespace {

// Units of a text as leadingNumber reads them.
inline char16_t unitAt(QStringView text, qsizetype i)
{
    return text[i].unicode();
}
inline char16_t unitAt(std::string_view text, std::size_t i)
{
    return static_cast<unsigned char>(text[i]);
}

// The sign is taken apart so that buf starts with a digit or '.'; anything else ("e5", "--3",
// "abc") reads as 0. from_chars then reads the longest valid prefix of buf: "1-2" gives 1, and
// ".e" parses nothing and gives 0.
template <typename Text>
float readLeadingNumber(Text text)
{
    using Size = decltype(text.size());
    Size i = 0;
    const auto isSpace = [](char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    while (i < text.size() && isSpace(unitAt(text, i)))
        ++i;
    std::string buf; // short numbers stay in the small-string buffer
    bool negative = false;
    if (i < text.size() && (unitAt(text, i) == u'+' || unitAt(text, i) == u'-')) {
        negative = unitAt(text, i) == u'-';
        ++i;
    }
    for (; i < text.size(); ++i) {
        const char16_t c = unitAt(text, i);
        const bool allowed = (c >= u'0' && c <= u'9') || c == u'.' || c == u'e' || c == u'E' ||
                             c == u'+' || c == u'-';
        if (!allowed)
            break;
        buf.push_back(static_cast<char>(c));
    }
    if (buf.empty() || !(buf[0] == '.' || (buf[0] >= '0' && buf[0] <= '9')))
        return 0.0f;
    double value = 0.0;
    const auto [end, ec] =
        std::from_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::general);
    if (end == buf.data())
        return 0.0f;
    // Example: "1e-999" has '-' after the 'e' and becomes 0; "1e999" becomes infinity.
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves value untouched; tell overflow from underflow by the exponent.
        const std::string_view digits(buf.data(), static_cast<std::size_t>(end - buf.data()));
        const auto e = digits.find_first_of("eE");
        const bool tiny =
            e != std::string_view::npos && e + 1 < digits.size() && digits[e + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    // Values past the float range become infinity explicitly; the sign goes on afterwards, so
    // "-1e39" gives negative infinity.
    float result = std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())
                       ? std::numeric_limits<float>::infinity()
                       : static_cast<float>(value);
    return negative ? -result : result;
}

} // namespace

float leadingNumber(QStringView text)
{
    return readLeadingNumber(text);
}

float leadingNumber(std::string_view text)
{
    return readLeadingNumber(text);
}

namespace {

// A text's first eight bytes in the order of compareReportText, packed high byte first and
// padded with zeros. When two keys differ, comparing them as numbers gives what
// compareReportText gives (a padding zero stands where the shorter text has ended, which
// sorts first there too); only equal keys need the whole texts. Most of a large word list
// then sorts without reading a text.
template <typename Text>
struct TextKey
{
    std::uint64_t prefix = 0;
    Text text;
};

// Missing bytes come back from nextByte as 0. Example: "ab" packs to 0x6162000000000000, which
// sorts below "abc" at 0x6162630000000000.
std::uint64_t packPrefix(auto &&nextByte, bool caseSensitive)
{
    std::uint64_t prefix = 0;
    for (int i = 0; i < 8; ++i) {
        unsigned b = nextByte();
        if (!caseSensitive)
            b = foldAscii(b);
        prefix = (prefix << 8) | b;
    }
    return prefix;
}

TextKey<QStringView> textKey(const QString *text, bool caseSensitive)
{
    TextKey<QStringView> key;
    // A null text keeps prefix 0 and an empty view, so it sorts as an empty text.
    if (text == nullptr)
        return key;
    key.text = *text;
    TextBytes bytes(key.text.utf16(), key.text.utf16() + key.text.size());
    key.prefix = packPrefix([&] { return bytes.atEnd() ? 0u : bytes.next(); }, caseSensitive);
    return key;
}

TextKey<std::string_view> textKey(std::string_view text, bool caseSensitive)
{
    std::size_t i = 0;
    // The lambda advances i by reference, handing out one byte per call and zeros once the text is
    // spent.
    return {packPrefix([&] { return i < text.size() ? static_cast<unsigned char>(text[i++]) : 0u; },
                       caseSensitive),
            text};
}

template <typename Texts>
void sortByText(const Texts &texts, std::vector<int> &order, bool ascending, bool caseSensitive)
{
    // With fewer than two texts the order is left exactly as given.
    if (texts.size() < 2)
        return;
    using Key = decltype(textKey(texts.front(), caseSensitive));
    std::vector<Key> keys;
    keys.reserve(texts.size());
    for (const auto &text : texts)
        keys.push_back(textKey(text, caseSensitive));
    // Equal prefixes fall back to the whole texts, so the result matches comparing every pair with
    // compareReportText.
    reportQuickSort(keys, order, 0, static_cast<int>(keys.size()) - 1, ascending,
                    [caseSensitive](const Key &a, const Key &b) {
                        if (a.prefix != b.prefix)
                            return a.prefix < b.prefix ? -1 : 1;
                        return compareReportText(a.text, b.text, caseSensitive);
                    });
}

} // namespace

void reportTextSort(const std::vector<const QString *> &texts, std::vector<int> &order,
                    bool ascending, bool caseSensitive)
{
    sortByText(texts, order, ascending, caseSensitive);
}

void reportTextSort(const std::vector<std::string_view> &texts, std::vector<int> &order,
                    bool ascending, bool caseSensitive)
{
    sortByText(texts, order, ascending, caseSensitive);
}

void reportNumberSort(std::vector<float> keys, std::vector<int> &order, bool ascending)
{
    if (keys.size() < 2)
        return;
    // Infinities from leadingNumber compare like any other value here.
    reportQuickSort(keys, order, 0, static_cast<int>(keys.size()) - 1, ascending,
                    [](float a, float b) { return a < b ? -1 : (b < a ? 1 : 0); });
}

void reportNumberSort(const std::vector<const QString *> &texts, std::vector<int> &order,
                      bool ascending)
{
    std::vector<float> keys;
    keys.reserve(texts.size());
    for (const QString *text : texts)
        keys.push_back(text == nullptr ? 0.0f : leadingNumber(*text));
    reportNumberSort(std::move(keys), order, ascending);
}

std::vector<int> reportSortOrder(int rowCount, bool byText, bool ascending,
                                 const std::function<const QString &(int row)> &cell)
{
    // An empty result means the rows keep their order; callers must not index it as a full
    // permutation.
    if (rowCount < 2)
        return {};
    std::vector<int> order(static_cast<std::size_t>(rowCount));
    std::iota(order.begin(), order.end(), 0);
    std::vector<const QString *> texts;
    texts.reserve(order.size());
    // Only pointers to the cells are kept, so cell must return references that stay valid until
    // the sort ends.
    for (int r = 0; r < rowCount; ++r)
        texts.push_back(&cell(r));
    // The text sort here is always case-sensitive.
    if (byText)
        reportTextSort(texts, order, ascending, true);
    else
        reportNumberSort(texts, order, ascending);
    return order;
}

} // namespace zumvo
