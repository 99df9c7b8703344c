/*
 * Checks the UTF-8 helpers on fixed inputs: character counts and prefix byte lengths, lowercasing
 * that may change byte length yet passes malformed bytes through unchanged, and count formatting.
 */
#include "engine/textutil.h"

#include <gtest/gtest.h>

namespace zumvo {
namespace {

TEST(TextUtil, CountsUtf8Characters)
{
    struct Case
    {
        std::string_view text;
        std::size_t chars;
    };
    // In each malformed case, every byte that is not part of a complete sequence counts as one
    // character. So a stray, truncated, overlong or surrogate sequence adds one per byte, even
    // when ASCII follows.
    const Case cases[] = {
        {"", 0},
        {"plain", 5},
        {"caf\xC3\xA9", 4},
        {"\xE2\x82\xAC\xF0\x9F\x98\x80", 2},
        {"A\xFF"
         "B",
         3},                 // stray byte
        {"A\xC3", 2},        // truncated sequence
        {"\xC0\xAF", 2},     // overlong form
        {"\xED\xA0\x80", 3}, // surrogate
        {"\xE2\x82"
         "A",
         3}, // truncated before ASCII
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(utf8Length(c.text), c.chars);
    }
    // Four characters end after a two-byte sequence, giving 5 bytes; asking for more characters
    // than the text holds stops at its end.
    EXPECT_EQ(utf8PrefixBytes("caf\xC3\xA9s", 4), 5u);
    EXPECT_EQ(utf8PrefixBytes("ab", 9), 2u);
}

TEST(TextUtil, LowersUnicodeAndKeepsBadBytes)
{
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"ABC xyz", "abc xyz"},
        {"\xC3\x89t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},
        {"\xCE\xA3\xCE\xA3", "\xCF\x83\xCF\x83"},
        {"\xC4\xB0", "i"},                        // length changes
        {"\xF0\x90\x90\x80", "\xF0\x90\x90\xA8"}, // outside the BMP
        {"A\xFF"
         "B",
         "a\xFF"
         "b"},
        {"A\xC3", "a\xC3"},
        {"\xED\xA0\x80", "\xED\xA0\x80"},
    };
    std::string out;
    for (const auto &[in, expected] : cases) {
        lowerUtf8(in, out);
        EXPECT_EQ(out, expected);
    }
}

TEST(TextUtil, FormatsCountsSafely)
{
    const long long values[] = {12, -3};
    EXPECT_EQ(formatCounts("a=%d b=%ld", values, 2), "a=12 b=-3");
    // Here %s and %n stay literal, a %d beyond the given values stays as written, and %% gives one
    // percent sign.
    EXPECT_EQ(formatCounts("%s %n %d %d %d 100%%", values, 2), "%s %n 12 -3 %d 100%");
    EXPECT_EQ(formatCounts("trailing %", values, 2), "trailing %");
}

} // namespace
} // namespace zumvo
