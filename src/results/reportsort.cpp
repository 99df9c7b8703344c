#include "results/reportsort.h"

#include <QChar>

#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>
#include <string>
#include <string_view>

namespace zumvo {

namespace {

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
    return ra.atEnd() ? -1 : 1;
}

float leadingNumber(QStringView text)
{
    qsizetype i = 0;
    const auto isSpace = [](char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    while (i < text.size() && isSpace(text[i].unicode()))
        ++i;
    std::string buf; // short numbers stay in the small-string buffer
    bool negative = false;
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
    if (buf.empty() || !(buf[0] == '.' || (buf[0] >= '0' && buf[0] <= '9')))
        return 0.0f;
    double value = 0.0;
    const auto [end, ec] =
        std::from_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::general);
    if (end == buf.data())
        return 0.0f;
    if (ec == std::errc::result_out_of_range) {
        // from_chars leaves value untouched; tell overflow from underflow by the exponent.
        const std::string_view digits(buf.data(), static_cast<std::size_t>(end - buf.data()));
        const auto e = digits.find_first_of("eE");
        const bool tiny =
            e != std::string_view::npos && e + 1 < digits.size() && digits[e + 1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    float result = std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())
                       ? std::numeric_limits<float>::infinity()
                       : static_cast<float>(value);
    return negative ? -result : result;
}

std::vector<int> reportSortOrder(int rowCount, bool byText, bool ascending,
                                 const std::function<const QString &(int row)> &cell)
{
    if (rowCount < 2)
        return {};
    const int last = rowCount - 1;
    std::vector<int> order(static_cast<std::size_t>(rowCount));
    std::iota(order.begin(), order.end(), 0);
    if (byText) {
        std::vector<const QString *> keys;
        keys.reserve(order.size());
        for (int r = 0; r <= last; ++r)
            keys.push_back(&cell(r));
        reportQuickSort(keys, order, 0, last, ascending, [](const QString *a, const QString *b) {
            return compareReportText(*a, *b, true);
        });
    } else {
        std::vector<float> keys;
        keys.reserve(order.size());
        for (int r = 0; r <= last; ++r)
            keys.push_back(leadingNumber(cell(r)));
        reportQuickSort(keys, order, 0, last, ascending,
                        [](float a, float b) { return a < b ? -1 : (b < a ? 1 : 0); });
    }
    return order;
}

} // namespace zumvo
