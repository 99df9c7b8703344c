// Keys on the main sheet as a user presses them: the pages' own shortcuts, the page menu
// from the keyboard, the page-switching keys; and the splash, which gives way to work.
#include "../common/modaldialogs.h"
#include "app/zumvops.h"
#include "dialogs/appcontext.h"
#include "dialogs/splashwindow.h"
#include "engine/memorysettingsstore.h"
#include "pages/comparefilelist.h"
#include "pages/comparepage.h"
#include "pages/statisticpage.h"
#include "reportlist/reportlistctrl.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace zumvo;
using zumvo::testing::whenModalShown;

namespace {

struct Sheet
{
    AnalysisSettings settings;
    AppContext app;
    MemorySettingsStore store;
    QTemporaryDir dir;
    std::unique_ptr<CZumvoPS> sheet;

    Sheet() { app.store = &store; }
    QString writePage(const QByteArray &html) const
    {
        const QString path = dir.filePath(QStringLiteral("page.html"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html);
        return path;
    }
    void open()
    {
        sheet = std::make_unique<CZumvoPS>(settings, app);
        sheet->OnInitDialog();
        sheet->show();
        QApplication::setActiveWindow(sheet.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
    }
    QTabWidget *tabs() const { return sheet->tabControl(); }
    // Where the keyboard's keys go now.
    QWidget *keyTarget() const
    {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus : sheet.get();
    }
};

} // namespace

// F5 and Ctrl+O belong to the Statistics page whenever it is shown, not only while the focus
// is inside it: after a click on its tab the focus is elsewhere.
TEST(SheetKeys, PageShortcutsWorkWhenThePageIsShownByItsTab)
{
    Sheet s;
    const QString page = s.writePage("<p>apples</p>");
    s.open();
    CStatisticPage *stats = s.sheet->statisticPage();
    s.tabs()->setCurrentWidget(stats);
    stats->setFilePath(page);
    stats->RunAnalysis();
    stats->EnableFileCommands(true);
    const int before = stats->list()->GetItemCount();

    // Back on Compare with the focus on the tabs (as after Tab to them, or a click on them
    // after that), then the Statistics tab clicked: the focus stays on the tabs.
    s.tabs()->setCurrentWidget(s.sheet->comparePage());
    QTabBar *tabBar = s.tabs()->tabBar();
    tabBar->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return tabBar->hasFocus(); }));
    QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(0).center());
    ASSERT_EQ(s.tabs()->currentWidget(), stats);
    ASSERT_EQ(QApplication::focusWidget(), tabBar);

    s.writePage("<p>apples and pears and plums</p>");
    QTest::keyClick(s.keyTarget(), Qt::Key_F5);
    EXPECT_GT(stats->list()->GetItemCount(), before) << "F5 analysed the file again";

    bool chooserShown = false;
    whenModalShown([&](QWidget *w) {
        chooserShown = qobject_cast<QFileDialog *>(w) != nullptr;
        static_cast<QDialog *>(w)->reject();
    });
    QTest::keyClick(s.keyTarget(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(chooserShown) << "Ctrl+O asked for a file";

    // A page that is not shown takes none of its keys: F5 on Compare compares, it does not
    // analyse the Statistics page's file again.
    s.tabs()->setCurrentWidget(s.sheet->comparePage());
    s.writePage("<p>apples</p>");
    QTest::keyClick(s.keyTarget(), Qt::Key_F5);
    EXPECT_GT(stats->list()->GetItemCount(), before);
}

// Alt+M, or Enter on it, opens the page menu under its button; a click with the mouse opens
// it at the pointer.
TEST(SheetKeys, PageMenuFromTheKeyboardDropsUnderItsButton)
{
    Sheet s;
    s.open();
    const std::pair<QWidget *, QString> pages[] = {
        {s.sheet->comparePage(), QStringLiteral("compareMenu")},
        {s.sheet->statisticPage(), QStringLiteral("statisticMenu")}};
    for (const auto &[page, menuName] : pages) {
        SCOPED_TRACE(menuName.toStdString());
        s.tabs()->setCurrentWidget(page);
        auto *button = page->findChild<QPushButton *>(QStringLiteral("menuButton"));
        auto *menu = page->findChild<QMenu *>(menuName);
        ASSERT_TRUE(button && menu);
        const QPoint pointer = s.sheet->mapToGlobal(QPoint(300, 200));
        QCursor::setPos(pointer);

        QTest::keyClick(s.sheet.get(), Qt::Key_M, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
        EXPECT_EQ(menu->pos(), button->mapToGlobal(QPoint(0, button->height())));
        menu->close();

        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
        EXPECT_EQ(menu->pos(), pointer);
        menu->close();

        // Enter on the focused button is the keyboard's too.
        QApplication::setActiveWindow(s.sheet.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(s.sheet.get()));
        button->setFocus();
        ASSERT_TRUE(QTest::qWaitFor([&] { return button->hasFocus(); }));
        QTest::keyClick(button, Qt::Key_Return);
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }));
        EXPECT_EQ(menu->pos(), button->mapToGlobal(QPoint(0, button->height())));
        menu->close();
    }
}

// Ctrl+Tab and Ctrl+PageDown show the next page, Ctrl+Shift+Tab and Ctrl+PageUp the one
// before, with the focus in a list, an edit box or on the tabs.
TEST(SheetKeys, CtrlTabAndCtrlPageKeysSwitchPages)
{
    Sheet s;
    s.open();
    CCompare *compare = s.sheet->comparePage();
    QWidget *const focusPlaces[] = {compare->list(),
                                    compare->findChild<QLineEdit *>(QStringLiteral("dadaravEdit")),
                                    s.tabs()->tabBar()};
    struct Key
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int step;
    };
    // Shift+Tab comes from X as Backtab.
    const Key keys[] = {{Qt::Key_Tab, Qt::ControlModifier, 1},
                        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, -1},
                        {Qt::Key_PageDown, Qt::ControlModifier, 1},
                        {Qt::Key_PageUp, Qt::ControlModifier, -1}};
    for (QWidget *place : focusPlaces) {
        for (const Key &k : keys) {
            SCOPED_TRACE(::testing::Message()
                         << place->metaObject()->className() << " key " << k.key);
            s.tabs()->setCurrentWidget(compare);
            place->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return place->hasFocus(); }));
            QTest::keyClick(place, k.key, k.modifiers);
            EXPECT_EQ(s.tabs()->currentIndex(), (1 + k.step + 5) % 5);
        }
    }
    // From the last page the next one is the first.
    s.tabs()->setCurrentIndex(4);
    QTest::keyClick(s.keyTarget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(s.tabs()->currentIndex(), 0);
}

// The first comparison at start-up shows its progress and Cancel at once: the splash closes
// when it starts. Without work to watch the splash stays its time.
TEST(SheetKeys, SplashGivesWayToTheFirstComparison)
{
    for (const bool listed : {true, false}) {
        SCOPED_TRACE(listed);
        Sheet s;
        if (listed) {
            const QString page = s.writePage("<p>apples and pears</p>");
            s.store.put(kFileListSection, "FileNum", 1);
            s.store.put(kFileListSection, "File0", page.toStdString());
        }
        s.settings.Dadarav = "apples";
        s.sheet = std::make_unique<CZumvoPS>(s.settings, s.app);
        s.sheet->showSplash();
        QPointer<SplashWindow> splash = s.sheet->findChild<SplashWindow *>();
        ASSERT_TRUE(splash && splash->isVisible());
        s.sheet->OnInitDialog();
        EXPECT_EQ(s.sheet->comparePage()->isComparing(), listed);
        EXPECT_EQ(!splash || !splash->isVisible(), listed);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !s.sheet->comparePage()->isComparing(); }));
    }
}
