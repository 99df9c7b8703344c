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
#include <new>
#include <numeric>
#include <unordered_map>

namespace zumvo {

namespace {

std::string utf8(const QString &text)
{
    return text.toStdString();
}

// The grouping key of a phrase: its words' stems, joined by a space.
void stemKey(WordForms &forms, std::string_view phrase, std::string &key)
{
    key.clear();
    while (true) {
        const std::size_t space = phrase.find(' ');
        key += forms.stem(phrase.substr(0, space));
        if (space == std::string_view::npos)
            return;
        key += ' ';
        phrase.remove_prefix(space + 1);
    }
}

} // namespace

PhraseResults::PhraseResults() = default;
PhraseResults::~PhraseResults() = default;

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
}

AnalysisResult PhraseResults::analyze(const std::string &path, AnalysisSettings &settings,
                                      const PhraseOptions &options)
{
    setColumns(settings);
    m_rezidaro = std::make_unique<CWordRezidaro>();
    m_counter = std::make_unique<PhraseCounter>(options.length);
    m_rezidaro->SetPhraseCounter(m_counter.get());
    m_rezidaro->SetFindLanguage(true);
    AnalysisResult result = analyzeGuarded(*m_rezidaro, path, AnalysisMode::Statistics, settings);
    return finish(result, settings, options);
}

AnalysisResult PhraseResults::analyzeBytes(std::string_view bytes, AnalysisSettings &settings,
                                           const PhraseOptions &options)
{
    setColumns(settings);
    m_rezidaro = std::make_unique<CWordRezidaro>();
    m_counter = std::make_unique<PhraseCounter>(options.length);
    m_rezidaro->SetPhraseCounter(m_counter.get());
    m_rezidaro->SetFindLanguage(true);
    AnalysisResult result;
    try {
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
    m_minCount = std::clamp(options.minCount, 1, kMaxPhraseCount);
    m_stopWordEdges = options.stopWordEdges;
    m_grouped = false;
    m_listed.clear();
    m_groupStats.clear();
    m_groupTexts.clear();
    m_forms.clear();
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
        if (result.ok()) {
            m_listed = listPhrases(*m_counter, 1, m_stopWordEdges ? &stop.words : nullptr);
            const std::vector<ListedPhrase> &listed = m_listed;
            WordForms forms(options.groupWordForms ? m_language.language : std::string());
            if (options.groupWordForms)
                formsNote = loadString(forms.available() ? 22119 : 22118)
                                .arg(QString::fromStdString(m_language.language));
            if (forms.available()) {
                m_grouped = true;
                // Rows of one stem sequence add up; the most frequent form names the row.
                std::unordered_map<std::string, std::size_t> groupOf;
                std::vector<std::vector<const ListedPhrase *>> groups;
                std::string key;
                for (const ListedPhrase &p : listed) {
                    stemKey(forms, p.text, key);
                    const auto [at, added] = groupOf.try_emplace(key, groups.size());
                    if (added)
                        groups.emplace_back();
                    groups[at->second].push_back(&p);
                }
                for (auto &members : groups) {
                    std::stable_sort(members.begin(), members.end(), [](auto *a, auto *b) {
                        if (a->stats[Count].count != b->stats[Count].count)
                            return a->stats[Count].count > b->stats[Count].count;
                        return a->text < b->text;
                    });
                    WordStats &sum = m_groupStats.emplace_back();
                    for (const ListedPhrase *p : members)
                        for (std::size_t s = 0; s < sum.size(); ++s) {
                            sum[s].count += p->stats[s].count;
                            sum[s].chars += p->stats[s].chars;
                        }
                    if (sum[Count].count < m_minCount)
                        continue;
                    PhraseRow &row = m_rows.emplace_back();
                    row.phrase = members.front()->text;
                    row.stats = &sum;
                    if (members.size() > 1) {
                        row.forms = static_cast<int>(m_forms.size());
                        auto &texts = m_forms.emplace_back();
                        for (const ListedPhrase *p : members)
                            texts.push_back(p->text);
                    }
                }
            } else {
                for (const ListedPhrase &p : listed)
                    if (p.stats[Count].count >= m_minCount)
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
        m_rows.clear();
        m_listed.clear();
        m_forms.clear();
        m_groupStats.clear();
        result = {AnalysisFailure::OutOfMemory, ENOMEM};
    }
    m_phraseRows = static_cast<int>(m_rows.size());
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
    makeDetails(stop, formsNote);
    return result;
}

void PhraseResults::makeDetails(const LoadedStopWords &stop, const QString &formsNote)
{
    static constexpr int kSourceText[] = {22110, 22111, 22112, 22113, 22114};
    const QString language = QString::fromStdString(m_language.language);
    QStringList lines;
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

double PhraseResults::percent(int position) const
{
    return shownPercent(
        percentOf(static_cast<std::int64_t>((*row(position).stats)[Count].count) * m_length,
                  m_documentWords));
}

QString PhraseResults::cell(int position, int column) const
{
    if (column < 0 || column >= columnCount())
        return {};
    const PhraseRow &r = row(position);
    if (r.kind != ResultRowKind::Word)
        return m_totalTexts.value(column);
    const int slot = m_slots[static_cast<std::size_t>(column)];
    if (slot == Word)
        return textFromBytes(r.phrase);
    std::string out;
    format(slot, *r.stats, out);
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
        scratch = utf8(m_totalTexts.value(column));
        return scratch;
    }
    const int slot = m_slots[static_cast<std::size_t>(column)];
    if (slot == Word)
        return r.phrase;
    scratch.clear();
    format(slot, *r.stats, scratch);
    return scratch;
}

std::vector<int> PhraseResults::sort(int column, bool ascending)
{
    if (m_phraseRows < 2 || column < 0 || column >= columnCount())
        return {};
    std::vector<int> order(static_cast<std::size_t>(m_phraseRows));
    std::iota(order.begin(), order.end(), 0);
    if (m_slots[static_cast<std::size_t>(column)] == Word) {
        std::vector<std::string_view> texts;
        texts.reserve(order.size());
        for (int r = 0; r < m_phraseRows; ++r)
            texts.push_back(m_rows[static_cast<std::size_t>(r)].phrase);
        reportTextSort(texts, order, ascending, true);
    } else {
        std::vector<float> keys;
        keys.reserve(order.size());
        std::string scratch;
        for (int r = 0; r < m_phraseRows; ++r)
            keys.push_back(leadingNumber(cellBytes(r, column, scratch)));
        reportNumberSort(std::move(keys), order, ascending);
    }
    applyOrder(m_rows, order);
    return order;
}

const std::vector<std::string_view> &PhraseResults::formsOf(const PhraseRow &row) const
{
    static const std::vector<std::string_view> none;
    return row.forms < 0 ? none : m_forms[static_cast<std::size_t>(row.forms)];
}

} // namespace zumvo
