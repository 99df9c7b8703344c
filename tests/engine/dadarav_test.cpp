/*
 * Tests keyword matching in CWordRezidaro. Keywords set through SetDadaravs are matched in the
 * AnyDadarav, WholePhrase and JoinedPhrase modes, and the match table is compared as a dump. One
 * test runs a page covering every counted region through each keyword mode and option combination
 * against reference::compareWithEngine, which returns an empty string when both agree. The last
 * test pins how keyword text is split, capped and limited.
 */
#include "enginetesting.h"
#include "reference/referencescanner.h"

#include <gtest/gtest.h>

#include <functional>

namespace zumvo {
namespace {

using testing::Analysis;

struct MatchCase
{
    const char *name;
    AnalysisMode mode;
    const char *keywords;
    const char *text;
    const char *expected; // dump of MatchTable
    // Applied to the settings before the run, when set.
    std::function<void(AnalysisSettings &)> configure = nullptr;
};

TEST(Dadaravs, MatchesInEachMode)
{
    using enum AnalysisMode;
    // A completed phrase is recorded under its last keyword with the keywords' summed length, e.g.
    // red apple gives apple 1/8 (3 + 5). A double space makes an empty keyword that no phrase can
    // complete.
    const MatchCase cases[] = {
        {"any keyword", AnyDadarav, "red apple", "red apple, red car",
         "apple: Count=1/5 Body=1/5\nred: Count=2/6 Body=2/6\n"},
        {"whole phrase restarts", WholePhrase, "red apple", "red red apple",
         "apple: Count=1/8 Body=1/8\n"},
        {"whole phrase needs the order", WholePhrase, "red apple", "apple red apple",
         "apple: Count=1/8 Body=1/8\n"},
        {"single keyword phrase collects short words", WholePhrase, "ab", "ab cd ab",
         "ab: Count=2/4 Body=2/4\n"},
        {"single short keyword in any mode is not collected", AnyDadarav, "ab", "ab cd ab", ""},
        {"joined phrase", JoinedPhrase, "red apple", "redapple red-apple red_apple red apple",
         "apple: Count=1/8 Body=1/8\nred-apple: Count=1/8 Body=1/8\n"
         "red_apple: Count=1/8 Body=1/8\nredapple: Count=1/8 Body=1/8\n",
         [](AnalysisSettings &s) { s.MinusJoin = s.UnderscoreJoin = 1; }},
        {"final s prevents a match", AnyDadarav, "shoes", "shoes", "",
         [](AnalysisSettings &s) { s.KillWordTerminalS = 1; }},
        {"case kept", AnyDadarav, "apple", "Apple apple", "apple: Count=1/5 Body=1/5\n",
         [](AnalysisSettings &s) { s.CaseInsensitive = 0; }},
        {"only ASCII is folded when matching", AnyDadarav, "\xC3\xA9t\xC3\xA9",
         "\xC3\x89T\xC3\x89 \xC3\xA9t\xC3\xA9", "\xC3\xA9t\xC3\xA9: Count=1/3 Body=1/3\n"},
        {"empty keyword never completes", WholePhrase, "red  apple", "red apple red  apple", ""},
        {"custom region records the match once", AnyDadarav, "apple", "[apple ]",
         "apple: Count=1/5 Custom=1/5\n",
         [](AnalysisSettings &s) {
             s.Collect[Custom] = 1;
             s.CustomEndString = "[";
             s.CustomStartString = "]";
         }},
    };
    for (const MatchCase &c : cases) {
        SCOPED_TRACE(c.name);
        Analysis a;
        if (c.configure)
            c.configure(a.settings);
        a.rezidaro.SetDadaravs(c.keywords);
        ASSERT_TRUE(a.run(c.text, c.mode));
        EXPECT_EQ(a.matches(), c.expected);
        EXPECT_TRUE(a.rezidaro.Dadaravs().empty()) << "a successful run empties the list";
    }
}

// Body holds 3 words: apple counts 5, red 3 and the completing apple 8, so 5 + 3 + 8 = 16
// characters.
TEST(Dadaravs, CompletingOccurrenceCountsThePhraseLength)
{
    Analysis a;
    a.rezidaro.SetDadaravs("red apple");
    ASSERT_TRUE(a.run("apple red apple", AnalysisMode::WholePhrase));
    EXPECT_EQ(a.rezidaro.CategoryWordTotal[Body], 3);
    EXPECT_EQ(a.rezidaro.CategoryCharTotal[Body], 5 + 3 + 8)
        << "the completing occurrence counts the summed keyword length";
}

// A page with every counted region, keywords in each, and words that lower beyond ASCII.
constexpr const char *kKeywordPage =
    "<html><head><title>Red Apple shop</title>\n"
    "<meta name=\"keywords\" content=\"red apple, apples, caf\xC3\xA9\">\n"
    "<meta name=\"description\" content=\"The red apple of \xC3\x89TAT fame\"></head>\n"
    "<body><h1>Red apple</h1><p>A RED APPLE, red-apple and redapple.\n"
    "<a href=\"http://www.x.com/red/apple.html\">red apple link</a>\n"
    "<img src=a.png alt=\"red apple\"><!-- red apple note -->\n"
    "[[ red apple inside ]] caf\xC3\xA9 CAF\xC3\x89 red apples 45 red</p></body></html>";

TEST(Dadaravs, KeywordModesKeepMatchesAndTotalsButNoWordTable)
{
    using enum AnalysisMode;
    // A Statistics run of the same page serves as the comparison for the AnyDadarav run below.
    AnalysisSettings statisticsSettings;
    statisticsSettings.CaseInsensitive = 1;
    Analysis statistics;
    statistics.settings = statisticsSettings;
    ASSERT_TRUE(statistics.run(kKeywordPage));
    ASSERT_FALSE(statistics.rezidaro.Words().empty());

    // Two custom settings by two case settings by three modes make 12 keyword runs, each needing
    // an empty word table, some matches and agreement with the reference.
    for (const int custom : {0, 1}) {
        for (const int caseInsensitive : {0, 1}) {
            AnalysisSettings settings;
            settings.CaseInsensitive = caseInsensitive;
            settings.MinusJoin = 1;
            settings.Collect[Custom] = custom;
            settings.CustomEndString = "[[";
            settings.CustomStartString = "]]";
            for (const AnalysisMode mode : {AnyDadarav, WholePhrase, JoinedPhrase}) {
                SCOPED_TRACE(::testing::Message()
                             << "mode " << static_cast<int>(mode) << " custom " << custom
                             << " case-insensitive " << caseInsensitive);
                Analysis a;
                a.settings = settings;
                a.rezidaro.SetDadaravs("red apple");
                ASSERT_TRUE(a.run(kKeywordPage, mode));
                EXPECT_TRUE(a.rezidaro.Words().empty());
                EXPECT_FALSE(a.rezidaro.Matches().empty());
                EXPECT_EQ(reference::compareWithEngine(kKeywordPage, mode, settings, "red apple"),
                          "");
            }
        }
    }

    // Any keyword counts every word as a Statistics run does, and a keyword's match
    // record is its word record.
    Analysis any;
    any.settings = statisticsSettings;
    any.rezidaro.SetDadaravs("red apple");
    ASSERT_TRUE(any.run(kKeywordPage, AnyDadarav));
    const CWordRezidaro &s = statistics.rezidaro;
    const CWordRezidaro &k = any.rezidaro;
    EXPECT_EQ(k.CategoryWordTotal, s.CategoryWordTotal);
    EXPECT_EQ(k.CategoryCharTotal, s.CategoryCharTotal);
    EXPECT_EQ(k.DocumentWordCount, s.DocumentWordCount);
    EXPECT_EQ(k.DocumentCharCount, s.DocumentCharCount);
    std::string details;
    std::string statisticsDetails;
    k.FormatDetails(details);
    s.FormatDetails(statisticsDetails);
    EXPECT_EQ(details, statisticsDetails);
    int keywords = 0;
    k.Matches().forEach([&](std::string_view word, const WordStats &stats) {
        ++keywords;
        const WordStats *record = s.Words().find(word);
        ASSERT_NE(record, nullptr) << word;
        EXPECT_EQ(testing::cells(stats), testing::cells(*record)) << word;
    });
    // Only the two keywords red and apple have match records.
    EXPECT_EQ(keywords, 2);
}

TEST(Dadaravs, SplitsTheKeywordText)
{
    CWordRezidaro r;
    using List = std::vector<std::string>;
    // Splitting happens at single spaces only: two spaces give an empty token, a leading space
    // gives an empty first token, a trailing one adds none, and a tab stays inside its token.
    r.SetDadaravs("red  apple");
    EXPECT_EQ(r.Dadaravs(), (List{"red", "", "apple"}));
    r.SetDadaravs(" a\tb ");
    EXPECT_EQ(r.Dadaravs(), (List{"", "a\tb"}));
    r.SetDadaravs(std::string(31, 'x') + " short " + std::string(40, 'y'));
    EXPECT_EQ(r.Dadaravs(), (List{"short", std::string(40, 'y')})) << "long tokens are skipped";

    std::string forty;
    for (int i = 1; i <= 40; ++i)
        forty += "w" + std::to_string(i) + (i < 40 ? " " : "");
    // The list holds at most 32 entries; the 32nd takes the rest of the text unsplit.
    r.SetDadaravs(forty);
    ASSERT_EQ(r.Dadaravs().size(), 32u);
    EXPECT_EQ(r.Dadaravs()[30], "w31");
    EXPECT_EQ(r.Dadaravs()[31], "w32 w33 w34 w35 w36 w37 w38 w39 w40");

    // Text longer than kMaxDadaravText is cut to that length.
    r.SetDadaravs(std::string(2000, 'z'));
    EXPECT_EQ(r.Dadaravs().at(0).size(), CWordRezidaro::kMaxDadaravText);

    AnalysisSettings settings;
    // With an empty keyword list a keyword-mode run fails.
    r.SetDadaravs("");
    EXPECT_FALSE(r.AnalyzeBytes("words", AnalysisMode::AnyDadarav, settings))
        << "a keyword mode needs keywords";
}

} // namespace
} // namespace zumvo
