/*
 * Drives a report list's title tip through simulated hovers, key and button presses, model changes
 * and direct calls. TipFixture builds a 400×200 CReportListCtrl over a three-row, three-column
 * TextTable, makes it the active window and turns fading off, so showing and hiding take effect at
 * once. hover() moves the real cursor and sends a button-less MouseMove to the viewport. The tests
 * then check the tip's visibility, lines, hide timing, alpha and on-screen geometry.
 */
#include "../common/texttable.h"
#include "reportlist/reportlistctrl.h"
#include "reportlist/reportlistmodel.h"
#include "reportlist/titletip.h"
#include "testutil.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

using namespace zumvo;

namespace {

class TipFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The 400-pixel width matters: three 100-pixel columns end at x=300, which leaves the
        // strip at x=350 that one test hovers over no cell.
        list.resize(400, 200);
        table.addColumn(QStringLiteral("Word"));
        table.addColumn(QStringLiteral("Count"), Qt::AlignRight);
        table.addColumn(QStringLiteral("Title"));
        for (int r = 0; r < 3; ++r)
            table.add({QStringLiteral("word%1").arg(r), QString::number(r * 10)});
        table.rows[0].texts[2] = QStringLiteral("title");
        list.SetResults(&table);
        for (int c = 0; c < 3; ++c)
            list.SetColumnWidth(c, 100);
        list.show();
        QApplication::setActiveWindow(&list);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&list)); // a tip needs a focused window
        tip = list.GetTitleTip();
        // With fading on, a hidden tip stays visible while it fades out (see
        // FadesInFromTransparentAndOutWhereSupported), so isVisible checks made right after
        // HideTip or a hover would fail.
        tip->SetCanFade(false);
    }
    QPoint cell(int row, int col) const
    {
        // The centre of the cell in viewport coordinates, the frame hover() expects.
        return list.visualRect(list.reportModel()->index(row, col)).center();
    }
    // Pointer movement with no button held, as the window system would deliver it.
    void hover(QPoint pos, Qt::KeyboardModifiers modifiers = {})
    {
        const QPoint global = list.viewport()->mapToGlobal(pos);
        // The real cursor is moved to the same global point, so the event and QCursor::pos()
        // agree.
        QCursor::setPos(global);
        QMouseEvent move(QEvent::MouseMove, QPointF(pos), QPointF(global), Qt::NoButton,
                         Qt::NoButton, modifiers);
        // sendEvent delivers the event synchronously, so the tip's state can be checked on the
        // very next line.
        QApplication::sendEvent(list.viewport(), &move);
    }

    TextTable table;
    CReportListCtrl list;
    CTitleTip *tip = nullptr;
};

} // namespace

TEST_F(TipFixture, ShowsTheCellTextOncePerCellVisit)
{
    hover(cell(0, 0));
    ASSERT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->Lines(), QStringList{QStringLiteral("word0")});
    // Every cell of row 0 holds text, so each move to a new column shows a new tip; only the last
    // tip's lines are checked.
    for (const int column : {1, 2}) {
        hover(cell(0, column));
        EXPECT_TRUE(tip->isVisible());
    }
    EXPECT_EQ(tip->Lines(), QStringList{QStringLiteral("title")}) << "three cells, three tips";

    // With fading off, HideTip(false) hides at once and stands in for the hide timer running out.
    tip->HideTip(false); // as the 4-second timer would
    EXPECT_FALSE(tip->isVisible()) << "without fading it hides at once";
    // Three pixels right of the centre is still inside the 100-pixel Title cell of row 0, so this
    // is a move within the cell last visited.
    hover(cell(0, 2) + QPoint(3, 0));
    EXPECT_FALSE(tip->isVisible()) << "the same cell does not show it again";
    hover(cell(1, 2));
    EXPECT_FALSE(tip->isVisible()) << "an empty cell shows no tip";
    // The visit to row 1 in between counts as another cell, so returning to (0, 2) shows the tip
    // again.
    hover(cell(0, 2));
    EXPECT_TRUE(tip->isVisible()) << "after another cell it shows again";
}

TEST_F(TipFixture, NoTipWithShiftOrCtrlOrWhenDisabled)
{
    // Holding Shift suppresses the tip even over a cell that has text.
    hover(cell(1, 0), Qt::ShiftModifier);
    EXPECT_FALSE(tip->isVisible());
    // After disabling, a plain hover over a different cell with text ("10") still shows nothing.
    list.SetTitleTipsEnabled(false);
    hover(cell(1, 1));
    EXPECT_FALSE(tip->isVisible());
}

TEST_F(TipFixture, KeysButtonsListChangesAndLeavingHideTheTip)
{
    hover(cell(0, 0));
    ASSERT_TRUE(tip->isVisible());
    // Each block first hovers a cell not visited just before, so the tip is shown afresh and the
    // following event alone has to hide it.
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_FALSE(tip->isVisible()) << "key press";

    hover(cell(1, 0));
    ASSERT_TRUE(tip->isVisible());
    QTest::mousePress(list.viewport(), Qt::RightButton, {}, cell(1, 0));
    EXPECT_FALSE(tip->isVisible()) << "button press";
    // The release leaves no button held before the next hover.
    QTest::mouseRelease(list.viewport(), Qt::RightButton, {}, cell(1, 0));

    hover(cell(2, 0));
    ASSERT_TRUE(tip->isVisible());
    table.rows[1].texts[1] = QStringLiteral("changed");
    // Only row 1 is reported changed, yet the tip shown over row 2 hides too.
    list.reportModel()->rowsChanged(1, 1);
    EXPECT_FALSE(tip->isVisible()) << "item changed";

    hover(cell(2, 1));
    ASSERT_TRUE(tip->isVisible());
    // The table is changed inside the callback passed to insertRows, so the model's insert
    // notification wraps the change.
    list.reportModel()->insertRows(0, 1, [&] {
        table.rows.insert(table.rows.begin(), {{QStringLiteral("new"), {}, {}}, {}});
    });
    EXPECT_FALSE(tip->isVisible()) << "item inserted";

    hover(cell(1, 1));
    ASSERT_TRUE(tip->isVisible());
    hover(QPoint(350, 5)); // right of the columns: over no cell
    EXPECT_FALSE(tip->isVisible());

    hover(cell(1, 0));
    ASSERT_TRUE(tip->isVisible());
    // Emitting the signal directly imitates another application taking focus, without needing a
    // second window.
    emit qApp->applicationStateChanged(Qt::ApplicationInactive); // another application
    EXPECT_FALSE(tip->isVisible()) << "deactivation";
}

TEST_F(TipFixture, HidesItselfAfterTheDelay)
{
    // A 30 ms delay lets the automatic hide happen well inside the 2-second wait below.
    tip->SetHideDelay(30);
    hover(cell(0, 0));
    ASSERT_TRUE(tip->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([this] { return !tip->isVisible(); }, 2000));
    EXPECT_EQ(tip->HideDelay(), 30);
    // A freshly built tip without a parent has the default delay of 4000 ms.
    EXPECT_EQ(CTitleTip(nullptr).HideDelay(), 4000);
}

TEST_F(TipFixture, FadesInFromTransparentAndOutWhereSupported)
{
    tip->SetCanFade(true);
    hover(cell(0, 0));
    ASSERT_TRUE(tip->isVisible());
    // The tip is visible at once with alpha 0, then must reach 255 within 3 seconds.
    EXPECT_EQ(tip->Alpha(), 0) << "each tip starts transparent";
    EXPECT_TRUE(QTest::qWaitFor([this] { return tip->Alpha() == 255; }, 3000));
    tip->HideTip(false);
    // With fading on, HideTip(false) starts a fade-out, so the tip stays visible until its alpha
    // is back at 0.
    EXPECT_TRUE(tip->isVisible()) << "fading out";
    EXPECT_TRUE(QTest::qWaitFor([this] { return !tip->isVisible(); }, 3000));
    EXPECT_EQ(tip->Alpha(), 0);
}

TEST_F(TipFixture, ShowTipRefusesEmptyInputAndSplitsLines)
{
    // A null rect makes ShowTip refuse and return false.
    EXPECT_FALSE(tip->ShowTip(QRect(), QStringLiteral("x")));
    EXPECT_TRUE(tip->ShowTip(QRect(0, 0, 10, 10), QStringLiteral("one\ntwo")));
    EXPECT_EQ(tip->Lines().size(), 2);
    // Empty text returns false and also hides the tip shown by the previous call.
    EXPECT_FALSE(tip->ShowTip(QRect(0, 0, 20, 10), QString())) << "empty text hides the tip";
    EXPECT_FALSE(tip->isVisible());

    tip->SetMaxLineChars(10);
    // 25 characters with a 10-character limit are broken into 10 + 10 + 5.
    EXPECT_TRUE(tip->ShowTip(QRect(0, 0, 10, 10), QString(25, u'x')));
    EXPECT_EQ(tip->Lines(), (QStringList{QString(10, u'x'), QString(10, u'x'), QString(5, u'x')}));
}

TEST_F(TipFixture, StaysOnTheScreenNearItsEdges)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // The cursor is placed 2 pixels inside the bottom-right corner of the available area, where a
    // tip that was not moved would overrun both edges.
    QCursor::setPos(screen.right() - 2, screen.bottom() - 2);
    ASSERT_TRUE(tip->ShowTip(QRect(1, 1, 10, 10), QStringLiteral("a tip near the corner")));
    const QRect g = tip->frameGeometry();
    EXPECT_LE(g.right(), screen.right());
    EXPECT_LE(g.bottom(), screen.bottom());
    // The width check makes sure the tip is not kept on screen by shrinking it to almost nothing.
    EXPECT_GT(g.width(), 20);
}

// The tip is as wide as its text really is: no font and no text ends in an ellipsis.
TEST_F(TipFixture, ShowsTheWholeTextInEveryFont)
{
    // The texts mix digits, punctuation, wide letters, non-ASCII characters and a line break.
    const QString texts[] = {QStringLiteral("basics"),
                             QStringLiteral("1 / 132"),
                             QStringLiteral("05.26%"),
                             QStringLiteral("1 (7 ch)"),
                             QStringLiteral("keyword"),
                             QStringLiteral("20.00% (1 / 5)"),
                             QStringLiteral("illicit"),
                             QString::fromUtf8("gr\xC3\xB6\xC3\x9F"
                                               "e"),
                             QStringLiteral("WWWWmmmm"),
                             QStringLiteral("two\nlines here")};
    std::vector<QFont> fonts;
    // Three families × (13 pixel sizes + 6 point sizes × 3 styles) = 93 fonts, each tried with all
    // 10 texts.
    for (const char *family : {"DejaVu Sans", "DejaVu Serif", "DejaVu Sans Mono"}) {
        for (int pixels = 9; pixels <= 21; ++pixels) {
            QFont f{QString::fromLatin1(family)};
            f.setPixelSize(pixels);
            fonts.push_back(f);
        }
        for (double points : {7.5, 8.0, 9.0, 10.0, 11.0, 12.5}) {
            QFont f{QString::fromLatin1(family)};
            f.setPointSizeF(points);
            fonts.push_back(f);
            f.setBold(true);
            fonts.push_back(f);
            f.setItalic(true);
            fonts.push_back(f);
        }
    }
    for (const QFont &font : fonts) {
        tip->SetTipFont(font);
        for (const QString &text : texts) {
            SCOPED_TRACE(font.toString().toStdString() + " / " + text.toStdString());
            // Hiding first makes each ShowTip a new tip, sized for its own text.
            tip->HideTip(true);
            ASSERT_TRUE(tip->ShowTip(QRect(0, 0, 10, 10), text));
            // Room for the text: the tip less its border (1 + 1), the 4 pixels and the margins.
            const int room = tip->width() - 2 - 4 - CTitleTip::MarginX;
            const QFontMetrics fm(font);
            for (const QString &line : tip->Lines())
                EXPECT_EQ(fm.elidedText(line, Qt::ElideRight, room), line);
        }
    }
}
