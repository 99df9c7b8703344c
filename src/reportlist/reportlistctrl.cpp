#include "reportlist/reportlistctrl.h"

#include "reportlist/printlayout.h"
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
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QToolTip>

#include <algorithm>
#include <numeric>

namespace zumvo {

namespace {

// Rows are as high as the font needs, or as the small icons when there are any.
class RowHeightDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    int iconHeight = 0;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(std::max(size.height(), iconHeight + 2));
        return size;
    }
};

// Extra room autosize gives a column beyond its widest text, so that the text rectangles of
// the row painting (inset by up to 6 pixels) still hold it.
constexpr int kContentPadding = 12;

struct WaitCursor
{
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace

CReportListCtrl::CReportListCtrl(QWidget *parent)
    : QTreeView(parent)
    , m_model(new ReportListModel(this))
    , m_header(new CSortHeaderCtrl(this))
{
    setHeader(m_header);
    setModel(m_model);
    setItemDelegate(new RowHeightDelegate(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setIndentation(0);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false); // the pages sort; this also made the header unclickable
    m_header->setSectionsClickable(true);
    m_header->setSortIndicatorShown(false);
    setMouseTracking(true);
    setTextElideMode(Qt::ElideRight);

    // The header's divider double-click sizes to caption and contents, whatever the setting.
    disconnect(m_header, &QHeaderView::sectionHandleDoubleClicked, this, nullptr);
    connect(m_header, &QHeaderView::sectionHandleDoubleClicked, this,
            [this](int column) { AutoSizeColumns(column, 3); });

    m_titleTip = new CTitleTip(this);
    m_titleTip->SetTipFont(font());
    updateTipMetrics();

    // Any change of the rows hides the tip.
    const auto hide = [this] { hideTip(); };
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

    m_header->viewport()->installEventFilter(this);
    horizontalScrollBar()->installEventFilter(this);
    verticalScrollBar()->installEventFilter(this);
}

CReportListCtrl::~CReportListCtrl()
{
    delete m_titleTip;
    m_titleTip = nullptr;
}

void CReportListCtrl::updateTipMetrics()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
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

// ---- columns

int CReportListCtrl::InsertColumn(int column, const QString &caption, Qt::Alignment alignment,
                                  int width)
{
    const int c = m_model->insertColumnAt(column, caption, alignment & Qt::AlignHorizontal_Mask);
    if (width >= 0)
        m_header->resizeSection(c, width);
    return c;
}

bool CReportListCtrl::DeleteColumn(int column)
{
    return m_model->removeColumnAt(column);
}

void CReportListCtrl::DeleteAllColumns()
{
    m_model->removeAllColumns();
}

int CReportListCtrl::GetColumnCount() const
{
    return m_model->columnCount();
}

int CReportListCtrl::GetColumnWidth(int column) const
{
    return (column >= 0 && column < GetColumnCount()) ? m_header->sectionSize(column) : 0;
}

void CReportListCtrl::SetColumnWidth(int column, int width)
{
    if (column >= 0 && column < GetColumnCount())
        m_header->resizeSection(column, std::max(0, width));
}

QString CReportListCtrl::GetColumnCaption(int column) const
{
    return (column >= 0 && column < GetColumnCount()) ? m_model->column(column).caption : QString();
}

Qt::Alignment CReportListCtrl::GetColumnAlignment(int column) const
{
    return (column >= 0 && column < GetColumnCount()) ? m_model->column(column).alignment
                                                      : Qt::Alignment(Qt::AlignLeft);
}

// ---- rows

int CReportListCtrl::InsertItem(int index, const QString &text, ColorRef backColor,
                                ColorRef textColor)
{
    ReportListModel::Row row;
    row.texts.append(text);
    row.data.BackColor = backColor == KeepColor ? DefaultColor : backColor;
    row.data.TextColor = textColor == KeepColor ? DefaultColor : textColor;
    return m_model->insertRowAt(index, std::move(row));
}

int CReportListCtrl::InsertItem(const ReportListItem &item)
{
    ReportListModel::Row row;
    row.texts.append(item.text);
    row.texts.append(item.subItems);
    row.image = item.image;
    row.state = item.state & ~(StateSelected | StateFocused);
    const int at = m_model->insertRowAt(item.index, std::move(row));
    if (item.state & (StateSelected | StateFocused))
        SetItemState(at, item.state, StateSelected | StateFocused);
    return at;
}

bool CReportListCtrl::SetItemText(int row, int column, const QString &text)
{
    return m_model->setText(row, column, text);
}

QString CReportListCtrl::GetItemText(int row, int column) const
{
    return m_model->text(row, column);
}

int CReportListCtrl::GetItemCount() const
{
    return m_model->rowCount();
}

bool CReportListCtrl::DeleteItem(int row)
{
    return m_model->removeRowAt(row);
}

bool CReportListCtrl::DeleteAllItems()
{
    m_model->removeAllRows();
    return true;
}

bool CReportListCtrl::SetItemColors(int row, ColorRef backColor, ColorRef textColor, bool apply)
{
    if (!apply || !m_model->isValidRow(row))
        return false;
    ReportItemData colors = m_model->row(row).data;
    if (backColor != KeepColor)
        colors.BackColor = backColor;
    if (textColor != KeepColor)
        colors.TextColor = textColor;
    m_model->setItemData(row, colors);
    RedrawItem(row);
    return true;
}

ReportItemData CReportListCtrl::GetItemData(int row) const
{
    return m_model->isValidRow(row) ? m_model->row(row).data : ReportItemData{};
}

void CReportListCtrl::SetImageList(const QList<QIcon> &icons, QSize iconSize)
{
    m_icons = icons;
    m_iconSize = icons.isEmpty() ? QSize() : iconSize;
    static_cast<RowHeightDelegate *>(itemDelegate())->iconHeight = m_iconSize.height();
    setIconSize(m_iconSize);
    doItemsLayout();
    viewport()->update();
}

bool CReportListCtrl::SetItemImage(int row, int image)
{
    return m_model->setImage(row, image);
}

int CReportListCtrl::GetItemImage(int row) const
{
    return m_model->isValidRow(row) ? m_model->row(row).image : -1;
}

bool CReportListCtrl::SetItemState(int row, unsigned state, unsigned mask)
{
    if (!m_model->isValidRow(row))
        return false;
    const QModelIndex index = m_model->index(row, 0);
    if (mask & StateSelected)
        selectionModel()->select(index, ((state & StateSelected) ? QItemSelectionModel::Select
                                                                 : QItemSelectionModel::Deselect) |
                                            QItemSelectionModel::Rows);
    if (mask & StateFocused) {
        if (state & StateFocused)
            selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        else if (selectionModel()->currentIndex().row() == row)
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    const unsigned own = mask & ~(StateSelected | StateFocused);
    if (own)
        m_model->setState(row, state, own);
    return true;
}

unsigned CReportListCtrl::GetItemState(int row, unsigned mask) const
{
    if (!m_model->isValidRow(row))
        return 0;
    unsigned state = m_model->row(row).state;
    if (selectionModel()->isRowSelected(row, {}))
        state |= StateSelected;
    if (selectionModel()->currentIndex().isValid() && selectionModel()->currentIndex().row() == row)
        state |= StateFocused;
    return state & mask;
}

std::vector<int> CReportListCtrl::GetSelectedItems() const
{
    std::vector<int> rows;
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
    if (m_model->isValidRow(row) && GetColumnCount() > 0)
        scrollTo(m_model->index(row, 0));
}

int CReportListCtrl::SetHighlightType(int type)
{
    const int previous = m_highlightType;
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
    const QRect r = visualRect(m_model->index(row, 0));
    if (r.isValid())
        viewport()->update(QRect(0, r.top(), viewport()->width(), r.height()));
}

namespace {
std::vector<int> widthsOf(const QHeaderView *header, int count)
{
    std::vector<int> widths(static_cast<std::size_t>(count));
    for (int c = 0; c < count; ++c)
        widths[static_cast<std::size_t>(c)] = header->sectionSize(c);
    return widths;
}
} // namespace

int CReportListCtrl::HitTestCell(const QPoint &point, int *column, QRect *cellRect) const
{
    if (column)
        *column = -1;
    const int columns = GetColumnCount();
    if (columns == 0 || point.x() < 0 || point.x() > viewport()->width() || point.y() < 0)
        return -1;
    const int rowLeft = -horizontalOffset();
    const QModelIndex index = indexAt(QPoint(std::max(0, rowLeft), point.y()));
    if (!index.isValid())
        return -1;
    const std::vector<int> widths = widthsOf(m_header, columns);
    const int c = zumvo::columnAt(widths, rowLeft, point.x());
    if (c < 0)
        return -1;
    if (column)
        *column = c;
    if (cellRect) {
        const QRect rowRect = visualRect(index);
        const int left = rowLeft + std::accumulate(widths.begin(), widths.begin() + c, 0);
        const int right = std::min(left + widths[static_cast<std::size_t>(c)], viewport()->width());
        *cellRect = QRect(left, rowRect.top(), std::max(0, right - left), rowRect.height());
    }
    return index.row();
}

// ---- sorting and sizing

bool CReportListCtrl::SortTextItems(int column, bool ascending, bool caseSensitive, int low,
                                    int high)
{
    const int count = GetItemCount();
    if (column < 0 || column >= GetColumnCount())
        return false;
    if (high == -1)
        high = count - 1;
    if (low < 0 || high >= count || high <= low)
        return false;
    static const QString empty;
    std::vector<const QString *> keys;
    keys.reserve(static_cast<std::size_t>(high - low + 1));
    for (int r = low; r <= high; ++r) {
        const QStringList &texts = m_model->row(r).texts;
        keys.push_back(column < texts.size() ? &texts[column] : &empty);
    }
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), low);
    reportQuickSort(keys, order, 0, high - low, ascending,
                    [caseSensitive](const QString *a, const QString *b) {
                        return compareReportText(*a, *b, caseSensitive);
                    });
    m_model->permuteRows(low, order);
    m_header->SetSortImage(column, ascending);
    return true;
}

bool CReportListCtrl::SortNumericItems(int column, bool ascending, int low, int high)
{
    const int count = GetItemCount();
    if (column < 0 || column >= GetColumnCount())
        return false;
    if (high == -1)
        high = count - 1;
    if (low < 0 || high >= count || high <= low)
        return false;
    std::vector<float> keys;
    keys.reserve(static_cast<std::size_t>(high - low + 1));
    for (int r = low; r <= high; ++r) {
        const QStringList &texts = m_model->row(r).texts;
        keys.push_back(column < texts.size() ? leadingNumber(texts[column]) : 0.0f);
    }
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), low);
    reportQuickSort(keys, order, 0, high - low, ascending,
                    [](float a, float b) { return a < b ? -1 : (b < a ? 1 : 0); });
    m_model->permuteRows(low, order);
    m_header->SetSortImage(column, ascending);
    return true;
}

void CReportListCtrl::AutoSizeColumns(int column, int mode)
{
    const int columns = GetColumnCount();
    if (mode < 1 || mode > 3 || columns == 0 || column >= columns)
        return;
    const int first = column < 0 ? 0 : column;
    const int last = column < 0 ? columns - 1 : column;
    const QFontMetrics fm(font());
    for (int c = first; c <= last; ++c) {
        const int caption = m_header->captionWidth(c);
        int content = 0;
        if (mode >= 2) {
            // Cells repeat a lot ("1 (5 ch)"): measure each distinct text once.
            QHash<QString, int> measured;
            int widest = 0;
            for (int r = 0, n = GetItemCount(); r < n; ++r) {
                const QStringList &texts = m_model->row(r).texts;
                if (c >= texts.size() || texts[c].isEmpty())
                    continue;
                auto it = measured.constFind(texts[c]);
                if (it == measured.constEnd())
                    it = measured.insert(texts[c], fm.horizontalAdvance(texts[c]));
                widest = std::max(widest, *it);
            }
            // An empty column shrinks to the minimum; column 0 keeps room for its icons.
            const int icons = (c == 0 && !m_icons.isEmpty()) ? m_iconSize.width() : 0;
            content = (widest > 0 ? widest + kContentPadding : 0) + icons;
        }
        int others = 0;
        for (int o = 0; o < columns; ++o)
            if (o != c)
                others += m_header->sectionSize(o);
        const int width = autoSizeWidth(mode, m_header->sectionSize(c), caption, content,
                                        c == columns - 1, viewport()->width() - others);
        m_header->resizeSection(c, width);
    }
}

// ---- appearance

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

void CReportListCtrl::SetTitleTipsEnabled(bool on)
{
    m_titleTipsEnabled = on;
    if (!on)
        hideTip();
}

void CReportListCtrl::paintRow(QPainter &painter, int row, const QRect &bounds, int clientRight,
                               bool printing, bool selected, bool focused) const
{
    const ReportListModel::Row &r = m_model->row(row);
    const int columns = GetColumnCount();
    const std::vector<int> widths = widthsOf(m_header, columns);
    const QFontMetrics fm = painter.fontMetrics();
    const bool hasIcons = !m_icons.isEmpty();
    const QString text0 = r.texts.isEmpty() ? QString() : r.texts.front();

    RowLayoutInput in;
    in.bounds = bounds;
    in.columnWidths = widths;
    in.iconWidth = hasIcons ? m_iconSize.width() : 0;
    in.spacing = rowSpacing(hasIcons, fm.horizontalAdvance(u' '));
    in.highlightType = m_highlightType;
    in.column0TextWidth = m_highlightType == 0 ? fm.horizontalAdvance(text0) : 0;
    in.clientRight = clientRight;
    in.verticalGrid = m_verticalGrid;
    const RowLayout lay = layoutRow(in);

    const QPalette pal = QApplication::palette(this);
    const QColor window = pal.color(QPalette::Base);
    QColor textColor = Qt::black;
    QColor barColor;
    if (!printing) {
        const QColor rowBack = m_listBackColor == -1 ? window : colorFromRef(m_listBackColor);
        textColor = selected                           ? pal.color(QPalette::HighlightedText)
                    : r.data.TextColor == DefaultColor ? pal.color(QPalette::Text)
                                                       : colorFromRef(r.data.TextColor);
        barColor = selected                           ? pal.color(QPalette::Highlight)
                   : r.data.BackColor == DefaultColor ? rowBack
                                                      : colorFromRef(r.data.BackColor);
        painter.fillRect(bounds, window);
        painter.fillRect(lay.selectionBar, barColor);
    }

    if (hasIcons && lay.icon.width() > 3 && r.image >= 0 && r.image < m_icons.size()) {
        QPixmap pm = m_icons[r.image].pixmap(m_iconSize);
        if (!printing && selected) {
            QPainter blend(&pm);
            blend.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            QColor tint = pal.color(QPalette::Highlight);
            tint.setAlpha(128);
            blend.fillRect(pm.rect(), tint);
        }
        painter.drawPixmap(lay.icon.topLeft(), pm);
    }

    const auto drawCell = [&](const QString &text, const QRect &rect, Qt::Alignment align,
                              const QColor &color) {
        if (rect.width() <= 3 || text.isEmpty())
            return;
        painter.setPen(color);
        const int flags = int(align) | Qt::AlignVCenter | Qt::TextSingleLine;
        // On paper the text is cut at the cell edge; on screen it ends with an ellipsis.
        painter.drawText(rect, flags,
                         printing ? text : fm.elidedText(text, Qt::ElideRight, rect.width()));
    };
    drawCell(text0, lay.column0Text, Qt::AlignLeft, textColor);
    const QColor otherColor = (!printing && (m_highlightType == 0 || m_highlightType == 3))
                                  ? pal.color(QPalette::Text)
                                  : textColor;
    for (int c = 1; c < columns; ++c) {
        const QString text = c < r.texts.size() ? r.texts[c] : QString();
        drawCell(text, lay.cellText[static_cast<std::size_t>(c)],
                 m_model->column(c).alignment & Qt::AlignHorizontal_Mask, otherColor);
    }

    if (!printing) {
        // Right of the columns, but never over a bar that reaches further (type 2).
        const int remainder =
            std::max(lay.columnsEnd, lay.selectionBar.left() + lay.selectionBar.width());
        if (remainder < clientRight)
            painter.fillRect(
                QRect(remainder, bounds.top(), clientRight - remainder, bounds.height()), window);
        if (focused) {
            QStyleOptionFocusRect o;
            o.initFrom(this);
            o.rect = lay.selectionBar;
            o.backgroundColor = barColor;
            style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &painter, this);
        }
    }
}

void CReportListCtrl::drawRow(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    if (GetColumnCount() == 0)
        return;
    const int row = index.row();
    const unsigned state = GetItemState(row, StateSelected | StateFocused | StateDropHighlighted);
    // The pages show the selection always, also while the list has no focus.
    const bool selected = (state & (StateSelected | StateDropHighlighted)) != 0;
    const bool focused = (state & StateFocused) && hasFocus();
    int total = 0;
    for (int c = 0; c < GetColumnCount(); ++c)
        total += m_header->sectionSize(c);
    const QRect bounds(-horizontalOffset(), option.rect.top(), total, option.rect.height());
    painter->save();
    painter->setFont(font());
    paintRow(*painter, row, bounds, viewport()->width(), false, selected, focused);
    painter->restore();
}

void CReportListCtrl::paintEvent(QPaintEvent *event)
{
    QTreeView::paintEvent(event);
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
    }
    const QColor window = QApplication::palette(this).color(QPalette::Base);
    if (m_verticalGrid) {
        if (rowsEnd < clientHeight)
            painter.fillRect(QRect(0, rowsEnd, clientWidth, clientHeight - rowsEnd), window);
        if (rowsEnd > 0) {
            painter.setPen(QPen(Qt::black, 0));
            for (const int x : verticalGridLines(widthsOf(m_header, columns), horizontalOffset(),
                                                 m_header->width()))
                painter.drawLine(x, 0, x, rowsEnd - 1);
        }
    }
    if (m_horizontalGrid && rows > 0) {
        painter.setPen(QPen(Qt::black, 0));
        for (const int y : horizontalGridLines(rows, rowHeightPx, clientHeight))
            painter.drawLine(0, y, clientWidth - 1, y);
    }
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
            const QRect global(viewport()->mapToGlobal(cell.topLeft()), cell.size());
            // One tip at a time: the list's own tool tip gives way to the cell's.
            if (m_titleTip->ShowTip(global, GetItemText(row, column)))
                QToolTip::hideText();
            m_lastTipItem = row;
            m_lastTipColumn = column;
        }
    }
    QTreeView::mouseMoveEvent(event);
}

void CReportListCtrl::keyPressEvent(QKeyEvent *event)
{
    hideTip();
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
    if (contextMenuPolicy() == Qt::CustomContextMenu)
        emit customContextMenuRequested(KeyboardMenuPoint());
}

QPoint CReportListCtrl::KeyboardMenuPoint()
{
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return QPoint(0, 0);
    scrollTo(current);
    const QRect row = visualRect(m_model->index(current.row(), 0));
    const int x = std::clamp(row.left() + row.height(), 0, std::max(0, viewport()->width() - 1));
    return QPoint(x, std::clamp(row.bottom(), 0, std::max(0, viewport()->height() - 1)));
}

QString CReportListCtrl::SelectedRowsText() const
{
    QString text;
    const int columns = GetColumnCount();
    for (const int row : GetSelectedItems()) {
        const QStringList &texts = m_model->row(row).texts;
        for (int c = 0; c < columns; ++c) {
            if (c > 0)
                text += QLatin1Char('\t');
            if (c < texts.size())
                text += texts[c];
        }
        text += QLatin1Char('\n');
    }
    return text;
}

void CReportListCtrl::focusInEvent(QFocusEvent *event)
{
    QTreeView::focusInEvent(event);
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
    hideTip();
    // Repaint rather than move pixels: the grid lines and a bar past the columns follow.
    viewport()->update();
}

void CReportListCtrl::changeEvent(QEvent *event)
{
    QTreeView::changeEvent(event);
    if (event->type() == QEvent::FontChange && m_titleTip) {
        m_titleTip->SetTipFont(font());
        doItemsLayout();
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
    return QTreeView::eventFilter(watched, event);
}

// ---- printing

bool CReportListCtrl::hasPrintContent() const
{
    return GetItemCount() > 0 && GetColumnCount() > 0;
}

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
    if (dialog.exec() != QDialog::Accepted)
        return;
    const WaitCursor wait;
    QWidget *main = applicationMainWindow();
    RunPrintJob(printer, main ? main : window());
}

void CReportListCtrl::BeginPrinting(QPainter &painter, PrintInfo &info)
{
    info.maxPage = 0;
    const int rows = GetItemCount();
    if (rows == 0 || GetColumnCount() == 0)
        return;
    const QModelIndex first = m_model->index(0, 0);
    m_rowHeight = rowHeight(first);
    if (m_rowHeight <= 0)
        m_rowHeight = std::max(1, sizeHintForRow(0));
    // The system font, not the list's own: the margins stay the same whatever the list shows.
    m_charWidth = QFontMetrics(QApplication::font()).averageCharWidth();
    if (!m_useOwnFont) {
        m_faceName = font().family();
        m_fontHeight = -QFontInfo(font()).pixelSize();
    }
    int total = 0;
    for (int c = 0; c < GetColumnCount(); ++c)
        total += m_header->sectionSize(c);
    m_deviceWidth = info.drawRect.width();
    m_deviceHeight = info.drawRect.height();
    const PrintGeometry g =
        printGeometry(total, m_charWidth, m_rowHeight, m_deviceWidth, m_deviceHeight, rows);
    m_pageWidth = g.pageWidth;
    m_pageHeight = g.pageHeight;
    m_rowsPerPage = g.rowsPerPage;
    info.maxPage = g.pageCount;
    info.currentPage = 1;
    CReportPrinter::BeginPrinting(painter, info);
}

void CReportListCtrl::PrintPage(QPainter &painter, PrintInfo &info)
{
    painter.save();
    painter.setViewport(0, 0, m_deviceWidth, m_deviceHeight);
    painter.setWindow(0, 0, m_pageWidth, m_pageHeight);
    painter.setBackgroundMode(Qt::TransparentMode);
    info.drawRect = QRect(0, 0, m_pageWidth, m_pageHeight);
    const PageRows rows = pageRows(info.currentPage, m_rowsPerPage, GetItemCount());

    PrintHeading(painter, info);
    PrintFooter(painter, info);

    painter.setFont(regularFont());
    painter.translate(5 * m_charWidth, 4 * m_rowHeight);
    const int columns = GetColumnCount();
    const std::vector<int> widths = widthsOf(m_header, columns);
    const int total = std::accumulate(widths.begin(), widths.end(), 0);
    const int headerHeight = m_header->sizeHint().height();

    int x = 0;
    for (int c = 0; c < columns; ++c) {
        m_header->DrawHeaderItem(&painter,
                                 QRect(x, 0, widths[static_cast<std::size_t>(c)], headerHeight), c,
                                 false, true);
        x += widths[static_cast<std::size_t>(c)];
    }
    int y = headerHeight;
    for (int r = rows.first; r < rows.last; ++r) {
        paintRow(painter, r, QRect(0, y, total, m_rowHeight), total, true, false, false);
        y += m_rowHeight;
    }

    const int rowCount = rows.last - rows.first;
    const int bottom = headerHeight + rowCount * m_rowHeight;
    painter.setPen(QPen(QApplication::palette(this).color(QPalette::ButtonText), 1));
    if (m_printRowLines) {
        painter.drawLine(0, 0, total, 0);
        painter.drawLine(0, headerHeight, total, headerHeight);
        for (int k = 1; k <= rowCount; ++k)
            painter.drawLine(0, headerHeight + k * m_rowHeight, total,
                             headerHeight + k * m_rowHeight);
    }
    if (m_printColumnLines) {
        painter.drawLine(0, 0, 0, bottom);
        int edge = 0;
        for (int c = 0; c + 1 < columns; ++c) {
            edge += widths[static_cast<std::size_t>(c)];
            painter.drawLine(edge - 1, 0, edge - 1, bottom);
        }
        painter.drawLine(total, 0, total, bottom);
    }
    painter.restore();
}

} // namespace zumvo
