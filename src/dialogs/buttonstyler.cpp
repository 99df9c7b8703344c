/*
 * Wraps each qualifying push button of a window in a HoverButton and marks the button with a
 * property, so that no later Attach takes it twice. The styler deletes the wrappers still alive
 * when it is destroyed.
 */
#include "dialogs/buttonstyler.h"

#include "dialogs/hoverbutton.h"

#include <QPushButton>

namespace zumvo {

namespace {
constexpr char kTakenProperty[] = "zumvoHoverButton";
}

ButtonStyler::ButtonStyler()
    : ButtonStyler(wanted())
{}

ButtonStyler::ButtonStyler(bool enabled)
    : m_enabled(enabled)
{}

ButtonStyler::~ButtonStyler()
{
    // A wrapper already deleted reads as null here, and deleting null does nothing.
    for (const QPointer<HoverButton> &button : m_buttons)
        delete button.data();
}

bool ButtonStyler::wanted()
{
    // Any value other than exactly 1 leaves the styler idle.
    return qEnvironmentVariable("ZUMVO_HOVER_BUTTONS") == QLatin1String("1");
}

bool ButtonStyler::qualifies(const QWidget *widget)
{
    // QPushButton only: check boxes and radio buttons are other button classes, a group box
    // is no button at all.
    const auto *button = qobject_cast<const QPushButton *>(widget);
    return button && !button->text().isEmpty() && button->icon().isNull() &&
           !button->property(kTakenProperty).toBool();
}

void ButtonStyler::Attach(QWidget *window)
{
    if (!m_enabled || !window)
        return;
    const QList<QPushButton *> candidates = window->findChildren<QPushButton *>();
    for (QPushButton *button : candidates) {
        if (!qualifies(button))
            continue;
        button->setProperty(kTakenProperty, true);
        m_buttons.append(new HoverButton(button));
    }
}

} // namespace zumvo
