#include "results/bytestext.h"
#include "results/reportsort.h"

#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>
#include <random>
#include <string>

using namespace zumvo;

TEST(CompareReportText, OrdersByUnsignedCodePoints)
{
    struct Case
    {
        const char16_t *a;
        const char16_t *b;
        bool caseSensitive;
        int sign;
    };
    const Case cases[] = {
        {u"$x", u"1", true, -1},
        {u"9", u"A", true, -1},
        {u"Banana", u"apple", true, -1},
        {u"apple", u"Banana", false, -1},
        {u"Word", u"word", false, 0},
        {u"Word", u"word", true, -1},
        {u"abc", u"abcd", true, -1},
        {u"", u"a", true, -1},
        {u"z", u"\u00e9", true, -1},          // é above every ASCII letter, as its UTF-8 bytes are
        {u"\uFFFD", u"\U0001F600", true, -1}, // a supplementary character above U+FFFD
        {u"[", u"a", false, -1},              // only A-Z fold: '[' stays below 'a'
        // A document byte outside UTF-8 (kept as U+DC80 + byte - 0x80) sorts as that byte.
        {u"\xDCB0"
         "ab",
         u"\u00e4bc", true, -1},          // 0xB0 before 0xC3 0xA4
        {u"\xDCC3", u"\u00e4", true, -1}, // a lone 0xC3 is a prefix of 0xC3 0xA4
        {u"\xDCC3"
         "b",
         u"\u00e4", true, -1}, // 'b' before 0xA4
        {u"\xDC80", u"\u007f", true, 1},
        {u"\xDCFF", u"\U0001F600", true, 1}, // 0xFF after 0xF0 0x9F ...
        {u"\xDCEF", u"\uFFFD", true, -1},    // 0xEF is a prefix of 0xEF 0xBF 0xBD
        {u"A\xDCB0", u"a\xDCB0", false, 0},
        {u"A\xDCB0", u"a\xDCB0", true, -1},
    };
    for (const Case &c : cases) {
        const int r = compareReportText(QStringView(c.a), QStringView(c.b), c.caseSensitive);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << QString::fromUtf16(c.a).toStdString() << " vs "
                                             << QString::fromUtf16(c.b).toStdString();
        const int back = compareReportText(QStringView(c.b), QStringView(c.a), c.caseSensitive);
        EXPECT_EQ((back > 0) - (back < 0), -c.sign);
        // The bytes a text stands for compare the same way.
        const std::string a = bytesFromText(QStringView(c.a)).toStdString();
        const std::string b = bytesFromText(QStringView(c.b)).toStdString();
        const int bytes =
            compareReportText(std::string_view(a), std::string_view(b), c.caseSensitive);
        EXPECT_EQ((bytes > 0) - (bytes < 0), c.sign) << "as bytes";
    }
}

TEST(LeadingNumber, ReadsTheNumberAtTheStartOfACell)
{
    struct Case
    {
        const char *text;
        float value;
    };
    const Case cases[] = {
        {"12 (34 ch)", 12.0f}, {"5.25%", 5.25f}, {"1,234", 1.0f}, {"  -3.5e2x", -350.0f},
        {"+7", 7.0f},          {".5", 0.5f},     {"1e", 1.0f},    {"1e+", 1.0f},
        {"abc", 0.0f},         {"", 0.0f},       {"-", 0.0f},     {".", 0.0f},
        {"\t\n42", 42.0f},     {"0x10", 0.0f},   {"1e-60", 0.0f}, {"9.5%", 9.5f},
        {"inf", 0.0f},         {"nan", 0.0f},    {"- 5", 0.0f},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(leadingNumber(QString::fromLatin1(c.text)), c.value) << c.text;
        EXPECT_EQ(leadingNumber(std::string_view(c.text)), c.value) << c.text << " as bytes";
    }
    EXPECT_TRUE(std::isinf(leadingNumber(u"1e50")));
    EXPECT_LT(leadingNumber(u"-1e50"), 0.0f);
    // 32-bit float precision: these two integers read as the same value.
    EXPECT_EQ(leadingNumber(u"16777217"), leadingNumber(u"16777216"));
    // Long digit strings keep their magnitude.
    EXPECT_EQ(leadingNumber(QString(200, u'1').prepend(u'0').append(u'x')),
              leadingNumber(QString(200, u'1')));
}

namespace {

// The sort as the design states it, recursive and swapping rows in place: the reference the
// iterative version has to match, ties included.
template <typename Key, typename Cmp>
void referenceSort(std::vector<Key> &rows, int low, int high, bool asc, Cmp cmp)
{
    if (high <= low)
        return;
    const Key pivot = rows[static_cast<std::size_t>((low + high) / 2)];
    int lo = low;
    int hi = high;
    const auto at = [&](int i) -> Key & { return rows[static_cast<std::size_t>(i)]; };
    while (lo <= hi) {
        if (asc) {
            while (lo < high && cmp(at(lo), pivot) < 0)
                ++lo;
            while (hi > low && cmp(at(hi), pivot) > 0)
                --hi;
        } else {
            while (lo < high && cmp(at(lo), pivot) > 0)
                ++lo;
            while (hi > low && cmp(at(hi), pivot) < 0)
                --hi;
        }
        if (lo <= hi) {
            if (cmp(at(lo), at(hi)) != 0)
                std::swap(at(lo), at(hi));
            ++lo;
            --hi;
        }
    }
    if (low < hi)
        referenceSort(rows, low, hi, asc, cmp);
    if (lo < high)
        referenceSort(rows, lo, high, asc, cmp);
}

} // namespace

TEST(ReportQuickSort, MatchesTheRecursiveAlgorithmIncludingTies)
{
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        const int n = 2 + static_cast<int>(rng() % 60);
        const int distinct = 1 + static_cast<int>(rng() % 6); // many ties
        std::vector<std::pair<int, int>> rows;                // (key, original row)
        for (int i = 0; i < n; ++i)
            rows.emplace_back(static_cast<int>(rng() % static_cast<unsigned>(distinct)), i);
        const bool asc = (round % 2) == 0;
        const auto byKey = [](const std::pair<int, int> &a, const std::pair<int, int> &b) {
            return a.first < b.first ? -1 : (b.first < a.first ? 1 : 0);
        };
        std::vector<std::pair<int, int>> expected = rows;
        referenceSort(expected, 0, n - 1, asc, byKey);

        std::vector<int> keys;
        for (const auto &r : rows)
            keys.push_back(r.first);
        std::vector<int> order(static_cast<std::size_t>(n));
        std::iota(order.begin(), order.end(), 0);
        reportQuickSort(keys, order, 0, n - 1, asc,
                        [](int a, int b) { return a < b ? -1 : (b < a ? 1 : 0); });
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(order[static_cast<std::size_t>(i)],
                      expected[static_cast<std::size_t>(i)].second)
                << "round " << round << " position " << i;
    }
}

TEST(ReportQuickSort, LeavesTiesWhereTheMiddlePivotPutsThem)
{
    // Worked by hand: keys 1, 1, 0 ascending swap rows 0 and 2 only, so the two 1s change order.
    std::vector<int> keys{1, 1, 0};
    std::vector<int> order{0, 1, 2};
    reportQuickSort(keys, order, 0, 2, true,
                    [](int a, int b) { return a < b ? -1 : (b < a ? 1 : 0); });
    EXPECT_EQ(order, (std::vector<int>{2, 1, 0}));
}

TEST(ReportQuickSort, HandlesSortedAndReversedInputsOfManyRows)
{
    // Deep inputs must not exhaust the stack and must come out ordered.
    const int n = 200000;
    std::vector<int> keys(n);
    std::iota(keys.rbegin(), keys.rend(), 0);
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    reportQuickSort(keys, order, 0, n - 1, true,
                    [](int a, int b) { return a < b ? -1 : (b < a ? 1 : 0); });
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    EXPECT_EQ(order.front(), n - 1);
}

TEST(ApplyOrder, PlacesEveryRowAsACopyWouldForEveryPermutation)
{
    // Every order of six rows (cycles of every length), with two rows past the order that
    // must stay; the rows are move-only texts, so a row moved twice would show up empty.
    std::vector<int> order(6);
    std::iota(order.begin(), order.end(), 0);
    do {
        std::vector<std::unique_ptr<std::string>> rows;
        for (int i = 0; i < 8; ++i)
            rows.push_back(std::make_unique<std::string>(1, static_cast<char>('a' + i)));
        applyOrder(rows, order);
        std::string placed;
        for (const auto &row : rows)
            placed += row ? *row : std::string("-");
        std::string expected;
        for (int from : order)
            expected += static_cast<char>('a' + from);
        EXPECT_EQ(placed, expected + "gh");
    } while (std::next_permutation(order.begin(), order.end()));
}
