#pragma once

#include <QObject>
#include <QPoint>

class QAbstractButton;

namespace zumvo {

// Where a button's menu opens: at the pointer when the button was clicked with the mouse,
// dropped under the button when it was pressed from the keyboard (its mnemonic, Space or
// Enter while it has the focus), where no pointer is looked at.
class MenuButtonPlace : public QObject
{
public:
    explicit MenuButtonPlace(QAbstractButton *button);

    // The global point for the menu of the click that is being handled.
    QPoint menuPoint();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractButton *m_button;
    // A click is the mouse's only when a press of the mouse came before it: Enter reaches the
    // button as a click with no key event of its own.
    bool m_byMouse = false;
};

} // namespace zumvo
