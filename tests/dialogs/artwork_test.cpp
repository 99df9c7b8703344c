#include "dialogs/artwork.h"

#include <gtest/gtest.h>

namespace zumvo {
namespace {

TEST(Artwork, ListIconsAreSharpOnADoubleScreen)
{
    // The list asks its icons for 16 x 16 pixmaps; on a 2x screen it must get 32 x 32 device
    // pixels drawn for that size, not a blown-up 16.
    for (int id = 151; id <= 155; ++id) {
        SCOPED_TRACE(id);
        const QIcon icon = artworkIcon(id);
        const QPixmap normal = icon.pixmap(QSize(16, 16), 1.0);
        const QPixmap large = icon.pixmap(QSize(16, 16), 2.0);
        EXPECT_EQ(normal.size(), QSize(16, 16));
        EXPECT_EQ(large.size(), QSize(32, 32));
        EXPECT_EQ(large.toImage(),
                  QPixmap(QStringLiteral(":/icons/icon%1@2x.png").arg(id)).toImage().scaled(32, 32))
            << "the 2x drawing itself";
    }
}

TEST(Artwork, PicturesAtBothScales)
{
    struct Case
    {
        const char *name;
        QSize size;
    };
    for (const Case &c : {Case{"bitmap131", {120, 64}}, Case{"bitmap160", {520, 317}}}) {
        SCOPED_TRACE(c.name);
        const QPixmap normal = artworkPicture(QString::fromLatin1(c.name), 1.0);
        const QPixmap large = artworkPicture(QString::fromLatin1(c.name), 2.0);
        EXPECT_EQ(normal.size(), c.size);
        EXPECT_EQ(large.size(), c.size * 2);
        EXPECT_EQ(large.deviceIndependentSize().toSize(), c.size);
    }
    EXPECT_TRUE(artworkPicture(QStringLiteral("missing"), 2.0).isNull());
}

} // namespace
} // namespace zumvo
