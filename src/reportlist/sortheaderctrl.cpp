#include "reportlist/sortheaderctrl.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QPainter>
#include <QPalette>
#include <QStyleOptionHeader>

#include <algorithm>

namespace zumvo {

CSortHeaderCtrl::CSortHeaderCtrl(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setSectionsMovable(false);
    setStretchLastSection(false);
    setSortIndicatorShown(false);
    // Columns may be as narrow as the autosize minimum of 10, or hidden at 0 as in any list.
    setMinimumSectionSize(0);
    setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A click flips the style's indicator by itself; the arrow only follows a real sort.
    connect(this, &QHeaderView::sortIndicatorChanged, this, [this] {
        const QSignalBlocker block(this);
        setSortIndicator(m_sortColumn, m_sortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
    });
}

int CSortHeaderCtrl::SetSortImage(int column, bool ascending)
{
    const int previous = m_sortColumn;
    m_sortColumn = column;
    m_sortAscending = ascending;
    // The style's own indicator replaces the drawn arrow on screen.
    const QSignalBlocker block(this);
    setSortIndicator(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    setSortIndicatorShown(column >= 0);
    viewport()->update();
    return previous;
}

void CSortHeaderCtrl::drawSortArrow(QPainter *painter, const QRect &rect, int s, bool ascending,
                                    const QColor &color)
{
    const int r = rect.left() + rect.width();
    const int y0 = rect.top();
    const int b = rect.top() + rect.height();
    const auto line = [&](std::initializer_list<QPoint> pts) {
        const QPoint *prev = nullptr;
        for (const QPoint &p : pts) {
            if (prev)
                painter->drawLine(*prev, p);
            prev = &p;
        }
    };
    painter->save();
    painter->setPen(QPen(color, 0));
    if (ascending) {
        line({{r - 4 * s, y0 + 2 * s - 1}, {r - 3 * s, b - 2 * s}, {r - 5 * s - 2, b - 2 * s}});
        line({{r - 5 * s - 1, b - 2 * s - 1}, {r - 4 * s, y0 + 2 * s - 2}});
    } else {
        line({{r - 3 * s, y0 + 2 * s - 1}, {r - 4 * s - 1, b - 2 * s + 1}});
        line({{r - 4 * s - 1, b - 2 * s},
              {r - 5 * s - 1, y0 + 2 * s - 1},
              {r - 3 * s, y0 + 2 * s - 1}});
    }
    painter->restore();
}

void CSortHeaderCtrl::paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const
{
    if (!rect.isValid())
        return;
    // The style's own indicator points whichever way the style likes; the header draws the
    // printout's arrow instead, so screen and paper agree.
    QStyleOptionHeader opt;
    initStyleOptionForIndex(&opt, logicalIndex);
    opt.rect = rect;
    opt.sortIndicator = QStyleOptionHeader::None;
    painter->save();
    style()->drawControl(QStyle::CE_HeaderSection, &opt, painter, this);
    QStyleOptionHeader label = opt;
    label.rect = style()->subElementRect(QStyle::SE_HeaderLabel, &opt, this);
    const bool sorted = logicalIndex == m_sortColumn;
    const int s = fontMetrics().horizontalAdvance(u' ');
    if (sorted)
        label.rect.setRight(std::min(label.rect.right(), rect.right() - 5 * s - 3));
    if (label.rect.width() > 0)
        style()->drawControl(QStyle::CE_HeaderLabel, &label, painter, this);
    painter->restore();
    if (sorted) {
        // In the caption's colour: the 3-D highlight and shadow hardly show on a flat face.
        const QColor ink = palette().color(QPalette::ButtonText);
        drawSortArrow(painter, rect, s, m_sortAscending, ink);
    }
}

int CSortHeaderCtrl::captionWidth(int column) const
{
    // The arrow's room in every column, sorted or not: a click may sort any column later,
    // and nothing sizes the columns again then.
    QStyleOptionHeader opt;
    initStyleOptionForIndex(&opt, column);
    opt.sortIndicator = QStyleOptionHeader::None;
    QFont bold = font(); // measured as QHeaderView measures it, a little wide
    bold.setBold(true);
    opt.fontMetrics = QFontMetrics(bold);
    const QSize caption = style()->sizeFromContents(QStyle::CT_HeaderSection, &opt, QSize(), this);
    const int s = fontMetrics().horizontalAdvance(u' ');
    return caption.width() + 5 * s + 3;
}

void CSortHeaderCtrl::DrawHeaderItem(QPainter *painter, const QRect &rect, int column, bool pressed,
                                     bool printing) const
{
    painter->save();
    const QPalette pal = palette();
    const int s = QFontMetrics(painter->font()).horizontalAdvance(u' ');
    painter->fillRect(rect, printing ? QColor(180, 180, 180) : pal.color(QPalette::Button));

    // Edges as exclusive coordinates, the way the arrow table gives them.
    int left = rect.left();
    int top = rect.top();
    int right = rect.left() + rect.width();
    const int bottom = rect.top() + rect.height();
    if (!printing && pressed) {
        left += 1;
        top += 2;
        right += 1;
    }
    // Room for the arrow on paper too: a right-aligned caption would run into it.
    if (column == m_sortColumn)
        right -= 4 * s;
    if (printing && column == 0)
        left += 3;
    left += 2 * s + 1;
    right -= 2 * s + 1;

    if (left < right && model()) {
        const QString caption =
            model()->headerData(column, orientation(), Qt::DisplayRole).toString().left(255);
        const Qt::Alignment align =
            Qt::Alignment(model()
                              ->headerData(column, orientation(), Qt::TextAlignmentRole)
                              .value<Qt::Alignment>()) &
            Qt::AlignHorizontal_Mask;
        const QRect textRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
        painter->setPen(printing ? QColor(Qt::black) : pal.color(QPalette::ButtonText));
        const QString shown =
            painter->fontMetrics().elidedText(caption, Qt::ElideRight, textRect.width());
        painter->drawText(
            textRect, int(align ? align : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine,
            shown);
    }

    if (column == m_sortColumn) {
        // The 3-D colours vanish into the grey face on paper: the arrow is black there.
        const QColor ink = printing ? QColor(Qt::black) : pal.color(QPalette::ButtonText);
        drawSortArrow(painter, rect, s, m_sortAscending, ink);
    }
    painter->restore();
}

} // namespace zumvo
