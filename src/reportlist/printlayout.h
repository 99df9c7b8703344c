#pragma once

#include <QString>

class QDateTime;

namespace zumvo {

// Page geometry of a printed report, in logical units (one unit = one screen pixel of the
// list): the columns plus 7 average characters fill the printable width.
struct PrintGeometry
{
    int pageWidth = 0;
    int pageHeight = 0;
    int rowsPerPage = 0;
    int pageCount = 0;
    bool operator==(const PrintGeometry &) const = default;
};

// Rows of a page take what is left of the page after 4 heading rows, the column header and
// 2 footer rows; at least one row goes on every page, so a very wide report still prints.
PrintGeometry printGeometry(int totalColumnWidth, int charWidth, int rowHeight, int deviceWidth,
                            int deviceHeight, int rowCount);

// Rows [first, last) of page (1-based).
struct PageRows
{
    int first = 0;
    int last = 0;
    bool operator==(const PageRows &) const = default;
};
PageRows pageRows(int page, int rowsPerPage, int rowCount);

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

// The order of day, month and year in a short date format ("dd.MM.yyyy", "M/d/yy").
DateOrder dateOrderFromFormat(const QString &shortDateFormat);
// Order of the user's short date setting.
DateOrder systemDateOrder();

// "14-12-2026" (day-month-year), "12-14-2026", "2026-12-14"; compact drops the dashes.
// A year before 1900 gives zeros everywhere.
QString FormatDate(int day, int month, int year, bool compact, DateOrder order);
// Footer date line: "14-12-2026, 13:45:02".
QString footerDateTime(const QDateTime &when, DateOrder order);

// The footer's page text: the first "%d" takes page, the second pageCount and "%%" is a
// percent sign; anything else stays as written, so a translated text cannot break it.
QString formatPageText(const QString &format, int page, int pageCount);

} // namespace zumvo
