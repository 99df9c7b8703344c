/*
 * Watches a button's events to learn whether its latest click came from the mouse, and from that
 * picks where the button's menu opens.
 */
#include "pages/menubutton.h"

#include <QAbstractButton>
#include <QCursor>
#include <QEvent>

namespace zumvo {

MenuButtonPlace::MenuButtonPlace(QAbstractButton *button)
    : QObject(button)
    , m_button(button)
{
    button->installEventFilter(this);
}

QPoint MenuButtonPlace::menuPoint()
{
    // Reset on every read: Enter clicks with no key event, so a stale mouse flag would put that
    // menu at the pointer.
    const bool byMouse = m_byMouse;
    m_byMouse = false;
    return byMouse ? QCursor::pos() : m_button->mapToGlobal(QPoint(0, m_button->height()));
}

bool MenuButtonPlace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_button) {
        switch (event->type()) {
        case QEvent::Shortcut:
        case QEvent::KeyPress:
            m_byMouse = false;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            m_byMouse = true;
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zumvo
