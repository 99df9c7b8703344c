#include "reportlist/reportlistctrl.h"
#include "reportlist/reportlistmodel.h"
#include "testutil.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

using namespace zumvo;

namespace {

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
    CReportListCtrl list;
    StrictModelTester tester(list.reportModel());
    list.resize(300, 200);
    list.InsertColumn(0, QStringLiteral("File name"), Qt::AlignLeft, 150);
    list.InsertColumn(1, QStringLiteral("Count"), Qt::AlignRight, 80);
    for (const char *name : {"b.html", "a.html"})
        list.SetItemText(list.InsertItem(list.GetItemCount(), QLatin1String(name)), 1,
                         QStringLiteral("12"));
    list.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    const QImage plainB = rowImage(list, 0);
    const QImage plainA = rowImage(list, 1);

    ReportListModel *model = list.reportModel();
    ASSERT_TRUE(model->setChanged(0, true));
    EXPECT_NE(rowImage(list, 0), plainB);
    EXPECT_EQ(rowImage(list, 1), plainA);

    ASSERT_TRUE(list.SortTextItems(0, true, true)); // a.html first
    EXPECT_FALSE(model->index(0, 0).data(ReportListModel::ChangedRole).toBool());
    EXPECT_TRUE(model->index(1, 0).data(ReportListModel::ChangedRole).toBool());
    EXPECT_EQ(rowImage(list, 0), plainA);

    model->clearChanged();
    EXPECT_EQ(rowImage(list, 1), plainB);
    EXPECT_FALSE(model->setChanged(5, true));
}

} // namespace
