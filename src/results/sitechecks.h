#pragma once

// Keyword checks over the Compare rows: rules a web author states for the keyword text,
// each passed or failed per page.
//
//   int error = 0;
//   std::optional<SiteCheck> check = parseSiteCheck("density=0.5-3", &error);
//   SiteCheckOutcome outcome = evaluateSiteChecks(checks, results);   // after the sort
//   outcome.rows[r]: the row r's results, one per check, in the order of checks

#include "engine/analysissettings.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zumvo {

class CompareResults;

enum class SiteRule {
    Title,       // the keyword occurs in the title
    Description, // ... in the meta description
    Heading,     // ... in a heading
    FirstWords,  // ... within the first N visible words (body, headings, link texts)
    Alt,         // ... in an image's alternate text
    Density,     // the Count column's percent lies within MIN-MAX
    UniqueTitle, // at most one listed page has the keyword in its title
};

struct SiteCheck
{
    SiteRule rule = SiteRule::Title;
    std::int64_t words = 100; // FirstWords
    double minimum = 0.5;     // Density, percent
    double maximum = 3;

    // The rule as written back in messages and reports: "title", "first-words=100",
    // "density=0.5-3".
    std::string name() const;
    bool operator==(const SiteCheck &) const = default;
};

// The rule text of --check: title, description, heading, alt, unique-title,
// first-words[=N] (N from 1), density[=MIN-MAX] (decimals, 0 <= MIN <= MAX). nullopt with
// the number of the text that says what is wrong (its %1 the rule as given) otherwise.
std::optional<SiteCheck> parseSiteCheck(std::string_view text, int *errorText);

// The checks kept in the settings (Options section, key SiteChecks: the rules' names,
// ';'-separated), for the Compare page's Checks dialog. A rule that does not read back is
// left out; none stored is none.
inline constexpr std::string_view kSiteChecksKey = "SiteChecks";
std::vector<SiteCheck> loadSiteChecks(const SettingsStore &store);
void saveSiteChecks(SettingsStore &store, const std::vector<SiteCheck> &checks);

struct SiteCheckResult
{
    bool passed = true;
    // What was found, typed: the keyword's count in the category; the position of the first
    // visible match; the density in percent; the number of pages with it in their title.
    // No value (FirstWords without any match): hasValue false.
    double value = 0;
    bool hasValue = true;
    // What a reader is told on failure: "not found", "4.21%", "also in b.html, c.html".
    QString found;
};

struct SiteCheckOutcome
{
    // Per row of the results, in their order: one result per check. Empty for a row
    // that has no counts (not compared, or its analysis failed): it was judged by nothing.
    std::vector<std::vector<SiteCheckResult>> rows;
    int failedPages = 0;
    int checkedPages = 0;
};

// The checks of a comparison with what they found, as the reports take them.
struct SiteCheckReport
{
    std::vector<SiteCheck> checks;
    SiteCheckOutcome outcome;
};

// The failures, one line each, "path: rule: found value", in row order then check order.
QStringList siteCheckFailures(const SiteCheckReport &report, const CompareResults &results);

SiteCheckOutcome evaluateSiteChecks(const std::vector<SiteCheck> &checks,
                                    const CompareResults &results);

// The slots (bit per slot) whose cells show what the rule judges: the category's column, or
// Count and Percent for the density and the first words.
std::uint32_t siteCheckSlots(SiteRule rule);

// Evaluates the checks and keeps on each row what it failed (CompareRow::failures, each
// "rule: found", and the cells to mark); rows without a failure are cleared. The list shows
// the rows' new flags once told (ReportListModel::rowsChanged).
SiteCheckOutcome markSiteChecks(const std::vector<SiteCheck> &checks, CompareResults &results);

} // namespace zumvo
