/*
 * Holds one analysis's Statistics list as rows pointing at the analyzer's words and counts, and
 * answers the ResultTable calls from them. setColumns fixes the shown slots, build fills the word
 * rows and then the total rows, and the cell calls make texts on demand through a
 * StatisticRowFormatter built with the analysis's totals. The word rows, m_wordRows of them,
 * always come first, followed by zero to two total rows whose texts are made once in build; sort
 * reorders only the word rows.
 */
#include "results/statisticresults.h"

#include "engine/wordrezidaro.h"
#include "results/bytestext.h"
#include "results/reportsort.h"
#include "texts/texts.h"

#include <algorithm>
#include <numeric>

namespace zumvo {

void StatisticResults::setColumns(const AnalysisSettings &settings)
{
    m_slots = shownSlots(settings);
    m_columns.clear();
    for (int slot : m_slots)
        m_columns.push_back(statisticColumns()[static_cast<std::size_t>(slot)]);
    // build and the total texts read m_slots, so columns are set before build, and rows made for
    // the old columns are dropped here.
    clearRows();
}

void StatisticResults::clearRows()
{
    m_rows.clear();
    // Forgetting the last sort key makes the next sort order the new rows instead of returning at
    // once as already sorted.
    m_sortedBy.reset();
    m_groupStats.clear();
    m_forms.clear();
    m_wordRows = 0;
    m_keywordRows = 0;
    m_densityColumn = -1;
    m_largestCount = 0;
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
    // Totals and details are kept even when withRows is false, so a caller wanting only the
    // document's figures skips a row per word.
    rezidaro.FormatDetails(m_details);
    m_detailCounts = {rezidaro.TitleWordCount,       rezidaro.TitleCharCount,
                      rezidaro.DadaravsWordCount,    rezidaro.DadaravsCharCount,
                      rezidaro.DescriptionWordCount, rezidaro.DescriptionCharCount};
    if (!withRows)
        return;

    const bool dadaravShown = settings.Collect[MetaDadarav] != 0;
    m_rows.reserve(rezidaro.Words().size() + 2);
    // Rebuilt for each analysis because its cached texts are made with these totals; an old
    // formatter would show the old denominators.
    m_formatter = StatisticRowFormatter(settings.ColumnShowAlso, m_documentWords, m_categoryWords);
    rezidaro.Words().forEach([&](std::string_view word, const WordStats &stats) {
        ResultRow &r = m_rows.emplace_back();
        r.word = word;
        // A pointer into rezidaro.Words(), so those stats must stay alive and unchanged while
        // these rows are read.
        r.stats = &stats;
        const std::int32_t dadaravs = stats[MetaDadarav].count;
        // Keyword marks follow the MetaDadarav column: with it hidden no row is marked, and red
        // also needs CheckMultipleDadarav and a count of 2 or more.
        if (dadaravShown && dadaravs >= 1) {
            r.keyword = true;
            ++m_keywordRows;
            r.red = settings.CheckMultipleDadarav && dadaravs > 1;
        }
    });
    // Taken before the total rows are appended, so it counts the word rows alone, the part sort
    // may reorder.
    m_wordRows = static_cast<int>(m_rows.size());

    // The density bars measure each word's count against the most frequent word's.
    if (settings.DensityBars != 0) {
        for (const ResultRow &r : m_rows)
            m_largestCount = std::max(m_largestCount, (*r.stats)[Count].count);
        // The bar goes in the Percent column, which shownSlots always shows; with every count 0 no
        // column is chosen, which also keeps rowFlags from dividing by zero.
        for (int c = 0; c < columnCount(); ++c)
            if (m_largestCount > 0 && m_slots[static_cast<std::size_t>(c)] == Percent)
                m_densityColumn = c;
    }

    const auto addTotal = [&](ResultRowKind kind, const QString &label) {
        ResultRow &r = m_rows.emplace_back();
        r.kind = kind;
        const bool words = kind == ResultRowKind::TotalWords;
        m_totalTexts[words ? 0 : 1] = totalRowTexts(words ? TotalRow::Words : TotalRow::Characters,
                                                    label, rezidaro, settings, m_slots);
    };
    // Appended after the words, so they sit at the end and stay there through sort.
    if (settings.ShowTotalWordCount)
        addTotal(ResultRowKind::TotalWords, totalWordsLabel);
    if (settings.ShowTotalCharacterCount)
        addTotal(ResultRowKind::TotalCharacters, totalCharactersLabel);
}

QString StatisticResults::cell(int position, int column) const
{
    if (column < 0 || column >= columnCount())
        return {};
    const ResultRow &r = row(position);
    // QStringList::value gives an empty text for a column past the total row's texts.
    if (r.kind != ResultRowKind::Word)
        return totalTexts(r).value(column);
    const int slot = m_slots[static_cast<std::size_t>(column)];
    return slot == Word ? textFromBytes(r.word) : m_formatter.cellText(slot, *r.stats);
}

ResultColumn StatisticResults::column(int column) const
{
    return resultColumn(m_columns[static_cast<std::size_t>(column)]);
}

std::optional<CellNumber> StatisticResults::cellNumber(int position, int column) const
{
    if (column < 0 || column >= columnCount())
        return std::nullopt;
    const auto slot = static_cast<std::size_t>(m_slots[static_cast<std::size_t>(column)]);
    if (slot == Word)
        return std::nullopt;
    const ResultRow &r = row(position);
    CellNumber n;
    if (r.kind == ResultRowKind::Word) {
        const WordStats &stats = *r.stats;
        if (slot == Count || slot == Percent) {
            n.count = stats[Count].count;
            n.total = m_documentWords;
        } else {
            n.count = stats[slot].count;
            n.characters = stats[slot].chars;
            n.total = m_categoryWords[slot];
        }
    } else {
        // The total rows: per column the words counted, or their characters.
        const bool words = r.kind == ResultRowKind::TotalWords;
        const auto &totals = words ? m_categoryWords : m_categoryCharacters;
        if (slot == Count || slot == Percent) {
            n.count = totals[Count];
            n.total = words ? m_documentWords : m_documentCharacters;
        } else {
            n.count = totals[slot];
            n.characters = words ? m_categoryCharacters[slot] : totals[slot];
            n.total = totals[slot];
        }
    }
    // Percent carries the value the cell shows: 12 of 4674 words is 0.2567..., kept as 0.26.
    if (slot == Percent)
        n.percent = shownPercent(percentOf(n.count, n.total));
    return n;
}

RowFlags StatisticResults::rowFlags(int position) const
{
    const ResultRow &r = row(position);
    RowFlags flags;
    if (r.kind != ResultRowKind::Word) {
        flags.kind = RowKind::Total;
        return flags;
    }
    flags.keyword = r.keyword;
    flags.red = r.red;
    if (m_densityColumn >= 0)
        flags.density =
            static_cast<float>((*r.stats)[Count].count) / static_cast<float>(m_largestCount);
    return flags;
}

double StatisticResults::percent(int position) const
{
    // Dereferences the row's stats, so position must be a word row.
    return shownPercent(percentOf((*row(position).stats)[Count].count, m_documentWords));
}

QStringList StatisticResults::rowTexts(int position) const
{
    const ResultRow &r = row(position);
    if (r.kind != ResultRowKind::Word)
        return totalTexts(r);
    QStringList texts;
    texts.reserve(columnCount());
    for (int c = 0; c < columnCount(); ++c)
        texts.append(cell(position, c));
    return texts;
}

std::string_view StatisticResults::cellBytes(int position, int column, std::string &scratch) const
{
    if (column < 0 || column >= columnCount())
        return {};
    const ResultRow &r = row(position);
    if (r.kind != ResultRowKind::Word) {
        // A total row has no counts to format again, so its bytes come from its shown text.
        const QByteArray bytes = bytesFromText(totalTexts(r).value(column));
        scratch.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        return scratch;
    }
    const int slot = m_slots[static_cast<std::size_t>(column)];
    if (column == 0) {
        // Reports read the rows in order, and after a sort a row's word and counts lie
        // anywhere in memory: a row a few places ahead is fetched while this one is made.
        const auto ahead = static_cast<std::size_t>(position) + kReadAhead;
        // Only column 0 fetches, so each row triggers it once per pass; the stats check skips the
        // total rows, and the prefetch is a hint that changes no result.
        if (ahead < m_rows.size() && m_rows[ahead].stats) {
            __builtin_prefetch(m_rows[ahead].stats);
            __builtin_prefetch(m_rows[ahead].word.data());
        }
    }
    // A shared cell comes back as a view into the formatter's cache, any other as a view into
    // scratch, which the next call with that scratch overwrites.
    return slot == Word ? r.word : m_formatter.cell(slot, *r.stats, scratch);
}

std::vector<int> StatisticResults::sort(int column, bool ascending)
{
    // The total rows stay below the words whatever the order.
    if (m_wordRows < 2 || column < 0 || column >= columnCount())
        return {};
    std::vector<int> order(static_cast<std::size_t>(m_wordRows));
    std::iota(order.begin(), order.end(), 0);
    // Asking again for the current order returns the identity order without sorting.
    if (m_sortedBy == std::pair(column, ascending))
        return order;
    m_sortedBy = std::pair(column, ascending);
    std::string scratch;
    // The Word column compares words; any other compares the number at the start of the cell, such
    // as 12 from "12 / 4674". All key calls share one scratch, so each view is used before the
    // next is made.
    order = resultSortOrder(
        m_wordRows, m_slots[static_cast<std::size_t>(column)] == Word, ascending,
        [this](int r) { return m_rows[static_cast<std::size_t>(r)].word; },
        [&](int r) { return leadingNumber(cellBytes(r, column, scratch)); });
    // Only the first m_wordRows rows move, so the total rows stay below.
    applyOrder(m_rows, order);
    return order;
}

} // namespace zumvo
