#pragma once

#include "engine/analysissettings.h"
#include "engine/wordtable.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace zumvo {

class CWordRezidaro;

// One possible column of a result page, in slot order.
struct ColumnInfo
{
    int slot;
    int headerId; // string-table number of its header text
    int defaultWidth;
};
const std::array<ColumnInfo, kSlotCount> &statisticColumns();

// Slots whose columns are shown, in slot order: Word, Count, Percent always, a category
// when its collect option is on.
std::vector<int> shownSlots(const AnalysisSettings &settings);

// Cell texts of the Statistics list.
QString formatCountCell(std::int64_t count, std::int64_t total);   // "%d / %d"
QString formatPercentCell(std::int64_t count, std::int64_t total); // "%05.2f%%", 0 for no total
// A category cell: n occurrences of c characters, out of t in the column, as
// columnShowAlso asks (0 count, 1 characters, 2 percent of the column).
QString formatCategoryCell(int columnShowAlso, std::int64_t n, std::int64_t c, std::int64_t t);

// Makes the texts of the word rows of one analysis. Texts of small counts repeat from
// row to row ("0", "1 / 4674", "00.02%"), so they are made once and shared.
class StatisticRowFormatter
{
public:
    StatisticRowFormatter(const CWordRezidaro &rezidaro, const AnalysisSettings &settings,
                          std::vector<int> shown);
    // Texts of one word's row for the shown slots (column 0 is the word).
    QStringList rowTexts(const QString &word, const WordStats &stats);

private:
    static constexpr std::int64_t kShared = 1024;
    const QString &shared(std::vector<QString> &cache, std::int64_t n,
                          QString (*make)(const StatisticRowFormatter &, std::int64_t)) const;

    const CWordRezidaro &m_rezidaro;
    int m_columnShowAlso;
    std::vector<int> m_shown;
    mutable std::vector<QString> m_numbers;
    mutable std::vector<QString> m_counts;
    mutable std::vector<QString> m_percents;
};

// The two total rows, which stay below the words: per column the words counted, or their
// characters, in the cell format of the words above them.
enum class TotalRow { Words, Characters };
QStringList totalRowTexts(TotalRow kind, const QString &label, const CWordRezidaro &rezidaro,
                          const AnalysisSettings &settings, const std::vector<int> &shown);

} // namespace zumvo
