/*
 * Turns QTreeView into a flat, read-only report list over ReportListModel, with a sort header and
 * a ReportRowDelegate that paints rows and a selection bar that may reach past the columns. A
 * title tip follows the pointer from cell to cell. It is hidden on any model change, scroll, key
 * press, click, focus-independent viewport leave, or pointer activity over the header and scroll
 * bars. m_lastColumnNeeds is reset to -1 whenever the result or its columns change; it switches
 * off the last column's stretching that the header's resize handler and viewport resizes trigger.
 * Copy and keyboard menu requests are handled here too.
 */
#include "reportlist/reportlistctrl.h"

#include "reportlist/reportlistmodel.h"
#include "reportlist/rowlayout.h"
#include "reportlist/sortheaderctrl.h"
#include "reportlist/tiplayout.h"
#include "reportlist/titletip.h"
#include "results/reportsort.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>
#include <numeric>

namespace zumvo {

CReportListCtrl::CReportListCtrl(QWidget *parent)
    : QTreeView(parent)
    , CReportPrinter(*this, this, [this] { Print(); })
    , m_model(new ReportListModel(this))
    , m_header(new CSortHeaderCtrl(this))
    , m_delegate(new ReportRowDelegate(this))
{
    // The model serves this font through FontRole and passes it on as the tip font, so it is
    // seeded before anything paints; changeEvent keeps it in step.
    m_model->setFont(font());
    setHeader(m_header);
    setModel(m_model);
    setItemDelegate(m_delegate);
    // No root decoration, expansion or indentation: column 0 starts at the row's left edge like
    // every other column, which HitTestCell relies on when it places the row at
    // -horizontalOffset().
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setIndentation(0);
    // Uniform heights let the view size all rows from one, which matches the delegate's single row
    // height.
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false); // the pages sort; this also made the header unclickable
    // Clicks on captions are still wanted for sorting, so they are switched back on after
    // setSortingEnabled(false), with the standard indicator hidden.
    m_header->setSectionsClickable(true);
    m_header->setSortIndicatorShown(false);
    // Tracking delivers moves without a pressed button to mouseMoveEvent, which is what drives the
    // title tip.
    setMouseTracking(true);
    setTextElideMode(Qt::ElideRight);

    // The header's divider double-click sizes to caption and contents, whatever the setting.
    disconnect(m_header, &QHeaderView::sectionHandleDoubleClicked, this, nullptr);
    connect(m_header, &QHeaderView::sectionHandleDoubleClicked, this,
            [this](int column) { AutoSizeColumns(column, 3); });
    // A column sized by hand or by a page: the last one then keeps its width, another one
    // leaves the last one the room that is left.
    connect(m_header, &QHeaderView::sectionResized, this, [this](int column) {
        // Resizes made while m_sizingColumns is set, or while the last column is not filling the
        // list, are ignored.
        if (m_sizingColumns || m_lastColumnNeeds < 0)
            return;
        // Sizing the last column itself ends the stretching (-1). Sizing any other column makes
        // fillLastColumn refit the last one into the remaining width.
        if (column == GetColumnCount() - 1)
            m_lastColumnNeeds = -1;
        else
            fillLastColumn();
    });

    // The tip is deleted explicitly in the destructor.
    m_titleTip = new CTitleTip(this);
    m_titleTip->SetTipFont(m_model->font());
    // The tip's line length depends on the screen width and the application font, so it is
    // computed once the tip exists.
    updateTipMetrics();

    // Any change of the rows hides the tip.
    const auto hide = [this] { hideTip(); };
    // Each of these signals can move or change the cell under the tip, so its text or place would
    // be stale.
    connect(m_model, &QAbstractItemModel::dataChanged, this, hide);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, hide);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, hide);
    connect(m_model, &QAbstractItemModel::modelReset, this, hide);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, hide);
    // The selection bar may reach past the columns, so repaint whole rows on changes.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, viewport(),
            qOverload<>(&QWidget::update));
    connect(selectionModel(), &QItemSelectionModel::currentChanged, viewport(),
            qOverload<>(&QWidget::update));

    // Events of the header and the scroll bars do not reach the list's own mouse handlers, so
    // eventFilter watches them to hide the tip.
    m_header->viewport()->installEventFilter(this);
    horizontalScrollBar()->installEventFilter(this);
    verticalScrollBar()->installEventFilter(this);
}

CReportListCtrl::~CReportListCtrl()
{
    // Nulling the pointer turns hideTip, which tests it, into a no-op for anything that still
    // calls it later in teardown.
    delete m_titleTip;
    m_titleTip = nullptr;
}

void CReportListCtrl::updateTipMetrics()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a width of 1024 is assumed. The advance of eight characters in the
    // application font gives maxTipLineChars its measure of text width.
    const int desktopWidth = screen ? screen->geometry().width() : 1024;
    const QFontMetrics fm(QApplication::font());
    m_titleTip->SetMaxLineChars(
        maxTipLineChars(desktopWidth, fm.horizontalAdvance(QStringLiteral("ABCDEFGH"))));
}

void CReportListCtrl::hideTip()
{
    if (m_titleTip)
        m_titleTip->HideTip(false);
}

// ---- the result, its columns and rows

void CReportListCtrl::SetResults(ResultTable *results)
{
    // A new result must not inherit a stretched last column from the old one.
    m_lastColumnNeeds = -1;
    m_model->setResults(results);
}

ResultTable *CReportListCtrl::Results() const
{
    return m_model->results();
}

void CReportListCtrl::ColumnsChanged(const std::function<void()> &change)
{
    m_lastColumnNeeds = -1;
    m_model->reset(change);
}

int CReportListCtrl::GetColumnCount() const
{
    return m_model->columnCount();
}

int CReportListCtrl::GetColumnWidth(int column) const
{
    // Out-of-range columns read as width 0; SetColumnWidth ignores them and turns negative widths
    // into 0.
    return (column >= 0 && column < GetColumnCount()) ? m_header->sectionSize(column) : 0;
}

void CReportListCtrl::SetColumnWidth(int column, int width)
{
    if (column >= 0 && column < GetColumnCount())
        m_header->resizeSection(column, std::max(0, width));
}

QString CReportListCtrl::GetColumnCaption(int column) const
{
    return m_model->headerData(column, Qt::Horizontal).toString();
}

Qt::Alignment CReportListCtrl::GetColumnAlignment(int column) const
{
    // Only the horizontal bits are returned, since the model adds vertical centering to the
    // column's alignment. Columns out of range read as left-aligned.
    return (column >= 0 && column < GetColumnCount())
               ? m_model->results()->column(column).alignment & Qt::AlignHorizontal_Mask
               : Qt::Alignment(Qt::AlignLeft);
}

QString CReportListCtrl::GetItemText(int row, int column) const
{
    return m_model->text(row, column);
}

QString CReportListCtrl::GetTipText(int row, int column) const
{
    // An invalid row yields the empty text from the model.
    QString text = GetItemText(row, column);
    if (!m_model->isValidRow(row))
        return text;
    // The row's tip lines are read from column 0, because the model's ToolTipRole depends only on
    // the row. A line feed separates them only when the cell has text, so an empty cell with tip
    // "a" gives "a", and cell "x" gives "x\na".
    const QString lines = m_model->index(row, 0).data(Qt::ToolTipRole).toString();
    if (!lines.isEmpty())
        text += (text.isEmpty() ? QString() : QStringLiteral("\n")) + lines;
    return text;
}

int CReportListCtrl::GetItemCount() const
{
    return m_model->rowCount();
}

void CReportListCtrl::SetRowIcons(const RowIcons &icons, QSize iconSize)
{
    // The delegate settles the final icon size. The model and the view take that size, so size
    // hints agree, and doItemsLayout recomputes the uniform row height.
    m_delegate->setRowIcons(icons, iconSize);
    m_model->setIconSize(m_delegate->iconSize());
    setIconSize(m_delegate->iconSize());
    doItemsLayout();
    viewport()->update();
}

RowLook CReportListCtrl::GetRowLook(int row) const
{
    // An invalid row gets default RowFlags, so it gets the look of a row without flags.
    return m_delegate->rowLook(m_model->rowFlags(row));
}

bool CReportListCtrl::SetItemState(int row, unsigned state, unsigned mask)
{
    if (!m_model->isValidRow(row))
        return false;
    const QModelIndex index = m_model->index(row, 0);
    // Only bits present in mask are touched. Selection acts on the whole row; other ItemState bits
    // are accepted and have no effect.
    if (mask & StateSelected)
        selectionModel()->select(index, ((state & StateSelected) ? QItemSelectionModel::Select
                                                                 : QItemSelectionModel::Deselect) |
                                            QItemSelectionModel::Rows);
    if (mask & StateFocused) {
        // Focus moves the current row without changing the selection (NoUpdate). Clearing focus
        // clears the current index only when this row holds it.
        if (state & StateFocused)
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        else if (selectionModel()->currentIndex().row() == row)
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    return true;
}

unsigned CReportListCtrl::GetItemState(int row, unsigned mask) const
{
    if (!m_model->isValidRow(row))
        return 0;
    // Only StateSelected and StateFocused can be reported; the result is then cut down to mask.
    unsigned state = 0;
    if (selectionModel()->isRowSelected(row, {}))
        state |= StateSelected;
    if (selectionModel()->currentIndex().isValid() && selectionModel()->currentIndex().row() == row)
        state |= StateFocused;
    return state & mask;
}

std::vector<int> CReportListCtrl::GetSelectedItems() const
{
    std::vector<int> rows;
    // selectedRows lists rows whose columns are all selected, which SelectRows behaviour ensures.
    // The selection keeps click order, hence the sort that makes the result ascending.
    for (const QModelIndex &i : selectionModel()->selectedRows())
        rows.push_back(i.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

int CReportListCtrl::GetSelectedCount() const
{
    return static_cast<int>(selectionModel()->selectedRows().size());
}

int CReportListCtrl::GetFocusedItem() const
{
    const QModelIndex current = selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void CReportListCtrl::EnsureVisible(int row)
{
    // A column is needed to build a valid index to scroll to.
    if (m_model->isValidRow(row) && GetColumnCount() > 0)
        scrollTo(m_model->index(row, 0));
}

int CReportListCtrl::SetHighlightType(int type)
{
    const int previous = m_highlightType;
    // Invalid types return the current type without a repaint.
    if (type < 0 || type > 3)
        return previous;
    m_highlightType = type;
    viewport()->update();
    return previous;
}

void CReportListCtrl::RedrawItem(int row)
{
    if (!m_model->isValidRow(row) || GetColumnCount() == 0)
        return;
    // The whole width of the viewport is repainted, since the selection bar can reach past the
    // last column.
    const QRect r = visualRect(m_model->index(row, 0));
    if (r.isValid())
        viewport()->update(QRect(0, r.top(), viewport()->width(), r.height()));
}

std::vector<int> CReportListCtrl::columnWidths() const
{
    std::vector<int> widths(static_cast<std::size_t>(GetColumnCount()));
    for (std::size_t c = 0; c < widths.size(); ++c)
        widths[c] = m_header->sectionSize(static_cast<int>(c));
    return widths;
}

int CReportListCtrl::HitTestCell(const QPoint &point, int *column, QRect *cellRect) const
{
    if (column)
        *column = -1;
    const int columns = GetColumnCount();
    // Points left of, right of or above the viewport hit nothing, as does a list without columns.
    if (columns == 0 || point.x() < 0 || point.x() > viewport()->width() || point.y() < 0)
        return -1;
    const int rowLeft = -horizontalOffset();
    // The row is probed at its left edge rather than at point.x(), so a point to the right of the
    // last column still finds its row.
    const QModelIndex index = indexAt(QPoint(std::max(0, rowLeft), point.y()));
    if (!index.isValid())
        return -1;
    const std::vector<int> widths = columnWidths();
    // A negative result means no column lies under x, and the point then counts as a miss.
    const int c = zumvo::columnAt(widths, rowLeft, point.x());
    if (c < 0)
        return -1;
    if (column)
        *column = c;
    if (cellRect) {
        const QRect rowRect = visualRect(index);
        // The cell's left edge is the row start plus the widths before c, and the right edge is
        // clipped to the viewport. For example, with offset 30, widths {100, 80}, c = 1 and a
        // 120-pixel viewport, the cell runs from 70 to 120, a width of 50.
        const int left = rowLeft + std::accumulate(widths.begin(), widths.begin() + c, 0);
        const int right = std::min(left + widths[static_cast<std::size_t>(c)], viewport()->width());
        *cellRect = QRect(left, rowRect.top(), std::max(0, right - left), rowRect.height());
    }
    return index.row();
}

void CReportListCtrl::SetTitleTipsEnabled(bool on)
{
    m_titleTipsEnabled = on;
    if (!on)
        hideTip();
}

// ---- mouse, keys, focus, scrolling

void CReportListCtrl::mousePressEvent(QMouseEvent *event)
{
    hideTip();
    QTreeView::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    // A click anywhere in a row, in any column, leaves that row selected and focused.
    const int row = HitTestCell(event->position().toPoint());
    if (row >= 0) {
        const QModelIndex index = m_model->index(row, 0);
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

void CReportListCtrl::mouseMoveEvent(QMouseEvent *event)
{
    // With a button or Shift/Ctrl down, as when dragging or extending a selection, no tip is
    // shown.
    if (event->buttons() == Qt::NoButton &&
        !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier))) {
        int column = -1;
        QRect cell;
        const int row = HitTestCell(event->position().toPoint(), &column, &cell);
        if (row < 0) {
            hideTip();
        } else if (m_titleTipsEnabled && m_titleTip &&
                   (row != m_lastTipItem || column != m_lastTipColumn)) {
            m_titleTip->HideTip(false);
            // ShowTip takes the cell in global coordinates.
            const QRect global(viewport()->mapToGlobal(cell.topLeft()), cell.size());
            // One tip at a time: the list's own tool tip gives way to the cell's.
            if (m_titleTip->ShowTip(global, GetTipText(row, column)))
                QToolTip::hideText();
            m_lastTipItem = row;
            m_lastTipColumn = column;
        }
    }
    // The base class always sees the move too, for hover and drag selection.
    QTreeView::mouseMoveEvent(event);
}

void CReportListCtrl::keyPressEvent(QKeyEvent *event)
{
    hideTip();
    // Copy puts SelectedRowsText on the clipboard and is not passed on to the base class.
    if (event->matches(QKeySequence::Copy)) {
        if (QClipboard *clipboard = QGuiApplication::clipboard())
            clipboard->setText(SelectedRowsText());
        event->accept();
        return;
    }
    // Shift+F10 is the other keyboard way to the popup menu; the window system only turns
    // the menu key into a menu request.
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        requestKeyboardMenu();
        event->accept();
        return;
    }
    QTreeView::keyPressEvent(event);
}

bool CReportListCtrl::event(QEvent *event)
{
    // Only keyboard requests under CustomContextMenu are taken over, so the menu opens at the
    // focused row rather than at the pointer. Mouse requests reach the base class unchanged.
    if (event->type() == QEvent::ContextMenu &&
        static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard &&
        contextMenuPolicy() == Qt::CustomContextMenu) {
        requestKeyboardMenu();
        event->accept();
        return true;
    }
    return QTreeView::event(event);
}

void CReportListCtrl::requestKeyboardMenu()
{
    // With any other menu policy, nothing is emitted.
    if (contextMenuPolicy() == Qt::CustomContextMenu)
        emit customContextMenuRequested(KeyboardMenuPoint());
}

QPoint CReportListCtrl::KeyboardMenuPoint()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return QPoint(0, 0);
    // The row is scrolled into view first, so its rectangle is a visible one.
    scrollTo(current);
    const QRect row = visualRect(m_model->index(current.row(), 0));
    // x lies one row height in from the row's left edge and y on its bottom line, both clamped
    // into the viewport. For example, a row at left 0, top 40 and height 20 gives (20, 59).
    // std::max keeps the clamp valid for an empty viewport.
    const int x = std::clamp(row.left() + row.height(), 0, std::max(0, viewport()->width() - 1));
    return QPoint(x, std::clamp(row.bottom(), 0, std::max(0, viewport()->height() - 1)));
}

QString CReportListCtrl::SelectedRowsText() const
{
    QString text;
    const int columns = GetColumnCount();
    // Rows come ascending from GetSelectedItems. Two rows of two columns give "a\tb\nc\td\n", and
    // no selection gives an empty string.
    for (const int row : GetSelectedItems()) {
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                text += QLatin1Char('\t');
            text += m_model->text(row, c);
        }
        text += QLatin1Char('\n');
    }
    return text;
}

void CReportListCtrl::focusInEvent(QFocusEvent *event)
{
    QTreeView::focusInEvent(event);
    // The whole viewport is repainted, so every row the delegate draws picks up the new focus
    // state.
    viewport()->update();
}

void CReportListCtrl::focusOutEvent(QFocusEvent *event)
{
    QTreeView::focusOutEvent(event);
    viewport()->update();
}

void CReportListCtrl::scrollContentsBy(int dx, int dy)
{
    QTreeView::scrollContentsBy(dx, dy);
    // The hovered cell has moved, so the tip no longer points at it.
    hideTip();
    // Repaint rather than move pixels: the grid lines and a bar past the columns follow.
    viewport()->update();
}

void CReportListCtrl::changeEvent(QEvent *event)
{
    QTreeView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // setFont emits FontRole changes, and the tip follows the model's font. doItemsLayout
        // recomputes the row height for the new font.
        m_model->setFont(font());
        if (m_titleTip) {
            m_titleTip->SetTipFont(m_model->font());
            doItemsLayout();
        }
    }
}

bool CReportListCtrl::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Leave:
        hideTip(); // the pointer left the rows
        break;
    case QEvent::ToolTip:
        return true; // cells have no standard tooltip, only the title tip
    case QEvent::Resize: {
        // The base class runs first so the viewport has its new size before fillLastColumn refits
        // the last column.
        const bool handled = QTreeView::viewportEvent(event);
        fillLastColumn();
        return handled;
    }
    default:
        break;
    }
    return QTreeView::viewportEvent(event);
}

bool CReportListCtrl::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter ||
        event->type() == QEvent::MouseButtonPress)
        hideTip(); // pointer over the header or the scroll bars
    // The events are only observed, never consumed.
    return QTreeView::eventFilter(watched, event);
}

} // namespace zumvo
