/*
 * Checks the print preview each list opens: one window per list, parented to the main window,
 * reused while it is open, with a fixed toolbar and a page count that follows the rows per page.
 * Further tests close previews in different orders and check which window comes to the front. They
 * also trigger printing from the preview to see it close before the list's print dialog shows. The
 * fixture builds one main window holding two lists, each backed by its own table with a job title
 * and two header lines, and gives the first list three rows and the second one row.
 */
#include "../common/texttable.h"
#include "reportlist/printpreviewwindow.h"
#include "reportlist/reportlistctrl.h"
#include "reportlist/reportlistmodel.h"
#include "testutil.h"

#include <QAction>
#include <QApplication>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include <functional>

using namespace zumvo;

namespace {

// The window the lists live in.
class PreviewFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        main.resize(400, 300);
        main.show();
        // Both lists get the same setup; the ternary picks each list's own table, so the two never
        // share rows.
        for (CReportListCtrl *list : {&first, &second}) {
            TextTable &table = list == &first ? firstRows : secondRows;
            table.addColumn(QStringLiteral("Word"));
            list->SetResults(&table);
            list->SetColumnWidth(0, 200);
            list->SetJobTitle(QStringLiteral("Statistic results"));
            list->SetHeaderLines({QStringLiteral("a"), QStringLiteral("b")});
        }
        addRows(first, 3);
        addRows(second, 1);
    }
    static void addRows(CReportListCtrl &list, int n)
    {
        auto *table = static_cast<TextTable *>(list.Results());
        // Rows are added inside the callback given to insertRows, starting at the current row
        // count, so the new rows are appended to the table.
        list.reportModel()->insertRows(table->rowCount(), n, [&] {
            for (int r = 0; r < n; ++r)
                table->add({QStringLiteral("w%1").arg(r)});
        });
    }
    static PrintPreviewWindow *preview(const CReportListCtrl &list)
    {
        return qobject_cast<PrintPreviewWindow *>(list.previewWindow());
    }
    static int openPreviews()
    {
        int n = 0;
        // A bool adds as 0 or 1, so only visible preview windows among the top-level ones are
        // counted.
        for (QWidget *w : QApplication::topLevelWidgets())
            n += qobject_cast<PrintPreviewWindow *>(w) && w->isVisible();
        return n;
    }
    static bool becomesActive(QWidget *window)
    {
        // Activation can arrive after the call that asks for it returns, so this polls for up to
        // 2000 ms instead of checking once.
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000);
    }

    // The tables are declared before the lists so they are destroyed after them; each list keeps a
    // pointer to its table, as Results() shows.
    TextTable firstRows;
    TextTable secondRows;
    // main is declared before the two lists, so they are destroyed first; otherwise main's
    // destructor would delete its children, and the list members would then be destroyed a second
    // time.
    QWidget main;
    CReportListCtrl first{&main};
    CReportListCtrl second{&main};
};

} // namespace

TEST_F(PreviewFixture, OpensOnePreviewPerListWithItsPages)
{
    first.PrintPreview(kPreviewMenuId, QStringLiteral("Statistic results - Print Preview"));
    PrintPreviewWindow *window = preview(first);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    EXPECT_TRUE(first.PreviewOpen());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Statistic results - Print Preview"));
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(window->menuId(), kPreviewMenuId);
    // Three rows fit on one page.
    EXPECT_EQ(window->pageCount(), 1);
    EXPECT_EQ(window->printAction()->text(), QStringLiteral("&Print...\tCtrl+P"));
    EXPECT_EQ(window->printAction()->shortcut(), QKeySequence(QKeySequence::Print));
    QStringList buttons;
    for (const QToolBar *bar : window->findChildren<QToolBar *>())
        for (const QAction *a : bar->actions())
            if (!a->isSeparator() && !a->text().isEmpty())
                buttons << a->text();
    EXPECT_EQ(buttons.join(QLatin1Char('|')),
              QStringLiteral("Print...|Close|First|Previous|Next|Last|Zoom In|Zoom Out|"
                             "Fit Width|Whole Page|One Page|Two Pages"));
    EXPECT_TRUE(becomesActive(window)) << "the preview comes to the front";
    EXPECT_EQ(window->parentWidget(), &main) << "a window of the sheet's own";

    // A second call, even with another title, must return the open window and not add a second
    // one.
    first.PrintPreview(kPreviewMenuId, QStringLiteral("again"));
    EXPECT_EQ(preview(first), window) << "the open preview is reused";
    EXPECT_EQ(openPreviews(), 1);

    window->close();
    QApplication::processEvents();
    EXPECT_FALSE(first.PreviewOpen());
    EXPECT_TRUE(becomesActive(&main)) << "main window restored";
    EXPECT_TRUE(main.isVisible());
    first.PrintPreview(kPreviewMenuId, QStringLiteral("new"));
    EXPECT_NE(preview(first), nullptr) << "a new preview can open";
    preview(first)->close();
}

TEST_F(PreviewFixture, PageCountFollowsTheRowsPerPage)
{
    addRows(first, 200);
    first.PrintPreview(kPreviewMenuId, QStringLiteral("p"));
    PrintPreviewWindow *window = preview(first);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_GT(first.RowsPerPage(), 0);
    // The count is the ceiling of rows over rows per page, and 203 rows must need more than one
    // page.
    EXPECT_EQ(window->pageCount(),
              (first.GetItemCount() + first.RowsPerPage() - 1) / first.RowsPerPage());
    EXPECT_GT(window->pageCount(), 1);
    window->close();
}

TEST_F(PreviewFixture, MainWindowComesBackWhateverOrderPreviewsClose)
{
    first.PrintPreview(kPreviewMenuId, QStringLiteral("one"));
    second.PrintPreview(kPreviewMenuId, QStringLiteral("two"));
    PrintPreviewWindow *one = preview(first);
    PrintPreviewWindow *two = preview(second);
    ASSERT_TRUE(one && two);
    EXPECT_TRUE(becomesActive(two));
    one->close(); // the first one first: not the reverse order of opening
    QApplication::processEvents();
    EXPECT_TRUE(becomesActive(two)) << "the open preview keeps the front";
    two->close();
    EXPECT_TRUE(becomesActive(&main));

    // This time the previews open in reverse order, so first's preview is in front, and closing it
    // must hand the front back to second's.
    second.PrintPreview(kPreviewMenuId, QStringLiteral("two"));
    first.PrintPreview(kPreviewMenuId, QStringLiteral("one"));
    EXPECT_TRUE(becomesActive(preview(first)));
    preview(first)->close();
    EXPECT_TRUE(becomesActive(preview(second))) << "the other preview comes back";
    preview(second)->close();
    EXPECT_TRUE(becomesActive(&main));
}

TEST_F(PreviewFixture, PrintInThePreviewClosesItThenOpensThisListsPrintDialog)
{
    int dialogs = 0;
    bool closedFirst = false;
    // Cancel the print dialog as soon as it shows.
    QTimer poll;
    // A modal print dialog runs its own event loop until it closes, so a repeating 10 ms timer
    // lets the test act while it is open: it counts the dialog, records whether the preview had
    // already closed, and rejects the dialog.
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
            ++dialogs;
            closedFirst = !first.PreviewOpen();
            dialog->reject();
        }
    });
    poll.start();
    first.PrintPreview(kPreviewMenuId, QStringLiteral("p"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(preview(first)));
    preview(first)->printAction()->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return dialogs == 1; }, 5000));
    // closedFirst is sampled when the dialog is found, so it shows that the preview was gone
    // before the dialog appeared.
    EXPECT_TRUE(closedFirst);
    EXPECT_TRUE(main.isEnabled());
    EXPECT_TRUE(becomesActive(&main)) << "the window is back";
}
