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

} // namespace
