#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <vector>

namespace zumvo {

// Lines of a tip: the text split at line feeds, and each line longer than maxLineChars
// characters cut into pieces of that many (-1 = no limit).
QStringList splitTipLines(const QString &text, int maxLineChars);

// Pixel width a tip line needs to be drawn whole: the exact advance rounded up. The rounded
// integer advance can fall below the exact one, and the text is then drawn cut.
int tipLineWidth(const QFont &font, const QString &line);

// Client size of a tip for its widest line and line count.
QSize tipSize(int widestLine, int lineHeight, int lineCount, int marginX, int marginY,
              int lineSpacing);

// Top-left of the tip: the pointer plus half the cursor size, moved left and up by whatever
// would pass the right or bottom edge of the desktop area.
QPoint placeTip(QPoint pointer, QSize cursorSize, QSize tip, const QRect &desktop);

// One horizontal band of the tip's background gradient.
struct GradientBand
{
    int top = 0;
    int bottom = 0; // exclusive
    QColor color;
};

// Bands of one half of the background: 64 bands from start to end colour, empty ones skipped.
std::vector<GradientBand> gradientBands(int top, int height, QColor start, QColor end);

// Both halves of the tip background for a client height.
std::vector<GradientBand> tipBackground(int height);

// Characters a tip line may hold before it is cut: desktop width x 10 / the width of
// "ABCDEFGH" in the default font.
int maxTipLineChars(int desktopWidth, int sampleWidth);

} // namespace zumvo
