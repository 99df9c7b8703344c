#include "reportlist/reportlistctrl.h"
#include "reportlist/reportlistmodel.h"
#include "testutil.h"

#include <QIcon>
#include <QPixmap>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace zumvo;

namespace {

// Announces a row it never inserts: the tester sees rowsInserted without the row.
class RowLosingModel : public QAbstractTableModel
{
public:
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 1; }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : 1;
    }
    QVariant data(const QModelIndex &, int) const override { return {}; }
    void announceRow()
    {
        beginInsertRows({}, 1, 1);
        endInsertRows();
    }
};

} // namespace

TEST(StrictModelTester, AContractBreakFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(
        {
            RowLosingModel model;
            const StrictModelTester tester(&model);
            model.announceRow();
        },
        "item model contract broken");
}

// Painting, printing and tips read a row's colours, icon and font from these roles.
TEST(ReportListModel, ServesColoursIconsAndTheFontThroughRoles)
{
    CReportListCtrl list;
    const ReportListModel *model = list.reportModel();
    const StrictModelTester tester(list.reportModel());
    QPixmap green(16, 16);
    green.fill(Qt::green);
    list.SetImageList({QIcon(green)}, QSize(16, 16));
    list.InsertColumn(0, QStringLiteral("Word"));
    list.InsertColumn(1, QStringLiteral("Count"), Qt::AlignRight);
    list.InsertItem(0, QStringLiteral("plain"));
    list.InsertItem(1, QStringLiteral("coloured"), 0x00FF00, 0x0000FF);
    list.SetItemImage(1, 0);
    list.InsertItem(2, QStringLiteral("no such icon"));
    list.SetItemImage(2, 5);

    const auto at = [model](int row, int column, int role) {
        return model->index(row, column).data(role);
    };
    EXPECT_FALSE(at(0, 0, Qt::ForegroundRole).isValid()) << "the default colour is no colour";
    EXPECT_FALSE(at(0, 0, Qt::BackgroundRole).isValid());
    EXPECT_EQ(at(1, 1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    EXPECT_EQ(at(1, 1, Qt::BackgroundRole).value<QColor>(), QColor(Qt::green));
    EXPECT_EQ(at(1, 0, Qt::DecorationRole).value<QIcon>().pixmap(16, 16).toImage().pixelColor(8, 8),
              QColor(Qt::green));
    EXPECT_FALSE(at(1, 1, Qt::DecorationRole).isValid()) << "icons sit in column 0 only";
    EXPECT_FALSE(at(2, 0, Qt::DecorationRole).isValid());
    list.SetItemText(1, 1, QStringLiteral("7"));
    EXPECT_EQ(at(1, 0, ReportListModel::RowTextsRole).toStringList(),
              QStringList({QStringLiteral("coloured"), QStringLiteral("7")}));
    EXPECT_EQ(at(1, 1, Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);

    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(17);
    list.setFont(font);
    EXPECT_EQ(at(0, 0, Qt::FontRole).value<QFont>(), list.font()) << "follows the list's font";
}

// Rows can exist before any column; changing them must not announce cells that do not exist.
TEST(ReportListModel, RowsWithoutColumnsChangeWithinTheContract)
{
    CReportListCtrl list;
    const StrictModelTester tester(list.reportModel());
    list.InsertItem(0, QStringLiteral("word"));
    EXPECT_TRUE(list.SetItemColors(0, 0x0000FF, 0x00FF00));
    EXPECT_TRUE(list.SetItemImage(0, 0));
    EXPECT_TRUE(list.SetItemState(0, StateCut, StateCut));
    list.SetImageList({QIcon()});
    QFont font = list.font();
    font.setPixelSize(21);
    list.setFont(font);
    EXPECT_EQ(list.GetItemData(0).TextColor, 0x00FF00);
}
