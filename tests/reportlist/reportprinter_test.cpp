/*
 * Tests how the report list prints: page geometry, grid lines, colours, fonts, and whole print
 * jobs. RecordingDevice is a paint surface of 4800x6800 pixels at 600 dpi. Its RecordingEngine
 * counts line segments and records the brush colour of each filled rectangle and the pen colour of
 * each text item. PrintFixture sets up a three-column list with a print font, a job title and two
 * header lines; recordPage runs BeginPrinting, PrintPage and EndPrinting on it for one page. Full
 * jobs go through RunPrintJob to a PDF QPrinter, and the file is then checked with the pdfinfo and
 * pdftotext command-line tools.
 */
#include "../common/texttable.h"
#include "reportlist/printlayout.h"
#include "reportlist/reportlistctrl.h"
#include "reportlist/reportlistmodel.h"
#include "testutil.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace zumvo;

namespace {

// Records what a page draws: lines, filled rectangles with their brush, text with its pen.
class RecordingEngine : public QPaintEngine
{
public:
    // AllFeatures lets QPainter send every call straight to this engine, instead of emulating
    // features the engine says it lacks.
    RecordingEngine()
        : QPaintEngine(AllFeatures)
    {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // Only the brush and pen are tracked; each drawRects and drawTextItem call records whichever
    // colour is current at that moment.
    void updateState(const QPaintEngineState &changed) override
    {
        if (changed.state() & DirtyBrush)
            brush = changed.brush();
        if (changed.state() & DirtyPen)
            pen = changed.pen();
    }
    // Adds the number of segments, not the number of calls, so a call that draws several lines
    // counts each of them.
    void drawLines(const QLine *, int count) override { lines += count; }
    void drawLines(const QLineF *, int count) override { lines += count; }
    void drawRects(const QRect *, int count) override
    {
        for (int i = 0; i < count; ++i)
            fills.push_back(brush.color());
    }
    void drawRects(const QRectF *, int count) override
    {
        for (int i = 0; i < count; ++i)
            fills.push_back(brush.color());
    }
    // texts and textColors grow together, one entry each per item, so their indices match.
    void drawTextItem(const QPointF &, const QTextItem &item) override
    {
        texts << item.text();
        textColors.push_back(pen.color());
    }
    // Pixmaps and polygons are ignored, so icons never show up as fills or lines.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    Type type() const override { return User; }
    // Clears the record but keeps brush and pen, because they mirror painter state that carries
    // over into the next drawing.
    void reset()
    {
        lines = 0;
        fills.clear();
        texts.clear();
        textColors.clear();
    }

    QBrush brush;
    QPen pen;
    int lines = 0;
    std::vector<QColor> fills;
    QStringList texts;
    std::vector<QColor> textColors;
};

class RecordingDevice : public QPaintDevice
{
public:
    QPaintEngine *paintEngine() const override { return &engine; }
    // 4800x6800 pixels at 600 dpi is 8 by about 11.33 inches. recordPage uses the same size as its
    // drawing rectangle.
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
            return 4800;
        case PdmHeight:
            return 6800;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 600;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // With a pixel ratio of 1 this returns devicePixelRatioFScale itself, the factor Qt
            // uses to pass the ratio as an integer.
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return 0;
        }
    }
    // mutable because paintEngine() is const but must hand out a non-const engine.
    mutable RecordingEngine engine;
};

class PrintFixture : public ::testing::Test
{
protected:
    // The three widths set below add up to 160 + 60 + 70 = 290, the column total that the geometry
    // test passes to printGeometry.
    void SetUp() override
    {
        table.addColumn(QStringLiteral("Word"));
        table.addColumn(QStringLiteral("Count"), Qt::AlignRight);
        table.addColumn(QStringLiteral("Title"));
        list.SetResults(&table);
        list.SetColumnWidth(0, 160);
        list.SetColumnWidth(1, 60);
        list.SetColumnWidth(2, 70);
        list.SetUseOwnFont(true);
        // A negative height stands for a pixel size here: a list font of 17 pixels later shows as
        // -17 in the print setup.
        list.SetPrintFont(QStringLiteral("DejaVu Sans"), -11);
        list.SetJobTitle(QStringLiteral("Statistic results"));
        list.SetHeaderLines({QStringLiteral("File: /tmp/page.html"), QStringLiteral("Words: 50")});
    }
    void addRows(int n)
    {
        // Appends n rows through the model, so the list is told about them before it prints.
        list.reportModel()->insertRows(table.rowCount(), n, [&] {
            for (int r = 0; r < n; ++r)
                table.add({QStringLiteral("word%1").arg(r), QString::number(r)});
        });
    }
    // Page 1 of the report painted onto the recorder.
    RecordingEngine &recordPage(RecordingDevice &device, int page = 1)
    {
        QPainter painter(&device);
        PrintInfo info;
        info.drawRect = QRect(0, 0, 4800, 6800);
        // BeginPrinting works out the page count and geometry before the page number is chosen.
        list.BeginPrinting(painter, info);
        info.currentPage = page;
        device.engine.reset(); // only the page itself counts
        list.PrintPage(painter, info);
        list.EndPrinting(painter, info);
        return device.engine;
    }

    TextTable table;
    CReportListCtrl list;
};

// Runs an external tool, waiting at most 20 seconds, and returns its standard output; if the tool
// can't start, the result is empty and the checks on it fail.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

TEST_F(PrintFixture, BeginPrintingSetsTheGeometryFromTheListAndPrintableArea)
{
    addRows(50);
    RecordingDevice device;
    QPainter painter(&device);
    PrintInfo info;
    info.drawRect = QRect(0, 0, 4800, 6800);
    list.BeginPrinting(painter, info);
    // The reference values come from the same printGeometry function, fed the 290-pixel column
    // total, the list's metrics, the device size and the 50 rows.
    const PrintGeometry expected =
        printGeometry(290, list.CharWidth(), list.RowHeight(), 4800, 6800, 50);
    // The page is the 290 pixels of columns plus seven character widths.
    EXPECT_EQ(list.PageWidth(), 290 + 7 * list.CharWidth());
    EXPECT_EQ(list.PageHeight(), expected.pageHeight);
    EXPECT_EQ(list.RowsPerPage(), expected.rowsPerPage);
    EXPECT_EQ(info.maxPage, expected.pageCount);
    EXPECT_EQ(list.DeviceWidth(), 4800);
    EXPECT_GT(list.RowHeight(), 1) << "the list's row height on screen";
    list.EndPrinting(painter, info);

    // After the table is cleared, BeginPrinting must report zero pages.
    list.reportModel()->reset([&] { table.rows.clear(); });
    PrintInfo empty;
    empty.drawRect = info.drawRect;
    list.BeginPrinting(painter, empty);
    EXPECT_EQ(empty.maxPage, 0) << "an empty list has no pages";
}

TEST_F(PrintFixture, GridLinesOnlyWhenAskedFor)
{
    addRows(5);
    struct Case
    {
        bool rows;
        bool columns;
        int lines;
    };
    // Heading and footer rules always; r + 2 row lines; columns + 1 column lines.
    const Case cases[] = {
        {false, false, 2}, {true, false, 2 + 7}, {false, true, 2 + 4}, {true, true, 2 + 7 + 4}};
    // With five rows the row lines add 5 + 2 = 7; three columns add 3 + 1 = 4.
    for (const Case &c : cases) {
        list.SetPrintRowLines(c.rows);
        list.SetPrintColumnLines(c.columns);
        // A new device for each case, so the counts of earlier cases do not add up.
        RecordingDevice device;
        EXPECT_EQ(recordPage(device).lines, c.lines) << c.rows << c.columns;
    }
}

TEST_F(PrintFixture, ColouredAndSelectedRowsPrintBlackOnWhite)
{
    addRows(3);
    // On screen, a highlight across all columns, a selected row, a red row and a dimmed row would
    // each bring colour; on paper none of them may.
    list.SetHighlightType(HighlightAllColumns);
    table.rows[1].flags.red = true;
    table.rows[2].flags.dimmed = true;
    list.SetItemState(2, StateSelected | StateFocused, StateAll);
    RecordingDevice device;
    const RecordingEngine &page = recordPage(device);
    // The grey fill is the header background, one rectangle per column, which makes three fills.
    for (const QColor &fill : page.fills)
        EXPECT_EQ(fill, QColor(180, 180, 180)) << "only the header cells are filled";
    EXPECT_EQ(page.fills.size(), 3u);
    // Asserted first, so the loop below never reads past the end of textColors.
    ASSERT_EQ(static_cast<std::size_t>(page.texts.size()), page.textColors.size());
    for (qsizetype i = 0; i < page.texts.size(); ++i)
        EXPECT_EQ(page.textColors[static_cast<std::size_t>(i)], QColor(Qt::black))
            << page.texts[i].toStdString();
    EXPECT_TRUE(page.texts.contains(QStringLiteral("word1")));
    EXPECT_TRUE(page.texts.contains(QStringLiteral("Statistic results")));
}

TEST_F(PrintFixture, PrintsAPagedPdfWithHeadingFooterAndDate)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Learn the rows per page, then fill two pages and one row.
    addRows(1);
    // A first job on a one-row list is used only to learn how many rows fit on this printer's
    // page.
    QPrinter probe(QPrinter::HighResolution);
    probe.setOutputFormat(QPrinter::PdfFormat);
    probe.setOutputFileName(dir.filePath(QStringLiteral("probe.pdf")));
    ASSERT_TRUE(list.RunPrintJob(probe));
    const int perPage = list.RowsPerPage();
    ASSERT_GT(perPage, 1);
    list.reportModel()->reset([&] { table.rows.clear(); });
    // 2 * perPage + 1 rows need exactly three pages: two full ones and one with a single row.
    addRows(2 * perPage + 1);

    QWidget mainWindow;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    printer.setOutputFileName(pdf);
    // mainWindow is passed to the job, and it must be enabled again once the job returns.
    ASSERT_TRUE(list.RunPrintJob(printer, &mainWindow));
    EXPECT_TRUE(mainWindow.isEnabled()) << "enabled again after the job";

    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {pdf})
                    .contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))));
    const QString text =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    // pdftotext puts a form feed between pages.
    const QStringList pages = text.split(u'\f');
    ASSERT_GE(pages.size(), 3);
    for (const QString &page : pages.mid(0, 3)) {
        EXPECT_TRUE(page.contains(QStringLiteral("Statistic results")));
        EXPECT_TRUE(page.contains(QStringLiteral("File: /tmp/page.html")));
        EXPECT_TRUE(page.contains(QStringLiteral("Words: 50")));
        EXPECT_TRUE(page.contains(QStringLiteral("Word")));
    }
    EXPECT_TRUE(pages[1].contains(QStringLiteral("Page 2 of 3")));
    // With 40 rows per page, say, page 3 holds row 80 but not row 40, which is the first row of
    // page 2.
    EXPECT_TRUE(pages[2].contains(QStringLiteral("word%1").arg(2 * perPage)));
    EXPECT_FALSE(pages[2].contains(QStringLiteral("word%1").arg(perPage)));
    const QDate today = QDate::currentDate();
    // Built with the same FormatDate and system date order that the report uses, then followed by
    // a time such as ", 14:05:09".
    const QString date =
        FormatDate(today.day(), today.month(), today.year(), false, systemDateOrder());
    EXPECT_TRUE(pages[0].contains(QRegularExpression(QRegularExpression::escape(date) +
                                                     QStringLiteral(", \\d\\d:\\d\\d:\\d\\d"))))
        << pages[0].toStdString();
}

TEST_F(PrintFixture, EmptyListMakesNoDocumentAndAnUnwritableFileFails)
{
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = dir.filePath(QStringLiteral("empty.pdf"));
    printer.setOutputFileName(pdf);
    // An empty list counts as a successful job but writes no file.
    EXPECT_TRUE(list.RunPrintJob(printer));
    EXPECT_FALSE(QFile::exists(pdf));

    addRows(2);
    QPrinter bad(QPrinter::HighResolution);
    bad.setOutputFormat(QPrinter::PdfFormat);
    // A path inside a directory that doesn't exist makes the job return false.
    bad.setOutputFileName(dir.filePath(QStringLiteral("missing/dir/report.pdf")));
    EXPECT_FALSE(list.RunPrintJob(bad));
}

TEST_F(PrintFixture, WithoutUseOwnFontTheListFontIsUsed)
{
    addRows(1);
    // With the own font turned off, the setup takes its face and size from the list's font, while
    // the stored print font stays as it was.
    list.SetUseOwnFont(false);
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setPixelSize(17);
    list.setFont(f);
    RecordingDevice device;
    recordPage(device);
    EXPECT_EQ(list.CurrentPrintSetup().faceName, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(list.CurrentPrintSetup().fontHeight, -17);
    EXPECT_EQ(list.FaceName(), QStringLiteral("DejaVu Sans")) << "the print font setting stays";
}

TEST_F(PrintFixture, PrintDialogPrintsToAPdfFileWithoutAPrinter)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("dialog.pdf"));
    addRows(3);
    QStringList options;
    // Answer the print dialog as a user would: name the file and press Print.
    QTimer poll;
    // Print() blocks inside the modal dialog's event loop. This timer keeps firing there, finds
    // the dialog as the active modal widget, fills in the file name and accepts the dialog.
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Stopped first, so a later tick can't act on the dialog a second time.
        poll.stop();
        options << QString::number(int(dialog->options()));
        // The file name field is found by its object name and is set only when it is enabled.
        auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
        if (file && file->isEnabled())
            file->setText(pdf);
        dialog->accept();
    });
    poll.start();
    list.Print();
    ASSERT_EQ(options.size(), 1) << "the dialog was shown";
    // The dialog must offer only printing to a file.
    EXPECT_EQ(options.front().toInt(), int(QAbstractPrintDialog::PrintToFile))
        << "no page range, selection or current page";
    EXPECT_TRUE(run(QStringLiteral("pdfinfo"), {pdf}).contains(QStringLiteral("Pages:")));
}
