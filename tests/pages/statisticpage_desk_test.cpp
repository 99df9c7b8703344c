/*
 * Drives a CStatisticPage built from a fixture that writes one small shoe-shop page into a
 * temporary folder. The tests change AnalysisSettings and call OnSetActive to rebuild, send drops
 * through dropUrls, trigger recent-menu actions and press Ctrl+O. Message boxes opened by a step
 * are caught by a 10 ms timer that records their text and accepts them, so no modal box blocks the
 * test.
 */
#include "../common/filedrops.h"
#include "../common/modaldialogs.h"
#include "dialogs/appcontext.h"
#include "engine/memorysettingsstore.h"
#include "pages/statisticpage.h"
#include "reportlist/reportlistctrl.h"
#include "reportlist/reportlistmodel.h"
#include "texts/texts.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace zumvo;

// The Statistics page's desktop helpers: density bars, dropped files, recent files, Ctrl+O.
namespace {

// shoes is the most frequent word here, which the density test relies on for a share of exactly
// 1.0.
constexpr char kPage[] =
    "<html><head><title>Shop for shoes</title>\n"
    "<meta name=\"keywords\" content=\"shoes, shop, shoes online\">\n"
    "<meta name=\"description\" content=\"The shoe shop\"></head>\n"
    "<body><h1>Shoes</h1><p>Buy shoes in our shop. Shoes, boots and sandals.</p>\n"
    "</body></html>\n";

// The file is written in the constructor; make only builds the page, while analyse also points it
// at that file and runs an analysis.
struct PageFixture
{
    QTemporaryDir dir;
    AnalysisSettings settings;
    AppContext app;
    std::unique_ptr<CStatisticPage> page;

    PageFixture()
    {
        QFile f(path());
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(kPage);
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
    // Returns -1 when no row's first column equals word.
    int rowOf(const QString &word) const
    {
        for (int r = 0; r < page->list()->GetItemCount(); ++r)
            if (page->list()->GetItemText(r, 0) == word)
                return r;
        return -1;
    }
    // Finds a child button by objectName; null if the page has none with that name.
    QPushButton *button(const char *name) const
    {
        return page->findChild<QPushButton *>(QLatin1String(name));
    }
};

} // namespace

TEST(StatisticPageDesk, DensityBarsFollowTheSettingAndTheMostFrequentWord)
{
    PageFixture f;
    f.settings.ShowTotalWordCount = 1;
    CStatisticPage &page = f.analyse();
    const ReportListModel *model = page.list()->reportModel();
    const auto share = [&](const QString &word, int column) {
        return model->index(f.rowOf(word), column).data(ReportListModel::DensityRole);
    };
    // Until DensityBars is set, densityColumn is -1 and no cell carries a DensityRole value.
    EXPECT_EQ(page.results().densityColumn(), -1) << "off by default";
    EXPECT_FALSE(share(QStringLiteral("shoes"), 2).isValid());

    f.settings.DensityBars = 1;
    // StatisticsDirty together with OnSetActive makes the page rebuild its results with the
    // changed setting.
    f.settings.StatisticsDirty = 1;
    page.OnSetActive();
    const auto count = [&](const QString &word) {
        // Reads the text before the first space of the count cell as a number.
        return page.list()->GetItemText(f.rowOf(word), 1).section(u' ', 0, 0).toDouble();
    };
    // The expected share is shop's count over that of the most frequent word; for example 2
    // against 4 gives 0.5.
    const double shopShare = count(QStringLiteral("shop")) / count(QStringLiteral("shoes"));
    EXPECT_EQ(page.results().densityColumn(), 2) << "the Percent column";
    EXPECT_DOUBLE_EQ(share(QStringLiteral("shoes"), 2).toReal(), 1.0) << "the most frequent";
    EXPECT_NEAR(share(QStringLiteral("shop"), 2).toReal(), shopShare, 1e-6);
    EXPECT_FALSE(share(QStringLiteral("shoes"), 1).isValid());
    // The last row is taken as the total row, present because ShowTotalWordCount is 1.
    const int totalRow = page.list()->GetItemCount() - 1;
    EXPECT_FALSE(model->index(totalRow, 2).data(ReportListModel::DensityRole).isValid())
        << "total rows have no bar";

    // The share follows its word through a sort.
    page.list()->header()->sectionClicked(1);
    EXPECT_NEAR(share(QStringLiteral("shop"), 2).toReal(), shopShare, 1e-6);
    EXPECT_EQ(f.rowOf(QStringLiteral("shoes")), 0) << "sorted by count, descending";

    f.settings.DensityBars = 0;
    f.settings.StatisticsDirty = 1;
    page.OnSetActive();
    EXPECT_EQ(page.results().densityColumn(), -1);
}

TEST(StatisticPageDesk, DroppedPageIsAnalysedAndBadDropsSayWhy)
{
    PageFixture f;
    CStatisticPage &page = f.make();
    QStringList boxes;
    // Records and accepts each visible modal message box while act runs, appending to boxes across
    // calls, so indexes follow the order of the drops.
    const auto answering = [&](const std::function<void()> &act) {
        QTimer timer;
        timer.setInterval(10);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box && box->isVisible()) {
                boxes << box->text();
                box->accept();
            }
        });
        timer.start();
        act();
    };

    // A drop over the list reaches the page: Qt hands it to the nearest parent that takes drops.
    EXPECT_FALSE(page.list()->viewport()->acceptDrops() || page.list()->acceptDrops());
    // A valid page dropped on the page is analysed at once: filePath changes, the analysis
    // succeeds and the print button is enabled.
    ASSERT_TRUE(zumvo::testing::dropUrls(&page, {QUrl::fromLocalFile(f.path())}));
    EXPECT_EQ(page.filePath(), f.path());
    EXPECT_TRUE(page.lastAnalysisSucceeded());
    EXPECT_GE(f.rowOf(QStringLiteral("shoes")), 0);
    EXPECT_TRUE(f.button("printButton")->isEnabled());

    const int rows = page.list()->GetItemCount();
    // Dropping the folder itself gives one box naming it, and the shown file and its rows stay.
    answering([&] { zumvo::testing::dropUrls(&page, {QUrl::fromLocalFile(f.dir.path())}); });
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(f.dir.path())) << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(loadString(21533)));
    EXPECT_EQ(page.filePath(), f.path()) << "the shown file stays";
    EXPECT_EQ(page.list()->GetItemCount(), rows);

    const QString gone = f.dir.filePath(QStringLiteral("gone.html"));
    // A path that does not exist gives a second box naming it.
    answering([&] { zumvo::testing::dropUrls(&page, {QUrl::fromLocalFile(gone)}); });
    ASSERT_EQ(boxes.size(), 2);
    EXPECT_TRUE(boxes[1].contains(gone));

    // Two files dropped together are refused with a single box.
    answering([&] {
        zumvo::testing::dropUrls(&page,
                                 {QUrl::fromLocalFile(f.path()), QUrl::fromLocalFile(f.path())});
    });
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_EQ(boxes[2], loadString(21532)) << "one page at a time";

    // A drag carrying only text must already be refused at drag-enter.
    QMimeData text;
    text.setText(f.path());
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&page, &enter);
    EXPECT_FALSE(enter.isAccepted()) << "plain text is no file";
}

TEST(StatisticPageDesk, RecentFilesMenuRemembersAnalysedFilesAndDropsVanishedOnes)
{
    PageFixture f;
    MemorySettingsStore store;
    const QString gone = f.dir.filePath(QStringLiteral("gone.html"));
    // A recent entry for a file that does not exist, stored before the page is built.
    store.put(kRecentFilesSection, "File1", gone.toStdString());
    f.app.store = &store;
    CStatisticPage &page = f.make();
    QMenu *menu = page.recentMenu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->isEnabled()) << "usable before any file is shown";
    EXPECT_TRUE(page.popupMenu()->actions().contains(menu->menuAction()));

    // The ampersand must come out doubled in the action text, since a single & marks a shortcut
    // key in a Qt menu.
    const QString other = f.dir.filePath(QStringLiteral("a&b.html"));
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<p>other words</p>");
    file.close();
    page.openFile(other);
    page.openFile(f.path());
    // Three actions, newest first: the shoe page, other, then the stored gone entry.
    ASSERT_EQ(menu->actions().size(), 3);
    EXPECT_EQ(menu->actions()[0]->data().toString(), f.path()) << "newest first";
    EXPECT_TRUE(menu->actions()[1]->text().endsWith(QStringLiteral("a&&b.html")));
    // File1 holds the newest file right after openFile, with no explicit save call.
    EXPECT_EQ(store.getText(kRecentFilesSection, "File1"), f.path().toStdString())
        << "stored at once";

    // Triggering the second action opens other and moves it to the top.
    menu->actions()[1]->trigger();
    EXPECT_EQ(page.filePath(), other);
    EXPECT_EQ(menu->actions()[0]->data().toString(), other);

    QStringList boxes;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && box->isVisible()) {
            boxes << box->text();
            box->accept();
        }
    });
    timer.start();
    // The third action is gone.html: it fails with one box naming it and is dropped from the menu
    // and from the store.
    menu->actions()[2]->trigger();
    timer.stop();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(gone) && boxes[0].contains(loadString(21529)))
        << boxes[0].toStdString();
    EXPECT_EQ(page.filePath(), other) << "the shown file stays";
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_FALSE(store.getText(kRecentFilesSection, "File3")) << "gone from the settings too";

    // store is declared after f and so destroyed first; clearing app.store keeps the page,
    // destroyed with f, from holding a dangling pointer.
    f.app.store = nullptr;
}

TEST(StatisticPageDesk, CtrlOOpensTheSelectFileDialog)
{
    PageFixture f;
    CStatisticPage &page = f.make();
    page.show();
    // The page is shown and made active, and the list focused, so the shortcut is tested from
    // where a user would type.
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    page.list()->setFocus();
    bool opened = false;
    // The callback records whether the modal widget is a QFileDialog and closes it, so keyClick
    // returns.
    zumvo::testing::whenModalShown([&](QWidget *w) {
        opened = qobject_cast<QFileDialog *>(w) != nullptr;
        w->close();
    });
    QTest::keyClick(page.list(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(opened);
}
