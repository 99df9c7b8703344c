#pragma once

#include <QPixmap>
#include <QRect>
#include <QTimer>
#include <QWidget>

namespace zumvo {

// Where a window of the given size goes: centred on reference, then moved into available
// (a left edge left of it is set to its left edge, else a right edge beyond it pulls the
// window left; likewise top and bottom). When the window is larger than available, its
// top-left corner still lies inside.
QRect splashPlacement(QSize size, const QRect &reference, const QRect &available);

// The picture of the splash: bitmap 160 with the program's name, tag line and version drawn
// on it from the string table, so a language module can change them. Null when the bitmap
// cannot be loaded. Drawn at the device pixel ratio given, so it stays sharp on a 2x screen.
QPixmap splashPicture(qreal devicePixelRatio);

// A frameless, top-most picture shown while the main window comes up. It closes itself
// after the display time, or at once on a key (anywhere in the program: the splash takes no
// focus) or a left or middle click on it; a right click
// stops the timer, so it stays until the next key or click. It deletes itself on closing.
class SplashWindow : public QWidget
{
    Q_OBJECT
public:
    // parent: the window that comes up (the splash must not be blocked by its modal loop);
    // it is not centred on it.
    SplashWindow(const QPixmap &picture, int displayMilliseconds, QWidget *parent = nullptr);

    // Shows the window at its place on the primary screen and starts the timer; false,
    // showing nothing, when the picture is null.
    bool Show();

    bool timerRunning() const { return m_timer.isActive(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPixmap m_picture;
    QTimer m_timer;
};

} // namespace zumvo
