#pragma once

#include <QEvent>
#include <QFont>
#include <QPointer>
#include <QRect>
#include <QStringList>

class QPainter;
class QPrinter;
class QWidget;

namespace zumvo {

class PrintPreviewWindow;

// Command id of "&Print..." in the preview's menu.
inline constexpr int kPrintCommandId = 57607;

// Sent to the application's main window when Print is chosen in a preview, after the preview
// has closed. A window that handles it (returns true from event()) routes the command, for
// example to its active page; otherwise the report that was previewed prints itself.
class ReportCommandEvent : public QEvent
{
public:
    explicit ReportCommandEvent(int commandId)
        : QEvent(eventType())
        , m_commandId(commandId)
    {}
    int commandId() const { return m_commandId; }
    static QEvent::Type eventType();

private:
    int m_commandId;
};

// What one print job (or one preview rendering) is doing.
struct PrintInfo
{
    int minPage = 1;
    int maxPage = 0;
    int currentPage = 1;
    QRect drawRect; // device pixels, then logical units once a page has mapped them
};

// What every printed report needs: heading texts, print fonts, the job loop, the page
// heading and footer, and the preview window. The report list supplies the geometry and
// the page contents.
class CReportPrinter
{
public:
    CReportPrinter();
    virtual ~CReportPrinter();
    CReportPrinter(const CReportPrinter &) = delete;
    CReportPrinter &operator=(const CReportPrinter &) = delete;

    // Document name of the job and right-aligned first heading line.
    void SetJobTitle(const QString &title) { m_jobTitle = title; }
    const QString &JobTitle() const { return m_jobTitle; }
    // Left-aligned heading lines under the title (the pages give two); replaced whole.
    void SetHeaderLines(const QStringList &lines) { m_headerLines = lines; }
    const QStringList &HeaderLines() const { return m_headerLines; }
    // Footer page text; the first two "%d" take the page number and the page count.
    void SetPageFormat(const QString &format) { m_pageFormat = format; }
    const QString &PageFormat() const { return m_pageFormat; }
    // Print font: face and height in logical units of the page (one unit = one screen pixel
    // of the list); negative = character height, positive = cell height.
    void SetPrintFont(const QString &faceName, int fontHeight);
    const QString &FaceName() const { return m_faceName; }
    int FontHeight() const { return m_fontHeight; }

    int CharWidth() const { return m_charWidth; }
    int RowHeight() const { return m_rowHeight; }

    // Print dialog, then the job.
    virtual void Print() = 0;

    // The application's main window as printing sees it: the last opened preview while one is
    // open, else the window given here (the property sheet), else the report's own window.
    static void setApplicationMainWindow(QWidget *window);
    static QWidget *applicationMainWindow();

    // Runs the job on a printer that is already set up: pages minPage..maxPage, stopping at
    // the first page that cannot be started (the document is then aborted). Returns true
    // when the document was finished. The window given is disabled while the job runs.
    bool RunPrintJob(QPrinter &printer, QWidget *mainWindow = nullptr);

    // Opens the preview window for the default printer, or focuses it when it is open.
    // menuId names the preview's menu (167 in the pages); title is its window title.
    void PrintPreview(int menuId, const QString &title);
    bool PreviewOpen() const;
    // The open preview window, or null.
    QWidget *previewWindow() const;

    // Hooks of the job, in the order the job calls them.
    virtual void BeginPrinting(QPainter &painter, PrintInfo &info);
    virtual void PreparePrinting(QPainter &painter, PrintInfo &info);
    virtual void PrintPage(QPainter &painter, PrintInfo &info);
    virtual void EndPrinting(QPainter &painter, PrintInfo &info);

    // Page heading (title, heading lines, rule) and footer (rule, page text, date and time),
    // drawn in the logical page coordinates PrintPage has set up.
    void PrintHeading(QPainter &painter, const PrintInfo &info);
    void PrintFooter(QPainter &painter, const PrintInfo &info);

    // Renders the whole document onto printer; used by the job and by the preview.
    bool renderDocument(QPrinter &printer);

protected:
    // The widget the preview and print dialog belong to (the report list).
    virtual QWidget *printerWidget() = 0;
    // False when there is nothing to print: the job then makes no document at all.
    virtual bool hasPrintContent() const { return true; }

    const QFont &regularFont() const { return m_regularFont; }
    const QFont &boldFont() const { return m_boldFont; }

    int m_charWidth = 14;
    int m_rowHeight = 1;
    int m_pageWidth = 0; // logical page size, set by BeginPrinting
    int m_pageHeight = 0;
    QString m_faceName = QStringLiteral("Arial");
    int m_fontHeight = -13;

private:
    friend class PrintPreviewWindow;
    void previewClosed(PrintPreviewWindow *window, bool printRequested);

    QString m_jobTitle;
    QStringList m_headerLines;
    QString m_pageFormat = QStringLiteral("Page %d of %d");
    QFont m_regularFont;
    QFont m_boldFont;
    bool m_fontsMade = false;
    QPointer<PrintPreviewWindow> m_preview;
};

} // namespace zumvo
