#include "engine/phrasecounter.h"

#include "engine/scanner.h"
#include "engine/stopwords.h"
#include "engine/textutil.h"

#include <algorithm>
#include <cstring>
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
    m_words.clear();
    m_wordBytes.clear();
    m_wordStart.assign(1, 0);
    m_wordChars.clear();
    m_index.assign(1024, Slot{0, 0});
    m_records.clear();
    m_mixed.clear();
    m_distinct = 0;
    m_queueHead = 0;
    m_queued = 0;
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

std::uint32_t PhraseCounter::wordNumber(std::string_view key)
{
    if (m_padded.size() < key.size() + WordTable::kKeySlack)
        m_padded.resize(key.size() + WordTable::kKeySlack + 64);
    std::memcpy(m_padded.data(), key.data(), key.size());
    std::memset(m_padded.data() + key.size(), 0, WordTable::kKeySlack);
    const std::string_view padded(m_padded.data(), key.size());
    WordStats &entry = m_words.findOrAddPadded(padded, WordTable::keyHash(padded));
    if (entry[Word].count == 0) {
        // A new word: numbered in the order first seen, its text kept for the reports.
        entry[Word].count = static_cast<std::int32_t>(m_wordChars.size() + 1);
        m_wordBytes += key;
        m_wordStart.push_back(m_wordBytes.size());
        m_wordChars.push_back(
            static_cast<std::uint32_t>(isAscii(key) ? key.size() : utf8Length(key)));
    }
    return static_cast<std::uint32_t>(entry[Word].count - 1);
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

    if (!m_fold) {
        m_key.assign(w);
    } else if (isAscii(w)) {
        m_key.resize(w.size());
        for (std::size_t i = 0; i < w.size(); ++i)
            m_key[i] = lowerAscii(w[i]);
    } else {
        lowerUtf8(w, m_key);
    }
    m_ring[static_cast<std::size_t>(m_next)] = wordNumber(m_key);
    m_next = (m_next + 1) % m_length;
    if (m_filled < m_length)
        ++m_filled;
    if (m_filled == m_length)
        record(slot, custom);
    if (endsWithClosingMark(w))
        breakPhrase();
}

void PhraseCounter::grow()
{
    std::vector<Slot> index(m_index.size() * 2, Slot{0, 0});
    const std::size_t mask = index.size() - 1;
    for (const Slot &slot : m_index) {
        if (slot.phrasePlusOne == 0)
            continue;
        std::size_t at = slot.hash & mask;
        while (index[at].phrasePlusOne != 0)
            at = (at + 1) & mask;
        index[at] = slot;
    }
    m_index.swap(index);
}

void PhraseCounter::record(int slot, bool custom)
{
    if (m_queued == kQueue)
        apply();
    Pending &p = m_queue[(m_queueHead + m_queued) % kQueue];
    // The window's words, oldest first, and their hash.
    std::uint64_t h = 0x243F6A8885A308D3u;
    const auto n = static_cast<std::size_t>(m_length);
    for (std::size_t k = 0; k < n; ++k) {
        p.key[k] = m_ring[(static_cast<std::size_t>(m_next) + k) % n];
        h = (h ^ p.key[k]) * 0x9E3779B97F4A7C15u;
        h ^= h >> 29;
    }
    p.hash = static_cast<std::uint32_t>(h ^ (h >> 32));
    p.slot = slot;
    p.custom = custom;
    ++m_queued;
    const std::size_t mask = m_index.size() - 1;
    __builtin_prefetch(&m_index[p.hash & mask]);
    if (m_queued > kQueue / 2) {
        // Its slot is at hand by now: fetch the record it points to.
        const Pending &half = m_queue[(m_queueHead + m_queued - 1 - kQueue / 2) % kQueue];
        const Slot found = m_index[half.hash & mask];
        if (found.phrasePlusOne != 0)
            __builtin_prefetch(recordOf(found.phrasePlusOne - 1));
    }
}

void PhraseCounter::end()
{
    while (m_queued > 0)
        apply();
}

void PhraseCounter::apply()
{
    const Pending &p = m_queue[m_queueHead];
    m_queueHead = (m_queueHead + 1) % kQueue;
    --m_queued;
    const auto &key = p.key;
    const std::uint32_t hash = p.hash;
    const int slot = p.slot;
    const bool custom = p.custom;
    const auto n = static_cast<std::size_t>(m_length);
    const std::size_t mask = m_index.size() - 1;
    std::uint32_t *record = nullptr;
    std::size_t phrase = 0;
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot found = m_index[at];
        if (found.phrasePlusOne == 0) {
            phrase = m_distinct++;
            if ((phrase & (kChunk - 1)) == 0)
                m_records.push_back(std::make_unique<std::uint32_t[]>(kChunk * stride()));
            record = recordOf(phrase);
            std::copy(key.begin(), key.begin() + static_cast<std::ptrdiff_t>(n), record);
            record[n + 1] = static_cast<std::uint32_t>(slot * 2 + (custom ? 1 : 0));
            m_index[at] = {hash, static_cast<std::uint32_t>(phrase + 1)};
            if (m_distinct * 4 > m_index.size() * 3) // linear probing stays short up to 3/4
                grow();
            break;
        }
        if (found.hash != hash)
            continue;
        std::uint32_t *candidate = recordOf(found.phrasePlusOne - 1);
        // A plain loop: the words are few, and a call into the C library costs more.
        std::uint32_t differ = 0;
        for (std::size_t k = 0; k < n; ++k)
            differ |= key[k] ^ candidate[k];
        if (differ == 0) {
            record = candidate;
            phrase = found.phrasePlusOne - 1;
            break;
        }
    }
    std::uint32_t *occurrences = record + n;
    std::uint32_t &category = record[n + 1];
    const std::uint32_t here = static_cast<std::uint32_t>(slot * 2 + (custom ? 1 : 0));
    if (category == here) {
        occurrences[0] += 1;
    } else {
        Counts &mixed = m_mixed[static_cast<std::uint32_t>(phrase)];
        if (category != kMixed) {
            addCategory(mixed, category, occurrences[0]);
            category = kMixed;
        }
        addCategory(mixed, here, 1);
    }
    Counts once{};
    addCategory(once, here, 1);
    for (int s = Count; s < kSlotCount; ++s)
        if (s != Percent)
            m_totals[static_cast<std::size_t>(s)] += once[countIndex(s)];
}

void PhraseCounter::addCategory(Counts &counts, std::uint32_t category, std::uint32_t n) const
{
    const int slot = static_cast<int>(category / 2);
    const bool custom = (category & 1) != 0;
    counts[countIndex(slot)] += n;
    bool shown = m_settings->Collect[static_cast<std::size_t>(slot)] != 0;
    if (custom) {
        counts[countIndex(Custom)] += n;
        shown = shown || m_settings->Collect[Custom] != 0;
    }
    if (shown)
        counts[0] += n;
}

PhraseCounter::Counts PhraseCounter::counts(std::size_t phrase) const
{
    const std::uint32_t *record = recordOf(phrase) + m_length;
    if (record[1] == kMixed)
        return m_mixed.at(static_cast<std::uint32_t>(phrase));
    Counts out{};
    addCategory(out, record[1], record[0]);
    return out;
}

std::string PhraseCounter::text(std::size_t phrase) const
{
    std::string out;
    const std::uint32_t *w = words(phrase);
    for (int k = 0; k < m_length; ++k) {
        if (k > 0)
            out += ' ';
        out += wordText(w[k]);
    }
    return out;
}

WordStats PhraseCounter::stats(std::size_t phrase) const
{
    const std::uint32_t *w = words(phrase);
    std::int64_t chars = m_length - 1;
    for (int k = 0; k < m_length; ++k)
        chars += m_wordChars[w[k]];
    chars %= 65536;
    WordStats out{};
    const Counts all = counts(phrase);
    for (int s = Count; s < kSlotCount; ++s) {
        if (s == Percent)
            continue;
        const auto n = static_cast<std::int32_t>(all[countIndex(s)]);
        out[static_cast<std::size_t>(s)].count = n;
        out[static_cast<std::size_t>(s)].chars = static_cast<std::int32_t>(
            static_cast<std::uint32_t>(n) * static_cast<std::uint32_t>(chars));
    }
    return out;
}

std::size_t PhraseCounter::memoryUsed() const
{
    return m_index.capacity() * sizeof(Slot) + m_mixed.size() * (sizeof(Counts) + 32) +
           m_records.size() * kChunk * stride() * sizeof(std::uint32_t) + m_wordBytes.capacity() +
           m_wordStart.capacity() * sizeof(std::size_t) +
           m_wordChars.capacity() * sizeof(std::uint32_t) + m_words.size() * 128;
}

std::vector<std::uint32_t> listPhrases(const PhraseCounter &counter, int minCount,
                                       const StopWords *stopWords)
{
    // Whether each word is a stop word, found once: -1 not looked up yet.
    std::vector<signed char> stop;
    if (stopWords && !stopWords->empty())
        stop.assign(counter.wordCount(), -1);
    const auto isStop = [&](std::uint32_t word) {
        if (stop.empty())
            return false;
        signed char &known = stop[word];
        if (known < 0)
            known = stopWords->contains(counter.wordText(word)) ? 1 : 0;
        return known == 1;
    };
    std::vector<std::uint32_t> listed;
    const std::size_t last = static_cast<std::size_t>(counter.length() - 1);
    for (std::size_t p = 0; p < counter.distinct(); ++p) {
        if (counter.count(p) < minCount)
            continue;
        const std::uint32_t *w = counter.words(p);
        if (isStop(w[0]) || isStop(w[last]))
            continue;
        listed.push_back(static_cast<std::uint32_t>(p));
    }
    return listed;
}

} // namespace zumvo
