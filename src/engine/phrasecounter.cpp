#include "engine/phrasecounter.h"

#include "engine/scanner.h"
#include "engine/stopwords.h"
#include "engine/textutil.h"

#include <unicode/uchar.h>

namespace zumvo {

namespace {

bool isClosingMark(UChar32 c)
{
    switch (c) {
    case 0x2026: // …
    case 0x3002: // 。
    case 0x3001: // 、
    case 0xFF01: // ！
    case 0xFF1F: // ？
    case 0xFF0E: // ．
    case 0xFF0C: // ，
    case 0xFF1B: // ；
    case 0xFF1A: // ：
    case 0xFF61: // ｡
    case 0x037E: // Greek question mark
    case 0x0387: // Greek ano teleia
    case 0x061F: // Arabic question mark
    case 0x060C: // Arabic comma
    case 0x061B: // Arabic semicolon
    case 0x06D4: // Arabic full stop
    case 0x0964: // Devanagari danda
    case 0x0965: // double danda
    case 0x203C: // ‼
    case 0x2047: // ⁇
    case 0x2048: // ⁈
    case 0x2049: // ⁉
        return true;
    default:
        return false;
    }
}

// The code point of the well-formed UTF-8 sequence at i, with its length; -1 (length 1)
// for a byte that starts none.
UChar32 decodeAt(std::string_view w, std::size_t i, std::size_t &length)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(w[k]); };
    const unsigned char c = byte(i);
    length = 1;
    std::size_t n = 0;
    UChar32 value = 0;
    if (c < 0x80)
        return c;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        value = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        value = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        value = c & 0x07;
    } else {
        return -1;
    }
    if (w.size() - i < n)
        return -1;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return -1;
        value = (value << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are no characters.
    if ((n == 3 && value < 0x800) || (n == 4 && (value < 0x10000 || value > 0x10FFFF)) ||
        (value >= 0xD800 && value <= 0xDFFF))
        return -1;
    length = n;
    return value;
}

} // namespace

PhraseCounter::PhraseCounter(int length)
    : m_length(length < kMinLength   ? kMinLength
               : length > kMaxLength ? kMaxLength
                                     : length)
{}

void PhraseCounter::begin(const AnalysisSettings &settings)
{
    m_settings = &settings;
    m_fold = settings.CaseInsensitive != 0;
    m_filled = 0;
    m_next = 0;
    m_category = -1;
    m_phrases.clear();
    m_totals.fill(0);
}

std::string_view PhraseCounter::tagName(std::string_view afterLessThan)
{
    std::size_t i = !afterLessThan.empty() && afterLessThan[0] == '/' ? 1 : 0;
    const std::size_t from = i;
    while (i < afterLessThan.size() && isAsciiAlnum(afterLessThan[i]))
        ++i;
    return afterLessThan.substr(from, i - from);
}

bool PhraseCounter::isInlineTag(std::string_view name)
{
    if (name.empty() || name.size() > 6)
        return false;
    char lowered[6];
    for (std::size_t i = 0; i < name.size(); ++i)
        lowered[i] = lowerAscii(name[i]);
    const std::string_view n(lowered, name.size());
    for (std::string_view t : {"a", "b", "i", "em", "strong", "span", "code", "abbr", "small",
                               "sub", "sup", "mark", "u", "s", "font", "q", "cite"})
        if (n == t)
            return true;
    return false;
}

bool PhraseCounter::endsWithClosingMark(std::string_view w)
{
    if (w.empty() || static_cast<unsigned char>(w.back()) < 0x80)
        return false;
    std::size_t start = w.size() - 1;
    while (start > 0 && w.size() - start < 4 &&
           (static_cast<unsigned char>(w[start]) & 0xC0) == 0x80)
        --start;
    std::size_t length = 0;
    const UChar32 c = decodeAt(w, start, length);
    return start + length == w.size() && isClosingMark(c);
}

bool PhraseCounter::startsWithOpeningMark(std::string_view w)
{
    // ¿ and ¡ are C2 BF and C2 A1.
    return w.size() >= 2 && static_cast<unsigned char>(w[0]) == 0xC2 &&
           (static_cast<unsigned char>(w[1]) == 0xBF || static_cast<unsigned char>(w[1]) == 0xA1);
}

bool PhraseCounter::hasLetterOrDigit(std::string_view w)
{
    for (std::size_t i = 0; i < w.size();) {
        std::size_t length = 1;
        const UChar32 c = decodeAt(w, i, length);
        // Only letters, digits and join characters reach a word from ASCII; a stray byte
        // is no mark: it is read as a character of the word.
        if (c < 0 || (c < 0x80 && isAsciiAlnum(static_cast<char>(c))) ||
            (c >= 0x80 && (u_isalnum(c) || u_hasBinaryProperty(c, UCHAR_ALPHABETIC) ||
                           (U_GET_GC_MASK(c) & U_GC_M_MASK) != 0)))
            return true;
        i += length;
    }
    return false;
}

void PhraseCounter::word(std::string_view w, int slot, bool custom)
{
    if (startsWithOpeningMark(w))
        breakPhrase();
    if (!hasLetterOrDigit(w)) {
        breakPhrase();
        return;
    }
    const int category = slot * 2 + (custom ? 1 : 0);
    if (category != m_category)
        breakPhrase();
    m_category = category;

    std::string &key = m_ring[static_cast<std::size_t>(m_next)];
    if (!m_fold) {
        key.assign(w);
    } else if (isAscii(w)) {
        key.resize(w.size());
        for (std::size_t i = 0; i < w.size(); ++i)
            key[i] = lowerAscii(w[i]);
    } else {
        lowerUtf8(w, key);
    }
    m_ringChars[static_cast<std::size_t>(m_next)] =
        static_cast<std::int64_t>(isAscii(key) ? key.size() : utf8Length(key));
    m_next = (m_next + 1) % m_length;
    if (m_filled < m_length)
        ++m_filled;
    if (m_filled == m_length)
        record(slot, custom);
    if (endsWithClosingMark(w))
        breakPhrase();
}

void PhraseCounter::record(int slot, bool custom)
{
    m_key.clear();
    std::int64_t chars = m_length - 1;
    for (int k = 0; k < m_length; ++k) {
        const auto at = static_cast<std::size_t>((m_next + k) % m_length);
        if (k > 0)
            m_key += ' ';
        m_key += m_ring[at];
        chars += m_ringChars[at];
    }
    chars %= 65536;
    WordStats &stats = m_phrases.findOrAdd(m_key);
    const auto add = [&](int s) {
        const auto i = static_cast<std::size_t>(s);
        addToCell(stats[i].count, 1);
        addToCell(stats[i].chars, chars);
        m_totals[i] += 1;
    };
    add(slot);
    bool shown = m_settings->Collect[static_cast<std::size_t>(slot)] != 0;
    if (custom) {
        add(Custom);
        shown = shown || m_settings->Collect[Custom] != 0;
    }
    if (shown)
        add(Count);
}

std::vector<ListedPhrase> listPhrases(const PhraseCounter &counter, int minCount,
                                      const StopWords *stopWords)
{
    std::vector<ListedPhrase> listed;
    counter.phrases().forEach([&](std::string_view text, const WordStats &stats) {
        if (stats[Count].count < minCount)
            return;
        if (stopWords && !stopWords->empty()) {
            const std::size_t first = text.find(' ');
            const std::size_t last = text.rfind(' ');
            if (stopWords->contains(text.substr(0, first)) ||
                stopWords->contains(text.substr(last + 1)))
                return;
        }
        listed.push_back({text, &stats});
    });
    return listed;
}

} // namespace zumvo
