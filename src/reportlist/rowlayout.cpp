/*
 * Computes where the parts of a row go, and where grid lines fall, as plain arithmetic on pixel
 * widths, so screen painting and printing share one result. layoutRow splits column 0 into icon
 * and label, places the selection bar by highlight type and insets the text of every other column.
 * columnAt, the grid-line helpers and autoSizeWidth work from the same column widths.
 */
#include "reportlist/rowlayout.h"

#include <algorithm>

namespace zumvo {

RowLayout layoutRow(const RowLayoutInput &in)
{
    RowLayout out;
    const int top = in.bounds.top();
    const int height = in.bounds.height();
    const int left = in.bounds.left();
    const int width0 = in.columnWidths.empty() ? 0 : in.columnWidths.front();

    // The icon never spills out of column 0; a column narrower than the icon leaves an empty
    // label.
    const int iconWidth = std::min(in.iconWidth, width0);
    out.icon = QRect(left, top, iconWidth, height);
    out.label = QRect(left + iconWidth, top, std::max(0, width0 - iconWidth), height);

    const int labelRight = out.label.left() + out.label.width(); // exclusive
    int barRight = labelRight;
    // Example for type 0: a label from x 100 to 200, text 40 wide and spacing 2 give barRight 142,
    // a bar over x 100..141, and a wider text is capped at 200. Type 1 reaches the row's right
    // edge, type 2 the visible area's, and any other type fills the label.
    switch (in.highlightType) {
    case 0:
        barRight = std::min(out.label.left() + in.column0TextWidth + in.spacing, labelRight);
        break;
    case 1:
        barRight = in.bounds.left() + in.bounds.width();
        break;
    case 2:
        barRight = in.clientRight;
        break;
    default:
        break;
    }
    out.selectionBar = QRect(QPoint(out.label.left(), top), QPoint(barRight - 1, top + height - 1));

    // The text is inset half a spacing on the left and a whole spacing on the right, i.e. 1 and 2
    // pixels without icons.
    out.column0Text = QRect(QPoint(out.label.left() + in.spacing / 2, top),
                            QPoint(labelRight - in.spacing - 1, top + height - 1));

    out.cellText.assign(in.columnWidths.size(), QRect());
    int x = left + width0;
    for (std::size_t c = 1; c < in.columnWidths.size(); ++c) {
        const int w = in.columnWidths[c];
        // With a vertical grid the text starts 3 pixels in, clear of the line drawn 2 pixels
        // before the boundary. Example: a 60-wide column at x 200 gives text over x 203..256.
        const int textLeft = x + (in.verticalGrid ? 3 : 0);
        const int textRight = x + w - 3; // exclusive
        out.cellText[c] = QRect(QPoint(textLeft, top), QPoint(textRight - 1, top + height - 1));
        x += w;
    }
    out.columnsEnd = x;
    return out;
}

int columnAt(const std::vector<int> &columnWidths, int rowLeft, int x)
{
    int left = rowLeft;
    for (std::size_t c = 0; c < columnWidths.size(); ++c) {
        // An x on a boundary belongs to the left column, because the first match wins.
        if (x >= left && x <= left + columnWidths[c])
            return static_cast<int>(c);
        left += columnWidths[c];
    }
    return -1;
}

std::vector<int> verticalGridLines(const std::vector<int> &columnWidths, int scroll,
                                   int headerRight)
{
    std::vector<int> lines;
    int x = -scroll;
    for (const int w : columnWidths) {
        x += w;
        // The walk stops at the header's right edge, so no line is placed beyond the visible
        // header.
        if (x >= headerRight)
            break;
        lines.push_back(x - 2);
    }
    return lines;
}

std::vector<int> horizontalGridLines(int rowCount, int rowHeight, int clientHeight)
{
    std::vector<int> lines;
    // No rows or no row height gives no lines. Otherwise there is one line per row that fits
    // fully, whatever rowCount is: clientHeight 100 and rowHeight 18 give 18, 36, 54, 72 and 90.
    if (rowCount < 1 || rowHeight < 1)
        return lines;
    const int fit = clientHeight / rowHeight;
    for (int i = 1; i <= fit; ++i)
        lines.push_back(i * rowHeight);
    return lines;
}

int autoSizeWidth(int mode, int current, int captionWidth, int contentWidth, bool lastColumn,
                  int spaceLeft)
{
    // Example: a last column whose caption is 50 wide, with 120 pixels left, gets 120 in modes 1
    // and 3.
    const int caption = lastColumn ? std::max(captionWidth, spaceLeft) : captionWidth;
    int width = current;
    switch (mode) {
    case 1:
        width = caption;
        break;
    case 2:
        width = contentWidth;
        break;
    case 3:
        width = std::max(caption, contentWidth);
        break;
    default:
        // An unknown mode returns current untouched, without the minimum applied.
        return current;
    }
    return std::max(width, kMinAutoSizeWidth);
}

} // namespace zumvo
