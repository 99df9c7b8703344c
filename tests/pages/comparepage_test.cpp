/*
 * Tests the Compare page's file list and comparison: how the stored list is loaded and written
 * back, how rows fill and sort, how files are added, dropped, removed and moved, which commands
 * need one row, how a cancelled run shows, how reports are saved and how the text editor is
 * launched. Each test writes sample pages into a temporary folder and stores the list under
 * FileNum and FileN keys in an in-memory store. It then constructs the page, which reads that list
 * at once. Comparisons finish asynchronously, so tests wait on isComparing, and a timer answers
 * each message box, keeping its caption and text.
 */
#include "../common/filedrops.h"
#include "dialogs/appcontext.h"
#include "engine/memorysettingsstore.h"
#include "pages/comparefilelist.h"
#include "pages/compareids.h"
#include "pages/comparepage.h"
#include "reportlist/reportlistctrl.h"
#include "results/filenames.h"
#include "texts/texts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QJsonDocument>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zumvo;

namespace {

struct CompareFixture
{
    QTemporaryDir dir;
    AnalysisSettings settings;
    MemorySettingsStore store;
    AppContext app;
    std::unique_ptr<CCompare> page;
    // Each entry is a box's caption and text joined by a bar, in the order the boxes opened.
    QStringList messages; // texts of the boxes answered

    CompareFixture()
    {
        app.store = &store;
        settings.Dadarav = "shoes";
    }
    QString write(const QString &name, const QByteArray &html)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(html);
        return path;
    }
    // The file name encodes both counts, so each pair gives its own file. For example, doc(3, 1)
    // writes p3_1.html with the body " shoes shoes shoes other".
    QString doc(int shoes, int words = 0)
    {
        QByteArray body;
        for (int i = 0; i < shoes; ++i)
            body += " shoes";
        for (int i = 0; i < words; ++i)
            body += " other";
        return write(QStringLiteral("p%1_%2.html").arg(shoes).arg(words),
                     "<html><body>" + body + "</body></html>");
    }
    // INT_MIN means "use the list's size". Any other value is stored as FileNum even when it
    // disagrees with the values, which lets tests store odd counts.
    void storeList(const QStringList &names, int fileNum = INT_MIN)
    {
        store.put(kFileListSection, "FileNum", fileNum == INT_MIN ? int(names.size()) : fileNum);
        for (int i = 0; i < names.size(); ++i)
            store.put(kFileListSection, "File" + std::to_string(i), names[i].toStdString());
    }
    // Answers every box that opens while f runs, keeping its caption and text.
    void answeringBoxes(const std::function<void()> &f)
    {
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box && box->isVisible()) {
                messages << box->windowTitle() + QLatin1Char('|') + box->text();
                box->accept();
            }
        });
        timer.start();
        f();
    }
    CCompare &make()
    {
        // The constructor itself can raise boxes, for example for a stored file that is gone, so
        // the page is built while boxes are being answered.
        answeringBoxes([this] { page = std::make_unique<CCompare>(settings, app); });
        return *page;
    }
    void compare()
    {
        page->RunComparison();
        waitDone();
    }
    void waitDone()
    {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !page->isComparing(); }, 20000));
    }
    QStringList column(int c) const
    {
        QStringList texts;
        for (int r = 0; r < page->list()->GetItemCount(); ++r)
            texts.append(page->list()->GetItemText(r, c));
        return texts;
    }
    QPushButton *button(const char *name) const
    {
        return page->findChild<QPushButton *>(QLatin1String(name));
    }
    // The selection is cleared first, so only the given rows end up selected.
    void select(std::initializer_list<int> rows)
    {
        page->list()->clearSelection();
        for (int r : rows)
            page->list()->SetItemState(r, StateSelected, StateSelected);
    }
};

TEST(ComparePage, StoredListLoadsOnceDroppingGarbage)
{
    CompareFixture f;
    const QString a = f.doc(1), b = f.doc(2);
    const QString gone = f.dir.filePath(QStringLiteral("gone.html"));
    // The list holds an empty name, a missing file and a repeat of a. Only a and b load, and only
    // the missing file is reported.
    f.storeList({a, QString(), gone, b, a});
    CCompare &page = f.make();
    EXPECT_EQ(page.fileNames(), (QStringList{a, b}));
    EXPECT_EQ(f.column(0), (QStringList{a, b}));
    ASSERT_EQ(f.messages.size(), 1);
    EXPECT_EQ(f.messages[0], QStringLiteral("Error message - Zumvo|\nThe file <") + gone +
                                 QStringLiteral("> no more exist.\n\nIt is automatically "
                                                "removed from the list.\n"));
    EXPECT_TRUE(page.menuAction(CompareIds::kCopyReportCommand)->isEnabled());
    EXPECT_TRUE(f.button("removeFilesButton")->isEnabled());
    // No comparison before the page is shown.
    EXPECT_EQ(f.column(1), (QStringList{QString(), QString()}));

    // Leaving the page writes the list back and drops what is left over.
    page.OnKillActive();
    EXPECT_EQ(f.store.getInt(kFileListSection, "FileNum"), 2);
    EXPECT_EQ(f.store.getText(kFileListSection, "File1"), b.toStdString());
    // File2 to File4 lay within the old count of 5, so writing back two names removes them.
    for (const char *key : {"File2", "File3", "File4"})
        EXPECT_FALSE(f.store.getText(kFileListSection, key)) << key;
}

// A stored name that is not UTF-8 or begins with U+FEFF names its own file (a.html is there
// too), and the keyword text keeps its U+FEFF through the page.
TEST(ComparePage, StoredNamesAndKeywordsKeepEveryByte)
{
    CompareFixture f;
    const std::string folder = QFile::encodeName(f.dir.path()).toStdString() + '/';
    // These are raw bytes on disk: a Latin-1 é, and a name starting with the UTF-8 byte order
    // mark. Only the first two are stored; a.html exists to show the marked name is not confused
    // with it.
    const std::string stored[] = {folder + "caf\xE9.html",
                                  folder + "\xEF\xBB\xBF"
                                           "a.html",
                                  folder + "a.html"};
    for (const std::string &path : stored) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    f.store.put(kFileListSection, "FileNum", 2);
    f.store.put(kFileListSection, "File0", stored[0]);
    f.store.put(kFileListSection, "File1", stored[1]);
    f.settings.Dadarav = "\xEF\xBB\xBF"
                         "shoes";
    CCompare &page = f.make();
    EXPECT_TRUE(f.messages.isEmpty()) << f.messages.join(u'\n').toStdString();
    // fileNameText turns the raw bytes into the names shown. Writing the list back must give the
    // stored bytes unchanged.
    EXPECT_EQ(page.fileNames(), (QStringList{fileNameText(stored[0]), fileNameText(stored[1])}));
    page.OnKillActive();
    EXPECT_EQ(f.settings.Dadarav, "\xEF\xBB\xBF"
                                  "shoes");
    EXPECT_EQ(f.store.getText(kFileListSection, "File0"), stored[0]);
    EXPECT_EQ(f.store.getText(kFileListSection, "File1"), stored[1]);
    ::unlink(stored[0].c_str()); // QTemporaryDir removes only the names Qt can decode
}

TEST(ComparePage, StoredListOddCounts)
{
    // An empty list, a missing or negative count, and a count far past the values.
    const QString present = QStringLiteral("/etc/hostname");
    // Counts of 0 and -5 load nothing. A huge count loads the one value present without failing,
    // and the Print button is enabled only when a row is listed.
    for (int fileNum : {0, -5, 2000000000}) {
        CompareFixture f;
        f.storeList({present}, fileNum);
        CCompare &page = f.make();
        EXPECT_EQ(page.fileNames().size(), fileNum > 0 ? 1 : 0) << fileNum;
        EXPECT_EQ(f.button("printButton")->isEnabled(), fileNum > 0);
    }
    CompareFixture f;
    f.storeList({QStringLiteral("a"), QStringLiteral("b")});
    f.store.put(kFileListSection, "File2", std::string("c"));
    // Saving an empty list writes FileNum 0 and an empty File0, and removes File1.
    saveFileList(f.store, {});
    EXPECT_EQ(f.store.getInt(kFileListSection, "FileNum"), 0);
    EXPECT_EQ(f.store.getText(kFileListSection, "File0"), std::string());
    EXPECT_FALSE(f.store.getText(kFileListSection, "File1"));
    // Only up to the old count: a value past it stays.
    EXPECT_EQ(f.store.getText(kFileListSection, "File2"), std::string("c"));
}

TEST(ComparePage, ComparisonFillsRowsAndSortsByCountDescending)
{
    CompareFixture f;
    // Each count is the keyword count over the page's words: one page has 1 of 4 and another 3 of
    // 4, which is 75.00%. The copy deleted after construction stays listed and shows 0 / 0 (0).
    const QString one = f.doc(1, 3), three = f.doc(3, 1), none = f.doc(0, 4);
    const QString gone = f.dir.filePath(QStringLiteral("later gone.html"));
    QFile::copy(one, gone);
    f.storeList({one, three, none, gone});
    CCompare &page = f.make();
    QFile::remove(gone);
    QSignalSpy finished(&page, &CCompare::comparisonFinished);
    page.OnSetActive();
    f.waitDone();
    EXPECT_EQ(finished.size(), 1);
    EXPECT_EQ(f.column(0), (QStringList{three, one, none, gone}));
    EXPECT_EQ(f.column(1), (QStringList{QStringLiteral("3 / 4 (4)"), QStringLiteral("1 / 4 (4)"),
                                        QStringLiteral("0 / 4 (4)"), QStringLiteral("0 / 0 (0)")}));
    EXPECT_EQ(f.column(2)[0], QStringLiteral("75.00%(75.00%)"));
    EXPECT_EQ(f.column(2)[3], QStringLiteral("00.00%(00.00%)"));
    // After a comparison the rows are sorted by the count column, highest first.
    EXPECT_EQ(page.sortColumn(), 1);
    EXPECT_FALSE(page.sortAscending());
    // The list shows what the reports write.
    EXPECT_TRUE(page.BuildTextReport().contains("Dadarav = shoes\r\n"));
    EXPECT_TRUE(page.BuildCsvReport().contains(three.toUtf8() + ",3,4 (4),75.00%(75.00%),"))
        << page.BuildCsvReport().toStdString();

    // The mode combo and Enter in the keyword box compare again with the text typed.
    auto *edit = page.findChild<QLineEdit *>(QStringLiteral("dadaravEdit"));
    // Typing alone starts nothing. Changing the mode combo compares with the typed text "other",
    // so the page with four such words moves to the top.
    edit->setText(QStringLiteral("other"));
    page.findChild<QComboBox *>(QStringLiteral("searchModeCombo"))->setCurrentIndex(1);
    f.waitDone();
    EXPECT_EQ(f.column(0)[0], none);
    edit->setText(QString());
    page.show();
    QApplication::setActiveWindow(&page);
    edit->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == edit; }));
    // Return is handed to keyBeforeDispatch while the keyword box has focus. That starts a
    // comparison with the now-empty keyword, which counts zero everywhere.
    const QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    page.keyBeforeDispatch(enter);
    EXPECT_TRUE(page.isComparing());
    f.waitDone();
    EXPECT_EQ(f.column(1)[0], QStringLiteral("0 / 0 (0)")) << "no keywords: all zero";
    // Leaving the page writes the mode and the keyword back into the settings.
    page.OnKillActive();
    EXPECT_EQ(f.settings.SearchMode, 1);
    EXPECT_EQ(f.settings.Dadarav, "");
}

TEST(ComparePage, AddFilesAtTopRefusingRepeatsExactly)
{
    CompareFixture f;
    f.settings.DisableSorting = 1;
    // Here the project path has no trailing slash; the pages are still named relative to it.
    f.settings.ProjectPath = QDir(f.dir.path()).absolutePath().toStdString();
    const QString a = f.doc(1), b = f.doc(2), c = f.doc(3);
    const QString upper = f.write(QStringLiteral("P1_0.html"), "<html>shoes</html>");
    f.storeList({c});
    CCompare &page = f.make();
    QDir::setCurrent(f.dir.path());
    // In one call, the second a is refused with a single box. P1_0.html is added beside p1_0.html,
    // so the repeat test tells letter case apart. The new names go above the stored c.
    f.answeringBoxes([&] { page.AddFiles({a, b, a, upper}); });
    f.waitDone();
    const QString outside = QStringLiteral("/etc/hostname");
    EXPECT_EQ(page.fileNames(),
              (QStringList{QStringLiteral("p1_0.html"), QStringLiteral("p2_0.html"),
                           QStringLiteral("P1_0.html"), c}));
    ASSERT_EQ(f.messages.size(), 1);
    EXPECT_EQ(f.messages[0], QStringLiteral("Error message - Zumvo|\nThe selected file is "
                                            "already listed!\n"));
    EXPECT_EQ(f.column(1)[1], QStringLiteral("2 / 2 (2)")) << "relative to the project folder";
    f.answeringBoxes([&] { page.AddFiles({outside}); });
    f.waitDone();
    // A file outside the project folder keeps its absolute path.
    EXPECT_EQ(page.fileNames().front(), outside);
}

TEST(ComparePage, KeywordsKeepAByteOrderMarkAndTheProjectFolderItsBytes)
{
    const std::string mark = "\xef\xbb\xbf";
    CompareFixture f;
    f.settings.Dadarav = mark + "shoes";
    // A folder name that is not UTF-8.
    const std::string site = QFile::encodeName(f.dir.path()).toStdString() + "/caf\xe9";
    ASSERT_EQ(::mkdir(site.c_str(), 0755), 0);
    f.settings.ProjectPath = site + '/';
    CCompare &page = f.make();
    // The keyword box shows the byte order mark as part of the text, and the report writes it back
    // byte for byte.
    EXPECT_EQ(page.dadaravText().toStdString(), f.settings.Dadarav);
    const std::string file = site + "/a.html";
    ::close(::open(file.c_str(), O_WRONLY | O_CREAT, 0644));
    page.AddFiles({fileNameText(file)});
    f.waitDone();
    EXPECT_EQ(page.fileNames(), QStringList{QStringLiteral("a.html")})
        << "named after the project folder";
    EXPECT_TRUE(page.BuildTextReport().contains("Dadarav = " + QByteArray::fromStdString(mark) +
                                                "shoes\r\n"));
    page.OnKillActive();
    EXPECT_EQ(f.settings.Dadarav, mark + "shoes");
}

TEST(ComparePage, DroppedPagesAreAddedAndBadOnesRefused)
{
    CompareFixture f;
    f.settings.DisableSorting = 1;
    const QString a = f.doc(1), b = f.doc(2);
    CCompare &page = f.make();
    // Neither the list nor its viewport takes drops, so a drop over the list is handled by the
    // page.
    EXPECT_FALSE(page.list()->viewport()->acceptDrops() || page.list()->acceptDrops())
        << "a drop over the list reaches the page";
    // A pipe is no page (a folder's pages are added: comparefolders_test.cpp).
    const QString pipe = f.dir.filePath(QStringLiteral("pipe.html"));
    // A named pipe with a .html name is refused with one box containing text 21533. The files
    // around it are still added in drop order and compared at once.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    f.answeringBoxes([&] {
        EXPECT_TRUE(zumvo::testing::dropUrls(
            &page, {QUrl::fromLocalFile(a), QUrl::fromLocalFile(pipe), QUrl::fromLocalFile(b)}));
    });
    f.waitDone();
    EXPECT_EQ(page.fileNames(), (QStringList{a, b})) << "in drop order, as Add files adds them";
    ASSERT_EQ(f.messages.size(), 1);
    EXPECT_TRUE(f.messages[0].contains(loadString(21533))) << f.messages[0].toStdString();
    EXPECT_EQ(f.column(1)[1], QStringLiteral("2 / 2 (2)")) << "compared at once";

    f.messages.clear();
    f.answeringBoxes([&] { zumvo::testing::dropUrls(&page, {QUrl::fromLocalFile(a)}); });
    f.waitDone();
    ASSERT_EQ(f.messages.size(), 1) << "a repeat is refused as Add files refuses it";
    EXPECT_EQ(page.fileNames().size(), 2);
}

TEST(ComparePage, RemoveFilesSelectsTheRowAbove)
{
    CompareFixture f;
    QStringList names;
    for (int i = 0; i < 5; ++i)
        names << f.doc(i);
    f.storeList(names);
    CCompare &page = f.make();
    f.answeringBoxes([&] { page.RemoveFiles(); });
    // With nothing selected, RemoveFiles only raises a box.
    EXPECT_EQ(f.messages.value(0), QStringLiteral("Error message - Zumvo|Please select an item"));
    f.select({2, 4});
    // Removing rows 2 and 4 leaves three rows and selects row 1, the row above the first one
    // removed.
    page.RemoveFiles();
    EXPECT_EQ(page.fileNames(), (QStringList{names[0], names[1], names[3]}));
    EXPECT_EQ(page.list()->GetSelectedItems(), std::vector<int>{1});
    f.select({0});
    // The Delete key removes the top row, and the new top row becomes selected.
    QTest::keyClick(page.list(), Qt::Key_Delete);
    EXPECT_EQ(page.list()->GetSelectedItems(), std::vector<int>{0}) << "the new top row";
    f.select({0, 1});
    // Once every row is removed, the single-file commands and Run statistic are disabled.
    page.RemoveFiles();
    EXPECT_TRUE(page.fileNames().isEmpty());
    EXPECT_FALSE(f.button("openFileButton")->isEnabled());
    EXPECT_FALSE(page.menuAction(CompareIds::kRunStatisticCommand)->isEnabled());
}

TEST(ComparePage, DropMovesTheRowHitTenPixelsBelow)
{
    CompareFixture f;
    QStringList names;
    for (int i = 0; i < 4; ++i)
        names << f.doc(i);
    f.storeList(names);
    CCompare &page = f.make();
    page.resize(600, 400);
    page.show();
    const auto rowPoint = [&](int row) {
        return page.list()->visualRect(page.list()->model()->index(row, 0)).topLeft() +
               QPoint(5, -8); // 10 px further down lies inside the row
    };
    // On itself and on the row just below: nothing moves.
    page.dropRow(1, rowPoint(1));
    // Dropping a row on itself, or on the row just below it, leaves the order unchanged.
    page.dropRow(1, rowPoint(2));
    EXPECT_EQ(page.fileNames(), names);
    // The dragged row is placed above the row hit. Moving row 0 onto row 3 gives names 1, 2, 0, 3.
    page.dropRow(0, rowPoint(3));
    EXPECT_EQ(page.fileNames(), (QStringList{names[1], names[2], names[0], names[3]}));
    page.dropRow(3, rowPoint(0));
    EXPECT_EQ(page.fileNames(), (QStringList{names[3], names[1], names[2], names[0]}));
    // Below the last row: the end of the list.
    page.dropRow(0, QPoint(5, page.list()->viewport()->height() - 2));
    EXPECT_EQ(page.fileNames(), (QStringList{names[1], names[2], names[0], names[3]}));
    EXPECT_EQ(f.column(0), page.fileNames());
}

TEST(ComparePage, SingleFileCommandsNeedOneRow)
{
    CompareFixture f;
    f.storeList({f.doc(1), f.doc(2)});
    CCompare &page = f.make();
    QSignalSpy statistic(&page, &CCompare::statisticRequested);
    f.select({0, 1});
    // With two rows selected, Details and Open each raise the same one-row box.
    f.answeringBoxes([&] { page.menuAction(CompareIds::kShowDetailsCommand)->trigger(); });
    f.answeringBoxes([&] { page.menuAction(CompareIds::kOpenFileCommand)->trigger(); });
    EXPECT_EQ(f.messages, QStringList(2, QStringLiteral("Error message - Zumvo|please only "
                                                        "select one single item")));
    // Run statistic takes the first selected row.
    page.menuAction(CompareIds::kRunStatisticCommand)->trigger();
    ASSERT_EQ(statistic.size(), 1);
    EXPECT_EQ(statistic[0][0].toString(), page.fileNames()[0]);

    f.messages.clear();
    f.select({1});
    // With one row selected, Details opens its window, whose caption starts with the fixed title.
    f.answeringBoxes([&] { page.ShowDetails(); });
    ASSERT_EQ(f.messages.size(), 1);
    EXPECT_TRUE(f.messages[0].startsWith(
        QStringLiteral("File Details - Brellix Dadarav Ziziruv Rezidaro|")));
}

TEST(ComparePage, CancelShowsTheRowsNotReachedAsNotCompared)
{
    CompareFixture f;
    f.settings.Dadarav = "python postgres";
    QStringList names;
    // 400 pages, each with 3000 copies of "python postgres word": both keywords count 6000 of 9000
    // words. After the keyword changes to "python", the count is 3000 of 9000.
    for (int i = 0; i < 400; ++i)
        names << f.write(QStringLiteral("big%1.html").arg(i),
                         QByteArray("<html><body>") +
                             QByteArray(" python postgres word").repeated(3000) + "</body></html>");
    f.storeList(names);
    CCompare &page = f.make();
    f.compare();
    const QString both = QStringLiteral("6000 / 9000 (9000)");
    const QString python = QStringLiteral("3000 / 9000 (9000)");
    ASSERT_EQ(f.column(1), QStringList(names.size(), both));

    // Other keywords; cancelled once the first rows show their counts.
    page.findChild<QLineEdit *>(QStringLiteral("dadaravEdit"))->setText(QStringLiteral("python"));
    page.RunComparison();
    EXPECT_TRUE(page.isComparing());
    EXPECT_TRUE(page.findChild<QProgressBar *>()->isVisibleTo(&page));
    EXPECT_FALSE(f.button("addFilesButton")->isVisibleTo(&page));
    // The run is cancelled only once the first row shows the new count, so some rows are surely
    // compared and, on most machines, some are not.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.column(1)[0] == python; }, 20000));
    QTest::mouseClick(f.button("cancelButton"), Qt::LeftButton);
    EXPECT_FALSE(page.isComparing());
    EXPECT_TRUE(f.button("addFilesButton")->isVisibleTo(&page));
    QTest::qWait(100); // rows still queued from the cancelled run are dropped
    EXPECT_EQ(page.fileNames(), names) << "not re-sorted";

    // The compared rows are counted as the leading run of rows with the new count, since the
    // comparison reaches rows top down. If every row was reached, nothing remains to check.
    int reached = 0;
    while (reached < names.size() && f.column(1)[reached] == python)
        ++reached;
    if (reached == names.size())
        GTEST_SKIP() << "every file was compared before the first rows showed";
    for (int r = reached; r < names.size(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(f.column(1)[r], QString()) << "no counts for other keywords";
        // Rows not reached have empty counts and grey text, while reached rows keep an invalid
        // colour, which means the list's own.
        EXPECT_EQ(page.list()->GetRowLook(r).text, QColor(0x80, 0x80, 0x80)) << "grey";
    }
    EXPECT_FALSE(page.list()->GetRowLook(0).text.isValid()) << "the list's own colour";
    const QByteArray text = page.BuildTextReport();
    // The report puts text 21750 after the keyword line and carries none of the old counts.
    EXPECT_TRUE(text.contains("Dadarav = python\r\n" + loadString(21750).toUtf8() + "\r\n"));
    EXPECT_FALSE(text.contains(both.toUtf8()));

    // A sort orders the compared rows; the others follow as they were.
    emit page.list()->header()->sectionClicked(0);
    const QStringList sorted = page.fileNames();
    QStringList compared = names.mid(0, reached);
    compared.sort();
    std::reverse(compared.begin(), compared.end()); // a new column sorts descending
    // After a sort by name, the compared rows come first in descending name order, and the rest
    // follow in their earlier order with their counts still empty.
    EXPECT_EQ(sorted.mid(0, reached), compared);
    EXPECT_EQ(sorted.mid(reached), names.mid(reached));
    EXPECT_EQ(f.column(1).mid(reached), QStringList(names.size() - reached, QString()));

    // The next comparison reaches every row again.
    f.compare();
    // A full comparison fills every row again, removes the grey, and drops text 21750 from the
    // report.
    EXPECT_EQ(f.column(1), QStringList(names.size(), python));
    EXPECT_FALSE(page.list()->GetRowLook(static_cast<int>(names.size()) - 1).text.isValid());
    EXPECT_FALSE(page.BuildTextReport().contains(loadString(21750).toUtf8()));
}

} // namespace

namespace {

TEST(ComparePage, SavesTextCsvAndJson)
{
    CompareFixture f;
    const QString comma = f.write(QStringLiteral("a,b.html"), "<html>shoes shoes</html>");
    f.storeList({comma});
    CCompare &page = f.make();
    f.compare();
    const auto read = [](const QString &p) {
        QFile file(p);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable");
    };
    for (const char *name : {"r.txt", "r.csv", "r.json"}) {
        // The file name's extension chooses the format. Each write must succeed, and the text file
        // must equal BuildTextReport.
        ASSERT_TRUE(page.WriteReportFile(f.dir.filePath(QLatin1String(name)))) << name;
    }
    EXPECT_EQ(read(f.dir.filePath(QStringLiteral("r.txt"))), page.BuildTextReport());
    // A path with a comma is one quoted field.
    EXPECT_TRUE(read(f.dir.filePath(QStringLiteral("r.csv")))
                    .contains('"' + comma.toUtf8() + "\",2,2 (2),"));
    QJsonParseError error;
    const QJsonDocument json =
        QJsonDocument::fromJson(read(f.dir.filePath(QStringLiteral("r.json"))), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_TRUE(json.toJson().contains(comma.toUtf8()));
}

TEST(ComparePage, EditAsTextSplitsTheConfiguredCommand)
{
    CompareFixture f;
    const QString script = f.dir.filePath(QStringLiteral("my editor"));
    {
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The script writes each argument in brackets on its own line. It writes to a .tmp file
        // and renames it, so the poll never reads a half-written list.
        file.write(
            "#!/bin/sh\nprintf '[%s]\\n' \"$@\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.args\"\n");
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    }
    // The program path is quoted because it holds a space. The word after it is passed as a
    // separate argument.
    f.settings.EditTextButtonRun = ('"' + script + QStringLiteral("\" --new-window")).toStdString();
    QDir::setCurrent(f.dir.path());
    // The file name starts with a dash and holds quotes. It must still reach the editor as one
    // argument, after --new-window.
    f.write(QStringLiteral("-odd \"name\".html"), "<html>shoes</html>");
    f.storeList({QStringLiteral("-odd \"name\".html")});
    CCompare &page = f.make();
    f.select({0});
    QTest::mouseClick(f.button("editTextButton"), Qt::LeftButton);
    const QString args = script + QStringLiteral(".args");
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(args); }, 10000));
    QFile recorded(args);
    ASSERT_TRUE(recorded.open(QIODevice::ReadOnly));
    // The listed name is relative; the editor gets the absolute path, as Open and Edit do,
    // so an editor already running elsewhere opens the right file.
    const QString absolute = f.dir.filePath(QStringLiteral("-odd \"name\".html"));
    EXPECT_EQ(recorded.readAll(), "[--new-window]\n[" + absolute.toUtf8() + "]\n");

    // A program that is not there is named with the whole command line.
    f.settings.EditTextButtonRun = "/nonexistent/editor -x";
    f.answeringBoxes([&] { page.menuAction(CompareIds::kEditAsTextCommand)->trigger(); });
    EXPECT_EQ(f.messages, QStringList{QStringLiteral("Error message - Zumvo|Error executing the "
                                                     "program:\n\n/nonexistent/editor -x \"") +
                                      absolute + QLatin1Char('"')});
}

} // namespace
