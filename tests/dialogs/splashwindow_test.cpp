/*
 * Checks the splash window: where splashPlacement puts a picture for a screen and its work area,
 * that splashPicture draws at scales 1 and 2 with the name in white, and how a SplashWindow lives.
 * A window with a null picture does not show. A shown one is frameless and stays on top, and
 * deletes itself when its display time runs out or after a key or a left or middle click. A right
 * click stops its timer until the next click. QPointer turns null when the window deletes itself,
 * which is how each wait sees it close.
 */
#include "dialogs/splashwindow.h"

#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace zumvo {
namespace {

TEST(SplashWindow, Placement)
{
    struct Case
    {
        const char *name;
        QSize size;
        QRect reference;
        QRect available;
        QRect expected;
    };
    // Example: on a free 1920 by 1080 screen x is (1920 - 520) / 2 = 700 and y is (1080 - 317) / 2
    // = 381, truncated.
    const QSize splash(520, 317);
    // The picture is centred on the reference screen, then pulled back into the work area: in the
    // right-edge case x is (1200 - 520) / 2 = 340, but 340 + 520 passes 800, so x becomes 800 -
    // 520 = 280. A picture larger than the work area goes to the work area's top-left.
    const Case cases[] = {
        {"centred on a free screen",
         splash,
         {0, 0, 1920, 1080},
         {0, 0, 1920, 1080},
         {700, 381, 520, 317}},
        {"second screen to the right",
         splash,
         {1920, 0, 1280, 1024},
         {1920, 0, 1280, 1024},
         {2300, 353, 520, 317}},
        {"a panel along the top leaves it centred",
         splash,
         {0, 0, 1280, 800},
         {0, 32, 1280, 768},
         {380, 241, 520, 317}},
        {"right edge beyond the work area pulls it left",
         splash,
         {0, 0, 1200, 700},
         {0, 0, 800, 700},
         {280, 191, 520, 317}},
        {"bottom edge beyond the work area pulls it up",
         splash,
         {0, 0, 1000, 900},
         {0, 0, 1000, 500},
         {240, 183, 520, 317}},
        {"screen smaller than the picture: top-left inside",
         splash,
         {0, 0, 400, 300},
         {0, 0, 400, 300},
         {0, 0, 520, 317}},
        {"smaller screen with panels: top-left at the work area's",
         splash,
         {0, 0, 400, 300},
         {40, 24, 360, 276},
         {40, 24, 520, 317}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(splashPlacement(c.size, c.reference, c.available), c.expected);
    }
}

TEST(SplashWindow, PictureCarriesTextsAtBothScales)
{
    const QPixmap normal = splashPicture(1.0);
    ASSERT_FALSE(normal.isNull());
    EXPECT_EQ(normal.size(), QSize(520, 317));
    const QPixmap large = splashPicture(2.0);
    EXPECT_EQ(large.size(), QSize(1040, 634)) << "drawn from the 2x picture";
    EXPECT_EQ(large.deviceIndependentSize().toSize(), QSize(520, 317));

    // The name is drawn in white over the dark picture.
    const QImage text = normal.toImage().copy(236, 92, 268, 60);
    int white = 0;
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x)
            white += text.pixelColor(x, y) == QColor(Qt::white) ? 1 : 0;
    EXPECT_GT(white, 50);
}

// A small solid picture, enough for Show to succeed without the real artwork.
QPixmap plainPicture()
{
    QPixmap picture(52, 31);
    picture.fill(Qt::darkBlue);
    return picture;
}

TEST(SplashWindow, NoPictureNoWindow)
{
    // With a null picture Show returns false and the window stays hidden.
    auto *splash = new SplashWindow(QPixmap(), 3500);
    EXPECT_FALSE(splash->Show());
    EXPECT_FALSE(splash->isVisible());
    delete splash;
}

TEST(SplashWindow, ClosesByItselfAfterTheDisplayTime)
{
    QPointer<SplashWindow> splash = new SplashWindow(plainPicture(), 50);
    ASSERT_TRUE(splash->Show());
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->size(), QSize(52, 31));
    EXPECT_TRUE(splash->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(splash->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 5000)) << "deleted itself";
}

TEST(SplashWindow, KeysAndClicksClose)
{
    struct Case
    {
        const char *name;
        std::function<void(QWidget *)> act;
    };
    const Case cases[] = {
        {"key", [](QWidget *w) { QTest::keyClick(w, Qt::Key_Space); }},
        {"key in the window coming up",
         [](QWidget *w) { QTest::keyClick(w->parentWidget(), Qt::Key_Escape); }},
        {"left click", [](QWidget *w) { QTest::mousePress(w, Qt::LeftButton); }},
        {"middle click", [](QWidget *w) { QTest::mousePress(w, Qt::MiddleButton); }},
    };
    QWidget main;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A display time of 60000 ms means only the action can close it within the two-second
        // wait.
        QPointer<SplashWindow> splash = new SplashWindow(plainPicture(), 60000, &main);
        ASSERT_TRUE(splash->Show());
        c.act(splash);
        EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 2000));
    }
}

TEST(SplashWindow, RightClickKeepsItUntilTheNextClick)
{
    // The second splash, shown for 200 ms, is the clock: once it is gone, the first would have
    // timed out at 100 ms if the right click had not stopped its timer.
    QPointer<SplashWindow> splash = new SplashWindow(plainPicture(), 100);
    ASSERT_TRUE(splash->Show());
    // Left alone, a splash shown after it for twice the time ends later than it would.
    QPointer<SplashWindow> later = new SplashWindow(plainPicture(), 200);
    ASSERT_TRUE(later->Show());
    QTest::mousePress(splash, Qt::RightButton);
    EXPECT_FALSE(splash->timerRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return later.isNull(); }, 5000));
    ASSERT_FALSE(splash.isNull());
    EXPECT_TRUE(splash->isVisible());
    QTest::mousePress(splash, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return splash.isNull(); }, 2000));
}

} // namespace
} // namespace zumvo
