#include "reportlist/reportprinter.h"

#include "reportlist/printlayout.h"
#include "reportlist/printpreviewwindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QPainter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace zumvo {

namespace {

// Open previews in the order they opened, each with the window that was the main window then.
// Closing one in the middle hands its remembered window to the one opened after it, so the
// right window comes back whatever order they close in.
struct PreviewEntry
{
    QPointer<QWidget> frame;
    QPointer<QWidget> previous;
};
std::vector<PreviewEntry> &previewChain()
{
    static std::vector<PreviewEntry> chain;
    return chain;
}
QPointer<QWidget> &registeredMainWindow()
{
    static QPointer<QWidget> window;
    return window;
}

// Keeps a window disabled for the length of a print job.
class DisableWindow
{
public:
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
        const int pixels = static_cast<int>(height * 100.0 / std::max(1.0, fm.height()) + 0.5);
        font.setPixelSize(std::max(1, pixels));
    } else {
        font.setPixelSize(13);
    }
    return font;
}

} // namespace

QEvent::Type ReportCommandEvent::eventType()
{
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

CReportPrinter::CReportPrinter() = default;

CReportPrinter::~CReportPrinter()
{
    if (m_preview) {
        // The window outlives no report: close it without asking anything of this object.
        PrintPreviewWindow *w = m_preview;
        m_preview = nullptr;
        auto &chain = previewChain();
        chain.erase(std::remove_if(chain.begin(), chain.end(),
                                   [w](const PreviewEntry &e) { return e.frame == w; }),
                    chain.end());
        delete w;
    }
}

void CReportPrinter::SetPrintFont(const QString &faceName, int fontHeight)
{
    m_faceName = faceName;
    m_fontHeight = fontHeight;
}

void CReportPrinter::setApplicationMainWindow(QWidget *window)
{
    registeredMainWindow() = window;
}

QWidget *CReportPrinter::applicationMainWindow()
{
    auto &chain = previewChain();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (it->frame)
            return it->frame;
    return registeredMainWindow();
}

bool CReportPrinter::PreviewOpen() const
{
    return !m_preview.isNull();
}

QWidget *CReportPrinter::previewWindow() const
{
    return m_preview;
}

bool CReportPrinter::RunPrintJob(QPrinter &printer, QWidget *mainWindow)
{
    printer.setDocName(m_jobTitle);
    const DisableWindow disabled(mainWindow);
    return renderDocument(printer);
}

bool CReportPrinter::renderDocument(QPrinter &printer)
{
    if (!hasPrintContent())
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
        if (page > info.minPage && !printer.newPage()) {
            ok = false;
            break;
        }
        info.currentPage = page;
        painter.save();
        PrintPage(painter, info);
        painter.restore();
    }
    EndPrinting(painter, info);
    if (!ok)
        printer.abort();
    painter.end();
    return ok && printer.printerState() != QPrinter::Error &&
           printer.printerState() != QPrinter::Aborted;
}

void CReportPrinter::BeginPrinting(QPainter &painter, PrintInfo &info)
{
    m_fontsMade = false;
    PreparePrinting(painter, info);
    m_regularFont = makePrintFont(m_faceName, m_fontHeight, 400);
    m_boldFont = makePrintFont(m_faceName, m_fontHeight, 700);
    m_fontsMade = true;
}

void CReportPrinter::PreparePrinting(QPainter &, PrintInfo &) {}

void CReportPrinter::PrintPage(QPainter &, PrintInfo &) {}

void CReportPrinter::EndPrinting(QPainter &, PrintInfo &)
{
    if (m_fontsMade) {
        m_regularFont = QFont();
        m_boldFont = QFont();
        m_fontsMade = false;
    }
}

void CReportPrinter::PrintHeading(QPainter &painter, const PrintInfo &)
{
    painter.save();
    painter.setFont(m_boldFont);
    painter.setPen(Qt::black);
    const int left = 5 * m_charWidth;
    const int right = m_pageWidth - 2 * m_charWidth;
    const int flags = Qt::TextSingleLine | Qt::AlignVCenter | Qt::TextDontClip;
    int top = 0;
    painter.drawText(QRect(left, top, right - left, m_rowHeight), flags | Qt::AlignRight,
                     m_jobTitle);
    for (const QString &line : m_headerLines) {
        top += m_rowHeight;
        painter.drawText(QRect(left, top, right - left, m_rowHeight), flags | Qt::AlignLeft, line);
    }
    top += m_rowHeight / 2;
    const int rule = top + m_rowHeight;
    painter.drawLine(left, rule, right, rule);
    painter.restore();
}

void CReportPrinter::PrintFooter(QPainter &painter, const PrintInfo &info)
{
    painter.save();
    painter.setFont(m_boldFont);
    painter.setPen(Qt::black);
    const int left = 5 * m_charWidth;
    const int right = m_pageWidth - 2 * m_charWidth;
    const int flags = Qt::TextSingleLine | Qt::AlignVCenter | Qt::TextDontClip;
    int top = m_pageHeight - 2 * m_rowHeight;
    painter.drawLine(left, top, right, top);
    top += m_rowHeight / 2;
    const QRect box(left, top, right - left, m_rowHeight);
    painter.drawText(box, flags | Qt::AlignLeft,
                     formatPageText(m_pageFormat, info.currentPage, info.maxPage));
    painter.drawText(box, flags | Qt::AlignRight,
                     footerDateTime(QDateTime::currentDateTime(), systemDateOrder()));
    painter.restore();
}

void CReportPrinter::PrintPreview(int menuId, const QString &title)
{
    if (m_preview) {
        bringToFront(m_preview);
        return;
    }
    QWidget *previous = applicationMainWindow();
    if (!previous && printerWidget())
        previous = printerWidget()->window();

    // A window outside the running modal sheet would get no input at all: the preview
    // belongs to the sheet (or the report's window), yet stays a window of its own.
    QWidget *owner = QApplication::activeModalWidget();
    if (!owner && printerWidget())
        owner = printerWidget()->window();
    auto *window = new PrintPreviewWindow(this, menuId, owner);
    m_preview = window;
    previewChain().push_back({window, previous});
    window->setWindowTitle(title);
    if (!window->canStart()) {
        QString text = qtTrId("61705");
        if (text == QLatin1String("61705"))
            text = QStringLiteral("Command failed.");
        QMessageBox::warning(previous, title, text);
        window->close(); // restores the main window as a normal close does
        return;
    }
    // Without a window manager nobody maximizes: the preview takes the screen itself.
    if (const QScreen *screen = owner ? owner->screen() : QGuiApplication::primaryScreen())
        window->setGeometry(screen->availableGeometry());
    window->showMaximized();
    bringToFront(window);
}

void CReportPrinter::previewClosed(PrintPreviewWindow *window, bool printRequested)
{
    auto &chain = previewChain();
    const auto it = std::find_if(chain.begin(), chain.end(),
                                 [window](const PreviewEntry &e) { return e.frame == window; });
    QPointer<QWidget> restore;
    if (it != chain.end()) {
        const bool wasMain = std::next(it) == chain.end();
        if (wasMain)
            restore = it->previous;
        else
            std::next(it)->previous = it->previous;
        chain.erase(it);
    }
    if (m_preview == window)
        m_preview = nullptr;
    if (restore) {
        restore->show();
        bringToFront(restore);
    }
    if (!printRequested)
        return;
    // Once the preview is gone, the main window routes the command; a window that does not
    // know it leaves the report to print itself.
    QWidget *self = printerWidget();
    QPointer<QWidget> guard(self);
    QTimer::singleShot(0, self, [this, guard] {
        if (!guard)
            return;
        QWidget *main = applicationMainWindow();
        ReportCommandEvent command(kPrintCommandId);
        if (main && QCoreApplication::sendEvent(main, &command))
            return;
        Print();
    });
}

} // namespace zumvo
