/*
 * Counts phrases of a fixed number of words in one document and serves them as a result table.
 * Each analysis goes through prepare (a fresh analyser and PhraseCounter) and then a Statistics
 * pass, after which finish lists the phrases, optionally merges word forms into groups through
 * their stems, sorts the rows, adds a total row and composes the details text. Cells are formatted
 * only when asked for, and formatted cells and percents of small counts are cached in tables
 * indexed by count. Rows hold pointers into m_listed or m_groupStats, so those are filled
 * completely before rows refer to them and are cleared together with the rows.
 */
#include "results/phraseresults.h"

#include "engine/language.h"
#include "engine/wordforms.h"
#include "engine/wordrezidaro.h"
#include "results/bytestext.h"
#include "results/guardedanalysis.h"
#include "results/reportsort.h"
#include "texts/texts.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>
#include <numeric>
#include <unordered_map>

namespace zumvo {

namespace {

std::string utf8(const QString &text)
{
    // toStdString yields UTF-8.
    return text.toStdString();
}

} // namespace

PhraseResults::PhraseResults() = default;
PhraseResults::~PhraseResults() = default;

// The Word column is given the phrase header and a width of 220. The row list and the shared
// caches are cleared here because the caches are indexed by column.
void PhraseResults::setColumns(const AnalysisSettings &settings)
{
    m_slots = shownSlots(settings);
    m_columns.clear();
    for (int slot : m_slots) {
        ColumnInfo c = statisticColumns()[static_cast<std::size_t>(slot)];
        if (slot == Word)
            c = {Word, kPhraseHeaderId, 220};
        m_columns.push_back(c);
    }
    m_columnShowAlso = settings.ColumnShowAlso;
    m_rows.clear();
    m_phraseRows = 0;
    m_sharedCells.clear();
    m_sharedPercents.clear();
}

// A new analyser and counter for each document, so nothing carries over from the one before. The
// counter is attached before any analysis, and language finding is switched on so that
// DocumentLanguage can be used by chooseLanguage in finish.
void PhraseResults::prepare(const AnalysisSettings &settings, const PhraseOptions &options)
{
    setColumns(settings);
    m_rezidaro = std::make_unique<CWordRezidaro>();
    m_counter = std::make_unique<PhraseCounter>(options.length);
    m_rezidaro->SetPhraseCounter(m_counter.get());
    m_rezidaro->SetFindLanguage(true);
}

AnalysisResult PhraseResults::analyze(const std::string &path, AnalysisSettings &settings,
                                      const PhraseOptions &options,
                                      const std::function<bool(std::size_t, std::size_t)> &progress)
{
    prepare(settings, options);
    bool stopped = false;
    // The wrapper records a cancel in stopped; returning false tells the scan to stop.
    if (progress)
        m_rezidaro->setScanProgress([&](std::size_t done, std::size_t size) {
            stopped = !progress(done, size);
            return !stopped;
        });
    AnalysisResult result = analyzeGuarded(*m_rezidaro, path, AnalysisMode::Statistics, settings);
    // The hook captures stopped and progress by reference, and both end with this call, so it must
    // not outlive it.
    m_rezidaro->setScanProgress({});
    // Part of a page counted is no result.
    if (stopped)
        result = {AnalysisFailure::NoPath};
    return finish(result, settings, options);
}

AnalysisResult PhraseResults::analyzeBytes(std::string_view bytes, AnalysisSettings &settings,
                                           const PhraseOptions &options)
{
    prepare(settings, options);
    AnalysisResult result;
    try {
        // The analyser is not emptied after a failure here, because the next prepare replaces it
        // anyway.
        result = m_rezidaro->AnalyzeBytes(bytes, AnalysisMode::Statistics, settings);
    } catch (const std::bad_alloc &) {
        result = {AnalysisFailure::OutOfMemory, ENOMEM};
    }
    return finish(result, settings, options);
}

AnalysisResult PhraseResults::finish(AnalysisResult result, AnalysisSettings &settings,
                                     const PhraseOptions &options)
{
    m_length = m_counter->length();
    // A minCount of 0 or below becomes 1, and anything larger than kMaxPhraseCount becomes
    // kMaxPhraseCount.
    m_minCount = std::clamp(options.minCount, 1, kMaxPhraseCount);
    m_stopWordEdges = options.stopWordEdges;
    m_grouped = false;
    m_listed.clear();
    m_groupStats.clear();
    m_forms.clear();
    m_sharedCells.clear();
    m_sharedPercents.clear();
    // The counts are read even when the analysis failed, so the total row and the details still
    // show something.
    m_documentWords = m_rezidaro->DocumentWordCount;
    m_distinct = static_cast<std::int64_t>(m_counter->distinct());
    m_totals = m_counter->totals();
    m_language = chooseLanguage(options.forcedLanguage, m_rezidaro->DocumentLanguage,
                                options.defaultLanguage, options.localeName);
    LoadedStopWords stop =
        loadStopWords(m_language.language, options.shippedStopWords, options.userStopWords);
    m_stopWordCount = stop.words.size();
    m_problems = stop.problems;

    QString formsNote;
    try {
        // Only a successful analysis produces phrase rows; setColumns already emptied m_rows.
        if (result.ok()) {
            WordForms forms(options.groupWordForms ? m_language.language : std::string());
            if (options.groupWordForms)
                formsNote = loadString(forms.available() ? 22119 : 22118)
                                .arg(QString::fromStdString(m_language.language));
            const StopWords *edges = m_stopWordEdges ? &stop.words : nullptr;
            const PhraseCounter &counter = *m_counter;
            if (forms.available()) {
                m_grouped = true;
                // When grouping, every phrase is listed with a minimum of 1, since the threshold
                // applies to the group's sum: with minCount 3, "run fast" at 2 and "runs fast" at
                // 2 each fall short alone, but their group reaches 4.
                groupForms(counter, forms, listPhrases(counter, 1, edges));
            } else {
                const std::vector<std::uint32_t> listed = listPhrases(counter, m_minCount, edges);
                m_listed.reserve(listed.size());
                for (std::uint32_t p : listed)
                    m_listed.push_back({counter.text(p), counter.stats(p)});
                // The rows are made only after m_listed is complete, so &p.stats keeps pointing at
                // the right element.
                for (const ListedPhrase &p : m_listed)
                    m_rows.push_back({ResultRowKind::Word, p.text, &p.stats, -1});
            }
            // By Count, descending, then by the phrase: the same order every run.
            std::stable_sort(m_rows.begin(), m_rows.end(),
                             [](const PhraseRow &a, const PhraseRow &b) {
                                 if ((*a.stats)[Count].count != (*b.stats)[Count].count)
                                     return (*a.stats)[Count].count > (*b.stats)[Count].count;
                                 return a.phrase < b.phrase;
                             });
        }
    } catch (const std::bad_alloc &) {
        // Everything the rows could point into is cleared together with the rows.
        m_rows.clear();
        m_listed.clear();
        m_forms.clear();
        m_groupStats.clear();
        result = {AnalysisFailure::OutOfMemory, ENOMEM};
    }
    // Only the phrase rows are counted; the total row comes after them, and sort reorders only
    // these first m_phraseRows.
    m_phraseRows = static_cast<int>(m_rows.size());
    // The total texts are computed once here; the Percent cell is left empty on this row.
    if (settings.ShowTotalWordCount) {
        PhraseRow &total = m_rows.emplace_back();
        total.kind = ResultRowKind::TotalWords;
        m_totalTexts.clear();
        for (int slot : m_slots) {
            std::string cell;
            if (slot == Word)
                m_totalTexts.append(loadString(22107));
            else if (slot == Count)
                m_totalTexts.append(QString::number(m_totals[Count]));
            else if (slot == Percent)
                m_totalTexts.append(QString());
            else
                m_totalTexts.append(QString::number(m_totals[static_cast<std::size_t>(slot)]));
        }
    }
    // Details are composed even after a failure, with whatever counts exist.
    makeDetails(stop, formsNote);
    return result;
}

void PhraseResults::groupForms(const PhraseCounter &counter, WordForms &forms,
                               const std::vector<std::uint32_t> &listed)
{
    // Each distinct word is stemmed once; a phrase's group is its words' stem numbers.
    constexpr std::uint32_t kNone = 0xFFFFFFFFu;
    // stemOf is indexed by word number, kNone meaning not yet stemmed; stems are numbered in the
    // order they are first met, so if "runs" is stemmed first to "run" then "run" gets 0 and
    // "fast" then gets 1.
    std::vector<std::uint32_t> stemOf(counter.wordCount(), kNone);
    std::unordered_map<std::string, std::uint32_t> stemNumbers;
    const auto stemNumber = [&](std::uint32_t word) {
        if (stemOf[word] == kNone)
            stemOf[word] = stemNumbers
                               .try_emplace(std::string(forms.stem(counter.wordText(word))),
                                            static_cast<std::uint32_t>(stemNumbers.size()))
                               .first->second;
        return stemOf[word];
    };
    // First the sums of Count per group, then the members of the groups that are listed.
    std::unordered_map<std::string, std::uint32_t> groupOf;
    std::vector<std::int64_t> groupCounts;
    std::vector<std::uint32_t> phraseGroup(listed.size());
    // The key holds m_length stem numbers as raw 4-byte values, so "runs fast" and "run fast" both
    // give the bytes of 0 then 1 and land in one group.
    std::string key(static_cast<std::size_t>(m_length) * sizeof(std::uint32_t), '\0');
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const std::uint32_t *words = counter.words(listed[i]);
        for (int k = 0; k < m_length; ++k) {
            const std::uint32_t stem = stemNumber(words[k]);
            std::memcpy(&key[static_cast<std::size_t>(k) * sizeof stem], &stem, sizeof stem);
        }
        const auto [at, added] =
            groupOf.try_emplace(key, static_cast<std::uint32_t>(groupCounts.size()));
        if (added)
            groupCounts.push_back(0);
        phraseGroup[i] = at->second;
        groupCounts[at->second] += counter.count(listed[i]);
    }
    std::unordered_map<std::uint32_t, std::vector<std::uint32_t>> members;
    // Only members of groups whose summed Count reaches m_minCount are kept.
    for (std::size_t i = 0; i < listed.size(); ++i)
        if (groupCounts[phraseGroup[i]] >= m_minCount)
            members[phraseGroup[i]].push_back(listed[i]);
    std::vector<std::uint32_t> order;
    for (const auto &[group, phrases] : members)
        order.push_back(group);
    // Group numbers follow first appearance in listed; finish re-sorts the rows by count
    // afterwards.
    std::sort(order.begin(), order.end());
    m_listed.reserve(listed.size());
    for (std::uint32_t group : order) {
        const std::size_t first = m_listed.size();
        for (std::uint32_t p : members[group])
            m_listed.push_back({counter.text(p), counter.stats(p)});
        const auto begin = m_listed.begin() + static_cast<std::ptrdiff_t>(first);
        // Within a group the most frequent form comes first, then by text, so m_listed[at] is the
        // form the row shows.
        std::stable_sort(begin, m_listed.end(), [](const ListedPhrase &a, const ListedPhrase &b) {
            if (a.stats[Count].count != b.stats[Count].count)
                return a.stats[Count].count > b.stats[Count].count;
            return a.text < b.text;
        });
    }
    // Rows point into m_listed, which no longer grows.
    std::size_t at = 0;
    for (std::uint32_t group : order) {
        const std::size_t size = members[group].size();
        WordStats &sum = m_groupStats.emplace_back();
        // Every category's count and characters are summed over the group's members.
        for (std::size_t k = at; k < at + size; ++k)
            for (std::size_t s = 0; s < sum.size(); ++s) {
                sum[s].count += m_listed[k].stats[s].count;
                sum[s].chars += m_listed[k].stats[s].chars;
            }
        PhraseRow &row = m_rows.emplace_back();
        row.phrase = m_listed[at].text;
        row.stats = &sum;
        // A forms index is set only for a group of more than one form; the others keep -1, and
        // formsOf returns an empty list for them.
        if (size > 1) {
            row.forms = static_cast<int>(m_forms.size());
            auto &texts = m_forms.emplace_back();
            for (std::size_t k = at; k < at + size; ++k)
                texts.push_back(m_listed[k].text);
        }
        at += size;
    }
}

void PhraseResults::makeDetails(const LoadedStopWords &stop, const QString &formsNote)
{
    // Indexed by the language's source enum value, so it has one entry for each of its five
    // values.
    static constexpr int kSourceText[] = {22110, 22111, 22112, 22113, 22114};
    const QString language = QString::fromStdString(m_language.language);
    QStringList lines;
    // An empty first and last line, joined by CRLF, frames the block.
    lines << QString();
    lines << loadString(22109).arg(language,
                                   loadString(kSourceText[static_cast<int>(m_language.source)]));
    if (stop.words.empty()) {
        lines << loadString(22115).arg(language);
    } else {
        QStringList files;
        if (!stop.shippedFile.isEmpty())
            files << QDir::toNativeSeparators(stop.shippedFile);
        if (!stop.userFile.isEmpty())
            files << QDir::toNativeSeparators(stop.userFile);
        lines << loadString(22116).arg(QString::number(stop.words.size()),
                                       files.join(QLatin1String(", ")));
    }
    for (const StopWordProblem &problem : stop.problems)
        lines << problem.text;
    if (!m_stopWordEdges)
        lines << loadString(22117);
    lines << loadString(22120).arg(QString::number(m_length), QString::number(m_minCount),
                                   QString::number(m_phraseRows), QString::number(m_distinct));
    lines << loadString(22121).arg(QString::number(m_length), QString::number(m_documentWords));
    if (!formsNote.isEmpty())
        lines << formsNote;
    lines << QString();
    m_details = utf8(lines.join(QLatin1String("\r\n")));
}

void PhraseResults::format(int slot, const WordStats &stats, std::string &out) const
{
    const std::int64_t count = stats[Count].count;
    switch (slot) {
    case Count:
        appendCountCell(out, count, m_totals[Count]);
        break;
    case Percent:
        // Density counts every word the occurrences cover: a 3-word phrase met 10 times in a
        // 600-word document gives 30 against 600.
        appendPercentCell(out, count * m_length, m_documentWords);
        break;
    default: {
        const CategoryCount &cell = stats[static_cast<std::size_t>(slot)];
        appendCategoryCell(out, m_columnShowAlso, cell.count, cell.chars,
                           m_totals[static_cast<std::size_t>(slot)]);
        break;
    }
    }
}

// Cells whose text depends only on a count below kSharedCells are formatted once per column and
// shared by every row with that count, stored at column * kSharedCells + count. A negative or
// larger count gets nullptr and is formatted into the caller's scratch.
std::string *PhraseResults::sharedCell(int column, int slot, const WordStats &stats) const
{
    const bool ofCount = slot == Count || slot == Percent;
    const CategoryCount &cell = stats[static_cast<std::size_t>(ofCount ? Count : slot)];
    if (cell.count < 0 || cell.count >= kSharedCells)
        return nullptr;
    // With its characters a category cell depends on more than its count.
    if (!ofCount && m_columnShowAlso == 1 && cell.chars != 0)
        return nullptr;
    // Allocated at first use; setColumns and finish clear it whenever columns or results change.
    if (m_sharedCells.empty())
        m_sharedCells.resize(m_columns.size() * kSharedCells);
    return &m_sharedCells[static_cast<std::size_t>(column) * kSharedCells +
                          static_cast<std::size_t>(cell.count)];
}

ResultColumn PhraseResults::column(int column) const
{
    return resultColumn(m_columns[static_cast<std::size_t>(column)]);
}

QString PhraseResults::columnTip(int column) const
{
    if (column < 0 || column >= columnCount() ||
        m_columns[static_cast<std::size_t>(column)].slot != Percent)
        return {};
    // The same line that the details text carries for the Percent column.
    return loadString(22121).arg(QString::number(m_length), QString::number(m_documentWords));
}

std::optional<CellNumber> PhraseResults::cellNumber(int position, int column) const
{
    if (column < 0 || column >= columnCount())
        return std::nullopt;
    // Column positions map to statistic slots through m_slots.
    const auto slot = static_cast<std::size_t>(m_slots[static_cast<std::size_t>(column)]);
    if (slot == Word)
        return std::nullopt;
    // A Percent cell counts what the Count cell counts.
    const std::size_t counted = slot == Percent ? std::size_t{Count} : slot;
    const PhraseRow &r = row(position);
    CellNumber n;
    if (r.kind != ResultRowKind::Word) {
        // The total row shows the phrase occurrences counted in each column.
        n.count = m_totals[counted];
        n.total = n.count;
        return n;
    }
    const WordStats &stats = *r.stats;
    n.count = stats[counted].count;
    n.characters = slot == Count || slot == Percent ? 0 : stats[slot].chars;
    n.total = m_totals[counted];
    if (slot == Percent) {
        // Density: the share of the document's words the occurrences cover.
        n.count *= m_length;
        n.total = m_documentWords;
        n.percent = percent(position);
    }
    return n;
}

RowFlags PhraseResults::rowFlags(int position) const
{
    RowFlags flags;
    if (row(position).kind != ResultRowKind::Word)
        flags.kind = RowKind::Total;
    return flags;
}

// Percents are cached by Count below kSharedCells, and -1 marks an entry not yet computed.
double PhraseResults::percent(int position) const
{
    const std::int32_t count = (*row(position).stats)[Count].count;
    const auto make = [&] {
        return shownPercent(
            percentOf(static_cast<std::int64_t>(count) * m_length, m_documentWords));
    };
    if (count < 0 || count >= kSharedCells)
        return make();
    if (m_sharedPercents.empty())
        m_sharedPercents.assign(kSharedCells, -1.0);
    double &shared = m_sharedPercents[static_cast<std::size_t>(count)];
    if (shared < 0)
        shared = make();
    return shared;
}

QString PhraseResults::cell(int position, int column) const
{
    if (column < 0 || column >= columnCount())
        return {};
    const PhraseRow &r = row(position);
    // The total row returns the texts finish prepared.
    if (r.kind != ResultRowKind::Word)
        return m_totalTexts.value(column);
    const int slot = m_slots[static_cast<std::size_t>(column)];
    if (slot == Word)
        return textFromBytes(r.phrase);
    std::string scratch;
    const std::string_view out = cellBytes(position, column, scratch);
    // The formatted cell bytes are read as Latin-1.
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

QStringList PhraseResults::rowTexts(int position) const
{
    QStringList texts;
    for (int c = 0; c < columnCount(); ++c)
        texts.append(cell(position, c));
    return texts;
}

std::string_view PhraseResults::cellBytes(int position, int column, std::string &scratch) const
{
    if (column < 0 || column >= columnCount())
        return {};
    const PhraseRow &r = row(position);
    if (r.kind != ResultRowKind::Word) {
        // The converted text lives in scratch, so the returned view stays valid until scratch is
        // next changed.
        scratch = utf8(m_totalTexts.value(column));
        return scratch;
    }
    const int slot = m_slots[static_cast<std::size_t>(column)];
    if (slot == Word)
        return r.phrase;
    if (std::string *shared = sharedCell(column, slot, *r.stats)) {
        // An empty shared string means not yet formatted.
        if (shared->empty())
            format(slot, *r.stats, *shared);
        return *shared;
    }
    scratch.clear();
    format(slot, *r.stats, scratch);
    return scratch;
}

std::vector<int> PhraseResults::sort(int column, bool ascending)
{
    // With fewer than two phrase rows there is nothing to order, and an empty order is returned.
    if (m_phraseRows < 2 || column < 0 || column >= columnCount())
        return {};
    std::string scratch;
    // Only the phrase rows are sorted, so the total row stays last; non-Word columns sort by the
    // leading number of their cell bytes, each read before scratch is reused.
    std::vector<int> order = resultSortOrder(
        m_phraseRows, m_slots[static_cast<std::size_t>(column)] == Word, ascending,
        [this](int r) { return m_rows[static_cast<std::size_t>(r)].phrase; },
        [&](int r) { return leadingNumber(cellBytes(r, column, scratch)); });
    // The returned order lets the caller map old positions to new ones.
    applyOrder(m_rows, order);
    return order;
}

QString PhraseResults::rowTip(int position) const
{
    // The total row has no tip.
    return position >= 0 && position < m_phraseRows ? groupedFormsTip(formsOf(row(position)))
                                                    : QString();
}

const std::vector<std::string_view> &PhraseResults::formsOf(const PhraseRow &row) const
{
    // A static empty list, so a reference can be returned for rows without forms.
    static const std::vector<std::string_view> none;
    return row.forms < 0 ? none : m_forms[static_cast<std::size_t>(row.forms)];
}

} // namespace zumvo
