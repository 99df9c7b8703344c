#pragma once

#include "engine/analysisresult.h"
#include "engine/analysissettings.h"
#include "engine/phrasecounter.h"
#include "engine/wordtable.h"
#include "results/resulttable.h"
#include "results/statisticcells.h"
#include "results/statisticresults.h"
#include "results/stopwordfiles.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zumvo {

class CWordRezidaro;
class WordForms;

// What a phrase analysis is asked for (the page's boxes, or the command line's switches).
struct PhraseOptions
{
    int length = 2;               // words a phrase: 2 to 5
    int minCount = 2;             // phrases seen fewer times are not listed
    bool stopWordEdges = true;    // leave out phrases that begin or end with a stop word
    std::string forcedLanguage;   // --language: overrides the page's and the default
    std::string defaultLanguage;  // the Default language setting ("": the locale's)
    std::string localeName;       // the user's locale ("de_DE")
    bool groupWordForms = false;  // one row per Snowball stem sequence
    QStringList shippedStopWords; // folders of the shipped lists
    QString userStopWords;        // folder of the user's lists
};

inline constexpr int kMaxPhraseCount = 1000000;

// A listed phrase: its text and counts.
struct ListedPhrase
{
    std::string text;
    WordStats stats{};
};

// One row of the Phrases results; its cells are made when read.
struct PhraseRow
{
    ResultRowKind kind = ResultRowKind::Word;
    std::string_view phrase;          // the phrase (its most frequent form when grouped)
    const WordStats *stats = nullptr; // its counts (summed over its forms when grouped)
    int forms = -1;                   // its grouped forms (formsOf), or -1
};

// What the Phrases page shows of one analysis, shaped as the Statistics results: the
// shown columns (the phrase, Count, Percent, the shown categories), the phrase rows, the
// total row, the document's numbers and the details text.
class PhraseResults : public ResultTable
{
public:
    PhraseResults();
    ~PhraseResults() override;
    PhraseResults(const PhraseResults &) = delete;
    PhraseResults &operator=(const PhraseResults &) = delete;

    void setColumns(const AnalysisSettings &settings);
    const std::vector<ColumnInfo> &columns() const { return m_columns; }
    int columnCount() const override { return static_cast<int>(m_columns.size()); }
    ResultColumn column(int column) const override;
    // Percent's tip: the share of the document's words the phrase covers.
    QString columnTip(int column) const override;

    // Analyses path for phrases and makes the rows: sorted by Count, descending, then by
    // the phrase. A failed analysis keeps only the totals and details. progress hears of
    // the scan (bytes done of the page's size); returning false stops it (no result then).
    AnalysisResult analyze(const std::string &path, AnalysisSettings &settings,
                           const PhraseOptions &options,
                           const std::function<bool(std::size_t, std::size_t)> &progress = {});
    // The same over bytes in memory (tests).
    AnalysisResult analyzeBytes(std::string_view bytes, AnalysisSettings &settings,
                                const PhraseOptions &options);

    int rowCount() const override { return static_cast<int>(m_rows.size()); }
    int wordRowCount() const { return m_phraseRows; }
    const PhraseRow &row(int position) const { return m_rows[static_cast<std::size_t>(position)]; }
    // Density: count x length per 100 document words, as the Percent cell shows it.
    double percent(int position) const;
    QString cell(int position, int column) const;
    QString cellText(int position, int column) const override { return cell(position, column); }
    QStringList rowTexts(int position) const;
    std::string_view cellBytes(int position, int column, std::string &scratch) const override;
    std::optional<CellNumber> cellNumber(int position, int column) const override;
    RowFlags rowFlags(int position) const override;
    // A grouped row's tip names its forms.
    QString rowTip(int position) const override;
    std::vector<int> sort(int column, bool ascending) override;
    // The forms grouped into a row (most frequent first); empty when not grouped.
    const std::vector<std::string_view> &formsOf(const PhraseRow &row) const;

    int length() const { return m_length; }
    int minCount() const { return m_minCount; }
    std::int64_t documentWords() const { return m_documentWords; }
    std::int64_t distinctPhrases() const { return m_distinct; }
    // Phrase occurrences per slot (Count: those in a shown category, once each).
    const std::array<std::int64_t, kSlotCount> &totals() const { return m_totals; }
    const LanguageChoice &language() const { return m_language; }
    std::size_t stopWordCount() const { return m_stopWordCount; }
    bool stopWordEdges() const { return m_stopWordEdges; }
    bool grouped() const { return m_grouped; }
    // Lists that could not be read or are not UTF-8 text, for standard error or a message;
    // the details name them too.
    const QList<StopWordProblem> &problems() const { return m_problems; }
    // The details block (CR LF line ends), naming the language and its stop words.
    const std::string &details() const { return m_details; }

private:
    // A fresh analyser and counter for the next analysis.
    void prepare(const AnalysisSettings &settings, const PhraseOptions &options);
    AnalysisResult finish(AnalysisResult result, AnalysisSettings &settings,
                          const PhraseOptions &options);
    void makeDetails(const LoadedStopWords &stop, const QString &formsNote);
    void groupForms(const PhraseCounter &counter, WordForms &forms,
                    const std::vector<std::uint32_t> &listed);
    void format(int slot, const WordStats &stats, std::string &out) const;
    // The cell of a column that follows from a count alone, made once for counts below
    // kSharedCells (most rows have small counts); nullptr for any other.
    std::string *sharedCell(int column, int slot, const WordStats &stats) const;

    std::unique_ptr<CWordRezidaro> m_rezidaro;
    std::unique_ptr<PhraseCounter> m_counter;
    std::vector<ColumnInfo> m_columns;
    std::vector<int> m_slots;
    std::vector<PhraseRow> m_rows;
    std::vector<ListedPhrase> m_listed; // the phrases the rows show
    std::deque<WordStats> m_groupStats;
    std::vector<std::vector<std::string_view>> m_forms;
    QStringList m_totalTexts;
    int m_phraseRows = 0;
    int m_length = 2;
    int m_minCount = 2;
    int m_columnShowAlso = 0;
    bool m_stopWordEdges = true;
    bool m_grouped = false;
    std::int64_t m_documentWords = 0;
    std::int64_t m_distinct = 0;
    std::array<std::int64_t, kSlotCount> m_totals{};
    LanguageChoice m_language;
    std::size_t m_stopWordCount = 0;
    QList<StopWordProblem> m_problems;
    std::string m_details;
    static constexpr std::int32_t kSharedCells = 1024;
    mutable std::vector<std::string> m_sharedCells; // by column x kSharedCells + count
    mutable std::vector<double> m_sharedPercents;   // by count; below 0: not made yet
};

// The Phrases page's column of the phrase (its header "Phrase").
inline constexpr int kPhraseHeaderId = 22106;

} // namespace zumvo
