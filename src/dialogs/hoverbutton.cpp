/*
 * An event filter that takes over painting a QPushButton and tracks the pointer over it. Mouse
 * move, press, release, leave, hide and deactivate events update two flags, hovering and pressed,
 * and repaint when the look changes; paint events are swallowed and drawn by paint() with a bevel
 * in palette colours, a focus frame and a caption whose colour follows the enabled and hover
 * state. Every event but painting passes on, so the button still emits its own clicks.
 */
#include "dialogs/hoverbutton.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>

namespace zumvo {

namespace {

// One-pixel frame: topLeft colour along the top and left, bottomRight along the others.
void drawEdge(QPainter &painter, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

// A flat frame with the same colour on all four sides.
void drawFrame(QPainter &painter, const QRect &r, const QColor &color)
{
    drawEdge(painter, r, color, color);
}

} // namespace

HoverButton::HoverButton(QPushButton *button)
    : QObject(button)
    , m_button(button)
{
    button->setMouseTracking(true); // pointer moves arrive with no mouse button held
    // The filter sees each of the button's events before the button does, which is what lets
    // paint() replace its drawing.
    button->installEventFilter(this);
    // Asks for a paint so the button shows the custom look from the start.
    button->update();
}

void HoverButton::pointerMoved(bool inside, bool leftButtonDown)
{
    // With no button held, hovering simply follows whether the pointer is inside. While the left
    // button is held, hovering is left as it is and only the pushed look follows the pointer, and
    // only for a drag that began while hovering.
    if (!leftButtonDown) {
        const bool hovering = inside;
        if (hovering != m_hovering) {
            m_hovering = hovering;
            m_button->repaint();
        }
    } else if (m_hovering && inside != m_pressed) {
        m_pressed = inside;
        // paint() reads isDown, so setting the button's down state is what changes the drawn
        // bevel.
        m_button->setDown(inside);
        m_button->repaint();
    }
}

void HoverButton::reset()
{
    // Nothing to undo, so no repaint is made.
    if (!m_hovering && !m_pressed)
        return;
    m_hovering = false;
    m_pressed = false;
    m_button->setDown(false);
    m_button->repaint();
}

bool HoverButton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_button)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        // Returning true stops QPushButton from painting over what paint() drew.
        paint();
        return true;
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        pointerMoved(m_button->rect().contains(mouse->position().toPoint()),
                     mouse->buttons() & Qt::LeftButton);
        break; // the button follows the drag too
    }
    case QEvent::MouseButtonPress: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A press only counts while hovering, matching the drag branch of pointerMoved, which
        // needs hovering too.
        if (mouse->button() == Qt::LeftButton && m_hovering)
            m_pressed = true;
        break;
    }
    case QEvent::MouseButtonRelease:
        // The release still passes on, so the button emits its clicked signal.
        m_pressed = false;
        break;
    case QEvent::Leave:
        // Qt reports leaving only when no button holds the pointer; it ends hovering.
        pointerMoved(false, false);
        break;
    case QEvent::Hide:
    case QEvent::WindowDeactivate:
        reset(); // the pointer can no longer be tracked here
        break;
    default:
        break;
    }
    return false;
}

void HoverButton::paint()
{
    QPainter painter(m_button);
    const QPalette &pal = m_button->palette();
    QRect r = m_button->rect();

    // Antialiasing smooths the rounded fill and is then switched off so the one-pixel bevel lines
    // land on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(pal.color(QPalette::Button));
    painter.drawRoundedRect(r, 1, 1);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);

    const bool pushed = m_button->isDown();
    const auto raisedEdge = [&] {
        drawEdge(painter, r, pal.color(QPalette::Light), pal.color(QPalette::Shadow));
        drawEdge(painter, r.adjusted(1, 1, -1, -1), pal.color(QPalette::Midlight),
                 pal.color(QPalette::Dark));
    };
    // With focus, the Shadow frame sits outside the bevel. Example for an 80 by 24 button: the
    // bevel starts one pixel in; the dotted rectangle is then inset two more, three pixels from
    // the edge when raised and four when pushed, because the pushed frame shrinks r once more.
    if (m_button->hasFocus()) {
        drawFrame(painter, r, pal.color(QPalette::Shadow));
        r.adjust(1, 1, -1, -1);
        if (pushed) {
            drawFrame(painter, r, pal.color(QPalette::Dark));
            r.adjust(1, 1, -1, -1);
        } else {
            raisedEdge();
        }
        r.adjust(2, 2, -2, -2);
        QPen focus(pal.color(QPalette::ButtonText), 1, Qt::DotLine);
        painter.setPen(focus);
        // A stroked rectangle is drawn one pen width larger than its QRect, so the rectangle is
        // shrunk by one to stay inside the inset area.
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    } else {
        raisedEdge();
    }

    const QString caption = m_button->text();
    if (caption.isEmpty())
        return;
    // TextShowMnemonic underlines the letter after an ampersand instead of printing the ampersand.
    const int flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
    const QRect text = m_button->rect();
    // A light copy one pixel down and right under a dark copy gives the engraved look of a
    // disabled caption.
    if (!m_button->isEnabled()) {
        painter.setPen(pal.color(QPalette::Light));
        painter.drawText(text.translated(1, 1), flags, caption);
        painter.setPen(pal.color(QPalette::Dark));
        painter.drawText(text, flags, caption);
    } else if (m_hovering) {
        // The hover colour is a fixed blue, not taken from the palette.
        painter.setPen(QColor(0, 0, 255));
        painter.drawText(text, flags, caption);
        painter.drawText(text.translated(1, 0), flags, caption); // the second pass makes it bold
    } else {
        painter.setPen(pal.color(QPalette::ButtonText));
        painter.drawText(text, flags, caption);
    }
}

} // namespace zumvo
