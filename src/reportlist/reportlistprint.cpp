// Printing of the report list: the print dialog, the set-up of a job and the page bodies.
#include "reportlist/printlayout.h"
#include "reportlist/reportlistctrl.h"
#include "reportlist/reportlistmodel.h"
#include "reportlist/sortheaderctrl.h"
#include "reportlist/waitcursor.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>

#include <numeric>

namespace zumvo {

// Rows and columns are both needed; printSetup makes the same test and then returns a setup with
// no pages.
bool CReportListCtrl::hasPrintContent() const
{
    return GetItemCount() > 0 && GetColumnCount() > 0;
}

// The scope guard runs on every way out, a cancelled dialog included, and raises the top-level
// window only while it is visible.
void CReportListCtrl::Print()
{
    // Without a window manager the input focus would stay with the closed dialog's window.
    const auto giveBack = qScopeGuard([this] {
        if (QWidget *w = window(); w->isVisible()) {
            w->raise();
            w->activateWindow();
        }
    });
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    // Printer and copies; printing to a file stays, as the way to PDF without a printer.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile);
    // A cancelled dialog starts no job; the guard still gives the window back.
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The wait cursor lasts until Print returns, which covers the whole job.
    const WaitCursor wait;
    RunPrintJob(printer, window());
}

// Row height, character width, font and device size go into printGeometry, which gives the page
// layout and the page count.
PrintSetup CReportListCtrl::printSetup(QSize device, const QString &faceName, int fontHeight) const
{
    PrintSetup setup;
    const int rows = GetItemCount();
    if (rows == 0 || GetColumnCount() == 0)
        return setup; // no pages
    // The first row's height stands for every row; when that height is zero or less, the row's
    // size hint is used, and never less than 1.
    setup.rowHeight = rowHeight(m_model->index(0, 0));
    if (setup.rowHeight <= 0)
        setup.rowHeight = std::max(1, sizeHintForRow(0));
    // The system font, not the list's own: the margins stay the same whatever the list shows.
    setup.charWidth = QFontMetrics(QApplication::font()).averageCharWidth();
    setup.faceName = m_useOwnFont ? faceName : m_model->font().family();
    // A negative height means a character pixel size, which makePrintFont turns back into a pixel
    // size: a 13-pixel list font gives -13, and the print font is 13 pixels again.
    setup.fontHeight = m_useOwnFont ? fontHeight : -QFontInfo(m_model->font()).pixelSize();
    const std::vector<int> widths = columnWidths();
    const int total = std::accumulate(widths.begin(), widths.end(), 0);
    setup.deviceWidth = device.width();
    setup.deviceHeight = device.height();
    setup.geometry = printGeometry(total, setup.charWidth, setup.rowHeight, setup.deviceWidth,
                                   setup.deviceHeight, rows);
    return setup;
}

// Draws the header captions and then the page's rows, from rows.first up to but not including
// rows.last, with optional rule lines around them.
void CReportListCtrl::printBody(QPainter &painter, const PrintSetup &setup, int page) const
{
    const PageRows rows = pageRows(page, setup.geometry.rowsPerPage, GetItemCount());
    const int rowHeight = setup.rowHeight;
    // The row context is built for printing; clientRight is set to the table's width so that rows
    // paint only as wide as the columns.
    ReportRowContext context = rowContext(0, true);
    const std::vector<int> &widths = context.columnWidths;
    const int columns = static_cast<int>(widths.size());
    const int total = std::accumulate(widths.begin(), widths.end(), 0);
    context.clientRight = total;
    const int headerHeight = m_header->sizeHint().height();

    int x = 0;
    for (int c = 0; c < columns; ++c) {
        m_header->DrawHeaderItem(&painter,
                                 QRect(x, 0, widths[static_cast<std::size_t>(c)], headerHeight), c,
                                 false, true);
        x += widths[static_cast<std::size_t>(c)];
    }
    // The rows start just below the header.
    int y = headerHeight;
    for (int r = rows.first; r < rows.last; ++r) {
        context.bounds = QRect(0, y, total, rowHeight);
        m_delegate->paintRow(painter, m_model->index(r, 0), context, this);
        y += rowHeight;
    }

    const int rowCount = rows.last - rows.first;
    const int bottom = headerHeight + rowCount * rowHeight;
    painter.setPen(QPen(QApplication::palette(this).color(QPalette::ButtonText), 1));
    // One line above the header, one under it, and one under each printed row.
    if (m_printRowLines) {
        painter.drawLine(0, 0, total, 0);
        painter.drawLine(0, headerHeight, total, headerHeight);
        for (int k = 1; k <= rowCount; ++k)
            painter.drawLine(0, headerHeight + k * rowHeight, total, headerHeight + k * rowHeight);
    }
    // Inner column edges are drawn one unit to the left, inside the column before. Widths 100 and
    // 50 give lines at 0, 99 and 150.
    if (m_printColumnLines) {
        painter.drawLine(0, 0, 0, bottom);
        int edge = 0;
        for (int c = 0; c + 1 < columns; ++c) {
            edge += widths[static_cast<std::size_t>(c)];
            painter.drawLine(edge - 1, 0, edge - 1, bottom);
        }
        painter.drawLine(total, 0, total, bottom);
    }
}

} // namespace zumvo
