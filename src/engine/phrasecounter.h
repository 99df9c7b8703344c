#pragma once

// Phrases: runs of N consecutive words of one category, counted as the scanner commits
// the words. The scanner tells the counter about each word and about everything that
// ends a phrase (sentence punctuation, a tag other than an inline text tag); the counter
// itself breaks at a category change and at the Unicode marks of a word.
#include "engine/analysissettings.h"
#include "engine/wordtable.h"

#include <array>
#include <cstdint>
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
    // Sentence punctuation, a block tag, the end of a category: no phrase spans it.
    void breakPhrase() { m_filled = 0; }
    // A tag starting at the bytes after '<' (up to its end or the text's): breaks unless
    // it is an inline text tag.
    void tag(std::string_view afterLessThan)
    {
        if (!isInlineTag(tagName(afterLessThan)))
            breakPhrase();
    }

    // Phrase -> counts per category (Count: occurrences in a shown category, counted once).
    // Words of a phrase are joined by one space.
    const WordTable &phrases() const { return m_phrases; }
    // Occurrences per slot (Count as above).
    const std::array<std::int64_t, kSlotCount> &totals() const { return m_totals; }

    // A tag's name: the ASCII letters and digits after '<' or '</'.
    static std::string_view tagName(std::string_view afterLessThan);
    static bool isInlineTag(std::string_view name);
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
    void record(int slot, bool custom);

    int m_length;
    const AnalysisSettings *m_settings = nullptr;
    bool m_fold = true;
    int m_filled = 0; // words in the window
    int m_next = 0;   // ring position of the next word
    int m_category = -1;
    std::array<std::string, kMaxLength> m_ring;
    std::array<std::int64_t, kMaxLength> m_ringChars{};
    std::string m_key;
    WordTable m_phrases;
    std::array<std::int64_t, kSlotCount> m_totals{};
};

// A phrase as listed: its text and counts.
struct ListedPhrase
{
    std::string_view text;
    const WordStats *stats = nullptr;
};

// The phrases of counter seen at least minCount times (Count), leaving out those that
// begin or end with a stop word when stopWords is given; in table order.
std::vector<ListedPhrase> listPhrases(const PhraseCounter &counter, int minCount,
                                      const StopWords *stopWords);

} // namespace zumvo
