#pragma once

#include <QRect>
#include <QString>

#include <array>

namespace zumvo {

// MainWindowRect is "left,top,right,bottom" in screen coordinates (right and bottom are
// one past the window).
QString formatWindowRect(const QRect &rect);
// Reads up to four numbers separated by commas; missing ones count as 0.
QRect parseWindowRect(const QString &text);
// The rectangle to restore: the saved one, or (1, 1) with the current size when its
// top-left corner lies more than 20 pixels off the desktop. Like the saved text it is the
// window's frame, title bar included.
QRect restoredWindowRect(const QString &saved, const QRect &desktop, const QSize &currentSize);

// Size of the inside of a window whose frame is frameSize, for the frame a window manager
// adds around it (frameExtra: frame size less inside size; empty without one).
QSize insideSizeForFrame(const QSize &frameSize, const QSize &frameExtra);

// Places the sheet's buttons 1, 2 and 9 from right to left: each templateWidth - 10 wide,
// 3 pixels above its template place, the first ending 20 pixels left of the tab control's
// right edge, each next 8 pixels left of the one before.
std::array<QRect, 3> layoutSheetButtons(const std::array<QRect, 3> &templateRects, int tabRight);

} // namespace zumvo
