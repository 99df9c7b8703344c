/*
 * Checks that U+FEFF stays an ordinary character wherever it appears in words, file names and
 * keywords. A statistics run over a small HTML page and a compare result set built from file names
 * carrying the mark are each written as text, CSV and JSON reports. The reports' bytes are then
 * searched for the mark-bearing strings, and the JSON is checked for any raw-byte member or
 * emptied word.
 */
#include "engine/wordrezidaro.h"
#include "reports/comparereport.h"
#include "reports/statisticreport.h"
#include "results/bytestext.h"
#include "results/compareresults.h"
#include "results/filenames.h"
#include "results/statisticresults.h"

#include <gtest/gtest.h>

using namespace zumvo;

namespace {

// The JSON writer is compact; Qt's JSON reader would drop a leading U+FEFF of a string itself,
// so the bytes are looked at.
QByteArray member(const char *name, const QByteArray &utf8)
{
    // Builds "name":"value" with no space around the colon, so contains() can match the writer's
    // output exactly.
    return '"' + QByteArray(name) + "\":\"" + utf8 + '"';
}

// U+FEFF, a character like any other inside a word or a name: at the start, at the end, alone.
const QByteArray kMark = "\xef\xbb\xbf";
// Three cases: the mark before a word, after it, and the mark as a whole word.
const QByteArray kTexts[] = {kMark + "dog", "dog" + kMark, kMark};

// A table line of the text report (padded, or as wide as its column) or CSV starts with t.
bool startsALine(const QByteArray &report, const QByteArray &t, const char *after)
{
    // The preceding newline anchors t at the start of a line, so t found in the middle of a longer
    // cell does not count.
    for (const char *c = after; *c; ++c)
        if (report.contains("\n" + t + *c))
            return true;
    return false;
}

} // namespace

TEST(ByteOrderMark, StatisticsWordsKeepItInTheListAndEveryReport)
{
    AnalysisSettings settings;
    // A minimum length of zero lets the mark on its own count as a word.
    settings.MinWordLength = 0;
    CWordRezidaro rezidaro;
    QByteArray page = "<html><body>cat";
    for (const QByteArray &t : kTexts)
        page += ' ' + t;
    page += "</body></html>";
    // Each text is separated by a space, so the body holds "cat" plus the three mark-bearing
    // words.
    ASSERT_TRUE(rezidaro.AnalyzeBytes(page.toStdString(), AnalysisMode::Statistics, settings));
    StatisticResults results;
    results.setColumns(settings);
    results.build(rezidaro, settings, true, QStringLiteral("Total words"),
                  QStringLiteral("Total chars"));
    results.sort(0, true);

    QStringList listed;
    for (int r = 0; r < results.wordRowCount(); ++r)
        listed << results.cell(r, 0);
    const PageReport report = statisticReport(results, QStringLiteral("page.html"), 0);
    const QByteArray text = buildReport(ReportFormat::Text, report);
    const QByteArray csv = buildReport(ReportFormat::Csv, report);
    const QByteArray json = buildReport(ReportFormat::Json, report);
    for (const QByteArray &t : kTexts) {
        SCOPED_TRACE(t.toHex().constData());
        // The listed cell must equal the text decoded from the same bytes.
        EXPECT_TRUE(listed.contains(textFromBytes(t.toStdString())));
        EXPECT_TRUE(startsALine(text, t, " |"));
        EXPECT_TRUE(startsALine(csv, t, ","));
        EXPECT_TRUE(json.contains(member("word", t))) << json.constData();
    }
    // Members named with a Bytes suffix carry the raw bytes of text that is not UTF-8 (fileBytes
    // in the compare report tests), so none may appear when the mark is encoded normally.
    EXPECT_FALSE(json.contains("Bytes\"")) << "well-formed UTF-8 has no stray byte";
    EXPECT_FALSE(json.contains("\"word\":\"\"")) << "no word became empty";
}

TEST(ByteOrderMark, CompareNamesAndKeywordsKeepItInEveryReport)
{
    AnalysisSettings settings;
    CompareResults results;
    results.setColumns(settings);
    QStringList names;
    for (const QByteArray &t : kTexts)
        names << fileNameText(t.toStdString() + ".html") << fileNameText(t.toStdString());
    results.setFiles(names);
    const QString keywords = textFromBytes((kMark + "apple").toStdString());
    const PageReport report = compareReport(results, keywords, 0);

    const QByteArray text = buildReport(ReportFormat::Text, report);
    const QByteArray csv = buildReport(ReportFormat::Csv, report);
    // The keyword line keeps the mark and ends with CRLF in both formats.
    EXPECT_TRUE(text.contains("Dadarav = " + kMark + "apple\r\n"));
    EXPECT_TRUE(csv.contains("Dadarav = " + kMark + "apple\r\n"));
    for (const QString &name : names) {
        const QByteArray bytes = QByteArray::fromStdString(fileNameBytes(name));
        EXPECT_TRUE(startsALine(text, bytes, " |")) << bytes.toHex().constData();
        EXPECT_TRUE(startsALine(csv, bytes, ",")) << bytes.toHex().constData();
    }

    const QByteArray json = buildReport(ReportFormat::Json, report);
    EXPECT_TRUE(json.contains(member("keywords", kMark + "apple")));
    for (const QString &name : names) {
        const QByteArray bytes = QByteArray::fromStdString(fileNameBytes(name));
        EXPECT_TRUE(json.contains(member("file", bytes))) << bytes.toHex().constData();
        // Each name must also be the first cell of its row's cells array.
        EXPECT_TRUE(json.contains("\"cells\":[\"" + bytes + '"')) << bytes.toHex().constData();
    }
    EXPECT_FALSE(json.contains("Bytes\"")) << json.constData();
}
