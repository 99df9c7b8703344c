#include "results/statisticresults.h"

#include "engine/wordrezidaro.h"
#include "results/bytestext.h"
#include "results/reportsort.h"

namespace zumvo {

void StatisticResults::setColumns(const AnalysisSettings &settings)
{
    m_slots = shownSlots(settings);
    m_columns.clear();
    for (int slot : m_slots)
        m_columns.push_back(statisticColumns()[static_cast<std::size_t>(slot)]);
    clearRows();
}

void StatisticResults::clearRows()
{
    m_rows.clear();
    m_wordRows = 0;
    m_keywordRows = 0;
}

void StatisticResults::build(const CWordRezidaro &rezidaro, const AnalysisSettings &settings,
                             bool withRows, const QString &totalWordsLabel,
                             const QString &totalCharactersLabel)
{
    clearRows();
    m_documentWords = rezidaro.DocumentWordCount;
    m_documentCharacters = rezidaro.DocumentCharCount;
    m_categoryWords = rezidaro.CategoryWordTotal;
    m_categoryCharacters = rezidaro.CategoryCharTotal;
    rezidaro.FormatDetails(m_details);
    m_detailCounts = {rezidaro.TitleWordCount,       rezidaro.TitleCharCount,
                      rezidaro.DadaravsWordCount,    rezidaro.DadaravsCharCount,
                      rezidaro.DescriptionWordCount, rezidaro.DescriptionCharCount};
    if (!withRows)
        return;

    const bool dadaravShown = settings.Collect[MetaDadarav] != 0;
    m_rows.reserve(rezidaro.Words().size() + 2);
    StatisticRowFormatter formatter(rezidaro, settings, m_slots);
    rezidaro.Words().forEach([&](std::string_view word, const WordStats &stats) {
        ResultRow &r = m_rows.emplace_back();
        r.word = word;
        r.stats = &stats;
        r.texts = formatter.rowTexts(textFromBytes(word), stats);
        const std::int32_t dadaravs = stats[MetaDadarav].count;
        if (dadaravShown && dadaravs >= 1) {
            r.keyword = true;
            ++m_keywordRows;
            r.red = settings.CheckMultipleDadarav && dadaravs > 1;
        }
    });
    m_wordRows = static_cast<int>(m_rows.size());

    const auto addTotal = [&](ResultRowKind kind, const QString &label) {
        ResultRow &r = m_rows.emplace_back();
        r.kind = kind;
        r.texts = totalRowTexts(kind == ResultRowKind::TotalWords ? TotalRow::Words
                                                                  : TotalRow::Characters,
                                label, rezidaro, settings, m_slots);
    };
    if (settings.ShowTotalWordCount)
        addTotal(ResultRowKind::TotalWords, totalWordsLabel);
    if (settings.ShowTotalCharacterCount)
        addTotal(ResultRowKind::TotalCharacters, totalCharactersLabel);
}

const QString &StatisticResults::cell(int position, int column) const
{
    static const QString empty;
    const QStringList &texts = row(position).texts;
    return column >= 0 && column < texts.size() ? texts[column] : empty;
}

std::vector<int> StatisticResults::sort(int column, bool ascending)
{
    // The total rows stay below the words whatever the order.
    const int last = m_wordRows - 1;
    if (last < 1 || column < 0 || column >= columnCount())
        return {};
    const std::vector<int> order =
        reportSortOrder(m_wordRows, m_columns[static_cast<std::size_t>(column)].slot == Word,
                        ascending, [&](int r) -> const QString & { return cell(r, column); });
    std::vector<ResultRow> sorted;
    sorted.reserve(m_rows.size());
    for (int from : order)
        sorted.push_back(std::move(m_rows[static_cast<std::size_t>(from)]));
    for (std::size_t r = order.size(); r < m_rows.size(); ++r)
        sorted.push_back(std::move(m_rows[r]));
    m_rows = std::move(sorted);
    return order;
}

} // namespace zumvo
