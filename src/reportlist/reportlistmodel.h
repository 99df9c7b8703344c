#pragma once

#include "reportlist/reportitemdata.h"

#include <QAbstractTableModel>
#include <QFont>
#include <QIcon>
#include <QList>
#include <QStringList>

#include <functional>
#include <vector>

namespace zumvo {

// Rows and columns of a report list. Each row holds its cell texts, icon index, colour record
// and state bits (selection and focus live in the view's selection model). Painting, printing
// and tips read a cell through its roles: the text, the row's text and back colours (none for
// the default colour), column 0's icon from the list's small icons, and the list's font.
class ReportListModel final : public QAbstractTableModel
{
    Q_OBJECT
public:
    struct Row
    {
        QStringList texts; // one per column; missing ones are empty
        int image = -1;
        ReportItemData data;
        unsigned state = 0;   // ItemState bits other than selected and focused
        bool changed = false; // its file changed since the row was filled; drawn in italics
        float density = -1;   // 0 to 1: the bar of the density column; negative: no bar
    };
    struct Column
    {
        QString caption;
        Qt::Alignment alignment = Qt::AlignLeft;
    };

    // Every cell text of a row at once (a QStringList; missing cells are empty), for painting
    // a whole row with one look-up.
    static constexpr int RowTextsRole = Qt::UserRole + 1;
    // Whether the row's file changed since the row was filled (a bool).
    static constexpr int ChangedRole = Qt::UserRole + 2;
    // The length of a cell's bar as a share of the cell, 0 to 1 (a qreal), for the cells of
    // the density column; invalid elsewhere, and everywhere when no column has bars.
    static constexpr int DensityRole = Qt::UserRole + 3;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    // The small icons rows refer to by index; an empty list means rows have no icons.
    void setImageList(const QList<QIcon> &icons, QSize iconSize);
    const QList<QIcon> &icons() const { return m_icons; }
    QSize iconSize() const { return m_iconSize; }
    // The font the cells show in.
    void setFont(const QFont &font);
    const QFont &font() const { return m_font; }
    // The column whose cells draw their row's density bar; -1 for none.
    void setDensityColumn(int column);
    int densityColumn() const { return m_densityColumn; }

    int insertColumnAt(int column, const QString &caption, Qt::Alignment alignment);
    bool removeColumnAt(int column);
    void removeAllColumns();
    const Column &column(int c) const { return m_columns[static_cast<std::size_t>(c)]; }

    // Inserts before position (clamped to 0..rowCount); returns the new row's position.
    int insertRowAt(int position, Row row);
    // Appends many rows as one insertion: a refill of 100,000 rows tells the view once.
    // Returns the position of the first appended row.
    int appendRows(std::vector<Row> rows);
    bool removeRowAt(int row);
    void removeAllRows();
    bool isValidRow(int row) const { return row >= 0 && row < rowCount(); }
    const Row &row(int r) const { return m_rows[static_cast<std::size_t>(r)]; }
    QString text(int row, int column) const;
    bool setText(int row, int column, const QString &text);
    // Every text of the rows first to last, taken from texts(row); one change notice for them
    // all, so rows that fill in batches cost one repaint.
    void setRowTexts(int first, int last, const std::function<QStringList(int)> &texts);
    bool setItemData(int row, const ReportItemData &data);
    bool setImage(int row, int image);
    bool setState(int row, unsigned state, unsigned mask);
    bool setChanged(int row, bool changed);
    // Takes the mark off every row.
    void clearChanged();

    // Puts rows low..high in the given order (order[i] = the row that goes to low + i), as one
    // layout change: persistent indexes, and so the selection and focus, follow their rows.
    void permuteRows(int low, const std::vector<int> &order);

private:
    void allCellsChanged(const QList<int> &roles);

    std::vector<Row> m_rows;
    QList<QIcon> m_icons;
    QSize m_iconSize;
    QFont m_font;
    int m_densityColumn = -1;
    std::vector<Column> m_columns;
};

} // namespace zumvo
