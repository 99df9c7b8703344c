#pragma once

// The Compare page's results without any widget: its columns, one row per listed file with
// the keyword counts of its last comparison, and the row order.
//
//   CompareResults results;
//   results.setColumns(settings);                 // after the options changed, too
//   results.setFiles(names);                      // the stored list, in list order
//   CompareRunner runner;                         // comparerun.h: fills the rows
//   runner.run(request, [&](int row, const CompareValues &v) { results.FillCompareRow(row, v); });
//   if (!settings.DisableSorting) results.sort(sortColumn, sortAscending);
//
// A row's texts are what the list shows: texts[0] is the file name as listed, then one text
// per shown column. A row that was never compared has empty cells after its name, and so
// has a row a cancelled comparison did not reach (markNotReached).

#include "engine/analysisresult.h"
#include "engine/analysissettings.h"
#include "results/resulttable.h"
#include "results/statisticcells.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zumvo {

class CWordRezidaro;

// The Compare page's column table: slot 0 is "File name" (140, 250 px); slots 1 to 12 as on
// the Statistics page. A category column is shown when its collect option is on.
const std::array<ColumnInfo, kSlotCount> &compareColumns();
// Width a column gets when a row is filled: its default width plus 30 pixels when
// ColumnShowAlso is on and AutoSizeColumns off (except File name and Percent), else -1,
// meaning the width is left as it is.
int compareFillWidth(const ColumnInfo &column, const AnalysisSettings &settings);

// What one file's comparison found, typed. Everything is zero for a file that could not
// be analysed and for an empty keyword text.
struct CompareValues
{
    AnalysisResult analysis{AnalysisFailure::NoPath};
    // DadaravTotals: per slot, the matched occurrences and their characters summed over
    // every keyword of the match table. Slot 1 counts the matches in enabled categories.
    std::array<std::int64_t, kSlotCount> dadaravCounts{};
    std::array<std::int64_t, kSlotCount> dadaravChars{};
    // The document's own totals (CategoryWordTotal, CategoryCharTotal).
    std::array<std::int64_t, kSlotCount> categoryWords{};
    std::array<std::int64_t, kSlotCount> categoryChars{};
    std::int64_t documentWords = 0;
    std::int64_t documentChars = 0;
    std::int64_t firstVisibleMatch = 0;  // CWordRezidaro::FirstVisibleMatch
    std::int64_t headingLinkMatches = 0; // CWordRezidaro::HeadingLinkMatches

    bool operator==(const CompareValues &) const = default;
};

// The values of the analyser's last Analyze, whose result was analysis.
CompareValues compareValues(const CWordRezidaro &rezidaro, const AnalysisResult &analysis);

// ShownCategoryWords: the words of the document in the shown category columns.
std::int64_t shownCategoryWords(const CompareValues &values, const std::vector<int> &shownSlots);

// "%d / %d (%d)": matches, document words, words in the shown categories.
QString formatCompareCount(std::int64_t count, std::int64_t documentWords, std::int64_t shownWords);
// "%05.2f%%(%05.2f%%)": matches per 100 document words and per 100 shown-category words,
// each computed and kept in single precision, 0 for no words.
QString formatComparePercent(std::int64_t count, std::int64_t documentWords,
                             std::int64_t shownWords);

// The two percentages of a Percent cell as numbers (shownPercent): per document word and
// per shown-category word.
struct ComparePercents
{
    double document = 0;
    double shown = 0;
};
ComparePercents comparePercents(std::int64_t count, std::int64_t documentWords,
                                std::int64_t shownWords);

struct CompareRow
{
    QStringList texts; // texts[0] is the file name
    CompareValues values;
    std::int64_t shownWords = 0; // ShownCategoryWords at the last fill
    bool filled = false;         // holds the counts of the last comparison that reached it
    bool notReached = false;     // the last comparison was cancelled before this row
    bool changed = false;        // its file changed since the row was filled
    // What the stored checks found wrong with its counts (sitechecks.h: markSiteChecks):
    // per slot, whether its cell is about a failed check, and one "rule: found" line per
    // failed check. Kept with the row as it moves; a fill takes them off.
    std::uint32_t failedSlots = 0;
    QStringList failures;

    const QString &fileName() const { return texts.front(); }
    // The percentages its Percent cell shows (zero while it has no counts).
    ComparePercents percents() const;
};

class CompareResults : public ResultTable
{
public:
    // The shown columns for settings (slot order). Rows keep their names; filled rows are
    // formatted again for the new columns.
    void setColumns(const AnalysisSettings &settings);
    const std::vector<ColumnInfo> &columns() const { return m_columns; }
    int columnCount() const override { return static_cast<int>(m_columns.size()); }
    ResultColumn column(int column) const override;
    const std::vector<int> &shownSlots() const { return m_slots; }

    // Rows for names, in this order, not yet compared.
    void setFiles(const QStringList &names);
    QStringList fileNames() const;
    void insertRow(int position, const QString &name);
    // Rows for names, in this order, before the row at position; one move of the rows after.
    void insertRows(int position, const QStringList &names);
    void removeRow(int position);
    // Moves the row at from so that it ends at position to (positions after the move).
    void moveRow(int from, int to);

    int rowCount() const override { return static_cast<int>(m_rows.size()); }
    const CompareRow &row(int position) const { return m_rows[static_cast<std::size_t>(position)]; }
    const QString &cell(int position, int column) const;
    // The cell as the bytes it stands for (reports read these), made in scratch.
    QString cellText(int position, int column) const override { return cell(position, column); }
    std::string_view cellBytes(int position, int column, std::string &scratch) const override;
    std::optional<CellNumber> cellNumber(int position, int column) const override;
    RowFlags rowFlags(int position) const override;
    // The row's failed checks, one per line.
    QString rowTip(int position) const override;
    // Sets the row's failed checks (failedSlots: bit per slot); no failures clears them.
    void setCheckFailures(int position, std::uint32_t failedSlots, const QStringList &failures);
    // Marks the row whose file changed since it was filled; a fill takes the mark off.
    void setChanged(int position, bool changed);

    // The row's cells from one file's values, as the list shows them; column 0 (the name)
    // is not changed.
    void FillCompareRow(int position, const CompareValues &values);

    // A comparison was cancelled before it reached the row at position first: that row and
    // every one after it lose their counts, which an earlier comparison made for what may be
    // another keyword text, and are marked not reached until a comparison fills them.
    void markNotReached(int first);
    // Whether a row is marked not reached: the list is what a cancelled comparison left.
    bool cancelled() const;

    // Sorts the compared rows by the column at position column with the list's quicksort:
    // column 0 as case-sensitive text, any other by the number its text starts with. Rows
    // without counts follow them in their order: mixed in, their empty cells would read as
    // zero counts. Returns the new order (order[i] = the position before the sort of the row
    // now at i), empty when there is nothing to sort.
    std::vector<int> sort(int column, bool ascending) override;

private:
    void format(CompareRow &row) const;

    std::vector<ColumnInfo> m_columns;
    std::vector<int> m_slots;
    int m_columnShowAlso = 0;
    std::vector<CompareRow> m_rows;
};

} // namespace zumvo
