#pragma once

#include "results/colorref.h"

#include <QColor>

namespace zumvo {

inline QColor colorFromRef(ColorRef c)
{
    return QColor::fromRgb(rgbFromRef(c));
}

// Shape of the selection bar of a row.
enum HighlightType : int {
    HighlightNormal = 0,     // column 0's text plus one spacing unit
    HighlightAllColumns = 1, // all columns of the row
    HighlightRow = 2,        // up to the right edge of the visible area
    HighlightLabel = 3,      // column 0's label rectangle
};

// Row state bits: the view's selection and current row.
enum ItemState : unsigned {
    StateFocused = 0x0001,
    StateSelected = 0x0002,
    StateCut = 0x0004,
    StateDropHighlighted = 0x0008,
    StateOverlayMask = 0x0F00,
    StateImageMask = 0xF000,
    StateAll = 0xFF0F,
};

} // namespace zumvo
