#include "reportlist/reportlistmodel.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace zumvo {

int ReportListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ReportListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant ReportListModel::data(const QModelIndex &index, int role) const
{
    // Painting asks for every visible cell: the checks of checkIndex, inline.
    if (index.model() != this || !isValidRow(index.row()) || index.column() < 0 ||
        index.column() >= columnCount())
        return {};
    const Row &r = row(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return text(index.row(), index.column());
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column(index.column()).alignment | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        return r.data.TextColor == DefaultColor ? QVariant()
                                                : QVariant(colorFromRef(r.data.TextColor));
    case Qt::BackgroundRole:
        return r.data.BackColor == DefaultColor ? QVariant()
                                                : QVariant(colorFromRef(r.data.BackColor));
    case Qt::DecorationRole:
        if (index.column() == 0 && r.image >= 0 && r.image < m_icons.size())
            return m_icons[r.image];
        return {};
    case Qt::FontRole:
        return m_font;
    case RowTextsRole:
        return r.texts;
    case ChangedRole:
        return r.changed;
    case DensityRole:
        if (index.column() == m_densityColumn && r.density >= 0)
            return qreal(std::min(r.density, 1.0f));
        return {};
    default:
        return {};
    }
}

void ReportListModel::setImageList(const QList<QIcon> &icons, QSize iconSize)
{
    m_icons = icons;
    m_iconSize = icons.isEmpty() ? QSize() : iconSize;
    allCellsChanged({Qt::DecorationRole});
}

void ReportListModel::setFont(const QFont &font)
{
    if (font == m_font)
        return;
    m_font = font;
    allCellsChanged({Qt::FontRole});
}

void ReportListModel::setDensityColumn(int column)
{
    if (column == m_densityColumn)
        return;
    m_densityColumn = column;
    allCellsChanged({DensityRole});
}

void ReportListModel::allCellsChanged(const QList<int> &roles)
{
    if (rowCount() > 0 && columnCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), roles);
}

QVariant ReportListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return column(section).caption;
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(column(section).alignment | Qt::AlignVCenter);
    default:
        return {};
    }
}

Qt::ItemFlags ReportListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

int ReportListModel::insertColumnAt(int c, const QString &caption, Qt::Alignment alignment)
{
    c = std::clamp(c, 0, columnCount());
    beginInsertColumns({}, c, c);
    m_columns.insert(m_columns.begin() + c, Column{caption, alignment});
    for (Row &r : m_rows)
        if (c <= r.texts.size())
            r.texts.insert(c, QString());
    endInsertColumns();
    return c;
}

bool ReportListModel::removeColumnAt(int c)
{
    if (c < 0 || c >= columnCount())
        return false;
    beginRemoveColumns({}, c, c);
    m_columns.erase(m_columns.begin() + c);
    for (Row &r : m_rows)
        if (c < r.texts.size())
            r.texts.removeAt(c);
    endRemoveColumns();
    return true;
}

void ReportListModel::removeAllColumns()
{
    beginResetModel();
    m_columns.clear();
    for (Row &r : m_rows)
        r.texts.clear();
    endResetModel();
}

int ReportListModel::insertRowAt(int position, Row row)
{
    position = std::clamp(position, 0, rowCount());
    beginInsertRows({}, position, position);
    m_rows.insert(m_rows.begin() + position, std::move(row));
    endInsertRows();
    return position;
}

int ReportListModel::appendRows(std::vector<Row> rows)
{
    const int first = rowCount();
    if (rows.empty())
        return first;
    beginInsertRows({}, first, first + static_cast<int>(rows.size()) - 1);
    m_rows.insert(m_rows.end(), std::make_move_iterator(rows.begin()),
                  std::make_move_iterator(rows.end()));
    endInsertRows();
    return first;
}

bool ReportListModel::removeRowAt(int r)
{
    if (!isValidRow(r))
        return false;
    beginRemoveRows({}, r, r);
    m_rows.erase(m_rows.begin() + r);
    endRemoveRows();
    return true;
}

void ReportListModel::removeAllRows()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

QString ReportListModel::text(int r, int c) const
{
    if (!isValidRow(r) || c < 0)
        return {};
    const QStringList &texts = row(r).texts;
    return c < texts.size() ? texts[c] : QString();
}

bool ReportListModel::setText(int r, int c, const QString &text)
{
    if (!isValidRow(r) || c < 0 || c >= columnCount())
        return false;
    QStringList &texts = m_rows[static_cast<std::size_t>(r)].texts;
    if (texts.size() <= c)
        texts.resize(c + 1);
    texts[c] = text;
    const QModelIndex i = index(r, c);
    emit dataChanged(i, i, {Qt::DisplayRole});
    return true;
}

void ReportListModel::setRowTexts(int first, int last, const std::function<QStringList(int)> &texts)
{
    if (!isValidRow(first) || !isValidRow(last) || last < first)
        return;
    for (int r = first; r <= last; ++r)
        m_rows[static_cast<std::size_t>(r)].texts = texts(r);
    if (columnCount() > 0)
        emit dataChanged(index(first, 0), index(last, columnCount() - 1), {Qt::DisplayRole});
}

bool ReportListModel::setItemData(int r, const ReportItemData &data)
{
    if (!isValidRow(r))
        return false;
    m_rows[static_cast<std::size_t>(r)].data = data;
    if (columnCount() > 0)
        emit dataChanged(index(r, 0), index(r, columnCount() - 1),
                         {Qt::ForegroundRole, Qt::BackgroundRole});
    return true;
}

bool ReportListModel::setImage(int r, int image)
{
    if (!isValidRow(r))
        return false;
    m_rows[static_cast<std::size_t>(r)].image = image;
    if (columnCount() > 0)
        emit dataChanged(index(r, 0), index(r, 0), {Qt::DecorationRole});
    return true;
}

bool ReportListModel::setState(int r, unsigned state, unsigned mask)
{
    if (!isValidRow(r))
        return false;
    unsigned &s = m_rows[static_cast<std::size_t>(r)].state;
    s = (s & ~mask) | (state & mask);
    if (columnCount() > 0)
        emit dataChanged(index(r, 0), index(r, columnCount() - 1), {Qt::UserRole});
    return true;
}

bool ReportListModel::setChanged(int r, bool changed)
{
    if (!isValidRow(r))
        return false;
    if (std::exchange(m_rows[static_cast<std::size_t>(r)].changed, changed) == changed)
        return true;
    if (columnCount() > 0)
        emit dataChanged(index(r, 0), index(r, columnCount() - 1), {ChangedRole});
    return true;
}

void ReportListModel::clearChanged()
{
    bool any = false;
    for (Row &r : m_rows)
        any = std::exchange(r.changed, false) || any;
    if (any)
        allCellsChanged({ChangedRole});
}

void ReportListModel::permuteRows(int low, const std::vector<int> &order)
{
    const int count = static_cast<int>(order.size());
    if (count == 0)
        return;
    emit layoutAboutToBeChanged({}, VerticalSortHint);
    std::vector<Row> moved;
    moved.reserve(order.size());
    for (const int from : order)
        moved.push_back(std::move(m_rows[static_cast<std::size_t>(from)]));
    std::move(moved.begin(), moved.end(), m_rows.begin() + low);

    // newPosition[old row] for the rows that moved.
    std::vector<int> newPosition(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        newPosition[static_cast<std::size_t>(order[static_cast<std::size_t>(i)] - low)] = low + i;
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &i : before) {
        const int r = i.row();
        const int to =
            (r >= low && r < low + count) ? newPosition[static_cast<std::size_t>(r - low)] : r;
        after.append(index(to, i.column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, VerticalSortHint);
}

} // namespace zumvo
