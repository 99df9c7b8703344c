#pragma once

// A result of texts for the list's tests: rows of cell texts with their flags, sorted as
// the pages' results sort (column 0 as text, the others by their leading numbers).

#include "results/bytestext.h"
#include "results/reportsort.h"
#include "results/resulttable.h"

#include <QStringList>

#include <vector>

namespace zumvo {

class TextTable : public ResultTable
{
public:
    struct Row
    {
        QStringList texts;
        RowFlags flags;
    };

    void addColumn(const QString &header, Qt::Alignment alignment = Qt::AlignLeft)
    {
        columns.push_back({static_cast<int>(columns.size()), header, alignment, CellKind::Text});
    }

    int rowCount() const override { return static_cast<int>(rows.size()); }
    int columnCount() const override { return static_cast<int>(columns.size()); }
    ResultColumn column(int c) const override { return columns[static_cast<std::size_t>(c)]; }
    QString cellText(int r, int c) const override
    {
        return rows[static_cast<std::size_t>(r)].texts.value(c);
    }
    std::string_view cellBytes(int r, int c, std::string &scratch) const override
    {
        scratch = bytesFromText(cellText(r, c)).toStdString();
        return scratch;
    }
    std::optional<CellNumber> cellNumber(int, int) const override { return std::nullopt; }
    RowFlags rowFlags(int r) const override { return rows[static_cast<std::size_t>(r)].flags; }
    int densityColumn() const override { return density; }
    std::vector<int> sort(int c, bool ascending) override
    {
        if (c < 0 || c >= columnCount())
            return {};
        std::vector<int> order =
            reportSortOrder(rowCount(), c == 0, ascending, [&](int r) -> const QString & {
                return rows[static_cast<std::size_t>(r)].texts[c];
            });
        applyOrder(rows, order);
        return order;
    }

    // Pads every row to the columns, as the pages' results do.
    Row &add(const QStringList &texts, RowFlags flags = {})
    {
        Row row{texts, flags};
        while (row.texts.size() < columnCount())
            row.texts.append(QString());
        rows.push_back(std::move(row));
        return rows.back();
    }

    std::vector<ResultColumn> columns;
    std::vector<Row> rows;
    int density = -1;
};

} // namespace zumvo
