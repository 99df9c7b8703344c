/*
 * Makes the splash picture by writing three string-table lines onto the artwork, then shows it as
 * a frameless tool window. The window is centred on the primary screen but kept inside its
 * available area. splashPicture produces the pixmap that the window paints unchanged. Show sizes
 * and places the window, starts its single-shot timer and installs an application-wide key filter.
 * The window closes when the timer fires, on any key press, or on a left or middle click, and
 * closing deletes it.
 */
#include "dialogs/splashwindow.h"

#include "dialogs/artwork.h"
#include "reports/reporttitle.h"
#include "texts/texts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace zumvo {

namespace {

// The text block right of the artwork, in the picture's 520 x 317 coordinates.
constexpr int kTextLeft = 236;
constexpr int kTextWidth = 268;

void drawText(QPainter &painter, int top, int pixelSize, bool bold, QColor color,
              const QString &text)
{
    QFont font = painter.font();
    font.setBold(bold);
    // A translated text may be longer: it gets smaller rather than cut off.
    for (;; --pixelSize) {
        font.setPixelSize(pixelSize);
        if (pixelSize <= 8 || QFontMetrics(font).horizontalAdvance(text) <= kTextWidth)
            break;
    }
    painter.setFont(font);
    painter.setPen(color);
    // The box is twice the pixel size tall, enough for one line at that size.
    painter.drawText(QRect(kTextLeft, top, kTextWidth, pixelSize * 2),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

} // namespace

QRect splashPlacement(QSize size, const QRect &reference, const QRect &available)
{
    // Centring uses integer division: a 520 x 317 window on a 1920 x 1080 screen gets left 700 and
    // top 381.
    int left = reference.x() + (reference.width() - size.width()) / 2;
    int top = reference.y() + (reference.height() - size.height()) / 2;
    const int availableRight = available.x() + available.width();
    const int availableBottom = available.y() + available.height();
    // The near edge wins. A window 520 wide in an available area 400 wide at x 0 centres to -60,
    // which is moved to 0, and the right-edge check is skipped.
    if (left < available.x())
        left = available.x();
    else if (left + size.width() > availableRight)
        left = availableRight - size.width();
    if (top < available.y())
        top = available.y();
    else if (top + size.height() > availableBottom)
        top = availableBottom - size.height();
    return QRect(QPoint(left, top), size);
}

QPixmap splashPicture(qreal devicePixelRatio)
{
    const QPixmap art = artworkPicture(QStringLiteral("bitmap160"), devicePixelRatio);
    if (art.isNull())
        return {};
    // The picture is converted to a premultiplied ARGB image for QPainter. Its device pixel ratio
    // is kept, so text coordinates stay in the picture's logical units.
    QImage image = art.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(art.devicePixelRatio());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Each line gives its top edge, starting pixel size, weight and colour; the third line appends
    // the version text after a space.
    drawText(painter, 92, 52, true, Qt::white, loadString(21140));
    drawText(painter, 160, 17, false, QColor(0xDC, 0xEC, 0xFA), loadString(21141));
    drawText(painter, 250, 13, false, QColor(0xB8, 0xD4, 0xEE),
             loadString(155) + QLatin1Char(' ') + fileVersionText());
    painter.end();
    return QPixmap::fromImage(image);
}

SplashWindow::SplashWindow(const QPixmap &picture, int displayMilliseconds, QWidget *parent)
    // A tool window: no task-bar entry. Not Qt::SplashScreen, whose show() runs the event
    // loop and would hand the sheet's queued events out before the sheet is ready.
    : QWidget(parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowDoesNotAcceptFocus)
    , m_picture(picture)
{
    setObjectName(QStringLiteral("splashWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_ShowWithoutActivating);
    m_timer.setSingleShot(true);
    m_timer.setInterval(displayMilliseconds);
    connect(&m_timer, &QTimer::timeout, this, &QWidget::close);
}

bool SplashWindow::Show()
{
    if (m_picture.isNull())
        return false;
    // The window takes the picture's logical size, so a 2x picture is not shown twice as large.
    const QSize size = m_picture.deviceIndependentSize().toSize();
    setFixedSize(size);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        setGeometry(splashPlacement(size, screen->geometry(), screen->availableGeometry()));
    show();
    raise();
    m_timer.start();
    // The splash takes no focus, so it watches the keys of the whole program.
    qApp->installEventFilter(this);
    return true;
}

void SplashWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

bool SplashWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Any key press to any widget closes the splash and is swallowed, so the main window does not
    // act on it as well.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        m_timer.stop();
        close();
        return true; // the key only dismisses the splash
    }
    return QWidget::eventFilter(watched, event);
}

void SplashWindow::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    m_timer.stop();
    if (event->button() == Qt::LeftButton || event->button() == Qt::MiddleButton)
        close();
}

} // namespace zumvo
