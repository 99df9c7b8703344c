/*
 * Checks the stored file list, kept in a settings section as a FileNum count and entries File0,
 * File1 and on, which loadFileList reads and saveFileList writes. Each case fills a
 * MemorySettingsStore and compares two results: the existing files, given as fileNameText of their
 * bytes, and the vanished ones, given with their errno. Files come from a RawFolder so that paths
 * can be arbitrary bytes.
 */
#include "../common/rawfolder.h"
#include "engine/memorysettingsstore.h"
#include "reports/storedfilelist.h"
#include "results/filenames.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

using namespace zumvo;

namespace {

using Entries = std::vector<std::pair<std::string, MemorySettingsStore::Value>>;

} // namespace

// The page and the command line read the list alike; the entries are what a loop over
// File0 to File(FileNum - 1) would find, without its cost.
TEST(StoredFileList, ReadsTheEntriesBelowFileNumInIndexOrder)
{
    // One name is Latin-1 and another is the same word in UTF-8, so both byte forms must reach the
    // list unchanged; gone.html is never created.
    RawFolder f;
    for (const char *name : {"a.html", "b.html", "c.html", "caf\xe9.html", "caf\xc3\xa9.html"})
        f.file(name);
    const std::string a = f.path("a.html"), b = f.path("b.html"), c = f.path("c.html");
    const std::string latin1 = f.path("caf\xe9.html"), utf8 = f.path("caf\xc3\xa9.html");
    const std::string gone = f.path("gone.html");
    struct Case
    {
        const char *what;
        Entries entries;
        QStringList files;
        QStringList vanished;
    };
    const auto text = [](const std::string &bytes) { return fileNameText(bytes); };
    // Only keys written as File followed by a plain decimal below FileNum count, and FileNum has
    // to be a non-negative integer. A zero-padded, signed or spaced index, a lowercase key, an
    // empty or non-text value, and a repeat of an earlier path are all passed over.
    const Case cases[] = {
        {"in index order, not key order",
         {{"FileNum", 11}, {"File10", c}, {"File2", b}, {"File0", a}},
         {text(a), text(b), text(c)},
         {}},
        {"a gap of thousands loses nothing",
         {{"FileNum", 6000}, {"File0", a}, {"File5999", b}},
         {text(a), text(b)},
         {}},
        {"FileNum far past the entries", {{"FileNum", 2000000000}, {"File7", a}}, {text(a)}, {}},
        {"an entry at or past FileNum is no entry",
         {{"FileNum", 2}, {"File0", a}, {"File1", b}, {"File2", c}},
         {text(a), text(b)},
         {}},
        {"no FileNum", {{"File0", a}}, {}, {}},
        {"negative FileNum", {{"FileNum", -3}, {"File0", a}}, {}, {}},
        {"FileNum as text", {{"FileNum", std::string("1")}, {"File0", a}}, {}, {}},
        {"keys written otherwise are no entries",
         {{"FileNum", 10},
          {"File07", a},
          {"File+1", b},
          {"File-1", c},
          {"File 2", a},
          {"file3", b}},
         {},
         {}},
        {"names that are not UTF-8 and UTF-8 names keep their bytes",
         {{"FileNum", 2}, {"File0", latin1}, {"File1", utf8}},
         {text(latin1), text(utf8)},
         {}},
        {"empty, non-text and repeated entries are skipped",
         {{"FileNum", 5}, {"File0", std::string()}, {"File1", 5}, {"File2", a}, {"File3", a}},
         {text(a)},
         {}},
        {"a missing file is told once, in its place",
         {{"FileNum", 4}, {"File0", gone}, {"File1", a}, {"File2", gone}, {"File3", b}},
         {text(a), text(b)},
         {text(gone)}},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.what);
        MemorySettingsStore store;
        for (const auto &[key, value] : t.entries)
            store.put(kFileListSection, key, value);
        store.put("Other", "File0", std::string(a)); // other groups are not read
        const auto started = std::chrono::steady_clock::now();
        const StoredFileList list = loadFileList(store);
        // With FileNum at two billion, the one-second bound shows that loading does not try every
        // index below the count.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
        EXPECT_EQ(list.files, t.files);
        QStringList vanished;
        for (const VanishedFile &file : list.vanished) {
            vanished.append(file.name);
            // gone.html was never made, so every vanished entry must report ENOENT.
            EXPECT_EQ(file.error, ENOENT);
        }
        EXPECT_EQ(vanished, t.vanished);
    }
}

// A save removes what a shorter list leaves over below the old FileNum, however far apart.
TEST(StoredFileList, SavingRemovesTheEntriesLeftOver)
{
    MemorySettingsStore store;
    store.put(kFileListSection, "FileNum", 5000);
    for (const char *key : {"File0", "File1", "File2", "File4000", "File6000"})
        store.put(kFileListSection, key, std::string("/old.html"));
    store.put(kFileListSection, "File07", std::string("/kept.html"));
    const QString latin1 = fileNameText("/caf\xe9.html");
    // Saving one name sets FileNum to 1 and writes File0 back as the original Latin-1 bytes. It
    // also clears File1, File2 and File4000, all below the old count of 5000.
    saveFileList(store, {latin1});
    EXPECT_EQ(store.getInt(kFileListSection, "FileNum"), 1);
    EXPECT_EQ(store.getText(kFileListSection, "File0"), "/caf\xe9.html");
    for (const char *key : {"File1", "File2", "File4000"})
        EXPECT_FALSE(store.getText(kFileListSection, key)) << key;
    // Past the old count, or not an entry: no reader sees them, and they stay.
    EXPECT_TRUE(store.getText(kFileListSection, "File6000"));
    EXPECT_TRUE(store.getText(kFileListSection, "File07"));

    // An empty list sets the count to 0 and leaves File0 holding empty text rather than absent.
    saveFileList(store, {});
    EXPECT_EQ(store.getInt(kFileListSection, "FileNum"), 0);
    EXPECT_EQ(store.getText(kFileListSection, "File0"), "");
}
