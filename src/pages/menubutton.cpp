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

QPoint MenuButtonPlace::menuPoint() const
{
    if (m_fromKeyboard)
        return m_button->mapToGlobal(QPoint(0, m_button->height()));
    return QCursor::pos();
}

bool MenuButtonPlace::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_button) {
        switch (event->type()) {
        case QEvent::Shortcut:
        case QEvent::KeyPress:
            m_fromKeyboard = true;
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            m_fromKeyboard = false;
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace zumvo
