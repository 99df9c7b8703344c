/*
 * Tests the plain geometry helpers that lay out a report row. They cover the selection bar for
 * each highlight type, the icon, label and cell-text rectangles, hit-testing a column, grid line
 * positions and auto-sized column widths. Each helper takes numbers and returns rectangles,
 * positions or a width, so the cases give exact inputs and results. The row helper builds a row
 * 180 pixels wide at y 20 and 16 high, made of columns 50, 60 and 70 wide, inside a client area
 * 300 wide.
 */
#include "reportlist/rowlayout.h"

#include <gtest/gtest.h>

using namespace zumvo;

namespace {
RowLayoutInput row(int type)
{
    RowLayoutInput in;
    in.bounds = QRect(0, 20, 180, 16);
    in.columnWidths = {50, 60, 70};
    in.spacing = 2;
    in.highlightType = type;
    in.column0TextWidth = 20;
    in.clientRight = 300;
    return in;
}
} // namespace

TEST(LayoutRow, SelectionBarFollowsTheHighlightType)
{
    struct Case
    {
        int type;
        int textWidth;
        int left;
        int right; // exclusive
    };
    // right is exclusive, so width is right minus left. For example, type 0 with 20 pixels of text
    // and a spacing of 2 ends at 22.
    const Case cases[] = {
        {0, 20, 0, 22},  // text plus one spacing unit
        {0, 100, 0, 50}, // at most to the label's right edge
        {1, 20, 0, 180}, // all columns
        {2, 20, 0, 300}, // to the client's right edge
        {3, 20, 0, 50},  // the label
    };
    for (const Case &c : cases) {
        RowLayoutInput in = row(c.type);
        in.column0TextWidth = c.textWidth;
        const RowLayout out = layoutRow(in);
        EXPECT_EQ(out.selectionBar, QRect(c.left, 20, c.right - c.left, 16)) << "type " << c.type;
    }
}

TEST(LayoutRow, IconLabelAndCellTextRectangles)
{
    RowLayoutInput in = row(1);
    in.iconWidth = 16;
    in.spacing = 4;
    in.verticalGrid = true;
    const RowLayout out = layoutRow(in);
    // The icon takes the first 16 pixels of column 0, and the label the remaining 50 - 16 = 34.
    EXPECT_EQ(out.icon, QRect(0, 20, 16, 16));
    EXPECT_EQ(out.label, QRect(16, 20, 34, 16));
    // Half a unit in on the left, one unit on the right.
    EXPECT_EQ(out.column0Text, QRect(18, 20, 28, 16));
    // Each further column: +3 with the vertical grid, -3 on the right.
    EXPECT_EQ(out.cellText[1], QRect(53, 20, 54, 16));
    // Column 1 starts at 50, so its text runs from 53 and is 60 - 6 = 54 wide; column 2 starts at
    // 110, giving 113 and 70 - 6 = 64.
    EXPECT_EQ(out.cellText[2], QRect(113, 20, 64, 16));
    EXPECT_EQ(out.columnsEnd, 180);

    in.verticalGrid = false;
    in.bounds.moveLeft(-30); // scrolled sideways
    const RowLayout scrolled = layoutRow(in);
    // Without the vertical grid there is no left inset. Column 1 now starts at 50 - 30 = 20 and
    // loses only 3 on the right, which leaves 57.
    EXPECT_EQ(scrolled.cellText[1], QRect(20, 20, 57, 16));
    // The column end moves with the scroll: 180 - 30 = 150.
    EXPECT_EQ(scrolled.columnsEnd, 150);
}

TEST(ColumnAt, BothEndsOfASpanBelongToTheFirstColumnThatHasThem)
{
    const std::vector<int> widths{50, 60, 70};
    struct Case
    {
        int x;
        int column;
    };
    // Column 0 covers 0..50, column 1 covers 51..110 and column 2 covers 111..180, both ends
    // included; x = 50 goes to column 0.
    const Case cases[] = {{-1, -1}, {0, 0},   {50, 0},   {51, 1},   {110, 1},
                          {111, 2}, {180, 2}, {181, -1}, {1000, -1}};
    for (const Case &c : cases)
        EXPECT_EQ(columnAt(widths, 0, c.x), c.column) << "x " << c.x;
    // A scroll offset of -40 moves column 0 to -40..10.
    EXPECT_EQ(columnAt(widths, -40, 10), 0) << "scrolled: column 0 spans -40..10";
    EXPECT_EQ(columnAt(widths, -40, 11), 1);
}

TEST(GridLines, VerticalLinesStopAtTheHeaderEdgeAndMoveWithScrolling)
{
    const std::vector<int> widths{50, 60, 70, 80};
    // Each line sits 2 pixels left of a column's right edge: 50, 110, 180 and 260 become 48, 108,
    // 178 and 258.
    EXPECT_EQ(verticalGridLines(widths, 0, 400), (std::vector<int>{48, 108, 178, 258}));
    // 178 is left out even though it lies inside 180.
    EXPECT_EQ(verticalGridLines(widths, 0, 180), (std::vector<int>{48, 108}))
        << "a boundary on the header's edge ends the walk";
    // An offset of 40 moves each line left by 40; the fourth would land at 218, past the edge at
    // 150.
    EXPECT_EQ(verticalGridLines(widths, 40, 150), (std::vector<int>{8, 68, 138}));
    EXPECT_TRUE(verticalGridLines({}, 0, 100).empty());
}

TEST(GridLines, HorizontalLinesUnderEveryRowPositionThatFits)
{
    // Two rows of 16 give lines at 16, 32 and 48; the next, at 64, is past the height of 50.
    EXPECT_EQ(horizontalGridLines(2, 16, 50), (std::vector<int>{16, 32, 48}))
        << "also below the last row";
    EXPECT_TRUE(horizontalGridLines(0, 16, 50).empty()) << "an empty list has no lines";
    // The first line would be at 16, which is below a height of 15.
    EXPECT_TRUE(horizontalGridLines(5, 16, 15).empty());
}

TEST(AutoSizeWidth, ModesAndTheTenPixelMinimum)
{
    struct Case
    {
        int mode;
        int caption;
        int content;
        bool last;
        int spaceLeft;
        int width;
    };
    // The current width is 33. Modes 0 and 4 keep it, mode 1 takes the caption, mode 2 the content
    // and mode 3 the larger of the two. A last column with 200 pixels left fills them, and any
    // result under 10 becomes 10.
    const Case cases[] = {
        {0, 80, 90, false, 0, 33}, // nothing changes
        {1, 80, 90, false, 0, 80}, {2, 80, 90, false, 0, 90},  {3, 80, 90, false, 0, 90},
        {3, 95, 90, false, 0, 95}, {1, 80, 0, true, 200, 200}, // last column fills the list
        {2, 80, 7, false, 0, 10},  {2, 80, 10, false, 0, 10},  {2, 80, 11, false, 0, 11},
        {1, 0, 0, false, 0, 10},   {4, 80, 90, false, 0, 33},
    };
    for (const Case &c : cases)
        EXPECT_EQ(autoSizeWidth(c.mode, 33, c.caption, c.content, c.last, c.spaceLeft), c.width)
            << "mode " << c.mode << " caption " << c.caption << " content " << c.content;
}
