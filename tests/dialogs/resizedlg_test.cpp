/*
 * Checks CResizeDlg on labels placed by id. OnInitDialog adds the grip's anchor, and an anchor
 * added again for the same id replaces the old one. On resize a stretched control widens by the
 * change, a deleted control is skipped, and the dialog stays at least its first size.
 */
#include "dialogs/dialogtemplate.h"
#include "dialogs/resizedlg.h"

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

using namespace zumvo;

namespace {
QWidget *control(QWidget *parent, unsigned id, const QRect &r)
{
    auto *w = new QLabel(parent);
    setControlId(w, id, WindowKind::Other);
    w->setGeometry(r);
    return w;
}
} // namespace

TEST(ResizeDlg, MovesItsAnchorsAndKeepsItsLimits)
{
    CResizeDlg dlg;
    dlg.resize(200, 100);
    QWidget *a = control(&dlg, 10, {10, 10, 40, 20});
    QWidget *b = control(&dlg, 11, {10, 40, 40, 20});
    QWidget *gone = control(&dlg, 12, {10, 70, 40, 20});
    // With vertical resizing off, the dialog's maximum height is its starting height, 100.
    dlg.AllowVerticalResize = false;
    dlg.OnInitDialog();
    dlg.AddAnchor(10, AnchorMove, AnchorNone);
    dlg.AddAnchor(11, AnchorStretch, AnchorNone);
    dlg.AddAnchor(12, AnchorMove, AnchorNone);
    dlg.AddAnchor(10, AnchorStretch, AnchorNone); // replaces the first
    EXPECT_EQ(dlg.anchors().size(), 4u);          // the grip's and three
    delete gone;                                  // skipped, the others still move
    dlg.show();
    EXPECT_EQ(dlg.minimumSize(), QSize(200, 100));
    EXPECT_EQ(dlg.maximumHeight(), 100);
    dlg.resize(260, 100);
    // Both anchors now stretch, so width 40 grows by 260 - 200 = 60 to 100.
    EXPECT_EQ(a->geometry(), QRect(10, 10, 100, 20));
    EXPECT_EQ(b->geometry(), QRect(10, 40, 100, 20));
    QWidget *grip = findControl(&dlg, CResizeDlg::kGripId);
    ASSERT_TRUE(grip);
    EXPECT_EQ(grip->geometry().bottomRight(), dlg.rect().bottomRight());
}

TEST(ResizeDlg, GripHasSixDots)
{
    // The grip picture is 17 by 17 over the given colour, with exactly six white dots.
    const QImage img = CResizeDlg::gripPixmap(QColor(0x80, 0x80, 0x80)).toImage();
    ASSERT_EQ(img.size(), QSize(17, 17));
    int white = 0;
    for (int y = 0; y < 17; ++y)
        for (int x = 0; x < 17; ++x)
            white += img.pixelColor(x, y) == QColor(0xFF, 0xFF, 0xFF);
    EXPECT_EQ(white, 6);
    EXPECT_EQ(img.pixelColor(7, 13), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(img.pixelColor(14, 14), QColor(0xB4, 0xB4, 0xB4));
    EXPECT_EQ(img.pixelColor(0, 0), QColor(0x80, 0x80, 0x80));
}
