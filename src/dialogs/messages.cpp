/*
 * Shows a UserMessage in a modal box with a single Ok button, mapping its icon kind to
 * QMessageBox's icons, and sounds the platform's beep for questionBeep.
 */
#include "dialogs/messages.h"

#include <QApplication>
#include <QMessageBox>

namespace zumvo {

void showMessageBox(const UserMessage &message, QObject *near)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (message.icon) {
    case UserMessage::Icon::None:
        break;
    case UserMessage::Icon::Information:
        icon = QMessageBox::Information;
        break;
    case UserMessage::Icon::Warning:
        icon = QMessageBox::Warning;
        break;
    case UserMessage::Icon::Critical:
        icon = QMessageBox::Critical;
        break;
    }
    // When near is null or not a widget, the box gets no parent window.
    auto *widget = qobject_cast<QWidget *>(near);
    QMessageBox box(icon, message.caption, message.text, QMessageBox::Ok,
                    widget ? widget->window() : nullptr);
    box.exec();
}

void questionBeep()
{
    QApplication::beep();
}

} // namespace zumvo
