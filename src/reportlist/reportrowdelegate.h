#pragma once

#include "results/resulttable.h"

#include <QColor>
#include <QIcon>
#include <QRect>
#include <QSize>
#include <QStyledItemDelegate>

#include <vector>

namespace zumvo {

// What the view knows about one row it has a delegate paint, on screen or on paper.
struct ReportRowContext
{
    QRect bounds;                  // the row across all columns (x = -scroll on screen, 0 on paper)
    std::vector<int> columnWidths; // in column order
    std::vector<Qt::Alignment> columnAlignments; // horizontal, in column order
    int clientRight = 0;                         // right edge of the visible area
    bool hasIcons = false; // the list has small icons: column 0 makes room for them
    QSize iconSize;
    int highlightType = 0;
    bool verticalGrid = false;
    QColor listBack; // back colour of rows with the default colour; invalid = the window colour
    bool printing = false;
    bool selected = false;
    bool focused = false;
};

// The icons column 0 shows for each kind of row; a null icon shows none.
struct RowIcons
{
    QIcon item;
    QIcon keyword;
    QIcon total;
};

// How a row's flags look: its icon, text and back colours (invalid: the list's own).
struct RowLook
{
    const QIcon *icon = nullptr;
    QColor text;
    QColor back;
};

// Paints whole rows of a report list from the model's roles: the texts, and the row's flags,
// which it turns into column 0's icon and the row's colours (rowLook); the column alignments
// come with the context, once for many rows. A cell about a failed check
// (ReportListModel::FailedCellRole) has a red tint behind its text. On paper a row has no colours
// and no focus, and its text is cut at the cell edge instead of ending with an ellipsis.
class ReportRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void setRowIcons(const RowIcons &icons, QSize size);
    bool hasIcons() const { return m_iconSize.isValid(); }
    QSize iconSize() const { return m_iconSize; }
    // A keyword found more than once has a red bar; a row a cancelled run did not reach
    // shows grey text.
    RowLook rowLook(const RowFlags &flags) const;

    void paintRow(QPainter &painter, const QModelIndex &rowIndex, const ReportRowContext &row,
                  const QWidget *widget) const;

    // Rows are as high as the font needs, or as the small icons when there are any.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    RowIcons m_icons;
    QSize m_iconSize;
};

} // namespace zumvo
