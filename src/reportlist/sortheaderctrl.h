#pragma once

#include <QHeaderView>

class QColor;
class QPainter;

namespace zumvo {

// The report list's column header: carries the sort arrow of the sorted column and paints
// header cells for the printed report.
class CSortHeaderCtrl : public QHeaderView
{
    Q_OBJECT
public:
    explicit CSortHeaderCtrl(QWidget *parent = nullptr);

    // Stores the sorted column and direction (ascending = arrow up) and shows the arrow in
    // that column only. Returns the previous SortColumn.
    int SetSortImage(int column, bool ascending);
    int SortColumn() const { return m_sortColumn; }
    bool SortAscending() const { return m_sortAscending; }

    // Paints one header cell. On paper (printing) the cell is light grey with a black caption;
    // on screen it uses the style's button colours. The sort arrow is drawn on SortColumn.
    void DrawHeaderItem(QPainter *painter, const QRect &rect, int column, bool pressed,
                        bool printing) const;

    // The arrow of a sorted column: an outline triangle with its tip up for ascending and down
    // for descending, the same on screen and on paper. rect is the header cell, s the width of
    // a space in the header's font.
    static void drawSortArrow(QPainter *painter, const QRect &rect, int s, bool ascending,
                              const QColor &color);

    // Width that fits the caption, as the header measures it, with room for the sort arrow.
    int captionWidth(int column) const;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private:
    int m_sortColumn = -1;
    bool m_sortAscending = true;
};

} // namespace zumvo
