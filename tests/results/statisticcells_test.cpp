#include "results/statisticcells.h"

#include <gtest/gtest.h>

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
