#pragma once

#include "results/resulttable.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QSize>

#include <functional>
#include <vector>

namespace zumvo {

// The report list's model: a thin adapter that shows a result (resulttable.h) to the view.
// It keeps no rows and no texts; a cell is made from the result when the view, the printout
// or a tip asks for it. Changes to the shown result go through it, so the view hears of them:
//
//   model.insertRows(0, 1, [&] { results.insertRow(0, name); });
//   model.sort(column, ascending);   // the result sorts; selection and focus follow
//
// Roles: the cell's text and alignment, the list's font, the row's flags (RowFlagsRole, for
// the delegate's icons and colours), whether its file changed, and the density bar's length.
class ReportListModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    // The row's RowFlags.
    static constexpr int RowFlagsRole = Qt::UserRole + 1;
    // Whether the row's file changed since the row was filled (a bool).
    static constexpr int ChangedRole = Qt::UserRole + 2;
    // The length of a cell's bar as a share of the cell, 0 to 1 (a qreal), for the cells of
    // the density column; invalid elsewhere, and everywhere when no column has bars.
    static constexpr int DensityRole = Qt::UserRole + 3;
    // Whether the cell is about a check its row failed (a bool; RowFlags::failedCells).
    // Qt::ToolTipRole is the row's tip lines (ResultTable::rowTip), for every cell.
    static constexpr int FailedCellRole = Qt::UserRole + 4;

    using QAbstractTableModel::QAbstractTableModel;

    // The shown result (not owned; null shows nothing). Resets the view.
    void setResults(ResultTable *results);
    ResultTable *results() const { return m_results; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The font the cells show in.
    void setFont(const QFont &font);
    const QFont &font() const { return m_font; }
    // How high the rows' icons are (an invalid size: no icons).
    void setIconSize(QSize size) { m_iconSize = size; }
    QSize iconSize() const { return m_iconSize; }

    bool isValidRow(int row) const { return row >= 0 && row < rowCount(); }
    QString text(int row, int column) const;
    RowFlags rowFlags(int row) const;

    // Changes of the shown result, each made by change() between the view's notices.
    // Anything may change (rows, columns): the view starts again, keeping column widths.
    void reset(const std::function<void()> &change = {});
    // count rows appear before first.
    void insertRows(int first, int count, const std::function<void()> &change);
    // Rows first..first+count-1 go away.
    void removeRows(int first, int count, const std::function<void()> &change);
    // The row at from ends at position to (positions after the move).
    void moveRow(int from, int to, const std::function<void()> &change);
    // Rows first..last show new cells or flags.
    void rowsChanged(int first, int last);
    // The result sorts itself by column; the selection and focus follow their rows. False
    // when nothing moved.
    bool sort(int column, bool ascending);

private:
    // Puts the view's persistent indexes where order moved their rows.
    void followOrder(const std::vector<int> &order);

    ResultTable *m_results = nullptr;
    QFont m_font;
    QSize m_iconSize;
};

} // namespace zumvo
