/*
 * Resizable dialog base: OnInitDialog records the starting size as the minimum, places a dotted
 * size grip and anchors it to the corner, and AddAnchor then builds one AnchorItem per control
 * from its current geometry. On each resize, layoutAnchors asks movedEdges which window edges
 * moved since the last pass and applyAnchor where each control goes, then moves them all at once.
 * m_previousGeometry and m_previousClient carry the last pass from one event to the next.
 */
#include "dialogs/resizedlg.h"

#include "dialogs/dialogtemplate.h"

#include <QPainter>
#include <QPixmap>
#include <QResizeEvent>
#include <QSizeGrip>

namespace zumvo {
namespace {

constexpr int kGripSize = 17;

// A size grip drawn as the dialog's dotted picture.
class DottedGrip : public QSizeGrip
{
public:
    explicit DottedGrip(QWidget *parent)
        : QSizeGrip(parent)
    {
        setFixedSize(kGripSize, kGripSize);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.drawPixmap(0, 0, CResizeDlg::gripPixmap(palette().color(QPalette::Button)));
    }
};

AnchorRect anchorRect(const QRect &r)
{
    // Right and bottom are exclusive: left 10 and width 20 give right 30, so right minus left
    // gives the width back when a result is turned into a QRect.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

WindowGeometry windowGeometry(const QRect &r)
{
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

} // namespace

CResizeDlg::CResizeDlg(QWidget *parent)
    : QDialog(parent)
{}

QPixmap CResizeDlg::gripPixmap(const QColor &background)
{
    QPixmap pixmap(kGripSize, kGripSize);
    pixmap.fill(background);
    QPainter p(&pixmap);
    const QPoint dots[] = {{7, 13}, {10, 13}, {13, 13}, {13, 10}, {13, 7}, {10, 10}};
    for (const QPoint &d : dots) {
        p.fillRect(d.x(), d.y(), 1, 1, QColor(0xFF, 0xFF, 0xFF));
        p.fillRect(d.x(), d.y() + 1, 1, 1, QColor(0xE6, 0xE6, 0xE6));
        p.fillRect(d.x() + 1, d.y(), 1, 1, QColor(0xCD, 0xCD, 0xCD));
        p.fillRect(d.x() + 1, d.y() + 1, 1, 1, QColor(0xB4, 0xB4, 0xB4));
    }
    return pixmap;
}

void CResizeDlg::OnInitDialog()
{
    m_initialClient = size();
    m_previousClient = size();
    m_previousGeometry = geometry();
    auto *grip = new DottedGrip(this);
    setControlId(grip, kGripId, WindowKind::StaticImage);
    // Raised above the controls placed earlier so none covers it; AnchorMove on all four edges
    // keeps it with the bottom-right corner.
    grip->move(width() - kGripSize, height() - kGripSize);
    grip->raise();
    grip->show();
    m_grip = grip;
    AddAnchor(kGripId, AnchorMove, AnchorMove, AnchorMove, AnchorMove, 0, -1.0, -1.0, -1.0, -1.0);
    applySizeLimits();
}

void CResizeDlg::applySizeLimits()
{
    setMinimumSize(m_initialClient);
    // The limits are set only here, so AllowHorizontalResize and AllowVerticalResize must be set
    // before OnInitDialog. A direction that is not allowed is held at the starting size.
    setMaximumSize(AllowHorizontalResize ? QWIDGETSIZE_MAX : m_initialClient.width(),
                   AllowVerticalResize ? QWIDGETSIZE_MAX : m_initialClient.height());
}

void CResizeDlg::AddAnchor(unsigned id, AnchorMode left, AnchorMode right, AnchorMode top,
                           AnchorMode bottom, unsigned options, double ratioX, double growX,
                           double ratioY, double growY)
{
    const QWidget *control = findControl(this, id);
    if (!control)
        return;
    // The anchor is measured against the dialog's current size, so anchors are added once the
    // controls are in place. An id that is not found adds nothing, and a repeated id replaces its
    // earlier anchor.
    AnchorItem item =
        makeAnchor(static_cast<int>(id), left, right, top, bottom, anchorRect(control->geometry()),
                   width(), height(), ratioX, growX, ratioY, growY);
    item.clipOnErase = (options & 1) != 0;
    item.repaintOnMove = (options & 2) != 0;
    for (AnchorItem &existing : m_anchors) {
        if (existing.id == item.id) {
            existing = item;
            return;
        }
    }
    m_anchors.push_back(item);
}

void CResizeDlg::AddAnchor(unsigned id, AnchorMode horizontal, AnchorMode vertical)
{
    AddAnchor(id, horizontal, horizontal, vertical, vertical, 0, -1.0, -1.0, -1.0, -1.0);
}

void CResizeDlg::moveEvent(QMoveEvent *event)
{
    QDialog::moveEvent(event);
    // A move alone moves no edge against another; the next size change is measured from here.
    if (size() == m_previousClient)
        m_previousGeometry = geometry();
}

void CResizeDlg::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // m_initialClient is invalid until OnInitDialog has run, so resizes before it lay nothing out;
    // afterLayout still runs.
    if (m_initialClient.isValid() && !m_anchors.empty())
        layoutAnchors();
    afterLayout();
}

void CResizeDlg::layoutAnchors()
{
    const QRect now = geometry();
    const int edges = movedEdges(windowGeometry(m_previousGeometry), windowGeometry(now),
                                 isMaximized() || isMinimized());
    if (edges != 0) {
        const ClientSize nowSize{width(), height()};
        const ClientSize previous{m_previousClient.width(), m_previousClient.height()};
        const ClientSize initial{m_initialClient.width(), m_initialClient.height()};
        // Work out every move first and apply them together, so the dialog repaints once.
        std::vector<std::pair<QWidget *, QRect>> moves;
        for (AnchorItem &item : m_anchors) {
            QWidget *control = findControl(this, static_cast<unsigned>(item.id));
            if (!control)
                continue; // gone: the others still move
            AnchorRect r;
            // Only controls for which applyAnchor reports a new rectangle are moved.
            if (applyAnchor(item, edges, nowSize, previous, initial,
                            anchorRect(control->geometry()), r))
                moves.emplace_back(control,
                                   QRect(r.left, r.top, r.right - r.left, r.bottom - r.top));
        }
        setUpdatesEnabled(false);
        for (const auto &[control, rect] : moves)
            control->setGeometry(rect);
        setUpdatesEnabled(true);
    }
    // Updated even when no edge moved, so the next pass compares against this one.
    m_previousGeometry = now;
    m_previousClient = size();
}

} // namespace zumvo
