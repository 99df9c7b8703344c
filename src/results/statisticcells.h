#pragma once

#include "engine/analysissettings.h"
#include "engine/wordtable.h"
#include "results/resulttable.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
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
// A column as a result describes it (resulttable.h): its header text and what its cells hold.
ResultColumn resultColumn(const ColumnInfo &column);

// Slots whose columns are shown, in slot order: Word, Count, Percent always, a category
// when its collect option is on.
std::vector<int> shownSlots(const AnalysisSettings &settings);

// Count per 100 of total, 0 for no total: the value a Percent cell shows.
double percentOf(std::int64_t count, std::int64_t total);
// A percentage as a cell shows it, to two decimals, as a number: the value of the shown
// digits ("00.12%" is 0.12), so a report's numbers say what its texts say.
double shownPercent(double percent);

// Cell texts of the Statistics list, appended to out (they are ASCII).
void appendCountCell(std::string &out, std::int64_t count, std::int64_t total); // "%d / %d"
// "%05.2f%%", 0 for no total
void appendPercentCell(std::string &out, std::int64_t count, std::int64_t total);
// A category cell: n occurrences of c characters, out of t in the column, as
// columnShowAlso asks (0 count, 1 characters, 2 percent of the column).
void appendCategoryCell(std::string &out, int columnShowAlso, std::int64_t n, std::int64_t c,
                        std::int64_t t);
// The same as texts.
QString formatCountCell(std::int64_t count, std::int64_t total);
QString formatPercentCell(std::int64_t count, std::int64_t total);
QString formatCategoryCell(int columnShowAlso, std::int64_t n, std::int64_t c, std::int64_t t);

// The number cells of one analysis's word rows. Texts of small counts repeat from row to
// row ("0", "1 / 4674", "00.02%"), so they are made once and shared.
class StatisticRowFormatter
{
public:
    StatisticRowFormatter() = default;
    StatisticRowFormatter(int columnShowAlso, std::int64_t documentWords,
                          const std::array<std::int64_t, kSlotCount> &categoryWords);
    // The cell of slot (any but Word) of a word with stats: a shared text, or one made in
    // scratch.
    std::string_view cell(int slot, const WordStats &stats, std::string &scratch) const;
    QString cellText(int slot, const WordStats &stats) const;

private:
    static constexpr std::int64_t kShared = 1024;
    struct Shared
    {
        std::string bytes; // empty until first asked for
        QString text;      // null until first asked for as text
    };
    // The shared entry of the cell, or nullptr when its count is not small.
    Shared *shared(int slot, const WordStats &stats) const;
    void format(int slot, const WordStats &stats, std::string &out) const;

    int m_columnShowAlso = 0;
    std::int64_t m_documentWords = 0;
    std::array<std::int64_t, kSlotCount> m_categoryWords{};
    mutable std::vector<Shared> m_numbers;
    mutable std::vector<Shared> m_counts;
    mutable std::vector<Shared> m_percents;
};

// The two total rows, which stay below the words: per column the words counted, or their
// characters, in the cell format of the words above them.
enum class TotalRow { Words, Characters };
QStringList totalRowTexts(TotalRow kind, const QString &label, const CWordRezidaro &rezidaro,
                          const AnalysisSettings &settings, const std::vector<int> &shown);

} // namespace zumvo
