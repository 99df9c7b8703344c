/*
 * Two auto-repeating arrow buttons step the integer in a buddy line edit up or down by one,
 * clamped to a range. The buttons split the control's height between them. They take no focus, so
 * typing stays in the edit.
 */
#include "dialogs/updowncontrol.h"

#include "dialogs/dataexchange.h"

#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace zumvo {

UpDownControl::UpDownControl(QWidget *parent)
    : QWidget(parent)
    , m_up(new QToolButton(this))
    , m_down(new QToolButton(this))
{
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    for (QToolButton *b : {m_up, m_down}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1); });
}

void UpDownControl::setRange(int minimum, int maximum)
{
    // Reversed bounds are swapped: setRange(10, 1) gives 1 to 10.
    m_minimum = std::min(minimum, maximum);
    m_maximum = std::max(minimum, maximum);
}

void UpDownControl::step(int delta)
{
    if (!m_buddy)
        return;
    const int value = parseDialogInteger(m_buddy->text()).value_or(m_minimum);
    const long long next = static_cast<long long>(value) + delta;
    // Summing in long long keeps INT_MAX + 1 from overflowing before the clamp. With a range of 0
    // to 100, "100" plus one stays 100; text that is no number, stepped down, goes from 0 to -1
    // and clamps back to 0.
    const int clamped = static_cast<int>(std::clamp<long long>(next, m_minimum, m_maximum));
    m_buddy->setText(QString::number(clamped));
}

void UpDownControl::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The up arrow gets the lower half of an odd height, the down arrow the rest: a height of 21
    // gives 10 and 11.
    const int half = height() / 2;
    m_up->setGeometry(0, 0, width(), half);
    m_down->setGeometry(0, half, width(), height() - half);
}

} // namespace zumvo
