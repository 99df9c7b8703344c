#include "results/statisticcells.h"

#include "engine/wordrezidaro.h"

#include <cstdio>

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
    const int len = std::snprintf(b, sizeof b, "%05.2f%%", percent(count, total));
    return latin1(b, len);
}

QString formatCategoryCell(int columnShowAlso, std::int64_t n, std::int64_t c, std::int64_t t)
{
    char b[96];
    int len = 0;
    const auto ll = [](std::int64_t v) { return static_cast<long long>(v); };
    if (columnShowAlso == 1 && c != 0)
        len = std::snprintf(b, sizeof b, "%lld (%lld ch)", ll(n), ll(c));
    else if (columnShowAlso == 2 && t != 0)
        len = std::snprintf(b, sizeof b, "%05.2f%% (%lld / %lld)", percent(n, t), ll(n), ll(t));
    else
        return QString::number(n);
    return latin1(b, len);
}

StatisticRowFormatter::StatisticRowFormatter(const CWordRezidaro &rezidaro,
                                             const AnalysisSettings &settings,
                                             std::vector<int> shown)
    : m_rezidaro(rezidaro)
    , m_columnShowAlso(settings.ColumnShowAlso)
    , m_shown(std::move(shown))
    , m_numbers(kShared)
    , m_counts(kShared)
    , m_percents(kShared)
{}

const QString &StatisticRowFormatter::shared(std::vector<QString> &cache, std::int64_t n,
                                             QString (*make)(const StatisticRowFormatter &,
                                                             std::int64_t)) const
{
    QString &text = cache[static_cast<std::size_t>(n)];
    if (text.isNull())
        text = make(*this, n);
    return text;
}

QStringList StatisticRowFormatter::rowTexts(const QString &word, const WordStats &stats)
{
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(m_shown.size()));
    const std::int64_t documentWords = m_rezidaro.DocumentWordCount;
    const std::int64_t count = stats[Count].count;
    const bool small = count >= 0 && count < kShared;
    for (int slot : m_shown) {
        const auto &cell = stats[static_cast<std::size_t>(slot)];
        switch (slot) {
        case Word:
            texts.append(word);
            break;
        case Count:
            texts.append(small
                             ? shared(m_counts, count,
                                      [](const StatisticRowFormatter &f, std::int64_t n) {
                                          return formatCountCell(n, f.m_rezidaro.DocumentWordCount);
                                      })
                             : formatCountCell(count, documentWords));
            break;
        case Percent:
            texts.append(small ? shared(m_percents, count,
                                        [](const StatisticRowFormatter &f, std::int64_t n) {
                                            return formatPercentCell(
                                                n, f.m_rezidaro.DocumentWordCount);
                                        })
                               : formatPercentCell(count, documentWords));
            break;
        default: {
            const std::int64_t total = m_rezidaro.CategoryWordTotal[static_cast<std::size_t>(slot)];
            // A plain count whenever the format asks for nothing more.
            const bool plain = !((m_columnShowAlso == 1 && cell.chars != 0) ||
                                 (m_columnShowAlso == 2 && total != 0));
            if (plain && cell.count >= 0 && cell.count < kShared)
                texts.append(shared(m_numbers, cell.count,
                                    [](const StatisticRowFormatter &, std::int64_t n) {
                                        return QString::number(n);
                                    }));
            else
                texts.append(formatCategoryCell(m_columnShowAlso, cell.count, cell.chars, total));
            break;
        }
        }
    }
    return texts;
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
