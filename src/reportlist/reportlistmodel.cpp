/*
 * Presents a ResultTable, which it does not own, as a flat table model: no index has children, and
 * a null table gives zero rows and columns. data serves cell text, alignment, the font, row flags,
 * failed-cell marks, row tips and a density value to the view and its delegate. Changes to the
 * table are made through reset, insertRows, removeRows and moveRow, each running the caller's
 * change between the matching begin and end notifications so views never see half-changed counts.
 * sort lets the table reorder itself and then remaps persistent indexes, so selection and the
 * current row follow their rows.
 */
#include "reportlist/reportlistmodel.h"

#include <algorithm>

namespace zumvo {

void ReportListModel::setResults(ResultTable *results)
{
    beginResetModel();
    m_results = results;
    endResetModel();
}

int ReportListModel::rowCount(const QModelIndex &parent) const
{
    // Any valid parent is a cell, and cells never have children.
    return parent.isValid() || !m_results ? 0 : m_results->rowCount();
}

int ReportListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_results ? 0 : m_results->columnCount();
}

QVariant ReportListModel::data(const QModelIndex &index, int role) const
{
    // Painting asks for every visible cell: the checks of checkIndex, inline.
    if (index.model() != this || !isValidRow(index.row()) || index.column() < 0 ||
        index.column() >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_results->cellText(index.row(), index.column());
    case Qt::TextAlignmentRole:
        // The column's alignment with vertical centering added.
        return QVariant::fromValue(m_results->column(index.column()).alignment | Qt::AlignVCenter);
    case Qt::FontRole:
        return m_font;
    case RowFlagsRole:
        return QVariant::fromValue(m_results->rowFlags(index.row()));
    case ChangedRole:
        return m_results->rowFlags(index.row()).changed;
    // failedCells has one bit per column, so only columns 0 to 31 can be marked and the shift
    // never exceeds 31. For example, failedCells 0b101 marks columns 0 and 2.
    case FailedCellRole:
        return index.column() < 32 &&
               (m_results->rowFlags(index.row()).failedCells & (1u << index.column())) != 0;
    case Qt::ToolTipRole: {
        const QString tip = m_results->rowTip(index.row());
        // An empty tip becomes an invalid QVariant, so views treat the cell as having no tooltip.
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    case DensityRole: {
        // Density exists only in the table's density column. A negative value means none, and
        // values above 1 are capped: 1.4 gives 1.0, and -1 gives an empty QVariant.
        if (index.column() != m_results->densityColumn())
            return {};
        const float density = m_results->rowFlags(index.row()).density;
        return density >= 0 ? QVariant(qreal(std::min(density, 1.0f))) : QVariant();
    }
    default:
        return {};
    }
}

QVariant ReportListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Only horizontal headers exist; vertical sections report nothing.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return m_results->column(section).header;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(m_results->column(section).alignment | Qt::AlignVCenter);
    case Qt::ToolTipRole: {
        const QString tip = m_results->columnTip(section);
        return tip.isEmpty() ? QVariant() : QVariant(tip);
    }
    default:
        return {};
    }
}

Qt::ItemFlags ReportListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Cells are never editable.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void ReportListModel::setFont(const QFont &font)
{
    // The same font emits nothing. Otherwise the whole table reports a FontRole change, skipped
    // when it is empty, since index(-1, …) would be invalid.
    if (font == m_font)
        return;
    m_font = font;
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::FontRole});
}

QString ReportListModel::text(int row, int column) const
{
    if (!isValidRow(row) || column < 0 || column >= columnCount())
        return {};
    return m_results->cellText(row, column);
}

RowFlags ReportListModel::rowFlags(int row) const
{
    return isValidRow(row) ? m_results->rowFlags(row) : RowFlags{};
}

// A null change is allowed and gives a plain reset.
void ReportListModel::reset(const std::function<void()> &change)
{
    beginResetModel();
    if (change)
        change();
    endResetModel();
}

void ReportListModel::insertRows(int first, int count, const std::function<void()> &change)
{
    // With a positive count, change must be set: unlike reset, it is called without a test. It
    // must add rows first to first + count - 1.
    if (count <= 0)
        return;
    beginInsertRows({}, first, first + count - 1);
    change();
    endInsertRows();
}

void ReportListModel::removeRows(int first, int count, const std::function<void()> &change)
{
    if (count <= 0)
        return;
    beginRemoveRows({}, first, first + count - 1);
    change();
    endRemoveRows();
}

void ReportListModel::moveRow(int from, int to, const std::function<void()> &change)
{
    // Equal positions return without running change.
    if (from == to)
        return;
    // The view counts the destination before the move.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    change();
    endMoveRows();
}

void ReportListModel::rowsChanged(int first, int last)
{
    // Ranges that are invalid or reversed are ignored; valid ones report every column of the rows.
    if (!isValidRow(first) || !isValidRow(last) || last < first || columnCount() == 0)
        return;
    emit dataChanged(index(first, 0), index(last, columnCount() - 1));
}

bool ReportListModel::sort(int column, bool ascending)
{
    if (!m_results)
        return false;
    // Views save their persistent indexes on this signal, and followOrder maps them to the new
    // rows before layoutChanged. An empty order means nothing moved, so sort returns false.
    emit layoutAboutToBeChanged({}, VerticalSortHint);
    const std::vector<int> order = m_results->sort(column, ascending);
    followOrder(order);
    emit layoutChanged({}, VerticalSortHint);
    return !order.empty();
}

void ReportListModel::followOrder(const std::vector<int> &order)
{
    const int count = static_cast<int>(order.size());
    if (count == 0)
        return;
    // newPosition[old row] for the rows that moved.
    std::vector<int> newPosition(static_cast<std::size_t>(count));
    // order[i] is the old row now at position i, inverted here. For example, order {2, 0, 1} gives
    // newPosition[2] = 0, [0] = 1, [1] = 2, so a selection on old row 0 moves to row 1.
    for (int i = 0; i < count; ++i)
        newPosition[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])] = i;
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &i : before) {
        const int r = i.row();
        // Rows at or past the order's length keep their position.
        after.append(index(r < count ? newPosition[static_cast<std::size_t>(r)] : r, i.column()));
    }
    changePersistentIndexList(before, after);
}

} // namespace zumvo
