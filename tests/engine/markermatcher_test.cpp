#include "engine/markermatcher.h"
#include "enginetesting.h"
#include "reference/referencescanner.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace zumvo {
namespace {

std::string randomText(std::mt19937 &random, std::size_t maxLength)
{
    // Few distinct bytes, so that markers match often and overlap.
    static constexpr char kBytes[] = {'a', 'A', 'b', 'a', '<', '\0'};
    std::uniform_int_distribution<std::size_t> length(0, maxLength);
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kBytes - 1);
    std::string out(length(random), ' ');
    for (char &c : out)
        c = kBytes[pick(random)];
    return out;
}

TEST(MarkerMatcher, AgreesWithTheDirectComparison)
{
    std::mt19937 random(8);
    for (int round = 0; round < 3000; ++round) {
        const std::string text = randomText(random, 60);
        std::string marker = randomText(random, 12);
        if (marker.empty())
            marker = "a";
        MarkerMatcher matcher(marker);
        // Rising positions as a scan asks them: repeats, gaps, up to past the end, and
        // now and then one step back.
        std::uniform_int_distribution<std::size_t> jump(0, 4);
        std::bernoulli_distribution back(0.02);
        std::size_t i = 0;
        while (i <= text.size() + marker.size() + 2) {
            const std::size_t at = back(random) && i > 3 ? i - 3 : i;
            SCOPED_TRACE(::testing::Message() << "round " << round << " at " << at);
            ASSERT_EQ(matcher.matchesAt(text, at), MarkerMatcher::compareAt(text, at, marker));
            i += jump(random);
        }
    }
}

TEST(MarkerMatcher, Cases)
{
    struct Case
    {
        std::string_view text;
        std::string_view marker;
        std::vector<std::size_t> at; // positions asked, in order
        std::string expected;        // one '1' or '0' per position
    };
    using namespace std::string_view_literals;
    const Case cases[] = {
        {"xAbAbab", "aBa", {0, 1, 2, 3, 4, 5}, "010100"}, // overlapping, case ignored
        {"abab", "ab", {0, 2, 4}, "110"},                 // adjacent, then the end
        {"xab", "ab", {1, 2, 3}, "100"},                  // a marker that ends the text
        {"xa", "a\0\0"sv, {1, 2, 3}, "100"},              // NUL past the end
        {"xa", "\0"sv, {1, 2, 5}, "011"},
        {"aaaa", "aa", {2, 0, 1}, "111"}, // asked out of order
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + std::string(c.marker));
        MarkerMatcher matcher(c.marker);
        std::string got;
        for (std::size_t i : c.at)
            got += matcher.matchesAt(c.text, i) ? '1' : '0';
        EXPECT_EQ(got, c.expected);
    }
}

// Whole scans with markers far longer than a word: the matcher and the byte-at-a-time
// comparison give the same tables.
TEST(MarkerMatcher, ScansAgreeWithDirectComparison)
{
    std::mt19937 random(10);
    static constexpr std::string_view kPieces[] = {"ab ", "AB", "<p>", "a", "b\"", "<!-- ", "> "};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(kPieces) - 1);
    const auto build = [&](std::size_t pieces) {
        std::string out;
        for (std::size_t k = 0; k < pieces; ++k)
            out += kPieces[pick(random)];
        return out;
    };
    std::uniform_int_distribution<std::size_t> count(1, 40);
    for (int round = 0; round < 500; ++round) {
        AnalysisSettings settings;
        for (int slot = Title; slot < kSlotCount; ++slot)
            settings.Collect[static_cast<std::size_t>(slot)] = 1;
        settings.CustomEndString = build(count(random) / 4 + 1);
        settings.CustomStartString = build(count(random) / 4);
        const std::string document = build(count(random) * 5);
        SCOPED_TRACE(::testing::Message() << "round " << round << ": " << document);

        // The reference scanner compares a marker byte by byte at every place.
        ASSERT_EQ(reference::compareWithEngine(document, AnalysisMode::Statistics, settings, {}),
                  "");
    }
}

// A marker of a quarter megabyte that repeats the page's paragraphs and opens the region
// only at the very end: a direct comparison at every paragraph would take minutes.
TEST(MarkerMatcher, LongMarkerOnALongPage)
{
    const std::string paragraph = "<p>keyword density ";
    std::string marker;
    while (marker.size() < (256u << 10))
        marker += paragraph;
    marker += '#';
    std::string page;
    while (page.size() < (2u << 20))
        page += paragraph;
    page += marker + "inside";

    testing::Analysis a;
    a.settings.Collect[Custom] = 1;
    a.settings.CustomEndString = marker;
    a.settings.CustomStartString = "</custom>";
    ASSERT_TRUE(a.run(page));
    std::int64_t customWords = 0;
    a.rezidaro.Words().forEach([&](std::string_view word, const WordStats &stats) {
        customWords += stats[Custom].count;
        if (stats[Custom].count != 0) {
            EXPECT_EQ(word, "inside");
        }
    });
    EXPECT_EQ(customWords, 1);
}

} // namespace
} // namespace zumvo
