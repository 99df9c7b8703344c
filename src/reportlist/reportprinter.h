#pragma once

#include "reportlist/printlayout.h"

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <functional>

class QPainter;
class QPrinter;
class QWidget;

namespace zumvo {

class PrintPreviewWindow;

// What one print job (or one preview rendering) is doing.
struct PrintInfo
{
    int minPage = 1;
    int maxPage = 0;
    int currentPage = 1;
    QRect drawRect; // device pixels, then logical units once a page has mapped them
};

// What a report works out at the start of a job: margins, row height, print font and the
// page geometry for the printable area.
struct PrintSetup
{
    int charWidth = 14; // margins are counted in average characters of the system font
    int rowHeight = 1;
    QString faceName; // print font; height as SetPrintFont takes it
    int fontHeight = -13;
    int deviceWidth = 0; // printable area in device pixels
    int deviceHeight = 0;
    PrintGeometry geometry; // logical page size, rows per page, page count
};

// What a printed report supplies to its printer: the set-up for a printable area and the
// body (column header and rows) of each page.
class ReportPrintSource
{
public:
    virtual ~ReportPrintSource() = default;
    // False when there is nothing to print: the job then makes no document at all.
    virtual bool hasPrintContent() const = 0;
    // faceName and fontHeight are the print font set on the printer, for a report that
    // prints in it.
    virtual PrintSetup printSetup(QSize device, const QString &faceName, int fontHeight) const = 0;
    // Paints the body of page in logical page units, from its top-left corner, with the
    // regular print font already set on painter.
    virtual void printBody(QPainter &painter, const PrintSetup &setup, int page) const = 0;
};

// What every printed report needs: heading texts, print fonts, the job loop, the page
// heading and footer, and the preview window. The source supplies the geometry and the
// page bodies; widget is the window the preview and the messages belong to. Print chosen in a
// preview runs print (this report's own print, whichever page is active) once it has closed.
class CReportPrinter
{
public:
    CReportPrinter(const ReportPrintSource &source, QWidget *widget, std::function<void()> print);
    virtual ~CReportPrinter();
    CReportPrinter(const CReportPrinter &) = delete;
    CReportPrinter &operator=(const CReportPrinter &) = delete;

    // Document name of the job and right-aligned first heading line.
    void SetJobTitle(const QString &title) { m_jobTitle = title; }
    const QString &JobTitle() const { return m_jobTitle; }
    // Left-aligned heading lines under the title (the pages give two); replaced whole.
    void SetHeaderLines(const QStringList &lines) { m_headerLines = lines; }
    const QStringList &HeaderLines() const { return m_headerLines; }
    // Footer page text (text 21801 unless set); the first two "%d" take the page number and
    // the page count.
    void SetPageFormat(const QString &format) { m_pageFormat = format; }
    const QString &PageFormat() const { return m_pageFormat; }
    // Print font: face and height in logical units of the page (one unit = one screen pixel
    // of the list); negative = character height, positive = cell height.
    void SetPrintFont(const QString &faceName, int fontHeight);
    const QString &FaceName() const { return m_faceName; }
    int FontHeight() const { return m_fontHeight; }

    // The set-up of the last job (or preview rendering) that started.
    const PrintSetup &CurrentPrintSetup() const { return m_setup; }
    int CharWidth() const { return m_setup.charWidth; }
    int RowHeight() const { return m_setup.rowHeight; }
    int PageWidth() const { return m_setup.geometry.pageWidth; }
    int PageHeight() const { return m_setup.geometry.pageHeight; }
    int DeviceWidth() const { return m_setup.deviceWidth; }
    int DeviceHeight() const { return m_setup.deviceHeight; }
    int RowsPerPage() const { return m_setup.geometry.rowsPerPage; }

    // Runs the job on a printer that is already set up: pages minPage..maxPage, stopping at
    // the first page that cannot be started (the document is then aborted). Returns true
    // when the document was finished. The window given is disabled while the job runs.
    bool RunPrintJob(QPrinter &printer, QWidget *mainWindow = nullptr);

    // Opens the preview window for the default printer, or focuses it when it is open.
    // menuId names the preview's menu (kPreviewMenuId in the pages); title is its window title.
    void PrintPreview(int menuId, const QString &title);
    bool PreviewOpen() const;
    // The open preview window, or null.
    QWidget *previewWindow() const;

    // Steps of the job, in the order the job takes them: the set-up (pages into info), each
    // page (heading, body, footer), the end.
    void BeginPrinting(QPainter &painter, PrintInfo &info);
    void PrintPage(QPainter &painter, PrintInfo &info);
    void EndPrinting(QPainter &painter, PrintInfo &info);

    // Renders the whole document onto printer; used by the job and by the preview.
    bool renderDocument(QPrinter &printer);

private:
    struct MarginBand
    {
        int left = 0;
        int right = 0;
        int flags = 0;
    };
    // Saves the painter and sets it up for the heading or footer; the caller restores it.
    MarginBand beginMarginBand(QPainter &painter) const;
    void printHeading(QPainter &painter);
    void printFooter(QPainter &painter, const PrintInfo &info);
    void previewClosed(PrintPreviewWindow *window, QWidget *home, bool printRequested);

    const ReportPrintSource &m_source;
    QWidget *m_widget;
    std::function<void()> m_print;
    QString m_jobTitle;
    QStringList m_headerLines;
    QString m_pageFormat;
    QString m_faceName = QStringLiteral("Arial");
    int m_fontHeight = -13;
    PrintSetup m_setup;
    QFont m_regularFont;
    QFont m_boldFont;
    QPointer<PrintPreviewWindow> m_preview;
};

} // namespace zumvo
