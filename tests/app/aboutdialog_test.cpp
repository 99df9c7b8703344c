/*
 * Checks the about dialog. Each of its two link labels, when clicked, hands its target to an
 * opener the test injects and closes the box as accepted. Both picture labels hold a pixmap.
 */
#include "app/aboutdialog.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace zumvo;

namespace {

TEST(AboutDialog, EachLinkOpensItsTargetAndClosesTheBox)
{
    struct Case
    {
        const char *label;
        const char *opened;
    };
    const Case cases[] = {
        {"mailLink", "mailto:support@brellix.example"},
        {"webLink", "https://www.brellix.example/zumvo"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        QStringList opened;
        // Records each target instead of opening it and reports success, so the test sees exactly
        // what the dialog asked to open.
        AboutDialog about(nullptr, [&opened](const QString &target) {
            opened.append(target);
            return true;
        });
        about.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
        auto *label = about.findChild<QLabel *>(QString::fromLatin1(c.label));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(label, Qt::LeftButton);
        // One click must give exactly one target: a second open, or none, fails the list
        // comparison.
        EXPECT_EQ(opened, QStringList{QString::fromLatin1(c.opened)});
        EXPECT_FALSE(about.isVisible());
        EXPECT_EQ(about.result(), QDialog::Accepted);
    }
}

TEST(AboutDialog, ShowsTheProgramsArtwork)
{
    AboutDialog about;
    const auto *icon = about.findChild<QLabel *>(QStringLiteral("aboutIcon"));
    const auto *picture = about.findChild<QLabel *>(QStringLiteral("aboutPicture"));
    ASSERT_TRUE(icon && picture);
    EXPECT_FALSE(icon->pixmap().isNull());
    EXPECT_FALSE(picture->pixmap().isNull());
}

} // namespace
