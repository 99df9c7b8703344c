/*
 * Tests RecentFiles on its own and through MemorySettingsStore: newest-first order and the size
 * cap, which stored entries load back, and that names keep their exact bytes when saved and loaded
 * again. The helpers build expected /sites/pN.html lists and read back the stored FileN texts.
 */
#include "engine/memorysettingsstore.h"
#include "pages/recentfiles.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace zumvo;

namespace {

// paths({3, 2, 1}) gives /sites/p3.html, /sites/p2.html, /sites/p1.html in that order, matching
// the newest-first order of files().
QStringList paths(std::initializer_list<int> numbers)
{
    QStringList out;
    for (int n : numbers)
        out << QStringLiteral("/sites/p%1.html").arg(n);
    return out;
}

// Reads key File<n> of the recent-files group; the tests expect an empty optional once an entry
// has been removed.
std::optional<std::string> stored(const MemorySettingsStore &store, int n)
{
    return store.getText(kRecentFilesSection, "File" + std::to_string(n));
}

} // namespace

TEST(RecentFiles, NewestFirstRepeatsMoveUpAndTheNinthPushesTheOldestOut)
{
    RecentFiles recent;
    for (int n = 1; n <= 3; ++n)
        recent.add(QStringLiteral("/sites/p%1.html").arg(n));
    EXPECT_EQ(recent.files(), paths({3, 2, 1}));
    recent.add(QStringLiteral("/sites/p1.html"));
    EXPECT_EQ(recent.files(), paths({1, 3, 2})) << "a repeat moves to the top, once";
    for (int n = 4; n <= 9; ++n)
        recent.add(QStringLiteral("/sites/p%1.html").arg(n));
    // Nine distinct files against a cap of eight: p2, the oldest, has fallen out.
    EXPECT_EQ(recent.files(), paths({9, 8, 7, 6, 5, 4, 1, 3}));
    // P9 differs from p9 only in case, so it counts as a new file and the size stays at kMaximum.
    recent.add(QStringLiteral("/sites/P9.html"));
    EXPECT_EQ(recent.files().size(), RecentFiles::kMaximum) << "names differ by case on Linux";
    EXPECT_EQ(recent.files().front(), QStringLiteral("/sites/P9.html"));

    EXPECT_TRUE(recent.remove(QStringLiteral("/sites/p8.html")));
    EXPECT_FALSE(recent.remove(QStringLiteral("/sites/p8.html")));
    // Seven remain after removing p8, and adding an empty string must leave that count.
    recent.add(QString());
    EXPECT_EQ(recent.files().size(), 7) << "an empty name is no file";

    recent.add(QStringLiteral("page.html"));
    EXPECT_EQ(recent.files().front(), QDir::current().absoluteFilePath(QStringLiteral("page.html")))
        << "kept absolute, for a run started elsewhere";
}

TEST(RecentFiles, SavesInItsOwnGroupAndReadsBackWithoutGarbage)
{
    MemorySettingsStore store;
    store.put(kRecentFilesSection, "File1", std::string("/sites/a.html"));
    store.put(kRecentFilesSection, "File2", 42); // not a text
    store.put(kRecentFilesSection, "File3", std::string(""));
    store.put(kRecentFilesSection, "File4", std::string("relative.html"));
    store.put(kRecentFilesSection, "File5", std::string("/sites/a.html"));
    store.put(kRecentFilesSection, "File7", std::string("/sites/b.html")); // after a gap
    store.put(kRecentFilesSection, "File9", std::string("/sites/c.html")); // beyond eight
    store.put(kOptionsSection, "File1", std::string("/sites/other.html"));
    RecentFiles recent;
    // Only a.html and b.html are expected: 42 is not text, the empty and relative names are
    // dropped, the second a.html is a repeat, loading goes past the missing File6, File9 lies
    // beyond eight, and the options group is not read.
    recent.load(store);
    EXPECT_EQ(recent.files(),
              (QStringList{QStringLiteral("/sites/a.html"), QStringLiteral("/sites/b.html")}));

    recent.add(QStringLiteral("/sites/new.html"));
    // Saving writes slots from File1 in list order and removes higher slots left from before.
    recent.save(store);
    EXPECT_EQ(stored(store, 1), "/sites/new.html");
    EXPECT_EQ(stored(store, 2), "/sites/a.html");
    EXPECT_EQ(stored(store, 3), "/sites/b.html");
    for (int n = 4; n <= RecentFiles::kMaximum; ++n)
        EXPECT_FALSE(stored(store, n)) << "stale entry " << n << " removed";
    EXPECT_EQ(store.getText(kOptionsSection, "File1"), "/sites/other.html") << "other groups kept";

    // A fresh list loaded from what was just saved must equal the saved one.
    RecentFiles again;
    again.load(store);
    EXPECT_EQ(again.files(), recent.files());
}

TEST(RecentFiles, ANameKeepsItsBytesThroughTheStore)
{
    MemorySettingsStore store;
    RecentFiles recent;
    // Two names with code points outside plain ASCII; each is expected to be stored as the bytes
    // written out below and to read back as the same QString.
    const QString latin1 = QStringLiteral("/sites/caf") + QChar(0xDCE9) + QStringLiteral(".html");
    const QString marked = QStringLiteral("/sites/") + QChar(0xFEFF) + QStringLiteral("a.html");
    recent.add(QStringLiteral("/sites/a.html"));
    recent.add(latin1);
    recent.add(marked);
    recent.save(store);
    EXPECT_EQ(stored(store, 1), "/sites/\xEF\xBB\xBF"
                                "a.html");
    EXPECT_EQ(stored(store, 2), "/sites/caf\xE9.html");
    RecentFiles again;
    again.load(store);
    EXPECT_EQ(again.files(), (QStringList{marked, latin1, QStringLiteral("/sites/a.html")}));
}
