#include "results/compareresults.h"
#include "results/statisticcells.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace zumvo;

TEST(StatisticCells, FormatsOfEveryColumnKind)
{
    EXPECT_EQ(formatCountCell(3, 57), QStringLiteral("3 / 57"));
    EXPECT_EQ(formatPercentCell(3, 57), QStringLiteral("05.26%"));
    EXPECT_EQ(formatPercentCell(57, 57), QStringLiteral("100.00%"));
    EXPECT_EQ(formatPercentCell(0, 0), QStringLiteral("00.00%")) << "no division by zero";

    struct Case
    {
        int showAlso;
        int n, c, t;
        const char *expected;
    };
    const Case cases[] = {
        {0, 1, 7, 5, "1"},  {1, 1, 7, 5, "1 (7 ch)"},
        {1, 4, 0, 5, "4"},  {2, 1, 7, 5, "20.00% (1 / 5)"},
        {2, 0, 0, 0, "0"},  {3, 2, 7, 5, "2"},
        {-1, 2, 7, 5, "2"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(formatCategoryCell(c.showAlso, c.n, c.c, c.t), QLatin1String(c.expected));
    }
}

TEST(StatisticCells, ShownColumnsFollowTheCollectOptions)
{
    AnalysisSettings settings;
    EXPECT_EQ(shownSlots(settings),
              (std::vector<int>{Word, Count, Percent, Title, MetaDadarav, Description, Body}));
    settings.Collect.fill(0);
    EXPECT_EQ(shownSlots(settings), (std::vector<int>{Word, Count, Percent}));
    settings.Collect.fill(1);
    EXPECT_EQ(shownSlots(settings).size(), 13u);
}

namespace {

// The value of a percentage text's digits ("00.12%" is 0.12): what a report's number says.
double digits(const QString &text)
{
    return std::strtod(text.toLatin1().constData(), nullptr);
}

} // namespace

// A report's percentages are the numbers its cells show, to the last bit: at a half the
// cell rounds the exact binary value to even (1 of 800 is 0.125, shown 00.12), where
// rounding a double product, or reading back a single-precision text, can go the other way.
TEST(StatisticCells, PercentNumbersAreTheDigitsTheCellsShow)
{
    const auto check = [](std::int64_t count, std::int64_t total) {
        const QString statistic = formatPercentCell(count, total);
        if (shownPercent(percentOf(count, total)) != digits(statistic))
            return ::testing::AssertionFailure()
                   << count << " of " << total << ": " << statistic.toStdString();
        const QString compare = formatComparePercent(count, total, total + 1);
        const ComparePercents p = comparePercents(count, total, total + 1);
        if (p.document != digits(compare) || p.shown != digits(compare.section(u'(', 1)))
            return ::testing::AssertionFailure()
                   << count << " of " << total << ": " << compare.toStdString();
        return ::testing::AssertionSuccess();
    };
    for (std::int64_t total = 0; total <= 400; ++total)
        for (std::int64_t count = 0; count <= total; ++count)
            ASSERT_TRUE(check(count, total));
    struct Case
    {
        std::int64_t count, total;
    };
    const Case awkward[] = {
        {1, 800},
        {3, 800},
        {7, 800},
        {1, 40},
        {7, 1600},
        {1074, 1541},
        {4999, 9999},
        {1, 3},
        {2, 3},
        {99999, 100000},
        {1, 7'000'000},
        {123'457, 2'000},
        {1'234'567, 3}, // above 100 %: past a float's digits
        {1'000'000'007, 1'000'000'009},
        {3'000'000'001, 7},
    };
    for (const Case &c : awkward)
        EXPECT_TRUE(check(c.count, c.total));
    EXPECT_EQ(shownPercent(percentOf(1, 800)), 0.12);
    EXPECT_EQ(shownPercent(percentOf(3, 800)), 0.38);
}
