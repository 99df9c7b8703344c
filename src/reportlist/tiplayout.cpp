/*
 * Layout arithmetic for the hover tip, with no state of its own: splitting text into lines, sizing
 * the window, placing it beside the pointer and building the two-part gradient background.
 * CTitleTip measures with splitTipLines and tipLineWidth, sizes with tipSize, positions with
 * placeTip, and calls tipBackground on every paint.
 */
#include "reportlist/tiplayout.h"

#include <QFontMetricsF>
#include <QStringView>

#include <cmath>

namespace zumvo {

QStringList splitTipLines(const QString &text, int maxLineChars)
{
    QStringList lines;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        // An empty line between two line feeds passes this test and is kept as an empty line, so
        // blank lines survive.
        if (maxLineChars <= 0 || line.size() <= maxLineChars) {
            // Counting by UTF-16 units is exact for the short-line test: a line with no more
            // units than the limit has no more characters either.
            lines.append(line.toString());
            continue;
        }
        // Cut by characters, never inside a surrogate pair.
        qsizetype start = 0;
        int chars = 0;
        qsizetype i = 0;
        while (i < line.size()) {
            const qsizetype step =
                (line[i].isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate())
                    ? 2
                    : 1;
            i += step;
            if (++chars == maxLineChars) {
                lines.append(line.sliced(start, i - start).toString());
                start = i;
                chars = 0;
            }
        }
        // When the line length is an exact multiple of the limit, start already equals the size
        // and no empty piece is added.
        if (start < line.size())
            lines.append(line.sliced(start).toString());
    }
    return lines;
}

int tipLineWidth(const QFont &font, const QString &line)
{
    return static_cast<int>(std::ceil(QFontMetricsF(font).horizontalAdvance(line)));
}

QSize tipSize(int widestLine, int lineHeight, int lineCount, int marginX, int marginY,
              int lineSpacing)
{
    // Example: widest 100, marginX 8 gives width 112; 3 lines of height 16 with spacing 2 and
    // marginY 2 give 2 + 54 + 2 = 58.
    return QSize(widestLine + 4 + marginX, marginY + lineCount * (lineHeight + lineSpacing) + 2);
}

QPoint placeTip(QPoint pointer, QSize cursorSize, QSize tip, const QRect &desktop)
{
    QPoint pos = pointer + QPoint(cursorSize.width() / 2, cursorSize.height() / 2);
    const int deskRight = desktop.left() + desktop.width();
    const int deskBottom = desktop.top() + desktop.height();
    // Example: desktop 0..1920, pointer x 1900 plus 16 gives 1916; a 112-wide tip would end at
    // 2028, so it moves left by 108 to 1808. Only right and bottom overflow are corrected.
    if (pos.x() + tip.width() > deskRight)
        pos.rx() -= pos.x() + tip.width() - deskRight;
    if (pos.y() + tip.height() > deskBottom)
        pos.ry() -= pos.y() + tip.height() - deskBottom;
    return pos;
}

std::vector<GradientBand> gradientBands(int top, int height, QColor start, QColor end)
{
    std::vector<GradientBand> bands;
    // Integer weights out of 64; the last band (i = 63) is 63/64 of the end colour, so the end
    // colour itself is never reached.
    const auto mix = [](int a, int b, int i) { return (a * (64 - i) + b * i) / 64; };
    for (int i = 0; i < 64; ++i) {
        // Consecutive bands share edges, so they tile [top, top + height) without gaps; with a
        // height under 64, several i give empty bands, which are skipped.
        const int bandTop = top + i * height / 64;
        const int bandBottom = top + (i + 1) * height / 64;
        if (bandBottom <= bandTop)
            continue;
        bands.push_back({bandTop, bandBottom,
                         QColor(mix(start.red(), end.red(), i), mix(start.green(), end.green(), i),
                                mix(start.blue(), end.blue(), i))});
    }
    return bands;
}

std::vector<GradientBand> tipBackground(int height)
{
    // An odd height gives its extra row to the lower half; the upper half's end colour is the
    // lower half's start colour, so the seam has no step.
    const int half = height / 2;
    std::vector<GradientBand> bands =
        gradientBands(0, half, QColor(245, 245, 255), QColor(236, 240, 248));
    const std::vector<GradientBand> lower =
        gradientBands(half, height - half, QColor(236, 240, 248), QColor(192, 208, 229));
    bands.insert(bands.end(), lower.begin(), lower.end());
    return bands;
}

int maxTipLineChars(int desktopWidth, int sampleWidth)
{
    // A zero or negative sample width yields -1, which splitTipLines treats as no limit.
    if (sampleWidth <= 0)
        return -1;
    // Example: desktop 1920 and sample 80 give 1920 * 10 / 80 = 240 characters.
    return desktopWidth * 10 / sampleWidth;
}

} // namespace zumvo
