// The Compare page with keyword checks stored: failing cells marked, the reasons in the
// row's tip, the "Failed checks only" filter, and the checks in the reports.
#include "dialogs/appcontext.h"
#include "engine/memorysettingsstore.h"
#include "pages/comparepage.h"
#include "reportlist/reportlistctrl.h"
#include "reportlist/reportlistmodel.h"
#include "reportlist/titletip.h"
#include "reports/storedfilelist.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace zumvo;

namespace {

// Builds one Compare page over three sample pages written into a temporary folder, with its
// settings kept in memory. The keyword is "shoes", so each page passes or fails the stored checks
// by its title and by its share of that word. Store the checks and the file list before calling
// make, because the page is built there.
struct ChecksFixture
{
    QTemporaryDir dir;
    AnalysisSettings settings;
    MemorySettingsStore store;
    AppContext app;
    std::unique_ptr<CCompare> page;

    ChecksFixture()
    {
        // The page reads and writes its settings through app.store, so the pointer must be set
        // before make constructs the page.
        app.store = &store;
        settings.Dadarav = "shoes";
    }
    // Truncate matters when a test rewrites a page under the same name: bytes past the new end
    // would otherwise stay in the file.
    QString write(const char *name, const QByteArray &html)
    {
        const QString path = dir.filePath(QLatin1String(name));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(html);
        return path;
    }
    // Three pages: one passes title and density=0.5-60, one lacks the title, one lacks the
    // keyword altogether (0.00%).
    QStringList pages()
    {
        // The paths come back as good, notitle, none, and the tests bind them by index in that
        // order.
        return {write("good.html", "<title>shoes</title><body>shoes other other</body>"),
                write("notitle.html", "<body>shoes other</body>"),
                write("none.html", "<title>boots</title><body>other other</body>")};
    }
    // The count goes under FileNum and each path under File0, File1 and so on, all before the page
    // is built, since the page takes its list from the store as it is constructed.
    CCompare &make(const QStringList &names)
    {
        store.put(kFileListSection, "FileNum", int(names.size()));
        for (int i = 0; i < names.size(); ++i)
            store.put(kFileListSection, "File" + std::to_string(i), names[i].toStdString());
        page = std::make_unique<CCompare>(settings, app);
        return *page;
    }
    // Results arrive while the event loop runs, so the test polls isComparing for up to 20 seconds
    // rather than reading rows right after RunComparison.
    void compare()
    {
        page->RunComparison();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !page->isComparing(); }, 20000));
    }
    // Gives the row in the page's current order, or -1 when the path is not listed, since indexOf
    // returns -1.
    int row(const QString &path) const { return int(page->fileNames().indexOf(path)); }
    // Maps a result slot to its visible column by its position in shownSlots. A slot that is not
    // shown yields shownSlots().size(), one past the last column.
    int columnOf(int slot) const
    {
        const std::vector<int> &shown = page->results().shownSlots();
        return int(std::find(shown.begin(), shown.end(), slot) - shown.begin());
    }
    // The columns whose cells the list marks in the row, by slot.
    std::vector<int> marked(const QString &path) const
    {
        // Collects, in column order, the slot of each cell whose FailedCellRole is true. For the
        // keyword-less page that gives Count, Percent, Title, in the order the columns stand.
        std::vector<int> found;
        const ReportListModel &model = *page->list()->reportModel();
        for (int c = 0; c < model.columnCount(); ++c)
            if (model.index(row(path), c).data(ReportListModel::FailedCellRole).toBool())
                found.push_back(page->results().shownSlots()[std::size_t(c)]);
        return found;
    }
    QStringList shownNames() const
    {
        QStringList names;
        // Walks every row, hidden ones included, and keeps the column 0 text of each row the
        // failed-only filter leaves visible, in display order.
        for (int r = 0; r < page->list()->GetItemCount(); ++r)
            if (!page->list()->isRowHidden(r, {}))
                names.append(page->list()->GetItemText(r, 0));
        return names;
    }
    // Found by object name, so the result is nullptr if no child carries that name; the test
    // asserts on it before use.
    QCheckBox *failedOnly() const
    {
        return page->findChild<QCheckBox *>(QStringLiteral("failedOnlyCheck"));
    }
};

TEST(CompareChecks, FailingCellsAreMarkedAndTheTipSaysWhy)
{
    ChecksFixture f;
    // Two checks are stored: the keyword in the title, and a density between 0.5 and 60 percent.
    f.store.put(kOptionsSection, std::string(kSiteChecksKey), std::string("title;density=0.5-60"));
    const QStringList names = f.pages();
    const QString &good = names[0], &notitle = names[1], &none = names[2];
    CCompare &page = f.make(names);
    f.compare();

    // The good page passes both checks, notitle fails only the title, and none fails the density
    // as well, which marks both its Count and Percent cells.
    EXPECT_EQ(f.marked(good), std::vector<int>{});
    EXPECT_EQ(f.marked(notitle), std::vector<int>{Title});
    EXPECT_EQ(f.marked(none), (std::vector<int>{Count, Percent, Title}));
    // Every cell's tip: its text, then the reasons, as the command line words them.
    CReportListCtrl &list = *page.list();
    // A passing row's tip is only the cell text, with no reasons after it.
    EXPECT_EQ(list.GetTipText(f.row(good), 0), good);
    const int title = f.columnOf(Title);
    EXPECT_EQ(list.GetTipText(f.row(notitle), title),
              list.GetItemText(f.row(notitle), title) + QStringLiteral("\ntitle: not found"));
    EXPECT_EQ(list.GetTipText(f.row(none), 0),
              none + QStringLiteral("\ntitle: not found\ndensity=0.5-60: 0.00%"));

    // The tip the pointer brings up says the same.
    page.resize(800, 400);
    // The hover tip only appears over a shown, active window, so the page is shown and activated
    // before the pointer moves.
    page.show();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    QRect cell;
    // HitTestCell fills cell with the rectangle under the centre of the none row's first column;
    // the pointer is then moved to its centre.
    list.HitTestCell(list.visualRect(list.reportModel()->index(f.row(none), 0)).center(), nullptr,
                     &cell);
    QTest::mouseMove(list.viewport(), cell.center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.GetTitleTip()->isVisible(); }, 2000));
    EXPECT_EQ(list.GetTitleTip()->Lines(), (QStringList{none, QStringLiteral("title: not found"),
                                                        QStringLiteral("density=0.5-60: 0.00%")}));

    // The reports carry the checks, row by row in the list's order.
    const QByteArray text = page.BuildTextReport();
    // Two of the three pages fail a check: notitle and none.
    EXPECT_TRUE(text.contains("Checks = title, density=0.5-60\r\n"
                              "Failed checks: 2 of 3 pages\r\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains(none.toUtf8() + ": density=0.5-60: 0.00%\r\n"));
    const QString json = f.dir.filePath(QStringLiteral("r.json"));
    ASSERT_TRUE(page.WriteReportFile(json));
    QFile file(json);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject report = QJsonDocument::fromJson(file.readAll()).object();
    EXPECT_EQ(report[QLatin1String("failedPages")].toInt(), 2);
    const QJsonArray rows = report[QLatin1String("rows")].toArray();
    ASSERT_EQ(rows.size(), 3);
    // Every row carries both checks, and the first one, the title, passes only for the good page.
    for (const QJsonValue &row : rows) {
        const QJsonObject o = row.toObject();
        const QJsonArray checks = o[QLatin1String("checks")].toArray();
        ASSERT_EQ(checks.size(), 2);
        EXPECT_EQ(checks[0].toObject()[QLatin1String("passed")].toBool(),
                  o[QLatin1String("file")].toString() == good);
    }
}

TEST(CompareChecks, FailedOnlyShowsTheFailingRowsThroughSortsAndNewComparisons)
{
    ChecksFixture f;
    // Only the title check is stored, with the failed-only filter already stored on, so the box
    // must start checked.
    f.store.put(kOptionsSection, std::string(kSiteChecksKey), std::string("title"));
    f.store.put(kOptionsSection, std::string(CCompare::kFailedOnlyKey), 1);
    const QStringList names = f.pages();
    const QString &good = names[0], &notitle = names[1], &none = names[2];
    CCompare &page = f.make(names);
    ASSERT_TRUE(f.failedOnly());
    EXPECT_TRUE(f.failedOnly()->isChecked()) << "read from the settings";
    EXPECT_TRUE(f.failedOnly()->isEnabled());
    f.compare();
    page.list()->selectAll();
    QStringList failing{notitle, none};
    EXPECT_EQ(f.shownNames(), failing);

    // Sorted by name, both ways: the same rows stay hidden.
    emit page.list()->header()->sectionClicked(0);
    std::sort(failing.begin(), failing.end(), std::greater<>());
    EXPECT_EQ(f.shownNames(), failing);
    emit page.list()->header()->sectionClicked(0);
    std::sort(failing.begin(), failing.end());
    EXPECT_EQ(f.shownNames(), failing);

    // A page mended and compared again leaves the list; the commands act on what is shown.
    f.write("notitle.html", "<title>shoes</title><body>shoes other other other</body>");
    // Every row is selected before comparing, yet afterwards only the one shown row stays
    // selected.
    page.list()->selectAll();
    f.compare();
    EXPECT_EQ(f.shownNames(), QStringList{none});
    EXPECT_EQ(page.list()->GetSelectedItems(), std::vector<int>{f.row(none)});
    // The column lines end with the shown row, not where the hidden ones would end.
    page.resize(800, 400);
    page.show();
    CReportListCtrl &list = *page.list();
    list.clearSelection();
    const QImage shot = list.viewport()->grab().toImage();
    // The x coordinate is 2 px left of column 0's right edge, corrected for horizontal scrolling.
    // The grid line must be black halfway down the shown row and absent halfway down where a
    // second row would be.
    const int x = list.GetColumnWidth(0) - 2 - list.horizontalScrollBar()->value();
    const int rowHeight = list.visualRect(list.reportModel()->index(f.row(none), 0)).height();
    EXPECT_EQ(shot.pixelColor(x, rowHeight / 2), QColor(Qt::black));
    EXPECT_NE(shot.pixelColor(x, rowHeight + rowHeight / 2), QColor(Qt::black));
    page.hide();

    // Off: every row, kept in the settings.
    f.failedOnly()->setChecked(false);
    EXPECT_EQ(f.shownNames().size(), 3);
    EXPECT_EQ(f.store.getInt(kOptionsSection, CCompare::kFailedOnlyKey), 0);
    f.failedOnly()->setChecked(true);
    EXPECT_EQ(f.store.getInt(kOptionsSection, CCompare::kFailedOnlyKey), 1);
    EXPECT_EQ(f.shownNames(), QStringList{none});

    // Other checks stored: the rows are judged again without a comparison.
    saveSiteChecks(f.store, {SiteCheck{SiteRule::Density, 100, 0.5, 60}});
    page.checksChanged();
    EXPECT_FALSE(page.isComparing());
    EXPECT_EQ(f.shownNames(), QStringList{none});
    EXPECT_EQ(f.marked(none), (std::vector<int>{Count, Percent}));
    EXPECT_EQ(f.marked(good), std::vector<int>{});

    // No checks: nothing marked, nothing hidden, the reports as without checks.
    saveSiteChecks(f.store, {});
    page.checksChanged();
    EXPECT_FALSE(f.failedOnly()->isEnabled());
    EXPECT_EQ(f.shownNames().size(), 3);
    for (const QString &name : names) {
        EXPECT_EQ(f.marked(name), std::vector<int>{});
        EXPECT_EQ(page.list()->GetTipText(f.row(name), 0), name);
    }
    EXPECT_FALSE(page.BuildTextReport().contains("Checks ="));
}

} // namespace
