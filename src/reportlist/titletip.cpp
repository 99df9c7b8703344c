/*
 * A frameless tool-tip window that shows a cell's text near the pointer, laid out with the
 * tiplayout helpers. m_cellRect names the cell being shown: ShowTip relays out only when it
 * changes, and HideTip clears it. m_alpha (0..255) is the opacity level shared by ShowTip, the two
 * fade timers and applyOpacity; a single-shot timer calls HideTip after m_hideDelay milliseconds.
 */
#include "reportlist/titletip.h"

#include "reportlist/fadesupport.h"
#include "reportlist/tiplayout.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace zumvo {

CTitleTip::CTitleTip(QWidget *owner)
    : QWidget(owner, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::WindowDoesNotAcceptFocus)
    , m_canFade(windowFadingSupported())
{
    setObjectName(QStringLiteral("titleTip"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    if (m_canFade)
        setAttribute(Qt::WA_TransparentForMouseEvents);
    if (owner)
        m_font = owner->font();

    // 255 / 10 = 25 steps, so fade-in ticks every 500 / 25 = 20 ms and fade-out every 200 / 25 = 8
    // ms.
    m_fadeInTimer.setInterval(FadeInTime / (255 / FadeStep));
    m_fadeOutTimer.setInterval(FadeOutTime / (255 / FadeStep));
    m_hideTimer.setSingleShot(true);
    connect(&m_fadeInTimer, &QTimer::timeout, this, &CTitleTip::fadeInTick);
    connect(&m_fadeOutTimer, &QTimer::timeout, this, &CTitleTip::fadeOutTick);
    // Expiry of the display time takes the fading path, not the immediate one.
    connect(&m_hideTimer, &QTimer::timeout, this, [this] { HideTip(false); });
    connect(qApp, &QGuiApplication::applicationStateChanged, this,
            [this](Qt::ApplicationState state) {
                if (state != Qt::ApplicationActive)
                    HideTip(false);
            });
}

CTitleTip::~CTitleTip() = default;

void CTitleTip::SetTipFont(const QFont &font)
{
    m_font = font;
}

bool CTitleTip::ShowTip(const QRect &cellRect, const QString &text)
{
    if (cellRect.isEmpty() || text.isEmpty()) {
        HideTip(false);
        return false;
    }
    // A visible tip restarts its fade level at 0; the layout and the fade-in below run only when
    // the cell differs.
    if (isVisible()) {
        if (m_alpha == 0)
            return false;
        m_alpha = 0;
    }
    if (!QGuiApplication::focusWindow())
        return false;
    // The same cell while shown redoes nothing, and the hide timer is not restarted.
    if (cellRect != m_cellRect) {
        m_cellRect = cellRect;
        m_text = text;
        layoutAndShow();
        // Both fades stop first, so a fade-out still running cannot hide the newly laid-out tip.
        m_fadeInTimer.stop();
        m_fadeOutTimer.stop();
        m_hideTimer.start(m_hideDelay);
        // Without fading, m_alpha and the window opacity are left untouched and the tip shows at
        // once.
        if (m_canFade) {
            if (m_alpha < 255)
                m_fadeInTimer.start();
            applyOpacity();
        }
    }
    return true;
}

void CTitleTip::HideTip(bool immediately)
{
    if (isVisible()) {
        if (!m_canFade || immediately) {
            m_fadeInTimer.stop();
            m_fadeOutTimer.stop();
            m_hideTimer.stop();
            hide();
        } else {
            m_fadeInTimer.stop();
            m_fadeOutTimer.stop();
            // The fade-out starts from the current m_alpha, so a half-faded-in tip fades out from
            // that level.
            m_fadeOutTimer.start();
        }
    }
    // Cleared even when nothing is visible, so the next ShowTip for the same rectangle lays it out
    // again.
    m_cellRect = QRect();
}

void CTitleTip::layoutAndShow()
{
    m_lines = splitTipLines(m_text, m_maxLineChars);
    const QFontMetrics fm(m_font);
    m_lineHeight = fm.height();
    m_widestLine = 0;
    for (const QString &line : std::as_const(m_lines))
        m_widestLine = std::max(m_widestLine, tipLineWidth(m_font, line));
    // The client area plus the thin border.
    const QSize size = tipSize(m_widestLine, m_lineHeight, static_cast<int>(m_lines.size()),
                               MarginX, MarginY, LineSpacing) +
                       QSize(2, 2);

    const QPoint pointer = QCursor::pos();
    QScreen *screen = QGuiApplication::screenAt(pointer);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Without any screen, a very large area is used, so placeTip shifts nothing.
    const QRect desktop = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 16, 1 << 16);
    // Qt cannot tell the cursor's size; 32 x 32 is the usual arrow cell.
    const QSize cursorSize(32, 32);

    // The repaint is queued before the geometry changes and the window shows, so the new lines are
    // drawn.
    update();
    setGeometry(QRect(placeTip(pointer, cursorSize, size, desktop), size));
    show(); // a tool-tip window stays on top by itself
}

void CTitleTip::applyOpacity()
{
    if (m_canFade)
        setWindowOpacity(m_alpha / 255.0);
}

void CTitleTip::fadeInTick()
{
    if (m_alpha < 255) {
        repaint();
        // From 0 in steps of 10: ticks reach 250, then 260 is clamped to 255 and the timer stops,
        // 26 ticks in all.
        m_alpha += FadeStep;
        if (m_alpha > 254) {
            m_alpha = 255;
            m_fadeInTimer.stop();
        }
        applyOpacity();
    } else {
        m_alpha = 255;
        m_fadeInTimer.stop();
    }
}

void CTitleTip::fadeOutTick()
{
    // An already-transparent tip is hidden at once; otherwise 255 drops by 10 to 5, then -5 is
    // clamped to 0 and the window hides.
    if (m_alpha < 1) {
        m_fadeOutTimer.stop();
        m_alpha = 0;
        if (isVisible())
            hide();
        applyOpacity();
        return;
    }
    repaint();
    m_alpha -= FadeStep;
    if (m_alpha < 1) {
        m_alpha = 0;
        m_fadeOutTimer.stop();
        if (isVisible())
            hide();
    }
    applyOpacity();
}

void CTitleTip::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::Shadow));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // A 1-pixel border is drawn in the palette's shadow colour; the translation puts client
    // coordinate 0 just inside it, matching the 2-pixel size difference.
    p.translate(1, 1);
    const QSize client = size() - QSize(2, 2);
    for (const GradientBand &band : tipBackground(client.height()))
        p.fillRect(QRect(0, band.top, client.width(), band.bottom - band.top), band.color);
    p.setFont(m_font);
    p.setPen(Qt::black);
    const QFontMetrics fm(m_font);
    for (int k = 0; k < m_lines.size(); ++k) {
        // Line k starts at x = MarginX / 2 = 4 and y = 1 + k * (lineHeight + 2); the box width is
        // the widest measured line, which the rounded-up width normally fits without eliding.
        const QRect box(MarginX / 2, MarginY / 2 + k * (m_lineHeight + LineSpacing), m_widestLine,
                        m_lineHeight);
        p.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                   fm.elidedText(m_lines[k], Qt::ElideRight, box.width()));
    }
}

} // namespace zumvo
