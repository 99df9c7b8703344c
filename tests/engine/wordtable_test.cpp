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
    EXPECT_EQ(testing::order(table), (std::vector<std::string>{"r", "a", "b"}));
    EXPECT_EQ(WordTable::bucketHash("\xC3\xA9"), static_cast<std::uint32_t>(-61 * 33 - 87))
        << "bytes are signed";
}

TEST(WordTable, OrderMatchesSeventeenChainsForManyWords)
{
    // Reference: the plain 17-bucket table with head insertion.
    std::array<std::forward_list<std::string>, 17> chains;
    WordTable table;
    std::mt19937 random(7);
    std::uniform_int_distribution<int> length(1, 12);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int i = 0; i < 20000; ++i) {
        std::string w(static_cast<std::size_t>(length(random)), ' ');
        for (char &c : w)
            c = static_cast<char>(byte(random) % 2 ? 'a' + byte(random) % 6 : byte(random));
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
    EXPECT_EQ(total, 20000);

    table.clear();
    EXPECT_TRUE(table.empty());
    EXPECT_EQ(table.find(expected.front()), nullptr);
}

} // namespace
} // namespace zumvo
