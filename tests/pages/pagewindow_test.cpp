// The pages as a new user meets them: the columns of a fresh list, a click after dragging a
// Compare row, and what a refused drop says.
#include "../common/filedrops.h"
#include "dialogs/appcontext.h"
#include "engine/memorysettingsstore.h"
#include "pages/comparefilelist.h"
#include "pages/comparepage.h"
#include "pages/statisticpage.h"
#include "reportlist/reportlistctrl.h"
#include "reportlist/reportlistmodel.h"
#include "reportlist/sortheaderctrl.h"
#include "results/filenames.h"
#include "texts/texts.h"

#include <QApplication>
#include <QFile>
#include <QFontMetrics>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace zumvo;

namespace {

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

// Every cell's text fits its column whole (the row painting insets text by up to 6 pixels),
// and the last column reaches the right edge of the list.
void expectEveryCellReadable(CReportListCtrl *list)
{
    const QFontMetrics fm(list->reportModel()->font());
    const int columns = list->GetColumnCount();
    for (int r = 0; r < list->GetItemCount(); ++r) {
        for (int c = 0; c < columns; ++c) {
            const QString text = list->GetItemText(r, c);
            const int icon = c == 0 ? list->reportModel()->iconSize().width() : 0;
            EXPECT_LE(fm.horizontalAdvance(text) + 12 + icon, list->GetColumnWidth(c))
                << "row " << r << " column " << c << ": " << text.toStdString();
        }
    }
    int total = 0;
    for (int c = 0; c < columns; ++c)
        total += list->GetColumnWidth(c);
    EXPECT_GE(total, list->viewport()->width()) << "the last column fills the list";
}

// Answers every box that opens while f runs; their texts.
QStringList answeringBoxes(const std::function<void()> &f)
{
    QStringList texts;
    QTimer timer;
    timer.setInterval(10);
    QObject::connect(&timer, &QTimer::timeout, [&texts] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && box->isVisible()) {
            texts << box->text();
            box->accept();
        }
    });
    timer.start();
    f();
    return texts;
}

} // namespace

// With the settings a new user has, no value is cut short: the Statistics words and counts
// and the Compare file names, counts and percentages read whole, headers included.
TEST(PageWindow, ByDefaultEveryValueReadsWhole)
{
    QTemporaryDir dir;
    const AnalysisSettings defaults;
    ASSERT_EQ(defaults.AutoSizeColumns, 3) << "\"Based on both\"";
    const QString page = writeFile(
        dir, QStringLiteral("a-rather-long-file-name-for-a-page.html"),
        "<html><head><title>Analysis of analytics</title></head><body><p>analysis analysis "
        "analysis analytics analytically internationalization</p></body></html>");

    AnalysisSettings settings;
    AppContext app;
    CStatisticPage stats(settings, app);
    stats.resize(760, 420);
    stats.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stats));
    stats.setFilePath(page);
    stats.RunAnalysis();
    ASSERT_GT(stats.list()->GetItemCount(), 3);
    expectEveryCellReadable(stats.list());

    MemorySettingsStore store;
    store.put(kFileListSection, "FileNum", 1);
    store.put(kFileListSection, "File0", page.toStdString());
    app.store = &store;
    settings.Dadarav = "analysis";
    CCompare compare(settings, app);
    compare.resize(760, 420);
    compare.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&compare));
    compare.RunComparison();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !compare.isComparing(); }, 20000));
    expectEveryCellReadable(compare.list());
    for (int c = 0; c < compare.list()->GetColumnCount(); ++c)
        EXPECT_GE(compare.list()->GetColumnWidth(c),
                  compare.list()->GetHeaderCtrl()->captionWidth(c))
            << compare.list()->GetColumnCaption(c).toStdString();
}

// A row dragged to another place, then a double click on a row: its first click counts, and
// the double click shows the file on the Statistics page.
TEST(PageWindow, TheClickAfterARowDragCounts)
{
    QTemporaryDir dir;
    QStringList names;
    for (int i = 0; i < 4; ++i)
        names << writeFile(dir, QStringLiteral("p%1.html").arg(i), "<p>shoes</p>");
    MemorySettingsStore store;
    store.put(kFileListSection, "FileNum", 4);
    for (int i = 0; i < 4; ++i)
        store.put(kFileListSection, "File" + std::to_string(i), names[i].toStdString());
    AnalysisSettings settings;
    settings.DisableSorting = 1;
    AppContext app;
    app.store = &store;
    CCompare page(settings, app);
    page.resize(600, 400);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QWidget *viewport = page.list()->viewport();
    const auto rowCenter = [&](int row) {
        return page.list()->visualRect(page.list()->model()->index(row, 0)).center();
    };

    QTest::mousePress(viewport, Qt::LeftButton, {}, rowCenter(0));
    for (int step = 1; step <= 6; ++step)
        QTest::mouseMove(viewport, rowCenter(0) + (rowCenter(2) - rowCenter(0)) * step / 6);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, rowCenter(2));
    ASSERT_NE(page.fileNames().indexOf(names[0]), 0) << "the row was moved";

    QSignalSpy statistic(&page, &CCompare::statisticRequested);
    // A double click as the window system delivers it: a click, then the second press as a
    // double click.
    QTest::mouseClick(viewport, Qt::LeftButton, {}, rowCenter(3));
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, rowCenter(3));
    ASSERT_EQ(statistic.size(), 1);
    EXPECT_EQ(statistic[0][0].toString(), page.fileNames()[3]);
}

// A folder dropped on a page is refused for what it is; no file "could not be written".
TEST(PageWindow, ADroppedFolderIsRefusedForWhatItIs)
{
    QTemporaryDir dir;
    AnalysisSettings settings;
    AppContext app;
    CStatisticPage page(settings, app);
    const QStringList texts =
        answeringBoxes([&] { zumvo::testing::dropUrls(&page, {QUrl::fromLocalFile(dir.path())}); });
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0], loadString(21800).arg(shownFileName(dir.path()), loadString(21533)));
    EXPECT_FALSE(texts[0].contains(QStringLiteral("written")));
    EXPECT_EQ(texts[0],
              dir.path() + QStringLiteral(" cannot be dropped here.\n\nThis is a folder or a "
                                          "special file, not a page. Drop the pages themselves."));
}
