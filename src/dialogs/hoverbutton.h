#pragma once

#include <QObject>

class QPushButton;

namespace zumvo {

// Draws a push button itself and highlights it under the pointer: a blue bold caption while
// hovering, the pushed look following the pointer while the left button is held on it, and
// an engraved caption when disabled. Attached to an existing button (it lives as the
// button's child); the button keeps its own clicks and keys.
class HoverButton : public QObject
{
    Q_OBJECT
public:
    explicit HoverButton(QPushButton *button);

    bool hovering() const { return m_hovering; }
    bool pressed() const { return m_pressed; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void paint();
    void pointerMoved(bool inside, bool leftButtonDown);
    void reset();

    QPushButton *m_button;
    bool m_hovering = false;
    bool m_pressed = false;
};

} // namespace zumvo
