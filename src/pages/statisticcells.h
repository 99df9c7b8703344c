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

// Texts of one word's row for the shown slots (column 0 is the word).
QStringList statisticRowTexts(const QString &word, const WordStats &stats,
                              const CWordRezidaro &rezidaro, const AnalysisSettings &settings,
                              const std::vector<int> &shown);

// The two total rows, which stay below the words: per column the words counted, or their
// characters, in the cell format of the words above them.
enum class TotalRow { Words, Characters };
QStringList totalRowTexts(TotalRow kind, const QString &label, const CWordRezidaro &rezidaro,
                          const AnalysisSettings &settings, const std::vector<int> &shown);

} // namespace zumvo
