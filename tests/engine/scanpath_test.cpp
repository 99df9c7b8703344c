// The block scanners against their byte-by-byte twin and the reference scanner: a wrong
// bit in a class mask shows as a difference here.
#include "engine/bytescan.h"
#include "reference/referencescanner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace zumvo {
namespace {

std::vector<ScanPath> pathsHere()
{
    std::vector<ScanPath> paths{ScanPath::Scalar, ScanPath::Sse2};
    if (fastestScanPath() == ScanPath::Avx2)
        paths.push_back(ScanPath::Avx2);
    return paths;
}

struct PathGuard
{
    ~PathGuard() { forceScanPath(std::nullopt); }
};

// Every path's result against the reference's: the first difference, or an empty text.
std::string differenceOnAnyPath(std::string_view document, AnalysisMode mode,
                                const AnalysisSettings &settings, std::string_view keywords)
{
    PathGuard guard;
    const reference::Result expected = reference::analyze(document, mode, settings, keywords);
    for (const ScanPath path : pathsHere()) {
        forceScanPath(path);
        const std::string d = reference::difference(
            expected, reference::analyzeWithEngine(document, mode, settings, keywords));
        if (!d.empty())
            return std::string(scanPathName(path)) + ": " + d;
    }
    return {};
}

TEST(ScanPaths, ForcingAPathTakesIt)
{
    PathGuard guard;
    for (const ScanPath path : pathsHere()) {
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
    std::mt19937 random(22);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int round = 0; round < 1500; ++round) {
        AnalysisSettings settings;
        settings.MinusJoin = pick(2);
        settings.UnderscoreJoin = pick(2);
        settings.SlashJoin = pick(2);
        settings.CaseInsensitive = pick(2);
        settings.KillWordTerminalS = pick(2);
        settings.NoWordsWithEmbeddedNumbers = pick(4) == 0;
        settings.MinWordLength = pick(3);
        settings.Collect[Custom] = pick(2);
        static const char *const markers[] = {"", "[[", "zz", "Z", "]]", "\xC3\xA9", "&"};
        settings.CustomEndString = markers[pick(7)];
        settings.CustomStartString = markers[pick(7)];
        std::string document;
        const int count = 1 + pick(60);
        for (int k = 0; k < count; ++k)
            document += pieces[pick(static_cast<int>(std::size(pieces)))];
        const auto mode = static_cast<AnalysisMode>(pick(4));
        const std::string d = differenceOnAnyPath(document, mode, settings, "word x");
        ASSERT_TRUE(d.empty()) << d << "\n  round " << round;
    }
}

TEST(ScanPaths, AgreeOnThePagesOfTheGoldenTests)
{
    int pages = 0;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(ZUMVO_GOLDEN_PAGES)) {
        if (entry.path().extension() != ".html")
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        for (const int fold : {0, 1}) {
            AnalysisSettings settings;
            settings.CaseInsensitive = fold;
            settings.Collect[Custom] = 1;
            settings.CustomEndString = "<h1>";
            settings.CustomStartString = "</h1>";
            const std::string d =
                differenceOnAnyPath(bytes.str(), AnalysisMode::Statistics, settings, "");
            EXPECT_TRUE(d.empty()) << entry.path() << ": " << d;
        }
        ++pages;
    }
    EXPECT_GE(pages, 10);
}

} // namespace
} // namespace zumvo
