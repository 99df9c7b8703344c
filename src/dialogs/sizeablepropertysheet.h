#pragma once

#include <QDialog>
#include <QFont>
#include <QString>

#include <vector>

class QPushButton;
class QTabWidget;

namespace zumvo {

// A modal property sheet the user can resize: on every size change each control of every
// page moves or grows by its id range and kind (see sheetlayout.h). It keeps a minimum
// size, shows a size grip, paints a title text in the button row and gives every control
// the string-table text of its id as tool tip.
class CSizeablePropertySheet : public QDialog
{
    Q_OBJECT
public:
    explicit CSizeablePropertySheet(const QString &caption, QWidget *parent = nullptr);
    ~CSizeablePropertySheet() override;

    // Ids the layout never moves; derived sheets append to it.
    std::vector<unsigned> FixedControlIds;

    void addPage(QWidget *page, const QString &title);
    QTabWidget *tabControl() const { return m_tabs; }
    // The standard buttons under the pages keep their ids; derived sheets give them their
    // texts, places and work.
    static constexpr unsigned kOkButton = 1;
    static constexpr unsigned kCancelButton = 2;
    static constexpr unsigned kHelpButton = 9;
    QPushButton *sheetButton(unsigned id) const;

    void SetTitleText(const QString &text);
    void SetTitleFont(const QString &face, int height, int weight, bool italic, bool underline);
    const QString &titleText() const { return m_titleText; }
    const QFont &titleFont() const { return m_titleFont; }

    QSize minimumDragSize() const { return minimumSize(); }

    // Sizes the sheet around its pages and starts measuring size changes from here.
    // Derived sheets call the base first.
    virtual void OnInitDialog();
    bool initialized() const { return m_previousWidth > 0; }

protected:
    // Tool-tip text of a control id; false declines (no tip).
    virtual bool toolTipText(unsigned id, QString &text) const;
    // False switches every tool tip of the sheet off, a control's own ones included.
    virtual bool toolTipsEnabled() const;

    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutPass(int dx, int dy);
    // A control without a string-table tip may carry its own (the full text of a cut path).
    bool ownToolTip(const QWidget *control, QString &text) const;
    static bool showsOwnTip(const QWidget *control);

    QTabWidget *m_tabs = nullptr;
    std::vector<QPushButton *> m_buttons;
    int m_previousWidth = -1;
    int m_previousHeight = -1;
    QFont m_titleFont;
    QString m_titleText;
};

} // namespace zumvo
