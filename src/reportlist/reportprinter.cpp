/*
 * Runs print jobs and a print preview for a report source. renderDocument opens a painter on the
 * printer and has BeginPrinting fetch the source's PrintSetup and fonts. For each page it draws
 * the heading, the footer and the source's body in page units, and EndPrinting then releases the
 * fonts. RunPrintJob wraps this with the main window disabled, and the preview's paintRequested
 * signal calls renderDocument with the preview's own printer. A single preview is tracked in
 * m_preview. When it closes, another visible preview or the report's window comes to the front,
 * and a requested print runs later from the event loop.
 */
#include "reportlist/reportprinter.h"

#include "reportlist/printlayout.h"
#include "reportlist/printpreviewwindow.h"
#include "results/usermessage.h"
#include "texts/texts.h"

#include <QApplication>
#include <QDateTime>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace zumvo {

namespace {

// Keeps a window disabled for the length of a print job.
class DisableWindow
{
public:
    // Only a window this object disabled itself is enabled again. A null or already disabled
    // window is left alone, so an outer disable is not undone early, and QPointer skips a window
    // destroyed during the job.
    explicit DisableWindow(QWidget *w)
        : m_window(w)
    {
        if (m_window && m_window->isEnabled())
            m_window->setEnabled(false);
        else
            m_window = nullptr;
    }
    ~DisableWindow()
    {
        if (m_window)
            m_window->setEnabled(true);
    }
    DisableWindow(const DisableWindow &) = delete;
    DisableWindow &operator=(const DisableWindow &) = delete;

private:
    QPointer<QWidget> m_window;
};

// Raises and activates a window; without a window manager activation sets the input focus.
void bringToFront(QWidget *window)
{
    window->raise();
    window->activateWindow();
}

// The height's sign chooses its meaning: a negative height is the character pixel size, a positive
// one is the whole cell height, and zero falls back to 13 pixels.
QFont makePrintFont(const QString &face, int height, int weight)
{
    QFont font(face);
    font.setWeight(QFont::Weight(weight));
    font.setStyleStrategy(QFont::PreferQuality);
    if (height < 0) {
        font.setPixelSize(-height);
    } else if (height > 0) {
        // A positive height is the whole cell (with the internal leading): scale the
        // character height to match it.
        font.setPixelSize(100);
        const QFontMetricsF fm(font);
        // The font is measured at 100 pixels and scaled. If that size has a cell height of 120, a
        // height of 24 gives 24*100/120+0.5 = 20.5, so 20 pixels.
        const int pixels = static_cast<int>(height * 100.0 / std::max(1.0, fm.height()) + 0.5);
        font.setPixelSize(std::max(1, pixels));
    } else {
        font.setPixelSize(13);
    }
    return font;
}

} // namespace

CReportPrinter::CReportPrinter(const ReportPrintSource &source, QWidget *widget,
                               std::function<void()> print)
    : m_source(source)
    , m_widget(widget)
    , m_print(std::move(print))
    , m_pageFormat(loadString(21801)) // "Page %d of %d", in the user's language
{}

CReportPrinter::~CReportPrinter()
{
    // The window outlives no report; closed without coming back to this object.
    delete m_preview.data();
}

void CReportPrinter::SetPrintFont(const QString &faceName, int fontHeight)
{
    m_faceName = faceName;
    m_fontHeight = fontHeight;
}

bool CReportPrinter::PreviewOpen() const
{
    return !m_preview.isNull();
}

QWidget *CReportPrinter::previewWindow() const
{
    return m_preview;
}

// The job title becomes the document name, and the main window stays disabled until rendering
// returns.
bool CReportPrinter::RunPrintJob(QPrinter &printer, QWidget *mainWindow)
{
    printer.setDocName(m_jobTitle);
    const DisableWindow disabled(mainWindow);
    return renderDocument(printer);
}

// Returns false when the painter cannot begin, when a new page fails, or when the printer ends in
// Error or Aborted.
bool CReportPrinter::renderDocument(QPrinter &printer)
{
    if (!m_source.hasPrintContent())
        return true; // an empty report ends normally without a page
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    PrintInfo info;
    info.minPage = 1;
    info.drawRect = QRect(0, 0, printer.width(), printer.height());
    BeginPrinting(painter, info);
    bool ok = true;
    for (int page = info.minPage; page <= info.maxPage; ++page) {
        // A new page is started only between pages, so the first page is not preceded by a blank
        // one.
        if (page > info.minPage && !printer.newPage()) {
            ok = false;
            break;
        }
        info.currentPage = page;
        painter.save();
        PrintPage(painter, info);
        painter.restore();
    }
    // EndPrinting still runs after a failed page, so the fonts are released before the job is
    // aborted and the painter ends.
    EndPrinting(painter, info);
    if (!ok)
        printer.abort();
    painter.end();
    return ok && printer.printerState() != QPrinter::Error &&
           printer.printerState() != QPrinter::Aborted;
}

// drawRect holds the printer's page size in device pixels. m_setup must be set here before
// PrintPage, because the heading, footer and body all read it.
void CReportPrinter::BeginPrinting(QPainter &, PrintInfo &info)
{
    m_setup = m_source.printSetup(info.drawRect.size(), m_faceName, m_fontHeight);
    info.maxPage = m_setup.geometry.pageCount;
    info.currentPage = 1;
    if (info.maxPage == 0)
        return;
    m_regularFont = makePrintFont(m_setup.faceName, m_setup.fontHeight, 400);
    m_boldFont = makePrintFont(m_setup.faceName, m_setup.fontHeight, 700);
}

void CReportPrinter::PrintPage(QPainter &painter, PrintInfo &info)
{
    const PrintGeometry &page = m_setup.geometry;
    painter.save();
    // The viewport covers the device while the window uses the page geometry's units, so
    // everything on the page draws in page units scaled to the device.
    painter.setViewport(0, 0, m_setup.deviceWidth, m_setup.deviceHeight);
    painter.setWindow(0, 0, page.pageWidth, page.pageHeight);
    painter.setBackgroundMode(Qt::TransparentMode);
    info.drawRect = QRect(0, 0, page.pageWidth, page.pageHeight);
    printHeading(painter);
    printFooter(painter, info);
    painter.setFont(m_regularFont);
    // The body starts 5 character widths in and 4 row heights down, below the heading.
    painter.translate(5 * m_setup.charWidth, 4 * m_setup.rowHeight);
    m_source.printBody(painter, m_setup, info.currentPage);
    painter.restore();
}

void CReportPrinter::EndPrinting(QPainter &, PrintInfo &)
{
    m_regularFont = QFont();
    m_boldFont = QFont();
}

// The heading's and the footer's common frame: bold black text between the margins.
CReportPrinter::MarginBand CReportPrinter::beginMarginBand(QPainter &painter) const
{
    painter.save();
    painter.setFont(m_boldFont);
    painter.setPen(Qt::black);
    return {5 * m_setup.charWidth, m_setup.geometry.pageWidth - 2 * m_setup.charWidth,
            Qt::TextSingleLine | Qt::AlignVCenter | Qt::TextDontClip};
}

// The title sits right-aligned on the first row and each header line on a row below it. Then the
// rule follows half a row plus a row further down: 1.5 rows with no header lines, 3.5 rows with
// two.
void CReportPrinter::printHeading(QPainter &painter)
{
    const int rowHeight = m_setup.rowHeight;
    const MarginBand band = beginMarginBand(painter);
    const int left = band.left;
    const int right = band.right;
    const int flags = band.flags;
    int top = 0;
    painter.drawText(QRect(left, top, right - left, rowHeight), flags | Qt::AlignRight, m_jobTitle);
    for (const QString &line : m_headerLines) {
        top += rowHeight;
        painter.drawText(QRect(left, top, right - left, rowHeight), flags | Qt::AlignLeft, line);
    }
    top += rowHeight / 2;
    const int rule = top + rowHeight;
    painter.drawLine(left, rule, right, rule);
    painter.restore();
}

// The rule lies two rows above the page's bottom, and the text box half a row below it, shared by
// the page number on the left and the date on the right.
void CReportPrinter::printFooter(QPainter &painter, const PrintInfo &info)
{
    const int rowHeight = m_setup.rowHeight;
    const MarginBand band = beginMarginBand(painter);
    const int left = band.left;
    const int right = band.right;
    const int flags = band.flags;
    int top = m_setup.geometry.pageHeight - 2 * rowHeight;
    painter.drawLine(left, top, right, top);
    top += rowHeight / 2;
    const QRect box(left, top, right - left, rowHeight);
    painter.drawText(box, flags | Qt::AlignLeft,
                     formatPageText(m_pageFormat, info.currentPage, info.maxPage));
    painter.drawText(box, flags | Qt::AlignRight,
                     footerDateTime(QDateTime::currentDateTime(), systemDateOrder()));
    painter.restore();
}

void CReportPrinter::PrintPreview(int menuId, const QString &title)
{
    // Only one preview exists at a time; asking again brings it to the front.
    if (m_preview) {
        bringToFront(m_preview);
        return;
    }
    // A window outside the running modal sheet would get no input at all: the preview
    // belongs to the sheet (or the report's window), yet stays a window of its own.
    QWidget *home = m_widget ? m_widget->window() : nullptr;
    QWidget *owner = QApplication::activeModalWidget();
    if (!owner)
        owner = home;
    auto *window = new PrintPreviewWindow(menuId, owner);
    m_preview = window;
    // With the window as the connection's context, the connection ends when the window is
    // destroyed. Each repaint renders the whole document again into the preview's printer.
    QObject::connect(window->previewWidget(), &QPrintPreviewWidget::paintRequested, window,
                     [this](QPrinter *printer) { renderDocument(*printer); });
    QObject::connect(window, &PrintPreviewWindow::closed, window,
                     [this, window, home = QPointer<QWidget>(home)](bool printRequested) {
                         previewClosed(window, home, printRequested);
                     });
    window->setWindowTitle(title);
    if (!window->canStart()) {
        reportMessage({UserMessage::Icon::Warning, title, loadString(61705)}, home);
        window->close(); // gives the window back as a normal close does
        return;
    }
    // Without a window manager nobody maximizes: the preview takes the screen itself.
    if (const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->showMaximized();
    bringToFront(window);
}

void CReportPrinter::previewClosed(PrintPreviewWindow *window, QWidget *home, bool printRequested)
{
    // m_preview is cleared only when it is this window, so a newer preview is still tracked.
    if (m_preview == window)
        m_preview = nullptr;
    // Another report's preview still open keeps the front; the last one gives the report's
    // window back.
    QWidget *front = home;
    // Of several visible previews, the last one that topLevelWidgets lists wins; with none, the
    // report's window takes the front.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != window && qobject_cast<PrintPreviewWindow *>(w) && w->isVisible())
            front = w;
    if (front) {
        front->show();
        bringToFront(front);
    }
    if (!printRequested || !m_print)
        return;
    // A zero-delay timer runs the print callback after the close has finished. It does not run at
    // all if m_widget is gone by then.
    QTimer::singleShot(0, m_widget, m_print);
}

} // namespace zumvo
