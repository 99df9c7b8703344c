/*
 * Runs small documents through the analysis under chosen settings and checks the listed words or
 * the document and category totals. Each WordsCase pairs an input with the expected listing, whose
 * cells read count/characters per category, and an optional change to AnalysisSettings;
 * testing::expectWords runs them all. An Analysis keeps its settings and result across run calls,
 * so a later run in a test sees the settings changed before it.
 */
#include "enginetesting.h"

#include <gtest/gtest.h>

namespace zumvo {
namespace {

using testing::Analysis;

TEST(WordFilters, DropWordsInTheSpecifiedOrder)
{
    // Each expected listing is complete, so a case also shows what is dropped. By default, is and
    // a are too short, words inside a tag's attributes are left out, and case folding merges Shop,
    // SHOP and shop as well as the multi-byte pair.
    const testing::WordsCase cases[] = {
        {"numbers", "45 45E4 3d 0x1F x45 e5 007",
         "e5: Count=1/2 Body=1/2\nx45: Count=1/3 Body=1/3\n",
         [](AnalysisSettings &s) {
             // Here every token that begins with a digit is dropped, while e5 and x45 stay. The
             // minimum length is exclusive, so 1 lets two-character words through.
             s.NoNumericWords = 1;
             s.MinWordLength = 1;
         }},
        {"signed numbers", "-5 -0 -x 1e-999",
         "-0: Count=1/2 Body=1/2\n-x: Count=1/2 Body=1/2\n"
         "1e-999: Count=1/6 Body=1/6\n",
         [](AnalysisSettings &s) {
             // With minus joining, -5 is dropped as numeric while -0, -x and 1e-999 are kept.
             s.NoNumericWords = s.MinusJoin = 1;
             s.MinWordLength = 1;
         }},
        {"embedded digits", "cnt1 az31b plain", "plain: Count=1/5 Body=1/5\n",
         [](AnalysisSettings &s) { s.NoWordsWithEmbeddedNumbers = 1; }},
        {"link target parts",
         "<a href=\"www.aspect.com/shtml/index.html?cgi=PHPx&bin=net\">www com</a>",
         "com: LinkText=1/3\nindex: Link=1/5\nwww: LinkText=1/3\n", nullptr},
        {"link target near misses", "<a href=\"shtx/combat/netz/HTMfoo/Shtmy/wwW\">",
         "combat: Link=1/6\nnetz: Link=1/4\nshtx: Link=1/4\n", nullptr},
        {"final s", "keywords class KEYS s",
         "clas: Count=1/4 Body=1/4\nkey: Count=1/3 Body=1/3\n"
         "keyword: Count=1/7 Body=1/7\n",
         [](AnalysisSettings &s) {
             // Keywords, KEYS and class each lose one final s after folding. The lone s is left
             // empty and gets no entry, and a minimum of 0 lets it reach that step.
             s.KillWordTerminalS = 1;
             s.MinWordLength = 0;
         }},
        {"length is greater than, not equal", "is the a", "the: Count=1/3 Body=1/3\n", nullptr},
        {"words in tags are dropped", "<div class=box>inside</div>", "inside: Count=1/6 Body=1/6\n",
         nullptr},
        {"case folding", "Shop SHOP shop \xC3\x89T\xC3\x89 \xC3\xA9t\xC3\xA9",
         "shop: Count=3/12 Body=3/12\n\xC3\xA9t\xC3\xA9: Count=2/6 Body=2/6\n", nullptr},
        {"case kept", "Shop SHOP shop",
         "SHOP: Count=1/4 Body=1/4\nShop: Count=1/4 Body=1/4\n"
         "shop: Count=1/4 Body=1/4\n",
         [](AnalysisSettings &s) { s.CaseInsensitive = 0; }},
    };
    testing::expectWords(cases);
}

TEST(WordFilters, DocumentTotals)
{
    Analysis a;
    // The word count leaves out is as too short, but the character count includes its two
    // characters: 4 + 3 + 2 = 9.
    ASSERT_TRUE(a.run("is word <b class=x>456</b>"));
    EXPECT_EQ(a.rezidaro.DocumentWordCount, 2) << "'word' and '456'";
    EXPECT_EQ(a.rezidaro.DocumentCharCount, 9) << "short words count their characters";

    // With numbers dropped, 456 leaves both totals: 9 - 3 = 6.
    a.settings.NoNumericWords = 1;
    ASSERT_TRUE(a.run("is word <b class=x>456</b>"));
    EXPECT_EQ(a.rezidaro.DocumentWordCount, 1);
    EXPECT_EQ(a.rezidaro.DocumentCharCount, 6) << "dropped words add nothing";

    // NoNumericWords stays set from the run above, because settings persist on the same Analysis.
    a.settings.KillWordTerminalS = 1;
    a.settings.MinWordLength = 0;
    ASSERT_TRUE(a.run("s"));
    EXPECT_EQ(a.rezidaro.DocumentWordCount, 1) << "counted before the final s goes";
    EXPECT_TRUE(a.rezidaro.Words().empty());

    Analysis utf8;
    // The first word has 5 characters in 6 bytes, the next three bytes make one character, and
    // each of the two last bytes counts alone. Only the first is counted as a word.
    ASSERT_TRUE(utf8.run("na\xC3\xAFve \xE2\x82\xAC \xFF\xFE"));
    EXPECT_EQ(utf8.rezidaro.DocumentCharCount, 5 + 1 + 2) << "characters, not bytes";
    EXPECT_EQ(utf8.rezidaro.DocumentWordCount, 1);
}

TEST(WordFilters, CountsCategoriesAndTotals)
{
    Analysis a;
    // With collectAll, the comment's word also adds to Count; in the default run below, note
    // appears only under Comment.
    a.collectAll();
    a.settings.CustomEndString = "[";
    a.settings.CustomStartString = "]";
    // A word is committed at the separator after it, once the closing marker has passed.
    ASSERT_TRUE(a.run("[body ]last] <h1>head <a href=\"x\">link</a></h1> <!--note-->"));
    EXPECT_EQ(a.words(),
              "body: Count=2/8 Body=1/4 Custom=1/4\nhead: Count=1/4 Header=1/4\n"
              "last: Count=1/4 Body=1/4\nlink: LinkText=1/4\nnote: Count=1/4 Comment=1/4\n")
        << "custom adds to the body count; link text in a heading is not counted";
    EXPECT_EQ(a.rezidaro.DocumentWordCount, 5);
    // Count covers body twice, head, last and note, which makes 5 words; at 4 characters each that
    // is 20 characters.
    EXPECT_EQ(a.rezidaro.CategoryWordTotal[Count], 5);
    EXPECT_EQ(a.rezidaro.CategoryWordTotal[LinkText], 1);
    EXPECT_EQ(a.rezidaro.CategoryWordTotal[Custom], 1);
    EXPECT_EQ(a.rezidaro.CategoryCharTotal[Count], 20);

    Analysis off; // comments are not collected by default
    ASSERT_TRUE(off.run("<!-- note --> text"));
    // Even when comments are not collected, their words are still listed under Comment; they only
    // stay out of Count.
    EXPECT_EQ(off.words(), "note: Comment=1/4\ntext: Count=1/4 Body=1/4\n");
    EXPECT_EQ(off.rezidaro.CategoryWordTotal[Comment], 1);
    EXPECT_EQ(off.rezidaro.CategoryWordTotal[Count], 1);
}

TEST(WordFilters, FormatDetails)
{
    Analysis a;
    ASSERT_TRUE(a.run("<title>Big Sale</title> today"));
    std::string details = "old text";
    // FormatDetails replaces the text it is given rather than appending, and the check covers only
    // the start of the report. The document totals come from Big, Sale and today: 3 words of 3 + 4
    // + 5 = 12 characters.
    a.rezidaro.FormatDetails(details);
    const std::string expected = "\r\nDocument word count = 3\r\nDocument character count = 12"
                                 "\r\n\r\nTitle word count = 2\r\nTitle character count = 8\r\n"
                                 "\r\nMeta Dadaravs word count = 0\r\n";
    EXPECT_EQ(details.substr(0, expected.size()), expected);
}

} // namespace
} // namespace zumvo
