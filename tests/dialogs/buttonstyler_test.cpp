/*
 * Tests ButtonStyler together with HoverButton. An enabled styler's Attach finds push buttons at
 * any depth that have a caption and no icon, and gives each one a HoverButton child; a disabled
 * styler takes none. Pages consult ZUMVO_HOVER_BUTTONS. The fixture sends mouse events straight to
 * a push button and reads hovering and pressed from its HoverButton, and then reads the hover blue
 * or the engraved disabled caption from a grab of the drawn button.
 */
#include "dialogs/buttonstyler.h"
#include "dialogs/hoverbutton.h"
#include "dialogs/sheetpage.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace zumvo {
namespace {

TEST(ButtonStyler, TakesOnlyCaptionedPushButtons)
{
    QWidget window;
    auto *group = new QGroupBox(QStringLiteral("Group"), &window);
    auto *nested = new QPushButton(QStringLiteral("&Select File ..."), group); // any depth
    auto *plain = new QPushButton(QStringLiteral("E&xit"), &window);
    auto *empty = new QPushButton(&window);
    auto *picture = new QPushButton(QStringLiteral("Pic"), &window);
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    picture->setIcon(QIcon(pixmap));
    new QCheckBox(QStringLiteral("Check"), &window);
    new QRadioButton(QStringLiteral("Radio"), &window);
    new QToolButton(&window);

    ButtonStyler idle(false);
    idle.Attach(&window);
    // A styler made with false takes no buttons, whatever the window holds.
    EXPECT_TRUE(idle.buttons().isEmpty()) << "Qt's own styles show hover feedback already";

    ButtonStyler styler(true);
    styler.Attach(&window);
    QList<QObject *> taken;
    // Each HoverButton is a child of the push button it took, so its parent names the button that
    // was taken.
    for (const QPointer<HoverButton> &b : styler.buttons())
        taken.append(b->parent());
    EXPECT_EQ(taken.size(), 2);
    EXPECT_TRUE(taken.contains(nested));
    EXPECT_TRUE(taken.contains(plain));
    EXPECT_FALSE(taken.contains(empty));
    EXPECT_FALSE(taken.contains(picture));

    // A second styler on the same window finds every button already taken and adds none.
    ButtonStyler second(true);
    second.Attach(&window);
    EXPECT_TRUE(second.buttons().isEmpty()) << "a button is taken over once";
}

TEST(ButtonStyler, WantedOnlyWhenAskedFor)
{
    // The variable is saved and then restored at the end, because other tests in this process read
    // it.
    const QByteArray saved = qgetenv("ZUMVO_HOVER_BUTTONS");
    qunsetenv("ZUMVO_HOVER_BUTTONS");
    EXPECT_FALSE(ButtonStyler::wanted());
    qputenv("ZUMVO_HOVER_BUTTONS", "0");
    EXPECT_FALSE(ButtonStyler::wanted());
    qputenv("ZUMVO_HOVER_BUTTONS", "1");
    EXPECT_TRUE(ButtonStyler::wanted());
    if (saved.isNull())
        qunsetenv("ZUMVO_HOVER_BUTTONS");
    else
        qputenv("ZUMVO_HOVER_BUTTONS", saved);
}

class ButtonPage : public CSheetPage
{
public:
    ButtonPage() { new QPushButton(QStringLiteral("&Browse..."), this); }
    int helpContext() const override { return 4; }
};

TEST(ButtonStyler, EveryPageAttachesItsOwnOnRequest)
{
    // The variable is set only while the page is constructed and is already gone by the time the
    // page is shown; the page still gets its HoverButton, so the choice is made at construction.
    qputenv("ZUMVO_HOVER_BUTTONS", "1");
    ButtonPage page;
    qunsetenv("ZUMVO_HOVER_BUTTONS");
    ButtonPage plain;
    page.show();
    plain.show();
    EXPECT_NE(page.findChild<HoverButton *>(), nullptr);
    EXPECT_EQ(plain.findChild<HoverButton *>(), nullptr);
}

struct ButtonFixture
{
    QWidget window;
    QPushButton *button = new QPushButton(QStringLiteral("Refresh"), &window);
    ButtonStyler styler{true};
    HoverButton *hover = nullptr;

    ButtonFixture()
    {
        button->setGeometry(10, 10, 100, 30);
        window.resize(200, 60);
        styler.Attach(&window);
        // value(0) is null when nothing was taken; every test checks or uses hover on that
        // understanding.
        hover = styler.buttons().value(0);
        window.show();
        // The window must be exposed before grab() draws the real button for the pixel counts.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void move(QPoint pos, Qt::MouseButtons buttons = Qt::NoButton)
    {
        // The buttons argument carries the left button while it is held, which is how a drag
        // differs from a plain move.
        QMouseEvent event(QEvent::MouseMove, pos, button->mapToGlobal(pos), Qt::NoButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(button, &event);
    }
    void mouse(QEvent::Type type, QPoint pos)
    {
        QMouseEvent event(type, pos, button->mapToGlobal(pos), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(button, &event);
    }
    // Pixels of the caption's hover blue in the drawn button.
    int bluePixels() const
    {
        const QImage image = button->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixelColor(x, y) == QColor(0, 0, 255) ? 1 : 0;
        return count;
    }
};

TEST(HoverButton, CaptionTurnsBlueWhileHovering)
{
    ButtonFixture f;
    ASSERT_NE(f.hover, nullptr);
    EXPECT_EQ(f.bluePixels(), 0);
    f.move(QPoint(50, 15));
    EXPECT_TRUE(f.hover->hovering());
    EXPECT_GT(f.bluePixels(), 5);
    // Positions are in button coordinates, so x = 150 lies outside a button 100 wide.
    f.move(QPoint(150, 15));
    EXPECT_FALSE(f.hover->hovering());
    EXPECT_EQ(f.bluePixels(), 0);
    f.move(QPoint(50, 15));
    // The last move was inside the button, yet a Leave event on its own still has to end hovering.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(f.button, &leave);
    EXPECT_FALSE(f.hover->hovering()) << "leaving the button ends hovering too";
}

TEST(HoverButton, PushedLookFollowsThePointerWhileHeld)
{
    ButtonFixture f;
    QSignalSpy clicked(f.button, &QPushButton::clicked);
    f.move(QPoint(50, 15));
    f.mouse(QEvent::MouseButtonPress, QPoint(50, 15));
    EXPECT_TRUE(f.button->isDown());
    EXPECT_TRUE(f.hover->pressed());
    // Holding the button and moving off it lifts the push button and clears pressed; moving back
    // presses both again.
    f.move(QPoint(150, 15), Qt::LeftButton);
    EXPECT_FALSE(f.button->isDown()) << "dragged off";
    EXPECT_FALSE(f.hover->pressed());
    f.move(QPoint(60, 15), Qt::LeftButton);
    EXPECT_TRUE(f.button->isDown()) << "dragged back";
    EXPECT_TRUE(f.hover->pressed());
    f.mouse(QEvent::MouseButtonRelease, QPoint(60, 15));
    EXPECT_FALSE(f.button->isDown());
    // Dragging off and back still gives exactly one click on release.
    EXPECT_EQ(clicked.count(), 1) << "the button still clicks";
}

TEST(HoverButton, DisabledCaptionIsEngraved)
{
    ButtonFixture f;
    f.button->setEnabled(false);
    f.move(QPoint(50, 15));
    EXPECT_EQ(f.bluePixels(), 0) << "no hover colour when disabled";
    const QImage image = f.button->grab().toImage();
    const QColor light = f.button->palette().color(QPalette::Light);
    const QColor dark = f.button->palette().color(QPalette::Dark);
    int lightInside = 0;
    int darkInside = 0;
    // Inside the edges: only the caption's two passes draw there.
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() - 4; ++x) {
            lightInside += image.pixelColor(x, y) == light ? 1 : 0;
            darkInside += image.pixelColor(x, y) == dark ? 1 : 0;
        }
    // Both the light pass and the dark pass must appear inside the edges for the caption to read
    // as engraved.
    EXPECT_GT(lightInside, 2);
    EXPECT_GT(darkInside, 2);
}

} // namespace
} // namespace zumvo
