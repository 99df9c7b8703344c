#pragma once

// Phrases: runs of N consecutive words of one category, counted as the scanner commits
// the words. The scanner tells the counter about each word and about everything that
// ends a phrase (sentence punctuation, a tag other than an inline text tag); the counter
// itself breaks at a category change and at the Unicode marks of a word.
#include "engine/analysissettings.h"
#include "engine/wordtable.h"
#include "engine/zeroedmemory.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zumvo {

class StopWords;

class PhraseCounter
{
public:
    static constexpr int kMinLength = 2;
    static constexpr int kMaxLength = 5;

    // length is clamped to [kMinLength, kMaxLength].
    explicit PhraseCounter(int length = kMinLength);

    int length() const { return m_length; }
    // Forgets every phrase; the scan of a document calls it with its settings.
    void begin(const AnalysisSettings &settings);

    // A word as the document has it (before the word filters), in slot; custom: inside the
    // custom region too.
    void word(std::string_view w, int slot, bool custom);
    // The same for an ASCII word of 1 to 16 bytes the caller has lowered already when case
    // is folded: its bytes as two numbers, the first byte lowest, the bytes past its end 0,
    // and hash, WordTable::keyHash of those bytes.
    void asciiWord(std::uint64_t key0, std::uint64_t key1, std::size_t size, std::uint32_t hash,
                   int slot, bool custom);
    // The end of the document: every phrase is counted (call before reading any).
    void end();
    // Sentence punctuation, a block tag, the end of a category: no phrase spans it.
    void breakPhrase()
    {
        // Words wait a little for their numbers: the break comes after the last of them.
        if (m_wordsQueued != 0)
            m_wordQueue[(m_wordHead + m_wordsQueued - 1) & (kWordQueue - 1)].breakAfter = true;
        else
            m_filled = 0;
    }
    // A tag starting at the bytes after '<' (up to its end or the text's): breaks unless
    // it is an inline text tag.
    void tag(std::string_view afterLessThan)
    {
        if (!isInlineTagAt(afterLessThan))
            breakPhrase();
    }

    // Distinct phrases seen, and each one's text (its words joined by one space) and counts
    // (Count: occurrences in a shown category, counted once; chars: count x the phrase's
    // characters), by index 0 to distinct() - 1.
    std::size_t distinct() const { return m_distinct; }
    std::string text(std::size_t phrase) const;
    WordStats stats(std::size_t phrase) const;
    std::int32_t count(std::size_t phrase) const
    {
        const std::uint32_t state = recordOf(phrase)[m_length];
        if ((state & kMixed) != 0)
            return static_cast<std::int32_t>(m_mixed[state & ~kMixed][0]);
        return static_cast<std::int32_t>((state >> kCategoryBits) *
                                         m_once[state & kCategoryMask][0]);
    }
    // The words of a phrase as word numbers (wordText gives their text).
    const std::uint32_t *words(std::size_t phrase) const { return recordOf(phrase); }
    std::size_t wordCount() const { return m_wordChars.size(); }
    std::string_view wordText(std::uint32_t word) const
    {
        return std::string_view(m_wordBytes)
            .substr(m_wordStart[word], m_wordStart[word + 1] - m_wordStart[word]);
    }
    // Occurrences per slot (Count as above), after end().
    const std::array<std::int64_t, kSlotCount> &totals() const { return m_totals; }
    // Memory held by the counter, in bytes (for the benchmarks and the details).
    std::size_t memoryUsed() const;

    // A tag's name: the ASCII letters and digits after '<' or '</'.
    static std::string_view tagName(std::string_view afterLessThan);
    static bool isInlineTag(std::string_view name);
    // isInlineTag(tagName(afterLessThan)), its name read 8 bytes at once.
    static bool isInlineTagAt(std::string_view afterLessThan);
    // Sentence punctuation between words.
    static bool isSentencePunctuation(char c)
    {
        return c == '.' || c == ',' || c == ';' || c == ':' || c == '!' || c == '?';
    }
    // A word whose last character is a mark that ends a sentence or clause (… 。 ！ ？ ...).
    static bool endsWithClosingMark(std::string_view w);
    // A word whose first character is ¿ or ¡.
    static bool startsWithOpeningMark(std::string_view w);
    // A word with no letter and no digit at all ("…", "—", "”"): a phrase does not hold it.
    static bool hasLetterOrDigit(std::string_view w);

private:
    // A lower-case name of up to 8 bytes as one number, its first byte lowest.
    static bool isInlineName(std::uint64_t name);
    // A phrase's record: its words and one number, its occurrences (x 32) + their category
    // (slot x 2, + 1 in the custom region), or kMixed + an index into m_mixed when they lie
    // in more than one category or are too many to count there: most phrases keep to one,
    // and the counts of the others are kept aside.
    static constexpr std::size_t kCounts = 1;
    static constexpr std::uint32_t kMixed = 0x80000000u;
    static constexpr unsigned kCategoryBits = 5;
    static constexpr std::uint32_t kCategoryMask = (1u << kCategoryBits) - 1;
    static constexpr std::uint32_t kOneOccurrence = 1u << kCategoryBits;
    static constexpr std::size_t kCategories = 2 * kSlotCount;
    static_assert(kCategories <= kCategoryMask + 1);
    std::size_t stride() const { return static_cast<std::size_t>(m_length) + kCounts; }
    // Count (0) and the ten categories (1 to 10, Title to Custom) of a phrase.
    using Counts = std::array<std::uint32_t, 11>;
    Counts counts(std::size_t phrase) const;
    void addCategory(Counts &counts, std::uint32_t category, std::uint32_t n) const
    {
        const Counts &once = m_once[category];
        for (std::size_t i = 0; i < counts.size(); ++i)
            counts[i] += once[i] * n;
    }
    static std::size_t countIndex(int slot)
    {
        return slot == Count ? 0 : static_cast<std::size_t>(slot - 2);
    }
    // The steps of a word and of a phrase are inlined into word() (the calls cost as much as
    // some of them); what is rare (a new word, a new phrase, a phrase in several categories)
    // stays out of line.
    void resolveWord();
    std::uint32_t wordNumber(std::string_view key, std::uint64_t hash, std::uint64_t prefix);
    std::uint32_t addWord(std::string_view key, std::size_t at, std::uint16_t tag,
                          std::uint64_t prefix);
    void growWords();
    // N: length(), known to the compiler so the loops over a phrase's words unroll.
    template <std::size_t N>
    void record(int slot, bool custom);
    template <std::size_t N>
    void apply();
    std::uint32_t *addPhrase(const std::array<std::uint32_t, kMaxLength> &key, std::uint32_t hash,
                             std::uint32_t category, std::size_t at);
    void addOccurrence(std::uint32_t &state, std::uint32_t category);
    void grow();

    int m_length;
    bool m_fold = true;
    int m_filled = 0; // words in the window
    int m_category = -1;
    std::array<std::uint32_t, kMaxLength> m_ring{}; // word numbers, the newest last
    // One occurrence's counts in each category (what the settings show).
    std::array<Counts, kCategories> m_once{};

    // A word is numbered a few words after it is met: meanwhile its index slot (and for a
    // long word its text) is fetched from memory in the background.
    struct PendingWord
    {
        std::string key;      // folded, its size rounded up to 8
        std::size_t size = 0; // the key's bytes
        std::uint64_t hash = 0;
        std::uint64_t prefix = 0; // the first 8 bytes
        int slot = 0;
        bool custom = false;
        bool breakBefore = false;
        bool breakAfter = false;
    };
    void queueWord(PendingWord &p, std::uint64_t hash, std::uint64_t prefix, int slot, bool custom,
                   bool breakBefore, bool breakAfter);
    static constexpr std::size_t kWordQueue = 16;
    std::array<PendingWord, kWordQueue> m_wordQueue{};
    std::size_t m_wordHead = 0;
    std::size_t m_wordsQueued = 0;

    // Words: open addressing on the folded text's hash (WordTable::keyHash, as the scanner
    // makes it), at most half full; a slot holds the word's number + 1 (0: empty), its
    // length, the hash's upper 16 bits and its first 8 bytes, so a short word is found in
    // its slot alone. The text lies in one arena.
    struct WordSlot
    {
        std::uint32_t numberPlusOne;
        std::uint16_t length; // 0xFFFF: that long or longer
        std::uint16_t tag;
        std::uint64_t prefix;
    };
    std::vector<WordSlot> m_wordIndex;
    std::string m_wordBytes;
    std::vector<std::size_t> m_wordStart{0}; // one more than there are words
    std::vector<std::uint32_t> m_wordChars;

    // Phrases: open addressing over the word numbers; an index slot holds a phrase's hash
    // and its number + 1 (0: empty), so most probes read the slot alone. The records lie
    // one after another, stride() numbers each.
    struct Slot
    {
        std::uint32_t hash;
        std::uint32_t phrasePlusOne;
    };
    ZeroedMemory m_indexMemory;
    Slot *m_index = nullptr;
    std::size_t m_indexSize = 0;
    // A phrase is counted a few phrases after it is met: meanwhile its index slot and then
    // its record are fetched from memory in the background.
    struct Pending
    {
        std::array<std::uint32_t, kMaxLength> key;
        std::uint32_t hash;
        std::uint32_t category;
    };
    static constexpr std::size_t kQueue = 16;
    std::array<Pending, kQueue> m_queue{};
    std::size_t m_queueHead = 0;
    std::size_t m_queued = 0;
    // Records in chunks of kChunk phrases, so the table grows without copying them.
    static constexpr unsigned kChunkBits = 16;
    static constexpr std::size_t kChunk = std::size_t{1} << kChunkBits;
    std::vector<std::unique_ptr<std::uint32_t[]>> m_records;
    std::uint32_t *recordOf(std::size_t phrase) const
    {
        return m_records[phrase >> kChunkBits].get() + (phrase & (kChunk - 1)) * stride();
    }
    std::size_t m_distinct = 0;
    std::vector<Counts> m_mixed; // by the index in a mixed phrase's record
    std::array<std::int64_t, kCategories> m_occurrences{}; // phrases met, by category
    std::array<std::int64_t, kSlotCount> m_totals{};
};

// The numbers of the phrases of counter seen at least minCount times (Count), leaving out those
// that begin or end with a stop word when stopWords is given (each word is looked up once); in the
// order they were first seen.
std::vector<std::uint32_t> listPhrases(const PhraseCounter &counter, int minCount,
                                       const StopWords *stopWords);

} // namespace zumvo
