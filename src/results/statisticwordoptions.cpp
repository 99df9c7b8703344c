// Hiding stop words and grouping word forms in the Statistics results.
#include "engine/stopwords.h"
#include "engine/wordforms.h"
#include "results/bytestext.h"
#include "results/statisticresults.h"
#include "texts/texts.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace zumvo {

void StatisticResults::applyWordOptions(const AnalysisSettings &settings,
                                        const StopWords *stopWords, WordForms *forms,
                                        const QString &detailLines)
{
    // The lines are appended even when no row changes, so the language line still reaches the
    // details.
    if (!detailLines.isEmpty()) {
        const QByteArray bytes = bytesFromText(detailLines);
        m_details.append(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
    // An empty stop list, or forms without a stemmer, counts as the option being off.
    const bool hide = stopWords != nullptr && !stopWords->empty();
    const bool group = forms != nullptr && forms->available();
    if (!hide && !group)
        return;
    // The word rows are split from the two total rows so the totals stay last after rows are
    // removed or merged.
    std::vector<ResultRow> words(m_rows.begin(), m_rows.begin() + m_wordRows);
    std::vector<ResultRow> totals(m_rows.begin() + m_wordRows, m_rows.end());
    if (hide)
        std::erase_if(words, [&](const ResultRow &r) { return stopWords->contains(r.word); });
    if (group) {
        // Words are distinct, so each is stemmed once. A group keeps the place of its first
        // word; its members go most frequent first.
        std::unordered_map<std::string_view, std::size_t> groupOf;
        std::vector<std::vector<const ResultRow *>> groups;
        for (const ResultRow &r : words) {
            // The first word of a new stem gives it the next group index. For example, word rows
            // A, B and C, where A and C share a stem, give group 0 = {A, C} and group 1 = {B}.
            const auto [at, added] = groupOf.try_emplace(forms->stem(r.word), groups.size());
            if (added)
                groups.emplace_back();
            // The pointers stay valid because words is not changed until the swap after the loop.
            groups[at->second].push_back(&r);
        }
        std::vector<ResultRow> grouped;
        grouped.reserve(groups.size());
        const bool dadaravShown = settings.Collect[MetaDadarav] != 0;
        for (auto &members : groups) {
            // Ties on count fall back to byte order of the word, so with counts 5, 3 and 5 the two
            // words with 5 come first, ordered by their bytes.
            std::stable_sort(members.begin(), members.end(), [](const auto *a, const auto *b) {
                if ((*a->stats)[Count].count != (*b->stats)[Count].count)
                    return (*a->stats)[Count].count > (*b->stats)[Count].count;
                return a->word < b->word;
            });
            // A group of one keeps its row exactly as it was, including its stats pointer and
            // keyword flags.
            ResultRow row = *members.front();
            if (members.size() > 1) {
                // A deque is used so the addresses stored in row.stats stay valid as more groups
                // are appended. Both count and chars are summed for every slot.
                WordStats &sum = m_groupStats.emplace_back();
                for (const ResultRow *m : members)
                    for (std::size_t s = 0; s < sum.size(); ++s) {
                        sum[s].count += (*m->stats)[s].count;
                        sum[s].chars += (*m->stats)[s].chars;
                    }
                row.stats = &sum;
                row.forms = static_cast<int>(m_forms.size());
                auto &texts = m_forms.emplace_back();
                for (const ResultRow *m : members)
                    texts.push_back(m->word);
                // The keyword marks are recomputed from the summed meta-tag count. Two forms found
                // once each give 2, so the row is marked red when CheckMultipleDadarav is set.
                const std::int32_t dadaravs = sum[MetaDadarav].count;
                row.keyword = dadaravShown && dadaravs >= 1;
                row.red = row.keyword && settings.CheckMultipleDadarav && dadaravs > 1;
            }
            grouped.push_back(row);
        }
        words.swap(grouped);
    }
    // Keyword rows are recounted because hiding and grouping both change which rows exist.
    m_keywordRows = static_cast<int>(
        std::count_if(words.begin(), words.end(), [](const ResultRow &r) { return r.keyword; }));
    m_wordRows = static_cast<int>(words.size());
    words.insert(words.end(), totals.begin(), totals.end());
    m_rows.swap(words);
}

QString groupedFormsTip(const std::vector<std::string_view> &forms)
{
    if (forms.empty())
        return {};
    QStringList texts;
    for (std::string_view form : forms)
        texts.append(textFromBytes(form));
    return loadString(22171).arg(texts.join(QLatin1String(", ")));
}

QString StatisticResults::rowTip(int position) const
{
    // Only word rows can have a tip; total rows and positions out of range get an empty string.
    return position >= 0 && position < m_wordRows ? groupedFormsTip(formsOf(row(position)))
                                                  : QString();
}

const std::vector<std::string_view> &StatisticResults::formsOf(const ResultRow &row) const
{
    // A static empty vector lets a reference be returned for rows that are not grouped.
    static const std::vector<std::string_view> none;
    return row.forms < 0 ? none : m_forms[static_cast<std::size_t>(row.forms)];
}

} // namespace zumvo
