/*
 * Checks the density bars: a row's share, stored in its flags, becomes a bar in the column named
 * by the table's density field, sized as that fraction of the cell width. Pixels are sampled at
 * fractions across the cell and compared with the palette's base colour. A second test paints one
 * row through the delegate directly, to show that bars appear on screen but not when printing.
 */
#include "../common/texttable.h"
#include "reportlist/reportlistctrl.h"
#include "reportlist/reportlistmodel.h"
#include "reportlist/reportrowdelegate.h"
#include "testutil.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

using namespace zumvo;

TEST(DensityBars, GrowWithTheirShareOnlyInTheDensityColumn)
{
    TextTable table;
    table.addColumn(QStringLiteral("Word"));
    table.addColumn(QStringLiteral("Count"), Qt::AlignRight);
    table.addColumn(QStringLiteral("Percent"));
    // One share per row: full, half, negative and zero; only the first two should draw a bar.
    const float shares[] = {1.0f, 0.5f, -1.0f, 0.0f};
    for (int i = 0; i < 4; ++i) {
        RowFlags flags;
        flags.density = shares[i];
        table.add({QStringLiteral("w%1").arg(i)}, flags);
    }
    CReportListCtrl list;
    list.resize(400, 300);
    StrictModelTester tester(list.reportModel());
    list.SetResults(&table);
    list.SetColumnWidth(0, 80);
    list.SetColumnWidth(1, 60);
    list.SetColumnWidth(2, 70);
    const QPalette pal = QApplication::palette(&list);
    const QColor base = pal.color(QPalette::Base);
    const QRect cell = list.visualRect(list.reportModel()->index(0, 2));
    // Samples the pixel at a fraction of the density cell's width, taking x from row 0's cell and
    // y from the given row's centre; for example, share 0.3 on a 70-pixel cell lands 21 pixels in.
    const auto at = [&](const QImage &img, int row, double share) {
        const QRect r = list.visualRect(list.reportModel()->index(row, 2));
        return img.pixelColor(cell.left() + int(share * cell.width()), r.center().y());
    };
    const auto render = [&] {
        list.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
        QCoreApplication::processEvents();
        return list.viewport()->grab().toImage();
    };

    QImage img = render();
    EXPECT_EQ(at(img, 0, 0.3), base) << "no column has bars yet";
    EXPECT_FALSE(list.reportModel()->index(0, 2).data(ReportListModel::DensityRole).isValid());

    // Setting density to 2 picks column 2 (Percent) as the bar column, and rowsChanged over rows 0
    // to 3 makes the model read it again; afterwards DensityRole holds a share only in that
    // column.
    table.density = 2;
    list.reportModel()->rowsChanged(0, 3);
    EXPECT_DOUBLE_EQ(list.reportModel()->index(1, 2).data(ReportListModel::DensityRole).toReal(),
                     0.5);
    EXPECT_FALSE(list.reportModel()->index(1, 1).data(ReportListModel::DensityRole).isValid());
    img = render();
    EXPECT_NE(at(img, 0, 0.3), base);
    EXPECT_NE(at(img, 0, 0.85), base) << "the largest share fills the cell";
    EXPECT_NE(at(img, 1, 0.3), base);
    EXPECT_EQ(at(img, 1, 0.75), base) << "half a share, half a cell";
    EXPECT_EQ(at(img, 2, 0.3), base) << "a row without a share has no bar";
    EXPECT_EQ(at(img, 3, 0.3), base) << "nor a zero share";
}

TEST(DensityBars, StayOffPaper)
{
    TextTable table;
    table.addColumn(QStringLiteral("Word"));
    table.addColumn(QStringLiteral("Percent"));
    RowFlags flags;
    flags.density = 1.0f;
    table.add({QStringLiteral("shoes"), QStringLiteral("10%")}, flags);
    ReportListModel model;
    model.setResults(&table);
    ReportRowDelegate delegate;
    QWidget widget;
    ReportRowContext context;
    context.bounds = QRect(0, 0, 200, 20);
    context.columnWidths = {100, 100};
    context.columnAlignments = {Qt::AlignLeft, Qt::AlignLeft};
    context.clientRight = 200;
    context.printing = true;
    const auto paint = [&] {
        QImage img(200, 20, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter painter(&img);
        delegate.paintRow(painter, model.index(0, 0), context, &widget);
        return img;
    };
    // The paper image is taken before any bar column is set, and the last check must match it.
    const QImage paper = paint();
    context.printing = false;
    const QImage screen = paint();
    table.density = 1;
    EXPECT_NE(paint(), screen) << "the screen shows the bar";
    context.printing = true;
    EXPECT_EQ(paint(), paper) << "a printed list looks as without bars";
}
