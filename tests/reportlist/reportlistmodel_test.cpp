/*
 * Tests the report list's table model and its row delegate, working through the list control. Each
 * model test wraps the model in StrictModelTester, which fails the running test on any contract
 * warning from Qt's model tester. The first test shows that guard working on a model that
 * announces a row it never adds. The other tests fill a TextTable and hand it to CReportListCtrl
 * with SetResults. They then either read cells, flags and fonts back through roles, or change the
 * table inside the callbacks of insertRows, moveRow, removeRows and reset and check that the
 * list's items and selection follow.
 */
#include "../common/texttable.h"
#include "reportlist/reportlistctrl.h"
#include "reportlist/reportlistmodel.h"
#include "testutil.h"

#include <QIcon>
#include <QPixmap>
#include <QSignalSpy>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace zumvo;

namespace {

// Announces a row it never inserts: the tester sees rowsInserted without the row.
class RowLosingModel : public QAbstractTableModel
{
public:
    // The count stays 1 after announceRow, so the tester sees that the count did not grow by the
    // one announced row.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 1; }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : 1;
    }
    QVariant data(const QModelIndex &, int) const override { return {}; }
    void announceRow()
    {
        // Row 1 is announced as inserted but rowCount still returns 1, so the count after
        // endInsertRows breaks the contract.
        beginInsertRows({}, 1, 1);
        endInsertRows();
    }
};

} // namespace

TEST(StrictModelTester, AContractBreakFailsTheTest)
{
    // The block must raise exactly one non-fatal failure containing this text; the guard's message
    // handler supplies it through ADD_FAILURE.
    EXPECT_NONFATAL_FAILURE(
        {
            RowLosingModel model;
            const StrictModelTester tester(&model);
            model.announceRow();
        },
        "item model contract broken");
}

// Painting, printing and tips read a row's cells, flags and font from these roles; the
// delegate turns the flags into the row's icon and colours.
TEST(ReportListModel, ServesCellsFlagsAndTheFontThroughRoles)
{
    TextTable table;
    table.addColumn(QStringLiteral("Word"));
    // The test expects this column's cells to report AlignRight | AlignVCenter, so vertical
    // centring is added to the column's horizontal alignment.
    table.addColumn(QStringLiteral("Count"), Qt::AlignRight);
    table.add({QStringLiteral("plain"), QStringLiteral("1")});
    RowFlags red;
    red.keyword = true;
    red.red = true;
    table.add({QStringLiteral("keyword"), QStringLiteral("7")}, red);
    CReportListCtrl list;
    const ReportListModel *model = list.reportModel();
    // The tester is attached before SetResults, so the model change that loading the results
    // causes is checked too.
    const StrictModelTester tester(list.reportModel());
    list.SetResults(&table);

    const auto at = [model](int row, int column, int role) {
        return model->index(row, column).data(role);
    };
    EXPECT_EQ(at(1, 1, Qt::DisplayRole).toString(), QStringLiteral("7"));
    EXPECT_EQ(at(1, 1, Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Count"));
    EXPECT_FALSE(at(0, 0, ReportListModel::RowFlagsRole).value<RowFlags>().red);
    EXPECT_TRUE(at(1, 0, ReportListModel::RowFlagsRole).value<RowFlags>().red);
    // Row 5 of a two-row table gives an invalid QVariant instead of failing.
    EXPECT_FALSE(at(5, 0, Qt::DisplayRole).isValid()) << "no such row";

    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(17);
    list.setFont(font);
    // The font is set after the results are loaded and the role still reports it, so the role is
    // not fixed when the rows are filled.
    EXPECT_EQ(at(0, 0, Qt::FontRole).value<QFont>(), list.font()) << "follows the list's font";
}

TEST(ReportRowDelegate, MapsFlagsToIconsAndColours)
{
    QPixmap green(16, 16);
    green.fill(Qt::green);
    QPixmap blue(16, 16);
    blue.fill(Qt::blue);
    ReportRowDelegate delegate;
    EXPECT_FALSE(delegate.hasIcons());
    // The icons are given in the order item, keyword, total, and the third is null, so a Total row
    // gets a null icon pointer.
    delegate.setRowIcons({QIcon(green), QIcon(blue), {}}, QSize(16, 16));
    EXPECT_TRUE(delegate.hasIcons());
    const auto colourOf = [](const QIcon *icon) {
        // Samples the centre pixel of a 16x16 render to tell the green pixmap from the blue one;
        // no icon gives an invalid QColor.
        return icon ? icon->pixmap(16, 16).toImage().pixelColor(8, 8) : QColor();
    };

    RowFlags flags;
    RowLook look = delegate.rowLook(flags);
    EXPECT_EQ(colourOf(look.icon), QColor(Qt::green)) << "an item";
    EXPECT_FALSE(look.text.isValid()) << "the list's own colours";
    EXPECT_FALSE(look.back.isValid());
    flags.keyword = true;
    flags.red = true;
    look = delegate.rowLook(flags);
    EXPECT_EQ(colourOf(look.icon), QColor(Qt::blue)) << "a keyword";
    EXPECT_EQ(look.back, QColor(Qt::red)) << "a keyword found more than once";
    flags = RowFlags{};
    flags.kind = RowKind::Total;
    EXPECT_EQ(delegate.rowLook(flags).icon, nullptr) << "no total icon given";
    flags = RowFlags{};
    flags.dimmed = true;
    EXPECT_EQ(delegate.rowLook(flags).text, QColor(0x80, 0x80, 0x80)) << "not reached: grey";
}

// Changes go through the model, which tells the view before and after; the selection
// follows its rows.
TEST(ReportListModel, ChangesOfTheResultKeepTheContractAndTheSelection)
{
    TextTable table;
    table.addColumn(QStringLiteral("File name"));
    // The rows start in the order c, a, b, so the later sort has something to reorder.
    for (const char *name : {"c", "a", "b"})
        table.add({QLatin1String(name)});
    CReportListCtrl list;
    ReportListModel *model = list.reportModel();
    const StrictModelTester tester(model);
    list.SetResults(&table);
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);

    // Inserting two rows at 1 gives c, x, y, a, b. The callback changes the table between the
    // model's begin and end notifications, and one rowsInserted signal covers both rows.
    model->insertRows(1, 2, [&] {
        table.rows.insert(table.rows.begin() + 1, {{QStringLiteral("x")}, {}});
        table.rows.insert(table.rows.begin() + 2, {{QStringLiteral("y")}, {}});
    });
    EXPECT_EQ(inserted.count(), 1) << "many rows, one insertion";
    EXPECT_EQ(list.GetItemText(2, 0), QStringLiteral("y"));
    // After the insertion, index 4 holds "b".
    list.SetItemState(4, StateSelected | StateFocused, StateSelected | StateFocused); // "b"

    // Moving row 4 to 0 gives b, c, x, y, a, and the selected row moves with it to index 0.
    model->moveRow(4, 0, [&] {
        auto row = table.rows[4];
        table.rows.erase(table.rows.begin() + 4);
        table.rows.insert(table.rows.begin(), row);
    });
    EXPECT_EQ(list.GetSelectedItems(), std::vector<int>{0});
    // Removing index 1 ("c") leaves b, x, y, a, which is four rows.
    model->removeRows(1, 1, [&] { table.rows.erase(table.rows.begin() + 1); });
    EXPECT_EQ(list.GetItemCount(), 4);
    // An ascending sort on column 0 gives a, b, x, y, so the selected and focused "b" lands at
    // index 1.
    EXPECT_TRUE(list.SortByColumn(0, true));
    EXPECT_EQ(list.GetItemText(1, 0), QStringLiteral("b"));
    EXPECT_EQ(list.GetSelectedItems(), std::vector<int>{1}) << "the selection follows";
    EXPECT_EQ(list.GetFocusedItem(), 1);

    // Columns may change with the rows: the view starts again.
    list.ColumnsChanged([&] { table.addColumn(QStringLiteral("Count")); });
    // The rows still hold one cell each, so the new second column has nothing to show for them.
    EXPECT_EQ(list.GetColumnCount(), 2);
    EXPECT_EQ(list.GetItemText(0, 1), QString()) << "a row without the cell shows it empty";
    // Clearing the table inside reset leaves the list with no items.
    model->reset([&] { table.rows.clear(); });
    EXPECT_EQ(list.GetItemCount(), 0);
}
