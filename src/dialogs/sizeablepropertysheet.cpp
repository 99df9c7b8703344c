/*
 * Builds a resizable dialog from a tab control and a row of three push buttons, and moves every
 * control that has a registered id as the dialog's size changes. OnInitDialog must run after the
 * pages are added. It sizes the tabs to the largest page, lays the buttons out under them, sets
 * the minimum size and stores the starting width and height. After that, resizeEvent turns each
 * size change into a delta, and layoutPass passes that delta, control by control, to
 * applyLayoutRule. An application-wide event filter answers tool-tip events for widgets inside the
 * sheet, and paintEvent draws the title text in the button row.
 */
#include "dialogs/sizeablepropertysheet.h"

#include "dialogs/dialogtemplate.h"
#include "dialogs/sheetlayout.h"
#include "texts/texts.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabWidget>
#include <QToolTip>

#include <algorithm>

namespace zumvo {
namespace {
// Registered id of the tab control, so the layout rules and the tool-tip lookup treat it like any
// other control.
constexpr unsigned kTabControlId = 12320;
constexpr int kMargin = 6;

// The tab control, able to tell how much its tabs and frame add around a page.
class SheetTabs : public QTabWidget
{
public:
    using QTabWidget::QTabWidget;
    // Measures the tab bar and frame: the style lays out a 1000 x 1000 widget, and the contents
    // rectangle is subtracted from it. For example, contents of 996 x 970 give 4 x 30, which
    // OnInitDialog adds to the page size.
    QSize chrome() const
    {
        QStyleOptionTabWidgetFrame option;
        initStyleOption(&option);
        const QRect all(0, 0, 1000, 1000);
        option.rect = all;
        const QRect contents =
            style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this);
        return all.size() - contents.size();
    }
};
} // namespace

CSizeablePropertySheet::CSizeablePropertySheet(const QString &caption, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(caption);
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    m_tabs = new SheetTabs(this);
    m_tabs->setObjectName(QStringLiteral("sheetTabs"));
    setControlId(m_tabs, kTabControlId, WindowKind::TabControl);
    // The buttons are created in OK, Cancel, Help order, which is the right-to-left order
    // OnInitDialog places them in. Auto-default is off, so a button does not become the default
    // just by taking focus.
    for (unsigned id : {kOkButton, kCancelButton, kHelpButton}) {
        auto *b = new QPushButton(this);
        b->setAutoDefault(false);
        b->setObjectName(QStringLiteral("sheetButton%1").arg(id));
        setControlId(b, id, WindowKind::PushButton);
        m_buttons.push_back(b);
    }
    SetTitleFont(QStringLiteral("Arial"), 24, QFont::Bold, true, false);
    // As in any tabbed window: Ctrl+Tab and Ctrl+PageDown show the next page, Ctrl+Shift+Tab
    // and Ctrl+PageUp the one before, wherever the focus is (a list or an edit box would
    // otherwise take the keys for itself). The tab control's change runs the usual leaving
    // of the page.
    const auto pageKey = [this](QKeyCombination key, int step) {
        auto *shortcut = new QShortcut(QKeySequence(key), this);
        connect(shortcut, &QShortcut::activated, this, [this, step] {
            // With fewer than two pages there is nothing to switch to. Adding count before the
            // modulo wraps backwards: on page 0 of 3, a step of -1 gives (0 - 1 + 3) % 3 = 2, the
            // last page.
            if (const int count = m_tabs->count(); count > 1)
                m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + count) % count);
        });
    };
    pageKey(Qt::CTRL | Qt::Key_Tab, 1);
    pageKey(Qt::CTRL | Qt::Key_PageDown, 1);
    pageKey(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab, -1);
    pageKey(Qt::CTRL | Qt::Key_PageUp, -1);
    // Every widget's events now pass through eventFilter, which acts only on tool-tip events
    // inside this sheet; the destructor removes the filter.
    qApp->installEventFilter(this);
}

CSizeablePropertySheet::~CSizeablePropertySheet()
{
    qApp->removeEventFilter(this);
}

void CSizeablePropertySheet::addPage(QWidget *page, const QString &title)
{
    m_tabs->addTab(page, title);
}

QPushButton *CSizeablePropertySheet::sheetButton(unsigned id) const
{
    for (QPushButton *b : m_buttons)
        if (controlId(b) == id)
            return b;
    return nullptr;
}

void CSizeablePropertySheet::SetTitleText(const QString &text)
{
    m_titleText = text;
    update();
}

void CSizeablePropertySheet::SetTitleFont(const QString &face, int height, int weight, bool italic,
                                          bool underline)
{
    m_titleFont = QFont(face);
    m_titleFont.setPixelSize(height);
    m_titleFont.setWeight(static_cast<QFont::Weight>(weight));
    m_titleFont.setItalic(italic);
    m_titleFont.setUnderline(underline);
}

void CSizeablePropertySheet::OnInitDialog()
{
    // The tab control fits the largest page; the buttons sit in a row under it.
    QSize pageSize;
    for (int i = 0; i < m_tabs->count(); ++i) {
        const QWidget *page = m_tabs->widget(i);
        // A page may carry its designed size in a templateSize property; if it has none, or it is
        // invalid, the size hint is used. expandedTo treats width and height separately, so pages
        // of 300 x 200 and 250 x 240 give 300 x 240.
        QSize s = page->property("templateSize").toSize();
        if (!s.isValid())
            s = page->sizeHint();
        pageSize = pageSize.expandedTo(s);
    }
    const QSize tabSize = pageSize + static_cast<SheetTabs *>(m_tabs)->chrome();
    m_tabs->setGeometry(kMargin, kMargin, tabSize.width(), tabSize.height());

    const DialogUnits units = DialogUnits::forFont(font());
    // The button size is 50 x 14 dialog units in the dialog's font, so the buttons grow with the
    // font.
    const QRect button = units.toPixels(0, 0, 50, 14);
    // Buttons are placed right to left from the tab control's right edge. With tabs of 304 x 270
    // and buttons of 75 x 23, x starts at 310: OK lands at 235, Cancel at 154 and Help at 73, all
    // at y = 282.
    int x = kMargin + tabSize.width();
    const int y = kMargin + tabSize.height() + kMargin;
    for (QPushButton *b : m_buttons) {
        x -= button.width();
        b->setGeometry(x, y, button.width(), button.height());
        x -= kMargin;
    }
    // The width adds a margin on both sides; the height adds the button, a bottom margin and 8
    // more pixels. The example above gives 316 x 319.
    const QSize sheetSize(tabSize.width() + 2 * kMargin, y + button.height() + kMargin + 8);
    resize(sheetSize);
    // The starting size is the smallest one: Qt enforces a minimum at once, so a minimum
    // above the starting size would grow the sheet before anyone dragged it.
    setMinimumSize(sheetSize);
    // Storing the size marks the sheet as initialized and gives resizeEvent its baseline.
    m_previousWidth = width();
    m_previousHeight = height();
}

void CSizeablePropertySheet::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    const int cx = width();
    const int cy = height();
    // No layout runs before OnInitDialog has stored a positive baseline, and a zero or negative
    // size leaves the baseline unchanged.
    if (cx <= 0 || cy <= 0 || m_previousWidth <= 0 || m_previousHeight <= 0)
        return;
    // Only the change since the last event is applied: growing from 316 to 400 wide gives dx = 84
    // and dy = 0, and the baseline then becomes 400 x 319.
    layoutPass(cx - m_previousWidth, cy - m_previousHeight);
    m_previousWidth = cx;
    m_previousHeight = cy;
}

void CSizeablePropertySheet::layoutPass(int dx, int dy)
{
    if (dx == 0 && dy == 0)
        return;
    // findChildren is recursive, so controls on every page are visited, hidden pages included.
    const auto windows = findChildren<QWidget *>();
    for (QWidget *w : windows) {
        const unsigned id = controlId(w);
        if (id == 0 || !w->parentWidget())
            continue;
        const QRect g = w->geometry();
        // FixedControlIds is read on every pass, so ids a derived sheet appends after construction
        // still take effect.
        const WindowRect r = applyLayoutRule(
            id, windowKind(w), {g.left(), g.top(), g.width(), g.height()}, dx, dy, FixedControlIds);
        const QRect ng(r.left, r.top, r.width, r.height);
        if (ng != g) {
            w->setGeometry(ng);
            // The parent repaints the area the control left.
            w->parentWidget()->update();
        }
    }
}

void CSizeablePropertySheet::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    const QPushButton *ok = sheetButton(kOkButton);
    if (m_titleText.isEmpty() || !ok)
        return;
    const QRect okRect = ok->geometry();
    // The text box runs from the tab control's left edge to the OK button's left edge, over the OK
    // button's height.
    const QRect r(QPoint(m_tabs->geometry().left(), okRect.top()),
                  QPoint(okRect.left(), okRect.bottom()));
    QPainter p(this);
    p.setFont(m_titleFont);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    p.setPen(palette().color(QPalette::ButtonText));
    // The text is drawn twice: first one pixel down and to the right in the button-text colour as
    // a shadow, then in the light colour on top.
    p.drawText(r.translated(1, 1), flags, m_titleText);
    p.setPen(palette().color(QPalette::Light));
    p.drawText(r, flags, m_titleText);
}

bool CSizeablePropertySheet::toolTipText(unsigned id, QString &text) const
{
    if (id == 0)
        return false;
    // A control's tip is the string-table text numbered like its id; an empty text declines.
    text = loadStringOrEmpty(static_cast<int>(id));
    return !text.isEmpty();
}

bool CSizeablePropertySheet::toolTipsEnabled() const
{
    return true;
}

bool CSizeablePropertySheet::ownToolTip(const QWidget *control, QString &text) const
{
    if (!toolTipsEnabled() || control->toolTip().isEmpty())
        return false;
    text = control->toolTip();
    return true;
}

bool CSizeablePropertySheet::showsOwnTip(const QWidget *control)
{
    // A control that shows a tip window of its own (the report list's hover tip) gets no
    // second tip on top of it.
    const auto children = control->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return std::any_of(children.begin(), children.end(), [](const QWidget *w) {
        return w->isWindow() && w->windowType() == Qt::ToolTip && w->isVisible();
    });
}

bool CSizeablePropertySheet::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
        auto *w = static_cast<QWidget *>(watched);
        if (w == this || isAncestorOf(w)) {
            // The control under the pointer answers, or the nearest one holding it.
            QWidget *c = w;
            // Walks up from the widget under the pointer to the nearest one with an id, stopping
            // at the sheet itself, which gets no tip.
            while (c && c != this && controlId(c) == 0)
                c = c->parentWidget();
            QString text;
            const bool hasText = c && c != this && !showsOwnTip(c) &&
                                 (toolTipText(controlId(c), text) || ownToolTip(c, text));
            if (hasText) {
                QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), text, c);
            } else {
                QToolTip::hideText();
            }
            // The event is consumed even when no text is shown, so Qt's default tip never appears
            // as well; hideText clears any tip still showing.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace zumvo
