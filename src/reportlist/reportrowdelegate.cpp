/*
 * Paints report rows by hand. paintRow reads the row flags and the changed, failed-cell, density
 * and display roles from the model, and asks layoutRow where the icon, selection bar and cell
 * texts go. It then fills the backgrounds, draws column 0's icon and the cell texts and, on
 * screen, the focus frame. Until setRowIcons supplies a non-null icon, rowLook gives no icon;
 * setRowIcons also fixes the size that hasIcons and sizeHint report. When printing, every fill,
 * tint, density bar and focus step is skipped and the text is black.
 */
#include "reportlist/reportrowdelegate.h"

#include "reportlist/reportitemdata.h"
#include "reportlist/reportlistmodel.h"
#include "reportlist/rowlayout.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace zumvo {
namespace {

// A light bar from the cell's left edge, behind its text; its length is the model's share.
void drawDensityBar(QPainter &painter, const QModelIndex &cell, const QRect &textRect,
                    const QPalette &pal, bool selected)
{
    // A cell without the density role gets no bar; the 3-pixel minimum width is the same one
    // drawCell uses.
    const QVariant share = cell.data(ReportListModel::DensityRole);
    if (!share.isValid() || textRect.width() <= 3)
        return;
    // The share is clamped to 0..1 first. Example: a share of 0.25 in an 80-pixel text rectangle
    // gives a 20-pixel bar.
    const int length = qRound(std::clamp(share.toReal(), 0.0, 1.0) * textRect.width());
    if (length <= 0)
        return;
    // On a selected row the bar takes the highlighted-text colour so it stands out from the
    // highlight behind it.
    QColor color = pal.color(selected ? QPalette::HighlightedText : QPalette::Highlight);
    color.setAlpha(selected ? 110 : 100);
    // The bar is inset 2 pixels at top and bottom and kept at least 1 pixel high on very short
    // rows.
    painter.fillRect(
        QRect(textRect.left(), textRect.top() + 2, length, std::max(1, textRect.height() - 4)),
        color);
}

// A cell about a failed check: red over whatever is behind it, the selection bar too, so the
// text stays readable.
void drawFailedCell(QPainter &painter, const QRect &cell, bool selected)
{
    // The red is translucent so the back colour or selection still shows through; it is stronger
    // on a selected row.
    painter.fillRect(cell, QColor(230, 0, 0, selected ? 110 : 64));
}

constexpr ColorRef kRedBack = 0x0000FF;    // pure red
constexpr ColorRef kDimmedText = 0x808080; // grey

} // namespace

void ReportRowDelegate::setRowIcons(const RowIcons &icons, QSize size)
{
    m_icons = icons;
    // The size is kept only when at least one icon exists. Otherwise m_iconSize stays invalid, so
    // hasIcons is false and sizeHint adds no icon height.
    const bool any = !icons.item.isNull() || !icons.keyword.isNull() || !icons.total.isNull();
    m_iconSize = any ? size : QSize();
}

RowLook ReportRowDelegate::rowLook(const RowFlags &flags) const
{
    RowLook look;
    // A total row takes the total icon even when it also has the keyword flag; the keyword icon
    // wins over the item icon.
    const QIcon &icon = flags.kind == RowKind::Total ? m_icons.total
                        : flags.keyword              ? m_icons.keyword
                                                     : m_icons.item;
    // look.icon points into m_icons, so it is valid only until setRowIcons replaces them.
    if (!icon.isNull())
        look.icon = &icon;
    if (flags.red)
        look.back = colorFromRef(kRedBack);
    if (flags.dimmed)
        look.text = colorFromRef(kDimmedText);
    return look;
}

void ReportRowDelegate::paintRow(QPainter &painter, const QModelIndex &rowIndex,
                                 const ReportRowContext &row, const QWidget *widget) const
{
    const QAbstractItemModel *model = rowIndex.model();
    const int r = rowIndex.row();
    const int columns = static_cast<int>(row.columnWidths.size());
    const QModelIndex first = model->index(r, 0);
    // Column 0 carries the flags and the changed state for the whole row.
    const RowLook look = rowLook(first.data(ReportListModel::RowFlagsRole).value<RowFlags>());
    // A row whose file changed since it was filled shows in italics until the next fill;
    // paper shows the values as they are.
    if (!row.printing && first.data(ReportListModel::ChangedRole).toBool()) {
        QFont italic = painter.font();
        italic.setItalic(true);
        painter.setFont(italic);
    }
    // The metrics are taken after the italic switch so that layout and elision measure the font
    // actually drawn.
    const QFontMetrics fm = painter.fontMetrics();
    const bool hasIcons = row.hasIcons;
    const QString text0 = first.data(Qt::DisplayRole).toString();

    RowLayoutInput in;
    in.bounds = row.bounds;
    in.columnWidths = row.columnWidths;
    // row.hasIcons, not the delegate's own icon state, decides whether column 0 keeps room for an
    // icon.
    in.iconWidth = hasIcons ? row.iconSize.width() : 0;
    in.spacing = rowSpacing(hasIcons, fm.horizontalAdvance(u' '));
    in.highlightType = row.highlightType;
    // Only highlight type 0 sizes the bar to the text, so column 0's text is measured only then.
    in.column0TextWidth = row.highlightType == 0 ? fm.horizontalAdvance(text0) : 0;
    in.clientRight = row.clientRight;
    in.verticalGrid = row.verticalGrid;
    const RowLayout lay = layoutRow(in);

    const QPalette pal = QApplication::palette(widget);
    const QColor window = pal.color(QPalette::Base);
    // When printing, textColor stays black and barColor invalid, and nothing is filled, so the
    // paper keeps its own back.
    QColor textColor = Qt::black;
    QColor barColor;
    if (!row.printing) {
        // Bar colour order: the selection, then the flags' back colour, then the list's back
        // colour, then the window colour.
        textColor = row.selected          ? pal.color(QPalette::HighlightedText)
                    : look.text.isValid() ? look.text
                                          : pal.color(QPalette::Text);
        barColor = row.selected             ? pal.color(QPalette::Highlight)
                   : look.back.isValid()    ? look.back
                   : row.listBack.isValid() ? row.listBack
                                            : window;
        // The whole row is cleared first so the bar and texts paint over nothing left from before.
        painter.fillRect(row.bounds, window);
        painter.fillRect(lay.selectionBar, barColor);
    }

    // The icon is skipped when column 0 is 3 pixels or narrower, since lay.icon is clamped to
    // column 0's width.
    if (hasIcons && lay.icon.width() > 3) {
        if (look.icon) {
            QPixmap pm = look.icon->pixmap(row.iconSize);
            if (!row.printing && row.selected) {
                QPainter blend(&pm);
                // SourceAtop tints only the pixmap's painted pixels, at half alpha, and leaves its
                // transparent parts transparent.
                blend.setCompositionMode(QPainter::CompositionMode_SourceAtop);
                QColor tint = pal.color(QPalette::Highlight);
                tint.setAlpha(128);
                blend.fillRect(pm.rect(), tint);
            }
            painter.drawPixmap(lay.icon.topLeft(), pm);
        }
    }

    const auto drawCell = [&](const QString &text, const QRect &rect, Qt::Alignment align,
                              const QColor &color) {
        if (rect.width() <= 3 || text.isEmpty())
            return;
        painter.setPen(color);
        const int flags = int(align) | Qt::AlignVCenter | Qt::TextSingleLine;
        // On paper the text is cut at the cell edge; on screen it ends with an ellipsis.
        painter.drawText(rect, flags,
                         row.printing ? text : fm.elidedText(text, Qt::ElideRight, rect.width()));
    };
    drawCell(text0, lay.column0Text, Qt::AlignLeft, textColor);
    // Types 0 and 3 give a bar that ends inside column 0. The other cells therefore sit on the
    // window colour and use the palette's plain text colour, not the selected or dimmed one.
    const QColor otherColor = (!row.printing && (row.highlightType == 0 || row.highlightType == 3))
                                  ? pal.color(QPalette::Text)
                                  : textColor;
    // cellLeft tracks the left edge of column c, starting after column 0. Only the failed-cell
    // tint needs it; the text rectangles come from the layout.
    int cellLeft = row.bounds.left() + (columns > 0 ? row.columnWidths.front() : 0);
    for (int c = 1; c < columns; ++c) {
        const auto column = static_cast<std::size_t>(c);
        const int cellWidth = row.columnWidths[column];
        // The tint is painted before the density bar and the text so both lie on top of it.
        if (!row.printing && model->index(r, c).data(ReportListModel::FailedCellRole).toBool())
            drawFailedCell(painter,
                           QRect(cellLeft, row.bounds.top(), cellWidth, row.bounds.height()),
                           row.selected);
        cellLeft += cellWidth;
        if (!row.printing)
            drawDensityBar(painter, model->index(r, c), lay.cellText[column], pal, row.selected);
        drawCell(model->index(r, c).data(Qt::DisplayRole).toString(), lay.cellText[column],
                 row.columnAlignments[column], otherColor);
    }

    if (!row.printing) {
        // Right of the columns, but never over a bar that reaches further (type 2).
        const int remainder =
            std::max(lay.columnsEnd, lay.selectionBar.left() + lay.selectionBar.width());
        // There is nothing to fill when the columns or the bar already reach the right edge of the
        // visible area.
        if (remainder < row.clientRight)
            painter.fillRect(QRect(remainder, row.bounds.top(), row.clientRight - remainder,
                                   row.bounds.height()),
                             window);
        // The focus frame follows the selection bar whatever the highlight type, using the bar
        // colour as its background.
        if (row.focused) {
            QStyleOptionFocusRect o;
            o.initFrom(widget);
            o.rect = lay.selectionBar;
            o.backgroundColor = barColor;
            widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &painter, widget);
        }
    }
}

QSize ReportRowDelegate::sizeHint(const QStyleOptionViewItem &option,
                                  const QModelIndex &index) const
{
    // The icon sits in the row's own layout; the style is asked about the text alone.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    opt.features &= ~QStyleOptionViewItem::HasDecoration;
    opt.icon = QIcon();
    opt.decorationSize = option.decorationSize;
    const QWidget *widget = option.widget;
    // When the option carries no widget, the application style does the measuring.
    const QStyle *style = widget ? widget->style() : QApplication::style();
    QSize size = style->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), widget);
    const int iconHeight = m_iconSize.isValid() ? m_iconSize.height() : 0;
    // Rows are at least two pixels taller than the icons. For example, 16-pixel icons with a
    // 14-pixel text hint give 18.
    size.setHeight(std::max(size.height(), iconHeight + 2));
    return size;
}

} // namespace zumvo
