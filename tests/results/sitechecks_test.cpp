/*
 * Tests site-check rules from end to end: parsing rule text, judging compare rows, keeping rules
 * in the settings and marking failed cells. The Pages fixture builds a CompareResults the way the
 * comparison fills it. It first sets the columns from the settings, then creates one row per file
 * name, then analyses each page and fills its row by index. Each rule is then parsed and evaluated
 * over those rows. markSiteChecks writes failed cells and a reason into each row, and those must
 * follow the row through sorting, moves and refills.
 */
#include "engine/memorysettingsstore.h"
#include "engine/wordrezidaro.h"
#include "results/compareresults.h"
#include "results/sitechecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace zumvo;

// A rule either reads back under its written name, with defaults written out ("first-words"
// becomes "first-words=100", "density" becomes "density=0.5-3"), or is refused with a code. Code
// 22001 is for names that match nothing, including a different case or a value on a rule that
// takes none. Code 22003 is for first-words counts that are not positive whole numbers or
// overflow. Code 22002 is for density bounds that are reversed, negative, incomplete or not
// numbers.
TEST(SiteCheckRules, ParseOrSayWhatIsWrong)
{
    struct Case
    {
        const char *text;
        const char *name; // as written back; nullptr: refused
        // Compared only when the rule is refused; a parse that succeeds is not checked against it.
        int error;
    };
    const Case cases[] = {
        {"title", "title", 0},
        {"description", "description", 0},
        {"heading", "heading", 0},
        {"alt", "alt", 0},
        {"unique-title", "unique-title", 0},
        {"first-words", "first-words=100", 0},
        {"first-words=7", "first-words=7", 0},
        {"density", "density=0.5-3", 0},
        {"density=1-2.25", "density=1-2.25", 0},
        {"density=0-0", "density=0-0", 0},
        {"Title", nullptr, 22001},
        {"titles", nullptr, 22001},
        {"title=1", nullptr, 22001},
        {"", nullptr, 22001},
        {"first-words=-5", nullptr, 22003},
        {"first-words=0", nullptr, 22003},
        {"first-words=", nullptr, 22003},
        {"first-words=1e3", nullptr, 22003},
        {"first-words=99999999999999999999", nullptr, 22003},
        {"density=3-1", nullptr, 22002},
        {"density=-1-3", nullptr, 22002},
        {"density=1", nullptr, 22002},
        {"density=1-", nullptr, 22002},
        {"density=a-b", nullptr, 22002},
        {"density=nan-3", nullptr, 22002},
    };
    for (const Case &c : cases) {
        // Reset for each case, so a refused case checks the code set by this parse alone.
        int error = 0;
        const std::optional<SiteCheck> check = parseSiteCheck(c.text, &error);
        if (c.name) {
            ASSERT_TRUE(check) << c.text;
            EXPECT_EQ(check->name(), c.name);
            // What is written back reads back as the same rule.
            EXPECT_EQ(parseSiteCheck(check->name(), &error), check) << c.text;
        } else {
            EXPECT_FALSE(check) << c.text;
            EXPECT_EQ(error, c.error) << c.text;
        }
    }
}

namespace {

// Rows are in the order of the pages given, so row r holds pages[r].
struct Pages
{
    AnalysisSettings settings;
    CompareResults results;

    // The columns are set before the files, and the files before any row is filled, because
    // FillCompareRow addresses rows that setFiles created. Every page is searched for the same
    // keywords, "apple" unless given.
    explicit Pages(const std::vector<std::pair<const char *, std::string>> &pages,
                   const char *keywords = "apple")
    {
        results.setColumns(settings);
        QStringList names;
        for (const auto &page : pages)
            names.append(QString::fromLatin1(page.first));
        results.setFiles(names);
        for (int r = 0; r < static_cast<int>(pages.size()); ++r) {
            // A new analyser for each page, so each row's values come from that page alone.
            CWordRezidaro rezidaro;
            rezidaro.SetDadaravs(keywords);
            const AnalysisResult result = rezidaro.AnalyzeBytes(
                pages[static_cast<std::size_t>(r)].second, AnalysisMode::AnyDadarav, settings);
            results.FillCompareRow(r, compareValues(rezidaro, result));
        }
    }
    // Dereferences the parse without a check, so only rules that parse may be passed.
    SiteCheckOutcome judge(const char *rule) const
    {
        int error = 0;
        return evaluateSiteChecks({*parseSiteCheck(rule, &error)}, results);
    }
    // Per row: passed, and what a reader is told.
    std::vector<std::pair<bool, QString>> verdicts(const char *rule) const
    {
        std::vector<std::pair<bool, QString>> out;
        // Only one rule is judged, so front() is its result; a row with no results was not judged
        // and shows as passed with "-".
        for (const auto &row : judge(rule).rows)
            out.emplace_back(row.empty() || row.front().passed,
                             row.empty() ? QStringLiteral("-") : row.front().found);
        return out;
    }
};

using Verdicts = std::vector<std::pair<bool, QString>>;
// The reason shown for a part that does not contain the keyword.
const QString kNotFound = QStringLiteral("not found");

} // namespace

// Each page puts the keyword in one part only, so each rule should pass on exactly the page or
// pages for its part.
TEST(SiteChecks, EachRuleOnItsPart)
{
    // The keyword in one part of the page each.
    const Pages pages({
        {"title.html", "<title>apple pie</title><body><p>one two</p></body>"},
        {"desc.html", "<meta name=\"description\" content=\"apple\"><p>one</p>"},
        {"head.html", "<body><h2>big apple</h2></body>"},
        {"alt.html", "<body><img alt=\"an apple\" src=\"a.png\"><p>one two</p></body>"},
        {"link.html", "<body><p>one two <a href=\"x\">apple</a></p></body>"},
        {"headlink.html", "<body><h2><a href=\"x\">apple</a></h2></body>"},
    });
    // A row that passes carries an empty reason.
    EXPECT_EQ(pages.verdicts("title"), (Verdicts{{true, {}},
                                                 {false, kNotFound},
                                                 {false, kNotFound},
                                                 {false, kNotFound},
                                                 {false, kNotFound},
                                                 {false, kNotFound}}));
    EXPECT_EQ(pages.verdicts("description"), (Verdicts{{false, kNotFound},
                                                       {true, {}},
                                                       {false, kNotFound},
                                                       {false, kNotFound},
                                                       {false, kNotFound},
                                                       {false, kNotFound}}));
    // A heading that is a link counts as both.
    EXPECT_EQ(pages.verdicts("heading"), (Verdicts{{false, kNotFound},
                                                   {false, kNotFound},
                                                   {true, {}},
                                                   {false, kNotFound},
                                                   {false, kNotFound},
                                                   {true, {}}}));
    EXPECT_EQ(pages.verdicts("alt"), (Verdicts{{false, kNotFound},
                                               {false, kNotFound},
                                               {false, kNotFound},
                                               {true, {}},
                                               {false, kNotFound},
                                               {false, kNotFound}}));
    // Visible words: a heading's and a link's count, the title's and the alt text's do not.
    EXPECT_EQ(pages.verdicts("first-words=2"), (Verdicts{{false, kNotFound},
                                                         {false, kNotFound},
                                                         {true, {}},
                                                         {false, kNotFound},
                                                         {false, QStringLiteral("first at word 3")},
                                                         {true, {}}}));
    // In link.html the visible words are "one two apple", so the keyword is word 3. It fails
    // first-words=2 with "first at word 3" and passes first-words=3.
    EXPECT_EQ(pages.verdicts("first-words=3")[4], (std::pair<bool, QString>{true, {}}));
}

// The density bounds compare against the two-decimal percent the cell shows, and both ends count
// as inside.
TEST(SiteChecks, DensityBoundsAreTheShownPercent)
{
    // 1 match in 40 words is 2.50%, in 3 words 33.33%, none 0.00%.
    std::string forty = "<p>apple";
    // Starts at 1 because "apple" is already the first word: 1 + 39 = 40 words, and 1/40 is 2.50%.
    for (int i = 1; i < 40; ++i)
        forty += " word";
    const Pages pages(
        {{"a.html", forty}, {"b.html", "<p>apple pear plum</p>"}, {"c.html", "<p>pear plum</p>"}});
    // The default range is 0.5-3. a.html at 2.50% passes, while b.html (1 of 3, shown 33.33%) and
    // c.html (0.00%) fail with their shown percent.
    EXPECT_EQ(pages.verdicts("density"), (Verdicts{{true, {}},
                                                   {false, QStringLiteral("33.33%")},
                                                   {false, QStringLiteral("0.00%")}}));
    // With 2.5-33.33 both a.html and b.html sit exactly on a bound and pass.
    EXPECT_EQ(pages.verdicts("density=2.5-33.33"),
              (Verdicts{{true, {}}, {true, {}}, {false, QStringLiteral("0.00%")}}));
    const SiteCheckOutcome outcome = pages.judge("density");
    // The stored value is the shown number, so it equals the literal 33.33 exactly, not 100/3.
    EXPECT_EQ(outcome.rows[1].front().value, 33.33);
    // failedPages counts only failing rows; checkedPages counts all three judged rows.
    EXPECT_EQ(outcome.failedPages, 2);
    EXPECT_EQ(outcome.checkedPages, 3);
}

// Pages whose titles all contain the keyword compete, even with different titles. Each such row
// names the others in file order and leaves itself out; two.html, titled "pear", competes with
// none.
TEST(SiteChecks, CompetingTitlesAreReportedTogether)
{
    const Pages pages({{"one.html", "<title>apple</title>"},
                       {"two.html", "<title>pear</title>"},
                       {"three.html", "<title>apple tart</title>"},
                       {"four.html", "<title>red apple</title>"}});
    EXPECT_EQ(pages.verdicts("unique-title"),
              (Verdicts{{false, QStringLiteral("also in three.html, four.html")},
                        {true, {}},
                        {false, QStringLiteral("also in one.html, four.html")},
                        {false, QStringLiteral("also in one.html, three.html")}}));
    // Past ten competitors the rest are counted: naming every page on every row grows with
    // the square of the pages.
    std::vector<std::pair<const char *, std::string>> many;
    // Thirteen equal titles, so each row has twelve competitors. Ten are named and the remaining
    // two are counted as "and 2 more": row 0 starts its list at p01, and row 12 stops at p09.
    static const char *const kNames[] = {"p00", "p01", "p02", "p03", "p04", "p05", "p06",
                                         "p07", "p08", "p09", "p10", "p11", "p12"};
    for (const char *name : kNames)
        many.emplace_back(name, "<title>apple</title>");
    const auto crowd = Pages(many).verdicts("unique-title");
    EXPECT_EQ(crowd[0].second, QStringLiteral("also in p01, p02, p03, p04, p05, p06, p07, p08, "
                                              "p09, p10 and 2 more"));
    EXPECT_EQ(crowd[12].second, QStringLiteral("also in p00, p01, p02, p03, p04, p05, p06, p07, "
                                               "p08, p09 and 2 more"));
    // Only one page has the keyword in its title, so nothing competes and no page fails.
    const Pages alone({{"one.html", "<title>apple</title>"}, {"two.html", "<title>pear</title>"}});
    EXPECT_EQ(alone.judge("unique-title").failedPages, 0);
}

TEST(SiteChecks, RowsWithoutCountsAreNotJudged)
{
    // a.html has no title, so it fails the title rule. b.html is empty and its analysis fails,
    // leaving its row without counts.
    Pages pages({{"a.html", "<p>pear</p>"}, {"b.html", ""}});
    // A row added after the comparison and never filled.
    pages.results.insertRow(2, QStringLiteral("never.html"));
    const SiteCheckOutcome outcome = pages.judge("title");
    ASSERT_EQ(outcome.rows.size(), 3u);
    EXPECT_EQ(outcome.rows[0].size(), 1u);
    EXPECT_TRUE(outcome.rows[1].empty()); // an empty file failed its analysis
    EXPECT_TRUE(outcome.rows[2].empty()); // never compared
    // Rows without counts are left out of both totals: one page checked and one failed.
    EXPECT_EQ(outcome.checkedPages, 1);
    EXPECT_EQ(outcome.failedPages, 1);

    // A report pairs the checks with their outcome. siteCheckFailures gives one "file: rule:
    // reason" line per failure and skips rows that were not judged.
    const SiteCheckReport report{{SiteCheck{SiteRule::Title}}, outcome};
    EXPECT_EQ(siteCheckFailures(report, pages.results),
              QStringList{QStringLiteral("a.html: title: not found")});
}

TEST(SiteCheckRules, KeptInTheSettings)
{
    MemorySettingsStore store;
    // A store with no saved rules gives no checks, not an error.
    EXPECT_TRUE(loadSiteChecks(store).empty());
    int error = 0;
    const std::vector<SiteCheck> checks = {*parseSiteCheck("title", &error),
                                           *parseSiteCheck("density=1-2.5", &error),
                                           *parseSiteCheck("first-words", &error)};
    saveSiteChecks(store, checks);
    // Saved in the given order, joined by ';', with each rule in its written form, defaults
    // included.
    EXPECT_EQ(store.getText(kOptionsSection, kSiteChecksKey),
              std::optional<std::string>("title;density=1-2.5;first-words=100"));
    EXPECT_EQ(loadSiteChecks(store), checks);
    // An edited file: a rule that does not read back is dropped, a repeated one kept once.
    store.setText(kOptionsSection, kSiteChecksKey, "title;density=3-1;;bogus;alt;title");
    EXPECT_EQ(loadSiteChecks(store),
              (std::vector<SiteCheck>{SiteCheck{SiteRule::Title}, SiteCheck{SiteRule::Alt}}));
}

TEST(SiteCheckMarks, FailedCellsAndReasonsStayWithTheirRow)
{
    Pages pages({{"a.html", "<title>apple</title><body><h1>apple</h1><img alt=\"apple\" "
                            "src=\"a.png\"><p>apple one two</p></body>"},
                 {"b.html", "<title>apple tart</title><body><p>pear</p></body>"},
                 {"c.html", "<body><p>pear plum</p></body>"}});
    // Header and Alternate are collected, and setColumns is called again, so their columns are
    // shown and can carry marks.
    pages.settings.Collect[Header] = 1;
    pages.settings.Collect[Alternate] = 1;
    pages.results.setColumns(pages.settings);
    pages.results.insertRow(3, QStringLiteral("never.html"));
    // The shown columns by slot: Word, Count, Percent, Title, Header, MetaDadarav,
    // Description, Body, Alternate.
    const auto column = [&](int slot) {
        const auto &shown = pages.results.shownSlots();
        return std::uint32_t{1} << (std::find(shown.begin(), shown.end(), slot) - shown.begin());
    };
    int error = 0;
    std::vector<SiteCheck> checks;
    // With a 0.5-100 density range, only a page without the keyword (0.00%) fails it.
    for (const char *rule : {"title", "heading", "alt", "density=0.5-100", "unique-title"})
        checks.push_back(*parseSiteCheck(rule, &error));
    // Evaluates the checks and also stores each row's failed cells and reason text in the results.
    // a.html, b.html and c.html each fail at least one rule, hence 3.
    const SiteCheckOutcome outcome = markSiteChecks(checks, pages.results);
    EXPECT_EQ(outcome.failedPages, 3);

    struct Marked
    {
        std::uint32_t cells;
        QString tip;
    };
    // Keyed by file name, so the marks can be checked after rows change places. Title and
    // unique-title failures mark the Title column, and a density failure marks Count and Percent.
    // The reason lines follow the order of the checks, joined by newlines. The row never compared
    // gets neither marks nor reasons.
    const std::map<QString, Marked> expected = {
        {QStringLiteral("a.html"), {column(Title), QStringLiteral("unique-title: also in b.html")}},
        {QStringLiteral("b.html"),
         {column(Title) | column(Header) | column(Alternate),
          QStringLiteral("heading: not found\nalt: not found\nunique-title: also in a.html")}},
        {QStringLiteral("c.html"),
         {column(Title) | column(Header) | column(Alternate) | column(Count) | column(Percent),
          QStringLiteral("title: not found\nheading: not found\nalt: not found\n"
                         "density=0.5-100: 0.00%")}},
        {QStringLiteral("never.html"), {0, {}}},
    };
    // Finds each row's expectation by its file name, not by its position.
    const auto expectMarks = [&](const char *when) {
        for (int r = 0; r < pages.results.rowCount(); ++r) {
            const Marked &m = expected.at(pages.results.row(r).fileName());
            EXPECT_EQ(pages.results.rowFlags(r).failedCells, m.cells) << when << " row " << r;
            EXPECT_EQ(pages.results.rowTip(r), m.tip) << when << " row " << r;
        }
    };
    expectMarks("evaluated");
    pages.results.sort(0, false); // c, b, a, then the row never compared
    ASSERT_EQ(pages.results.row(0).fileName(), QStringLiteral("c.html"));
    expectMarks("sorted");
    // A move, like the sort, must carry each row's marks and reason with it.
    pages.results.moveRow(0, 2);
    expectMarks("moved");

    // New counts take the marks off until the checks judge them; no checks mark nothing.
    const int c = 2;
    // Refilling a row, even with its own values, clears its marks until the checks run again.
    pages.results.FillCompareRow(c, pages.results.row(c).values);
    EXPECT_EQ(pages.results.rowFlags(c).failedCells, 0u);
    EXPECT_TRUE(pages.results.rowTip(c).isEmpty());
    // An empty list of checks clears every row's marks and reasons.
    markSiteChecks({}, pages.results);
    for (int r = 0; r < pages.results.rowCount(); ++r) {
        EXPECT_EQ(pages.results.rowFlags(r).failedCells, 0u);
        EXPECT_TRUE(pages.results.rowTip(r).isEmpty());
    }
}
