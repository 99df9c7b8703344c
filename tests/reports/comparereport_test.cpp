#include "reports/comparereport.h"
#include "results/compareresults.h"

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
    v.dadaravChars[Title] = titleCount * 5;
    v.categoryWords[Title] = titleWords;
    v.documentWords = words;
    return v;
}

// Two found rows, a path with a comma and a quote, and a vanished file.
CompareResults results(int columnShowAlso)
{
    AnalysisSettings s;
    s.Collect.fill(0);
    s.Collect[Title] = 1;
    s.ColumnShowAlso = columnShowAlso;
    CompareResults r;
    r.setColumns(s);
    r.setFiles({QStringLiteral("a.html"), QStringLiteral("shop, \"new\".html"),
                QStringLiteral("gone.html")});
    r.FillCompareRow(0, found(3, 150, 1, 4));
    r.FillCompareRow(1, found(12, 1200, 0, 9));
    r.FillCompareRow(2, CompareValues{});
    return r;
}

} // namespace

TEST(CompareReport, TextReportLineForLine)
{
    const CompareResults r = results(0);
    const QByteArray report =
        buildReport(ReportFormat::Text, compareReport(r, QStringLiteral("shoes"), 0));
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
    EXPECT_EQ(lines[1], "a.html,3,150 (4),02.00%(75.00%),1,5,\r");
    EXPECT_EQ(lines[3], "gone.html,0,0 (0),00.00%(00.00%),0,0,\r");
    EXPECT_EQ(lines[5], "Dadarav = a, b\r") << "the keyword line is not a field";
}
