/*
 * Tests the phrase counter fed by the word scan, along with the stop-word list and the
 * document-language reader. Most phrase tests attach a PhraseCounter of fixed length to a
 * CWordRezidaro through SetPhraseCounter, analyse a document and compare a sorted dump of every
 * phrase with its cells. A few drive the counter directly through begin, word, asciiWord,
 * breakPhrase and end. The rules checked are where phrases break, how words fold, how counts scale
 * and grow past a record, and which phrases listPhrases keeps once stop words at either edge are
 * dropped.
 */
#include "engine/language.h"
#include "engine/phrasecounter.h"
#include "engine/stopwords.h"
#include "enginetesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <functional>
#include <map>
#include <string>

namespace zumvo {
namespace {

struct PhraseCase
{
    const char *name;
    const char *html;
    // Cells read count/chars, where chars is the phrase's length including its single inner space;
    // for example, "go go" has 5.
    const char *expected; // sorted "phrase: cells" lines, every phrase (K = 1)
    // The number of words in each phrase window.
    int length = 2;
    std::function<void(AnalysisSettings &)> tweak = {};
};

// Every phrase as "phrase: cells", sorted, one per line.
std::string dump(const PhraseCounter &counter)
{
    std::vector<std::string> lines;
    // Indexes run from 0 to distinct()-1. Sorting the lines removes any dependence on the order in
    // which phrases were first met.
    for (std::size_t p = 0; p < counter.distinct(); ++p)
        lines.push_back(counter.text(p) + ": " + testing::cells(counter.stats(p)));
    std::sort(lines.begin(), lines.end());
    std::string out;
    for (const std::string &line : lines)
        out += line + '\n';
    return out;
}

// Builds fresh settings, a counter and a scanner on every call, so cases never share state.
// documentWords, when given, receives the scan's DocumentWordCount.
std::string countPhrases(const PhraseCase &c, std::int64_t *documentWords = nullptr)
{
    AnalysisSettings settings;
    if (c.tweak)
        c.tweak(settings);
    PhraseCounter counter(c.length);
    CWordRezidaro r;
    // The counter is attached before the scan, so it sees each word as the scan emits it.
    r.SetPhraseCounter(&counter);
    EXPECT_TRUE(r.AnalyzeBytes(c.html, AnalysisMode::Statistics, settings)) << c.name;
    if (documentWords)
        *documentWords = r.DocumentWordCount;
    return dump(counter);
}

TEST(Phrases, FollowTheRules)
{
    // Windows slide one word at a time, so "go go go" yields two "go go" windows for 2/10.
    // Sentence marks, block tags, link edges, category changes and custom-region edges each end
    // the current phrase.
    const PhraseCase cases[] = {
        {"windows overlap", "go go go", "go go: Count=2/10 Body=2/10\n"},
        {"case folds as words do", "Red Shoes red shoes",
         "red shoes: Count=2/18 Body=2/18\n"
         "shoes red: Count=1/9 Body=1/9\n"},
        {"case kept when words keep it", "Red Shoes red shoes",
         "Red Shoes: Count=1/9 Body=1/9\nShoes red: Count=1/9 Body=1/9\n"
         "red shoes: Count=1/9 Body=1/9\n",
         2, [](AnalysisSettings &s) { s.CaseInsensitive = 0; }},
        {"sentence punctuation breaks", "one two. three four, five six; seven: eight! nine? ten",
         "five six: Count=1/8 Body=1/8\none two: Count=1/7 Body=1/7\n"
         "three four: Count=1/10 Body=1/10\n"},
        {"punctuation without a space breaks too", "alpha beta.gamma delta",
         "alpha beta: Count=1/10 Body=1/10\ngamma delta: Count=1/11 Body=1/11\n"},
        {"inline tags do not break", "<p>big <b>red</b> <SPAN class=x>shoe</span>",
         "big red: Count=1/7 Body=1/7\nred shoe: Count=1/8 Body=1/8\n"},
        {"block tags break", "big<br>red<div>shoe</div>blue<p>green<td>grey", ""},
        {"a tag name is its letters and digits", "big <bdi>red</bdi> <sub>one</sub> two",
         "one two: Count=1/7 Body=1/7\n"},
        {"punctuation inside attributes does not matter", "big <span title=\"a. b, c\">red</span>",
         "big red: Count=1/7 Body=1/7\n"},
        {"a category change breaks", "<title>Big Sale</title>big sale <h1>big sale</h1>",
         "big sale: Count=2/16 Title=1/8 Header=1/8 Body=1/8\n"},
        {"link text is its own category", "see <a href=\"x\">the shop</a> now",
         "the shop: LinkText=1/8\n"},
        {"filters keep words inside phrases", "City of London 42 cats",
         "42 cats: Count=1/7 Body=1/7\ncity of: Count=1/7 Body=1/7\nlondon 42: Count=1/9 "
         "Body=1/9\nof london: Count=1/9 Body=1/9\n",
         2,
         [](AnalysisSettings &s) {
             // None of these word filters removes anything from phrases: "of", "42" and "cats" all
             // stay as they are.
             s.MinWordLength = 3;
             s.NoNumericWords = 1;
             s.KillWordTerminalS = 1;
         }},
        {"joins join words", "well-known shop_front",
         "well-known shop_front: Count=1/21 Body=1/21\n", 2,
         [](AnalysisSettings &s) { s.MinusJoin = s.UnderscoreJoin = 1; }},
        {"without joins they separate", "well-known shop",
         "known shop: Count=1/10 Body=1/10\nwell known: Count=1/10 Body=1/10\n"},
        {"marks end the phrase after the word",
         "wait\xE2\x80\xA6 then \xE3\x81\x93\xE3\x82\x8C\xE3\x80\x82 x\xEF\xBC\x81 y z",
         "then \xE3\x81\x93\xE3\x82\x8C\xE3\x80\x82: Count=1/8 Body=1/8\ny z: Count=1/3 "
         "Body=1/3\n"},
        {"opening marks start a new phrase", "hola \xC2\xBFqu\xC3\xA9 tal \xC2\xA1ya",
         "\xC2\xBFqu\xC3\xA9 tal: Count=1/8 Body=1/8\n"},
        {"a word of marks alone breaks", "big \xE2\x80\x94 red \xE2\x80\x9D shoe", ""},
        {"three words", "a big red shoe. big red shoe",
         "a big red: Count=1/9 Body=1/9\nbig red shoe: Count=2/24 Body=2/24\n", 3},
        {"four words", "a b c d e. b c d e",
         "a b c d: Count=1/7 Body=1/7\nb c d e: Count=2/14 Body=2/14\n", 4},
        {"five words, the longest", "a b c d e f, a b c d e",
         "a b c d e: Count=2/18 Body=2/18\nb c d e f: Count=1/9 Body=1/9\n", 5},
        {"Cyrillic folds",
         "\xD0\x9A\xD1\x80\xD0\xB0\xD1\x81\xD0\xBD\xD0\xB0\xD1\x8F "
         "\xD0\xBF\xD0\xBB\xD0\xBE\xD1\x89\xD0\xB0\xD0\xB4\xD1\x8C "
         "\xD0\xBA\xD1\x80\xD0\xB0\xD1\x81\xD0\xBD\xD0\xB0\xD1\x8F "
         "\xD0\x9F\xD0\xBB\xD0\xBE\xD1\x89\xD0\xB0\xD0\xB4\xD1\x8C",
         "\xD0\xBA\xD1\x80\xD0\xB0\xD1\x81\xD0\xBD\xD0\xB0\xD1\x8F "
         "\xD0\xBF\xD0\xBB\xD0\xBE\xD1\x89\xD0\xB0\xD0\xB4\xD1\x8C: Count=2/30 Body=2/30\n"
         "\xD0\xBF\xD0\xBB\xD0\xBE\xD1\x89\xD0\xB0\xD0\xB4\xD1\x8C "
         "\xD0\xBA\xD1\x80\xD0\xB0\xD1\x81\xD0\xBD\xD0\xB0\xD1\x8F: Count=1/15 Body=1/15\n"},
        {"Greek question mark ends a phrase",
         "\xCE\x9A\xCE\xB1\xCE\xBB\xCE\xB7 \xCE\xBC\xCE\xAD\xCF\x81\xCE\xB1\xCD\xBE "
         "\xCF\x8C\xCF\x87\xCE\xB9",
         "\xCE\xBA\xCE\xB1\xCE\xBB\xCE\xB7 \xCE\xBC\xCE\xAD\xCF\x81\xCE\xB1\xCD\xBE: Count=1/10 "
         "Body=1/10\n"},
        {"Greek folds",
         "\xCE\x9A\xCE\x91\xCE\x9B\xCE\x97 \xCE\x9C\xCE\x95\xCE\xA1\xCE\x91. "
         "\xCE\xBA\xCE\xB1\xCE\xBB\xCE\xB7 \xCE\xBC\xCE\xB5\xCF\x81\xCE\xB1",
         "\xCE\xBA\xCE\xB1\xCE\xBB\xCE\xB7 \xCE\xBC\xCE\xB5\xCF\x81\xCE\xB1: Count=2/18 "
         "Body=2/18\n"},
        {"Turkish: İ and I fold as words do, dotless ı stays itself",
         "\xC4\xB0yi g\xC3\xBCn. iyi G\xC3\x9CN. \xC4\xB1s\xC4\xB1k bar. IS\xC4\xB1K bar",
         "is\xC4\xB1k bar: Count=1/8 Body=1/8\niyi g\xC3\xBCn: Count=2/14 Body=2/14\n"
         "\xC4\xB1s\xC4\xB1k bar: Count=1/8 Body=1/8\n"},
        {"custom region counts once and is a category", "aa [[big red ]] zz",
         "big red: Count=1/7 Body=1/7 Custom=1/7\n", 2,
         [](AnalysisSettings &s) {
             // Only the words between the two markers fall in the region, and its edges break
             // phrases, so "aa big" and "red zz" never form.
             s.Collect[Custom] = 1;
             s.CustomEndString = "[[";
             s.CustomStartString = "]]";
         }},
        {"hidden categories count in their column only", "<!-- big red -->",
         "big red: Comment=1/7\n"},
        {"a document of one word", "word", ""},
    };
    for (const PhraseCase &c : cases)
        EXPECT_EQ(countPhrases(c), c.expected) << c.name;
}

// The tag name read 8 bytes at once agrees with the name read a byte at a time, also
// where a byte from 0x80 up (whose low bits look like a letter) or the text's end is near.
TEST(Phrases, InlineTagsReadAtOnce)
{
    const struct
    {
        // The bytes after '<', which may lack a closing '>' or run to the end of the text.
        std::string afterLessThan;
        bool inlineTag;
    } cases[] = {
        {"b>red</b>", true},
        {"/SPAN>shoe", true},
        {"strong class=x", true},
        {"strongest>", false},
        {"sub1 title", false},
        {std::string("small\0\0\0", 8), true},
        {"a\xC1\xAE class=x", true},
        {"b\xE2\x80\x9C class", true},
        {"\xC1>xxxxxxxx", false},
        {"/ b>xxxxxxxx", false},
        {"div class=x", false},
        {"em", true},
        {"/q", true},
        {"", false},
        {"/", false},
    };
    // Compares the 8-byte read with the expected answer and also with tagName followed by
    // isInlineTag, so the two paths must agree. For example, "strongest>" is not inline even
    // though it begins with an inline name, and "sub1" fails because digits belong to the name.
    for (const auto &c : cases) {
        const std::string_view text = c.afterLessThan;
        EXPECT_EQ(PhraseCounter::isInlineTagAt(text), c.inlineTag) << text;
        EXPECT_EQ(PhraseCounter::isInlineTagAt(text),
                  PhraseCounter::isInlineTag(PhraseCounter::tagName(text)))
            << text;
    }
}

TEST(Phrases, TheScanStaysTheSame)
{
    // Counting phrases leaves every word count as it was.
    const std::string page = "<html><title>A. b</title><p>Big red, shoes! <b>go</b> go.<br>x";
    // Both scans use default settings; only the attached counter differs between them.
    AnalysisSettings settings;
    CWordRezidaro plain;
    ASSERT_TRUE(plain.AnalyzeBytes(page, AnalysisMode::Statistics, settings));
    PhraseCounter counter(2);
    CWordRezidaro with;
    with.SetPhraseCounter(&counter);
    ASSERT_TRUE(with.AnalyzeBytes(page, AnalysisMode::Statistics, settings));
    // Words, the document word count and the category totals must all match, so attaching a
    // counter may not alter the scan.
    EXPECT_EQ(testing::dump(with.Words()), testing::dump(plain.Words()));
    EXPECT_EQ(with.DocumentWordCount, plain.DocumentWordCount);
    EXPECT_EQ(with.CategoryWordTotal, plain.CategoryWordTotal);
}

TEST(Phrases, ListedByCountAndStopWordEdges)
{
    AnalysisSettings settings;
    PhraseCounter counter(2);
    CWordRezidaro r;
    r.SetPhraseCounter(&counter);
    ASSERT_TRUE(
        r.AnalyzeBytes("The red shoes. the red shoes. Shoes of the. shoes of the. once more",
                       AnalysisMode::Statistics, settings));
    StopWords stop;
    stop.addList("the\nof\n");
    std::vector<std::string> listed;
    // At a minimum count of 2, the phrases are "the red", "red shoes", "shoes of" and "of the",
    // each met twice. Dropping phrases with a stop word at either edge leaves only "red shoes".
    for (std::uint32_t p : listPhrases(counter, 2, &stop))
        listed.push_back(counter.text(p));
    EXPECT_EQ(listed, std::vector<std::string>{"red shoes"});
    EXPECT_EQ(listPhrases(counter, 2, nullptr).size(), 4u);
    // Lowering the minimum to 1 adds "once more", which is met once, for a total of 5.
    EXPECT_EQ(listPhrases(counter, 1, nullptr).size(), 5u);
}

// A phrase is listed unless its first or last word is a stop word; one inside it stays.
TEST(Phrases, StopWordEdges)
{
    const struct
    {
        const char *text;
        int length;
        const char *language;
        const char *expected; // the listed phrases (K = 1), sorted, '|' between
    } cases[] = {
        {"the red shoes", 2, "en", "red shoes"},
        {"shoes of the", 2, "en", ""},
        {"city of london", 3, "en", "city of london"},
        {"the city of london", 3, "en", "city of london"},
        {"THE Red. Of The", 2, "en", ""},
        {"red of shoes", 2, "en", ""},
        {"go the go", 3, "en", "go the go"},
        {"Die roten Schuhe", 2, "de", "roten schuhe"},
    };
    for (const auto &c : cases) {
        AnalysisSettings settings;
        PhraseCounter counter(c.length);
        CWordRezidaro r;
        r.SetPhraseCounter(&counter);
        ASSERT_TRUE(r.AnalyzeBytes(c.text, AnalysisMode::Statistics, settings));
        StopWords stop;
        stop.setLanguage(c.language);
        stop.addList("the\nof\ndie\n");
        std::vector<std::string> listed;
        // A minimum count of 1 lists every phrase whose edge words are not stop words. "go the go"
        // survives at length 3 because its stop word sits inside, while "red of shoes" at length 2
        // leaves nothing.
        for (std::uint32_t p : listPhrases(counter, 1, &stop))
            listed.push_back(counter.text(p));
        std::sort(listed.begin(), listed.end());
        std::string joined;
        for (const std::string &phrase : listed)
            joined += (joined.empty() ? "" : "|") + phrase;
        EXPECT_EQ(joined, c.expected) << c.text;
    }
}

TEST(StopWordList, MatchesWithoutRegardToCase)
{
    StopWords en;
    // The list drops a leading byte-order mark, the CR before each LF, surrounding spaces, blank
    // lines and lines starting with '#', which leaves four entries.
    en.addList("\xEF\xBB\xBFThe\r\n  of \r\n# a comment\r\n\r\n\xC3\x9C\x62\x65r\n\xFF\xFEjunk\n");
    EXPECT_TRUE(en.contains("the"));
    EXPECT_TRUE(en.contains("THE"));
    EXPECT_TRUE(en.contains("Of"));
    EXPECT_TRUE(en.contains("\xC3\xBC\x62\x65r")); // über
    EXPECT_TRUE(en.contains("\xFF\xFEjunk"));      // stray bytes match themselves
    EXPECT_FALSE(en.contains("# a comment"));
    EXPECT_FALSE(en.contains(""));
    EXPECT_EQ(en.size(), 4u);

    // Turkish: I lowers to dotless ı, İ to i.
    StopWords tr;
    tr.setLanguage("tr");
    tr.addList("\xC4\xB1\xC5\x9F\xC4\xB1k\nbir\n"); // ışık
    EXPECT_TRUE(tr.contains("I\xC5\x9EIK"));        // IŞIK
    EXPECT_TRUE(tr.contains("B\xC4\xB0R"));         // BİR
    EXPECT_FALSE(tr.contains("BIR"));               // dotless: bır
    StopWords other;
    other.addList("bir\n");
    EXPECT_TRUE(other.contains("BIR"));
}

TEST(StopWordList, BadFilesStayHarmless)
{
    StopWords s;
    s.addList("");
    EXPECT_TRUE(s.empty());
    std::string huge;
    for (int i = 0; i < 100000; ++i)
        huge += "w" + std::to_string(i) + "\r\n";
    // Each of the 100000 CRLF lines becomes an entry, and lookup folds case, so W99999 finds
    // w99999.
    s.addList(huge);
    EXPECT_EQ(s.size(), 100000u);
    EXPECT_TRUE(s.contains("W99999"));
    StopWords oneLine;
    oneLine.addList(std::string(1 << 20, 'x')); // 1 MB without a line end: no word
    EXPECT_TRUE(oneLine.empty());
    // True only when the text, after an optional byte-order mark, begins with #replace. The
    // directive on a later line, or an empty text, gives false.
    EXPECT_TRUE(StopWords::replacesShipped("\xEF\xBB\xBF#replace\r\nfoo"));
    EXPECT_TRUE(StopWords::replacesShipped("#replace"));
    EXPECT_FALSE(StopWords::replacesShipped("foo\n#replace"));
    EXPECT_FALSE(StopWords::replacesShipped(""));
}

TEST(Language, FromTheFirstHtmlElement)
{
    const struct
    {
        const char *html;
        const char *expected;
    } cases[] = {
        {"<html lang=\"de\">", "de"},
        {"<!DOCTYPE html><HTML LANG='de-AT'>", "de"},
        {"<html class=x lang=pt_BR>", "pt"},
        {"<html xml:lang=\"fr\">", "fr"},
        {"<html lang=\"EN-gb\" xml:lang=\"fr\">", "en"},
        {"<html lang=\"nb\">", "no"},
        {"<html lang=\"\">", ""},
        {"<html lang=\"1x\">", ""},
        {"<html lang=\"e\">", ""},
        {"<html lang=\"english\">", ""},
        {"<html lang=\"en-\">", ""},
        {"<html lang=\"\xC3\xA9n\">", ""},
        {"<html data-lang=\"de\">", ""},
        {"<html>x</html><html lang=de>", ""},
        {"<!-- <html lang=fr> --><html lang=it>", "it"},
        {"<htmlx lang=fr><html lang=es>", "es"},
        {"<p lang=de>no html element", ""},
        {"<html lang=\"de", "de"},
        {"", ""},
    };
    // Only the first html element counts, and its lang wins over xml:lang. The primary subtag is
    // lowercased and cut at '-' or '_', and nb becomes no. Comments and names such as htmlx are
    // passed over. A primary subtag that is not two ASCII letters, or a value ending in a bare
    // '-', gives an empty result, while an unterminated quote still yields its value.
    for (const auto &c : cases)
        EXPECT_EQ(documentLanguage(c.html), c.expected) << c.html;
}

TEST(Phrases, RepeatedTextCountsInProportion)
{
    // Many copies of one piece: every phrase is counted copies x its count in one piece,
    // whatever the counter's tables have grown to and however long the words are. The
    // piece holds long words that differ only after their first 8 bytes, a phrase met in
    // several categories, breaks of every kind and folded non-ASCII words.
    const std::string piece =
        "<title>Internationalisation Internationalization</title>"
        "<h1>internationalisation internationalization</h1>"
        "<p>internationalisation internationalization internationalisatioN. go go go "
        "<b>red</b> shoes<div>\xC3\x84rger \xC3\xA4rger \xC3\xA4rger\xE2\x80\xA6 "
        "after</div>";
    const int copies = 3000;
    const auto run = [](const std::string &page) {
        AnalysisSettings settings;
        PhraseCounter counter(2);
        CWordRezidaro r;
        r.SetPhraseCounter(&counter);
        EXPECT_TRUE(r.AnalyzeBytes(page, AnalysisMode::Statistics, settings));
        std::map<std::string, WordStats> out;
        for (std::size_t p = 0; p < counter.distinct(); ++p)
            out[counter.text(p)] = counter.stats(p);
        return out;
    };
    std::string page;
    for (int i = 0; i < copies; ++i)
        page += piece;
    const auto once = run(piece);
    const auto many = run(page);
    // Equal sizes mean repetition neither splits nor merges phrases. Each slot of each phrase must
    // then be exactly copies times its one-piece count, so a Count of 2 becomes 6000.
    ASSERT_EQ(many.size(), once.size());
    // Pins the one-piece baseline, so the scaled check below compares against known non-zero
    // numbers.
    EXPECT_EQ(once.at("internationalisation internationalization")[Count].count, 2);
    EXPECT_EQ(once.at("internationalisation internationalization")[Header].count, 1);
    for (const auto &[text, stats] : once) {
        ASSERT_EQ(many.count(text), 1u) << text;
        for (int s = Count; s < kSlotCount; ++s)
            EXPECT_EQ(many.at(text)[static_cast<std::size_t>(s)].count,
                      copies * stats[static_cast<std::size_t>(s)].count)
                << text << " slot " << s;
    }
}

TEST(Phrases, CountsPastWhatARecordHolds)
{
    // One phrase met 2^26 + 5 times in one category: the record's own count holds fewer,
    // so the counts move aside and go on exactly.
#ifndef NDEBUG
    GTEST_SKIP() << "2^26 words take minutes without optimisation";
#endif
    AnalysisSettings settings;
    PhraseCounter counter(2);
    // Drives the counter directly, without a scan: begin takes the settings, word is called once
    // per word with its category, and end closes the run before anything is read.
    counter.begin(settings);
    // 2^26 + 6 words of one spelling yield words - 1 = 2^26 + 5 overlapping windows, all one
    // distinct phrase.
    const std::int64_t words = (std::int64_t{1} << 26) + 6;
    for (std::int64_t i = 0; i < words; ++i)
        counter.word("Go", Body, false);
    counter.end();
    ASSERT_EQ(counter.distinct(), 1u);
    const WordStats stats = counter.stats(0);
    EXPECT_EQ(stats[Count].count, words - 1);
    EXPECT_EQ(stats[Body].count, words - 1);
    EXPECT_EQ(stats[Title].count, 0);
    EXPECT_EQ(counter.count(0), words - 1);
    // The per-phrase count and the counter's totals must show the full number as well.
    EXPECT_EQ(counter.totals()[Count], words - 1);
}

TEST(Phrases, DistinctWordsStayBounded)
{
    // 200,000 distinct words: one phrase each, no more. Long words alike in their first
    // bytes are told apart by all their bytes.
    for (const std::string prefix : {"w", "samebeginning"}) {
        std::string page;
        for (int i = 0; i < 200000; ++i)
            page += prefix + std::to_string(i) + ' ';
        AnalysisSettings settings;
        PhraseCounter counter(3);
        CWordRezidaro r;
        r.SetPhraseCounter(&counter);
        ASSERT_TRUE(r.AnalyzeBytes(page, AnalysisMode::Statistics, settings));
        // Length-3 windows over 200000 words give 200000 - 2 = 199998 phrases, each distinct
        // because every word is.
        EXPECT_EQ(counter.distinct(), 199998u) << prefix;
        EXPECT_EQ(counter.wordCount(), 200000u) << prefix;
        // Words are indexed in order of first appearance here, so index 123456 holds the word
        // built from 123456.
        EXPECT_EQ(counter.wordText(123456), prefix + "123456");
    }
}

TEST(Phrases, AWordHandedOverLoweredIsTheSameWord)
{
    // The scanner hands over a short ASCII word lowered and hashed; every other way in
    // folds it in the counter. Both ways, before and after the word index grows, one word.
    for (const bool fold : {true, false}) {
        for (const std::string word : {"A", "Shoe", "SandalsX", "FootwearX", "SixteenLettersXY"}) {
            std::string key = word;
            if (fold)
                std::transform(key.begin(), key.end(), key.begin(),
                               [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            std::uint64_t key0 = 0;
            std::uint64_t key1 = 0;
            // The first 8 bytes of the key go into key0 and any remaining bytes into key1, with
            // unused bytes left zero, so these words are at most 16 bytes long.
            std::memcpy(&key0, key.data(), std::min<std::size_t>(key.size(), 8));
            if (key.size() > 8)
                std::memcpy(&key1, key.data() + 8, key.size() - 8);
            const auto handOver = [&](PhraseCounter &counter) {
                counter.asciiWord(key0, key1, key.size(), WordTable::keyHash(key), Body, false);
            };
            AnalysisSettings settings;
            settings.CaseInsensitive = fold ? 1 : 0;
            PhraseCounter counter(2);
            counter.begin(settings);
            counter.word(word, Body, false);
            handOver(counter);
            counter.word(word, Body, false);
            // word, handover, word gives two phrases of the word with itself. Each filler is
            // followed by a break, so alone it forms no phrase, and the final handover and word
            // give the third phrase.
            counter.breakPhrase();
            for (int i = 0; i < 3000; ++i) {
                counter.word("filler" + std::to_string(i), Body, false);
                counter.breakPhrase();
            }
            handOver(counter);
            counter.word(word, Body, false);
            counter.end();
            const std::string label = word + (fold ? " folded" : " kept");
            // 3001 words are the tested word plus 3000 fillers. That gives one distinct phrase met
            // 3 times, spelt lowered when folding and as given otherwise.
            EXPECT_EQ(counter.wordCount(), 3001u) << label;
            ASSERT_EQ(counter.distinct(), 1u) << label;
            EXPECT_EQ(counter.count(0), 3) << label;
            EXPECT_EQ(counter.text(0), key + ' ' + key) << label;
        }
    }
}

} // namespace
} // namespace zumvo
