/*
 * Converts the main window's saved "left,top,right,bottom" text to and from a QRect, picks where a
 * restored window goes, and places the sheet's three buttons. parseWindowRect feeds
 * restoredWindowRect; the functions hold no state.
 */
#include "app/sheetgeometry.h"

#include <QStringList>

#include <algorithm>

namespace zumvo {

QString formatWindowRect(const QRect &rect)
{
    // Adding the width gives the one-past right edge: left 10, width 100 writes 110, where
    // QRect::right() would give 109.
    return QStringLiteral("%1,%2,%3,%4")
        .arg(rect.left())
        .arg(rect.top())
        .arg(rect.left() + rect.width())
        .arg(rect.top() + rect.height());
}

QRect parseWindowRect(const QString &text)
{
    // Like scanf("%ld,%ld,%ld,%ld"): reading stops at the first field that is no number.
    long v[4] = {0, 0, 0, 0};
    const QStringList parts = text.split(QLatin1Char(','));
    // "10,20,x,5" gives {10,20,0,0}; "30px" keeps 30, then stops.
    for (int i = 0; i < 4 && i < parts.size(); ++i) {
        const QString field = parts[i].trimmed();
        qsizetype end = 0;
        if (end < field.size() &&
            (field[end] == QLatin1Char('-') || field[end] == QLatin1Char('+')))
            ++end;
        while (end < field.size() && field[end].isDigit())
            ++end;
        bool ok = false;
        const long n = field.left(end).toLong(&ok);
        // An empty or sign-only prefix fails here and ends reading.
        if (!ok)
            break;
        v[i] = n;
        if (end != field.size())
            break;
    }
    return QRect(QPoint(static_cast<int>(v[0]), static_cast<int>(v[1])),
                 QSize(static_cast<int>(v[2] - v[0]), static_cast<int>(v[3] - v[1])));
}

QRect restoredWindowRect(const QString &saved, const QRect &desktop, const QSize &currentSize)
{
    const QRect r = parseWindowRect(saved);
    const int right = desktop.left() + desktop.width();
    const int bottom = desktop.top() + desktop.height();
    // A desktop at 0,0 sized 1920x1080 allows left up to 1900; left 1901 falls back.
    if (r.left() > right - 20 || r.top() > bottom - 20 || r.left() < desktop.left() - 20 ||
        r.top() < desktop.top() - 20)
        return QRect(QPoint(1, 1), currentSize);
    // "10,20" leaves right and bottom 0, so the width is -10.
    if (r.width() <= 0 || r.height() <= 0) // a saved size that cannot be a window
        return QRect(r.topLeft(), currentSize);
    return r;
}

QSize insideSizeForFrame(const QSize &frameSize, const QSize &frameExtra)
{
    // At least 1 keeps a frame smaller than its decoration from giving an empty size.
    return QSize(std::max(1, frameSize.width() - frameExtra.width()),
                 std::max(1, frameSize.height() - frameExtra.height()));
}

std::array<QRect, 3> layoutSheetButtons(const std::array<QRect, 3> &templateRects, int tabRight)
{
    const int width = templateRects[0].width() - 10;
    std::array<QRect, 3> placed;
    int right = tabRight - 20;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const QRect &t = templateRects[i];
        // Template width 50 and tabRight 500 place the first at 440..480 and the next at 392..432.
        placed[i] = QRect(right - width, t.top() - 3, width, t.height());
        right = placed[i].left() - 8;
    }
    return placed;
}

} // namespace zumvo
