// Sorting and column autosize of the report list.
#include "reportlist/reportlistctrl.h"
#include "reportlist/reportlistmodel.h"
#include "reportlist/rowlayout.h"
#include "reportlist/sortheaderctrl.h"
#include "results/reportsort.h"

#include <QHash>

#include <algorithm>
#include <numeric>

namespace zumvo {

namespace {

// Extra room autosize gives a column beyond its widest text, so that the text rectangles of
// the row painting (inset by up to 6 pixels) still hold it.
constexpr int kContentPadding = 12;

// The texts of column in rows low..high (nullptr where a row has no such cell), and the
// rows' numbers in order.
std::vector<const QString *> columnTexts(const ReportListModel &model, int column, int low,
                                         int high, std::vector<int> &order)
{
    std::vector<const QString *> texts;
    texts.reserve(static_cast<std::size_t>(high - low + 1));
    for (int r = low; r <= high; ++r) {
        const QStringList &cells = model.row(r).texts;
        texts.push_back(column < cells.size() ? &cells[column] : nullptr);
    }
    order.resize(texts.size());
    std::iota(order.begin(), order.end(), low);
    return texts;
}

} // namespace

bool CReportListCtrl::SortTextItems(int column, bool ascending, bool caseSensitive, int low,
                                    int high)
{
    return sortRows(column, ascending, low, high,
                    [&](const std::vector<const QString *> &texts, std::vector<int> &order) {
                        reportTextSort(texts, order, ascending, caseSensitive);
                    });
}

bool CReportListCtrl::SortNumericItems(int column, bool ascending, int low, int high)
{
    return sortRows(column, ascending, low, high,
                    [&](const std::vector<const QString *> &texts, std::vector<int> &order) {
                        reportNumberSort(texts, order, ascending);
                    });
}

bool CReportListCtrl::sortRows(int column, bool ascending, int low, int high, const RowSort &sort)
{
    const int count = GetItemCount();
    if (column < 0 || column >= GetColumnCount())
        return false;
    if (high == -1)
        high = count - 1;
    if (low < 0 || high >= count || high <= low)
        return false;
    std::vector<int> order;
    sort(columnTexts(*m_model, column, low, high, order), order);
    m_model->permuteRows(low, order);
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
    const QFontMetrics fm(m_model->font());
    for (int c = first; c <= last; ++c) {
        const int caption = m_header->captionWidth(c);
        int content = 0;
        if (mode >= 2) {
            // Cells repeat a lot ("1 (5 ch)"): measure each distinct text once.
            QHash<QString, int> measured;
            int widest = 0;
            for (int r = 0, n = GetItemCount(); r < n; ++r) {
                const QStringList &texts = m_model->row(r).texts;
                if (c >= texts.size() || texts[c].isEmpty())
                    continue;
                auto it = measured.constFind(texts[c]);
                if (it == measured.constEnd())
                    it = measured.insert(texts[c], fm.horizontalAdvance(texts[c]));
                widest = std::max(widest, *it);
            }
            // An empty column shrinks to the minimum; column 0 keeps room for its icons.
            const int icons =
                (c == 0 && !m_model->icons().isEmpty()) ? m_model->iconSize().width() : 0;
            content = (widest > 0 ? widest + kContentPadding : 0) + icons;
        }
        int others = 0;
        for (int o = 0; o < columns; ++o)
            if (o != c)
                others += m_header->sectionSize(o);
        const int width = autoSizeWidth(mode, m_header->sectionSize(c), caption, content,
                                        c == columns - 1, viewport()->width() - others);
        m_header->resizeSection(c, width);
    }
}

} // namespace zumvo
