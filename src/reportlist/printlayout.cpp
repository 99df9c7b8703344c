/*
 * Lays out a printed report and formats its page texts: printGeometry derives the page height from
 * the device's shape and, from it, the rows per page and the page count, which pageRows turns into
 * each page's row range. dateOrderFromFormat reads the field order from a date format, so
 * FormatDate and footerDateTime follow the system locale.
 */
#include "reportlist/printlayout.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <cstdint>

namespace zumvo {

PrintGeometry printGeometry(int totalColumnWidth, int charWidth, int rowHeight, int deviceWidth,
                            int deviceHeight, int rowCount)
{
    PrintGeometry g;
    // Seven character widths are added to the columns' total width.
    g.pageWidth = totalColumnWidth + 7 * charWidth;
    if (deviceWidth <= 0 || deviceHeight <= 0 || rowHeight <= 0 || g.pageWidth <= 0)
        return g;
    // Rounded to nearest, as a multiply-then-divide on 64 bits.
    const std::int64_t num = std::int64_t{g.pageWidth} * deviceHeight;
    // Keeps the device's shape, rounded: pageWidth 700 on a 1000 by 1400 device gives (980000 +
    // 500) / 1000 = 980.
    g.pageHeight = static_cast<int>((num + deviceWidth / 2) / deviceWidth);
    // Seven row heights are held back, and at least one row stays: 980 / 20 - 7 = 42.
    g.rowsPerPage = std::max(1, g.pageHeight / rowHeight - 7);
    // Ceiling division: 100 rows at 42 per page make 3 pages.
    g.pageCount = rowCount <= 0 ? 0 : (rowCount + g.rowsPerPage - 1) / g.rowsPerPage;
    return g;
}

PageRows pageRows(int page, int rowsPerPage, int rowCount)
{
    // Pages count from 1. Page 3 of the example covers rows 84 to 100, and a page past the end
    // gives an empty range at rowCount.
    const int first = std::min((page - 1) * rowsPerPage, rowCount);
    return {first, std::min(first + rowsPerPage, rowCount)};
}

DateOrder dateOrderFromFormat(const QString &format)
{
    int day = -1;
    int month = -1;
    int year = -1;
    bool quoted = false;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        // Quoted text is literal, so its letters are not read as fields.
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (quoted)
            continue;
        // Only the first d, M and y count.
        if (c == u'd' && day < 0)
            day = i;
        else if (c == u'M' && month < 0)
            month = i;
        else if (c == u'y' && year < 0)
            year = i;
    }
    // Year first needs y before every field present, as in "yyyy-MM-dd". "dd.MM.yyyy" gives
    // DayMonthYear, and anything else gives MonthDayYear.
    if (year >= 0 && (month < 0 || year < month) && (day < 0 || year < day))
        return DateOrder::YearMonthDay;
    if (day >= 0 && month >= 0 && day < month)
        return DateOrder::DayMonthYear;
    return DateOrder::MonthDayYear;
}

DateOrder systemDateOrder()
{
    return dateOrderFromFormat(QLocale::system().dateFormat(QLocale::ShortFormat));
}

QString FormatDate(int day, int month, int year, bool compact, DateOrder order)
{
    // Years before 1900 print as all zeros.
    if (year < 1900) {
        day = 0;
        month = 0;
        year = 0;
    }
    const auto two = [](int v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    const auto four = [](int v) { return QStringLiteral("%1").arg(v, 4, 10, QLatin1Char('0')); };
    const QString sep = compact ? QString() : QStringLiteral("-");
    switch (order) {
    case DateOrder::DayMonthYear:
        return two(day) + sep + two(month) + sep + four(year);
    case DateOrder::YearMonthDay:
        return four(year) + sep + two(month) + sep + two(day);
    case DateOrder::MonthDayYear:
        break;
    }
    return two(month) + sep + two(day) + sep + four(year);
}

QString footerDateTime(const QDateTime &when, DateOrder order)
{
    const QDate d = when.date();
    const QTime t = when.time();
    return QStringLiteral("%1, %2:%3:%4")
        .arg(FormatDate(d.day(), d.month(), d.year(), false, order))
        .arg(t.hour(), 2, 10, QLatin1Char('0'))
        .arg(t.minute(), 2, 10, QLatin1Char('0'))
        .arg(t.second(), 2, 10, QLatin1Char('0'));
}

QString formatPageText(const QString &format, int page, int pageCount)
{
    QString out;
    int used = 0;
    for (qsizetype i = 0; i < format.size(); ++i) {
        // Only the first two %d are replaced, by page and then pageCount: "Page %d of %d" with 2
        // and 5 gives "Page 2 of 5". Later %d and a trailing lone % are copied as they are.
        if (format[i] == u'%' && i + 1 < format.size()) {
            const QChar next = format[i + 1];
            if (next == u'%') {
                out += u'%';
                ++i;
                continue;
            }
            if (next == u'd' && used < 2) {
                out += QString::number(used == 0 ? page : pageCount);
                ++used;
                ++i;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

} // namespace zumvo
