/*
 * Tests the tooltip layout helpers, which are plain functions of their arguments. They split text
 * into lines under a character limit, size the tip box and place it near the cursor within a
 * desktop area. They also build the two-part gradient background and derive the line limit from
 * the desktop width.
 */
#include "reportlist/tiplayout.h"
#include "testutil.h"

#include <gtest/gtest.h>

using namespace zumvo;

TEST(SplitTipLines, SplitsAtLineFeedsAndCutsLongLines)
{
    // Even with no limit, each line feed still starts a new line.
    EXPECT_EQ(splitTipLines(QStringLiteral("one\ntwo"), -1),
              (QStringList{QStringLiteral("one"), QStringLiteral("two")}));
    const QString line25 = QStringLiteral("abcdefghijklmnopqrstuvwxy");
    EXPECT_EQ(splitTipLines(line25, 10),
              (QStringList{QStringLiteral("abcdefghij"), QStringLiteral("klmnopqrst"),
                           QStringLiteral("uvwxy")}));
    EXPECT_EQ(splitTipLines(line25, -1), QStringList{line25}) << "-1 means no limit";
    EXPECT_EQ(splitTipLines(QStringLiteral("abcdefghij"), 10).size(), 1) << "exactly the limit";
    EXPECT_EQ(splitTipLines(QStringLiteral("a\n\nb"), 10).size(), 3) << "empty line kept";
    // Characters, not UTF-16 units: a supplementary character is never cut in two.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80");
    // The string holds three supplementary characters of two UTF-16 units each, so a limit of 2
    // characters gives pieces of 4 units and 2 units.
    const QStringList pieces = splitTipLines(emoji, 2);
    ASSERT_EQ(pieces.size(), 2);
    EXPECT_EQ(pieces[0].size(), 4);
    EXPECT_EQ(pieces[1].size(), 2);
}

TEST(TipSize, AddsMarginsBorderAndLineSpacing)
{
    // width = widest + 4 + MarginX; height = MarginY + n (line + spacing) + 2
    EXPECT_EQ(tipSize(100, 15, 1, 8, 2, 2), QSize(112, 21));
    // The width is 100 + 4 + 8 = 112. The height is 2 + 1 × (15 + 2) + 2 = 21 for one line, and 2
    // + 3 × 17 + 2 = 55 for three lines.
    EXPECT_EQ(tipSize(100, 15, 3, 8, 2, 2), QSize(112, 55));
}

TEST(PlaceTip, StaysOnTheDesktopArea)
{
    const QRect desk(0, 0, 1000, 800);
    const QSize cursor(32, 32);
    // The tip sits half a cursor, 16 pixels, right of and below the point: 100 + 16 = 116.
    EXPECT_EQ(placeTip({100, 100}, cursor, {200, 50}, desk), QPoint(116, 116));
    // 966 + 200 would pass 1000, so x is pulled back to 1000 - 200 = 800; likewise 806 + 50 passes
    // 800, so y becomes 750 at the bottom edge.
    EXPECT_EQ(placeTip({950, 100}, cursor, {200, 50}, desk), QPoint(800, 116)) << "right edge";
    EXPECT_EQ(placeTip({100, 790}, cursor, {200, 50}, desk), QPoint(116, 750)) << "bottom edge";
    EXPECT_EQ(placeTip({990, 790}, cursor, {200, 50}, desk), QPoint(800, 750)) << "corner";
    // The limits follow the rectangle that is given, here starting at x 1000, so 1516 + 200 = 1716
    // still fits inside 1800.
    EXPECT_EQ(placeTip({1500, 100}, cursor, {200, 50}, QRect(1000, 0, 800, 600)), QPoint(1516, 116))
        << "second screen";
}

TEST(TipBackground, TwoHalvesOf64BandsEach)
{
    // 128 pixels over 64 bands gives 2 pixels per band.
    const std::vector<GradientBand> bands =
        gradientBands(0, 128, QColor(245, 245, 255), QColor(236, 240, 248));
    ASSERT_EQ(bands.size(), 64u);
    EXPECT_EQ(bands.front().color, QColor(245, 245, 255));
    EXPECT_EQ(bands[0].bottom, 2);
    // Band 63: (start * 1 + end * 63) / 64, rounded down per channel.
    EXPECT_EQ(bands.back().color,
              QColor((245 + 236 * 63) / 64, (245 + 240 * 63) / 64, (255 + 248 * 63) / 64));
    EXPECT_EQ(bands.back().bottom, 128);

    // Only 5 pixels to share among 64 bands, so most bands are empty and dropped, leaving 5 bands
    // of one pixel each.
    const std::vector<GradientBand> small = gradientBands(10, 5, Qt::black, Qt::white);
    EXPECT_EQ(small.size(), 5u) << "empty bands are skipped";
    EXPECT_EQ(small.front().top, 10);
    EXPECT_EQ(small.back().bottom, 15);

    // The whole background covers all 21 pixels in two halves, and the second half ends at the
    // colour checked below.
    const std::vector<GradientBand> all = tipBackground(21);
    EXPECT_EQ(all.front().top, 0);
    EXPECT_EQ(all.back().bottom, 21);
    EXPECT_EQ(all.back().color,
              QColor((236 + 192 * 63) / 64, (240 + 208 * 63) / 64, (248 + 229 * 63) / 64))
        << "the bottom half ends near RGB(192, 208, 229)";
}

TEST(MaxTipLineChars, DesktopWidthTimesTenOverTheSampleWidth)
{
    // 1920 × 10 / 56 is about 342.9, which rounds down to 342; a sample width of 0 gives -1,
    // meaning no limit.
    EXPECT_EQ(maxTipLineChars(1920, 56), 342);
    EXPECT_EQ(maxTipLineChars(1920, 0), -1);
}
