/*
 * Builds one CompareResults set and checks its text, CSV and JSON compare reports. The set holds a
 * compared file, one whose name has a comma and quotes, and one row filled with empty values. The
 * text and CSV reports are compared byte for byte, and the JSON is parsed and checked field by
 * field, including a name that is not UTF-8. Further checks cover a cancelled comparison and a
 * sink that refuses output.
 */
#include "reports/comparereport.h"
#include "results/compareresults.h"
#include "results/filenames.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace zumvo;

namespace {

const QByteArray kTitle = "Brellix Dadarav Ziziruv Rezidaro Version 1.0.0 Report";

CompareValues found(std::int64_t count, std::int64_t words, std::int64_t titleCount,
                    std::int64_t titleWords)
{
    CompareValues v;
    v.analysis = {};
    v.dadaravCounts[Count] = count;
    v.dadaravCounts[Title] = titleCount;
    // Title characters are five per title hit, so row a (one hit) shows 5 in the chars column and
    // in JSON.
    v.dadaravChars[Title] = titleCount * 5;
    v.categoryWords[Title] = titleWords;
    v.documentWords = words;
    return v;
}

// Two found rows, a path with a comma and a quote, and a vanished file.
CompareResults results(int columnShowAlso)
{
    AnalysisSettings s;
    // Only the Title category is collected, so Title is the one category column in every report.
    s.Collect.fill(0);
    s.Collect[Title] = 1;
    // With 0 no extra column is added; 1 adds the chars column and 2 adds two fields per row, as
    // the CSV checks below show.
    s.ColumnShowAlso = columnShowAlso;
    CompareResults r;
    r.setColumns(s);
    r.setFiles({QStringLiteral("a.html"), QStringLiteral("shop, \"new\".html"),
                QStringLiteral("gone.html")});
    // Row a: 3 hits in 150 words and 4 Title words give 3/150 = 02.00% and 3/4 = 75.00%, the two
    // figures of its Percent cell.
    r.FillCompareRow(0, found(3, 150, 1, 4));
    // Row b: 12/1200 = 01.00% and 12/9 = 133.33%; the shown percent is not capped at 100.
    r.FillCompareRow(1, found(12, 1200, 0, 9));
    // Empty values give the row "0 / 0 (0)" and 00.00%(00.00%), with zero words producing no
    // error.
    r.FillCompareRow(2, CompareValues{});
    return r;
}

} // namespace

TEST(CompareReport, TextReportLineForLine)
{
    const CompareResults r = results(0);
    const QByteArray report =
        buildReport(ReportFormat::Text, compareReport(r, QStringLiteral("shoes"), 0));
    // Each column is as wide as its widest cell or header, e.g. 16 for the quoted name and 13 for
    // "12 / 1200 (9)"; separator lines end with "| " and table rows with "|".
    EXPECT_EQ(report.toStdString(),
              (kTitle + "\r\n"
                        "\r\n"
                        "Dadarav = shoes\r\n"
                        "\r\n"
                        "----------------|-------------|---------------|-----| \r\n"
                        "File name       |Count        |Percent        |Title|\r\n"
                        "----------------|-------------|---------------|-----| \r\n"
                        "a.html          |3 / 150 (4)  |02.00%(75.00%) |1    |\r\n"
                        "shop, \"new\".html|12 / 1200 (9)|01.00%(133.33%)|0    |\r\n"
                        "gone.html       |0 / 0 (0)    |00.00%(00.00%) |0    |\r\n"
                        "----------------|-------------|---------------|-----| \r\n")
                  .toStdString());
}

TEST(CompareReport, CsvSplitsCountAndQuotesOnlyWhatNeedsIt)
{
    const CompareResults plain = results(0);
    // CSV splits the text report's "3 / 150 (4)" into Count 3 and total cnt "150 (4)". Only the
    // name with a comma and quotes is quoted, and its quotes are doubled.
    EXPECT_EQ(buildReport(ReportFormat::Csv, compareReport(plain, QString(), 0)),
              "File name,Count,total cnt,Percent,Title,\r\n"
              "a.html,3,150 (4),02.00%(75.00%),1,\r\n"
              "\"shop, \"\"new\"\".html\",12,1200 (9),01.00%(133.33%),0,\r\n"
              "gone.html,0,0 (0),00.00%(00.00%),0,\r\n"
              "\r\n"
              "Dadarav = \r\n" +
                  kTitle + "\r\n");

    const CompareResults chars = results(1);
    const QByteArray csv = buildReport(ReportFormat::Csv, compareReport(chars, "a, b", 1));
    const QList<QByteArray> lines = csv.split('\n');
    EXPECT_EQ(lines[0], "File name,Count,total cnt,Percent,Title,chars,\r");
    // The chars field is 5, one title hit × 5.
    EXPECT_EQ(lines[1], "a.html,3,150 (4),02.00%(75.00%),1,5,\r");
    EXPECT_EQ(lines[3], "gone.html,0,0 (0),00.00%(00.00%),0,0,\r");
    EXPECT_EQ(lines[5], "Dadarav = a, b\r") << "the keyword line is not a field";
}

TEST(CompareReport, JsonHasTypedRowsAndKeepsNameBytes)
{
    CompareResults r = results(0);
    // Inserting at row 0 shifts the other rows down, so the JSON holds four rows and the vanished
    // file is rows[3].
    r.insertRow(0, fileNameText("caf\xe9.html")); // a name that is not UTF-8, not compared
    const QByteArray json =
        buildReport(ReportFormat::Json, compareReport(r, QStringLiteral("shoes"), 0));
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << json.constData();
    const QJsonArray rows = doc[QLatin1String("rows")].toArray();
    ASSERT_EQ(rows.size(), 4);

    const QJsonObject latin = rows[0].toObject();
    EXPECT_EQ(latin[QLatin1String("file")].toString(), QStringLiteral("caf\uFFFD.html"));
    // fileBytes carries the name's raw bytes in hex, because file holds only the lossy text.
    EXPECT_EQ(latin[QLatin1String("fileBytes")].toString(), QStringLiteral("636166e92e68746d6c"));
    EXPECT_FALSE(latin[QLatin1String("compared")].toBool());

    const QJsonObject a = rows[1].toObject();
    EXPECT_EQ(a[QLatin1String("count")].toInteger(), 3);
    EXPECT_EQ(a[QLatin1String("documentWords")].toInteger(), 150);
    EXPECT_EQ(a[QLatin1String("shownCategoryWords")].toInteger(), 4);
    EXPECT_DOUBLE_EQ(a[QLatin1String("percent")].toDouble(), 2.0);
    EXPECT_DOUBLE_EQ(a[QLatin1String("shownPercent")].toDouble(), 75.0);
    EXPECT_TRUE(a[QLatin1String("failure")].isNull());
    const QJsonObject title = a[QLatin1String("categories")][QLatin1String("title")].toObject();
    EXPECT_EQ(title[QLatin1String("characters")].toInteger(), 5);
    // All ten categories are written even though only Title is collected.
    EXPECT_EQ(a[QLatin1String("categories")].toObject().size(), 10); // shown or not
    EXPECT_EQ(rows[3][QLatin1String("failure")].toString(), QStringLiteral("noFileName"));

    // A sink that refuses stops the report.
    int pieces = 0;
    EXPECT_FALSE(writeReport(ReportFormat::Json, compareReport(r, QString(), 0),
                             [&pieces](const QByteArray &) { return ++pieces > 5; }));
    EXPECT_EQ(pieces, 1);
}

TEST(CompareReport, ACancelledComparisonSaysSoAndLeavesTheRowsNotReachedEmpty)
{
    CompareResults r = results(0);
    // Rows 1 and 2 lose their values, while row 0 keeps its own.
    r.markNotReached(1);
    const PageReport report = compareReport(r, QStringLiteral("shoes"), 0);
    const QByteArray cancelled =
        "Dadarav = shoes\r\nComparison cancelled: the files without counts were not compared.\r\n";
    // Not-reached rows have every value cell blank, and the column widths shrink to the remaining
    // values, e.g. 11 for "3 / 150 (4)".
    EXPECT_EQ(buildReport(ReportFormat::Text, report).toStdString(),
              (kTitle +
               "\r\n"
               "\r\n" +
               cancelled +
               "\r\n"
               "----------------|-----------|--------------|-----| \r\n"
               "File name       |Count      |Percent       |Title|\r\n"
               "----------------|-----------|--------------|-----| \r\n"
               "a.html          |3 / 150 (4)|02.00%(75.00%)|1    |\r\n"
               "shop, \"new\".html|           |              |     |\r\n"
               "gone.html       |           |              |     |\r\n"
               "----------------|-----------|--------------|-----| \r\n")
                  .toStdString());
    // In CSV the cancellation line comes after the rows and the blank line, just before the title.
    const QByteArray csv = "File name,Count,total cnt,Percent,Title,\r\n"
                           "a.html,3,150 (4),02.00%(75.00%),1,\r\n"
                           "\"shop, \"\"new\"\".html\",,,,,\r\n"
                           "gone.html,,,,,\r\n"
                           "\r\n" +
                           cancelled + kTitle + "\r\n";
    EXPECT_EQ(buildReport(ReportFormat::Csv, report).toStdString(), csv.toStdString());
    CompareResults shares = results(2);
    shares.markNotReached(2);
    // With option 2 the header has two more fields, and a not-reached row still fills every one of
    // them with nothing.
    EXPECT_TRUE(buildReport(ReportFormat::Csv, compareReport(shares, QString(), 2))
                    .contains("\r\ngone.html,,,,,,,\r\n"))
        << "as many fields as the header, all empty";
    const QByteArray json = buildReport(ReportFormat::Json, report);
    EXPECT_TRUE(json.contains("\"keywords\":\"shoes\",\"cancelled\":true,")) << json.constData();
    const QJsonArray rows = QJsonDocument::fromJson(json)[QLatin1String("rows")].toArray();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0][QLatin1String("compared")].toBool());
    EXPECT_FALSE(rows[1][QLatin1String("compared")].toBool());
    // A row that was not reached still has a count, 0, next to compared false.
    EXPECT_EQ(rows[1][QLatin1String("count")].toInteger(), 0);

    EXPECT_FALSE(buildReport(ReportFormat::Json, compareReport(results(0), QString(), 0))
                     .contains("cancelled"))
        << "only a cancelled comparison says so";
}
