#pragma once

// What every result list (the Statistics words, the Compared files, ...) offers its readers:
// the list's adapter model, the reports and printing all read a result through this one
// interface, so a result is kept once, as rows of counts, and its cells are made when read.
//
//   class MyResults : public ResultTable { ... };     // rows of typed values
//   ReportListModel model; model.setResults(&mine);   // the window shows it
//   writeReport(format, pageReport(mine, ...), sink);  // a report writes it
//
// Changes to a shown result go through the model (ReportListModel::insertRows and the like),
// which tells the view.

#include <QString>
#include <QtCore/qnamespace.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zumvo {

// Which number a column's cells carry.
enum class CellKind {
    Text,     // no number (a word, a file name)
    Count,    // a count out of a total ("12 / 4674")
    Percent,  // a count's share of a total ("00.26%")
    Category, // a count of occurrences and their characters in one part of the page
};

struct ResultColumn
{
    int slot = 0;   // the column's slot (statisticcells.h): which count it shows
    QString header; // the header text, in the user's language
    Qt::Alignment alignment = Qt::AlignLeft;
    CellKind kind = CellKind::Text;
};

// A cell's number, typed: what a report writes without reading it back from the text.
struct CellNumber
{
    std::int64_t count = 0;      // occurrences (Count, Percent, Category cells)
    std::int64_t total = 0;      // what count is counted against (document words, ...)
    std::int64_t characters = 0; // Category cells: the characters of the occurrences
    double percent = 0;          // Percent cells: the share as the cell shows it
    // Compare cells also count against the words of the shown categories.
    bool hasShownTotal = false;
    std::int64_t shownTotal = 0;
    double shownPercent = 0;
};

enum class RowKind { Item, Total };

// What a row is, for the delegate to turn into an icon and colours.
struct RowFlags
{
    RowKind kind = RowKind::Item; // a total row stays below the items
    bool keyword = false;         // found in the keyword meta tag
    bool red = false;             // found there more than once, and that is to be marked
    bool changed = false;         // its file changed since it was filled
    bool dimmed = false;          // holds no counts: a cancelled run did not reach it
    float density = -1;           // 0 to 1: its bar in densityColumn(); negative: none
    // Bit c: the cell in column c is about a check the row failed (marked, not printed).
    std::uint32_t failedCells = 0;
};

class ResultTable
{
public:
    virtual ~ResultTable() = default;

    virtual int rowCount() const = 0;
    virtual int columnCount() const = 0;
    virtual ResultColumn column(int column) const = 0;
    // The tip of a column's header; empty for none.
    virtual QString columnTip(int) const { return {}; }

    // A cell as the list shows it (empty outside the table).
    virtual QString cellText(int row, int column) const = 0;
    // The same cell as the bytes it stands for (a word as the document has it); the view
    // points into scratch or into the results.
    virtual std::string_view cellBytes(int row, int column, std::string &scratch) const = 0;
    // The cell's number, for a cell that has one (an empty cell has none).
    virtual std::optional<CellNumber> cellNumber(int row, int column) const = 0;
    virtual RowFlags rowFlags(int row) const = 0;
    // Lines the row's tip adds below the cell's text (why it is marked); empty for none.
    virtual QString rowTip(int /*row*/) const { return {}; }
    // The column whose cells draw their row's density bar; -1 for none.
    virtual int densityColumn() const { return -1; }

    // Sorts the rows by the column, as the list's header click asks. Returns the new order
    // (order[i] = the row that was at order[i] before and is now at i), empty when nothing
    // moved; rows past the end of order stay where they are.
    virtual std::vector<int> sort(int column, bool ascending) = 0;
};

} // namespace zumvo
