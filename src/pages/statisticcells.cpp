/*
 * Formats the cells of the Statistics list. statisticColumns and shownSlots decide which slots
 * become columns. The two row builders walk those slots and turn each one into text through the
 * three cell formatters. Word rows and total rows share the formatters, so both read alike, and
 * every percentage goes through one helper that treats a zero total as zero.
 */
#include "pages/statisticcells.h"

#include "engine/wordrezidaro.h"

#include <cstdio>

namespace zumvo {

const std::array<ColumnInfo, kSlotCount> &statisticColumns()
{
    // Built once, on the first call. Entries are listed in slot order, each with its header's
    // string number and default width.
    static const std::array<ColumnInfo, kSlotCount> columns{{
        {Word, 157, 160},
        {Count, 141, 60},
        {Percent, 142, 70},
        {Title, 143, 60},
        {LinkText, 144, 70},
        {Header, 145, 60},
        {MetaDadarav, 146, 70},
        {Description, 147, 80},
        {Body, 148, 60},
        {Comment, 149, 70},
        {Alternate, 150, 70},
        {Link, 151, 60},
        {Custom, 152, 60},
    }};
    return columns;
}

std::vector<int> shownSlots(const AnalysisSettings &settings)
{
    std::vector<int> shown;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (slot <= Percent || settings.Collect[static_cast<std::size_t>(slot)] != 0)
            shown.push_back(slot);
    return shown;
}

namespace {

QString latin1(const char *buffer, int length)
{
    return QString::fromLatin1(buffer, length);
}

double percent(std::int64_t n, std::int64_t total)
{
    // A zero total gives 0 instead of dividing by zero. For example, percent(3, 200) is 1.5.
    return total == 0 ? 0.0 : static_cast<double>(n) * 100.0 / static_cast<double>(total);
}

} // namespace

QString formatCountCell(std::int64_t count, std::int64_t total)
{
    return QString::number(count) + QLatin1String(" / ") + QString::number(total);
}

QString formatPercentCell(std::int64_t count, std::int64_t total)
{
    char b[64];
    // The width of five is padded with zeros: 1.5 prints as "01.50%" and 100 as "100.00%". The
    // length snprintf returns is the number of characters passed on.
    const int len = std::snprintf(b, sizeof b, "%05.2f%%", percent(count, total));
    return latin1(b, len);
}

QString formatCategoryCell(int columnShowAlso, std::int64_t n, std::int64_t c, std::int64_t t)
{
    char b[96];
    int len = 0;
    const auto ll = [](std::int64_t v) { return static_cast<long long>(v); };
    // Mode 1 with n=3, c=15 gives "3 (15 ch)". Mode 2 with n=3, t=200 gives "01.50% (3 / 200)". A
    // zero c or t, or any other mode, falls back to the bare count.
    if (columnShowAlso == 1 && c != 0)
        len = std::snprintf(b, sizeof b, "%lld (%lld ch)", ll(n), ll(c));
    else if (columnShowAlso == 2 && t != 0)
        len = std::snprintf(b, sizeof b, "%05.2f%% (%lld / %lld)", percent(n, t), ll(n), ll(t));
    else
        return QString::number(n);
    return latin1(b, len);
}

QStringList statisticRowTexts(const QString &word, const WordStats &stats,
                              const CWordRezidaro &rezidaro, const AnalysisSettings &settings,
                              const std::vector<int> &shown)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(shown.size()));
    // Count and Percent are measured against the whole document's words, while category cells are
    // measured against their own column's total.
    const std::int64_t documentWords = rezidaro.DocumentWordCount;
    for (int slot : shown) {
        const auto &cell = stats[static_cast<std::size_t>(slot)];
        switch (slot) {
        case Word:
            texts.append(word);
            break;
        case Count:
            texts.append(formatCountCell(stats[Count].count, documentWords));
            break;
        case Percent:
            texts.append(formatPercentCell(stats[Count].count, documentWords));
            break;
        default:
            texts.append(
                formatCategoryCell(settings.ColumnShowAlso, cell.count, cell.chars,
                                   rezidaro.CategoryWordTotal[static_cast<std::size_t>(slot)]));
            break;
        }
    }
    return texts;
}

QStringList totalRowTexts(TotalRow kind, const QString &label, const CWordRezidaro &rezidaro,
                          const AnalysisSettings &settings, const std::vector<int> &shown)
{
    const bool words = kind == TotalRow::Words;
    const auto &totals = words ? rezidaro.CategoryWordTotal : rezidaro.CategoryCharTotal;
    // The Words row takes its totals from the word counts and the Characters row from the
    // character counts, each against the matching document count.
    const std::int64_t document = words ? rezidaro.DocumentWordCount : rezidaro.DocumentCharCount;
    QStringList texts;
    for (int slot : shown) {
        const auto s = static_cast<std::size_t>(slot);
        switch (slot) {
        case Word:
            texts.append(label);
            break;
        case Count:
            // A Words row with a Count total of 180 and a document count of 200 reads "180 / 200",
            // and its Percent cell reads "90.00%".
            texts.append(formatCountCell(totals[Count], document));
            break;
        case Percent:
            texts.append(formatPercentCell(totals[Count], document));
            break;
        default:
            // The column's own total: for words with their characters, for characters
            // the same number in every place, so both rows read and split like word rows.
            texts.append(formatCategoryCell(settings.ColumnShowAlso, totals[s],
                                            words ? rezidaro.CategoryCharTotal[s] : totals[s],
                                            totals[s]));
            break;
        }
    }
    return texts;
}

} // namespace zumvo
