/*
 * Tests CFolderPicker against a temporary HOME, so that its roots are known. Showing the dialog
 * starts a fill; a branch is read off the interface thread while busy() holds, the tree is greyed
 * and the wheel turns. An initial path is searched for only after the dialog appears, by opening
 * its ancestors in turn. Further tests cover refresh, resizing, and closing while a read is still
 * running.
 */
#include "dialogs/dialogtemplate.h"
#include "dialogs/folderpicker.h"
#include "dialogs/folderscan.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace zumvo;

namespace {

// In memory where there is such a file system: removing 20,000 folders from some disks
// takes a minute.
QString scratchBase()
{
    const QString shm = QStringLiteral("/dev/shm");
    // Uses /dev/shm only when it is a writable folder, and otherwise the system temporary folder.
    return QFileInfo(shm).isDir() && QFileInfo(shm).isWritable() ? shm : QDir::tempPath();
}

// A home folder of its own for each test, so the roots are known.
struct PickerFixture
{
    // QTemporaryDir fills in the XXXXXX, so each fixture gets a folder of its own.
    QTemporaryDir home{scratchBase() + QStringLiteral("/zumvo-picker-XXXXXX")};
    // Captured while the members are initialised, which is before the constructor body changes
    // HOME.
    QByteArray oldHome = qgetenv("HOME");
    std::unique_ptr<CFolderPicker> picker;

    PickerFixture()
    {
        // On Unix QDir::homePath follows HOME, so the picker and folderRoots see the test folder
        // as home.
        qputenv("HOME", QFile::encodeName(home.path()));
        picker = std::make_unique<CFolderPicker>();
    }
    ~PickerFixture()
    {
        // The picker is destroyed before HOME is restored; the temporary home is removed later
        // still, when the members are destroyed after this body.
        picker.reset();
        qputenv("HOME", oldHome);
    }
    QString mkdir(const QString &relative) const
    {
        const QString path = home.filePath(relative);
        EXPECT_TRUE(QDir().mkpath(path));
        return path;
    }
    void open(const QString &initial = QString())
    {
        picker->SetInitialPath(initial);
        picker->show();
        // Filling is asynchronous: first wait for the roots to appear, then for any reading to
        // end.
        EXPECT_TRUE(QTest::qWaitFor([&] { return picker->tree()->topLevelItemCount() > 0; }));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !picker->busy(); }));
    }
    QTreeWidgetItem *item(const QString &path) const { return picker->itemForPath(path); }
    // Opens the branch of path and waits until it is read.
    QTreeWidgetItem *expand(const QString &path)
    {
        QTreeWidgetItem *it = item(path);
        EXPECT_TRUE(it) << path.toStdString();
        if (!it)
            return nullptr;
        it->setExpanded(true);
        // Twenty seconds allows for big branches.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !picker->busy(); }, 20000));
        return it;
    }
    static QStringList childNames(const QTreeWidgetItem *it)
    {
        QStringList names;
        for (int i = 0; i < it->childCount(); ++i)
            names << it->child(i)->text(0);
        return names;
    }
};

} // namespace

TEST(FolderPicker, RootsAreHomeTheFileSystemAndStandardFolders)
{
    PickerFixture f;
    f.mkdir(QStringLiteral("Documents"));
    const auto roots = folderRoots();
    QStringList paths;
    for (const FolderEntry &r : roots)
        paths << r.path;
    EXPECT_EQ(paths.value(0), QDir::homePath());
    EXPECT_TRUE(paths.contains(QStringLiteral("/")));
    // Standard folders without a folder of their own (they fall back to home) are left out.
    EXPECT_EQ(paths.count(QDir::homePath()), 1);
}

TEST(FolderPicker, InitialPathIsFoundAfterTheDialogAppears)
{
    PickerFixture f;
    const QString target = f.mkdir(QStringLiteral("sites/shop/pages"));
    f.picker->SetInitialPath(target + QLatin1Char('/'));
    f.picker->show();
    // The tree is filled only once the dialog is up.
    EXPECT_EQ(f.picker->tree()->topLevelItemCount(), 0);
    EXPECT_EQ(f.picker->pathEdit()->text(), target + QLatin1Char('/'));
    EXPECT_FALSE(f.picker->okButton()->isEnabled());
    // The search can take several branch reads. The selected path drops the trailing slash given
    // in the initial path.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.picker->GetSelectedPath() == target; }, 10000));
    EXPECT_TRUE(f.picker->okButton()->isEnabled());
    // Reaching the target opens each of its ancestors along the way.
    EXPECT_TRUE(f.item(f.home.path())->isExpanded());
    EXPECT_TRUE(f.item(f.home.filePath(QStringLiteral("sites")))->isExpanded());
    EXPECT_EQ(f.picker->pathEdit()->toolTip(), target);
}

TEST(FolderPicker, AMissingInitialPathSelectsNothing)
{
    PickerFixture f;
    f.open(f.home.filePath(QStringLiteral("gone")));
    EXPECT_EQ(f.picker->tree()->currentItem(), nullptr);
    // A path that cannot be found stays in the edit as it was typed, and OK stays disabled.
    EXPECT_EQ(f.picker->pathEdit()->text(), f.home.filePath(QStringLiteral("gone")));
    EXPECT_FALSE(f.picker->okButton()->isEnabled());
    // F5 with nothing selected reads the roots again and selects nothing.
    f.picker->refresh();
    EXPECT_GT(f.picker->tree()->topLevelItemCount(), 0);
    EXPECT_EQ(f.picker->tree()->currentItem(), nullptr);
    // Expected right after the call with no wait, unlike the refresh below, which keeps a
    // selection.
    EXPECT_FALSE(f.picker->busy());
}

TEST(FolderPicker, BranchListsHiddenFoldersGhostedAndNoLinksOrFiles)
{
    PickerFixture f;
    const QString base = f.mkdir(QStringLiteral("base"));
    f.mkdir(QStringLiteral("base/visible"));
    f.mkdir(QStringLiteral("base/.hidden"));
    f.mkdir(QStringLiteral("base/empty"));
    f.mkdir(QStringLiteral("base/10"));
    f.mkdir(QStringLiteral("base/9"));
    // The symbolic link, the plain file and the fifo all stay out of the branch; only real folders
    // are listed.
    QFile::link(f.home.filePath(QStringLiteral("base/visible")),
                f.home.filePath(QStringLiteral("base/link")));
    QFile file(f.home.filePath(QStringLiteral("base/file.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(::mkfifo(QFile::encodeName(f.home.filePath(QStringLiteral("base/fifo"))), 0600), 0);
    f.open();
    f.expand(f.home.path());
    QTreeWidgetItem *it = f.expand(base);
    ASSERT_TRUE(it);
    // Names sort with their numbers compared as numbers, so "9" comes before "10", and ".hidden"
    // sorts first.
    EXPECT_EQ(PickerFixture::childNames(it),
              (QStringList{QStringLiteral(".hidden"), QStringLiteral("9"), QStringLiteral("10"),
                           QStringLiteral("empty"), QStringLiteral("visible")}));
    const QTreeWidgetItem *hidden = it->child(0);
    // A hidden folder takes the palette's disabled text colour, while "visible" keeps a different
    // one.
    EXPECT_EQ(hidden->foreground(0).color(),
              f.picker->palette().color(QPalette::Disabled, QPalette::Text));
    EXPECT_NE(it->child(4)->foreground(0).color(), hidden->foreground(0).color());
    // A folder without folders loses its expand button once opened.
    QTreeWidgetItem *empty = f.expand(base + QStringLiteral("/empty"));
    EXPECT_EQ(empty->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicator);
    // Opening a branch selects it.
    EXPECT_EQ(f.picker->GetSelectedPath(), base + QStringLiteral("/empty"));
}

TEST(FolderPicker, AFolderThatCannotBeReadHasNoChildrenAndNoMessage)
{
    PickerFixture f;
    const QString gone = f.mkdir(QStringLiteral("gone"));
    f.open();
    f.expand(f.home.path());
    // The folder goes after the home branch has already listed it, so its item exists but its read
    // fails.
    ASSERT_TRUE(QDir(gone).removeRecursively());
    QTreeWidgetItem *it = f.expand(gone);
    ASSERT_TRUE(it);
    EXPECT_EQ(it->childCount(), 0);
    EXPECT_EQ(it->childIndicatorPolicy(), QTreeWidgetItem::DontShowIndicator);
    // A failed read shows no modal message.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(FolderPicker, ALargeFolderFillsOffTheInterfaceThread)
{
    PickerFixture f;
    const QString big = f.mkdir(QStringLiteral("big"));
    constexpr int kFolders = 20000;
    for (int i = 0; i < kFolders; ++i)
        ASSERT_EQ(::mkdir(QFile::encodeName(big + QStringLiteral("/f%1").arg(i)), 0700), 0);
    f.open();
    f.expand(f.home.path());
    QTreeWidgetItem *it = f.item(big);
    ASSERT_TRUE(it);
    it->setExpanded(true);
    // While the branch is read the tree is greyed and the wheel turns; events still flow.
    EXPECT_TRUE(f.picker->busy());
    EXPECT_FALSE(f.picker->tree()->isEnabled());
    EXPECT_TRUE(f.picker->busyWheel()->isVisible());
    bool timerRan = false;
    // A zero timer can fire only if the event loop keeps running while the branch is read.
    QTimer::singleShot(0, [&] { timerRan = true; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.picker->busy(); }, 60000));
    EXPECT_TRUE(timerRan);
    EXPECT_EQ(it->childCount(), kFolders);
    // With numbers compared as numbers, "f9" comes before "f10", so "f0" is first and "f19999" is
    // last.
    EXPECT_EQ(it->child(0)->text(0), QStringLiteral("f0"));
    EXPECT_EQ(it->child(kFolders - 1)->text(0), QStringLiteral("f%1").arg(kFolders - 1));
    EXPECT_TRUE(f.picker->tree()->isEnabled());
    EXPECT_FALSE(f.picker->busyWheel()->isVisible());
}

TEST(FolderPicker, RefreshKeepsTheSelectedFolder)
{
    PickerFixture f;
    const QString target = f.mkdir(QStringLiteral("a/b"));
    f.mkdir(QStringLiteral("a/b/c"));
    f.open(target);
    ASSERT_EQ(f.picker->GetSelectedPath(), target);
    f.picker->refresh();
    // Unlike a refresh with nothing selected, this one reads again asynchronously before the
    // selection is found.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.picker->busy(); }, 10000));
    EXPECT_EQ(f.picker->GetSelectedPath(), target);
    QTreeWidgetItem *found = f.picker->tree()->currentItem();
    ASSERT_TRUE(found);
    // The folder found again stays closed, even though it has a child folder.
    EXPECT_FALSE(found->isExpanded());
    EXPECT_TRUE(f.picker->tree()->updatesEnabled());
}

TEST(FolderPicker, ControlsFollowTheSizeAndThePathShortens)
{
    PickerFixture f;
    const QString target = f.mkdir(QStringLiteral("a fairly long folder name/another long name/"
                                                  "and a third one/the last"));
    f.open(target);
    ASSERT_EQ(f.picker->GetSelectedPath(), target);
    const QSize start = f.picker->size();
    // The size the dialog opens at is also its minimum size.
    EXPECT_EQ(f.picker->minimumSize(), start);
    QWidget *tree = f.picker->tree();
    QWidget *ok = f.picker->okButton();
    QWidget *grip = findControl(f.picker.get(), CFolderPicker::kGripId);
    ASSERT_TRUE(grip);
    const QRect tree0 = tree->geometry();
    const QRect ok0 = ok->geometry();
    const QRect edit0 = f.picker->pathEdit()->geometry();
    const QString narrow = f.picker->pathEdit()->text();
    // At the starting width the long path is shortened with "...", and the full text comes back
    // once the dialog is widened.
    EXPECT_TRUE(narrow.contains(QStringLiteral("..."))) << narrow.toStdString();
    f.picker->resize(start + QSize(400, 60));
    // The tree takes the whole change in both directions; the edit takes only the horizontal
    // change.
    EXPECT_EQ(tree->geometry(), tree0.adjusted(0, 0, 400, 60));
    EXPECT_EQ(f.picker->pathEdit()->geometry(), edit0.adjusted(0, 0, 400, 0));
    // The buttons keep their relative centre and stay at the bottom.
    EXPECT_NEAR(ok->geometry().center().x() / double(f.picker->width()),
                ok0.center().x() / double(start.width()), 0.02);
    EXPECT_EQ(ok->geometry().top(), ok0.top() + 60);
    // The size grip stays in the bottom-right corner.
    EXPECT_EQ(grip->geometry().bottomRight(), f.picker->rect().bottomRight());
    EXPECT_EQ(f.picker->pathEdit()->text(), target);
}

TEST(FolderPicker, ClosingWhileABranchIsReadLeavesNoWaitCursor)
{
    PickerFixture f;
    const QString target = f.mkdir(QStringLiteral("x/y"));
    f.picker->SetInitialPath(target);
    f.picker->show();
    // The search starts with the first filling and waits for the home branch.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.picker->busy(); }, 5000));
    EXPECT_NE(QApplication::overrideCursor(), nullptr);
    f.picker.reset();
    // Destroying the picker in the middle of a read takes the wait cursor away.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Gives the worker time to finish after the dialog is gone.
    QTest::qWait(50); // the worker's end reaches no dialog
}
