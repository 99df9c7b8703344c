// A large page analysed off the window's thread: the window goes on, Cancel keeps the list.
#include "dialogs/appcontext.h"
#include "pages/statisticids.h"
#include "pages/statisticpage.h"
#include "reportlist/reportlistctrl.h"
#include "results/statisticrun.h"

#include <QAction>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace zumvo;

namespace {

// The small page's words, "little" among them, mark the list from before a large run, and none of
// them occur in the large page.
constexpr char kSmallPage[] = "<html><body><p>little page words</p></body></html>\n";

// A page well above the size analysed in the background, of many distinct words: its
// analysis takes long enough to be seen running.
void writeLargePage(const QString &path, const QByteArray &word)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Each chunk holds the marker word in the title and in 20000 paragraphs with the distinct
    // words w0 to w19999, so a complete result lists both the marker and w19999.
    QByteArray chunk = "<html><head><title>" + word + "</title></head><body>\n";
    for (int i = 0; i < 20000; ++i)
        chunk += "<p>" + word + " w" + QByteArray::number(i) + " text</p>\n";
    // Whole chunks are written until the file reaches six times kBackgroundAnalysisBytes, so it
    // always ends above that size. Opening write-only truncates, so a second call on the same path
    // replaces the content, as the refresh test needs.
    const qint64 size = 6 * kBackgroundAnalysisBytes;
    while (f.size() < size)
        f.write(chunk);
    f.write("</body></html>\n");
}

// Each test gets a shown page that has already listed the small page, a known list and file to
// compare with once the large page is opened.
struct RunFixture
{
    QTemporaryDir dir;
    AnalysisSettings settings;
    AppContext app;
    std::unique_ptr<CStatisticPage> page;

    RunFixture()
    {
        QFile small(smallPath());
        EXPECT_TRUE(small.open(QIODevice::WriteOnly));
        small.write(kSmallPage);
        small.close();
        writeLargePage(largePath(), "large");
        page = std::make_unique<CStatisticPage>(settings, app);
        page->resize(800, 500);
        // isVisible is only true on a shown widget, so the checks on the Cancel button and the
        // progress bar need the page shown.
        page->show();
        page->openFile(smallPath()); // small: analysed at once
    }
    QString smallPath() const { return dir.filePath(QStringLiteral("small.html")); }
    QString largePath() const { return dir.filePath(QStringLiteral("large.html")); }
    QStringList words() const
    {
        QStringList texts;
        for (int r = 0; r < page->list()->GetItemCount(); ++r)
            texts.append(page->list()->GetItemText(r, 0));
        return texts;
    }
    QPushButton *cancelButton() const
    {
        // The Cancel button and the progress bar are looked up by object name, so the page must
        // keep these names.
        return page->findChild<QPushButton *>(QStringLiteral("cancelButton"));
    }
    QProgressBar *progressBar() const
    {
        return page->findChild<QProgressBar *>(QStringLiteral("progressBar"));
    }
    bool waitForRunEnd() const
    {
        // Spins the event loop for up to 30 seconds so the job's posted results are delivered; it
        // gives false on timeout, which callers assert on.
        return QTest::qWaitFor([&] { return !page->isAnalysing(); }, 30000);
    }
};

} // namespace

TEST(StatisticPageRun, LargePageRunsWhileTheWindowGoesOnAndReplacesTheListOnce)
{
    RunFixture f;
    const QStringList before = f.words();
    ASSERT_TRUE(before.contains(QStringLiteral("little")));
    ASSERT_FALSE(f.page->isAnalysing());
    ASSERT_FALSE(f.cancelButton()->isVisible());

    // A timer's events are handled while the page is read.
    int ticks = 0;
    // A 1 ms timer counts how often the event loop ran; ticks above zero during the run show the
    // window kept handling events.
    QTimer tick;
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    int shownProgress = 0;
    // The bar is checked only after the run ends, so the highest value it reported is kept to show
    // that it moved.
    QObject::connect(f.progressBar(), &QProgressBar::valueChanged,
                     [&](int value) { shownProgress = std::max(shownProgress, value); });
    tick.start();
    f.page->openFile(f.largePath());
    ASSERT_TRUE(f.page->isAnalysing());
    EXPECT_TRUE(f.cancelButton()->isVisible());
    EXPECT_TRUE(f.progressBar()->isVisible());
    EXPECT_EQ(f.words(), before) << "the list stays until the result is complete";
    EXPECT_FALSE(f.page->menuAction(StatisticIds::kSaveReportCommand)->isEnabled())
        << "no report of the old list under the new file's name";

    bool sawOldListRunning = false;
    // The list is sampled only while the run is on and the timer has fired, so sawOldListRunning
    // is true only if the old list stayed while events were handled.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (f.page->isAnalysing() && ticks > 0)
                sawOldListRunning = f.words() == before;
            return !f.page->isAnalysing();
        },
        30000));
    EXPECT_TRUE(sawOldListRunning) << "the window handled events while the page was read";
    EXPECT_GT(ticks, 0);
    EXPECT_GT(shownProgress, 0) << "the bar moved";
    EXPECT_FALSE(f.cancelButton()->isVisible());
    EXPECT_FALSE(f.progressBar()->isVisible());
    EXPECT_TRUE(f.page->lastAnalysisSucceeded());
    EXPECT_TRUE(f.page->menuAction(StatisticIds::kSaveReportCommand)->isEnabled());
    EXPECT_EQ(f.page->fileText(), f.largePath());
    const QStringList after = f.words();
    // The marker and w19999 show a complete chunk was listed, and the missing "little" shows the
    // list was replaced rather than added to.
    EXPECT_TRUE(after.contains(QStringLiteral("large")));
    EXPECT_TRUE(after.contains(QStringLiteral("w19999")));
    EXPECT_FALSE(after.contains(QStringLiteral("little")));
}

TEST(StatisticPageRun, CancelLeavesThePreviousListAndFile)
{
    RunFixture f;
    const QStringList before = f.words();
    f.page->openFile(f.largePath());
    ASSERT_TRUE(f.page->isAnalysing());
    // The checks right after the click run without processing events, so Cancel must end the run
    // and restore the page at once.
    f.cancelButton()->click();
    EXPECT_FALSE(f.page->isAnalysing());
    EXPECT_FALSE(f.cancelButton()->isVisible());
    EXPECT_EQ(f.words(), before);
    EXPECT_EQ(f.page->fileText(), f.smallPath()) << "the file line names the listed file";
    EXPECT_EQ(f.page->filePath(), f.smallPath());

    // A run started after it shows its own result only.
    f.page->openFile(f.largePath());
    ASSERT_TRUE(f.waitForRunEnd());
    EXPECT_TRUE(f.words().contains(QStringLiteral("large")));
    EXPECT_EQ(f.page->filePath(), f.largePath());
}

TEST(StatisticPageRun, SecondRefreshDuringARunStartsAgainWithTheFileAsItIsNow)
{
    RunFixture f;
    f.page->openFile(f.largePath());
    ASSERT_TRUE(f.page->isAnalysing());
    // The large page is rewritten with another marker during the first run; the refresh must read
    // it again, and the first run's result, which holds "large", must never reach the list.
    writeLargePage(f.largePath(), "changed");
    f.page->RunAnalysis(); // F5
    ASSERT_TRUE(f.page->isAnalysing());
    ASSERT_TRUE(f.waitForRunEnd());
    const QStringList words = f.words();
    EXPECT_TRUE(words.contains(QStringLiteral("changed")));
    EXPECT_FALSE(words.contains(QStringLiteral("large")))
        << "the first run's result never replaced the list";
}

TEST(StatisticPageRun, ClosingDuringARunNeitherWaitsNorCrashes)
{
    RunFixture f;
    f.page->openFile(f.largePath());
    ASSERT_TRUE(f.page->isAnalysing());
    // Let the run get under way, its progress events on their way.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.progressBar()->value() > 0; }, 30000));
    QElapsedTimer clock;
    clock.start();
    f.page.reset();
    EXPECT_LT(clock.elapsed(), 1000) << "no wait for the job";
    // What the job still posts goes nowhere.
    QCoreApplication::processEvents();
}
