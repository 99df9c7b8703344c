/*
 * Checks WordTable's enumeration order against a plain 17-bucket table with head insertion, which
 * the tests build here with the same signed-byte, multiply-by-33 hash. This is checked on three
 * words, then on 20000 random inserts, then on a large document run through the whole analysis.
 * The random case also checks the count total, size, clear and lookup after clear. The large case
 * checks every word's per-category counts.
 */
#include "enginetesting.h"

#include <gtest/gtest.h>

#include <forward_list>
#include <random>

namespace zumvo {
namespace {

TEST(WordTable, EnumeratesByBucketNewestFirst)
{
    WordTable table;
    for (const char *w : {"a", "b", "r"}) // 'a' and 'r' share bucket 12
        table.findOrAdd(w);
    // Buckets are listed in index order and each chain newest first, so r, added after a, comes
    // before it, and b's bucket, 13, follows their bucket 12.
    EXPECT_EQ(testing::order(table), (std::vector<std::string>{"r", "a", "b"}));
    // Bytes enter the hash as signed chars: 0xC3 and 0xA9 are -61 and -87. Starting from 0, the
    // hash is -61 * 33 - 87, wrapped to unsigned.
    EXPECT_EQ(WordTable::bucketHash("\xC3\xA9"), static_cast<std::uint32_t>(-61 * 33 - 87))
        << "bytes are signed";
}

TEST(WordTable, OrderMatchesSeventeenChainsForManyWords)
{
    // Reference: the plain 17-bucket table with head insertion.
    std::array<std::forward_list<std::string>, 17> chains;
    WordTable table;
    // A fixed seed gives the same word sequence on every run.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> length(1, 12);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 20000; ++i) {
        std::string w(static_cast<std::size_t>(length(random)), ' ');
        for (char &c : w)
            c = static_cast<char>(byte(random) % 2 ? 'a' + byte(random) % 6 : byte(random));
        // Whether the word is new must be known before findOrAdd, because only a new word goes to
        // the head of its reference chain.
        const bool known = table.find(w) != nullptr;
        WordStats &stats = table.findOrAdd(w);
        stats[Count].count += 1;
        if (!known) {
            std::uint32_t h = 0;
            for (const char c : w)
                h = h * 33u + static_cast<std::uint32_t>(static_cast<signed char>(c));
            chains[h % 17].push_front(w);
        }
    }
    std::vector<std::string> expected;
    for (const auto &chain : chains)
        expected.insert(expected.end(), chain.begin(), chain.end());
    EXPECT_EQ(testing::order(table), expected);
    EXPECT_EQ(table.size(), expected.size());

    int total = 0;
    table.forEach([&](std::string_view, const WordStats &s) { total += s[Count].count; });
    // Each insert added one to Count, so the sum over all entries equals the number of inserts,
    // even though words repeated.
    EXPECT_EQ(total, 20000);

    table.clear();
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.find(expected.front()), nullptr);
}

} // namespace
} // namespace zumvo

namespace zumvo {
namespace {

TEST(WordTable, LargeDocumentKeepsCountsAndOrder)
{
    // Enough distinct words for the counts to go through the engine's prefetching queue.
    const int distinct = 100000;
    std::string text = "<title>";
    for (int i = 0; i < 50; ++i)
        text += "w" + std::to_string(i) + ' ';
    text += "</title>";
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < distinct; ++i)
            text += (i % 3 ? "w" : "W") + std::to_string(i) + (i % 10 ? " " : "\n");

    testing::Analysis a;
    a.settings.MinWordLength = 1;
    ASSERT_TRUE(a.run(text));
    ASSERT_EQ(a.rezidaro.Words().size(), static_cast<std::size_t>(distinct));
    // The document holds 50 title words plus two rounds of 100000.
    EXPECT_EQ(a.rezidaro.DocumentWordCount, 2 * distinct + 50);

    std::array<std::forward_list<std::string>, 17> chains;
    for (int i = 0; i < distinct; ++i) {
        const std::string w = "w" + std::to_string(i);
        // The expected order is built from the lowercase spellings, the form the folded table
        // holds.
        chains[WordTable::bucketHash(w) % 17].push_front(w);
    }
    std::vector<std::string> expected;
    for (const auto &chain : chains)
        expected.insert(expected.end(), chain.begin(), chain.end());
    EXPECT_EQ(testing::order(a.rezidaro.Words()), expected);

    int wrong = 0;
    a.rezidaro.Words().forEach([&](std::string_view w, const WordStats &s) {
        // Words w0 to w49 appear three times, once in the title and once in each round, and the
        // rest appear twice. Only the two round occurrences count toward Body.
        const bool inTitle = std::stoi(std::string(w.substr(1))) < 50;
        const int chars = static_cast<int>(w.size());
        wrong += s[Body].count != 2 || s[Body].chars != 2 * chars ||
                 s[Title].count != (inTitle ? 1 : 0) || s[Count].count != (inTitle ? 3 : 2);
    });
    EXPECT_EQ(wrong, 0);
}

} // namespace
} // namespace zumvo
