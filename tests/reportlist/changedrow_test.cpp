/*
 * Checks that a row flagged as changed is drawn differently from its plain look, that other rows
 * keep their pixels, and that the mark follows its row through a sort until it is cleared. Each
 * row is compared with a cropped screen grab taken before any flag was set.
 */
#include "../common/texttable.h"
#include "reportlist/reportlistctrl.h"
#include "reportlist/reportlistmodel.h"
#include "testutil.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

using namespace zumvo;

namespace {

// Lets pending paints finish, then crops the viewport grab to the row's vertical band at full
// width, so two grabs of one row can be compared pixel for pixel.
QImage rowImage(CReportListCtrl &list, int row)
{
    QCoreApplication::processEvents();
    const QImage all = list.viewport()->grab().toImage();
    const QRect r = list.visualRect(list.reportModel()->index(row, 0));
    return all.copy(0, r.top(), all.width(), r.height());
}

// A row whose file changed is drawn differently (in italics) until the mark is taken off;
// the mark moves with its row and other rows look as before.
TEST(ChangedRow, MarkIsDrawnOnItsRowOnlyAndMovesWithIt)
{
    TextTable table;
    table.addColumn(QStringLiteral("File name"));
    table.addColumn(QStringLiteral("Count"), Qt::AlignRight);
    for (const char *name : {"b.html", "a.html"})
        table.add({QLatin1String(name), QStringLiteral("12")});
    CReportListCtrl list;
    StrictModelTester tester(list.reportModel());
    list.resize(300, 200);
    list.SetResults(&table);
    list.SetColumnWidth(0, 150);
    list.SetColumnWidth(1, 80);
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    const QImage plainB = rowImage(list, 0);
    const QImage plainA = rowImage(list, 1);

    ReportListModel *model = list.reportModel();
    // The flag is set on the table directly and then announced with rowsChanged over the single
    // row 0, which is b before the sort.
    table.rows[0].flags.changed = true;
    model->rowsChanged(0, 0);
    EXPECT_NE(rowImage(list, 0), plainB);
    EXPECT_EQ(rowImage(list, 1), plainA);

    ASSERT_TRUE(list.SortByColumn(0, true)); // a.html first
    EXPECT_FALSE(model->index(0, 0).data(ReportListModel::ChangedRole).toBool());
    EXPECT_TRUE(model->index(1, 0).data(ReportListModel::ChangedRole).toBool());
    EXPECT_EQ(rowImage(list, 0), plainA);

    // The sort reorders the table's own rows, so index 1 now holds b; clearing its flag must give
    // back b's plain look.
    table.rows[1].flags.changed = false;
    model->rowsChanged(1, 1);
    EXPECT_EQ(rowImage(list, 1), plainB);
}

} // namespace
