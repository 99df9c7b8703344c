/*
 * Checks the plain helpers behind printing: page geometry and the row range of each page, dates in
 * the locale's short-date order, the footer's date and time, and the page caption that fills in
 * two numbers. None of them needs a widget; each is called with plain numbers or strings.
 */
#include "reportlist/printlayout.h"
#include "testutil.h"

#include <QDateTime>
#include <gtest/gtest.h>

using namespace zumvo;

TEST(PrintGeometry, ThreeColumnsOnAPortraitPage)
{
    // Columns 160 + 60 + 70, CharWidth 7, printable 4800 x 6800, RowHeight 16, 50 rows.
    const PrintGeometry g = printGeometry(290, 7, 16, 4800, 6800, 50);
    // 480 is 339 scaled by 6800/4800 (480.25, rounded), and 50 rows at 23 per page need three
    // pages.
    EXPECT_EQ(g, (PrintGeometry{339, 480, 23, 3}));
    // Pages count from 1 and the end row is exclusive, so page 3 runs from row 46 up to row 50 and
    // holds the last 4 rows.
    EXPECT_EQ(pageRows(1, g.rowsPerPage, 50), (PageRows{0, 23}));
    EXPECT_EQ(pageRows(3, g.rowsPerPage, 50), (PageRows{46, 50})) << "last page has 4 rows";
}

TEST(PrintGeometry, EdgeCases)
{
    EXPECT_EQ(printGeometry(290, 7, 16, 4800, 6800, 0).pageCount, 0) << "empty list: no pages";
    // 46 rows are exactly two pages of 23, so no third page is added.
    EXPECT_EQ(printGeometry(290, 7, 16, 4800, 6800, 46).pageCount, 2) << "exact fit";
    // A narrow report on a very wide page still puts one row on each page.
    const PrintGeometry wide = printGeometry(50, 7, 16, 10000, 1000, 3);
    EXPECT_EQ(wide.pageHeight, 10);
    EXPECT_EQ(wide.rowsPerPage, 1);
    EXPECT_EQ(wide.pageCount, 3);
    EXPECT_EQ(printGeometry(290, 7, 16, 0, 6800, 5).pageCount, 0) << "no printable area";
    // Rounded to nearest: 339 * 6801 / 4800 = 480.33 -> 480; 339 * 6808 / 4800 = 480.8 -> 481.
    EXPECT_EQ(printGeometry(290, 7, 16, 4800, 6801, 1).pageHeight, 480);
    EXPECT_EQ(printGeometry(290, 7, 16, 4800, 6808, 1).pageHeight, 481);
}

TEST(FormatDate, FollowsTheShortDateOrder)
{
    struct Case
    {
        DateOrder order;
        bool compact;
        const char *text;
    };
    const Case cases[] = {
        {DateOrder::DayMonthYear, false, "14-12-2026"}, {DateOrder::DayMonthYear, true, "14122026"},
        {DateOrder::MonthDayYear, false, "12-14-2026"}, {DateOrder::MonthDayYear, true, "12142026"},
        {DateOrder::YearMonthDay, false, "2026-12-14"}, {DateOrder::YearMonthDay, true, "20261214"},
    };
    // Compact drops the dashes; the order only moves the three fields, with day and month kept to
    // two digits and the year to four.
    for (const Case &c : cases)
        EXPECT_EQ(FormatDate(14, 12, 2026, c.compact, c.order), QLatin1String(c.text));
    EXPECT_EQ(FormatDate(3, 4, 987, false, DateOrder::DayMonthYear), QStringLiteral("00-00-0000"))
        << "a year before 1900 gives zeros";
    EXPECT_EQ(FormatDate(3, 4, 1900, false, DateOrder::DayMonthYear), QStringLiteral("03-04-1900"));
}

TEST(DateOrderFromFormat, ReadsTheLocaleShortFormat)
{
    EXPECT_EQ(dateOrderFromFormat(QStringLiteral("dd.MM.yyyy")), DateOrder::DayMonthYear);
    EXPECT_EQ(dateOrderFromFormat(QStringLiteral("M/d/yy")), DateOrder::MonthDayYear);
    EXPECT_EQ(dateOrderFromFormat(QStringLiteral("yyyy-MM-dd")), DateOrder::YearMonthDay);
    // 'day' holds both a d and a y, which would be read first if quoted text counted.
    EXPECT_EQ(dateOrderFromFormat(QStringLiteral("'day' d 'of' MMMM yyyy")),
              DateOrder::DayMonthYear)
        << "quoted text is not a field";
    // An empty format falls back to month-day-year.
    EXPECT_EQ(dateOrderFromFormat(QString()), DateOrder::MonthDayYear) << "anything else";
}

TEST(FooterDateTime, DateThenTwoDigitTime)
{
    const QDateTime when(QDate(2026, 12, 14), QTime(13, 45, 2));
    EXPECT_EQ(footerDateTime(when, DateOrder::DayMonthYear),
              QStringLiteral("14-12-2026, 13:45:02"));
    EXPECT_EQ(footerDateTime(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5)), DateOrder::YearMonthDay),
              QStringLiteral("2026-01-02, 03:04:05"));
}

TEST(FormatPageText, FillsTwoNumbersAndNothingElse)
{
    EXPECT_EQ(formatPageText(QStringLiteral("Page %d of %d"), 2, 3), QStringLiteral("Page 2 of 3"));
    EXPECT_EQ(formatPageText(QStringLiteral("Seite %d/%d"), 10, 12), QStringLiteral("Seite 10/12"));
    // %% becomes a single percent sign, and only the first two %d are filled.
    EXPECT_EQ(formatPageText(QStringLiteral("%d%% %d %d"), 1, 2), QStringLiteral("1% 2 %d"))
        << "a third %d stays as written";
    EXPECT_EQ(formatPageText(QStringLiteral("%s %n %"), 1, 2), QStringLiteral("%s %n %"))
        << "no other conversion is read";
}
