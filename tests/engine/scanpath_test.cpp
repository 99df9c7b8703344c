// The block scanners against their byte-by-byte twin and the reference scanner: a wrong
// bit in a class mask shows as a difference here.
#include "engine/bytescan.h"
#include "engine/phrasecounter.h"
#include "enginetesting.h"
#include "reference/referencescanner.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>

namespace zumvo {
namespace {

std::vector<ScanPath> pathsHere()
{
    // Scalar and SSE2 are always tested; AVX2 is added only where fastestScanPath reports it, so
    // on other machines its path goes untested.
    std::vector<ScanPath> paths{ScanPath::Scalar, ScanPath::Sse2};
    if (fastestScanPath() == ScanPath::Avx2)
        paths.push_back(ScanPath::Avx2);
    return paths;
}

struct PathGuard
{
    // Resetting to nullopt on scope exit, also when an ASSERT returns early, keeps a forced path
    // from leaking into later tests.
    ~PathGuard() { forceScanPath(std::nullopt); }
};

// Every path's result against the reference's: the first difference, or an empty text.
std::string differenceOnAnyPath(std::string_view document, AnalysisMode mode,
                                const AnalysisSettings &settings, std::string_view keywords)
{
    PathGuard guard;
    // The reference runs once; only the engine is rerun per path, since the reference does not
    // depend on the path.
    const reference::Result expected = reference::analyze(document, mode, settings, keywords);
    for (const ScanPath path : pathsHere()) {
        forceScanPath(path);
        const std::string d = reference::difference(
            expected, reference::analyzeWithEngine(document, mode, settings, keywords));
        // The first path that disagrees is reported by name and the rest are skipped.
        if (!d.empty())
            return std::string(scanPathName(path)) + ": " + d;
    }
    return {};
}

TEST(ScanPaths, ForcingAPathTakesIt)
{
    PathGuard guard;
    for (const ScanPath path : pathsHere()) {
        // Each path that pathsHere returns must be the one scanPath then reports.
        forceScanPath(path);
        EXPECT_EQ(scanPath(), path);
    }
}

TEST(ScanPaths, AgreeOnGeneratedDocumentsAcrossBlockEdges)
{
    // Pieces that change the scanner's state, strung at random so that words, tags and
    // markers fall on every offset of a 16, 32 and 64 byte block.
    static const char *const pieces[] = {"word",
                                         "Upper",
                                         "x",
                                         "42",
                                         "-",
                                         "_",
                                         "/",
                                         " ",
                                         "  \t\n",
                                         "<",
                                         ">",
                                         "\"",
                                         "&amp;",
                                         "&nbsp",
                                         "&#",
                                         "<a href=\"",
                                         "<a href=",
                                         "</a>",
                                         "<title>",
                                         "</title>",
                                         "<h2>",
                                         "</h2>",
                                         "<script>",
                                         "</script>",
                                         "<!--",
                                         "-->",
                                         "<img alt=\"",
                                         "<meta name=\"keywords\" content=\"",
                                         "\xC3\xA9t\xC3\xA9",
                                         "\xFF",
                                         "[[",
                                         "]]",
                                         "Zz",
                                         "zZ",
                                         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
                                         "                                        ",
                                         "=",
                                         "@",
                                         "`",
                                         "{",
                                         "9",
                                         ":",
                                         "\x7F"};
    // A fixed seed repeats the same 1500 rounds, so a reported round number reproduces.
    std::mt19937 random(22);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 1500; ++round) {
        AnalysisSettings settings;
        settings.MinusJoin = pick(2);
        settings.UnderscoreJoin = pick(2);
        settings.SlashJoin = pick(2);
        settings.CaseInsensitive = pick(2);
        settings.KillWordTerminalS = pick(2);
        // Only one round in four drops words with embedded numbers, and MinWordLength takes 0 to
        // 2.
        settings.NoWordsWithEmbeddedNumbers = pick(4) == 0;
        settings.MinWordLength = pick(3);
        settings.Collect[Custom] = pick(2);
        // Markers include "zz" and "Z", which overlap the "Zz" and "zZ" pieces, and "&", which
        // starts the entity pieces, so a marker can match across a block edge or in the middle of
        // another construct.
        static const char *const markers[] = {"", "[[", "zz", "Z", "]]", "\xC3\xA9", "&"};
        settings.CustomEndString = markers[pick(7)];
        settings.CustomStartString = markers[pick(7)];
        std::string document;
        // 1 to 60 pieces per round; the 34-byte and 40-byte runs push later pieces across block
        // offsets.
        const int count = 1 + pick(60);
        for (int k = 0; k < count; ++k)
            document += pieces[pick(static_cast<int>(std::size(pieces)))];
        const auto mode = static_cast<AnalysisMode>(pick(4));
        // "word x" gives the keyword modes something to match; Statistics ignores it.
        const std::string d = differenceOnAnyPath(document, mode, settings, "word x");
        ASSERT_TRUE(d.empty()) << d << "\n  round " << round;
    }
}

// The block loop steps into most tags in line, by a table of the bytes that tell the
// names apart: a name on either side of each of those bytes, in either case, opening and
// closing, and cut off by the end of the text.
TEST(ScanPaths, AgreeOnTheTagNamesTheScannerTellsApart)
{
    // Names on either side of the bytes the table tells apart, in mixed case, plus an empty name,
    // punctuation, a digit and a two-byte UTF-8 sequence.
    static const char *const names[] = {
        "a",     "A",   "ab",  "a1",   "area", "AREA",   "arex",   "abbr", "b",  "br",
        "BR",    "bx",  "s",   "span", "sc",   "script", "SCRIPT", "t",    "td", "title",
        "TiTle", "ti",  "i",   "img",  "IMG",  "im",     "in",     "m",    "me", "meta",
        "META",  "map", "MAP", "ma",   "h",    "h1",     "H6",     "h7",   "hr", "p",
        "P",     "pre", "!",   "!--",  "x",    "",       "/",      "-",    "9",  "\xC3\xA9"};
    for (const bool caseInsensitive : {false, true}) {
        AnalysisSettings settings;
        settings.CaseInsensitive = caseInsensitive;
        for (const char *name : names) {
            const std::string n = name;
            // A title, a header, a link text or a comment is open (one at a time: each hides
            // the next), so that a tag that ends one changes where the words after it count.
            for (const char *open :
                 {"<title>zero ", "<h2>zero ", "<a href=\"u\">zero ", "<!--zero "}) {
                // For n = "b" and a title open: "<title>zero one <b>two </b >three <b href=...
                // content=\"seven\">eight</b>nine <b", which holds an opening tag, a closing tag
                // with a space before ">", a tag with attributes, and a tag cut off at the end of
                // the text.
                const std::string document =
                    open + ("one <" + n) + ">two </" + n + " >three <" + n +
                    " href=\"four five\" alt=\"six\" name=\"keywords\" content=\"seven\">eight</" +
                    n + ">nine <" + n;
                // The second text cuts the last tag back to "<" and the first byte of n (for an
                // empty n, substr keeps the whole text); the third closes that tag and opens a
                // closing tag; the fourth cuts the closing tag to the first byte of n.
                for (const std::string &d :
                     {document, document.substr(0, document.size() - n.size() + 1),
                      document + "> ten </" + n, document + "> ten </" + n.substr(0, 1)}) {
                    const std::string difference =
                        differenceOnAnyPath(d, AnalysisMode::Statistics, settings, "");
                    EXPECT_TRUE(difference.empty()) << difference << "\n  document " << d;
                }
            }
        }
    }
}

// The word table and the totals of a run.
std::string wordsAndTotals(const CWordRezidaro &r)
{
    // The dump, then the document's word and character counts, then each category's word total, in
    // slot order.
    std::string out = testing::dump(r.Words());
    out += std::to_string(r.DocumentWordCount) + ' ' + std::to_string(r.DocumentCharCount);
    for (const std::int64_t total : r.CategoryWordTotal)
        out += ' ' + std::to_string(total);
    return out;
}

// A run on one path: with a phrase length, its phrases with their cells and then its
// words; without, its words.
std::string runOn(ScanPath path, const std::string &document, AnalysisSettings settings, int length)
{
    forceScanPath(path);
    // A length of 2 only gives the counter a valid size; without phrases it is never attached, so
    // the run counts words alone.
    PhraseCounter counter(length > 0 ? length : 2);
    CWordRezidaro r;
    if (length > 0)
        r.SetPhraseCounter(&counter);
    // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function that
    // returns a string.
    EXPECT_TRUE(r.AnalyzeBytes(document, AnalysisMode::Statistics, settings));
    std::string out;
    if (length > 0)
        for (std::size_t p = 0; p < counter.distinct(); ++p)
            out += counter.text(p) + ": " + testing::cells(counter.stats(p)) + '\n';
    // The "--\n" line separates the phrase part from the word part, which the test cuts on.
    return out + "--\n" + wordsAndTotals(r);
}

// Phrase runs take the block paths too, with sentence punctuation as a step of its own:
// every path counts the same phrases, and the same words as without phrases.
TEST(ScanPaths, PhraseRunsAgreeOnEveryPath)
{
    static const char *const pieces[] = {"word",
                                         "Upper",
                                         "x",
                                         "42",
                                         " ",
                                         "  \n",
                                         ". ",
                                         ",",
                                         ";",
                                         ":",
                                         "!",
                                         "?",
                                         "...",
                                         "<b>",
                                         "</b>",
                                         "<div>",
                                         "</div>",
                                         "<br>",
                                         "<p>",
                                         "<!--",
                                         "-->",
                                         "<a href=\"u.html\">",
                                         "</a>",
                                         "<img alt=\"A. b\">",
                                         "&amp;",
                                         "\"",
                                         "<script>x. y</script>",
                                         "-",
                                         "/",
                                         "[[",
                                         "]]",
                                         "\xC3\xA9t\xC3\xA9",
                                         "wordswordswords",
                                         "\xE2\x80\x94"};
    std::mt19937 random(23);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    PathGuard guard;
    for (int round = 0; round < 400; ++round) {
        AnalysisSettings settings;
        settings.MinusJoin = pick(2);
        settings.SlashJoin = pick(2);
        settings.CaseInsensitive = pick(2);
        settings.KillWordTerminalS = pick(2);
        settings.NoNumericWords = pick(4) == 0;
        settings.MinWordLength = pick(3);
        settings.Collect[Custom] = pick(2);
        settings.CustomEndString = pick(2) ? "[[" : "";
        settings.CustomStartString = "]]";
        std::string document;
        const int count = 1 + pick(80);
        for (int k = 0; k < count; ++k)
            document += pieces[pick(static_cast<int>(std::size(pieces)))];
        // Phrases of 2 or 3 words.
        const int length = 2 + pick(2);
        const std::string expected = runOn(ScanPath::Scalar, document, settings, length);
        const std::string words = runOn(ScanPath::Scalar, document, settings, 0);
        // Everything from "--\n" on must equal the run without phrases, so attaching the counter
        // changes no word count.
        ASSERT_EQ(expected.substr(expected.find("--\n")), words)
            << "phrases change no word count, round " << round << ": " << document;
        // Scalar is run again here, so its phrase run must also repeat its own result.
        for (const ScanPath path : pathsHere())
            ASSERT_EQ(runOn(path, document, settings, length), expected)
                << scanPathName(path) << ", round " << round << ": " << document;
    }
}

TEST(ScanPaths, AgreeOnThePagesOfTheGoldenTests)
{
    int pages = 0;
    // ZUMVO_GOLDEN_PAGES names the directory of golden pages; it is searched recursively and only
    // .html files are used.
    for (const auto &entry : std::filesystem::recursive_directory_iterator(ZUMVO_GOLDEN_PAGES)) {
        if (entry.path().extension() != ".html")
            continue;
        // Binary mode hands the bytes to the scanner as they are stored, with CR LF and any 0x1A
        // in place.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        for (const int fold : {0, 1}) {
            AnalysisSettings settings;
            settings.CaseInsensitive = fold;
            settings.Collect[Custom] = 1;
            // Markers that are also heading tags, so a tag and a custom region begin on the same
            // bytes.
            settings.CustomEndString = "<h1>";
            settings.CustomStartString = "</h1>";
            const std::string d =
                differenceOnAnyPath(bytes.str(), AnalysisMode::Statistics, settings, "");
            EXPECT_TRUE(d.empty()) << entry.path() << ": " << d;
        }
        ++pages;
    }
    // At least ten pages must have been compared, so a wrong or empty directory cannot pass with
    // nothing checked.
    EXPECT_GE(pages, 10);
}

// Words and counts of an analysis, in table order, as text: two scans that agree on it
// counted the same.
std::string tableDump(const CWordRezidaro &r)
{
    // Only occurrence counts go in, not character sums, in the order forEach visits the table.
    std::ostringstream out;
    out << r.DocumentWordCount << ' ' << r.DocumentCharCount << '\n';
    r.Words().forEach([&](std::string_view word, const WordStats &stats) {
        out << word;
        for (int slot = 0; slot < kSlotCount; ++slot)
            out << ' ' << stats[static_cast<std::size_t>(slot)].count;
        out << '\n';
    });
    return out.str();
}

TEST(ScanPaths, ProgressHookSeesSlicesAndStopsTheScan)
{
    // Words, tags and a custom region across several slices, a slice edge inside words.
    std::string document;
    // Grows past three full slices plus 777 bytes, so the text ends inside a fourth, partial
    // slice, and the repeating lines put slice edges inside words, tags and regions.
    for (int i = 0; document.size() < 3 * CWordRezidaro::kScanSlice + 777; ++i)
        document += "<p>alpha beta" + std::to_string(i % 977) +
                    " <a href=\"x.html\">g\xC3\xA9t</a> [[inside]] &amp; <!-- note --></p>\n";
    AnalysisSettings settings;
    // Every slot is collected, so no word is skipped whichever state it falls in.
    settings.Collect.fill(1);
    settings.CustomEndString = "[[";
    settings.CustomStartString = "]]";
    PathGuard guard;
    for (const ScanPath path : pathsHere()) {
        SCOPED_TRACE(scanPathName(path));
        forceScanPath(path);
        CWordRezidaro plain;
        // Each run gets its own copy of the settings, because an analysis trims the opening marker
        // in the settings it is given.
        AnalysisSettings s1 = settings;
        ASSERT_TRUE(plain.AnalyzeBytes(document, AnalysisMode::Statistics, s1));

        CWordRezidaro followed;
        std::vector<std::size_t> seen;
        followed.setScanProgress([&](std::size_t done, std::size_t size) {
            EXPECT_EQ(size, document.size());
            seen.push_back(done);
            return true;
        });
        AnalysisSettings s2 = settings;
        ASSERT_TRUE(followed.AnalyzeBytes(document, AnalysisMode::Statistics, s2));
        EXPECT_EQ(tableDump(followed), tableDump(plain)) << "slices change no count";
        // Three reports for this text, and the k-th comes no earlier than k + 1 slices into it.
        ASSERT_EQ(seen.size(), 3u);
        for (std::size_t k = 0; k < seen.size(); ++k)
            EXPECT_GE(seen[k], (k + 1) * CWordRezidaro::kScanSlice);

        CWordRezidaro stopped;
        int calls = 0;
        // The hook stops the scan on its first call; the result of the analysis is not checked,
        // only what was counted.
        stopped.setScanProgress([&](std::size_t, std::size_t) {
            ++calls;
            return false;
        });
        AnalysisSettings s3 = settings;
        stopped.AnalyzeBytes(document, AnalysisMode::Statistics, s3);
        EXPECT_EQ(calls, 1);
        EXPECT_GT(stopped.DocumentWordCount, 0);
        // Words are counted up to the first report and no further, fewer than half of the full
        // run's.
        EXPECT_LT(stopped.DocumentWordCount * 2, plain.DocumentWordCount)
            << "the scan ends at the first slice's end";
    }
}

TEST(ScanPaths, ProgressHookSeesTheReadAsTheFirstHalfAndMayStopIt)
{
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("zumvo-progress-" + std::to_string(::getpid()));
    std::string document;
    // At least five slices long, so both the read and the scan report several times.
    while (document.size() < 5 * CWordRezidaro::kScanSlice)
        document += "<p>some words to count here</p>\n";
    {
        std::ofstream out(file, std::ios::binary);
        out << document;
    }
    // Deletes the file when the test ends, also when an ASSERT returns early.
    struct Remove
    {
        std::filesystem::path path;
        ~Remove() { std::filesystem::remove(path); }
    } remove{file};

    CWordRezidaro rezidaro;
    std::vector<std::pair<std::size_t, std::size_t>> seen;
    rezidaro.setScanProgress([&](std::size_t done, std::size_t size) {
        seen.emplace_back(done, size);
        return true;
    });
    AnalysisSettings settings;
    ASSERT_TRUE(rezidaro.Analyze(file.string(), AnalysisMode::Statistics, settings));
    // Reports come from the reading of the file and from the scan, at least eight in all.
    ASSERT_GE(seen.size(), 8u) << "pieces read and slices scanned";
    for (std::size_t k = 0; k < seen.size(); ++k) {
        EXPECT_EQ(seen[k].second, document.size());
        if (k > 0) {
            EXPECT_GE(seen[k].first, seen[k - 1].first) << "never goes back";
        }
    }
    // The read takes the first half of the reported progress: its first report is half a slice.
    EXPECT_EQ(seen.front().first, CWordRezidaro::kScanSlice / 2) << "the first piece, half";
    // The last report is past three quarters of the size, because the scan reports in the second
    // half.
    EXPECT_GT(seen.back().first, document.size() * 3 / 4) << "the scan is the second half";

    int calls = 0;
    // Returns true on the first call and false on the second, so the stop comes during the read.
    rezidaro.setScanProgress([&](std::size_t, std::size_t) { return ++calls < 2; });
    const AnalysisResult stopped =
        rezidaro.Analyze(file.string(), AnalysisMode::Statistics, settings);
    // A stop while reading fails as a read error carrying ECANCELED, and no counts remain.
    EXPECT_EQ(stopped, (AnalysisResult{AnalysisFailure::ReadError, ECANCELED}));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(rezidaro.DocumentWordCount, 0);
}

} // namespace
} // namespace zumvo
