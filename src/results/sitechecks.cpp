/*
 * Reads, writes and applies the keyword checks of the Compare rows. A check's text, as name()
 * writes it and parseSiteCheck reads it, is also how the settings keep the list, joined by ';', so
 * loadSiteChecks and saveSiteChecks round-trip through those two. evaluateSiteChecks judges every
 * counted row against every check and returns one result per check per row. markSiteChecks runs it
 * and stores each row's failures and marked slots on the results, while siteCheckFailures turns a
 * kept outcome back into report lines. The outcome's rows line up with the results' rows, and each
 * row's results with the order of the checks.
 */
#include "results/sitechecks.h"

#include "results/compareresults.h"
#include "texts/texts.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace zumvo {
namespace {

struct RuleName
{
    std::string_view name;
    SiteRule rule;
};
// Each rule appears once, so name() and parseSiteCheck map a rule and its name one to one; these
// names are what the settings keep, so a stored check whose name is not here is dropped on load.
constexpr RuleName kRules[] = {
    {"title", SiteRule::Title},
    {"description", SiteRule::Description},
    {"heading", SiteRule::Heading},
    {"first-words", SiteRule::FirstWords},
    {"alt", SiteRule::Alt},
    {"density", SiteRule::Density},
    {"unique-title", SiteRule::UniqueTitle},
};

// The shortest text that reads back as the number: 0.5, 3, 2.25.
std::string decimalText(double value)
{
    char b[32];
    // std::to_chars without a precision writes the shortest form that reads back exactly, so 0.5
    // stays "0.5" and 3.0 becomes "3"; on failure the value is empty, which parseSiteCheck does
    // not read back.
    const auto [end, ec] = std::to_chars(b, b + sizeof b, value);
    return ec == std::errc() ? std::string(b, end) : std::string();
}

// A whole value of text as a number; no sign, no blanks.
template <typename T>
bool wholeNumber(std::string_view text, T &value)
{
    // from_chars would take a leading '-' for signed and floating types; refusing a sign keeps
    // negative counts and bounds out, and the end check refuses trailing text such as "3x".
    if (text.empty() || text.front() == '-' || text.front() == '+')
        return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Maps a rule to the slot whose count it reads, which is also its bit in siteCheckSlots;
// FirstWords and Density read no category, so they fall to Count.
int categoryOf(SiteRule rule)
{
    switch (rule) {
    case SiteRule::Title:
    case SiteRule::UniqueTitle:
        return Title;
    case SiteRule::Description:
        return Description;
    case SiteRule::Heading:
        return Header;
    case SiteRule::Alt:
        return Alternate;
    case SiteRule::FirstWords:
    case SiteRule::Density:
        break;
    }
    return Count;
}

// As the Percent cell writes it: the C library's number format, so in the user's locale.
QString percentText(double percent)
{
    char b[32];
    const int length = std::snprintf(b, sizeof b, "%.2f%%", percent);
    return QString::fromLocal8Bit(b, length);
}

} // namespace

std::string SiteCheck::name() const
{
    // Looks the name up in kRules rather than switching, so names live in one place; FirstWords
    // and Density then add their values, the defaults giving "first-words=100" and
    // "density=0.5-3".
    std::string text;
    for (const RuleName &r : kRules)
        if (r.rule == rule)
            text = r.name;
    if (rule == SiteRule::FirstWords)
        text += '=' + std::to_string(words);
    else if (rule == SiteRule::Density)
        text += '=' + decimalText(minimum) + '-' + decimalText(maximum);
    return text;
}

std::vector<SiteCheck> loadSiteChecks(const SettingsStore &store)
{
    std::vector<SiteCheck> checks;
    const std::optional<std::string> stored = store.getText(kOptionsSection, kSiteChecksKey);
    std::string_view rest = stored ? std::string_view(*stored) : std::string_view();
    // Each ';'-separated piece is parsed on its own: an empty piece, an unknown rule or a bad
    // value is skipped with its error number ignored, and a check equal to one already read is
    // dropped, so "title;;title" loads as one check.
    while (!rest.empty()) {
        const std::size_t semi = rest.find(';');
        int error = 0;
        const std::optional<SiteCheck> check = parseSiteCheck(rest.substr(0, semi), &error);
        if (check && std::find(checks.begin(), checks.end(), *check) == checks.end())
            checks.push_back(*check);
        if (semi == std::string_view::npos)
            break;
        rest.remove_prefix(semi + 1);
    }
    return checks;
}

void saveSiteChecks(SettingsStore &store, const std::vector<SiteCheck> &checks)
{
    std::string text;
    for (const SiteCheck &check : checks)
        text += (text.empty() ? "" : ";") + check.name();
    store.setText(kOptionsSection, kSiteChecksKey, text);
}

std::optional<SiteCheck> parseSiteCheck(std::string_view text, int *errorText)
{
    const std::size_t equals = text.find('=');
    const std::string_view name = text.substr(0, equals);
    SiteCheck check;
    bool known = false;
    for (const RuleName &r : kRules)
        if (r.name == name) {
            check.rule = r.rule;
            known = true;
        }
    const bool takesValue = check.rule == SiteRule::FirstWords || check.rule == SiteRule::Density;
    // One error number covers both an unknown name and a value given to a rule that takes none,
    // such as "title=3"; with an unknown name check.rule keeps its default Title, so takesValue is
    // false then too.
    if (!known || (equals != std::string_view::npos && !takesValue)) {
        *errorText = 22001;
        return std::nullopt;
    }
    // Without '=' a rule keeps its defaults: "first-words" checks the first 100 words, "density"
    // 0.5 to 3 percent.
    if (equals == std::string_view::npos)
        return check;
    const std::string_view value = text.substr(equals + 1);
    if (check.rule == SiteRule::FirstWords) {
        if (!wholeNumber(value, check.words) || check.words < 1) {
            *errorText = 22003;
            return std::nullopt;
        }
        return check;
    }
    // MIN-MAX: the dash after MIN's first character, so a sign is no dash.
    const std::size_t dash = value.find('-', 1);
    // Example: "0.5-3" splits at index 3 into 0.5 and 3; "3-0.5" reads but fails MIN <= MAX;
    // "-1-3" splits into "-1" and "3", and wholeNumber refuses "-1" for its sign.
    if (dash == std::string_view::npos || !wholeNumber(value.substr(0, dash), check.minimum) ||
        !wholeNumber(value.substr(dash + 1), check.maximum) || !(check.minimum <= check.maximum)) {
        *errorText = 22002;
        return std::nullopt;
    }
    return check;
}

SiteCheckOutcome evaluateSiteChecks(const std::vector<SiteCheck> &checks,
                                    const CompareResults &results)
{
    SiteCheckOutcome outcome;
    const int rows = results.rowCount();
    outcome.rows.resize(static_cast<std::size_t>(rows));
    // A row counts only once it was filled and its analysis succeeded; any other keeps an empty
    // result list and adds to neither page count.
    const auto counted = [&](int r) {
        const CompareRow &row = results.row(r);
        return row.filled && row.values.analysis.ok();
    };
    // Competing pages: every compared page with the keyword in its title.
    std::vector<int> titled;
    // Gathered once before the main loop, so each UniqueTitle check reads this list instead of
    // scanning every row again.
    for (int r = 0; r < rows; ++r)
        if (counted(r) && results.row(r).values.dadaravCounts[Title] > 0)
            titled.push_back(r);

    for (int r = 0; r < rows; ++r) {
        if (!counted(r))
            continue;
        const CompareRow &row = results.row(r);
        const CompareValues &v = row.values;
        std::vector<SiteCheckResult> &out = outcome.rows[static_cast<std::size_t>(r)];
        for (const SiteCheck &check : checks) {
            SiteCheckResult result;
            switch (check.rule) {
            case SiteRule::Title:
            case SiteRule::Description:
            case SiteRule::Heading:
            case SiteRule::Alt: {
                std::int64_t count =
                    v.dadaravCounts[static_cast<std::size_t>(categoryOf(check.rule))];
                if (check.rule == SiteRule::Heading)
                    count += v.headingLinkMatches; // a heading that is a link is a heading
                result.value = static_cast<double>(count);
                result.passed = count > 0;
                if (!result.passed)
                    result.found = loadString(22004);
                break;
            }
            case SiteRule::FirstWords:
                // firstVisibleMatch is 0 for no match: with words = 100, a first match at word 120
                // fails with 120 in its found text, and no match fails with hasValue false.
                result.hasValue = v.firstVisibleMatch > 0;
                result.value = static_cast<double>(v.firstVisibleMatch);
                result.passed = result.hasValue && v.firstVisibleMatch <= check.words;
                if (!result.passed)
                    result.found = result.hasValue ? loadString(22005).arg(v.firstVisibleMatch)
                                                   : loadString(22004);
                break;
            case SiteRule::Density: {
                // The percent the Count column's cell shows, so the check says what it shows.
                const double percent = row.percents().document;
                result.value = percent;
                // Both bounds are inclusive, so with the default range a page at exactly 3 percent
                // passes.
                result.passed = percent >= check.minimum && percent <= check.maximum;
                if (!result.passed)
                    result.found = percentText(percent);
                break;
            }
            case SiteRule::UniqueTitle: {
                const bool mine = v.dadaravCounts[Title] > 0;
                result.value = static_cast<double>(titled.size());
                // A page without the keyword in its title passes however many others have it; one
                // with it passes only as the sole titled page. Example: 14 titled pages leave this
                // one 13 others, 10 named and 3 counted as more.
                result.passed = !mine || titled.size() < 2;
                if (!result.passed) {
                    // The first few by name and how many more: every page named on every
                    // row would grow with the square of the pages (gigabytes for a site).
                    constexpr qsizetype kNamed = 10;
                    QStringList others;
                    std::size_t more = 0;
                    for (int t : titled)
                        if (t == r)
                            continue;
                        else if (others.size() < kNamed)
                            others.append(results.row(t).fileName());
                        else
                            ++more;
                    const QString names = others.join(QLatin1String(", "));
                    result.found = more ? loadString(22073).arg(names).arg(more)
                                        : loadString(22006).arg(names);
                }
                break;
            }
            }
            out.push_back(result);
        }
        // A page adds to failedPages once, however many of its checks failed.
        ++outcome.checkedPages;
        for (const SiteCheckResult &result : out)
            if (!result.passed) {
                ++outcome.failedPages;
                break;
            }
    }
    return outcome;
}

std::uint32_t siteCheckSlots(SiteRule rule)
{
    const int category = categoryOf(rule);
    // With the slots in statisticColumns' order (Word 0, Count 1, Percent 2, Title 3), Title gives
    // 1u << 3 = 8 and Density gives (1u << 1) | (1u << 2) = 6.
    std::uint32_t marked = 1u << category;
    if (category == Count)
        marked |= 1u << Percent;
    return marked;
}

SiteCheckOutcome markSiteChecks(const std::vector<SiteCheck> &checks, CompareResults &results)
{
    SiteCheckOutcome outcome = evaluateSiteChecks(checks, results);
    // Every row is written, also an uncounted one with an empty result list, so marks left from an
    // earlier run are cleared; row[c] belongs to checks[c] because evaluateSiteChecks pushes
    // results in check order.
    for (int r = 0, rows = results.rowCount(); r < rows; ++r) {
        const auto &row = outcome.rows[static_cast<std::size_t>(r)];
        std::uint32_t marked = 0;
        QStringList failures;
        for (std::size_t c = 0; c < row.size(); ++c)
            if (!row[c].passed) {
                marked |= siteCheckSlots(checks[c].rule);
                failures.append(
                    loadString(22070).arg(QString::fromStdString(checks[c].name()), row[c].found));
            }
        results.setCheckFailures(r, marked, failures);
    }
    return outcome;
}

QStringList siteCheckFailures(const SiteCheckReport &report, const CompareResults &results)
{
    QStringList lines;
    // Outcome row r is read as results row r, so the results must keep the row order the outcome
    // was made with.
    for (std::size_t r = 0; r < report.outcome.rows.size(); ++r) {
        const auto &row = report.outcome.rows[r];
        for (std::size_t c = 0; c < row.size(); ++c)
            if (!row[c].passed)
                lines.append(loadString(22008).arg(results.row(static_cast<int>(r)).fileName(),
                                                   QString::fromStdString(report.checks[c].name()),
                                                   row[c].found));
    }
    return lines;
}

} // namespace zumvo
