// Sorting and column autosize of the report list.
#include "reportlist/reportlistctrl.h"
#include "reportlist/reportlistmodel.h"
#include "reportlist/rowlayout.h"
#include "reportlist/sortheaderctrl.h"
#include "results/bytestext.h"

#include <QFontMetrics>
#include <QHash>
#include <QScopedValueRollback>

#include <algorithm>
#include <array>
#include <numeric>

namespace zumvo {

namespace {

// Extra room autosize gives a column beyond its widest text, so that the text rectangles of
// the row painting (inset by up to 6 pixels) still hold it.
constexpr int kContentPadding = 12;

// The pixel width of the widest text of each column first..last. A million rows cannot be
// measured cell by cell in good time, and the widest text is one of the longest: digits
// share one width, and words of nearly the same length differ little. So one walk over the
// rows keeps, per column, up to kPerLength texts of each of the kLengths longest lengths
// seen so far, and only those are measured, each distinct text once.
std::vector<int> widestTexts(const ReportListModel &model, int first, int last)
{
    constexpr qsizetype kLengths = 4;
    constexpr std::size_t kPerLength = 128;
    // byLength[k]: texts k characters shorter than the column's longest so far, as the
    // bytes the result gives. The lengths are kept apart, as every cell looks at them.
    using Kept = std::array<std::vector<std::string>, kLengths>;
    const auto count = static_cast<std::size_t>(last - first + 1);
    std::vector<qsizetype> longest(count, 0);
    std::vector<Kept> columns(count);
    const ResultTable *results = model.results();
    std::string scratch;
    for (int r = 0, rows = model.rowCount(); r < rows; ++r) {
        for (std::size_t i = 0; i < count; ++i) {
            const std::string_view cell =
                results->cellBytes(r, first + static_cast<int>(i), scratch);
            // Characters as the list shows them; ASCII cells (every number) need no text.
            const bool ascii = std::all_of(cell.begin(), cell.end(), [](char c) {
                return static_cast<unsigned char>(c) < 0x80;
            });
            const qsizetype n =
                ascii ? static_cast<qsizetype>(cell.size()) : textFromBytes(cell).size();
            const qsizetype shorter = longest[i] - n;
            if (shorter >= kLengths || n == 0)
                continue;
            Kept &kept = columns[i];
            if (shorter < 0) {
                // A new longest text: the kept lengths move down by the difference.
                for (qsizetype k = kLengths - 1; k >= 0; --k) {
                    auto &to = kept[static_cast<std::size_t>(k)];
                    to.clear();
                    if (k + shorter >= 0)
                        to.swap(kept[static_cast<std::size_t>(k + shorter)]);
                }
                longest[i] = n;
            }
            auto &bucket = kept[static_cast<std::size_t>(std::max<qsizetype>(shorter, 0))];
            // Rows share the texts of small counts: the same text again is skipped cheaply.
            if (bucket.size() < kPerLength && (bucket.empty() || bucket.back() != cell))
                bucket.emplace_back(cell);
        }
    }
    const QFontMetrics fm(model.font());
    std::vector<int> widest(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        QHash<QString, int> measured;
        for (const auto &bucket : columns[i]) {
            for (const std::string &bytes : bucket) {
                const QString text = textFromBytes(bytes);
                auto it = measured.constFind(text);
                if (it == measured.constEnd())
                    it = measured.insert(text, fm.horizontalAdvance(text));
                widest[i] = std::max(widest[i], *it);
            }
        }
    }
    return widest;
}

} // namespace

bool CReportListCtrl::SortByColumn(int column, bool ascending)
{
    if (!m_model->sort(column, ascending))
        return false;
    m_header->SetSortImage(column, ascending);
    return true;
}

void CReportListCtrl::AutoSizeColumns(int column, int mode)
{
    const int columns = GetColumnCount();
    if (mode < 1 || mode > 3 || columns == 0 || column >= columns)
        return;
    const int first = column < 0 ? 0 : column;
    const int last = column < 0 ? columns - 1 : column;
    const std::vector<int> widest =
        mode >= 2 ? widestTexts(*m_model, first, last) : std::vector<int>(columns, 0);
    const QScopedValueRollback sizing(m_sizingColumns, true);
    for (int c = first; c <= last; ++c) {
        const int caption = m_header->captionWidth(c);
        int content = 0;
        if (mode >= 2) {
            const int w = widest[static_cast<std::size_t>(c - first)];
            // An empty column shrinks to the minimum; column 0 keeps room for its icons.
            const int icons =
                (c == 0 && m_delegate->hasIcons()) ? m_delegate->iconSize().width() : 0;
            content = (w > 0 ? w + kContentPadding : 0) + icons;
        }
        int others = 0;
        for (int o = 0; o < columns; ++o)
            if (o != c)
                others += m_header->sectionSize(o);
        const bool lastColumn = c == columns - 1;
        const int width = autoSizeWidth(mode, m_header->sectionSize(c), caption, content,
                                        lastColumn, viewport()->width() - others);
        m_header->resizeSection(c, width);
        if (lastColumn)
            m_lastColumnNeeds =
                mode == 2 ? -1 : autoSizeWidth(mode, width, caption, content, false, 0);
    }
    fillLastColumn();
}

void CReportListCtrl::fillLastColumn()
{
    const int last = GetColumnCount() - 1;
    if (m_lastColumnNeeds < 0 || last < 0)
        return;
    int others = 0;
    for (int c = 0; c < last; ++c)
        others += m_header->sectionSize(c);
    const QScopedValueRollback sizing(m_sizingColumns, true);
    m_header->resizeSection(last, std::max(m_lastColumnNeeds, viewport()->width() - others));
}

} // namespace zumvo
