#include "dialogs/staticlink.h"

#include "dialogs/desktopopen.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>

namespace zumvo {

QString withMailtoPrefix(const QString &target)
{
    if (target.contains(QLatin1Char('@')) && target.contains(QLatin1Char('.')) &&
        !target.contains(QLatin1Char('\\')) && !target.contains(QLatin1Char('/')) &&
        !target.contains(QLatin1String("mailto:")))
        return QLatin1String("mailto:") + target;
    return target;
}

CStaticLink::CStaticLink(QLabel *label, Opener opener)
    : QObject(label)
    , m_label(label)
    , m_opener(opener ? std::move(opener)
                      : Opener([](const QString &target) { return openWithDesktop(target); }))
{
    label->installEventFilter(this);
    if (isTextLink())
        label->setCursor(Qt::PointingHandCursor);
    label->update();
}

bool CStaticLink::isTextLink() const
{
    // A label is a picture while it holds a pixmap, a picture or a movie; the alignment of
    // its text does not matter here.
    return m_label->pixmap().isNull() && m_label->picture().isNull() && !m_label->movie();
}

void CStaticLink::applyLook()
{
    if (!m_linkFont) {
        QFont font = m_label->font();
        font.setUnderline(Underline);
        m_linkFont = font;
    }
    if (m_label->font() != *m_linkFont)
        m_label->setFont(*m_linkFont);
    const QColor color = QColor::fromRgb(rgbFromRef(Visited ? VisitedColor : LinkColor));
    if (m_label->palette().color(QPalette::WindowText) != color) {
        QPalette palette = m_label->palette();
        palette.setColor(QPalette::WindowText, color);
        m_label->setPalette(palette);
    }
    m_label->setAutoFillBackground(false); // the dialog's background shows through
}

bool CStaticLink::click()
{
    if (LinkTarget.isEmpty())
        LinkTarget = m_label->text();
    LinkTarget = withMailtoPrefix(LinkTarget);
    if (!m_opener(LinkTarget)) {
        QApplication::beep();
        return false;
    }
    Visited = true;
    applyLook();
    m_label->repaint(); // at once: the About box closes right after the click
    return true;
}

bool CStaticLink::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_label)
        return false;
    switch (event->type()) {
    case QEvent::Paint:
        // Before every paint, as the colours are asked for each time: a label that has
        // become a picture meanwhile keeps its own look.
        if (isTextLink())
            applyLook();
        break;
    case QEvent::Enter:
        if (isTextLink())
            m_label->setCursor(Qt::PointingHandCursor);
        else
            m_label->unsetCursor();
        break;
    case QEvent::MouseButtonRelease: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && isTextLink() &&
            m_label->rect().contains(mouse->position().toPoint())) {
            click();
            emit clicked();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace zumvo
