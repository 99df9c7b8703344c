#include "pages/filechangewatcher.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdio>

using namespace zumvo;

namespace {

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// An editor's save: a new file beside the old one, renamed over it.
bool renameOver(const QString &path, const QByteArray &bytes)
{
    const QString temp = path + QStringLiteral(".swp");
    return writeFile(temp, bytes) && std::rename(QFile::encodeName(temp).constData(),
                                                 QFile::encodeName(path).constData()) == 0;
}

// Two watched files: the page under test, and a control file whose change, told after the
// events of the page, shows that everything before it has been settled.
struct WatchFixture
{
    QTemporaryDir dir;
    QString page = dir.filePath(QStringLiteral("page.html"));
    QString control = dir.filePath(QStringLiteral("control.html"));
    FileChangeWatcher watcher;
    QSignalSpy spy{&watcher, &FileChangeWatcher::fileChanged};

    WatchFixture()
    {
        EXPECT_TRUE(writeFile(page, "<p>one</p>"));
        EXPECT_TRUE(writeFile(control, "<p>control</p>"));
        watcher.setFiles({page, control});
    }
    int told(const QString &path) const
    {
        int n = 0;
        for (const QList<QVariant> &args : spy)
            n += args.at(0).toString() == path ? 1 : 0;
        return n;
    }
    bool waitFor(const QString &path, int count) const
    {
        return QTest::qWaitFor([&] { return told(path) >= count; }, 5000);
    }
    // Changes the control file and waits until that is told; events before it are settled.
    void settleAll()
    {
        const int before = told(control);
        ASSERT_TRUE(writeFile(control, "<p>control " + QByteArray::number(before) + "</p>"));
        ASSERT_TRUE(waitFor(control, before + 1));
    }
};

TEST(FileChangeWatcher, SaveInPlaceIsToldOnceAfterTheBurst)
{
    WatchFixture f;
    // Several writes in a row, as an editor that writes in pieces: one change.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(writeFile(f.page, "<p>two " + QByteArray::number(i) + "</p>"));
    ASSERT_TRUE(f.waitFor(f.page, 1));
    f.settleAll();
    EXPECT_EQ(f.told(f.page), 1);
    EXPECT_EQ(f.watcher.files().size(), 2);
}

TEST(FileChangeWatcher, RenameOverIsToldEveryTime)
{
    WatchFixture f;
    ASSERT_TRUE(renameOver(f.page, "<p>second</p>"));
    ASSERT_TRUE(f.waitFor(f.page, 1));
    // The first rename dropped the old file's watch; the next save is seen all the same,
    // by a rename-over and by a write in place.
    ASSERT_TRUE(renameOver(f.page, "<p>third, longer</p>"));
    ASSERT_TRUE(f.waitFor(f.page, 2));
    ASSERT_TRUE(writeFile(f.page, "<p>fourth</p>"));
    ASSERT_TRUE(f.waitFor(f.page, 3));
}

TEST(FileChangeWatcher, OtherFilesOfTheFolderTellNothing)
{
    WatchFixture f;
    ASSERT_TRUE(writeFile(f.dir.filePath(QStringLiteral("report.txt")), "a report"));
    ASSERT_TRUE(QDir(f.dir.path()).mkdir(QStringLiteral("images")));
    f.settleAll();
    EXPECT_EQ(f.told(f.page), 0);
}

TEST(FileChangeWatcher, RemovedFileIsToldOnceAndAgainWhenItReturns)
{
    WatchFixture f;
    ASSERT_TRUE(QFile::remove(f.page));
    ASSERT_TRUE(f.waitFor(f.page, 1));
    // Further activity in the folder does not tell the missing file again.
    ASSERT_TRUE(writeFile(f.dir.filePath(QStringLiteral("other.html")), "x"));
    f.settleAll();
    EXPECT_EQ(f.told(f.page), 1);
    ASSERT_TRUE(writeFile(f.page, "<p>back</p>"));
    ASSERT_TRUE(f.waitFor(f.page, 2));
}

// A file listed while its folder is missing is watched once it is there and listed again.
TEST(FileChangeWatcher, FileInAFolderMadeLaterIsWatchedWhenListedAgain)
{
    WatchFixture f;
    const QString list = f.dir.filePath(QStringLiteral("later/list.txt"));
    f.watcher.setFiles({f.page, list, f.control});
    ASSERT_TRUE(QDir(f.dir.path()).mkdir(QStringLiteral("later")));
    ASSERT_TRUE(writeFile(list, "one"));
    f.settleAll();
    f.watcher.setFiles({f.page, list, f.control});
    ASSERT_TRUE(writeFile(list, "two"));
    EXPECT_TRUE(f.waitFor(list, 1));
}

TEST(FileChangeWatcher, FileReplacedByAFolderIsToldOnce)
{
    WatchFixture f;
    ASSERT_TRUE(QFile::remove(f.page));
    ASSERT_TRUE(QDir(f.dir.path()).mkdir(QStringLiteral("page.html")));
    ASSERT_TRUE(f.waitFor(f.page, 1));
    // Files made inside the folder that took its place are not changes of the page.
    ASSERT_TRUE(writeFile(f.page + QStringLiteral("/index.html"), "x"));
    f.settleAll();
    EXPECT_EQ(f.told(f.page), 1);
}

TEST(FileChangeWatcher, EmptyListStopsWatching)
{
    WatchFixture f;
    f.watcher.setFiles({f.control});
    ASSERT_TRUE(writeFile(f.page, "<p>changed</p>"));
    f.settleAll();
    EXPECT_EQ(f.told(f.page), 0);
    f.watcher.setFiles({});
    EXPECT_TRUE(f.watcher.files().isEmpty());
}

// A long list is watched in batches while the event loop runs: a file changed before its
// watch came is told all the same, and so is one near the end of the list; listing the
// same files again (right after a change, too), and then a wholly new list, keeps telling.
TEST(FileChangeWatcher, LongListsAreWatchedInBatchesWithoutMissingAChange)
{
    QTemporaryDir dir;
    QStringList paths;
    for (int i = 0; i < 1500; ++i) {
        paths.append(dir.filePath(QStringLiteral("page%1.html").arg(i)));
        ASSERT_TRUE(writeFile(paths.back(), "<p>page</p>"));
    }
    FileChangeWatcher watcher;
    QSignalSpy spy{&watcher, &FileChangeWatcher::fileChanged};
    const auto toldOf = [&spy](const QString &path) {
        return QTest::qWaitFor(
            [&] {
                for (const QList<QVariant> &args : spy)
                    if (args.at(0).toString() == path)
                        return true;
                return false;
            },
            5000);
    };
    watcher.setFiles(paths);
    // Before the event loop has run: most files have no watch of their own yet.
    ASSERT_TRUE(writeFile(paths[700], "<p>changed early, a longer text</p>"));
    EXPECT_TRUE(toldOf(paths[700]));
    spy.clear();
    ASSERT_TRUE(writeFile(paths[1499], "<p>changed late, a longer text</p>"));
    EXPECT_TRUE(toldOf(paths[1499]));

    // Listed again right after a change whose event is not yet in: still told.
    spy.clear();
    ASSERT_TRUE(writeFile(paths[4], "<p>changed just before listing again</p>"));
    watcher.setFiles(paths);
    EXPECT_TRUE(toldOf(paths[4]));
    spy.clear();
    ASSERT_TRUE(writeFile(paths[3], "<p>changed after listing again</p>"));
    EXPECT_TRUE(toldOf(paths[3]));

    QStringList others;
    for (int i = 0; i < 600; ++i) {
        others.append(dir.filePath(QStringLiteral("other%1.html").arg(i)));
        ASSERT_TRUE(writeFile(others.back(), "<p>other</p>"));
    }
    spy.clear();
    watcher.setFiles(others);
    QTest::qWait(50);
    ASSERT_TRUE(writeFile(others[599], "<p>another change in a new list</p>"));
    EXPECT_TRUE(toldOf(others[599]));
    ASSERT_TRUE(writeFile(paths[5], "<p>no longer listed</p>"));
    // A listed file changed after it, once told, shows that the change before was settled.
    ASSERT_TRUE(writeFile(others[598], "<p>changed after the file no longer listed</p>"));
    EXPECT_TRUE(toldOf(others[598]));
    for (const QList<QVariant> &args : spy)
        EXPECT_NE(args.at(0).toString(), paths[5]);
}

} // namespace
