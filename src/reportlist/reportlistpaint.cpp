// Painting of the report list: the appearance settings, whole rows through the row delegate,
// and the grid lines.
#include "reportlist/reportlistctrl.h"
#include "reportlist/reportlistmodel.h"
#include "reportlist/rowlayout.h"
#include "reportlist/sortheaderctrl.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>
#include <numeric>

namespace zumvo {

void CReportListCtrl::SetListBackColor(ColorRef color)
{
    m_listBackColor = color;
    QPalette pal = viewport()->palette();
    pal.setColor(QPalette::Base, color == -1 ? QApplication::palette(this).color(QPalette::Base)
                                             : colorFromRef(color));
    viewport()->setPalette(pal);
    viewport()->update();
}

void CReportListCtrl::SetVerticalGrid(bool on)
{
    m_verticalGrid = on;
    viewport()->update();
}

void CReportListCtrl::SetHorizontalGrid(bool on)
{
    m_horizontalGrid = on;
    viewport()->update();
}

ReportRowContext CReportListCtrl::rowContext(int clientRight, bool printing) const
{
    ReportRowContext row;
    row.columnWidths = columnWidths();
    row.columnAlignments.reserve(row.columnWidths.size());
    for (int c = 0, n = GetColumnCount(); c < n; ++c)
        row.columnAlignments.push_back(
            m_model->headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).value<Qt::Alignment>() &
            Qt::AlignHorizontal_Mask);
    row.clientRight = clientRight;
    row.hasIcons = m_delegate->hasIcons();
    row.iconSize = m_delegate->iconSize();
    row.highlightType = m_highlightType;
    row.verticalGrid = m_verticalGrid;
    if (m_listBackColor != -1)
        row.listBack = colorFromRef(m_listBackColor);
    row.printing = printing;
    return row;
}

void CReportListCtrl::drawRow(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    if (GetColumnCount() == 0)
        return;
    const int row = index.row();
    const unsigned state = GetItemState(row, StateSelected | StateFocused);
    // The pages show the selection always, also while the list has no focus.
    const bool selected = (state & StateSelected) != 0;
    const bool focused = (state & StateFocused) && hasFocus();
    // Within a paint event the rows share one context; a row drawn outside one makes its own.
    ReportRowContext own;
    ReportRowContext &context =
        m_paintContext ? *m_paintContext : (own = rowContext(viewport()->width(), false));
    const int total = std::accumulate(context.columnWidths.begin(), context.columnWidths.end(), 0);
    context.bounds = QRect(-horizontalOffset(), option.rect.top(), total, option.rect.height());
    context.selected = selected;
    context.focused = focused;
    painter->save();
    painter->setFont(m_model->font());
    m_delegate->paintRow(*painter, index, context, this);
    painter->restore();
}

void CReportListCtrl::paintEvent(QPaintEvent *event)
{
    m_paintContext = rowContext(viewport()->width(), false);
    QTreeView::paintEvent(event);
    m_paintContext.reset();
    const int rows = GetItemCount();
    const int columns = GetColumnCount();
    if (columns == 0 || (!m_verticalGrid && !m_horizontalGrid))
        return;
    QPainter painter(viewport());
    const int clientHeight = viewport()->height();
    const int clientWidth = viewport()->width();
    int rowsEnd = 0;
    int rowHeightPx = 0;
    // Rows end at top row + (rows - top row index) x row height. Asking the view for the last
    // row's rectangle instead would walk every row between it and the top.
    const QModelIndex top = indexAt(QPoint(0, 0));
    if (rows > 0 && top.isValid()) {
        const QRect topRow = visualRect(top);
        rowHeightPx = topRow.height();
        rowsEnd = std::clamp(topRow.top() + (rows - top.row()) * rowHeightPx, 0, clientHeight);
        // Hidden rows (a filter) end the shown ones sooner: the last point on a row, found
        // in a few steps.
        if (rowsEnd > 0 && !indexAt(QPoint(0, rowsEnd - 1)).isValid()) {
            int low = 0;            // on the top row
            int high = rowsEnd - 1; // past them
            while (high - low > 1) {
                const int middle = low + (high - low) / 2;
                (indexAt(QPoint(0, middle)).isValid() ? low : high) = middle;
            }
            rowsEnd = std::clamp(visualRect(indexAt(QPoint(0, low))).bottom() + 1, 0, clientHeight);
        }
    }
    const QColor window = QApplication::palette(this).color(QPalette::Base);
    if (m_verticalGrid) {
        if (rowsEnd < clientHeight)
            painter.fillRect(QRect(0, rowsEnd, clientWidth, clientHeight - rowsEnd), window);
        if (rowsEnd > 0) {
            painter.setPen(QPen(Qt::black, 0));
            for (const int x :
                 verticalGridLines(columnWidths(), horizontalOffset(), m_header->width()))
                painter.drawLine(x, 0, x, rowsEnd - 1);
        }
    }
    if (m_horizontalGrid && rows > 0) {
        painter.setPen(QPen(Qt::black, 0));
        for (const int y : horizontalGridLines(rows, rowHeightPx, clientHeight))
            painter.drawLine(0, y, clientWidth - 1, y);
    }
}

} // namespace zumvo
