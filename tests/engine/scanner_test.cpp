/*
 * Checks the engine by example. A table of small documents is run through testing::expectWords,
 * each with an expected word dump and an optional change to the settings; other tests use
 * testing::Analysis and read the counts of the title, the meta keywords and the description.
 * Further tests check how the opening custom marker is trimmed, that byte 0x1A ends the text, and
 * what is left after a failed analysis. In the dumps, "word: Count=n/c Slot=n/c" pairs how often a
 * word occurs with the characters those occurrences add up to; for example "bbb: Count=2/6" means
 * two occurrences of three characters each.
 */
#include "enginetesting.h"

#include <gtest/gtest.h>

namespace zumvo {
namespace {

using testing::Analysis;

TEST(Scanner, CountsWordsPerCategory)
{
    // Each case holds a name, the document, the expected dump in word order, and optionally a
    // lambda that changes the default settings before the run.
    const testing::WordsCase cases[] = {
        {"plain text is all body", "Hello big world",
         "big: Count=1/3 Body=1/3\nhello: Count=1/5 Body=1/5\nworld: Count=1/5 Body=1/5\n"},
        {"title tag in capitals", "<TITLE>Big Sale</TITLE>",
         "big: Count=1/3 Title=1/3\nsale: Count=1/4 Title=1/4\n"},
        {"title with attributes is not a title", "<title lang=en>Big Sale</title>",
         "big: Count=1/3 Body=1/3\nsale: Count=1/4 Body=1/4\n"},
        {"doctype is a comment", "<!DOCTYPE html>", "doctype: Comment=1/7\nhtml: Comment=1/4\n"},
        {"comment ends at the first >", "<!-- alpha > beta -->",
         "alpha: Comment=1/5\nbeta: Count=1/4 Body=1/4\n"},
        {"heading attributes are heading words", "<h2 class=big>Intro</h2>",
         "big: Header=1/3\nclass: Header=1/5\nintro: Header=1/5\n"},
        {"paragraph ends a heading", "<h1>Big <p>deal",
         "big: Header=1/3\ndeal: Count=1/4 Body=1/4\n"},
        {"script is dropped, style is body",
         "<script>var secret = 1;</script><style>p { color: red }</style>",
         "color: Count=1/5 Body=1/5\nred: Count=1/3 Body=1/3\n"},
        {"link opened inside a script stays open",
         "<script>document.write('<a href=\"x.htm\">')</script> after words</a> end",
         "after: LinkText=1/5\nend: Count=1/3 Body=1/3\nwords: LinkText=1/5\n"},
        {"absolute link target and link text",
         "<a href=\"http://www.shop.com/index.html\">Buy now</a>",
         "buy: LinkText=1/3\nindex: Link=1/5\nnow: LinkText=1/3\nshop: Link=1/4\n"},
        {"unquoted link target runs to the next double quote",
         "<a href=one.htm>two three \"four</a> five",
         "five: Count=1/4 Body=1/4\nfour: LinkText=1/4\none: Link=1/3\nthree: Link=1/5\n"
         "two: Link=1/3\n"},
        {"meta keywords", "<meta name=\"keywords\" content=\"red apple, green\">",
         "apple: Count=1/5 Dadarav=1/5\ngreen: Count=1/5 Dadarav=1/5\nred: Count=1/3 "
         "Dadarav=1/3\n"},
        {"unquoted meta keywords run to the next double quote",
         "<meta name=\"keywords\" content=red apple> more text \"done",
         "done: Count=1/4 Body=1/4\nmore: Count=1/4 Dadarav=1/4\ntext: Count=1/4 Dadarav=1/4\n"},
        {"content before name", "<meta content=\"Fresh fruit\" name=\"description\">Shop",
         "description: Count=1/11 Body=1/11\nfresh: Count=1/5 Desc=1/5\nfruit: Count=1/5 Desc=1/5\n"
         "name: Count=1/4 Body=1/4\nshop: Count=1/4 Body=1/4\n"},
        {"entities do not end a word", "key&nbsp;word caf&#233; AT&amp;T",
         "att: Count=1/3 Body=1/3\ncaf233: Count=1/6 Body=1/6\nkeyword: Count=1/7 Body=1/7\n"},
        {"alternate texts",
         "<img src=a.png alt=\"Red apple\"><img src=b.png alt=Green pear>"
         "<img\nalt=\"blue\"><img alt =\"plum\">",
         "apple: Alt=1/5\ngreen: Alt=1/5\nred: Alt=1/3\n"},
        {"bare tags do not swallow the text after them", "<a>first</a> <meta>second <img >third",
         "first: Count=1/5 Body=1/5\nsecond: Count=1/6 Body=1/6\nthird: Count=1/5 Body=1/5\n"},
        {"identical custom markers never close", "aa ## bbb ## ccc",
         "bbb: Count=2/6 Body=1/3 Custom=1/3\nccc: Count=2/6 Body=1/3 Custom=1/3\n",
         [](AnalysisSettings &s) {
             s.Collect[Custom] = 1;
             // The same text both opens and closes, and the expected dump shows the region opening
             // at the first "##" and never closing, so "bbb" and "ccc" each count once in Body and
             // once in Custom.
             s.CustomEndString = s.CustomStartString = "##";
         }},
        {"custom region opens at CustomEndString", "one begin two END three",
         "one: Count=1/3 Body=1/3\nthree: Count=1/5 Body=1/5\ntwo: Count=2/6 Body=1/3 Custom=1/3\n",
         [](AnalysisSettings &s) {
             s.Collect[Custom] = 1;
             // The opening marker is padded and in capitals, yet "begin" in the text opens the
             // region and "END" closes it, so padding is trimmed and markers match without regard
             // to case; the marker words themselves are not counted.
             s.CustomEndString = " \tBEGIN ";
             s.CustomStartString = "end";
         }},
        {"empty closing marker closes at once", "go alpha", "alpha: Count=1/5 Body=1/5\n",
         [](AnalysisSettings &s) {
             s.Collect[Custom] = 1;
             // With no closing marker the region closes straight after "go", so "alpha" counts
             // only as Body.
             s.CustomEndString = "go";
         }},
        {"join options make one word", "a-b_c/d well-known",
         "a-b_c/d: Count=1/7 Body=1/7\nwell-known: Count=1/10 Body=1/10\n",
         [](AnalysisSettings &s) { s.MinusJoin = s.UnderscoreJoin = s.SlashJoin = 1; }},
        {"apostrophe and full stop end words", "don't stop.now",
         "don: Count=1/3 Body=1/3\n"
         "now: Count=1/3 Body=1/3\nstop: Count=1/4 Body=1/4\n"},
    };
    // expectWords runs every case with its own settings.
    testing::expectWords(cases);
}

TEST(Scanner, TrimsTheOpeningMarkerInTheSettings)
{
    Analysis a;
    a.settings.Collect[Custom] = 1;
    // Leading spaces and a trailing CR LF on the opening marker; run() passes a.settings by
    // reference, so the trimmed form can be read back afterwards.
    a.settings.CustomEndString = "  <!--start--> \r\n";
    a.settings.CustomStartString = " <!--stop-->";
    ASSERT_TRUE(a.run("text"));
    EXPECT_EQ(a.settings.CustomEndString, "<!--start-->");
    EXPECT_EQ(a.settings.CustomStartString, " <!--stop-->") << "the closing marker stays";
}

TEST(Scanner, MeasuresTitleKeywordsAndDescription)
{
    struct Case
    {
        const char *text;
        std::int64_t titleChars;
        int titleWords;
    };
    // Each case is a title text, then its character count and word count. "a b c d" gives 7
    // characters but no words: every space counts as a character, but no single letter counts as a
    // word.
    const Case cases[] = {
        {"<title>Big Sale</title>", 8, 2},
        {"<title>Big\r\nSale</title>", 8, 2}, // CR LF reads as one character
        {"<title>Caf\xC3\xA9 au lait</title>", 12, 2},
        {"<title>a b c d</title>", 7, 0},
        {"<title>One</title><title>Two words</title>", 9, 2}, // the last one counts
        // An alternate text moves where characters count from, not where words do.
        {"<title>Big Sale <img alt=\"logo\"> today</title>", 8, 4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        Analysis a;
        ASSERT_TRUE(a.run(c.text));
        EXPECT_EQ(a.rezidaro.TitleCharCount, c.titleChars);
        EXPECT_EQ(a.rezidaro.TitleWordCount, c.titleWords);
    }

    Analysis a;
    // The description is given by http-equiv rather than name. "red apple, green" is 16 characters
    // and 3 words, and "A fine shop." is 12 characters but only 2 words, because the single "A" is
    // not counted.
    ASSERT_TRUE(a.run("<meta name=\"keywords\" content=\"red apple, green\">"
                      "<meta http-equiv=\"description\" content=\"A fine shop.\">"));
    EXPECT_EQ(a.rezidaro.DadaravsCharCount, 16);
    EXPECT_EQ(a.rezidaro.DadaravsWordCount, 3);
    EXPECT_EQ(a.rezidaro.DescriptionCharCount, 12);
    EXPECT_EQ(a.rezidaro.DescriptionWordCount, 2);

    // An image inside meta text keeps the words before it in the count.
    for (const char *name : {"keywords", "description"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(a.run(std::string("<meta name=\"") + name +
                          "\" content=\"red shoes <img alt=logo> cheap\">"));
        const bool dadaravs = name[0] == 'k';
        EXPECT_EQ(dadaravs ? a.rezidaro.DadaravsWordCount : a.rezidaro.DescriptionWordCount, 4);
        EXPECT_EQ(dadaravs ? a.rezidaro.DadaravsCharCount : a.rezidaro.DescriptionCharCount, 7)
            << "characters count from the end of the alternate text";
        std::string details;
        a.rezidaro.FormatDetails(details);
        // FormatDetails reports the same word count as the field, with CR LF line ends.
        EXPECT_NE(details.find(dadaravs ? "Meta Dadaravs word count = 4\r\n"
                                        : "Meta Description word count = 4\r\n"),
                  std::string::npos)
            << details;
    }
}

TEST(Scanner, TextModeReading)
{
    Analysis a;
    // Byte 0x1A ends the text, so "hidden words" is never counted.
    ASSERT_TRUE(a.run("first\r\nsecond\x1Ahidden words"));
    EXPECT_EQ(a.words(), "first: Count=1/5 Body=1/5\nsecond: Count=1/6 Body=1/6\n");
    // A text whose first byte is 0x1A counts as empty, and the run fails.
    EXPECT_FALSE(a.run("\x1A"
                       "after the end"))
        << "no byte before 0x1A";
}

TEST(Scanner, FailureLeavesEverythingEmpty)
{
    Analysis a;
    ASSERT_TRUE(a.run("<title>Some words here</title>"));
    // The keyword list is set after a successful run, so the check below shows that a failure
    // keeps it.
    a.rezidaro.SetDadaravs("some");
    EXPECT_FALSE(a.run(""));
    EXPECT_TRUE(a.rezidaro.Words().empty());
    EXPECT_EQ(a.rezidaro.DocumentWordCount, 0);
    EXPECT_EQ(a.rezidaro.TitleCharCount, 0);
    EXPECT_EQ(a.rezidaro.Dadaravs().size(), 1u) << "the keyword list stays after a failure";

    // Analyze takes a file name; an empty one fails too, and FormatDetails then prints every count
    // as zero.
    EXPECT_FALSE(a.rezidaro.Analyze("", AnalysisMode::Statistics, a.settings));
    std::string details;
    a.rezidaro.FormatDetails(details);
    EXPECT_EQ(details, "\r\nDocument word count = 0\r\nDocument character count = 0\r\n\r\n"
                       "Title word count = 0\r\nTitle character count = 0\r\n\r\n"
                       "Meta Dadaravs word count = 0\r\nMeta Dadaravs characters count = 0\r\n\r\n"
                       "Meta Description word count = 0\r\n"
                       "Meta Description character count = 0\r\n\r\n"
                       "The character counts shown takes into account all\r\n"
                       "characters including punctuation and spaces.\r\n");
}

} // namespace
} // namespace zumvo
