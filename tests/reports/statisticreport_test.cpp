/*
 * Checks the statistic report writers against exact output: the padded text table, the CSV header
 * and rows at each showAlso level, the report format chosen from a path's extension, saving and
 * raw writing of report files, and streaming a large table in pieces. Every table comes from
 * tableOf, whose cell and number callbacks answer from the rows and per-row number maps given to
 * it. A test therefore states the texts a row shows and, separately, the counts behind them.
 * Reports use CRLF line ends throughout, which the expected strings and the lines helper follow.
 * File tests run in a QTemporaryDir and check what it holds afterwards.
 */
#include "engine/analysissettings.h"
#include "reports/statisticreport.h"
#include "results/bytestext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <sys/resource.h>

using namespace zumvo;

namespace {

// Cells by column: the texts a row shows, and the numbers of those that have counts.
using RowNumbers = std::map<int, CellNumber>;

// Builds a ReportTable whose contents are reached only through callbacks. rowCount is the number
// of rows given. cell converts the row's text to bytes in the caller's scratch string and returns
// a view into it, so a view lasts only until scratch is next written. cell indexes rows and
// columns without checks, so r must stay below rowCount and c within that row.
ReportTable tableOf(std::vector<int> slotList, QStringList headers, std::vector<QStringList> rows,
                    std::vector<RowNumbers> numbers = {})
{
    ReportTable t;
    // A row past the end of numbers, or a column absent from its map, gives nullopt; this is how a
    // row that shows texts but has no counts is modelled.
    t.number = [numbers = std::move(numbers)](int r, int c) -> std::optional<CellNumber> {
        if (static_cast<std::size_t>(r) >= numbers.size())
            return std::nullopt;
        const RowNumbers &row = numbers[static_cast<std::size_t>(r)];
        const auto it = row.find(c);
        return it == row.end() ? std::nullopt : std::optional<CellNumber>(it->second);
    };
    t.columnSlots = std::move(slotList);
    t.headers = std::move(headers);
    t.rowCount = static_cast<int>(rows.size());
    t.cell = [rows = std::move(rows)](int r, int c, std::string &scratch) {
        scratch = bytesFromText(rows[static_cast<std::size_t>(r)][c]).toStdString();
        return std::string_view(scratch);
    };
    return t;
}

// The title heads a text report and closes a CSV report, after an empty line.
const QString kTitle = QStringLiteral("Brellix Dadarav Ziziruv Rezidaro Version 1.0.0 Report");

// Because every line ends with CRLF, the list ends with an empty string, and value() past the end
// also gives an empty string.
QStringList lines(const QByteArray &report)
{
    return QString::fromUtf8(report).split(QStringLiteral("\r\n"));
}

} // namespace

TEST(StatisticReport, TextReportLayout)
{
    // Widths come from the longest cell or header of each column, counted in characters.
    // 'keyworddensity' makes column 0 fourteen wide, so the four-character 'café', five bytes in
    // UTF-8, gets ten spaces. 'Count' yields to the six-character '3 / 57', and 'Percent' at seven
    // is wider than every percentage.
    const auto table = tableOf(
        {Word, Count, Percent},
        {QStringLiteral("Word"), QStringLiteral("Count"), QStringLiteral("Percent")},
        {{QStringLiteral("keyworddensity"), QStringLiteral("3 / 57"), QStringLiteral("05.26%")},
         {QStringLiteral("caf\u00e9"), QStringLiteral("1 / 57"), QStringLiteral("01.75%")}});
    const QByteArray report = buildTextReport(kTitle, QStringLiteral("/tmp/page.html"),
                                              QStringLiteral("\r\nDetails\r\n"), table);
    // Rule lines end in '| ' with a trailing space, while header and data lines end in '|'. The
    // head text follows the file name line as given, and one blank line separates it from the
    // table.
    const QByteArray expected = "Brellix Dadarav Ziziruv Rezidaro Version 1.0.0 Report\r\n"
                                "\r\n"
                                "File name = /tmp/page.html\r\n"
                                "\r\n"
                                "Details\r\n"
                                "\r\n"
                                "--------------|------|-------| \r\n"
                                "Word          |Count |Percent|\r\n"
                                "--------------|------|-------| \r\n"
                                "keyworddensity|3 / 57|05.26% |\r\n"
                                "caf\xC3\xA9          |1 / 57|01.75% |\r\n"
                                "--------------|------|-------| \r\n";
    EXPECT_EQ(report, expected) << "a long word widens column 0; widths count characters";
}

TEST(StatisticReport, EmptyListGivesHeaderWidths)
{
    const auto table =
        tableOf({Word, Count}, {QStringLiteral("Word"), QStringLiteral("Count")}, {});
    // With no rows, each column is as wide as its header, 4 and 5 here, and the closing rule comes
    // straight after the heading rule.
    EXPECT_EQ(buildTableText(table), QByteArray("----|-----| \r\n"
                                                "Word|Count|\r\n"
                                                "----|-----| \r\n"
                                                "----|-----| \r\n"));
}

TEST(StatisticReport, WideCellsHaveNoLimit)
{
    // A 300-character word must not be cut. l[1] is the header padded to 300 plus its '|', 301
    // characters. l[3], the first data row after rule, header and rule, is the whole word.
    const QString word(300, QLatin1Char('w'));
    const auto table = tableOf({Word}, {QStringLiteral("Word")}, {{word}});
    const QStringList l = QString::fromUtf8(buildTableText(table)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(l[1].size(), 301);
    EXPECT_EQ(l[3], word + QLatin1Char('|'));
}

TEST(StatisticReport, CsvHeaderWithEveryColumn)
{
    // names gives one header per slot in slot order, so it has to keep pace with kSlotCount; every
    // slot goes in as a column of an empty table.
    std::vector<int> all;
    QStringList headers;
    const char *names[] = {"Word",      "Count",   "Percent",     "Title", "Link Text",
                           "Header",    "Dadarav", "Description", "Body",  "Comment",
                           "Alternate", "Link",    "Custom"};
    for (int s = 0; s < kSlotCount; ++s) {
        all.push_back(s);
        headers.append(QLatin1String(names[s]));
    }
    const auto table = tableOf(all, headers, {});
    // At showAlso 0, only Count brings an extra field, 'total cnt'. Level 1 adds 'chars' after
    // each column from Title on, and level 2 adds 'cnt,total cnt' there instead. Every header line
    // ends with a comma.
    EXPECT_EQ(lines(buildCsvReport(kTitle, table, 0)).value(0),
              QStringLiteral("Word,Count,total cnt,Percent,Title,Link Text,Header,Dadarav,"
                             "Description,Body,Comment,Alternate,Link,Custom,"));
    EXPECT_EQ(lines(buildCsvReport(kTitle, table, 1)).value(0),
              QStringLiteral("Word,Count,total cnt,Percent,Title,chars,Link Text,chars,Header,"
                             "chars,Dadarav,chars,Description,chars,Body,chars,Comment,chars,"
                             "Alternate,chars,Link,chars,Custom,chars,"));
    EXPECT_TRUE(lines(buildCsvReport(kTitle, table, 2))
                    .value(0)
                    .startsWith(QStringLiteral("Word,Count,total cnt,Percent,Title,cnt,total cnt,"
                                               "Link Text,cnt,total cnt,")));
}

TEST(StatisticReport, CsvRowsSplitCellsByColumnShowAlso)
{
    const QStringList headers{QStringLiteral("Word"), QStringLiteral("Count"),
                              QStringLiteral("Percent"), QStringLiteral("Title"),
                              QStringLiteral("Body")};
    const std::vector<int> slotList{Word, Count, Percent, Title, Body};
    // The fields come from the cells' numbers, whatever their texts say; words and
    // percentages are the texts as shown.
    const auto count = [](std::int64_t n, std::int64_t total) { return CellNumber{n, total}; };
    // shown marks a Compare count that also has the word total of the shown categories; the CSV
    // writes that total in parentheses after the count's total, as '57 (40)' below.
    const auto shown = [](std::int64_t n, std::int64_t total, std::int64_t words) {
        CellNumber number{n, total};
        number.hasShownTotal = true;
        number.shownTotal = words;
        return number;
    };
    // Note the argument order: category(n, chars, total) becomes CellNumber{n, total, chars}.
    const auto category = [](std::int64_t n, std::int64_t chars, std::int64_t total) {
        return CellNumber{n, total, chars};
    };
    struct Case
    {
        int showAlso;
        QStringList row;
        RowNumbers numbers;
        const char *expected;
    };
    // Take the third case. At showAlso 2, a category gives its percentage and then n and total, so
    // Title's 1 of 5 becomes '20.00%,1,5', and Body's 0 of 0 reads '0.00%,0,0' although its text
    // is '0'. At level 1 a category gives n and chars, so '4 (20 ch)' becomes '4,20'. Count always
    // splits into its count and total, 3 and 57.
    const Case cases[] = {
        {0,
         {"seo", "3 / 57", "05.26%", "1", "2"},
         {{1, count(3, 57)}, {3, category(1, 3, 9)}, {4, category(2, 6, 9)}},
         "seo,3,57,05.26%,1,2,"},
        {1,
         {"seo", "3 / 57", "05.26%", "4 (20 ch)", "0"},
         {{1, count(3, 57)}, {3, category(4, 20, 9)}, {4, category(0, 0, 9)}},
         "seo,3,57,05.26%,4,20,0,0,"},
        {2,
         {"seo", "3 / 57", "05.26%", "20.00% (1 / 5)", "0"},
         {{1, count(3, 57)}, {3, category(1, 3, 5)}, {4, category(0, 0, 0)}},
         "seo,3,57,05.26%,20.00%,1,5,0.00%,0,0,"},
        // A Compare count also counts against the words of the shown categories.
        {0,
         {"a.html", "3 / 57 (40)", "05.26%(07.50%)", "1", "2"},
         {{1, shown(3, 57, 40)}, {3, category(1, 3, 9)}, {4, category(2, 6, 9)}},
         "a.html,3,57 (40),05.26%(07.50%),1,2,"},
        // A row without counts (a file never compared) reads as zero counts.
        {1, {"b.html", "", "", "", ""}, {}, "b.html,0,0,,0,0,0,0,"},
        {0,
         {"a,b \"q\"", "1 / 2", "50.00%", "1", "1"},
         {{1, count(1, 2)}, {3, category(1, 1, 1)}, {4, category(1, 1, 1)}},
         "\"a,b \"\"q\"\"\",1,2,50.00%,1,1,"},
        // Only ASCII blanks are trimmed: Unicode spaces belong to the word.
        {0,
         {" \u00a0abc\u3000\t", "1 / 2", " 50.00% ", "1", "1"},
         {{1, count(1, 2)}, {3, category(1, 1, 1)}, {4, category(1, 1, 1)}},
         "\u00a0abc\u3000,1,2,50.00%,1,1,"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        // Each case is a one-row table, so its row is the CSV's second line, right after the
        // header.
        const auto table = tableOf(slotList, headers, {c.row}, {c.numbers});
        const QStringList l = lines(buildCsvReport(kTitle, table, c.showAlso));
        EXPECT_EQ(l.value(1), QString::fromUtf8(c.expected));
    }
}

TEST(StatisticReport, CsvEndsWithEmptyLineAndTitle)
{
    const auto table = tableOf({Word}, {QStringLiteral("Word")}, {{QStringLiteral("seo")}});
    const QByteArray report = buildCsvReport(kTitle, table, 0);
    // A CSV report is the header, the rows, an empty line and the title, with every line ending in
    // CRLF and every field, header included, followed by a comma.
    EXPECT_EQ(report, "Word,\r\nseo,\r\n\r\n" + kTitle.toUtf8() + "\r\n");
}

TEST(StatisticReport, FormatByExtensionInEitherCase)
{
    // Only the last suffix counts, matched regardless of ASCII case. A directory named a.txt, a
    // trailing dot, an unknown suffix, or a .gz after .txt all give None. Characters that fold to
    // ASCII letters only under Unicode rules do not match.
    const std::pair<const char16_t *, ReportFormat> cases[] = {
        {u"/a/report.txt", ReportFormat::Text},
        {u"report.TXT", ReportFormat::Text},
        {u"report.Csv", ReportFormat::Csv},
        {u"report.csv", ReportFormat::Csv},
        {u"report.json", ReportFormat::Json},
        {u"report.JSON", ReportFormat::Json},
        {u"report", ReportFormat::None},
        {u"report.md", ReportFormat::None},
        {u"report.", ReportFormat::None},
        {u"/a.txt/report", ReportFormat::None},
        {u"archive.txt.gz", ReportFormat::None},
        {u"report.c\u017Fv", ReportFormat::None},  // a long s folds to 's' in Unicode only
        {u"report.\u0131son", ReportFormat::None}, // so does a dotless i to 'i'
    };
    for (const auto &[name, format] : cases)
        EXPECT_EQ(reportFormatForPath(QString::fromUtf16(name)), format)
            << QString::fromUtf16(name).toStdString();
}

TEST(StatisticReport, ANameWithoutAFormatIsRefusedAndTouchesNothing)
{
    // saveReport must refuse a name whose suffix chooses no format before touching the disk: no
    // new file appears, an existing one is unchanged, and each refusal gives the same error text.
    QTemporaryDir dir;
    const PageReport report{
        QStringLiteral("head\r\n"), kTitle, tableOf({Word}, {QStringLiteral("Word")}, {}), 0, {}};
    const QString kept = dir.filePath(QStringLiteral("kept.md"));
    {
        QFile f(kept);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("an older file");
    }
    for (const char *name : {"new.md", "kept.md", "no-extension"}) {
        SCOPED_TRACE(name);
        QString error;
        EXPECT_FALSE(saveReport(dir.filePath(QLatin1String(name)), QString(), report, &error));
        EXPECT_EQ(error, QStringLiteral("Its name does not end in .txt, .csv or .json, which "
                                        "choose the format of the report."));
    }
    // Listing hidden files as well shows that nothing else, hidden or not, was created beside the
    // kept file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("kept.md")});
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "an older file");

    QString error;
    // An upper-case .TXT suffix is accepted and writes the text report, which here starts with the
    // head text given first to the PageReport.
    ASSERT_TRUE(saveReport(dir.filePath(QStringLiteral("r.TXT")), QString(), report, &error));
    QFile text(dir.filePath(QStringLiteral("r.TXT")));
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_TRUE(text.readAll().startsWith("head\r\n")) << "the text report";
}

TEST(StatisticReport, FailedWriteKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.txt"));
    QString error;
    // Writes the first version of the file, which each failure below must leave untouched.
    ASSERT_TRUE(writeReportBytes(path, "old report", &error));

    // A write into a directory that does not exist fails and sets a non-empty error.
    EXPECT_FALSE(writeReportBytes(dir.filePath(QStringLiteral("missing/report.txt")), "x", &error));
    EXPECT_FALSE(error.isEmpty());

    // A file-size limit makes the write fail even for root; the limit's signal is ignored
    // so the write reports EFBIG instead.
    rlimit saved{};
    // Only the soft limit drops, to 64 bytes, while the hard limit stays, so the saved value can
    // be put back afterwards.
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = writeReportBytes(path, QByteArray(4096, 'n'), &error);
    // The limit and handler are restored before any expectation runs, so nothing else the process
    // writes is cut short.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);
    // The 4096-byte write has failed, and the file still holds its old ten bytes, so a failed
    // write leaves no truncated report in place.
    EXPECT_FALSE(written);
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("old report"));
}

TEST(StatisticReport, LargeReportsStreamInPiecesThatAddUp)
{
    std::vector<QStringList> rows;
    // 80000 rows make the output big enough to come in several pieces. The widest cells,
    // 'word79999' and '79999 / 9', are nine characters each, hence the nine-dash closing rule.
    for (int i = 0; i < 80000; ++i)
        rows.push_back({QStringLiteral("word%1").arg(i), QStringLiteral("%1 / 9").arg(i)});
    const auto table =
        tableOf({Word, Count}, {QStringLiteral("Word"), QStringLiteral("Count")}, std::move(rows));
    QByteArray streamed;
    int pieces = 0;
    // The sink gets each piece in order and returns true to go on; joined, the pieces must equal
    // the table built in one go.
    ASSERT_TRUE(writeTableText(table, [&](const QByteArray &piece) {
        streamed += piece;
        ++pieces;
        return true;
    }));
    EXPECT_GT(pieces, 1);
    EXPECT_EQ(streamed, buildTableText(table));
    EXPECT_TRUE(streamed.endsWith("\r\n---------|---------| \r\n"));

    int calls = 0;
    // This sink answers false to its first piece, since ++calls < 1 is 1 < 1, so writeTableText
    // returns false and never calls it again.
    EXPECT_FALSE(writeTableText(table, [&](const QByteArray &) { return ++calls < 1; }))
        << "a failed piece stops the report";
    EXPECT_EQ(calls, 1);
}
