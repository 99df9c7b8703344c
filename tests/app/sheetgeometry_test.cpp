/*
 * Tests the main sheet's geometry helpers: the saved window rectangle's text form and parsing,
 * when a saved rectangle is reused on a desktop, the right-to-left placing of the sheet's buttons,
 * and the inside size left within a frame.
 */
#include "app/sheetgeometry.h"

#include <gtest/gtest.h>

using namespace zumvo;

TEST(SheetGeometry, WindowRectTextRoundTrip)
{
    const QRect r(QPoint(10, 20), QSize(640, 480));
    // The text holds left, top and the exclusive right and bottom: 10+640 and 20+480.
    EXPECT_EQ(formatWindowRect(r), "10,20,650,500");
    EXPECT_EQ(parseWindowRect("10,20,650,500"), r);
    // Right and bottom become 0, so the width is 0-(-5)=5 and the height 0-7=-7.
    EXPECT_EQ(parseWindowRect("-5,7"), QRect(QPoint(-5, 7), QSize(5, -7))) << "missing are 0";
    EXPECT_EQ(parseWindowRect("garbage"), QRect(QPoint(0, 0), QSize(0, 0)));
}

TEST(SheetGeometry, OffDesktopRuleTable)
{
    const QRect desktop(0, 0, 1920, 1080);
    const QSize current(700, 500);
    const QRect atOne(QPoint(1, 1), current);
    struct Case
    {
        const char *saved;
        QRect expected;
    };
    // A saved left or top may lie up to 20 pixels off the desktop (-20, or 1920-20 and 1080-20 at
    // the far side); one pixel more falls back to (1, 1) at the current size.
    const Case cases[] = {
        {"100,100,900,700", QRect(QPoint(100, 100), QSize(800, 600))},
        {"-20,-20,600,400", QRect(QPoint(-20, -20), QSize(620, 420))},
        {"-21,100,600,400", atOne},
        {"100,-21,600,400", atOne},
        {"1900,100,2500,400", QRect(QPoint(1900, 100), QSize(600, 300))},
        {"1901,100,2500,400", atOne},
        {"100,1061,600,1400", atOne},
        {"100,100", QRect(QPoint(100, 100), current)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.saved);
        EXPECT_EQ(restoredWindowRect(c.saved, desktop, current), c.expected);
    }
}

TEST(SheetGeometry, ButtonsRightToLeftUnderTheTabs)
{
    const std::array<QRect, 3> templates{QRect(500, 400, 75, 23), QRect(420, 400, 75, 23),
                                         QRect(340, 400, 75, 23)};
    const auto placed = layoutSheetButtons(templates, 600);
    // The first button's right edge is 580, 20 short of 600, and each next one sits 73 pixels
    // further left: 65 wide plus an 8-pixel gap.
    EXPECT_EQ(placed[0], QRect(515, 397, 65, 23));
    EXPECT_EQ(placed[1], QRect(442, 397, 65, 23));
    EXPECT_EQ(placed[2], QRect(369, 397, 65, 23));
}

TEST(SheetGeometry, InsideSizeLeavesRoomForTheFrame)
{
    EXPECT_EQ(insideSizeForFrame(QSize(700, 500), QSize(0, 0)), QSize(700, 500)) << "no frame";
    EXPECT_EQ(insideSizeForFrame(QSize(700, 500), QSize(8, 28)), QSize(692, 472));
    // The frame is larger than the size, so each side is held at 1.
    EXPECT_EQ(insideSizeForFrame(QSize(5, 5), QSize(8, 28)), QSize(1, 1));
}
