/*
 * Tests the comparison results table and the runner that feeds it. CompareResults takes its
 * columns from AnalysisSettings through setColumns and its file list through setFiles. Rows are
 * filled through FillCompareRow from CompareValues, which come from compareValues or
 * CompareRunner::compareFile, and cells are read back as texts or as typed CellNumbers. Sorting,
 * moving, inserting and removing must keep each row's texts with it, and a cancelled comparison
 * marks the rows it did not reach. The runner tests check that any number of workers delivers rows
 * in list order, equal to a sequential run, and that cancelling stops delivery.
 */
#include "engine/wordrezidaro.h"
#include "results/compareresults.h"
#include "results/comparerun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <atomic>

using namespace zumvo;

namespace {

// The row's cell texts, with the file name first.
QStringList texts(const CompareResults &r, int row)
{
    return r.row(row).texts;
}

// One file's row as the page fills it after a sequential comparison.
CompareValues compareBytes(const std::string &html, const std::string &keywords, AnalysisMode mode,
                           AnalysisSettings &settings)
{
    CWordRezidaro rezidaro;
    rezidaro.SetDadaravs(keywords);
    const AnalysisResult result = rezidaro.AnalyzeBytes(html, mode, settings);
    // compareValues reads from both the analyser, which still holds the keywords set above, and
    // the result it produced.
    return compareValues(rezidaro, result);
}

// For "shoes boots" in any mode, the title holds 2 hits and the body 3, so the count cell reads 5;
// the heading and comment hits fall outside the default columns.
constexpr char kShoes[] = "<html><head><title>Shoes and boots</title></head>\n"
                          "<body><h1>Shoes</h1><p>Buy shoes and boots here. Shoes!</p>\n"
                          "<!-- shoes in a comment --></body></html>\n";

} // namespace

TEST(CompareCells, CountAndPercentFormats)
{
    struct Case
    {
        std::int64_t count, documentWords, shownWords;
        const char *countText, *percentText;
    };
    // Worked example: 3 of 150 words is 2.00% and 3 of the 120 shown words is 2.50%. A zero total
    // gives 00.00% rather than a division by zero.
    const Case cases[] = {
        {3, 150, 120, "3 / 150 (120)", "02.00%(02.50%)"}, // the worked example
        {0, 0, 0, "0 / 0 (0)", "00.00%(00.00%)"},         // a missing file
        {2, 40, 0, "2 / 40 (0)", "05.00%(00.00%)"},       // no words in the shown columns
        // Kept in single precision: the double value would print 69.70%.
        {1074, 1541, 1541, "1074 / 1541 (1541)", "69.69%(69.69%)"},
        {5, 5, 5, "5 / 5 (5)", "100.00%(100.00%)"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(formatCompareCount(c.count, c.documentWords, c.shownWords), c.countText);
        EXPECT_EQ(formatComparePercent(c.count, c.documentWords, c.shownWords), c.percentText);
        // As numbers they print as the cell.
        const ComparePercents p = comparePercents(c.count, c.documentWords, c.shownWords);
        // %05.2f pads to five characters, so 2.0 prints as 02.00, while 100.0 needs six and prints
        // unpadded.
        EXPECT_EQ(QString::asprintf("%05.2f%%(%05.2f%%)", p.document, p.shown), c.percentText);
    }
}

TEST(CompareColumns, TableAndFillWidths)
{
    AnalysisSettings s;
    CompareResults r;
    r.setColumns(s);
    std::vector<int> headers;
    for (const ColumnInfo &c : r.columns())
        headers.push_back(c.headerId);
    // Title, MetaDadarav, Description and Body are collected by default.
    EXPECT_EQ(headers, (std::vector<int>{140, 141, 142, 143, 146, 147, 148}));
    EXPECT_EQ(r.columns().front().defaultWidth, 250);

    // With every category switched off, only the three fixed columns remain, so seven columns
    // shrink to three.
    s.Collect.fill(0);
    r.setColumns(s);
    EXPECT_EQ(r.columnCount(), 3); // File name, Count, Percent stay

    // compareColumns takes no settings and lists every column, indexed by the column enums such as
    // Count and Word.
    const auto &all = compareColumns();
    EXPECT_EQ(compareFillWidth(all[Count], s), -1); // ColumnShowAlso off
    // compareFillWidth returns -1 for no fixed width. It gives a width only with ColumnShowAlso on
    // and AutoSizeColumns off, and even then gives none here for Word or Percent.
    s.ColumnShowAlso = 1;
    s.AutoSizeColumns = 0;
    EXPECT_EQ(compareFillWidth(all[Count], s), 90);
    EXPECT_EQ(compareFillWidth(all[Description], s), 110);
    EXPECT_EQ(compareFillWidth(all[Word], s), -1);
    EXPECT_EQ(compareFillWidth(all[Percent], s), -1);
    s.AutoSizeColumns = 1;
    EXPECT_EQ(compareFillWidth(all[Count], s), -1);
}

TEST(CompareResults, RowCellsFromAnalysis)
{
    AnalysisSettings s; // case-insensitive; Title, MetaDadarav, Description, Body shown
    CompareResults r;
    r.setColumns(s);
    // gone.html is only a name in the list; row 1 is later filled from a path that does not exist.
    r.setFiles({QStringLiteral("a.html"), QStringLiteral("gone.html"), QStringLiteral("c.html")});
    EXPECT_EQ(texts(r, 0), (QStringList{"a.html", "", "", "", "", "", ""})); // not compared yet

    // Two keywords in "any" mode: one count, the sum of both.
    const CompareValues v = compareBytes(kShoes, "shoes boots", AnalysisMode::AnyDadarav, s);
    ASSERT_TRUE(v.analysis.ok());
    // Row 0 now holds texts formatted from v under the current columns.
    r.FillCompareRow(0, v);
    // Title 3 words, heading 1 and comment 4 (neither collected), body 6.
    const std::int64_t shown = v.categoryWords[Title] + v.categoryWords[Body];
    EXPECT_EQ(shown, 9);
    EXPECT_EQ(r.row(0).shownWords, shown);
    // dadaravCounts[Count] totals the hits of the collected categories only: 2 in the title plus 3
    // in the body gives 5.
    const std::int64_t count = v.dadaravCounts[Count];
    EXPECT_EQ(count, v.dadaravCounts[Title] + v.dadaravCounts[Body]);
    // Column 1 is the count cell and column 2 the percent cell; columns 3 and 6 are Title and
    // Body.
    EXPECT_EQ(r.cell(0, 1), formatCompareCount(count, v.documentWords, shown));
    EXPECT_EQ(r.cell(0, 1), QStringLiteral("5 / %1 (%2)").arg(v.documentWords).arg(shown));
    EXPECT_EQ(r.cell(0, 3), "2"); // title: Shoes, boots
    EXPECT_EQ(r.cell(0, 6), "3"); // body: shoes, boots, Shoes

    // A missing file and an empty keyword text: all-zero rows.
    CWordRezidaro rezidaro;
    r.FillCompareRow(1, CompareRunner::compareFile(rezidaro, "/nonexistent/gone.html", "shoes",
                                                   AnalysisMode::AnyDadarav, s));
    r.FillCompareRow(2, compareBytes(kShoes, "", AnalysisMode::AnyDadarav, s));
    // mid(1) skips the file name so both rows can share one expected list; both failure kinds fill
    // their rows with zeros.
    for (int row : {1, 2})
        EXPECT_EQ(texts(r, row).mid(1),
                  (QStringList{"0 / 0 (0)", "00.00%(00.00%)", "0", "0", "0", "0"}));
    // Each row keeps its analysis failure, so a missing file can be told from an empty keyword
    // text.
    EXPECT_EQ(r.row(1).values.analysis.failure, AnalysisFailure::Missing);
    EXPECT_EQ(r.row(2).values.analysis.failure, AnalysisFailure::NoDadaravs);

    // Characters and percent-of-column forms, formatted again when the columns change.
    s.ColumnShowAlso = 1;
    r.setColumns(s);
    // ColumnShowAlso 1 appends the characters of the hits: the title's Shoes and boots make 5 + 5
    // = 10.
    EXPECT_EQ(r.cell(0, 3), "2 (10 ch)");
    // A row with no hits keeps the plain 0.
    EXPECT_EQ(r.cell(1, 3), "0");
    s.ColumnShowAlso = 2;
    r.setColumns(s);
    // ColumnShowAlso 2 shows hits as a share of the column's words: 2 of the title's 3 words is
    // 66.67%.
    EXPECT_EQ(r.cell(0, 3), "66.67% (2 / 3)");
    // The file name column stays the bare name in every mode.
    EXPECT_EQ(r.cell(0, 0), "a.html");

    // The typed numbers say what the cells show; a row never compared has none.
    const CellNumber n = *r.cellNumber(0, 1);
    EXPECT_EQ(formatCompareCount(n.count, n.total, n.shownTotal), r.cell(0, 1));
    EXPECT_TRUE(n.hasShownTotal);
    const CellNumber percent = *r.cellNumber(0, 2);
    EXPECT_EQ(percent.percent, r.row(0).percents().document);
    EXPECT_EQ(percent.shownPercent, r.row(0).percents().shown);
    const CellNumber title = *r.cellNumber(0, 3);
    // Rebuilding the title cell from its count, characters and total gives back the same text.
    EXPECT_EQ(formatCategoryCell(2, title.count, title.characters, title.total), r.cell(0, 3));
    EXPECT_FALSE(r.cellNumber(0, 0)) << "a file name has no number";
    // A freshly inserted row has never been compared, so its count cell has no number.
    r.insertRow(3, QStringLiteral("new.html"));
    EXPECT_FALSE(r.cellNumber(3, 1));

    // A changed file's mark lasts until its row is filled again; a cancel dims the rest.
    r.setChanged(0, true);
    EXPECT_TRUE(r.rowFlags(0).changed);
    r.FillCompareRow(0, v);
    EXPECT_FALSE(r.rowFlags(0).changed);
    r.setChanged(2, true);
    // markNotReached(2) dims the rows from 2 onward and clears row 2's changed mark; row 1, before
    // it, keeps its state.
    r.markNotReached(2);
    EXPECT_FALSE(r.rowFlags(2).changed);
    EXPECT_TRUE(r.rowFlags(2).dimmed);
    EXPECT_FALSE(r.rowFlags(1).dimmed);
}

TEST(CompareResults, SortMoveInsertRemove)
{
    AnalysisSettings s;
    // With no categories, the columns are file name, count and percent.
    s.Collect.fill(0);
    CompareResults r;
    r.setColumns(s);
    r.setFiles({"b", "a", "c", "d"});
    // documentWords of 100 and no shown words make each count cell read "N / 100 (0)".
    const auto values = [](std::int64_t count) {
        CompareValues v;
        v.analysis = {};
        v.dadaravCounts[Count] = count;
        v.documentWords = 100;
        return v;
    };
    r.FillCompareRow(0, values(2));
    r.FillCompareRow(1, values(10));
    r.FillCompareRow(2, values(0));
    r.FillCompareRow(3, values(7));
    // sort returns the new order as old row indices. By count descending: 10 (row 1), 7 (row 3), 2
    // (row 0), 0 (row 2).
    EXPECT_EQ(r.sort(1, false), (std::vector<int>{1, 3, 0, 2}));
    EXPECT_EQ(r.fileNames(), (QStringList{"a", "d", "b", "c"}));
    // Column 0 sorts by file name.
    r.sort(0, true);
    EXPECT_EQ(r.fileNames(), (QStringList{"a", "b", "c", "d"}));

    // moveRow(0, 3) takes the first row out and puts it last, shifting the others up.
    r.moveRow(0, 3);
    EXPECT_EQ(r.fileNames(), (QStringList{"b", "c", "d", "a"}));
    EXPECT_EQ(r.cell(3, 1), "10 / 100 (0)"); // a row carries its texts
    r.insertRow(0, "new");
    // After the insert at 0 the list is new, b, c, d, a, so removing row 2 drops c.
    r.removeRow(2);
    EXPECT_EQ(r.fileNames(), (QStringList{"new", "b", "d", "a"}));
    // The returned order covers every row, including the new one that was never compared.
    EXPECT_TRUE(r.sort(1, false).size() == 4);
}

TEST(CompareResults, ACancelledComparisonDropsTheCountsOfTheRowsItDidNotReach)
{
    AnalysisSettings s;
    s.Collect.fill(0);
    CompareResults r;
    r.setColumns(s);
    r.setFiles({"a", "b", "c", "d", "e"});
    const auto values = [](std::int64_t count) {
        CompareValues v;
        v.analysis = {};
        v.dadaravCounts[Count] = count;
        v.documentWords = 100;
        return v;
    };
    // A comparison for two keywords, then one for one of them, cancelled after two rows.
    for (int row = 0; row < 5; ++row)
        r.FillCompareRow(row, values(20 + row));
    EXPECT_FALSE(r.cancelled());
    r.FillCompareRow(0, values(1));
    r.FillCompareRow(1, values(9));
    // The run stops at row 2: rows 2 to 4 lose their filled state, their texts and their values.
    r.markNotReached(2);
    EXPECT_TRUE(r.cancelled());
    for (int row = 2; row < 5; ++row) {
        EXPECT_FALSE(r.row(row).filled);
        EXPECT_TRUE(r.row(row).notReached);
        EXPECT_EQ(r.cell(row, 1), QString()) << "no count of the earlier comparison";
        EXPECT_EQ(r.row(row).values, CompareValues{});
    }
    // Only the compared rows are sorted; the others follow in their order.
    EXPECT_EQ(r.sort(1, false), (std::vector<int>{1, 0, 2, 3, 4}));
    EXPECT_EQ(r.fileNames(), (QStringList{"b", "a", "c", "d", "e"}));
    // Sorting by name descending changes nothing: only a and b are ordered, and b already precedes
    // a.
    r.sort(0, false);
    EXPECT_EQ(r.fileNames(), (QStringList{"b", "a", "c", "d", "e"}));
    // The list becomes e, b, a, c, d. Sorting ascending puts a (1) and b (9) first, then the
    // unreached e, c and d in their current order.
    r.moveRow(4, 0);
    r.sort(1, true);
    EXPECT_EQ(r.fileNames(), (QStringList{"a", "b", "e", "c", "d"}));

    // Filled again, or gone, the rows no longer make the list a cancelled one.
    r.FillCompareRow(2, values(3));
    EXPECT_FALSE(r.row(2).notReached);
    EXPECT_EQ(r.cell(2, 1), QStringLiteral("3 / 100 (0)"));
    // Rows 3 and 4 are still not reached, so the list stays cancelled until both are removed.
    EXPECT_TRUE(r.cancelled());
    r.removeRow(4);
    r.removeRow(3);
    EXPECT_FALSE(r.cancelled());
}

namespace {

// A folder of pages of every kind the list may hold.
struct PageFolder
{
    QTemporaryDir dir;
    std::vector<std::string> files;

    // Writes 40 pages whose size and keyword density grow with i, an empty file for each i ending
    // in 3, and a binary file for each i ending in 5. It then adds a path never written and the
    // folder itself: 50 entries in all.
    PageFolder()
    {
        const auto write = [this](const QString &name, const QByteArray &bytes) {
            QFile f(dir.filePath(name));
            EXPECT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            // Paths are kept in the local 8-bit encoding, the form the runner's file list holds.
            files.push_back(QFile::encodeName(f.fileName()).toStdString());
        };
        for (int i = 0; i < 40; ++i) {
            QByteArray page =
                "<html><head><title>Page " + QByteArray::number(i) + " shoes</title></head><body>";
            // Page i has i*7 filler units, and every (i%5+2)th is "shoes". For i = 1 that is units
            // 0, 3 and 6, while page 0 has only its title.
            for (int w = 0; w < i * 7; ++w)
                page += (w % (i % 5 + 2) == 0) ? "shoes " : "other words here ";
            write(QStringLiteral("page %1.html").arg(i), page + "</body></html>");
            if (i % 10 == 3)
                write(QStringLiteral("empty%1.html").arg(i), {});
            if (i % 10 == 5)
                write(QStringLiteral("binary%1.bin").arg(i),
                      QByteArray("\x00\x01shoes\xff\xfe\x1a shoes", 15));
        }
        files.push_back(QFile::encodeName(dir.filePath("vanished.html")).toStdString());
        files.push_back(QFile::encodeName(dir.path()).toStdString()); // a directory
    }
};

// Runs one analyser over every file in order: the reference the parallel runner must match row for
// row.
std::vector<CompareValues> sequential(const CompareRequest &request)
{
    CWordRezidaro rezidaro;
    AnalysisSettings settings = request.settings;
    std::vector<CompareValues> rows;
    for (const std::string &file : request.files)
        rows.push_back(CompareRunner::compareFile(rezidaro, file, request.dadaravText, request.mode,
                                                  settings));
    return rows;
}

} // namespace

// For three modes and 1, 2, 3 and 8 workers, the delivered rows must equal the sequential rows
// exactly.
TEST(CompareRunner, ParallelRowsEqualSequentialInListOrder)
{
    PageFolder folder;
    for (AnalysisMode mode :
         {AnalysisMode::AnyDadarav, AnalysisMode::WholePhrase, AnalysisMode::JoinedPhrase}) {
        CompareRequest request;
        request.files = folder.files;
        request.dadaravText = "shoes other";
        request.mode = mode;
        request.settings.Collect.fill(1);
        const std::vector<CompareValues> expected = sequential(request);
        for (int workers : {1, 2, 3, 8}) {
            request.workers = workers;
            CompareRunner runner;
            std::vector<CompareValues> got;
            const CompareOutcome outcome =
                runner.run(request, [&](int row, const CompareValues &v) {
                    // Each delivery must carry the next row index, so rows never arrive out of
                    // list order whichever worker finishes first.
                    EXPECT_EQ(row, static_cast<int>(got.size()));
                    got.push_back(v);
                });
            EXPECT_EQ(outcome.rowsDelivered, static_cast<int>(request.files.size()));
            EXPECT_FALSE(outcome.cancelled);
            EXPECT_TRUE(got == expected) << "workers " << workers;
        }
    }
    // The last entry is the folder itself, which fails as a Directory.
    EXPECT_EQ(sequential({folder.files, "shoes", AnalysisMode::AnyDadarav, {}, 0})
                  .back()
                  .analysis.failure,
              AnalysisFailure::Directory);
}

TEST(CompareRunner, CancelLeavesLaterRowsUndelivered)
{
    PageFolder folder;
    CompareRequest request;
    request.files = folder.files;
    request.dadaravText = "shoes";
    request.workers = 2;
    CompareRunner runner;
    int delivered = 0;
    const CompareOutcome outcome = runner.run(request, [&](int row, const CompareValues &) {
        EXPECT_EQ(row, delivered);
        if (++delivered == 5)
            runner.cancel(); // from inside a delivery, as a page's thread might
    });
    // Cancelling inside the fifth delivery stops delivery there, and the outcome counts exactly
    // those five rows.
    EXPECT_EQ(delivered, 5);
    EXPECT_EQ(outcome.rowsDelivered, 5);
    EXPECT_TRUE(outcome.cancelled);

    CompareRunner early;
    // A runner cancelled before run delivers nothing; FAIL in the callback would flag any
    // delivery.
    early.cancel();
    EXPECT_EQ(early.run(request, [](int, const CompareValues &) { FAIL(); }).rowsDelivered, 0);

    // A background job's flag stops it the same way.
    std::atomic<bool> jobCancelled{false};
    CompareRunner watching;
    // stopWith makes run also watch an outside atomic flag.
    watching.stopWith(jobCancelled);
    int seen = 0;
    const CompareOutcome stopped = watching.run(request, [&](int, const CompareValues &) {
        if (++seen == 3)
            jobCancelled = true;
    });
    EXPECT_EQ(seen, 3);
    EXPECT_TRUE(stopped.cancelled);
}

TEST(CompareRunner, EmptyListAndTrimmedMarker)
{
    CompareRequest request;
    CompareRunner runner;
    // An empty file list returns at once with no deliveries.
    EXPECT_EQ(runner.run(request, [](int, const CompareValues &) { FAIL(); }).rowsDelivered, 0);

    PageFolder folder;
    request.files = {folder.files.front()};
    request.dadaravText = "shoes";
    request.settings.Collect[Custom] = 1;
    // The custom end string comes back with its surrounding blanks trimmed.
    request.settings.CustomEndString = "  <!--start-->  ";
    CompareRunner second;
    EXPECT_EQ(second.run(request, [](int, const CompareValues &) {}).customEndString,
              "<!--start-->");
    // compareMode turns a stored index into a mode: 0 is any keyword and 2 is a joined phrase.
    EXPECT_EQ(compareMode(0), AnalysisMode::AnyDadarav);
    EXPECT_EQ(compareMode(2), AnalysisMode::JoinedPhrase);
}
