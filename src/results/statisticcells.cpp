#include "results/statisticcells.h"

#include "engine/wordrezidaro.h"
#include "texts/texts.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace zumvo {

const std::array<ColumnInfo, kSlotCount> &statisticColumns()
{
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

ResultColumn resultColumn(const ColumnInfo &column)
{
    const CellKind kind = column.slot == Word      ? CellKind::Text
                          : column.slot == Count   ? CellKind::Count
                          : column.slot == Percent ? CellKind::Percent
                                                   : CellKind::Category;
    return {column.slot, loadString(column.headerId), Qt::AlignLeft, kind};
}

std::vector<int> shownSlots(const AnalysisSettings &settings)
{
    std::vector<int> shown;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (slot <= Percent || settings.Collect[static_cast<std::size_t>(slot)] != 0)
            shown.push_back(slot);
    return shown;
}

double percentOf(std::int64_t count, std::int64_t total)
{
    return total == 0 ? 0.0 : static_cast<double>(count) * 100.0 / static_cast<double>(total);
}

double shownPercent(double percent)
{
    // printf rounds the exact binary value to two decimals, half to even. Times 100 the
    // value is still exact in long double, so rounding it there gives the same digits;
    // rounding a double product could meet a half that the exact value is not.
    // The double product is off the exact one by at most half a unit in its last place, so
    // away from a half it rounds the same; long double (slow: x87 and the rounding mode
    // kept) is needed only near one.
    const double product = percent * 100.0;
    const double below = std::floor(product);
    if (std::abs(product - below - 0.5) > 1e-6 && product < 1e12)
        return (product - below < 0.5 ? below : below + 1.0) / 100.0;
    static_assert(std::numeric_limits<long double>::digits >= 60);
    const long double hundredths = std::nearbyintl(static_cast<long double>(percent) * 100.0L);
    return static_cast<double>(hundredths) / 100.0;
}

namespace {

void appendNumber(std::string &out, std::int64_t n)
{
    char b[24];
    const auto r = std::to_chars(b, b + sizeof b, n);
    out.append(b, r.ptr);
}

void appendPrintf(std::string &out, const char *format, auto... values)
{
    char b[96];
    const int len = std::snprintf(b, sizeof b, format, values...);
    out.append(b, static_cast<std::size_t>(std::clamp(len, 0, int(sizeof b) - 1)));
}

QString latin1(const std::string &bytes)
{
    return QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

void appendCountCell(std::string &out, std::int64_t count, std::int64_t total)
{
    appendNumber(out, count);
    out += " / ";
    appendNumber(out, total);
}

void appendPercentCell(std::string &out, std::int64_t count, std::int64_t total)
{
    appendPrintf(out, "%05.2f%%", percentOf(count, total));
}

void appendCategoryCell(std::string &out, int columnShowAlso, std::int64_t n, std::int64_t c,
                        std::int64_t t)
{
    const auto ll = [](std::int64_t v) { return static_cast<long long>(v); };
    if (columnShowAlso == 1 && c != 0)
        appendPrintf(out, "%lld (%lld ch)", ll(n), ll(c));
    else if (columnShowAlso == 2 && t != 0)
        appendPrintf(out, "%05.2f%% (%lld / %lld)", percentOf(n, t), ll(n), ll(t));
    else
        appendNumber(out, n);
}

QString formatCountCell(std::int64_t count, std::int64_t total)
{
    std::string s;
    appendCountCell(s, count, total);
    return latin1(s);
}

QString formatPercentCell(std::int64_t count, std::int64_t total)
{
    std::string s;
    appendPercentCell(s, count, total);
    return latin1(s);
}

QString formatCategoryCell(int columnShowAlso, std::int64_t n, std::int64_t c, std::int64_t t)
{
    std::string s;
    appendCategoryCell(s, columnShowAlso, n, c, t);
    return latin1(s);
}

StatisticRowFormatter::StatisticRowFormatter(
    int columnShowAlso, std::int64_t documentWords,
    const std::array<std::int64_t, kSlotCount> &categoryWords)
    : m_columnShowAlso(columnShowAlso)
    , m_documentWords(documentWords)
    , m_categoryWords(categoryWords)
{}

StatisticRowFormatter::Shared *StatisticRowFormatter::shared(int slot, const WordStats &stats) const
{
    // The word count's cell and its percentage repeat with the word count.
    const bool ofCount = slot == Count || slot == Percent;
    const CategoryCount &cell = stats[static_cast<std::size_t>(ofCount ? Count : slot)];
    if (cell.count < 0 || cell.count >= kShared)
        return nullptr;
    const auto n = static_cast<std::size_t>(cell.count);
    // Filled as counts come, so a small page does not pay for a thousand entries; the
    // room is reserved at once, so growing never moves a text handed out before.
    const auto entry = [n](std::vector<Shared> &cache) {
        if (cache.capacity() == 0)
            cache.reserve(kShared);
        if (n >= cache.size())
            cache.resize(n + 1);
        return &cache[n];
    };
    if (slot == Count)
        return entry(m_counts);
    if (slot == Percent)
        return entry(m_percents);
    // A plain count whenever the format asks for nothing more.
    const std::int64_t total = m_categoryWords[static_cast<std::size_t>(slot)];
    const bool plain =
        !((m_columnShowAlso == 1 && cell.chars != 0) || (m_columnShowAlso == 2 && total != 0));
    return plain ? entry(m_numbers) : nullptr;
}

void StatisticRowFormatter::format(int slot, const WordStats &stats, std::string &out) const
{
    const std::int64_t count = stats[Count].count;
    switch (slot) {
    case Count:
        appendCountCell(out, count, m_documentWords);
        break;
    case Percent:
        appendPercentCell(out, count, m_documentWords);
        break;
    default: {
        const CategoryCount &cell = stats[static_cast<std::size_t>(slot)];
        appendCategoryCell(out, m_columnShowAlso, cell.count, cell.chars,
                           m_categoryWords[static_cast<std::size_t>(slot)]);
        break;
    }
    }
}

std::string_view StatisticRowFormatter::cell(int slot, const WordStats &stats,
                                             std::string &scratch) const
{
    Shared *entry = shared(slot, stats);
    if (entry == nullptr) {
        scratch.clear();
        format(slot, stats, scratch);
        return scratch;
    }
    if (entry->bytes.empty())
        format(slot, stats, entry->bytes);
    return entry->bytes;
}

QString StatisticRowFormatter::cellText(int slot, const WordStats &stats) const
{
    Shared *entry = shared(slot, stats);
    std::string scratch;
    if (entry == nullptr) {
        format(slot, stats, scratch);
        return latin1(scratch);
    }
    if (entry->text.isNull()) {
        const std::string_view bytes = cell(slot, stats, scratch);
        entry->text = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
    return entry->text;
}

QStringList totalRowTexts(TotalRow kind, const QString &label, const CWordRezidaro &rezidaro,
                          const AnalysisSettings &settings, const std::vector<int> &shown)
{
    const bool words = kind == TotalRow::Words;
    const auto &totals = words ? rezidaro.CategoryWordTotal : rezidaro.CategoryCharTotal;
    const std::int64_t document = words ? rezidaro.DocumentWordCount : rezidaro.DocumentCharCount;
    QStringList texts;
    for (int slot : shown) {
        const auto s = static_cast<std::size_t>(slot);
        switch (slot) {
        case Word:
            texts.append(label);
            break;
        case Count:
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
