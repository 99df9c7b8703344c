/*
 * Tests how '|'-separated filter tables turn into Qt file dialog filters, and which extension
 * filterSuffix takes from a filter.
 */
#include "dialogs/filefilter.h"

#include <gtest/gtest.h>

using namespace zumvo;

TEST(FileFilter, TableFiltersBecomeQtFilters)
{
    // ';' between patterns becomes a space, "*.*" becomes "*", and the closing "||" adds no empty
    // entry.
    EXPECT_EQ(
        qtFileFilters(QStringLiteral("Html Files (*.htm;*.html)|*.htm;*.html|All Files|*.*||")),
        (QStringList{QStringLiteral("Html Files (*.htm *.html)"),
                     QStringLiteral("All Files (*)")}));
    EXPECT_EQ(qtFileFilters(
                  QStringLiteral("Text Files (*.txt)|*.txt|Comma delimited Files (*.csv)|*.csv||")),
              (QStringList{QStringLiteral("Text Files (*.txt)"),
                           QStringLiteral("Comma delimited Files (*.csv)")}));
    EXPECT_TRUE(qtFileFilters(QString()).isEmpty());
}

TEST(FileFilter, ReportFiltersGiveTheirExtension)
{
    const QStringList filters = reportFileFilters();
    ASSERT_EQ(filters.size(), 3);
    QStringList suffixes;
    for (const QString &f : filters)
        suffixes.append(filterSuffix(f));
    EXPECT_EQ(suffixes,
              (QStringList{QStringLiteral("txt"), QStringLiteral("csv"), QStringLiteral("json")}));
    // The first pattern's extension is the one given; a bare "*" gives an empty suffix.
    EXPECT_EQ(filterSuffix(QStringLiteral("Html Files (*.htm *.html)")), QStringLiteral("htm"));
    EXPECT_TRUE(filterSuffix(QStringLiteral("All Files (*)")).isEmpty());
}
