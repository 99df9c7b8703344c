/*
 * Counts phrases, that is runs of consecutive words, and keeps a count for each category (a slot
 * number doubled, plus one for custom text). begin resets all state. word or asciiWord then folds
 * and hashes each word and puts it in a ring of pending words. resolveWord numbers the oldest
 * pending word through an open-addressed word index and shifts it into a sliding window; once the
 * window holds length() words, record queues the window as a pending phrase. apply finds or adds
 * that phrase in a second open-addressed index and bumps its count. The two queues let prefetches
 * for later entries run while earlier ones are resolved. end drains both queues and sums the
 * totals; counts, text, stats and listPhrases read the results afterwards.
 */
#include "engine/phrasecounter.h"

#include "engine/scanner.h"
#include "engine/stopwords.h"
#include "engine/textutil.h"

#include <algorithm>
#include <cstring>
#include <unicode/uchar.h>

namespace zumvo {

namespace {

// True for non-ASCII code points that end a sentence or a clause; endsWithClosingMark uses this to
// end a phrase after the word that carries one.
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
    // Lead bytes C0 and C1 can only start overlong two-byte forms, so they fall to the reject
    // branch together with stray continuation bytes and F5–FF.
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
    // The sequence runs past the end of w, for example a word ending in E2 80.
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
    // length is set to n only on success, so a caller stepping by length moves past a bad byte one
    // byte at a time.
    length = n;
    return value;
}

// A lower-case tag name of up to 8 letters as one number, its first letter lowest.
constexpr std::uint64_t packName(std::string_view name)
{
    // "em" packs to 0x6D65. A name must be at most 8 bytes to fit; the inline names below are at
    // most 6.
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < name.size(); ++i)
        v |= std::uint64_t{static_cast<unsigned char>(name[i])} << (8 * i);
    return v;
}

} // namespace

// A requested length outside kMinLength..kMaxLength is clamped to the nearest bound.
PhraseCounter::PhraseCounter(int length)
    : m_length(length < kMinLength   ? kMinLength
               : length > kMaxLength ? kMaxLength
                                     : length)
{}

void PhraseCounter::begin(const AnalysisSettings &settings)
{
    m_fold = settings.CaseInsensitive != 0;
    m_filled = 0;
    // -1 matches no category, so the first word queued always starts a new phrase.
    m_category = -1;
    // Category c belongs to slot c / 2 and is custom when c is odd. Each category's Counts marks
    // the count columns that one of its occurrences adds to: its own slot's column, and Custom as
    // well for custom text. Entry 0 marks whether the category is shown. Categories outside
    // Title..Custom stay all zero and add to no total in end().
    for (std::size_t category = 0; category < kCategories; ++category) {
        Counts &once = m_once[category];
        once.fill(0);
        const int slot = static_cast<int>(category / 2);
        if (slot >= Title && slot <= Custom) {
            const bool custom = (category & 1) != 0;
            once[countIndex(slot)] = 1;
            bool shown = settings.Collect[static_cast<std::size_t>(slot)] != 0;
            if (custom) {
                once[countIndex(Custom)] = 1;
                shown = shown || settings.Collect[Custom] != 0;
            }
            once[0] = shown ? 1 : 0;
        }
    }
    m_wordHead = 0;
    m_wordsQueued = 0;
    // The size must stay a power of two, because every probe masks with size - 1; growWords keeps
    // it one by doubling.
    m_wordIndex.assign(1024, WordSlot{0, 0, 0, 0});
    m_wordBytes.clear();
    // The leading 0 lets word n span m_wordStart[n] to m_wordStart[n + 1] in m_wordBytes.
    m_wordStart.assign(1, 0);
    m_wordChars.clear();
    m_indexSize = 1024;
    m_indexMemory = ZeroedMemory(m_indexSize * sizeof(Slot));
    m_index = static_cast<Slot *>(m_indexMemory.data());
    m_records.clear();
    m_mixed.clear();
    m_distinct = 0;
    m_queueHead = 0;
    m_queued = 0;
    m_totals.fill(0);
    m_occurrences.fill(0);
}

std::string_view PhraseCounter::tagName(std::string_view afterLessThan)
{
    // "/b>" gives "b" and "div class" gives "div"; the name is empty when no letter or digit
    // follows.
    std::size_t i = !afterLessThan.empty() && afterLessThan[0] == '/' ? 1 : 0;
    const std::size_t from = i;
    while (i < afterLessThan.size() && isAsciiAlnum(afterLessThan[i]))
        ++i;
    return afterLessThan.substr(from, i - from);
}

bool PhraseCounter::isInlineTag(std::string_view name)
{
    // No inline name is longer than 6 bytes, so longer names are rejected without packing them.
    if (name.empty() || name.size() > 6)
        return false;
    // The name as one number, lower case: a name holds letters and digits only, and 0x20
    // lowers a letter and leaves a digit as it is.
    std::uint64_t v = 0;
    for (std::size_t i = 0; i < name.size(); ++i)
        v |= std::uint64_t{static_cast<unsigned char>(name[i]) | 0x20u} << (8 * i);
    return isInlineName(v);
}

bool PhraseCounter::isInlineName(std::uint64_t v)
{
    switch (v) {
    case packName("a"):
    case packName("b"):
    case packName("i"):
    case packName("em"):
    case packName("strong"):
    case packName("span"):
    case packName("code"):
    case packName("abbr"):
    case packName("small"):
    case packName("sub"):
    case packName("sup"):
    case packName("mark"):
    case packName("u"):
    case packName("s"):
    case packName("font"):
    case packName("q"):
    case packName("cite"):
        return true;
    default:
        return false;
    }
}

bool PhraseCounter::endsWithClosingMark(std::string_view w)
{
    if (w.empty() || static_cast<unsigned char>(w.back()) < 0x80)
        return false;
    // Steps back over at most three continuation bytes to the lead byte. For "x。" (… E3 80 82)
    // start stops on E3; decoding it gives length 3, which ends exactly at w.size().
    std::size_t start = w.size() - 1;
    while (start > 0 && w.size() - start < 4 &&
           (static_cast<unsigned char>(w[start]) & 0xC0) == 0x80)
        --start;
    std::size_t length = 0;
    const UChar32 c = decodeAt(w, start, length);
    return start + length == w.size() && isClosingMark(c);
}

// A word that begins with ¿ or ¡ starts a new phrase, because word sets breakBefore from this
// test.
bool PhraseCounter::startsWithOpeningMark(std::string_view w)
{
    // ¿ and ¡ are C2 BF and C2 A1.
    return w.size() >= 2 && static_cast<unsigned char>(w[0]) == 0xC2 &&
           (static_cast<unsigned char>(w[1]) == 0xBF || static_cast<unsigned char>(w[1]) == 0xA1);
}

// Used only for words holding a byte from 0x80 up, where the 8-byte ASCII test in word can't
// decide. Letters, digits, alphabetic characters and combining marks all count.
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

namespace {

// For 8 ASCII bytes at once: 0x80 in each byte that is an upper-case letter, and in each
// that is a letter or digit. (For a byte from 0x80 up the answers mean nothing.)
struct Bytes8
{
    std::uint64_t upper;
    std::uint64_t alnum;
};
Bytes8 asciiKinds(std::uint64_t chunk)
{
    constexpr std::uint64_t kHigh = 0x8080808080808080u;
    // The top bit of each byte is cleared so the range tests see 7-bit values; a byte from 0x80 up
    // is therefore judged by its low 7 bits, which is why its answers mean nothing.
    const std::uint64_t x = chunk & ~kHigh;
    const std::uint64_t upper = WordTable::asciiBytesIn(x, 'A', 'Z');
    const std::uint64_t lower = WordTable::asciiBytesIn(x, 'a', 'z');
    const std::uint64_t digit = WordTable::asciiBytesIn(x, '0', '9');
    return {upper, upper | lower | digit};
}

// The bytes from i to the end of a word (1 to 7 of them) as one number, the first lowest,
// read in at most two loads that stay inside the word.
std::uint64_t loadTail(const char *w, std::size_t i, std::size_t size)
{
    // Size 11 with i = 8 loads bytes 3–10 and shifts right by 40, leaving bytes 8–10 lowest. With
    // rest 5 the two 4-byte loads overlap by three bytes; since those bytes are the same, the OR
    // keeps them intact. Bytes past the word come out zero.
    const std::size_t rest = size - i;
    if (size >= 8) {
        std::uint64_t last;
        std::memcpy(&last, w + size - 8, 8);
        return last >> (8 * (8 - rest));
    }
    const char *s = w + i;
    if (rest >= 4) {
        std::uint32_t lo;
        std::uint32_t hi;
        std::memcpy(&lo, s, 4);
        std::memcpy(&hi, s + rest - 4, 4);
        return lo | (std::uint64_t{hi} << (8 * (rest - 4)));
    }
    if (rest >= 2) {
        std::uint16_t lo;
        std::uint16_t hi;
        std::memcpy(&lo, s, 2);
        std::memcpy(&hi, s + rest - 2, 2);
        return lo | (std::uint64_t{hi} << (8 * (rest - 2)));
    }
    return static_cast<unsigned char>(s[0]);
}

} // namespace

bool PhraseCounter::isInlineTagAt(std::string_view afterLessThan)
{
    const std::size_t from = !afterLessThan.empty() && afterLessThan[0] == '/' ? 1 : 0;
    // Fewer than 8 bytes remain, so a full 8-byte load would read past the view; the byte-by-byte
    // path is used instead.
    if (afterLessThan.size() - from < 8)
        return isInlineTag(tagName(afterLessThan));
    // The name's bytes are the letters and digits before the first other byte of these 8.
    std::uint64_t chunk;
    std::memcpy(&chunk, afterLessThan.data() + from, 8);
    // alnum & ~chunk keeps the marks of ASCII letters and digits and drops those of high bytes.
    // Inverting and masking then leaves 0x80 in each byte that ends the name: for "b>......" the
    // lowest such bit is 15, so the length is 1.
    const std::uint64_t other = ~(asciiKinds(chunk).alnum & ~chunk) & 0x8080808080808080u;
    if (other == 0)
        return false; // a name of 8 or more
    const auto length = static_cast<unsigned>(__builtin_ctzll(other)) / 8;
    if (length == 0)
        return false;
    const std::uint64_t mask = (std::uint64_t{1} << (8 * length)) - 1;
    // OR-ing 0x20 lowers the letters, and the mask drops the bytes after the name, which gives the
    // same number packName produces.
    return isInlineName((chunk | 0x2020202020202020u) & mask);
}

namespace {

// The prefix is the key's first 8 bytes, zero-padded when the key is shorter, which is the same
// form word stores for an ASCII key.
std::uint64_t wordHash(std::string_view key, std::uint64_t *prefix = nullptr)
{
    if (prefix) {
        *prefix = 0;
        std::memcpy(prefix, key.data(), std::min<std::size_t>(key.size(), 8));
    }
    return WordTable::keyHash(key);
}

// Hash bits 16–31 serve as a cheap filter that is checked before any word text is compared.
std::uint16_t wordTag(std::uint64_t hash)
{
    return static_cast<std::uint16_t>(hash >> 16);
}

// Lengths are capped at 65535; longer words share 0xFFFF in the slot and are told apart by their
// stored text.
std::uint16_t slotLength(std::size_t length)
{
    return static_cast<std::uint16_t>(std::min<std::size_t>(length, 0xFFFF));
}

} // namespace

// Slots hold only a 16-bit tag, not the full hash, so each word's hash is computed again from its
// stored text.
void PhraseCounter::growWords()
{
    std::vector<WordSlot> index(m_wordIndex.size() * 2, WordSlot{0, 0, 0, 0});
    const std::size_t mask = index.size() - 1;
    for (const WordSlot &slot : m_wordIndex) {
        if (slot.numberPlusOne == 0)
            continue;
        const std::size_t n = slot.numberPlusOne - 1;
        const std::string_view text =
            std::string_view(m_wordBytes)
                .substr(m_wordStart[n], m_wordStart[n + 1] - m_wordStart[n]);
        std::size_t at = wordHash(text) & mask;
        while (index[at].numberPlusOne != 0)
            at = (at + 1) & mask;
        index[at] = slot;
    }
    m_wordIndex.swap(index);
}

[[gnu::always_inline]] inline std::uint32_t
PhraseCounter::wordNumber(std::string_view key, std::uint64_t hash, std::uint64_t prefix)
{
    const std::size_t mask = m_wordIndex.size() - 1;
    const std::uint16_t length = slotLength(key.size());
    const std::uint16_t tag = wordTag(hash);
    std::size_t at = hash & mask;
    for (;; at = (at + 1) & mask) {
        const WordSlot &slot = m_wordIndex[at];
        if (slot.numberPlusOne == 0)
            break;
        // A slot matches only when tag, capped length and 8-byte prefix all agree.
        if (slot.tag != tag || slot.length != length || slot.prefix != prefix)
            continue;
        const std::uint32_t n = slot.numberPlusOne - 1;
        // A key of up to 8 bytes lies entirely in the prefix, zero padding included, so equal
        // prefixes and lengths already mean equal words.
        if (key.size() <= 8)
            return n;
        // The first 8 bytes are covered by the prefix, so only the exact stored length and the
        // remaining bytes are compared.
        const std::size_t from = m_wordStart[n];
        if (m_wordStart[n + 1] - from == key.size() &&
            std::memcmp(m_wordBytes.data() + from + 8, key.data() + 8, key.size() - 8) == 0)
            return n;
    }
    // The probe stopped on an empty slot, which is where a new word is placed.
    return addWord(key, at, tag, prefix);
}

[[gnu::noinline]] std::uint32_t PhraseCounter::addWord(std::string_view key, std::size_t at,
                                                       std::uint16_t tag, std::uint64_t prefix)
{
    // A new word: numbered in the order first seen, its text kept for the reports.
    const auto n = static_cast<std::uint32_t>(m_wordChars.size());
    // Numbers start at 0 and are stored plus one, so a zero slot means empty.
    m_wordIndex[at] = WordSlot{n + 1, slotLength(key.size()), tag, prefix};
    m_wordBytes += key;
    m_wordStart.push_back(m_wordBytes.size());
    // The character count, not the byte count, is kept for the lengths that stats reports.
    m_wordChars.push_back(static_cast<std::uint32_t>(isAscii(key) ? key.size() : utf8Length(key)));
    // The index grows once the words fill more than half its slots.
    if (m_wordChars.size() * 2 > m_wordIndex.size())
        growWords();
    return n;
}

void PhraseCounter::word(std::string_view w, int slot, bool custom)
{
    // When the ring is full, the oldest word is resolved first to free its place.
    if (m_wordsQueued == kWordQueue)
        resolveWord();
    PendingWord &p = m_wordQueue[(m_wordHead + m_wordsQueued) & (kWordQueue - 1)];
    bool breakBefore = false;
    bool breakAfter = false;
    // An ASCII word is folded, hashed and its letters and digits found in one pass, 8
    // bytes at a time; the key is rounded up to 8 bytes so each 8 are stored at once.
    const std::size_t size = w.size();
    // An 11-byte word gets a 16-byte key. The tail chunk is zero-padded, so bytes past size are 0.
    p.key.resize((size + 7) & ~std::size_t{7});
    p.size = size;
    char *key = p.key.data();
    const bool fold = m_fold;
    std::uint64_t high = 0;
    std::uint64_t alnum = 0;
    WordTable::KeyHasher hasher;
    std::uint64_t prefix = 0;
    const auto take = [&](std::uint64_t chunk, std::size_t i) {
        const Bytes8 kinds = asciiKinds(chunk);
        high |= chunk;
        alnum |= kinds.alnum;
        if (fold)
            chunk |= kinds.upper >> 2; // 0x80 >> 2: the 0x20 that lowers a letter
        hasher.add(chunk);
        if (i == 0)
            prefix = chunk;
        return chunk;
    };
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t chunk;
        std::memcpy(&chunk, w.data() + i, 8);
        chunk = take(chunk, i);
        std::memcpy(key + i, &chunk, 8);
    }
    if (i < size) {
        const std::uint64_t chunk = take(loadTail(w.data(), i, size), i);
        std::memcpy(key + i, &chunk, 8);
    }
    std::uint64_t hash = hasher.finish(size);
    // The word holds a byte from 0x80 up, so the ASCII letter test is replaced by
    // hasLetterOrDigit. When folding, p.key is rewritten to the lowered text, so its size, hash
    // and prefix are taken again from it.
    if ((high & 0x8080808080808080u) != 0) {
        breakBefore = startsWithOpeningMark(w);
        alnum = hasLetterOrDigit(w) ? 1 : 0;
        breakAfter = endsWithClosingMark(w);
        if (fold) {
            lowerUtf8(w, p.key);
            p.size = p.key.size();
            hash = wordHash(p.key, &prefix);
        }
    }
    // A word with no letter or digit, such as a lone join character, is not counted, and it ends
    // the phrase in progress.
    if (alnum == 0) {
        breakPhrase();
        return;
    }
    queueWord(p, hash, prefix, slot, custom, breakBefore, breakAfter);
}

// Takes an ASCII word whose bytes the caller already holds in two 8-byte chunks, together with its
// hash. key1 is read only when size is above 8. Such a word carries no break marks.
void PhraseCounter::asciiWord(std::uint64_t key0, std::uint64_t key1, std::size_t size,
                              std::uint32_t hash, int slot, bool custom)
{
    if (asciiKinds(key0).alnum == 0 && (size <= 8 || asciiKinds(key1).alnum == 0)) {
        breakPhrase();
        return;
    }
    if (m_wordsQueued == kWordQueue)
        resolveWord();
    PendingWord &p = m_wordQueue[(m_wordHead + m_wordsQueued) & (kWordQueue - 1)];
    p.key.resize(size > 8 ? 16 : 8);
    std::memcpy(p.key.data(), &key0, 8);
    if (size > 8)
        std::memcpy(p.key.data() + 8, &key1, 8);
    p.size = size;
    queueWord(p, hash, key0, slot, custom, false, false);
}

[[gnu::always_inline]] inline void PhraseCounter::queueWord(PendingWord &p, std::uint64_t hash,
                                                            std::uint64_t prefix, int slot,
                                                            bool custom, bool breakBefore,
                                                            bool breakAfter)
{
    const int category = slot * 2 + (custom ? 1 : 0);
    // A phrase never spans two categories: a change of slot or of custom text starts a new one.
    if (category != m_category)
        breakBefore = true;
    m_category = category;
    p.hash = hash;
    p.prefix = prefix;
    p.slot = slot;
    p.custom = custom;
    p.breakBefore = breakBefore;
    p.breakAfter = breakAfter;
    ++m_wordsQueued;
    const std::size_t mask = m_wordIndex.size() - 1;
    // The word is resolved kWordQueue words later, by which time its first probe slot should be in
    // cache.
    __builtin_prefetch(&m_wordIndex[p.hash & mask]);
    // A long word met before is compared with its text: once its slot is at hand, fetch
    // where the text lies, and then the text.
    const auto longWordSeen = [&](std::size_t behind) -> const WordSlot * {
        if (m_wordsQueued <= behind)
            return nullptr;
        const PendingWord &earlier =
            m_wordQueue[(m_wordHead + m_wordsQueued - 1 - behind) & (kWordQueue - 1)];
        if (earlier.size <= 8)
            return nullptr;
        const WordSlot &found = m_wordIndex[earlier.hash & mask];
        return found.numberPlusOne != 0 && found.tag == wordTag(earlier.hash) ? &found : nullptr;
    };
    // These fetches are only hints. The slot read is the word's first probe position, which may
    // hold another word, and a wrong guess costs only the fetch.
    if (const WordSlot *found = longWordSeen(kWordQueue / 2))
        __builtin_prefetch(&m_wordStart[found->numberPlusOne - 1]);
    if (const WordSlot *found = longWordSeen(kWordQueue * 3 / 4))
        __builtin_prefetch(m_wordBytes.data() + m_wordStart[found->numberPlusOne - 1]);
}

[[gnu::always_inline]] inline void PhraseCounter::resolveWord()
{
    PendingWord &p = m_wordQueue[m_wordHead];
    m_wordHead = (m_wordHead + 1) & (kWordQueue - 1);
    --m_wordsQueued;
    // Restarting the fill count drops the window's older words from the next phrase.
    if (p.breakBefore)
        m_filled = 0;
    // The window is the ring's last length() numbers, oldest first.
    for (std::size_t k = 0; k + 1 < kMaxLength; ++k)
        m_ring[k] = m_ring[k + 1];
    m_ring[kMaxLength - 1] = wordNumber(std::string_view(p.key.data(), p.size), p.hash, p.prefix);
    if (m_filled < m_length)
        ++m_filled;
    // Once the window is full, each further word completes one phrase: with length 3, the words A
    // B C D give ABC and BCD. The last word's category is the phrase's, since a change of category
    // empties the window.
    if (m_filled == m_length) {
        switch (m_length) {
        case 2:
            record<2>(p.slot, p.custom);
            break;
        case 3:
            record<3>(p.slot, p.custom);
            break;
        case 4:
            record<4>(p.slot, p.custom);
            break;
        default:
            record<5>(p.slot, p.custom);
            break;
        }
    }
    // A word ending a sentence closes its phrase, so the next word starts afresh.
    if (p.breakAfter)
        m_filled = 0;
}

// Phrase slots keep their full 32-bit hash, so they are placed again without reading the records.
// m_index must be updated to point into the new memory.
void PhraseCounter::grow()
{
    const std::size_t size = m_indexSize * 2;
    ZeroedMemory memory(size * sizeof(Slot));
    auto *index = static_cast<Slot *>(memory.data());
    const std::size_t mask = size - 1;
    for (std::size_t i = 0; i < m_indexSize; ++i) {
        const Slot slot = m_index[i];
        if (slot.phrasePlusOne == 0)
            continue;
        std::size_t at = slot.hash & mask;
        while (index[at].phrasePlusOne != 0)
            at = (at + 1) & mask;
        index[at] = slot;
    }
    m_indexMemory = std::move(memory);
    m_index = index;
    m_indexSize = size;
}

template <std::size_t N>
[[gnu::always_inline]] inline void PhraseCounter::record(int slot, bool custom)
{
    static_assert(N >= kMinLength && N <= kMaxLength);
    // When the phrase queue is full, its oldest entry is applied first.
    if (m_queued == kQueue)
        apply<N>();
    Pending &p = m_queue[(m_queueHead + m_queued) % kQueue];
    // The window's words, oldest first, and their hash: each number times its place's
    // odd constant (the products do not wait for one another), then one mix.
    static constexpr std::array<std::uint64_t, kMaxLength> kPlace{
        0x9E3779B97F4A7C15u, 0xBF58476D1CE4E5B9u, 0x94D049BB133111EBu, 0xD6E8FEB86659FD93u,
        0xC2B2AE3D27D4EB4Fu};
    std::uint64_t h = 0;
    constexpr std::size_t n = N;
    const std::uint32_t *window = m_ring.data() + kMaxLength - n;
    for (std::size_t k = 0; k < n; ++k) {
        p.key[k] = window[k];
        // Adding 1 makes word number 0 still change the hash.
        h += (std::uint64_t{window[k]} + 1) * kPlace[k];
    }
    h ^= h >> 31;
    h *= 0xFF51AFD7ED558CCDu;
    // The hash is folded to 32 bits, the width Slot and Pending keep.
    p.hash = static_cast<std::uint32_t>(h ^ (h >> 32));
    p.category = static_cast<std::uint32_t>(slot * 2 + (custom ? 1 : 0));
    ++m_queued;
    const std::size_t mask = m_indexSize - 1;
    __builtin_prefetch(&m_index[p.hash & mask]);
    if (m_queued > kQueue / 2) {
        // Its slot is at hand by now: fetch the record it points to.
        const Pending &half = m_queue[(m_queueHead + m_queued - 1 - kQueue / 2) % kQueue];
        const Slot found = m_index[half.hash & mask];
        if (found.phrasePlusOne != 0)
            __builtin_prefetch(recordOf(found.phrasePlusOne - 1));
    }
    if (m_queued > kQueue * 3 / 4) {
        // And its record by now: a phrase met in several categories has its counts aside.
        const Pending &later = m_queue[(m_queueHead + m_queued - 1 - kQueue * 3 / 4) % kQueue];
        const Slot found = m_index[later.hash & mask];
        if (found.phrasePlusOne != 0) {
            const std::uint32_t state = recordOf(found.phrasePlusOne - 1)[n];
            if ((state & kMixed) != 0)
                __builtin_prefetch(&m_mixed[state & ~kMixed]);
        }
    }
}

void PhraseCounter::end()
{
    // Words are drained first, because resolving them can queue more phrases.
    while (m_wordsQueued > 0)
        resolveWord();
    while (m_queued > 0) {
        switch (m_length) {
        case 2:
            apply<2>();
            break;
        case 3:
            apply<3>();
            break;
        case 4:
            apply<4>();
            break;
        default:
            apply<5>();
            break;
        }
    }
    m_totals.fill(0);
    // Each occurrence in a category adds to every count column that the category's Counts marks.
    // Percent is left out because it is not a count.
    for (std::size_t category = 0; category < kCategories; ++category)
        for (int s = Count; s < kSlotCount; ++s)
            if (s != Percent)
                m_totals[static_cast<std::size_t>(s)] +=
                    m_occurrences[category] * m_once[category][countIndex(s)];
}

template <std::size_t N>
[[gnu::always_inline]] inline void PhraseCounter::apply()
{
    const Pending &p = m_queue[m_queueHead];
    m_queueHead = (m_queueHead + 1) % kQueue;
    --m_queued;
    const auto &key = p.key;
    const std::uint32_t hash = p.hash;
    const std::uint32_t here = p.category;
    constexpr std::size_t n = N;
    const std::size_t mask = m_indexSize - 1;
    std::uint32_t *record = nullptr;
    // Linear probing until a matching phrase or an empty slot is found; the load limit in
    // addPhrase keeps an empty slot reachable.
    for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
        const Slot found = m_index[at];
        if (found.phrasePlusOne == 0) {
            record = addPhrase(key, hash, here, at);
            break;
        }
        // A different stored hash rules the phrase out without reading its record.
        if (found.hash != hash)
            continue;
        std::uint32_t *candidate = recordOf(found.phrasePlusOne - 1);
        // A plain loop: the words are few, and a call into the C library costs more.
        std::uint32_t differ = 0;
        for (std::size_t k = 0; k < n; ++k)
            differ |= key[k] ^ candidate[k];
        if (differ == 0) {
            record = candidate;
            break;
        }
    }
    // The word after the phrase's words holds its state. Without kMixed, the low kCategoryBits
    // hold the single category and the bits above hold the count. With kMixed, the rest is an
    // index into m_mixed.
    std::uint32_t &state = record[n];
    // Below kMixed - kOneOccurrence the count has room for one more.
    if ((state & kCategoryMask) == here && state < kMixed - kOneOccurrence) [[likely]]
        state += kOneOccurrence;
    else
        addOccurrence(state, here);
    // Per-category occurrences, which end turns into column totals.
    ++m_occurrences[here];
}

[[gnu::noinline]] std::uint32_t *
PhraseCounter::addPhrase(const std::array<std::uint32_t, kMaxLength> &key, std::uint32_t hash,
                         std::uint32_t category, std::size_t at)
{
    const std::size_t phrase = m_distinct++;
    // Records are allocated kChunk phrases at a time, each stride() words long, so records already
    // placed never move.
    if ((phrase & (kChunk - 1)) == 0)
        m_records.push_back(std::make_unique_for_overwrite<std::uint32_t[]>(kChunk * stride()));
    std::uint32_t *record = recordOf(phrase);
    const auto n = static_cast<std::size_t>(m_length);
    std::copy(key.begin(), key.begin() + static_cast<std::ptrdiff_t>(n), record);
    // The record starts with a count of 0; apply then adds the first occurrence.
    record[n] = category; // no occurrence yet
    m_index[at] = {hash, static_cast<std::uint32_t>(phrase + 1)};
    // With 1024 slots, the index grows when the 769th phrase is added.
    if (m_distinct * 4 > m_indexSize * 3) // linear probing stays short up to 3/4
        grow();
    return record;
}

[[gnu::noinline]] void PhraseCounter::addOccurrence(std::uint32_t &state, std::uint32_t category)
{
    // The first time a phrase meets a second category or fills its count, its single-category
    // count moves into a Counts in m_mixed, and the state then points there.
    if ((state & kMixed) == 0) {
        m_mixed.push_back(Counts{});
        addCategory(m_mixed.back(), state & kCategoryMask, state >> kCategoryBits);
        state = kMixed | static_cast<std::uint32_t>(m_mixed.size() - 1);
    }
    addCategory(m_mixed[state & ~kMixed], category, 1);
}

PhraseCounter::Counts PhraseCounter::counts(std::size_t phrase) const
{
    // A single-category state is expanded into a fresh Counts; a mixed one is copied from m_mixed.
    const std::uint32_t state = recordOf(phrase)[m_length];
    if ((state & kMixed) != 0)
        return m_mixed[state & ~kMixed];
    Counts out{};
    addCategory(out, state & kCategoryMask, state >> kCategoryBits);
    return out;
}

std::string PhraseCounter::text(std::size_t phrase) const
{
    std::string out;
    const std::uint32_t *w = words(phrase);
    for (int k = 0; k < m_length; ++k) {
        if (k > 0)
            out += ' ';
        // Words appear in their stored form, so they are lower-cased when folding was on.
        out += wordText(w[k]);
    }
    return out;
}

WordStats PhraseCounter::stats(std::size_t phrase) const
{
    const std::uint32_t *w = words(phrase);
    // Word characters plus one space between each pair: "red car" gives 3 + 3 + 1 = 7.
    std::int64_t chars = m_length - 1;
    for (int k = 0; k < m_length; ++k)
        chars += m_wordChars[w[k]];
    chars %= 65536;
    WordStats out{};
    const Counts all = counts(phrase);
    for (int s = Count; s < kSlotCount; ++s) {
        if (s == Percent)
            continue;
        // Each column's character total is its count times the phrase's length, multiplied in
        // 32-bit unsigned.
        const auto n = static_cast<std::int32_t>(all[countIndex(s)]);
        out[static_cast<std::size_t>(s)].count = n;
        out[static_cast<std::size_t>(s)].chars = static_cast<std::int32_t>(
            static_cast<std::uint32_t>(n) * static_cast<std::uint32_t>(chars));
    }
    return out;
}

std::size_t PhraseCounter::memoryUsed() const
{
    // Counts reserved capacity, and full record chunks even when they are partly used.
    return m_indexSize * sizeof(Slot) + m_mixed.capacity() * sizeof(Counts) +
           m_records.size() * kChunk * stride() * sizeof(std::uint32_t) +
           m_wordIndex.capacity() * sizeof(WordSlot) + m_wordBytes.capacity() +
           m_wordStart.capacity() * sizeof(std::size_t) +
           m_wordChars.capacity() * sizeof(std::uint32_t);
}

std::vector<std::uint32_t> listPhrases(const PhraseCounter &counter, int minCount,
                                       const StopWords *stopWords)
{
    // Whether each word is a stop word, found once: -1 not looked up yet.
    std::vector<signed char> stop;
    // With no stop words, stop stays empty and isStop answers false without looking anything up.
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
        // Only the first and last words are tested, so stop words may appear inside a listed
        // phrase. Phrase numbers are listed in the order the phrases were first met.
        if (isStop(w[0]) || isStop(w[last]))
            continue;
        listed.push_back(static_cast<std::uint32_t>(p));
    }
    return listed;
}

} // namespace zumvo
