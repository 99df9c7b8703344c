/*
 * Checks the report list control against a table of text rows. It covers how the list shows rows
 * as they are inserted, removed or reset, and how highlight types, red rows, icons and vertical
 * grid lines are painted. It also covers which cells a point hits, how clicks select, how sorts
 * order rows while keeping flags and selection, how columns size themselves, and how the header's
 * sort arrow is drawn on screen and on paper. Most tests use a fixture list whose three columns
 * are 80, 60 and 70 pixels wide, so they end at x 80, 140 and 210. Pixel checks read a grab of the
 * viewport after it has been shown and laid out.
 */
#include "../common/texttable.h"
#include "reportlist/reportlistctrl.h"
#include "reportlist/reportlistmodel.h"
#include "reportlist/sortheaderctrl.h"
#include "testutil.h"

#include <QApplication>
#include <QHeaderView>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <random>

using namespace zumvo;

namespace {

// A list of word-like rows: column 0 text, columns 1.. numbers, all left-aligned but column 1.
class ListFixture : public ::testing::Test
{
protected:
    // The tester is created before SetResults, so it is in place for every change the fixture
    // makes.
    void SetUp() override
    {
        list.resize(400, 300);
        tester = std::make_unique<StrictModelTester>(list.reportModel());
        list.SetResults(&table);
        addColumn(QStringLiteral("Word"), Qt::AlignLeft, 80);
        addColumn(QStringLiteral("Count"), Qt::AlignRight, 60);
        addColumn(QStringLiteral("Title"), Qt::AlignLeft, 70);
    }
    void addColumn(const QString &header, Qt::Alignment alignment, int width)
    {
        // The column is added inside the ColumnsChanged callback so the list learns of it; it is
        // then the last column, which receives the width.
        list.ColumnsChanged([&] { table.addColumn(header, alignment); });
        list.SetColumnWidth(list.GetColumnCount() - 1, width);
    }
    void addRows(const QStringList &words, const QStringList &counts = {})
    {
        list.reportModel()->insertRows(table.rowCount(), static_cast<int>(words.size()), [&] {
            for (int i = 0; i < words.size(); ++i)
                table.add({words[i], counts.value(i)});
        });
    }
    void setFlags(int row, const RowFlags &flags)
    {
        // Replaces all of the row's flags, then tells the model to read that one row again.
        table.rows[static_cast<std::size_t>(row)].flags = flags;
        list.reportModel()->rowsChanged(row, row);
    }
    // Flags of a red keyword row, used by the paint, icon and sort tests.
    static RowFlags red()
    {
        RowFlags flags;
        flags.keyword = true;
        flags.red = true;
        return flags;
    }
    QStringList column(int c) const
    {
        QStringList out;
        for (int r = 0; r < list.GetItemCount(); ++r)
            out << list.GetItemText(r, c);
        return out;
    }
    QImage render()
    {
        list.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&list));
        QCoreApplication::processEvents(); // delayed layout: scroll ranges, row positions
        return list.viewport()->grab().toImage();
    }
    // Centre of a cell in viewport coordinates.
    QPoint cellCentre(int row, int col) const
    {
        const QRect r = list.visualRect(list.reportModel()->index(row, col));
        return r.center();
    }

    TextTable table;
    CReportListCtrl list;
    std::unique_ptr<StrictModelTester> tester;
};

QStringList words(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *w : list)
        out << QString::fromUtf8(w);
    return out;
}

} // namespace

TEST_F(ListFixture, ShowsTheResultsRowsAsTheyChange)
{
    addRows(words({"b"}));
    // Inserting at 0 pushes b and c down; the table row is built directly from its texts plus
    // default flags.
    list.reportModel()->insertRows(0, 1, [&] {
        table.rows.insert(table.rows.begin(), {{QStringLiteral("a"), QStringLiteral("7")}, {}});
    });
    addRows(words({"c"}));
    EXPECT_EQ(column(0), words({"a", "b", "c"}));
    EXPECT_EQ(list.GetItemText(0, 1), QStringLiteral("7"));
    // Row 9 does not exist and gives an empty string.
    EXPECT_EQ(list.GetItemText(9, 0), QString()) << "no such row";

    list.SetItemState(1, StateSelected | StateFocused, StateSelected | StateFocused);
    EXPECT_EQ(list.GetItemState(1, StateAll), unsigned(StateSelected | StateFocused));
    // Removing row 0 shifts b from index 1 to 0, and the selection follows b rather than staying
    // on index 1.
    list.reportModel()->removeRows(0, 1, [&] { table.rows.erase(table.rows.begin()); });
    EXPECT_EQ(column(0), words({"b", "c"}));
    EXPECT_EQ(list.GetSelectedItems(), std::vector<int>{0}) << "the selection stays on b";
    list.reportModel()->reset([&] { table.rows.clear(); });
    EXPECT_EQ(list.GetItemCount(), 0);
    EXPECT_EQ(list.GetItemText(0, 0), QString());
}

// SetHighlightType returns the previous type: 0 to 2 returns 0 and 2 to 1 returns 2, while 5 and
// -1 are refused, each returning 1 and leaving the type at 1.
TEST_F(ListFixture, SetHighlightTypeIgnoresValuesOutOfRange)
{
    EXPECT_EQ(list.SetHighlightType(2), 0);
    EXPECT_EQ(list.SetHighlightType(1), 2);
    EXPECT_EQ(list.SetHighlightType(5), 1);
    EXPECT_EQ(list.SetHighlightType(-1), 1);
    EXPECT_EQ(list.GetHighlightType(), 1);
}

TEST_F(ListFixture, RedRowPaintsRedAcrossAllColumnsAndHighlightWhenSelected)
{
    list.SetHighlightType(HighlightAllColumns);
    addRows(words({"plain", "red", "third"}));
    setFlags(1, red());
    QImage img = render();
    const QPalette pal = QApplication::palette(&list);
    // Every check here samples the centre line of row 1, the red row.
    const int y = cellCentre(1, 0).y();
    // Column 2 holds no text: its middle shows the bar colour.
    EXPECT_EQ(img.pixelColor(cellCentre(1, 2).x(), y), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(0, y), QColor(Qt::red)) << "from the label's left edge";
    EXPECT_EQ(img.pixelColor(205, y), QColor(Qt::red)) << "to the end of the last column";
    EXPECT_EQ(img.pixelColor(250, y), pal.color(QPalette::Base)) << "not past it (type 1)";
    EXPECT_EQ(img.pixelColor(cellCentre(0, 2)), pal.color(QPalette::Base));

    list.SetItemState(1, StateSelected, StateSelected);
    img = render();
    EXPECT_EQ(img.pixelColor(cellCentre(1, 2).x(), y), pal.color(QPalette::Highlight));

    // The row is still selected, and the highlight now runs to the viewport's edge, past the 210
    // pixels of the columns.
    list.SetHighlightType(HighlightRow);
    img = render();
    EXPECT_EQ(img.pixelColor(list.viewport()->width() - 3, y), pal.color(QPalette::Highlight))
        << "type 2 reaches the client's right edge";

    // The row is deselected first so type 3 shows the red bar, which at x 78 is just inside column
    // 0's 80 pixels.
    list.SetItemState(1, 0, StateSelected);
    list.SetHighlightType(HighlightLabel);
    img = render();
    EXPECT_EQ(img.pixelColor(78, y), QColor(Qt::red)) << "type 3: column 0 only";
    EXPECT_EQ(img.pixelColor(cellCentre(1, 2).x(), y), pal.color(QPalette::Base));
}

TEST_F(ListFixture, IconsSitLeftOfTheLabelAndBlendWhenSelected)
{
    QPixmap green(16, 16);
    green.fill(Qt::green);
    // Three icons with only the middle one set; row 0, flagged keyword and red, shows the green
    // one at its left.
    list.SetRowIcons({QIcon(), QIcon(green), QIcon()}, QSize(16, 16)); // keywords only
    addRows(words({"iconic", "plain"}));
    setFlags(0, red());
    list.SetHighlightType(HighlightAllColumns);
    QImage img = render();
    const QRect row0 = list.visualRect(list.reportModel()->index(0, 0));
    ASSERT_GE(row0.height(), 16) << "rows are as high as the icons";
    // 8 pixels in from the left and down from the row's top is the middle of the 16-pixel icon.
    const QPoint inIcon(8, row0.top() + 8);
    EXPECT_EQ(img.pixelColor(inIcon), QColor(Qt::green));
    EXPECT_EQ(img.pixelColor(cellCentre(0, 2)), QColor(Qt::red)) << "the bar starts at the label";
    EXPECT_EQ(img.pixelColor(8, cellCentre(1, 0).y()),
              QApplication::palette(&list).color(QPalette::Base))
        << "a row without an icon leaves the icon area in the window colour";

    list.SetItemState(0, StateSelected, StateSelected);
    img = render();
    const QColor blended = img.pixelColor(inIcon);
    EXPECT_NE(blended, QColor(Qt::green));
    // A selected icon is mixed with the highlight colour, so it is no longer pure green but keeps
    // a clear green part.
    EXPECT_GT(blended.green(), 60) << "half icon, half highlight";
}

TEST_F(ListFixture, VerticalGridLinesEndWithTheRowsAndEmptyListHasNone)
{
    list.SetVerticalGrid(true);
    QImage img = render();
    // Counts pure black pixels in the whole image; the grid lines are the only black expected.
    const auto blackPixels = [](const QImage &i) {
        int n = 0;
        for (int y = 0; y < i.height(); ++y)
            for (int x = 0; x < i.width(); ++x)
                n += i.pixelColor(x, y) == QColor(Qt::black);
        return n;
    };
    EXPECT_EQ(blackPixels(img), 0) << "an empty list paints no grid";

    addRows(words({"a", "b"}));
    img = render();
    const int rowBottom = list.visualRect(list.reportModel()->index(1, 0)).bottom();
    EXPECT_EQ(img.pixelColor(78, 2), QColor(Qt::black)) << "boundary 80, drawn at x - 2";
    // Boundary 140 (80 + 60) is drawn at 138, and the line reaches the last row's bottom pixel.
    EXPECT_EQ(img.pixelColor(138, rowBottom), QColor(Qt::black));
    EXPECT_NE(img.pixelColor(78, rowBottom + 3), QColor(Qt::black)) << "not below the rows";

    // Widening column 2 to 600 gives the view a horizontal scroll range; scrolling by 30 should
    // then move the first line from 78 to 48.
    list.SetColumnWidth(2, 600);
    render(); // lets the view lay out its scroll range
    list.horizontalScrollBar()->setValue(30);
    ASSERT_EQ(list.horizontalScrollBar()->value(), 30);
    img = render();
    EXPECT_EQ(img.pixelColor(48, 2), QColor(Qt::black)) << "lines move with the columns";
}

TEST_F(ListFixture, PaintsOnlyTheVisibleRowsOfALongList)
{
    // The subclass counts drawRow calls; the counter is mutable because drawRow is const.
    struct CountingList : CReportListCtrl
    {
        mutable int painted = 0;
        void drawRow(QPainter *p, const QStyleOptionViewItem &o,
                     const QModelIndex &i) const override
        {
            ++painted;
            CReportListCtrl::drawRow(p, o, i);
        }
    } big;
    big.resize(300, 200);
    TextTable rows;
    rows.addColumn(QStringLiteral("Word"));
    for (int i = 0; i < 100000; ++i)
        rows.add({QString::number(i)});
    big.SetResults(&rows);
    big.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&big));
    big.painted = 0;
    big.viewport()->repaint();
    // Rows that fit the viewport, plus 2 for rows cut at the top and bottom edges; far fewer than
    // the 100000 rows.
    const int visible =
        big.viewport()->height() / big.visualRect(big.reportModel()->index(0, 0)).height() + 2;
    EXPECT_GT(big.painted, 0);
    EXPECT_LE(big.painted, visible);
    big.painted = 0;
    // Scrolled to the middle, the count must still stay within what fits.
    big.verticalScrollBar()->setValue(50000);
    big.viewport()->repaint();
    EXPECT_LE(big.painted, visible);
}

TEST_F(ListFixture, HitTestCellFindsRowColumnAndClippedRectangle)
{
    addRows(words({"a", "b", "c"}));
    render();
    const QRect row1 = list.visualRect(list.reportModel()->index(1, 0));
    const int y = row1.center().y();
    // column starts at -2, so the -1 written on a miss can be seen.
    int column = -2;
    QRect cell;
    // x 80 is the boundary between columns 0 and 1, whose widths are 80 and 60.
    EXPECT_EQ(list.HitTestCell({80, y}, &column, &cell), 1);
    EXPECT_EQ(column, 0) << "a boundary belongs to the column on its left";
    EXPECT_EQ(cell, QRect(0, row1.top(), 80, row1.height()));
    EXPECT_EQ(list.HitTestCell({81, y}, &column, &cell), 1);
    EXPECT_EQ(column, 1);
    EXPECT_EQ(cell, QRect(80, row1.top(), 60, row1.height()));
    // The columns end at 210, so 211 misses and column is set to -1.
    EXPECT_EQ(list.HitTestCell({211, y}, &column), -1) << "right of the last column";
    EXPECT_EQ(column, -1);
    // Three row heights below row 1's top lies past row 2, the last row.
    EXPECT_EQ(list.HitTestCell({10, row1.top() + 3 * row1.height() + 2}), -1) << "below rows";

    list.SetColumnWidth(2, 1000); // the last cell runs past the client area: clipped
    EXPECT_EQ(list.HitTestCell({300, y}, &column, &cell), 1);
    EXPECT_EQ(column, 2);
    // The cell's right edge stops at the viewport's width, not at the column's 1000-pixel end.
    EXPECT_EQ(cell.left() + cell.width(), list.viewport()->width());
    EXPECT_EQ(list.HitTestCell({list.viewport()->width() + 1, y}), -1) << "right of the client";
}

TEST_F(ListFixture, ClickInAnyColumnSelectsAndFocusesTheRow)
{
    addColumn(QStringLiteral("Body"), Qt::AlignLeft, 60);
    addRows(words({"a", "b", "c"}));
    render();
    // Row 2's cell in the fourth column, Body, which starts at x 210.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, cellCentre(2, 3));
    EXPECT_EQ(list.GetSelectedItems(), std::vector<int>{2});
    EXPECT_EQ(list.GetFocusedItem(), 2);
    // Ctrl+click on the row already selected leaves it selected, and the next Ctrl+click adds row
    // 0.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, cellCentre(2, 1));
    EXPECT_EQ(list.GetSelectedItems(), std::vector<int>{2}) << "Ctrl+click keeps it selected";
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::ControlModifier, cellCentre(0, 2));
    EXPECT_EQ(list.GetSelectedItems(), (std::vector<int>{0, 2}));
}

// The result sorts (here as the pages' results do: column 0 as text, the others by their
// leading numbers); the list shows its order.
TEST_F(ListFixture, TextAndNumericSortsGiveTheDesignedOrders)
{
    addRows(words({"apple", "Banana", "cherry", "$x"}), words({"10", "9.5%", "12 (3 ch)", "0"}));
    EXPECT_TRUE(list.SortByColumn(0, true));
    // Text order follows character codes, $ before upper case before lower case, so Banana
    // precedes apple.
    EXPECT_EQ(column(0), words({"$x", "Banana", "apple", "cherry"}));
    EXPECT_TRUE(list.SortByColumn(1, true));
    // Numeric keys come from the leading number, so 9.5% sorts before 10 and "12 (3 ch)" counts as
    // 12.
    EXPECT_EQ(column(1), words({"0", "9.5%", "10", "12 (3 ch)"}));
    EXPECT_EQ(column(0), words({"$x", "Banana", "apple", "cherry"})) << "whole rows move";
    EXPECT_TRUE(list.SortByColumn(1, false));
    EXPECT_EQ(column(1), words({"12 (3 ch)", "10", "9.5%", "0"}));
}

TEST_F(ListFixture, EqualKeysEndWhereTheSpecifiedAlgorithmLeavesThem)
{
    // Keys 1, 1, 0: the middle pivot swaps the outer rows, so the two 1s trade places.
    addRows(words({"A", "B", "C"}), words({"1", "1", "0"}));
    EXPECT_TRUE(list.SortByColumn(1, true));
    // Trace: the pivot is the middle key, 1; the scans stop at A (1) and C (0), which differ and
    // are swapped; B then meets itself and stays, which gives C, B, A.
    EXPECT_EQ(column(0), words({"C", "B", "A"}));
}

TEST_F(ListFixture, SortRejectsBadColumnsAndShortListsWithoutTouchingTheArrow)
{
    addRows(words({"only"}));
    // With fewer than two rows every sort is refused, and the header keeps no arrow (-1).
    EXPECT_FALSE(list.SortByColumn(0, true)) << "one row";
    EXPECT_FALSE(list.SortByColumn(1, true));
    EXPECT_EQ(list.GetHeaderCtrl()->SortColumn(), -1);
    addRows(words({"b", "a"}));
    EXPECT_FALSE(list.SortByColumn(3, true)) << "no column 3";
    EXPECT_FALSE(list.SortByColumn(-1, true));
    EXPECT_EQ(list.GetHeaderCtrl()->SortColumn(), -1);
    // A valid sort sets the header's column, its direction and Qt's sort indicator together.
    EXPECT_TRUE(list.SortByColumn(2, false));
    EXPECT_EQ(list.GetHeaderCtrl()->SortColumn(), 2);
    EXPECT_FALSE(list.GetHeaderCtrl()->SortAscending());
    EXPECT_EQ(list.GetHeaderCtrl()->sortIndicatorSection(), 2);
    EXPECT_FALSE(list.SortByColumn(5, true));
    EXPECT_EQ(list.GetHeaderCtrl()->SortColumn(), 2) << "a failed sort leaves the arrow";
}

TEST_F(ListFixture, SortedRowsKeepTheirFlagsAndTheSelection)
{
    addRows(words({"c", "a", "d", "b"}));
    setFlags(0, red()); // "c"
    RowFlags changed;
    changed.changed = true;
    setFlags(2, changed);                                                             // "d"
    list.SetItemState(3, StateSelected | StateFocused, StateSelected | StateFocused); // "b"
    EXPECT_TRUE(list.SortByColumn(0, true));
    EXPECT_EQ(column(0), words({"a", "b", "c", "d"}));
    const auto flagsOf = [&](int row) {
        return list.reportModel()
            ->index(row, 0)
            .data(ReportListModel::RowFlagsRole)
            .value<RowFlags>();
    };
    // After the sort to a b c d, c sits at 2 and d at 3 with their flags, and b, which was
    // selected and focused, sits at 1.
    EXPECT_TRUE(flagsOf(2).red);
    EXPECT_FALSE(flagsOf(0).red);
    EXPECT_TRUE(flagsOf(3).changed);
    EXPECT_EQ(list.GetSelectedItems(), std::vector<int>{1});
    EXPECT_EQ(list.GetFocusedItem(), 1);
}

TEST_F(ListFixture, SortMatchesTheReferenceOnRandomRowsWithTies)
{
    std::mt19937 rng(11);
    QStringList texts;
    QStringList numbers;
    for (int i = 0; i < 300; ++i) {
        // Only 20 distinct words and 15 distinct keys over 300 rows, so ties are common; the fixed
        // seed makes the data repeatable.
        texts << QStringLiteral("w%1").arg(rng() % 20);
        // Each count text is "k (i ch)", and the sort key is k, the part before the first space.
        numbers << QStringLiteral("%1 (%2 ch)").arg(rng() % 15).arg(i);
    }
    addRows(texts, numbers);
    // Tag every row so its identity can be followed.
    for (int r = 0; r < 300; ++r)
        table.rows[static_cast<std::size_t>(r)].texts[2] = QString::number(r);

    // The design's recursive sort on plain data, as the reference.
    struct Row
    {
        float key;
        int id;
    };
    std::vector<Row> rows;
    for (int r = 0; r < 300; ++r)
        rows.push_back({numbers[r].section(u' ', 0, 0).toFloat(), r});
    // The descending form: lo skips keys above the pivot and hi skips keys below it; equal keys
    // are never swapped, which decides where ties end up, so a stable sort would not match.
    std::function<void(int, int)> sort = [&](int low, int high) {
        const float pivot = rows[static_cast<std::size_t>((low + high) / 2)].key;
        int lo = low, hi = high;
        while (lo <= hi) {
            while (lo < high && rows[static_cast<std::size_t>(lo)].key > pivot)
                ++lo;
            while (hi > low && rows[static_cast<std::size_t>(hi)].key < pivot)
                --hi;
            if (lo <= hi) {
                if (rows[static_cast<std::size_t>(lo)].key !=
                    rows[static_cast<std::size_t>(hi)].key)
                    std::swap(rows[static_cast<std::size_t>(lo)],
                              rows[static_cast<std::size_t>(hi)]);
                ++lo;
                --hi;
            }
        }
        if (low < hi)
            sort(low, hi);
        if (lo < high)
            sort(lo, high);
    };
    // Indices 0 to 299 cover all rows; the list, sorted descending on column 1, must give the same
    // id order.
    sort(0, 299);
    ASSERT_TRUE(list.SortByColumn(1, false));
    for (int r = 0; r < 300; ++r)
        ASSERT_EQ(list.GetItemText(r, 2).toInt(), rows[static_cast<std::size_t>(r)].id) << r;
}

// Among many rows only each column's longest texts are measured: the widest of them still
// sets the width, a wide word a little shorter than a narrow one included, and a long text in
// one row among many rows sharing a short one.
TEST_F(ListFixture, AutoSizeFindsTheWidestTextAmongManyRows)
{
    const QString one = QStringLiteral("1");
    // All 20000 rows are built inside a single reset.
    list.reportModel()->reset([&] {
        for (int r = 0; r < 20000; ++r)
            table.add({QStringLiteral("w%1").arg(r % 997), one, QString()});
        table.rows[7].texts[0] = QStringLiteral("iiiiiiiiiiiiii");   // the longest, but narrow
        table.rows[9000].texts[0] = QStringLiteral("WWWWWWWWWWWWW"); // one shorter, far wider
        table.rows[19999].texts[1] = QStringLiteral("12345 / 99999");
    });
    // Column -1 sizes every column (0 to 2 are all checked) by contents, mode 2, and each width
    // must be at least its widest text's advance plus 12.
    list.AutoSizeColumns(-1, 2);
    const QFontMetrics fm(list.reportModel()->font());
    EXPECT_GE(list.GetColumnWidth(0), fm.horizontalAdvance(QStringLiteral("WWWWWWWWWWWWW")) + 12);
    EXPECT_GE(list.GetColumnWidth(1), fm.horizontalAdvance(QStringLiteral("12345 / 99999")) + 12);
    EXPECT_EQ(list.GetColumnWidth(2), 10) << "an empty column";
}

// Sized by caption (alone or with the contents), the last column reaches the list's right edge
// and keeps reaching it as the list or another column changes width, never narrower than it
// needs; sized by hand it stays as it is.
TEST_F(ListFixture, TheLastColumnKeepsFillingTheList)
{
    addRows(words({"apple", "pear"}), words({"1", "2"}));
    // Sum of all column widths, compared with the viewport width.
    const auto total = [&] {
        int sum = 0;
        for (int c = 0; c < list.GetColumnCount(); ++c)
            sum += list.GetColumnWidth(c);
        return sum;
    };
    render();
    // Mode 3 on all columns must leave the last one stretched to the right edge.
    list.AutoSizeColumns(-1, 3);
    EXPECT_EQ(total(), list.viewport()->width());
    list.resize(700, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(total(), list.viewport()->width()) << "a wider list";
    list.SetColumnWidth(0, list.GetColumnWidth(0) + 50);
    EXPECT_EQ(total(), list.viewport()->width()) << "another column wider";
    // The least the last column may have: its caption width, but never under 10.
    const int needs = std::max(list.GetHeaderCtrl()->captionWidth(2), 10);
    list.resize(120, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(list.GetColumnWidth(2), needs) << "never narrower than its caption";
    // A width set by hand on the last column stops the stretching.
    list.SetColumnWidth(2, 90);
    list.resize(700, 300);
    QCoreApplication::processEvents();
    EXPECT_EQ(list.GetColumnWidth(2), 90) << "sized by hand, it stays";
}

TEST_F(ListFixture, AutoSizeModesAndTheDividerDoubleClick)
{
    addRows(words({"a", "a much longer word than the caption"}), words({"1", "2"}));
    list.SetColumnWidth(0, 40);
    // Modes as these checks show them: 0 leaves the width, 1 fits the caption, 2 fits the
    // contents, and 3 takes the larger of those two.
    list.AutoSizeColumns(0, 0);
    EXPECT_EQ(list.GetColumnWidth(0), 40) << "mode 0 changes nothing";
    list.AutoSizeColumns(0, 1);
    const int caption = list.GetColumnWidth(0);
    list.AutoSizeColumns(0, 2);
    const int content = list.GetColumnWidth(0);
    EXPECT_GT(content, caption);
    const QFontMetrics fm(list.font());
    EXPECT_GE(content, fm.horizontalAdvance(QStringLiteral("a much longer word than the caption")));
    // The column is shrunk to 5 first, so mode 3 must grow it back to the contents width, which is
    // larger than the caption width.
    list.SetColumnWidth(0, 5);
    list.AutoSizeColumns(0, 3);
    EXPECT_EQ(list.GetColumnWidth(0), content) << "mode 3 keeps the larger";

    addColumn(QString(), Qt::AlignLeft, 50); // no caption, no cells
    addColumn(QStringLiteral("Last"), Qt::AlignLeft, 50);
    // Column 3 has no caption and no text, so its width drops to the 10-pixel floor.
    list.AutoSizeColumns(3, 2);
    EXPECT_EQ(list.GetColumnWidth(3), 10) << "at least 10 pixels";
    list.AutoSizeColumns(-1, 1);
    int others = 0;
    for (int c = 0; c < 4; ++c)
        others += list.GetColumnWidth(c);
    EXPECT_EQ(list.GetColumnWidth(4),
              std::max(list.viewport()->width() - others, list.GetHeaderCtrl()->captionWidth(4)))
        << "mode 1 stretches the last column to the list's width";

    // Double-click on the divider right of column 0: mode 3 whatever the setting.
    render();
    list.SetColumnWidth(0, 30);
    CSortHeaderCtrl *header = list.GetHeaderCtrl();
    // One pixel inside section 0's right edge, in header viewport coordinates.
    const QPoint divider(header->sectionViewportPosition(0) + header->sectionSize(0) - 1,
                         header->height() / 2);
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, divider);
    // Column 0 gets back its mode 3 width even though it was set to 30 by hand.
    EXPECT_EQ(list.GetColumnWidth(0), content);
}

TEST_F(ListFixture, HeaderClickDoesNotMoveTheArrowByItself)
{
    addRows(words({"b", "a"}));
    render();
    CSortHeaderCtrl *header = list.GetHeaderCtrl();
    // The arrow is put on column 0, descending, before column 1 is clicked.
    ASSERT_TRUE(list.SortByColumn(0, false));
    QSignalSpy clicked(header, &QHeaderView::sectionClicked);

    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 10, header->height() / 2));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(header->sortIndicatorSection(), 0) << "only a sort moves the arrow";
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
}

TEST(SortHeaderCtrl, DrawHeaderItemOnPaperIsGreyWithABlackCaption)
{
    TextTable table;
    table.addColumn(QStringLiteral("Word"));
    CReportListCtrl list;
    list.SetResults(&table);
    list.SetColumnWidth(0, 120);
    QImage img(120, 24, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    // Drawn straight onto a white image with the same arguments the paper checks below use; the
    // bottom-right pixel must read grey 180.
    list.GetHeaderCtrl()->DrawHeaderItem(&p, QRect(0, 0, 120, 24), 0, false, true);
    p.end();
    EXPECT_EQ(img.pixelColor(119, 23), QColor(180, 180, 180));
    bool dark = false;
    // Any pixel with a lightness under 60 counts as the black caption.
    for (int x = 0; x < 120 && !dark; ++x)
        for (int y = 0; y < 24 && !dark; ++y)
            dark = img.pixelColor(x, y).lightness() < 60;
    EXPECT_TRUE(dark) << "the caption is drawn in black";

    // The arrow: with a sort on this column, lines appear in the arrow's area near the right.
    list.reportModel()->reset([&] {
        table.add({QStringLiteral("b")});
        table.add({QStringLiteral("a")});
    });
    ASSERT_TRUE(list.SortByColumn(0, true));
    QImage arrow(120, 24, QImage::Format_RGB32);
    arrow.fill(Qt::white);
    QPainter pa(&arrow);
    list.GetHeaderCtrl()->DrawHeaderItem(&pa, QRect(0, 0, 120, 24), 0, false, true);
    pa.end();
    int changed = 0;
    // Only the right 40 pixels are compared, where the arrow goes; more than 5 changed pixels
    // count as an arrow.
    for (int x = 80; x < 120; ++x)
        for (int y = 0; y < 24; ++y)
            changed += arrow.pixelColor(x, y) != img.pixelColor(x, y);
    EXPECT_GT(changed, 5);
}

namespace {

// Direction of the arrow drawn in zone: +1 tip up, -1 tip down, 0 no arrow. The arrow is the
// set of pixels that differ from the zone's reference column; its base is its longest row.
int arrowDirection(const QImage &img, const QRect &zone, int referenceX, int *darkest = nullptr)
{
    // For each zone row, counts the pixels whose lightness differs by more than 24 from the
    // reference column on that row; top and bottom are the first and last marked rows. A base
    // below the middle means a tip pointing up: rows 10 to 14 with 1, 3, 5, 7 and 9 marked pixels
    // give base 14 > 12, so +1.
    int baseRow = -1, baseLength = 0, top = -1, bottom = -1;
    int dark = 255;
    for (int y = zone.top(); y <= zone.bottom(); ++y) {
        const QColor ref = img.pixelColor(referenceX, y);
        int n = 0;
        for (int x = zone.left(); x <= zone.right(); ++x) {
            const QColor c = img.pixelColor(x, y);
            if (std::abs(c.lightness() - ref.lightness()) > 24) {
                ++n;
                dark = std::min(dark, c.lightness());
            }
        }
        if (n > 0) {
            top = top < 0 ? y : top;
            bottom = y;
        }
        if (n > baseLength) {
            baseLength = n;
            baseRow = y;
        }
    }
    if (darkest)
        *darkest = dark;
    // No marked pixels, or marks on a single row, give no direction.
    if (baseRow < 0 || bottom <= top)
        return 0;
    return baseRow > (top + bottom) / 2 ? 1 : -1;
}

} // namespace

// One convention on screen and on paper: ascending points up, descending down; on paper the
// arrow is black.
TEST_F(ListFixture, SortArrowPointsTheSameWayOnScreenAndOnPaper)
{
    list.SetColumnWidth(0, 200);
    addRows(words({"b", "a", "c"}), words({"2", "1", "3"}));
    CSortHeaderCtrl *header = list.GetHeaderCtrl();
    // s is the width of a space in the header font, so the zones scale with the font.
    const int s = header->fontMetrics().horizontalAdvance(u' ');
    for (const bool ascending : {true, false}) {
        SCOPED_TRACE(ascending ? "ascending" : "descending");
        ASSERT_TRUE(list.SortByColumn(0, ascending));
        render();
        const QImage screen = header->viewport()->grab().toImage();
        const QRect cell(header->sectionViewportPosition(0), 0, header->sectionSize(0),
                         header->height());
        // The zone spans from 6 to 2 spaces left of the cell's right edge, and the reference
        // column, 8 spaces in, lies outside it.
        const QRect zone(cell.right() - 6 * s, cell.top() + 1, 4 * s, cell.height() - 2);
        const int want = ascending ? 1 : -1;
        EXPECT_EQ(arrowDirection(screen, zone, cell.right() - 8 * s), want) << "on screen";

        QImage paper(200, 24, QImage::Format_RGB32);
        paper.fill(Qt::white);
        QPainter p(&paper);
        header->DrawHeaderItem(&p, QRect(0, 0, 200, 24), 0, false, true);
        p.end();
        int darkest = 255;
        // The same zone is taken on the 200-pixel paper image; darkest receives the lowest
        // lightness among the arrow's pixels.
        EXPECT_EQ(arrowDirection(paper, QRect(200 - 6 * s, 1, 4 * s, 22), 200 - 8 * s, &darkest),
                  want)
            << "on paper";
        EXPECT_LT(darkest, 40) << "the printed arrow is black";
    }
}
