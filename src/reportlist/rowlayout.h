#pragma once

#include <QRect>

#include <vector>

namespace zumvo {

// Where the parts of one row go. The screen and the printout share it.
struct RowLayoutInput
{
    QRect bounds;                  // the row across all columns (x = -scroll on screen, 0 on paper)
    std::vector<int> columnWidths; // in column order
    int iconWidth = 0;             // width of the small icons, 0 without an icon list
    int spacing = 2;               // one space in the font with icons, else 2
    int highlightType = 0;
    int column0TextWidth = 0; // pixel width of column 0's text
    int clientRight = 0;      // right edge of the visible area
    bool verticalGrid = false;
};

struct RowLayout
{
    QRect icon;
    QRect label;
    QRect selectionBar;
    QRect column0Text;
    std::vector<QRect> cellText; // columns 1, 2, ... (index 0 unused, empty)
    int columnsEnd = 0;          // x where the last column ends
};

RowLayout layoutRow(const RowLayoutInput &in);

// Spacing unit of a row: the width of a space when the list shows icons, else 2.
inline int rowSpacing(bool hasIcons, int spaceWidth)
{
    return hasIcons ? spaceWidth : 2;
}

// Column under x in a row that starts at rowLeft: the first column whose span
// [left, left + width] holds x (both ends count), or -1.
int columnAt(const std::vector<int> &columnWidths, int rowLeft, int x);

// x positions of the screen's vertical grid lines: each column boundary that lies left of
// headerRight, less 2, walking from -scroll; the first boundary at or past it ends the walk.
std::vector<int> verticalGridLines(const std::vector<int> &columnWidths, int scroll,
                                   int headerRight);

// y positions of the screen's horizontal grid lines under rows 1..(rows that fit).
std::vector<int> horizontalGridLines(int rowCount, int rowHeight, int clientHeight);

// Column width chosen by autosize. mode 0 keeps current; 1 caption; 2 contents; 3 the larger.
// The caption width of the last column stretches to the space left in the list.
int autoSizeWidth(int mode, int current, int captionWidth, int contentWidth, bool lastColumn,
                  int spaceLeft);

// Smallest width autosize leaves.
inline constexpr int kMinAutoSizeWidth = 10;

} // namespace zumvo
