#pragma once

#include <QList>
#include <QPointer>

class QWidget;

namespace zumvo {

class HoverButton;

// Replaces the captioned push buttons of a window by hover buttons. Qt's styles on Linux
// already show hover feedback, so the styler stays idle unless ZUMVO_HOVER_BUTTONS=1 asks
// for the drawn buttons.
class ButtonStyler
{
public:
    ButtonStyler();
    explicit ButtonStyler(bool enabled);
    ~ButtonStyler();
    ButtonStyler(const ButtonStyler &) = delete;
    ButtonStyler &operator=(const ButtonStyler &) = delete;

    // ZUMVO_HOVER_BUTTONS is set to 1.
    static bool wanted();
    // A push button with a caption, no picture, not yet taken over by a styler.
    static bool qualifies(const QWidget *widget);

    // Takes over every qualifying button among window's descendants, at every depth.
    void Attach(QWidget *window);
    const QList<QPointer<HoverButton>> &buttons() const { return m_buttons; }

private:
    bool m_enabled;
    QList<QPointer<HoverButton>> m_buttons; // owned; a button deleted earlier takes its own
};

} // namespace zumvo
