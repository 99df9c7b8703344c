/*
 * Checks CStatisticPage on small pages that RunAnalysis lists before it returns: columns and
 * counts, keyword icons and the red row, the keyword search, header sorting with the total rows
 * held last, report files and the clipboard, file commands and external programs, printing,
 * scrolling, the file label and keyboard popups. PageFixture writes the page into a temporary
 * directory; make only builds the page from the fixture's settings and app context, while analyse
 * also sets the path and runs. Settings are changed before analyse or followed by another run,
 * since the tests expect changes to take effect on the next run.
 */
#include "../common/boundedmemory.h"
#include "../common/modaldialogs.h"
#include "dialogs/appcontext.h"
#include "dialogs/messages.h"
#include "pages/statisticids.h"
#include "pages/statisticpage.h"
#include "reportlist/reportlistctrl.h"
#include "reportlist/reportlistmodel.h"
#include "reportlist/sortheaderctrl.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace zumvo;

namespace {

// The meta keywords name three words, shoes, shop and online, with shoes twice, which the tests
// expect as three keyword rows and one red row. "Buy shoes" and "Shoes" in the body both count for
// shoes, giving the body 2 of its 5.
constexpr char kPage[] =
    "<html><head><title>Shop for shoes</title>\n"
    "<meta name=\"keywords\" content=\"shoes, shop, shoes online\">\n"
    "<meta name=\"description\" content=\"The shoe shop\"></head>\n"
    "<body><h1>Shoes</h1><p>Buy shoes in our shop. Shoes, boots and sandals.</p>\n"
    "</body></html>\n";

// The page file is written when the fixture is built, but the page only by make or analyse, so a
// test can set settings in between.
struct PageFixture
{
    QTemporaryDir dir;
    AnalysisSettings settings;
    AppContext app;
    std::unique_ptr<CStatisticPage> page;

    explicit PageFixture(const char *html = kPage)
    {
        QFile f(path());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // The file closes when f leaves scope, before any analysis reads it.
        f.write(html);
    }
    QString path() const { return dir.filePath(QStringLiteral("page.html")); }
    CStatisticPage &make()
    {
        page = std::make_unique<CStatisticPage>(settings, app);
        return *page;
    }
    CStatisticPage &analyse()
    {
        make();
        page->setFilePath(path());
        page->RunAnalysis();
        return *page;
    }
    QStringList column(int c) const
    {
        QStringList texts;
        for (int r = 0; r < page->list()->GetItemCount(); ++r)
            texts.append(page->list()->GetItemText(r, c));
        return texts;
    }
    // Gives -1 for a word not in the list; tests assert on it where they need a row.
    int rowOf(const QString &word) const { return static_cast<int>(column(0).indexOf(word)); }
    QPushButton *button(const char *name) const
    {
        // Buttons are looked up by object name, so the page must keep the names used here.
        return page->findChild<QPushButton *>(QLatin1String(name));
    }
};

using zumvo::testing::whenModalShown;

} // namespace

TEST(StatisticPage, AnalysesAFileIntoRowsAndColumns)
{
    PageFixture f;
    CStatisticPage &page = f.analyse();
    EXPECT_TRUE(page.lastAnalysisSucceeded());
    EXPECT_EQ(page.totalWordsText(), QString::number(page.rezidaro().DocumentWordCount));
    EXPECT_EQ(page.fileText(), f.path());
    EXPECT_EQ(page.list()->GetColumnCount(), 7);
    EXPECT_EQ(page.FindColumn(QStringLiteral("dadarav")), 4) << "found ignoring case";
    EXPECT_EQ(page.FindColumn(QStringLiteral("Comment")), -1);

    const int shoes = f.rowOf(QStringLiteral("shoes"));
    ASSERT_GE(shoes, 0);
    const QString d = page.totalWordsText();
    EXPECT_EQ(page.list()->GetItemText(shoes, 1), QStringLiteral("5 / ") + d)
        << "title 1, meta keywords 2, body 2; the heading is not collected";
    EXPECT_EQ(page.list()->GetItemText(shoes, 3), QStringLiteral("1")) << "title";
    EXPECT_EQ(page.list()->GetItemText(shoes, 4), QStringLiteral("2")) << "meta keywords";
    // Words are sorted as text, ascending, after every analysis.
    QStringList words = f.column(0);
    QStringList sorted = words;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(words, sorted);
}

TEST(StatisticPage, KeywordRowsIconsRedRowAndButtons)
{
    PageFixture f;
    CStatisticPage &page = f.analyse();
    const int shoes = f.rowOf(QStringLiteral("shoes"));
    const int shop = f.rowOf(QStringLiteral("shop"));
    const int buy = f.rowOf(QStringLiteral("buy"));
    // GetRowLook gives a row's icon and background; an invalid colour means no background was set.
    const auto look = [&](int row) { return page.list()->GetRowLook(row); };
    const RowLook keyword = look(shop);
    ASSERT_NE(keyword.icon, nullptr);
    // Keyword rows share one icon, and a plain word such as buy has a different one, told apart by
    // cacheKey.
    EXPECT_EQ(look(shoes).icon, keyword.icon);
    ASSERT_NE(look(buy).icon, nullptr);
    EXPECT_NE(look(buy).icon->cacheKey(), keyword.icon->cacheKey()) << "a word's own icon";
    EXPECT_EQ(look(shoes).back, QColor(Qt::red)) << "twice in meta keywords";
    EXPECT_FALSE(look(shop).back.isValid());
    EXPECT_EQ(page.keywordRowCount(), 3);
    EXPECT_TRUE(f.button("nextDadaravButton")->isEnabled());
    EXPECT_TRUE(f.button("previousDadaravButton")->isEnabled());

    // The setting is read on each run: with it off, a rerun leaves shoes without the red
    // background.
    f.settings.CheckMultipleDadarav = 0;
    page.RunAnalysis();
    EXPECT_FALSE(page.list()->GetRowLook(f.rowOf(QStringLiteral("shoes"))).back.isValid());

    // With the meta keywords category off and StatisticsDirty set, OnSetActive rebuilds the
    // columns and analyses again, so the Dadarav column, the keyword rows and the keyword icon all
    // go, and the next button is disabled.
    f.settings.Collect[MetaDadarav] = 0;
    f.settings.StatisticsDirty = 1;
    page.OnSetActive();
    EXPECT_EQ(page.FindColumn(QStringLiteral("Dadarav")), -1) << "columns rebuilt";
    EXPECT_EQ(page.keywordRowCount(), 0) << "file analysed again";
    EXPECT_FALSE(f.button("nextDadaravButton")->isEnabled());
    for (int r = 0; r < page.list()->GetItemCount(); ++r)
        EXPECT_NE(page.list()->GetRowLook(r).icon, keyword.icon);
}

TEST(StatisticPage, FindDadaravRowWalksKeywordRows)
{
    PageFixture f;
    CStatisticPage &page = f.analyse();
    std::vector<int> keywords;
    // Keyword rows are taken from the model's row flags, not from the icons, to check
    // FindDadaravRow against them.
    for (int r = 0; r < page.list()->GetItemCount(); ++r)
        if (page.list()->reportModel()->rowFlags(r).keyword)
            keywords.push_back(r);
    ASSERT_EQ(keywords.size(), 3u);

    // Each forward search selects and returns the next keyword row, top to bottom.
    for (int expected : keywords) {
        EXPECT_EQ(page.FindDadaravRow(true), expected);
        EXPECT_EQ(page.list()->GetSelectedItems(), std::vector<int>{expected});
    }
    EXPECT_EQ(page.FindDadaravRow(true), -1) << "none below the last";
    // The failed search left keywords[2] selected, so the backward search from it returns
    // keywords[1].
    EXPECT_EQ(page.FindDadaravRow(false), keywords[1]);
    page.list()->clearSelection();
    EXPECT_EQ(page.FindDadaravRow(false), keywords[2]) << "from the end without selection";
}

TEST(StatisticPage, ColumnClicksSortAndTotalsStayBelow)
{
    PageFixture f;
    f.settings.ShowTotalWordCount = 1;
    f.settings.ShowTotalCharacterCount = 1;
    CStatisticPage &page = f.analyse();
    const int rows = page.list()->GetItemCount();
    // Gives the first cells of the last two rows, where both total rows are expected in this
    // order.
    const auto lastTwo = [&] {
        return QStringList{page.list()->GetItemText(rows - 2, 0),
                           page.list()->GetItemText(rows - 1, 0)};
    };
    const QStringList totals{QStringLiteral("$$ total words count $$"),
                             QStringLiteral("$$ total characters count $$")};
    EXPECT_EQ(lastTwo(), totals);

    page.show(); // the header is laid out once shown
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QHeaderView *header = page.list()->header();
    // A click on the count column, new to the sort, sorts descending, so shoes with its count of 5
    // comes first while the totals stay last.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    EXPECT_EQ(page.sortColumn(), 1);
    EXPECT_FALSE(page.sortAscending()) << "a new column sorts descending first";
    EXPECT_EQ(page.list()->GetItemText(0, 0), QStringLiteral("shoes"));
    EXPECT_EQ(lastTwo(), totals);

    // A second click on the same column turns to ascending, putting shoes at rows - 3, the last
    // word row just above the two totals.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    EXPECT_TRUE(page.sortAscending());
    EXPECT_EQ(page.list()->GetItemText(rows - 3, 0), QStringLiteral("shoes"));
    EXPECT_EQ(lastTwo(), totals);

    // Column 0 is again a new column, so it also starts descending, and "the" comes first in text
    // order.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
    EXPECT_EQ(page.sortColumn(), 0);
    EXPECT_FALSE(page.sortAscending());
    EXPECT_EQ(page.list()->GetItemText(0, 0), QStringLiteral("the"));

    // The word total row shows CategoryWordTotal[Count] over the document total, in the same "n /
    // d" form as word rows.
    const QString words = page.list()->GetItemText(rows - 2, 1);
    EXPECT_EQ(words, QString::number(page.rezidaro().CategoryWordTotal[Count]) +
                         QStringLiteral(" / ") + page.totalWordsText());
}

TEST(StatisticPage, ListAndReportsShowTheResultsInOneOrder)
{
    PageFixture f;
    f.settings.ShowTotalWordCount = 1;
    CStatisticPage &page = f.analyse();
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QHeaderView *header = page.list()->header();
    // Compares every cell and the total and keyword flags of each list row with page.results(),
    // then checks that the text report lists the rows in the same order.
    const auto sameAsResults = [&] {
        const StatisticResults &results = page.results();
        ASSERT_EQ(page.list()->GetItemCount(), results.rowCount());
        for (int r = 0; r < results.rowCount(); ++r) {
            for (int c = 0; c < results.columnCount(); ++c)
                ASSERT_EQ(page.list()->GetItemText(r, c), results.cell(r, c)) << r << ',' << c;
            const RowFlags flags = page.list()->reportModel()->rowFlags(r);
            ASSERT_EQ(flags.kind == RowKind::Total, results.row(r).kind != ResultRowKind::Word)
                << r;
            ASSERT_EQ(flags.keyword, results.row(r).keyword) << r;
        }
        // The report lists the rows as the list shows them.
        const QByteArray report = page.BuildTextReport();
        // Each row's first cell is searched at a line start after the previous match, followed by
        // padding or a '|'; the match must lie strictly after the last, so rows come out in list
        // order.
        qsizetype at = 0;
        for (int r = 0; r < page.list()->GetItemCount(); ++r) {
            const QByteArray line = "\r\n" + page.list()->GetItemText(r, 0).toUtf8();
            qsizetype next = report.indexOf(line + ' ', at);
            if (next < 0)
                next = report.indexOf(line + '|', at); // the longest cell has no padding
            ASSERT_GT(next, at) << r;
            at = next;
        }
    };
    sameAsResults();
    // Ties in the counts end where the list's quicksort leaves them, in list and report.
    for (int column : {1, 3, 1, 0, 2, 4}) {
        // Repeated columns check both sort directions and several tie orders.
        QTest::mouseClick(
            header->viewport(), Qt::LeftButton, {},
            QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
        sameAsResults();
    }
}

TEST(StatisticPage, DisabledSortingIgnoresClicks)
{
    PageFixture f;
    f.settings.DisableSorting = 1;
    CStatisticPage &page = f.analyse();
    const QStringList before = f.column(0);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QHeaderView *header = page.list()->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    // With DisableSorting on, the click changes neither the sort column, still 0, nor the order of
    // the words.
    EXPECT_EQ(page.sortColumn(), 0);
    EXPECT_EQ(f.column(0), before);
}

TEST(StatisticPage, FailedAnalysisMarksTheFileOnce)
{
    PageFixture f;
    CStatisticPage &page = f.analyse();
    const QString total = page.totalWordsText();
    page.setFilePath(f.dir.filePath(QStringLiteral("missing.html")));
    page.RunAnalysis();
    page.RunAnalysis(); // Refresh tries the real path again
    EXPECT_FALSE(page.lastAnalysisSucceeded());
    // After two failed runs the path carries the mark once and the list is empty.
    EXPECT_EQ(page.fileText(), f.dir.filePath(QStringLiteral("missing.html - Not found!")));
    EXPECT_EQ(page.list()->GetItemCount(), 0);
    EXPECT_EQ(page.totalWordsText(), total) << "keeps the last total";

    // Once the file exists, the next run on the same path succeeds and the mark goes.
    QFile::copy(f.path(), f.dir.filePath(QStringLiteral("missing.html")));
    page.RunAnalysis();
    EXPECT_TRUE(page.lastAnalysisSucceeded());
    EXPECT_EQ(page.fileText(), f.dir.filePath(QStringLiteral("missing.html")));
}

TEST(StatisticPage, RunningOutOfMemoryFailsTheFileAndThePageGoesOn)
{
    if (!zumvo::testing::kAddressSpaceCanBeBounded)
        GTEST_SKIP() << "the sanitizers need an unbounded address space";
    PageFixture f;
    const QString huge = f.dir.filePath(QStringLiteral("words.txt"));
    // Two million distinct words, which under the bound are expected to run the analysis out of
    // memory.
    ASSERT_TRUE(
        zumvo::testing::writeDistinctWords(QFile::encodeName(huge).toStdString(), 2'000'000));
    CStatisticPage &page = f.make();
    // The limit is 128u << 20, that is 134217728 bytes; since the lambda runs in a forked child,
    // its outcomes come back as one string checked by a single comparison.
    const std::string out = zumvo::testing::withBoundedMemory(128u << 20, [&] {
        page.setFilePath(huge);
        page.RunAnalysisNow(); // a forked child has no thread pool to run it on
        std::string s = page.lastAnalysis().failure == AnalysisFailure::OutOfMemory
                            ? "out of memory, "
                            : "no failure, ";
        s += std::to_string(page.list()->GetItemCount()) + " rows; ";
        // The page must work again after the failure: a normal file analysed next succeeds.
        page.setFilePath(f.path());
        page.RunAnalysis();
        return s + (page.lastAnalysisSucceeded() ? "the next file" : "not the next file");
    });
    EXPECT_EQ(out, "out of memory, 0 rows; the next file");
}

TEST(StatisticPage, NoFileAndNoWords)
{
    // Every word of this page is dropped by the analysis, which the test expects to leave an empty
    // list and a total of 0.
    PageFixture f("<p>a an is to of</p>");
    CStatisticPage &page = f.make();
    // With no path set, the file line shows only the not-found mark.
    page.RunAnalysis();
    EXPECT_EQ(page.fileText(), QStringLiteral(" - Not found!"));

    page.setFilePath(f.path());
    page.RunAnalysis();
    EXPECT_TRUE(page.lastAnalysisSucceeded());
    EXPECT_EQ(page.list()->GetItemCount(), 0);
    EXPECT_EQ(page.totalWordsText(), QStringLiteral("0"));
}

TEST(StatisticPage, OnlyWordCountPercentWithEveryCategoryOff)
{
    PageFixture f;
    // With every category off, three columns remain, the third headed Percent.
    f.settings.Collect.fill(0);
    CStatisticPage &page = f.analyse();
    ASSERT_EQ(page.list()->GetColumnCount(), 3);
    EXPECT_EQ(page.list()->GetColumnCaption(2), QStringLiteral("Percent"));
}

TEST(StatisticPage, FileCommandsWaitForAFile)
{
    PageFixture f;
    CStatisticPage &page = f.make();
    // Before a file is given, copy and print are off while refresh is on; EnableFileCommands(true)
    // turns on the report, print, details and file program commands and the matching buttons.
    EXPECT_FALSE(page.menuAction(StatisticIds::kCopyReportCommand)->isEnabled());
    EXPECT_FALSE(f.button("printButton")->isEnabled());
    EXPECT_TRUE(f.button("refreshButton")->isEnabled());
    page.EnableFileCommands(true);
    for (int id : {StatisticIds::kCopyReportCommand, StatisticIds::kSaveReportCommand,
                   StatisticIds::kRefreshCommand, StatisticIds::kPrintCommand,
                   StatisticIds::kPrintWithGridCommand, StatisticIds::kShowDetailsCommand})
        EXPECT_TRUE(page.menuAction(id)->isEnabled()) << id;
    EXPECT_TRUE(f.button("printButton")->isEnabled());
    for (int id : {StatisticIds::kEditAsTextCommand, StatisticIds::kOpenFileCommand,
                   StatisticIds::kEditFileCommand})
        EXPECT_TRUE(page.menuAction(id)->isEnabled()) << id;
    EXPECT_TRUE(f.button("openFileButton")->isEnabled());
}

TEST(StatisticPage, OpenEditAndEditAsTextStartTheConfiguredPrograms)
{
    PageFixture f;
    // Records its arguments, one per line, in <its name>.args beside it.
    const QString script = f.dir.filePath(QStringLiteral("rec"));
    {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The script writes a temporary file and renames it, so the wait below never reads a
        // half-written args file.
        file.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n");
        file.close();
        // The script must be executable for the page to start it.
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }
    f.settings.OpenButtonRun = script.toStdString();
    f.settings.EditButtonRun = script.toStdString();
    f.settings.EditTextButtonRun = script.toStdString();
    CStatisticPage &page = f.analyse();
    page.EnableFileCommands(true);
    const QString args = script + QStringLiteral(".args");
    // Each button must start its configured program with the analysed file's path as the single
    // argument.
    for (const char *name : {"openFileButton", "editFileButton", "editTextButton"}) {
        QFile::remove(args);
        QTest::mouseClick(f.button(name), Qt::LeftButton);
        // The program runs apart from the test, so its record is awaited for up to 10 seconds.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(args); }, 10000)) << name;
        QFile recorded(args);
        ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
        EXPECT_EQ(recorded.readAll(), f.path().toUtf8() + '\n') << name;
    }

    // A program that cannot start is named in an error box.
    f.settings.OpenButtonRun = "/nonexistent/viewer";
    QString caption, text;
    // The handler records the box's caption and text and accepts it, so the triggered command
    // returns.
    whenModalShown([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        box->accept();
    });
    page.menuAction(StatisticIds::kOpenFileCommand)->trigger();
    EXPECT_EQ(caption, QStringLiteral("Error message - Zumvo"));
    EXPECT_EQ(text, QStringLiteral("Error executing the program:\n\n/nonexistent/viewer"));
}

TEST(StatisticPage, ReportsFileAndClipboard)
{
    PageFixture f;
    CStatisticPage &page = f.analyse();
    const QString txt = f.dir.filePath(QStringLiteral("r.txt"));
    const QString csv = f.dir.filePath(QStringLiteral("r.csv"));
    // The extension check ignores case, so r.TXT gets the text report.
    const QString capitals = f.dir.filePath(QStringLiteral("r.TXT"));
    ASSERT_TRUE(page.WriteReportFile(txt));
    ASSERT_TRUE(page.WriteReportFile(csv));
    ASSERT_TRUE(page.WriteReportFile(capitals));
    const auto read = [](const QString &p) {
        QFile file(p);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
    };
    EXPECT_EQ(read(txt), page.BuildTextReport());
    EXPECT_EQ(read(csv), page.BuildCsvReport());
    EXPECT_EQ(read(capitals), page.BuildTextReport());

    // A name without a report format is refused in a box, and no file is made.
    QString boxText;
    whenModalShown([&](QWidget *w) {
        auto *box = qobject_cast<QMessageBox *>(w);
        ASSERT_NE(box, nullptr);
        boxText = box->text();
        box->accept();
    });
    const QString other = f.dir.filePath(QStringLiteral("r.md"));
    EXPECT_FALSE(page.WriteReportFile(other));
    EXPECT_EQ(boxText, QStringLiteral("The file %1 could not be written.\n\nIts name does not "
                                      "end in .txt, .csv or .json, which choose the format of "
                                      "the report.")
                           .arg(other));
    EXPECT_FALSE(QFileInfo::exists(other));

    page.CopyReportToClipboard();
    EXPECT_EQ(QApplication::clipboard()->text().toUtf8(), page.BuildTextReport());

    f.app.setBatch(true); // the file-error box goes to standard error
    // A file in a directory that does not exist cannot be written, and the call returns false.
    EXPECT_FALSE(page.WriteReportFile(f.dir.filePath(QStringLiteral("no/such/dir/r.txt"))));
}

TEST(StatisticPage, F5AndMenuButton)
{
    PageFixture f;
    CStatisticPage &page = f.analyse();
    page.show();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    // The file is rewritten on disk and F5 on the list analyses it again, listing only the three
    // new words in text order.
    QFile file(f.path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<p>completely different words</p>");
    file.close();
    page.list()->setFocus();
    QTest::keyClick(page.list(), Qt::Key_F5);
    EXPECT_EQ(f.column(0), (QStringList{"completely", "different", "words"}));

    // The menu button opens the page's popup menu.
    QTest::mouseClick(f.button("menuButton"), Qt::LeftButton);
    EXPECT_TRUE(page.popupMenu()->isVisible());
    page.popupMenu()->close();
}

TEST(StatisticPage, SaveReportAsAddsTheExtensionOfTheFilter)
{
    PageFixture f;
    CStatisticPage &page = f.analyse();
    page.EnableFileCommands(true);
    struct Case
    {
        int filter;
        const char *typed;
        const char *written;
    };
    // Filter 0 writes text and filter 1 CSV; names are typed without an extension and the filter's
    // one is added.
    const Case cases[] = {{0, "plain", "plain.txt"}, {1, "table", "table.csv"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.written);
        const QString typed = f.dir.filePath(QLatin1String(c.typed));
        whenModalShown([&](QWidget *w) {
            auto *dialog = qobject_cast<QFileDialog *>(w);
            ASSERT_NE(dialog, nullptr);
            // Choose the filter as a user does, in the file type box.
            auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
            ASSERT_NE(types, nullptr);
            // One press of Down moves the type box from the first filter to the second.
            if (c.filter == 1)
                QTest::keyClick(types, Qt::Key_Down);
            ASSERT_EQ(types->currentIndex(), c.filter);
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            name->setText(typed);
            // Return accepts the typed name and closes the dialog.
            QTest::keyClick(name, Qt::Key_Return);
        });
        page.menuAction(StatisticIds::kSaveReportCommand)->trigger();
        QFile written(f.dir.filePath(QLatin1String(c.written)));
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        EXPECT_EQ(written.readAll(),
                  c.filter == 0 ? page.BuildTextReport() : page.BuildCsvReport());
    }
}

TEST(StatisticPage, PrintCommandsSetUpTheListAndOpenThePreview)
{
    PageFixture f;
    CStatisticPage &page = f.analyse();
    page.EnableFileCommands(true);
    // Printing with grid sets row and column lines, the header lines and the job title, and opens
    // a print preview.
    page.menuAction(StatisticIds::kPrintWithGridCommand)->trigger(); // with grid
    EXPECT_TRUE(page.list()->PrintRowLines());
    EXPECT_TRUE(page.list()->PrintColumnLines());
    EXPECT_EQ(page.list()->HeaderLines(),
              (QStringList{"Brellix Dadarav Ziziruv Rezidaro Version 1.0.0 Report",
                           "Statistic results"}));
    EXPECT_EQ(page.list()->JobTitle(), "File name: " + f.path() + " ");
    EXPECT_EQ(page.list()->FaceName(), "Arial");
    ASSERT_TRUE(page.list()->PreviewOpen());
    EXPECT_EQ(page.list()->previewWindow()->windowTitle(), "Statistic results - Print Preview");
    page.list()->previewWindow()->close();
    // The event loop gets 10 ms to handle the closed preview before the next print.
    QTest::qWait(10);

    page.menuAction(StatisticIds::kPrintCommand)
        ->trigger(); // without grid; the preview is open again
    // Printing without grid clears the row lines; a preview opened again is closed.
    EXPECT_FALSE(page.list()->PrintRowLines());
    if (page.list()->previewWindow())
        page.list()->previewWindow()->close();
}

TEST(StatisticPage, NewAnalysisScrollsToTheTopAndSortingKeepsThePlace)
{
    // Three hundred distinct words make the list scroll in a 600 by 400 page.
    QByteArray html = "<p>";
    for (int i = 0; i < 300; ++i)
        html += "word" + QByteArray::number(i) + ' ';
    html += "</p>";
    PageFixture f(html.constData());
    CStatisticPage &page = f.analyse();
    page.resize(600, 400);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QScrollBar *bar = page.list()->verticalScrollBar();
    QCoreApplication::processEvents();
    ASSERT_GT(bar->maximum(), 0);

    bar->setValue(bar->maximum() / 2);
    const int place = bar->value();
    // The signal is emitted directly, as a click on the count header would, and the scroll
    // position must stay.
    page.findChild<QHeaderView *>()->sectionClicked(1); // sort by Count
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), place) << "a new sort keeps the place";

    // Refresh and a new analysis of a set path both return the list to the top.
    QTest::mouseClick(f.button("refreshButton"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), 0) << "Refresh starts at the top";

    bar->setValue(bar->maximum());
    page.setFilePath(f.path());
    page.RunAnalysis();
    QCoreApplication::processEvents();
    EXPECT_EQ(bar->value(), 0) << "a new file starts at the top";
}

TEST(StatisticPage, FileLineCutsALongPathInTheMiddleAndWidensWithThePage)
{
    PageFixture f;
    CStatisticPage &page = f.make();
    page.resize(500, 300);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    auto *label = page.findChild<QLabel *>(QStringLiteral("fileName"));
    ASSERT_NE(label, nullptr);
    // The path must be wider than the label at a page width of 500, which the assertion below
    // guards.
    const QString path = QStringLiteral("/home/ann/projects/clients/acme/2024/spring/campaign/"
                                        "drafts/final/site/index.html");
    page.setFilePath(path);
    const QFontMetrics fm(label->font());
    ASSERT_GT(fm.horizontalAdvance(path), label->width()) << "the fixture needs a long path";
    const QString shown = label->text();
    EXPECT_TRUE(shown.startsWith(QStringLiteral("/home/"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral("/index.html"))) << shown.toStdString();
    // The shown text keeps the start and end of the path, is marked at the cut with the checked
    // character, and fits the label's contents rect; the tooltip holds the whole path.
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << "the cut is marked";
    EXPECT_LE(fm.horizontalAdvance(shown), label->contentsRect().width());
    EXPECT_EQ(label->toolTip(), path) << "the whole path is the tip";

    const int narrow = label->width();
    // Widening the page by 300 widens the label by 300, and more of the path is shown.
    page.resize(page.width() + 300, page.height());
    EXPECT_EQ(label->width(), narrow + 300) << "the line widens with the page";
    EXPECT_GT(label->text().size(), shown.size());

    page.resize(2000, page.height());
    EXPECT_EQ(label->text(), path) << "a path that fits is shown whole";
}

TEST(StatisticPage, KeyboardOpensThePopupAtTheFocusedRowAndCopiesRows)
{
    PageFixture f;
    CStatisticPage &page = f.analyse();
    page.resize(600, 400);
    page.show();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    CReportListCtrl *list = page.list();
    list->setFocus();
    // Row 2 is selected and focused while the pointer is moved to the list's bottom right, so a
    // popup at the pointer is told apart from one at the row.
    list->SetItemState(2, StateSelected | StateFocused, StateSelected | StateFocused);
    const QRect row = list->visualRect(list->reportModel()->index(2, 0));
    const QRect rowOnScreen(list->viewport()->mapToGlobal(row.topLeft()), row.size());
    QCursor::setPos(list->mapToGlobal(QPoint(list->width() - 5, list->height() - 5)));

    // The popup's top must lie within the focused row on screen and its left edge left of the
    // row's middle.
    const auto opensAtTheRow = [&](const std::function<void()> &press) {
        press();
        EXPECT_TRUE(page.popupMenu()->isVisible());
        const QPoint at = page.popupMenu()->pos();
        EXPECT_GE(at.y(), rowOnScreen.top());
        EXPECT_LE(at.y(), rowOnScreen.bottom() + 1);
        EXPECT_LT(at.x(), rowOnScreen.left() + row.width() / 2) << "not at the pointer";
        page.popupMenu()->close();
    };
    {
        SCOPED_TRACE("menu key");
        opensAtTheRow([&] {
            QContextMenuEvent key(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                  list->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(list, &key);
        });
    }
    {
        SCOPED_TRACE("Shift+F10");
        opensAtTheRow([&] { QTest::keyClick(list, Qt::Key_F10, Qt::ShiftModifier); });
    }

    // Row 0 is added to the selection; Ctrl+C copies rows 0 and 2 in row order, cells joined by
    // tabs and each row ended by a newline.
    list->SetItemState(0, StateSelected, StateSelected);
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QString expected;
    for (int r : {0, 2}) {
        QStringList cells;
        for (int c = 0; c < list->GetColumnCount(); ++c)
            cells << list->GetItemText(r, c);
        expected += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
}

// Words are their bytes: a leading no-break space makes another word, and bytes outside
// UTF-8 sort where their value puts them.
TEST(StatisticPage, WordsKeepTheirBytesInOrderAndInReports)
{
    PageFixture f("\xB0"
                  "ab \xC3\xA4"
                  "bc \xC2\xA0"
                  "abc abc zed");
    CStatisticPage &page = f.analyse();
    QByteArrayList words;
    // After the first line, the next five CSV lines hold the five distinct words, "abc" counting
    // once; the text before the first comma is each word's bytes, in byte order.
    for (const QByteArray &line : page.BuildCsvReport().split('\n').mid(1, 5))
        words.append(line.left(line.indexOf(',')));
    EXPECT_EQ(words, (QByteArrayList{"abc", "zed",
                                     "\xB0"
                                     "ab",
                                     "\xC2\xA0"
                                     "abc",
                                     "\xC3\xA4"
                                     "bc"}));
}
