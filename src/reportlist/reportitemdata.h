#pragma once

#include "results/colorref.h"

#include <QColor>
#include <QStringList>

namespace zumvo {

inline QColor colorFromRef(ColorRef c)
{
    return QColor::fromRgb(rgbFromRef(c));
}

// The per-row colour record; it moves with its row when the list is sorted.
struct ReportItemData
{
    ColorRef TextColor = DefaultColor;
    ColorRef BackColor = DefaultColor;
    bool operator==(const ReportItemData &) const = default;
};

// Shape of the selection bar of a row.
enum HighlightType : int {
    HighlightNormal = 0,     // column 0's text plus one spacing unit
    HighlightAllColumns = 1, // all columns of the row
    HighlightRow = 2,        // up to the right edge of the visible area
    HighlightLabel = 3,      // column 0's label rectangle
};

// Row state bits; a sort moves all of them with the row.
enum ItemState : unsigned {
    StateFocused = 0x0001,
    StateSelected = 0x0002,
    StateCut = 0x0004,
    StateDropHighlighted = 0x0008,
    StateOverlayMask = 0x0F00,
    StateImageMask = 0xF000,
    StateAll = 0xFF0F,
};

// A row as the platform list describes it, for the full form of InsertItem.
struct ReportListItem
{
    int index = 0;        // wanted position; clamped to 0..row count
    QString text;         // column 0
    int image = -1;       // index into the small-icon list, -1 = none
    unsigned state = 0;   // ItemState bits
    QStringList subItems; // optional texts of columns 1, 2, ...
};

} // namespace zumvo
