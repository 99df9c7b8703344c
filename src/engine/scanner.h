#pragma once

// The document scanner: the state of one analysis, walked byte by byte. Internal to the
// engine.
#include "engine/documentreader.h"
#include "engine/markermatcher.h"
#include "engine/phrasecounter.h"
#include "engine/textutil.h"
#include "engine/wordrezidaro.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace zumvo {

enum CharKind : unsigned char { Separator, WordChar, LessThan, GreaterThan, Quote, Ampersand };

inline bool isAsciiAlnum(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
inline char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
}
inline bool isMetaSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
inline bool isLinkSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

inline constexpr std::uint64_t kOnes = 0x0101010101010101u;
// The top bit of each zero byte of x; bits above the first such byte may be wrong.
inline std::uint64_t zeroBytes(std::uint64_t x)
{
    return (x - kOnes) & ~x & (kOnes * 0x80);
}

// The regions that choose the slot a word counts in. Eight flags in eight bytes, so that
// the choice is one lookup (Scan::slot) instead of a test per flag at every word.
struct RegionFlags
{
    bool InTitle = false;
    bool InHeader = false;
    bool InComment = false;
    bool InDadaravs = false;
    bool InDescription = false;
    bool InLinkTarget = false;
    bool InLinkText = false;
    bool InAlternate = false;

    // The slot a word counts in now, and whether it counts in the totals too.
    constexpr int slotByTests(bool &toTotal) const
    {
        toTotal = true;
        if (InAlternate)
            return Alternate;
        if (InLinkTarget)
            return Link;
        if (InTitle)
            return Title;
        if (InDadaravs)
            return MetaDadarav;
        if (InDescription)
            return Description;
        if (InComment)
            return Comment;
        if (InLinkText) {
            toTotal = !InHeader;
            return LinkText;
        }
        if (InHeader)
            return Header;
        return Body;
    }

    // The flags as one number from 0 to 255: bit i is the flag in byte i.
    std::uint32_t key() const
    {
        std::uint64_t x = 0;
        std::memcpy(&x, this, 8);
        // Each byte is 0 or 1; the product gathers byte i's bit into bit 56 + i.
        return static_cast<std::uint32_t>((x * 0x0102040810204080u) >> 56);
    }
};
static_assert(sizeof(RegionFlags) == 8 && std::is_trivially_copyable_v<RegionFlags>);

// slotByTests of every RegionFlags::key: the slot, and 0x80 when the word counts in the
// totals too.
inline constexpr std::array<std::uint8_t, 256> kSlotOfRegions = [] {
    std::array<std::uint8_t, 256> table{};
    for (int k = 0; k < 256; ++k) {
        RegionFlags f;
        bool *const flags[8] = {&f.InTitle,       &f.InHeader,     &f.InComment,  &f.InDadaravs,
                                &f.InDescription, &f.InLinkTarget, &f.InLinkText, &f.InAlternate};
        for (int i = 0; i < 8; ++i)
            *flags[i] = ((k >> i) & 1) != 0;
        bool toTotal = true;
        const int slot = f.slotByTests(toTotal);
        table[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(slot | (toTotal ? 0x80 : 0));
    }
    return table;
}();

// The scanner state of one analysis.
struct CWordRezidaro::Scan : RegionFlags
{
    CWordRezidaro &r;
    AnalysisSettings &settings;
    const char *text = nullptr;
    std::size_t end = 0;
    std::size_t pos = 0;

    bool InTag = false;
    bool InScript = false;
    bool InCustom = false;

    std::size_t MarkPos = 0;
    bool markCounted = true; // the cursor counts from MarkPos
    std::uint16_t MarkWordCount = 0;

    std::string &CurrentWord;
    std::string &AttributeWord;

    std::array<CharKind, 256> kind{};
    std::array<bool, 256> runByte{};   // word bytes that may be taken in bulk
    std::array<bool, 256> plainByte{}; // separators whose step only commits the word
    // Bytes whose step commits the word before anything else (outside a link target, where
    // a tag's step leaves the word open): a whole word in the text before one is committed
    // from there, and the byte then takes its step.
    std::array<bool, 256> commitsFirst{};
    // Which tags tag() does something with, told by the bytes it tells them apart by:
    // tagLead classes a tag's first byte (kCloseTag: '/', then closeLead classes the
    // second), and tagFollow[class] marks the next bytes that need tag()'s look.
    static constexpr std::uint8_t kCloseTag = 1;
    std::array<std::uint8_t, 256> tagLead{};
    std::array<std::uint8_t, 256> closeLead{};
    std::array<std::array<bool, 256>, 16> tagFollow{};
    bool custom = false;              // the custom region scan runs
    PhraseCounter *phrases = nullptr; // phrases are counted
    bool plainWords = false;          // statistics without the number filter: words need no check
    // Settings the word path reads, kept at hand.
    std::uint64_t foldMask = 0; // all ones when case is folded
    bool killFinalS = false;
    bool noEmbeddedNumbers = false;
    std::int64_t minWordLength = 0;
    std::array<unsigned char, 4> markerBytes{}; // bytes a custom marker may start with
    int markerCount = 0;
    std::string openMarker;
    std::string closeMarker;
    MarkerMatcher openMatcher;
    MarkerMatcher closeMatcher;

    // Characters in [MarkPos, charCursor).
    std::size_t charCursor = 0;
    std::int64_t charsBeforeCursor = 0;

    // Last answer of an attribute search: the first match in [from, limit) is at `at`,
    // or there is none when at == limit.
    struct Finder
    {
        std::string_view name;
        std::size_t from = std::numeric_limits<std::size_t>::max();
        std::size_t at = 0;
        std::size_t limit = 0;
    };
    Finder altFinder{"alt="}, hrefFinder{"href"}, nameFinder{"name="}, nameSpaceFinder{"name ="},
        httpEquivFinder{"http-equiv"}, contentFinder{"content="}, contentSpaceFinder{"content ="};
    std::size_t stopFrom = std::numeric_limits<std::size_t>::max();
    std::size_t stopAt = 0;

    Scan(CWordRezidaro &owner, AnalysisSettings &s, std::string &current, std::string &attribute)
        : r(owner)
        , settings(s)
        , CurrentWord(current)
        , AttributeWord(attribute)
    {}

    char at(std::size_t i) const { return i < end ? text[i] : '\0'; }

    // Fixed text at i, ignoring ASCII case. The padding keeps short reads in bounds.
    bool matches(std::size_t i, std::string_view literal) const
    {
        if (i > end)
            return false;
        for (std::size_t k = 0; k < literal.size(); ++k)
            if (lowerAscii(text[i + k]) != literal[k])
                return false;
        return true;
    }

    // A custom marker at i, ignoring ASCII case.
    bool markerAt(std::size_t i, MarkerMatcher &matcher)
    {
        return matcher.matchesAt(std::string_view(text, end), i);
    }

    // Characters in [from, to), bytes past the end counting one each.
    std::int64_t charsBetween(std::size_t from, std::size_t to) const
    {
        const std::size_t a = from < end ? from : end;
        const std::size_t b = to < end ? to : end;
        return static_cast<std::int64_t>(utf8Length(std::string_view(text + a, b - a)) + (to - b) -
                                         (from - a));
    }

    // Where a measured region's characters start counting. An alternate text moves only
    // this, so its words still count in an enclosing title or meta text.
    void setMarkPos()
    {
        MarkPos = pos;
        markCounted = false;
    }

    // The start of a title or meta text: characters and words count from here.
    void setMark()
    {
        setMarkPos();
        MarkWordCount = static_cast<std::uint16_t>(r.DocumentWordCount);
    }

    // Characters in [MarkPos, i): a measured region, negative before the mark. Counted
    // from the mark with a cursor that only moves forward; both ends sit next to ASCII
    // bytes, which no UTF-8 sequence spans, so counts of pieces add up.
    std::int64_t charsSinceMark(std::size_t i)
    {
        if (!markCounted || i < charCursor) {
            charCursor = MarkPos;
            charsBeforeCursor = 0;
            markCounted = true;
        }
        if (i < MarkPos)
            return -charsBetween(i, MarkPos);
        charsBeforeCursor += charsBetween(charCursor, i);
        charCursor = i;
        return charsBeforeCursor;
    }

    std::uint16_t wordsSinceMark() const
    {
        return static_cast<std::uint16_t>(static_cast<std::uint16_t>(r.DocumentWordCount) -
                                          MarkWordCount);
    }

    bool isStop(std::size_t i) const
    {
        const char c = at(i);
        return c == '\0' || c == '>';
    }

    // First NUL or '>' at or after from (end when none). The answer is kept, so that
    // searches that start again inside one long tag stay linear.
    std::size_t nextStop(std::size_t from)
    {
        if (from >= end)
            return from;
        if (from >= stopFrom && from <= stopAt)
            return stopAt;
        // Eight bytes at a time; the NUL after the text ends the search at the latest.
        std::size_t i = from;
        for (;; i += 8) {
            std::uint64_t x = 0;
            std::memcpy(&x, text + i, 8);
            const std::uint64_t found = zeroBytes(x) | zeroBytes(x ^ (kOnes * '>'));
            if (found != 0) {
                i += static_cast<std::size_t>(__builtin_ctzll(found)) / 8;
                break;
            }
        }
        if (i > end)
            i = end;
        stopFrom = from;
        stopAt = i;
        return i;
    }

    // Searching an attribute: true with pos on the name, or false with pos on the NUL or
    // '>' that ended the search.
    bool search(Finder &f, std::size_t from)
    {
        const std::size_t stop = nextStop(from);
        std::size_t found = stop;
        if (f.limit == stop && from >= f.from && from <= f.at) {
            found = f.at;
        } else {
            // Names start with a letter: a byte with bit 5 set is its lower case.
            const std::uint64_t first = kOnes * static_cast<unsigned char>(f.name[0]);
            for (std::size_t i = from; i < stop && found == stop; i += 8) {
                std::uint64_t x = 0;
                std::memcpy(&x, text + i, 8);
                std::uint64_t hits = zeroBytes((x | (kOnes * 0x20)) ^ first);
                while (hits != 0) {
                    const std::size_t at = i + static_cast<std::size_t>(__builtin_ctzll(hits)) / 8;
                    if (at >= stop)
                        break;
                    if (matches(at, f.name)) {
                        found = at;
                        break;
                    }
                    hits &= hits - 1;
                }
            }
            f.from = from;
            f.at = found;
            f.limit = stop;
        }
        pos = found;
        return found < stop;
    }

    // kSlotOfRegions with the totals bit kept only where the slot is collected.
    std::array<std::uint8_t, 256> slotChoice{};

    // The slot a word counts in now, and whether it counts in the totals too.
    int slot(bool &toTotal) const
    {
        const std::uint8_t choice = kSlotOfRegions[key()];
        toTotal = (choice & 0x80) != 0;
        return choice & 0x7F;
    }

    void commit()
    {
        if (!((InAlternate || InLinkTarget) ? AttributeWord : CurrentWord).empty())
            r.commitWord(*this);
    }
    // A whole word that lies in the text, committed from there. Outside tags, scripts
    // and link targets an ASCII word of a statistics analysis goes the short way: the
    // callers know they are in the text, so they tell whether the way is open.
    // Phrases: whether phrases may be counted (the block loop is built with and without).
    template <bool Phrases = true>
    [[gnu::always_inline]] void commitInText(std::string_view w, bool shortWay)
    {
        if (!shortWay) {
            r.commitText(*this, w, true);
            return;
        }
        if (Phrases && phrases) {
            // As the general path does: before the filters, outside link targets. An ASCII
            // word of up to 16 bytes is lowered and hashed once, for the counter and the
            // word table both.
            bool toTotal = true;
            const int at = slot(toTotal);
            constexpr std::uint64_t highBits = 0x8080808080808080u;
            const std::size_t size = w.size();
            if (size <= 16) {
                std::uint64_t x0 = 0;
                std::uint64_t x1 = 0;
                std::memcpy(&x0, w.data(), 8);
                if (size > 8) {
                    std::memcpy(&x1, w.data() + 8, 8);
                    x1 &= ~std::uint64_t{0} >> (128 - 8 * size);
                } else {
                    x0 &= ~std::uint64_t{0} >> (64 - 8 * size);
                }
                if (((x0 | x1) & highBits) == 0) {
                    const std::uint64_t key0 = WordTable::lowerAscii(x0, foldMask);
                    const std::uint64_t key1 = size > 8 ? WordTable::lowerAscii(x1, foldMask) : 0;
                    WordTable::KeyHasher hasher;
                    hasher.add(key0);
                    if (size > 8)
                        hasher.add(key1);
                    const std::uint32_t hash = hasher.finish(size);
                    phrases->asciiWord(key0, key1, size, hash, at, InCustom);
                    r.commitWords(*this, w, key0, key1, true, hash);
                    return;
                }
            }
            phrases->word(w, at, InCustom);
        }
        if (r.commitAsciiInline(*this, w, true) || r.commitCaseless(*this, w))
            return;
        r.commitText(*this, w, true, Phrases && phrases != nullptr);
    }

    // The loops run while pos is below stop, the end of the text or, with a progress hook,
    // of the current slice; there they ask nextSlice whether and how far to go on, so the
    // hook costs the loops nothing but that compare.
    std::size_t firstStop() const { return r.m_progress ? std::min(end, pos + kScanSlice) : end; }
    bool nextSlice(std::size_t at, std::size_t &stop) const;

    // True when the tag opening at p (a '<') needs no more than the step into it: no word
    // to commit, no phrases, and a name tag() does nothing with.
    [[gnu::always_inline]] bool plainTagAt(std::size_t p) const
    {
        const auto byte = [this](std::size_t i) { return static_cast<unsigned char>(text[i]); };
        // The bytes read lie at most one past the NUL after the text, in the padding; a
        // byte after the NUL is read only where its class makes it count for nothing.
        const std::uint8_t lead = tagLead[byte(p + 1)];
        const bool look = lead == kCloseTag ? tagFollow[closeLead[byte(p + 2)]][byte(p + 3)]
                                            : tagFollow[lead][byte(p + 2)];
        return !look && CurrentWord.empty() && phrases == nullptr;
    }

    void run();
    void runScalar();
    void step();
    void tag();
    void readAlternate();
    void link(std::size_t p);
    void meta(std::size_t p);
};

// Cells are 32-bit; wrap instead of overflowing.
inline void addToCell(std::int32_t &cell, std::int64_t n)
{
    cell =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(cell) + static_cast<std::uint32_t>(n));
}

inline void CWordRezidaro::countIn(WordStats &record, int slot, std::int64_t n, bool toTotal)
{
    const auto i = static_cast<std::size_t>(slot);
    addToCell(record[i].count, 1);
    addToCell(record[i].chars, n);
    CategoryWordTotal[i] += 1;
    CategoryCharTotal[i] += n;
    if (toTotal && m_settings->Collect[i] != 0) {
        addToCell(record[Count].count, 1);
        addToCell(record[Count].chars, n);
        CategoryWordTotal[Count] += 1;
        CategoryCharTotal[Count] += n;
    }
}

// A word of a statistics analysis of up to 16 bytes, read as two 8-byte words (bytes
// past its end zero): its key (lowered when case is folded), hash, ASCII check and digit
// check in registers, one probe, its counts in line. False, with nothing counted, for a
// word with a byte from 0x80 up: that takes the general path.
[[gnu::always_inline]] inline bool CWordRezidaro::commitWords(const Scan &s, std::string_view w,
                                                              std::uint64_t x0, std::uint64_t x1,
                                                              bool keysLowered,
                                                              std::uint32_t wholeHash)
{
    constexpr std::uint64_t ones = 0x0101010101010101u;
    constexpr std::uint64_t highBits = 0x8080808080808080u;
    const std::size_t size = w.size();
    if (!keysLowered && ((x0 | x1) & highBits) != 0)
        return false;
    const auto digitBytes = [](std::uint64_t x) {
        return (x + ones * (0x80 - '0')) & ~(x + ones * (0x7F - '9')) & highBits;
    };
    if (s.noEmbeddedNumbers && (digitBytes(x0) | digitBytes(x1)) != 0)
        return true;
    const auto n = static_cast<std::int64_t>(size);
    const bool longEnough = n > s.minWordLength;
    DocumentWordCount += longEnough ? 1 : 0;
    DocumentCharCount += n;
    const bool finalS = s.killFinalS && (w.back() == 's' || w.back() == 'S');
    const std::size_t length = size - (finalS ? 1 : 0);
    if (length == 0 || !longEnough)
        return true;
    const auto lowered = [&s, keysLowered](std::uint64_t x) {
        return keysLowered ? x : WordTable::lowerAscii(x, s.foldMask);
    };
    std::uint64_t key0 = lowered(x0);
    std::uint64_t key1 = 0;
    if (length <= 8)
        key0 &= ~std::uint64_t{0} >> (64 - 8 * length);
    else
        key1 = lowered(x1) & (~std::uint64_t{0} >> (128 - 8 * length));
    std::uint32_t hash = wholeHash;
    if (!keysLowered || length != size) {
        WordTable::KeyHasher hasher;
        hasher.add(key0);
        if (length > 8)
            hasher.add(key1);
        hash = hasher.finish(length);
    }
    const auto chars = static_cast<std::int64_t>(length);
    if (m_words.size() >= kQueueFrom) {
        std::memcpy(m_keyBuffer.data(), &key0, 8);
        std::memcpy(m_keyBuffer.data() + 8, &key1, 8);
        bool toTotal = true;
        const int slot = s.slot(toTotal);
        queueWord(std::string_view(m_keyBuffer.data(), length), hash, s.InCustom, slot, toTotal,
                  chars);
        return true;
    }
    WordStats &record = m_words.findOrAddWord(key0, key1, static_cast<std::uint32_t>(length), hash,
                                              m_keyBuffer.data());
    if (s.InCustom)
        countIn(record, Custom, chars, true);
    const std::uint8_t choice = s.slotChoice[s.key()];
    const auto slot = static_cast<std::size_t>(choice & 0x7F);
    addToCell(record[slot].count, 1);
    addToCell(record[slot].chars, chars);
    CategoryWordTotal[slot] += 1;
    CategoryCharTotal[slot] += chars;
    if (choice & 0x80) {
        addToCell(record[Count].count, 1);
        addToCell(record[Count].chars, chars);
        CategoryWordTotal[Count] += 1;
        CategoryCharTotal[Count] += chars;
    }
    return true;
}

// The same for any word, read once, 8 bytes at a time; the common words of up to 8 bytes
// in line, longer ones out of line (commitAscii). Bytes past a padded word's end may be
// read (never used).
[[gnu::always_inline]] inline bool CWordRezidaro::commitAsciiInline(const Scan &s,
                                                                    std::string_view w, bool padded)
{
    if (padded && w.size() <= 8) {
        std::uint64_t x = 0;
        std::memcpy(&x, w.data(), 8);
        return commitWords(s, w, x & (~std::uint64_t{0} >> (64 - 8 * w.size())), 0);
    }
    return commitAscii(s, w, padded);
}

} // namespace zumvo
