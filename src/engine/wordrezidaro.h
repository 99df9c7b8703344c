#pragma once

#include "engine/analysisresult.h"
#include "engine/analysissettings.h"
#include "engine/documentreader.h"
#include "engine/wordtable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zumvo {

enum class AnalysisMode : int { Statistics = 0, AnyDadarav = 1, WholePhrase = 2, JoinedPhrase = 3 };

class PhraseCounter;

// The analysis engine: scans one document per Analyze and keeps its word statistics
// until the next Analyze. Not thread-safe; each page owns one.
class CWordRezidaro
{
public:
    CWordRezidaro();

    // Counts phrases in every Statistics analysis from now on (nullptr: no more). The
    // counter outlives the analyses it is set for.
    void SetPhraseCounter(PhraseCounter *counter) { m_phrases = counter; }
    // Reads the document's language (DocumentLanguage) in every analysis from now on.
    void SetFindLanguage(bool find) { m_findLanguage = find; }
    // The primary language of the last document's first <html> element, when asked for.
    std::string DocumentLanguage;

    // Reads and scans path. Fails, with every table empty and every count zero, for a
    // keyword mode without keywords, an empty path, a file that cannot be read or is
    // empty; the result says why. May trim settings.CustomEndString (the opening marker)
    // in place.
    AnalysisResult Analyze(const std::string &path, AnalysisMode mode, AnalysisSettings &settings);
    // Same, over bytes already in memory (read as the file would be, text mode applied).
    AnalysisResult AnalyzeBytes(std::string_view bytes, AnalysisMode mode,
                                AnalysisSettings &settings);

    // Fills the keyword list for the next Analyze in a keyword mode; the text is cut at
    // kMaxDadaravText characters.
    void SetDadaravs(std::string_view text);
    const std::vector<std::string> &Dadaravs() const { return m_dadaravs; }

    // Lets a caller follow a long analysis and stop it, from another thread if it likes:
    // progress hears of the work done of the work there is, after each piece read and
    // between slices of kScanSlice bytes of the scan (in Analyze reading a byte and scanning
    // it count half each); false stops the analysis there: a read then fails (ReadError,
    // ECANCELED), a scan leaves part of the document in the tables (the caller drops them).
    // Empty: no slices, the scan runs through.
    using ScanProgress = std::function<bool(std::size_t done, std::size_t size)>;
    void setScanProgress(ScanProgress progress) { m_progress = std::move(progress); }
    static constexpr std::size_t kScanSlice = std::size_t{1} << 20;

    // Replaces text with the details of the last analysis (CR LF line ends).
    void FormatDetails(std::string &text) const;

    // Every counted word; empty after an analysis in a keyword mode, which keeps only the
    // matches and the totals.
    const WordTable &Words() const { return m_words; }
    const WordTable &Matches() const { return m_matches; }

    // Document totals; counts of characters count UTF-8 characters.
    std::array<std::int64_t, kSlotCount> CategoryWordTotal{};
    std::array<std::int64_t, kSlotCount> CategoryCharTotal{};
    std::int64_t DocumentWordCount = 0;
    std::int64_t DocumentCharCount = 0;
    std::uint16_t TitleWordCount = 0;
    std::uint16_t DadaravsWordCount = 0;
    std::uint16_t DescriptionWordCount = 0;
    std::int64_t TitleCharCount = 0;
    std::int64_t DadaravsCharCount = 0;
    std::int64_t DescriptionCharCount = 0;
    // Keyword modes: the position (from 1) among the page's visible words (body, headings,
    // link texts) of the first one a keyword match was counted on; 0 for none.
    std::int64_t FirstVisibleMatch = 0;
    // Keyword modes: matches in link texts inside headings, which count as link text.
    std::int64_t HeadingLinkMatches = 0;

    static constexpr std::size_t kMaxDadaravText = 1055;

private:
    struct Scan;
    friend struct Scan;

    void reset(AnalysisMode mode);
    void scan(const char *text, std::size_t size, AnalysisSettings &settings);
    void commitWord(Scan &s);
    // padded: the word lies in the document, whose padding may be read past its end;
    // phraseCounted: the phrase counter has had the word already.
    void commitText(const Scan &s, std::string_view w, bool padded = false,
                    bool phraseCounted = false);
    bool commitAscii(const Scan &s, std::string_view w, bool padded);
    // The same, built into the scanner's loop (defined in scanner.h).
    inline bool commitAsciiInline(const Scan &s, std::string_view w, bool padded);
    // keysLowered: x0 and x1 are lowered already as the settings ask, and wholeHash is the
    // hash of the whole word's key.
    inline bool commitWords(const Scan &s, std::string_view w, std::uint64_t x0, std::uint64_t x1,
                            bool keysLowered = false, std::uint32_t wholeHash = 0);
    inline void countIn(WordStats &record, int slot, std::int64_t n, bool toTotal);
    // A statistics word whose bytes from 0x80 up are caseless punctuation only: the
    // general path's counts without its decoding. False, with nothing counted, otherwise.
    bool commitCaseless(const Scan &s, std::string_view w);
    bool keepAsNumber(std::string_view w);
    bool matchPhrase(const Scan &s, std::string_view w);
    // Counts a word of n characters where the scan is: in its part of the page, and in
    // Custom inside the custom region. record or match may be null (totals only).
    void countAt(const Scan &s, WordStats *record, WordStats *match, std::int64_t n);
    void addWord(const Scan &s, std::string_view w, std::int64_t length, bool ascii);
    void queueWord(std::string_view key, std::uint32_t hash, bool custom, int slot, bool toTotal,
                   std::int64_t n);
    void applyQueued();
    void flushQueue();
    void countWord(WordStats *record, WordStats *match, int slot, std::int64_t n, bool toTotal);
    bool dadaravEquals(std::string_view w, std::string_view keyword) const;

    PhraseCounter *m_phrases = nullptr;
    bool m_findLanguage = false;
    WordTable m_words;
    WordTable m_matches;
    DocumentBuffer m_buffer; // kept between documents up to kKeptBuffer bytes
    static constexpr std::size_t kKeptBuffer = DocumentBuffer::kHugePage;
    AnalysisMode m_mode = AnalysisMode::Statistics;
    const AnalysisSettings *m_settings = nullptr;
    ScanProgress m_progress;
    bool m_progressHalf = false; // the scan is the second half of the work

    std::string m_dadaravText;
    std::vector<std::string> m_dadaravs;
    std::int64_t m_dadaravLength = 0;            // summed keyword length, in characters
    std::array<std::string, 3> m_joinedDadaravs; // concatenated, '-' and '_' joined
    std::size_t m_phrasePosition = 0;
    bool m_dadaravHit = false;

    struct PendingWord
    {
        std::string key;
        std::uint32_t hash = 0;
        bool custom = false;
        bool toTotal = false;
        int slot = 0;
        std::int64_t n = 0;
    };
    static constexpr std::size_t kQueue = 16;
    static constexpr std::size_t kQueueFrom = 1 << 16; // distinct words
    std::array<PendingWord, kQueue> m_queue;
    std::size_t m_queueHead = 0;
    std::size_t m_queued = 0;

    std::string m_currentWord;
    std::string m_attributeWord;
    std::string m_word;             // scratch: the word being committed
    std::string m_key;              // scratch: lowered key
    std::vector<char> m_keyBuffer;  // scratch: a key and WordTable::kKeySlack bytes after it
    std::vector<char> m_wordBuffer; // scratch: a word copied to where 8 bytes can be read
    std::string m_number;           // scratch: number filter
};

} // namespace zumvo
