/*
 * Checks that the Statistics and Compare pages react to changes in the files they show while
 * LiveResults is on, and keep their results when it is off. Each test uses a fixture that writes a
 * page into a temporary folder, builds the page object and runs a first analysis or comparison. It
 * then changes the file on disk and polls with QTest::qWaitFor until the shown result changes.
 * Saves are made either in place or by renaming a new file over the old one, and a QSignalSpy on
 * the page's liveWatcher counts the fileChanged notices.
 */
#include "dialogs/appcontext.h"
#include "engine/memorysettingsstore.h"
#include "pages/comparepage.h"
#include "pages/filechangewatcher.h"
#include "pages/statisticpage.h"
#include "reportlist/reportlistctrl.h"
#include "reportlist/reportlistmodel.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>

using namespace zumvo;

namespace {

// Truncate matters when a shorter body replaces a longer one; the result is false if the file
// cannot be opened or if fewer bytes than given were written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// How editors save: over the file in place, or a new file renamed over it.
enum class Save { InPlace, RenameOver };

// RenameOver writes a sibling named with a trailing tilde and then std::renames it onto path, so
// the watched path gets a new file rather than new contents; it succeeds only if both steps do.
bool save(Save how, const QString &path, const QByteArray &bytes)
{
    if (how == Save::InPlace)
        return writeFile(path, bytes);
    const QString temp = path + QStringLiteral("~");
    return writeFile(temp, bytes) && std::rename(QFile::encodeName(temp).constData(),
                                                 QFile::encodeName(path).constData()) == 0;
}

// Wraps the words in one paragraph, so the totals the tests expect equal the number of words in
// body.
QByteArray page(const QByteArray &body)
{
    return "<html><body><p>" + body + "</p></body></html>";
}

// dir is declared before path because path's initializer calls dir.filePath, and members are
// initialized in declaration order.
struct StatisticFixture
{
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("page.html"));
    AnalysisSettings settings;
    AppContext app;
    std::unique_ptr<CStatisticPage> statistics;

    // The file is written before CStatisticPage is built so the first RunAnalysis reads it; EXPECT
    // is used because ASSERT cannot appear in a function that returns a reference.
    CStatisticPage &make(const QByteArray &body)
    {
        EXPECT_TRUE(writeFile(path, page(body)));
        statistics = std::make_unique<CStatisticPage>(settings, app);
        statistics->setFilePath(path);
        statistics->RunAnalysis();
        return *statistics;
    }
    // Returns an empty string unless exactly one row is selected, so a lost selection and a
    // doubled one both fail the comparisons.
    QString selectedWord() const
    {
        const std::vector<int> rows = statistics->list()->GetSelectedItems();
        return rows.size() == 1 ? statistics->list()->GetItemText(rows.front(), 0) : QString();
    }
    // Selects and focuses every row whose first column equals word; if no row matches, nothing
    // changes.
    void select(const QString &word)
    {
        CReportListCtrl *list = statistics->list();
        for (int r = 0; r < list->GetItemCount(); ++r)
            if (list->GetItemText(r, 0) == word)
                list->SetItemState(r, StateSelected | StateFocused, StateSelected | StateFocused);
    }
    // Polls for up to five seconds while processing events, since the page only learns of the
    // change while events are delivered.
    bool waitForTotal(const QString &total) const
    {
        return QTest::qWaitFor([&] { return statistics->totalWordsText() == total; }, 5000);
    }
};

// Parameterised on the save style so each live test runs once for in-place writes and once for
// rename-over.
class LiveStatistics : public ::testing::TestWithParam<Save>
{
};

TEST_P(LiveStatistics, SaveReanalysesKeepingSortAndSelection)
{
    StatisticFixture f;
    // Four words, three of them distinct; sorting by count puts shoes, with 2, first.
    CStatisticPage &p = f.make("shoes boots shoes sandals");
    ASSERT_EQ(p.totalWordsText(), QStringLiteral("4"));
    emit p.list()->header()->sectionClicked(1); // by count, most first
    ASSERT_EQ(p.sortColumn(), 1);
    ASSERT_FALSE(p.sortAscending());
    f.select(QStringLiteral("sandals"));

    // Six words with boots three times, so boots must head the descending list after the
    // reanalysis, while sandals stays selected and the sort column and direction survive.
    ASSERT_TRUE(save(GetParam(), f.path, page("boots boots boots shoes sandals clogs")));
    ASSERT_TRUE(f.waitForTotal(QStringLiteral("6")));
    EXPECT_EQ(p.sortColumn(), 1);
    EXPECT_FALSE(p.sortAscending());
    EXPECT_EQ(p.list()->GetItemText(0, 0), QStringLiteral("boots"));
    EXPECT_EQ(f.selectedWord(), QStringLiteral("sandals"));
    // fileText is the bare path after a successful analysis, unlike the " - Not found!" form
    // checked in the next test.
    EXPECT_EQ(p.fileText(), f.path);

    // The next save is seen too: a rename-over must not have ended the watch.
    ASSERT_TRUE(save(GetParam(), f.path, page("clogs")));
    // A one-word body drops the total to 1, and sandals no longer exists to be selected.
    ASSERT_TRUE(f.waitForTotal(QStringLiteral("1")));
    EXPECT_TRUE(f.selectedWord().isEmpty()) << "the selected word is gone from the page";
}

// The name generator gives readable names such as
// Saves/LiveStatistics.SaveReanalysesKeepingSortAndSelection/InPlace.
INSTANTIATE_TEST_SUITE_P(Saves, LiveStatistics, ::testing::Values(Save::InPlace, Save::RenameOver),
                         [](const ::testing::TestParamInfo<Save> &param) {
                             return param.param == Save::InPlace ? "InPlace" : "RenameOver";
                         });

// The file goes away (deleted, or a folder takes its name): the page says so once and
// shows the file again when it is back.
TEST(LiveStatisticsPage, FileGoneShowsNotFoundUntilItReturns)
{
    // Runs the same steps twice with a fresh fixture each time: once the file is only deleted,
    // once a folder of the same name takes its place.
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "replaced by a folder" : "deleted");
        StatisticFixture f;
        CStatisticPage &p = f.make("shoes boots");
        // The spy is created after the first analysis so it counts only notices caused by the
        // removal; exactly one is expected even when a folder appears.
        QSignalSpy told(&p.liveWatcher(), &FileChangeWatcher::fileChanged);
        ASSERT_TRUE(QFile::remove(f.path));
        if (folder) {
            ASSERT_TRUE(QDir(f.dir.path()).mkdir(QStringLiteral("page.html")));
        }
        // Waits on lastAnalysisSucceeded turning false rather than on a total, because the failed
        // analysis leaves the list with no rows.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !p.lastAnalysisSucceeded(); }, 5000));
        EXPECT_EQ(p.fileText(), f.path + QStringLiteral(" - Not found!"));
        EXPECT_EQ(p.list()->GetItemCount(), 0);
        EXPECT_EQ(told.count(), 1);
        if (folder) {
            // The folder has to go first, or no file could be written at that path.
            ASSERT_TRUE(QDir(f.path).removeRecursively());
        }
        // Three words, so a total of 3 shows the returned file was seen and analysed, and fileText
        // loses its suffix.
        ASSERT_TRUE(writeFile(f.path, page("shoes boots shoes")));
        ASSERT_TRUE(f.waitForTotal(QStringLiteral("3")));
        EXPECT_EQ(p.fileText(), f.path);
    }
}

TEST(LiveStatisticsPage, OffLeavesTheResultsAsTheyAre)
{
    StatisticFixture f;
    // Set before make, so the page is built with live results off.
    f.settings.LiveResults = 0;
    CStatisticPage &p = f.make("shoes boots");
    QSignalSpy told(&p.liveWatcher(), &FileChangeWatcher::fileChanged);
    // With LiveResults 0 the total stays 2 although the spy saw the change; the explicit
    // RunAnalysis then reads the three-word file.
    ASSERT_TRUE(save(Save::RenameOver, f.path, page("shoes boots sandals")));
    // The page hears of the change before the spy does, and leaves it.
    ASSERT_TRUE(QTest::qWaitFor([&] { return told.count() == 1; }, 5000));
    EXPECT_EQ(p.totalWordsText(), QStringLiteral("2"));
    p.RunAnalysis(); // Refresh still works
    EXPECT_EQ(p.totalWordsText(), QStringLiteral("3"));
}

// Page a holds one shoes and page b two; settings.Dadarav is set to "shoes" and app.store points
// at the in-memory store before any CCompare is built.
struct CompareFixture
{
    QTemporaryDir dir;
    AnalysisSettings settings;
    MemorySettingsStore store;
    AppContext app;
    std::unique_ptr<CCompare> compare;
    QString a = dir.filePath(QStringLiteral("a.html"));
    QString b = dir.filePath(QStringLiteral("b.html"));

    CompareFixture()
    {
        app.store = &store;
        settings.Dadarav = "shoes";
        EXPECT_TRUE(writeFile(a, page("shoes")));
        EXPECT_TRUE(writeFile(b, page("shoes shoes")));
    }
    // AddFiles starts a comparison that runs until isComparing is false, so make waits before
    // returning the page.
    CCompare &make()
    {
        compare = std::make_unique<CCompare>(settings, app);
        compare->AddFiles({a, b});
        waitDone();
        return *compare;
    }
    void waitDone() const
    {
        // Allows twenty seconds for a comparison, longer than the five used for file notices.
        EXPECT_TRUE(QTest::qWaitFor([this] { return !compare->isComparing(); }, 20000));
    }
    // The files of the marked rows.
    QStringList marked() const
    {
        // Collects the first-column text of each row whose ChangedRole is true, in row order.
        QStringList files;
        const ReportListModel *model = compare->list()->reportModel();
        for (int r = 0; r < model->rowCount(); ++r)
            if (model->index(r, 0).data(ReportListModel::ChangedRole).toBool())
                files.append(model->text(r, 0));
        return files;
    }
};

TEST(LiveCompare, ChangedRowIsMarkedUntilTheNextComparison)
{
    CompareFixture f;
    CCompare &p = f.make();
    ASSERT_TRUE(f.marked().isEmpty());
    QSignalSpy told(&p.liveWatcher(), &FileChangeWatcher::fileChanged);

    // Only a changes, so only a's row is expected to be marked.
    ASSERT_TRUE(save(Save::RenameOver, f.a, page("shoes shoes shoes")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.marked().isEmpty(); }, 5000));
    EXPECT_EQ(f.marked(), QStringList{f.a});
    // The mark moves with its row when the list is sorted.
    emit p.list()->header()->sectionClicked(0);
    EXPECT_EQ(f.marked(), QStringList{f.a});

    // A new comparison clears every mark.
    p.RunComparison();
    f.waitDone();
    EXPECT_TRUE(f.marked().isEmpty());
    // Still watched after the comparison.
    ASSERT_TRUE(QFile::remove(f.b));
    // told reaching 2 (the save of a, then the removal of b) shows the files are still watched
    // after RunComparison, and only b is marked now.
    ASSERT_TRUE(QTest::qWaitFor([&] { return told.count() == 2; }, 5000));
    EXPECT_EQ(f.marked(), QStringList{f.b});
}

TEST(LiveCompare, OffMarksNothing)
{
    CompareFixture f;
    f.settings.LiveResults = 0;
    CCompare &p = f.make();
    QSignalSpy told(&p.liveWatcher(), &FileChangeWatcher::fileChanged);
    // The in-place save of b is noticed, as told shows, but with LiveResults 0 no row gets a mark.
    ASSERT_TRUE(save(Save::InPlace, f.b, page("boots")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return told.count() == 1; }, 5000));
    EXPECT_TRUE(f.marked().isEmpty());
}

} // namespace
