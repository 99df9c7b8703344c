#pragma once

#include "engine/analysissettings.h"
#include "engine/wordtable.h"
#include "results/resulttable.h"
#include "results/statisticcells.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zumvo {

class CWordRezidaro;
class StopWords;
class WordForms;

enum class ResultRowKind { Word, TotalWords, TotalCharacters };

// The counts of the details block: words and characters of the title, the keyword meta tag
// and the description.
struct DocumentDetails
{
    std::int64_t titleWords = 0;
    std::int64_t titleCharacters = 0;
    std::int64_t dadaravWords = 0;
    std::int64_t dadaravCharacters = 0;
    std::int64_t descriptionWords = 0;
    std::int64_t descriptionCharacters = 0;
};

// One row of the Statistics results: what its cells are made from. A word row's cells are
// made when they are read, so a list of a million words holds no texts.
struct ResultRow
{
    ResultRowKind kind = ResultRowKind::Word;
    std::string_view word;            // the word's bytes as the document has them
    const WordStats *stats = nullptr; // its counts; both stay valid while the analyser keeps them
    bool keyword = false;             // found in the keyword meta tag, whose column is shown
    bool red = false;                 // found there more than once, and that is to be marked
    int forms = -1;                   // grouped word forms (formsOf), or -1
};

// What the Statistics page shows of one analysis, without any widget: the shown columns,
// the word rows in display order, the two total rows below them, the document totals and
// the details text. Reports and the list's model read it (resulttable.h).
class StatisticResults : public ResultTable
{
public:
    // The shown columns for settings (slot order); the rows are dropped.
    void setColumns(const AnalysisSettings &settings);
    const std::vector<ColumnInfo> &columns() const { return m_columns; }
    int columnCount() const override { return static_cast<int>(m_columns.size()); }
    ResultColumn column(int column) const override;

    // The rows of the analyser's last analysis, the words in its order (sort puts them in
    // the list's). withRows false (a failed analysis) keeps only the totals and details.
    // The labels are the first cells of the total rows.
    void build(const CWordRezidaro &rezidaro, const AnalysisSettings &settings, bool withRows,
               const QString &totalWordsLabel, const QString &totalCharactersLabel);
    void clearRows();

    // After build: leaves out the word rows of stop words (stopWords, unless null) and
    // makes the words of one stem (forms, unless null or without a stemmer) one row, named
    // after its most frequent form, with the counts summed; a line for each goes into the
    // details. Nothing changes with both null.
    void applyWordOptions(const AnalysisSettings &settings, const StopWords *stopWords,
                          WordForms *forms, const QString &detailLines);
    // The words grouped into a row, most frequent first; empty when not grouped.
    const std::vector<std::string_view> &formsOf(const ResultRow &row) const;
    bool grouped() const { return !m_forms.empty(); }

    int rowCount() const override { return static_cast<int>(m_rows.size()); }
    int wordRowCount() const { return m_wordRows; }
    int keywordRowCount() const { return m_keywordRows; }
    // Rows in display order: the words, then the total rows.
    const ResultRow &row(int position) const { return m_rows[static_cast<std::size_t>(position)]; }
    // A word row's Percent cell as a number (shownPercent): its share of the document's words.
    double percent(int position) const;
    // A cell's text as the list shows it (empty outside the table).
    QString cell(int position, int column) const;
    QString cellText(int position, int column) const override { return cell(position, column); }
    QStringList rowTexts(int position) const;
    // The same text as the bytes it stands for: a word as the document has it, a label as
    // UTF-8. The view points into scratch or into the results.
    std::string_view cellBytes(int position, int column, std::string &scratch) const override;
    std::optional<CellNumber> cellNumber(int position, int column) const override;
    RowFlags rowFlags(int position) const override;
    // A grouped row's tip names its forms.
    QString rowTip(int position) const override;
    // The Percent column while density bars are on and a word has a count.
    int densityColumn() const override { return m_densityColumn; }

    // Sorts the word rows by the column at position column with the list's quicksort: the
    // word column by text (case-sensitive), any other by the number its text starts with.
    // Returns the new order (order[i] = the position before the sort of the row now at i),
    // empty when there is nothing to sort (fewer than two word rows, or no such column).
    // Sorted again by the column and order it has, the order stays (an analysis made off the
    // window's thread is sorted there, and the page's sort then costs nothing).
    std::vector<int> sort(int column, bool ascending) override;

    std::int64_t documentWords() const { return m_documentWords; }
    std::int64_t documentCharacters() const { return m_documentCharacters; }
    const std::array<std::int64_t, kSlotCount> &categoryWords() const { return m_categoryWords; }
    const std::array<std::int64_t, kSlotCount> &categoryCharacters() const
    {
        return m_categoryCharacters;
    }
    // The analyser's details block (CR LF line ends), as bytes of the document.
    const std::string &details() const { return m_details; }
    const DocumentDetails &detailCounts() const { return m_detailCounts; }

private:
    const QStringList &totalTexts(const ResultRow &row) const
    {
        return m_totalTexts[row.kind == ResultRowKind::TotalWords ? 0 : 1];
    }

    static constexpr std::size_t kReadAhead = 16;

    std::vector<ColumnInfo> m_columns;
    std::vector<int> m_slots;
    std::vector<ResultRow> m_rows;
    std::optional<std::pair<int, bool>> m_sortedBy; // column and order since the last build
    StatisticRowFormatter m_formatter;
    std::array<QStringList, 2> m_totalTexts; // the words and the characters row
    int m_wordRows = 0;
    int m_densityColumn = -1;
    std::int32_t m_largestCount = 0; // the most frequent word's count, for the density bars
    int m_keywordRows = 0;
    std::int64_t m_documentWords = 0;
    std::int64_t m_documentCharacters = 0;
    std::array<std::int64_t, kSlotCount> m_categoryWords{};
    std::array<std::int64_t, kSlotCount> m_categoryCharacters{};
    std::string m_details;
    DocumentDetails m_detailCounts;
    std::deque<WordStats> m_groupStats;                 // summed counts of grouped rows
    std::vector<std::vector<std::string_view>> m_forms; // their words
};

// The tip of a row that groups word forms: the forms, most frequent first; empty for none.
QString groupedFormsTip(const std::vector<std::string_view> &forms);

} // namespace zumvo
