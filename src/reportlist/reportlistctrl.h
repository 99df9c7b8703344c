#pragma once

#include "reportlist/reportitemdata.h"
#include "reportlist/reportprinter.h"
#include "reportlist/reportrowdelegate.h"

#include <QIcon>
#include <QList>
#include <QTreeView>

#include <functional>
#include <optional>
#include <vector>

namespace zumvo {

class CSortHeaderCtrl;
class CTitleTip;
class ReportListModel;

// The owner-drawn report list of the result pages: a result's rows (resulttable.h) shown
// through ReportListModel, with a full-row selection bar, grid lines, a sortable header,
// column autosize, hover tips and paged printing. ReportRowDelegate paints whole rows from
// the model's roles, turning each row's flags into its icon and colours, on screen and on
// paper.
// Row and column numbers are view positions; coordinates are the viewport's.
// The code is split by concern: reportlistctrl.cpp (view and events), reportlistsort.cpp
// (sorting and autosize), reportlistpaint.cpp (painting), reportlistprint.cpp (printing).
class CReportListCtrl : public QTreeView, public CReportPrinter, private ReportPrintSource
{
    Q_OBJECT
public:
    explicit CReportListCtrl(QWidget *parent = nullptr);
    ~CReportListCtrl() override;

    // The shown result (resulttable.h; not owned, null for none). Rows, columns and their
    // headers are the result's; changes to it go through reportModel().
    void SetResults(ResultTable *results);
    ResultTable *Results() const;
    // change() changes the result's columns (and maybe its rows): the view starts again,
    // and the columns keep their widths by position until they are set.
    void ColumnsChanged(const std::function<void()> &change);

    int GetColumnCount() const;
    int GetColumnWidth(int column) const;
    void SetColumnWidth(int column, int width);
    QString GetColumnCaption(int column) const;
    Qt::Alignment GetColumnAlignment(int column) const;

    QString GetItemText(int row, int column) const;
    // What the hover tip of a cell says: its text, then the row's tip lines (Qt::ToolTipRole).
    QString GetTipText(int row, int column) const;
    int GetItemCount() const;

    // The icon of each kind of row (the delegate picks it by the row's flags).
    void SetRowIcons(const RowIcons &icons, QSize iconSize = QSize(16, 16));
    // How a row looks on screen: its icon and colours from its flags.
    RowLook GetRowLook(int row) const;

    // States (ItemState bits). Selected and focused are the view's selection and current row.
    bool SetItemState(int row, unsigned state, unsigned mask);
    unsigned GetItemState(int row, unsigned mask) const;
    std::vector<int> GetSelectedItems() const; // ascending
    int GetSelectedCount() const;
    int GetFocusedItem() const; // -1 when none
    void EnsureVisible(int row);

    // Returns the previous type; values outside 0..3 change nothing.
    int SetHighlightType(int type);
    int GetHighlightType() const { return m_highlightType; }
    void RedrawItem(int row);
    // Row under point (viewport coordinates) or -1; also the column and the cell rectangle.
    int HitTestCell(const QPoint &point, int *column = nullptr, QRect *cellRect = nullptr) const;

    // The result sorts itself by column; the selection and focus follow their rows, and the
    // header shows the sort's arrow. False, with the arrow left as it is, when nothing moved.
    bool SortByColumn(int column, bool ascending);
    // mode 0 none, 1 caption, 2 contents, 3 the larger of both; column < 0 = every column.
    void AutoSizeColumns(int column = -1, int mode = 3);

    void SetListBackColor(ColorRef color); // -1 = the system window colour
    ColorRef ListBackColor() const { return m_listBackColor; }
    void SetVerticalGrid(bool on);
    bool VerticalGrid() const { return m_verticalGrid; }
    void SetHorizontalGrid(bool on);
    bool HorizontalGrid() const { return m_horizontalGrid; }
    void SetTitleTipsEnabled(bool on);
    bool TitleTipsEnabled() const { return m_titleTipsEnabled; }

    // Printing: false keeps the list's own font for the printout, true the print font.
    void SetUseOwnFont(bool on) { m_useOwnFont = on; }
    bool UseOwnFont() const { return m_useOwnFont; }
    void SetPrintRowLines(bool on) { m_printRowLines = on; }
    bool PrintRowLines() const { return m_printRowLines; }
    void SetPrintColumnLines(bool on) { m_printColumnLines = on; }
    bool PrintColumnLines() const { return m_printColumnLines; }
    // Print dialog (printer and copies), then the job. Cancel does nothing.
    void Print();

    // The selected rows, top to bottom: cells separated by tabs, each row ending in a line feed.
    QString SelectedRowsText() const;
    // Where a popup menu asked for from the keyboard opens: at the focused row (scrolled into
    // view), in viewport coordinates; the viewport's top-left without one.
    QPoint KeyboardMenuPoint();

    CSortHeaderCtrl *GetHeaderCtrl() const { return m_header; }
    CTitleTip *GetTitleTip() const { return m_titleTip; }
    ReportListModel *reportModel() const { return m_model; }

protected:
    void drawRow(QPainter *painter, const QStyleOptionViewItem &option,
                 const QModelIndex &index) const override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // ReportPrintSource
    bool hasPrintContent() const override;
    PrintSetup printSetup(QSize device, const QString &faceName, int fontHeight) const override;
    void printBody(QPainter &painter, const PrintSetup &setup, int page) const override;

    // After autosize stretched the last column to the list's right edge, it keeps reaching
    // it as the list or the other columns change size, never narrower than it needs.
    void fillLastColumn();
    std::vector<int> columnWidths() const;
    // A row context without bounds, selection and focus.
    ReportRowContext rowContext(int clientRight, bool printing) const;
    void hideTip();
    void updateTipMetrics();
    void requestKeyboardMenu();

    ReportListModel *m_model = nullptr;
    CSortHeaderCtrl *m_header = nullptr;
    ReportRowDelegate *m_delegate = nullptr;
    CTitleTip *m_titleTip = nullptr;
    // The columns, icons and settings every row of the running paint event shares.
    mutable std::optional<ReportRowContext> m_paintContext;
    int m_lastColumnNeeds = -1; // while the last column fills the list; -1 when it does not
    bool m_sizingColumns = false;
    int m_highlightType = 0;
    ColorRef m_listBackColor = -1;
    bool m_verticalGrid = false;
    bool m_horizontalGrid = false;
    int m_lastTipItem = -1;
    int m_lastTipColumn = -1;
    bool m_titleTipsEnabled = true;
    bool m_useOwnFont = false;
    bool m_printRowLines = false;
    bool m_printColumnLines = false;
};

} // namespace zumvo
