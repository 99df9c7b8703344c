/*
 * Keeps the Compare page's rows, one per listed file, and turns each row's counts into the texts
 * its cells show. compareValues takes the totals from an analyser after Analyze, FillCompareRow
 * stores them on a row, and format rebuilds that row's texts for the columns setColumns chose. The
 * shown slots, the columns and the ColumnShowAlso setting are shared by every row, so format must
 * run again whenever they or a row's values change: setColumns reformats every row, and each
 * insert, fill or markNotReached formats its own rows. sort orders the filled rows by a column and
 * puts the unfilled ones after them.
 */
#include "results/compareresults.h"

#include "engine/wordrezidaro.h"
#include "results/bytestext.h"
#include "results/reportsort.h"
#include "texts/texts.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace zumvo {

const std::array<ColumnInfo, kSlotCount> &compareColumns()
{
    // Built on the first call from the Statistics table, with only the Word slot replaced; C++
    // initialises this local static once, even with several threads calling.
    static const std::array<ColumnInfo, kSlotCount> columns = [] {
        std::array<ColumnInfo, kSlotCount> c = statisticColumns();
        c[Word] = {Word, 140, 250};
        return c;
    }();
    return columns;
}

int compareFillWidth(const ColumnInfo &column, const AnalysisSettings &settings)
{
    // For example, a column whose default width is 80 gets 110 when ColumnShowAlso is on and
    // AutoSizeColumns off.
    if (settings.ColumnShowAlso == 0 || settings.AutoSizeColumns != 0 || column.slot == Word ||
        column.slot == Percent)
        return -1;
    return column.defaultWidth + 30;
}

CompareValues compareValues(const CWordRezidaro &rezidaro, const AnalysisResult &analysis)
{
    CompareValues v;
    v.analysis = analysis;
    // A failed analysis keeps its result in v.analysis, and every count stays zero.
    if (!analysis)
        return v; // the analyser's tables are empty after a failure anyway
    // Sums every keyword's per-slot numbers over the match table: two keywords with 3 and 4
    // matches in a slot give 7.
    rezidaro.Matches().forEach([&v](std::string_view, const WordStats &stats) {
        for (std::size_t s = 0; s < kSlotCount; ++s) {
            v.dadaravCounts[s] += stats[s].count;
            v.dadaravChars[s] += stats[s].chars;
        }
    });
    v.categoryWords = rezidaro.CategoryWordTotal;
    v.categoryChars = rezidaro.CategoryCharTotal;
    v.documentWords = rezidaro.DocumentWordCount;
    v.documentChars = rezidaro.DocumentCharCount;
    v.firstVisibleMatch = rezidaro.FirstVisibleMatch;
    v.headingLinkMatches = rezidaro.HeadingLinkMatches;
    return v;
}

std::int64_t shownCategoryWords(const CompareValues &values, const std::vector<int> &shownSlots)
{
    std::int64_t sum = 0;
    // Slots numbered below Title are left out; with two shown categories of 120 and 30 words the
    // sum is 150.
    for (int slot : shownSlots)
        if (slot >= Title)
            sum += values.categoryWords[static_cast<std::size_t>(slot)];
    return sum;
}

QString formatCompareCount(std::int64_t count, std::int64_t documentWords, std::int64_t shownWords)
{
    // For example, 12 matches in 400 words with 150 shown gives "12 / 400 (150)".
    return QString::number(count) + QLatin1String(" / ") + QString::number(documentWords) +
           QLatin1String(" (") + QString::number(shownWords) + QLatin1Char(')');
}

namespace {

// The percentage in single precision, as the page has always shown it: at a rounding
// boundary the float and the double value print differently.
float singlePercent(std::int64_t count, std::int64_t total)
{
    // count * 100 is formed in 64 bits before the float conversion; a zero total gives 0 rather
    // than a division by zero. For example, 12 matches in 400 words gives 3.0.
    return total == 0 ? 0.0f : static_cast<float>(count * 100) / static_cast<float>(total);
}

} // namespace

ComparePercents comparePercents(std::int64_t count, std::int64_t documentWords,
                                std::int64_t shownWords)
{
    // Computed from the same float values formatComparePercent prints, so the numbers and the text
    // agree.
    return {shownPercent(singlePercent(count, documentWords)),
            shownPercent(singlePercent(count, shownWords))};
}

ComparePercents CompareRow::percents() const
{
    // The Percent cell always counts the Count slot's matches.
    return comparePercents(values.dadaravCounts[Count], values.documentWords, shownWords);
}

QString formatComparePercent(std::int64_t count, std::int64_t documentWords,
                             std::int64_t shownWords)
{
    char b[96];
    // %05.2f pads to five characters with leading zeros: 12 matches with 400 and 150 words print
    // "03.00%(08.00%)".
    const int len = std::snprintf(b, sizeof b, "%05.2f%%(%05.2f%%)",
                                  static_cast<double>(singlePercent(count, documentWords)),
                                  static_cast<double>(singlePercent(count, shownWords)));
    // The formatted text is plain ASCII, so a Latin-1 decode of the len bytes written is exact.
    return QString::fromLatin1(b, len);
}

void CompareResults::setColumns(const AnalysisSettings &settings)
{
    // format and cellNumber take column 0 as the name and read slots from column 1 on.
    m_slots = zumvo::shownSlots(settings);
    m_columnShowAlso = settings.ColumnShowAlso;
    m_columns.clear();
    for (int slot : m_slots)
        m_columns.push_back(compareColumns()[static_cast<std::size_t>(slot)]);
    // Rows are reformatted so that each holds one text per new column.
    for (CompareRow &row : m_rows)
        format(row);
}

void CompareResults::setFiles(const QStringList &names)
{
    m_rows.clear();
    m_rows.reserve(static_cast<std::size_t>(names.size()));
    // Each name goes through insertRow so its unfilled row gets one empty cell per shown column.
    for (const QString &name : names)
        insertRow(rowCount(), name);
}

QStringList CompareResults::fileNames() const
{
    QStringList names;
    names.reserve(rowCount());
    for (const CompareRow &row : m_rows)
        names.append(row.fileName());
    return names;
}

void CompareResults::insertRow(int position, const QString &name)
{
    CompareRow row;
    row.texts.append(name);
    format(row);
    // position may range from 0 to rowCount(); at rowCount() the row is appended.
    m_rows.insert(m_rows.begin() + position, std::move(row));
}

void CompareResults::insertRows(int position, const QStringList &names)
{
    // The rows are formatted first and inserted with one range insert, so the rows after position
    // shift once rather than once per name.
    std::vector<CompareRow> added(static_cast<std::size_t>(names.size()));
    for (std::size_t i = 0; i < added.size(); ++i) {
        added[i].texts.append(names[static_cast<qsizetype>(i)]);
        format(added[i]);
    }
    m_rows.insert(m_rows.begin() + position, std::make_move_iterator(added.begin()),
                  std::make_move_iterator(added.end()));
}

void CompareResults::removeRow(int position)
{
    m_rows.erase(m_rows.begin() + position);
}

void CompareResults::moveRow(int from, int to)
{
    if (from == to)
        return;
    // The row is moved out before the erase, so to counts positions in the list without it: moving
    // from 0 to 2 turns A B C D into B C A D.
    CompareRow row = std::move(m_rows[static_cast<std::size_t>(from)]);
    m_rows.erase(m_rows.begin() + from);
    m_rows.insert(m_rows.begin() + to, std::move(row));
}

const QString &CompareResults::cell(int position, int column) const
{
    // A column outside the row's texts gets this static empty string, so the returned reference
    // stays valid.
    static const QString empty;
    const QStringList &texts = row(position).texts;
    return column >= 0 && column < texts.size() ? texts[column] : empty;
}

std::string_view CompareResults::cellBytes(int position, int column, std::string &scratch) const
{
    // Lone surrogates that textFromBytes made turn back into their bytes; the view points into
    // scratch and is valid only while scratch is unchanged.
    const QByteArray bytes = bytesFromText(cell(position, column));
    scratch.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return scratch;
}

ResultColumn CompareResults::column(int column) const
{
    return resultColumn(m_columns[static_cast<std::size_t>(column)]);
}

std::optional<CellNumber> CompareResults::cellNumber(int position, int column) const
{
    // The name column, columns out of range and unfilled rows have no number.
    if (column <= 0 || column >= columnCount())
        return std::nullopt;
    const CompareRow &r = row(position);
    if (!r.filled)
        return std::nullopt;
    const auto slot = static_cast<std::size_t>(m_slots[static_cast<std::size_t>(column)]);
    const CompareValues &v = r.values;
    CellNumber n;
    // Count and Percent both describe the document's matches, with the shown-category total beside
    // the document total; category slots use their own counts and words.
    if (slot == Count || slot == Percent) {
        n.count = v.dadaravCounts[Count];
        n.total = v.documentWords;
        n.hasShownTotal = true;
        n.shownTotal = r.shownWords;
        if (slot == Percent) {
            const ComparePercents percents = r.percents();
            n.percent = percents.document;
            n.shownPercent = percents.shown;
        }
    } else {
        n.count = v.dadaravCounts[slot];
        n.characters = v.dadaravChars[slot];
        n.total = v.categoryWords[slot];
    }
    return n;
}

RowFlags CompareResults::rowFlags(int position) const
{
    const CompareRow &r = row(position);
    RowFlags flags;
    flags.changed = r.changed;
    flags.dimmed = r.notReached;
    // failedSlots is indexed by slot, the flags by shown column; with slot 5 shown in column 2, a
    // failure in slot 5 sets bit 2. Only the first 32 columns can carry a bit.
    for (std::size_t c = 0; c < m_slots.size() && c < 32; ++c)
        if (r.failedSlots & (1u << m_slots[c]))
            flags.failedCells |= 1u << c;
    return flags;
}

QString CompareResults::rowTip(int position) const
{
    return row(position).failures.join(QLatin1Char('\n'));
}

void CompareResults::setCheckFailures(int position, std::uint32_t failedSlots,
                                      const QStringList &failures)
{
    CompareRow &r = m_rows[static_cast<std::size_t>(position)];
    // An empty failure list clears the bits whatever failedSlots says.
    r.failedSlots = failures.isEmpty() ? 0 : failedSlots;
    r.failures = failures;
}

void CompareResults::setChanged(int position, bool changed)
{
    m_rows[static_cast<std::size_t>(position)].changed = changed;
}

void CompareResults::FillCompareRow(int position, const CompareValues &values)
{
    CompareRow &row = m_rows[static_cast<std::size_t>(position)];
    row.values = values;
    // Filling also clears notReached and changed, since the counts are now current.
    row.filled = true;
    row.notReached = false;
    row.changed = false;
    // New counts: the checks judged the old ones.
    row.failedSlots = 0;
    row.failures.clear();
    format(row);
}

void CompareResults::markNotReached(int first)
{
    // A negative first starts at row 0. Values are reset so counts made for another keyword text
    // are not shown.
    for (auto row = m_rows.begin() + std::max(first, 0); row != m_rows.end(); ++row) {
        row->values = CompareValues{};
        row->filled = false;
        row->notReached = true;
        row->changed = false;
        row->failedSlots = 0;
        row->failures.clear();
        format(*row);
    }
}

void CompareResults::format(CompareRow &row) const
{
    // The name is copied first because fileName refers into texts, which the next line clears.
    const QString name = row.fileName();
    row.texts.clear();
    row.texts.reserve(static_cast<qsizetype>(m_slots.size()));
    row.texts.append(name);
    // Recomputed on each format, so a change in the shown columns changes the Count and Percent
    // texts.
    row.shownWords = shownCategoryWords(row.values, m_slots);
    const CompareValues &v = row.values;
    const std::int64_t count = v.dadaravCounts[Count];
    for (std::size_t c = 1; c < m_slots.size(); ++c) {
        const auto slot = static_cast<std::size_t>(m_slots[c]);
        // An unfilled row gets an empty text per column, so its cells read as empty.
        if (!row.filled)
            row.texts.append(QString());
        else if (slot == Count)
            row.texts.append(formatCompareCount(count, v.documentWords, row.shownWords));
        else if (slot == Percent)
            row.texts.append(formatComparePercent(count, v.documentWords, row.shownWords));
        else
            row.texts.append(formatCategoryCell(m_columnShowAlso, v.dadaravCounts[slot],
                                                v.dadaravChars[slot], v.categoryWords[slot]));
    }
}

bool CompareResults::cancelled() const
{
    return std::any_of(m_rows.begin(), m_rows.end(),
                       [](const CompareRow &row) { return row.notReached; });
}

std::vector<int> CompareResults::sort(int column, bool ascending)
{
    const int last = rowCount() - 1;
    // With fewer than two rows nothing is sorted and the empty order is returned.
    if (last < 1 || column < 0 || column >= columnCount())
        return {};
    std::vector<int> compared;
    std::vector<int> without;
    for (int r = 0; r <= last; ++r)
        (m_rows[static_cast<std::size_t>(r)].filled ? compared : without).push_back(r);
    // reportSortOrder works on indices into compared; the Word column is compared as text.
    std::vector<int> sorted = reportSortOrder(
        static_cast<int>(compared.size()), m_columns[static_cast<std::size_t>(column)].slot == Word,
        ascending, [&](int r) -> const QString & {
            return cell(compared[static_cast<std::size_t>(r)], column);
        });
    if (sorted.empty()) { // one compared row or none
        sorted.resize(compared.size());
        // The identity order keeps a lone compared row where it is.
        std::iota(sorted.begin(), sorted.end(), 0);
    }
    // With rows 0 and 2 filled, row 1 not, and the sort swapping them, order becomes 2, 0, 1.
    std::vector<int> order;
    order.reserve(m_rows.size());
    for (int i : sorted)
        order.push_back(compared[static_cast<std::size_t>(i)]);
    order.insert(order.end(), without.begin(), without.end());
    // m_rows is rearranged by the same order that is returned to the caller.
    applyOrder(m_rows, order);
    return order;
}

} // namespace zumvo
