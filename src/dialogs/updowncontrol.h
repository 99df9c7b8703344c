#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace zumvo {

// A pair of arrows beside a number edit (its buddy): up adds one, down takes one away,
// kept within a range. Text that is no number counts as the range's low end.
class UpDownControl : public QWidget
{
    Q_OBJECT
public:
    explicit UpDownControl(QWidget *parent = nullptr);

    void setBuddy(QLineEdit *edit) { m_buddy = edit; }
    void setRange(int minimum, int maximum);
    void step(int delta);
    QToolButton *upButton() const { return m_up; }
    QToolButton *downButton() const { return m_down; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLineEdit *m_buddy = nullptr;
    QToolButton *m_up = nullptr;
    QToolButton *m_down = nullptr;
    int m_minimum = 0;
    int m_maximum = 100;
};

} // namespace zumvo
