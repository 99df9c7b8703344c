/*
 * Tests how page files are chosen and found. matchesPagePatterns matches a file name byte by byte
 * against semicolon-separated wildcard patterns, and pagePatterns reads the stored list or falls
 * back to the default. scanPageFolder walks a folder tree into a list of page paths sorted by
 * path. The scan skips hidden entries, folder links, dangling links and pipes, names unreadable
 * subfolders, and reports progress through a callback that can cancel it.
 */
#include "../common/rawfolder.h"
#include "engine/memorysettingsstore.h"
#include "results/pagefolder.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace zumvo;

// ? matches one byte and * any run; patterns are trimmed, empty ones ignored and letters compared
// without case.
TEST(PagePatterns, MatchNamesByTheirBytes)
{
    struct Case
    {
        const char *name;
        const char *patterns;
        bool matches;
    };
    const Case cases[] = {
        {"index.html", "*.htm;*.html;*.xhtml", true},
        {"INDEX.HTML", "*.htm;*.html;*.xhtml", true}, // letter case ignored
        {"page.htm", "*.htm;*.html;*.xhtml", true},
        {"page.xhtml", "*.htm;*.html;*.xhtml", true},
        {"page.html.bak", "*.htm;*.html;*.xhtml", false},
        {"page.txt", "*.htm;*.html;*.xhtml", false},
        {"lat\xe9.html", "*.html", true}, // not UTF-8
        {"new\nline.html", "*.html", true},
        {"a1.html", " a?.html ; ", true}, // blanks around a pattern, an empty one
        {"ab1.html", "a?.html", false},
        {"x.html", ";;", false},
        {"aaab", "*a*b", true}, // backtracking past an early match
        {"aaac", "*a*b", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(matchesPagePatterns(c.name, c.patterns), c.matches)
            << c.name << " " << c.patterns;
}

TEST(PagePatterns, StoredOrDefault)
{
    MemorySettingsStore store;
    EXPECT_EQ(pagePatterns(store), "*.htm;*.html;*.xhtml");
    // A list of only blanks and separators falls back to the default.
    store.setText(kOptionsSection, kPagePatternsKey, " ; ");
    EXPECT_EQ(pagePatterns(store), "*.htm;*.html;*.xhtml");
    // One pattern with a '/' discards the whole stored list, not just that pattern.
    store.setText(kOptionsSection, kPagePatternsKey, "*.html;blog/*.html");
    EXPECT_EQ(pagePatterns(store), "*.htm;*.html;*.xhtml") << "no file name holds a '/'";
    store.setText(kOptionsSection, kPagePatternsKey, "*.php");
    EXPECT_EQ(pagePatterns(store), "*.php");
}

namespace {

// A small site with everything a scan must step around.
struct Site : RawFolder
{
    // Of everything built here, only seven entries count as pages: the rest are hidden, not pages,
    // folder links, a loop, dangling or a pipe.
    Site()
    {
        folder("site");
        file("site/index.html");
        file("site/b.HTM");
        file("site/notes.txt");
        file("site/.hidden.html");
        folder("site/.git");
        file("site/.git/x.html");
        folder("site/docs");
        file("site/docs/a.xhtml");
        folder("site/docs/deep");
        file("site/docs/deep/z.html");
        file("site/new\nline.html");
        file("site/lat\xe9.html");
        link("docs", "site/docs-link");                 // a folder: not followed
        link("..", "site/docs/up");                     // a loop
        link("index.html", "site/copy.html");           // a page: listed under its own name
        link("nowhere.html", "site/dangling.html");     // skipped
        ::mkfifo(path("site/pipe.html").c_str(), 0600); // opened, it would block the scan
        made.push_back(path("site/pipe.html"));
    }
    // Creates name as a symbolic link to target; a relative target resolves from the link's own
    // folder.
    void link(const char *target, const std::string &name)
    {
        ASSERT_EQ(::symlink(target, path(name).c_str()), 0);
        made.push_back(path(name));
    }
    // Strips the site folder and its slash so expectations read as relative paths.
    std::vector<std::string> below(const std::vector<std::string> &pages) const
    {
        std::vector<std::string> out;
        for (const std::string &p : pages)
            out.push_back(p.substr(path("site").size() + 1));
        return out;
    }
};

} // namespace

TEST(PageFolder, EveryPageBelowSortedByPath)
{
    Site site;
    const PageFolderScan scan = scanPageFolder(site.path("site"), kDefaultPagePatterns);
    EXPECT_EQ(scan.error, 0);
    EXPECT_TRUE(scan.unreadable.empty());
    EXPECT_FALSE(scan.cancelled);
    // Sorted by path bytes, so the docs entries fall between copy.html and index.html; copy.html
    // is the link to index.html.
    const std::vector<std::string> expected = {
        "b.HTM",      "copy.html",    "docs/a.xhtml",  "docs/deep/z.html",
        "index.html", "lat\xe9.html", "new\nline.html"};
    EXPECT_EQ(site.below(scan.pages), expected);

    // A trailing slash and a link to the folder as the named folder work the same.
    EXPECT_EQ(site.below(scanPageFolder(site.path("site") + "/", kDefaultPagePatterns).pages),
              expected);
    // site-link sits beside site and points at it.
    site.link("site", "site-link");
    const PageFolderScan viaLink = scanPageFolder(site.path("site-link"), kDefaultPagePatterns);
    EXPECT_EQ(viaLink.pages.size(), expected.size());
}

TEST(PageFolder, AMissingFolderSaysWhy)
{
    RawFolder f;
    const PageFolderScan scan = scanPageFolder(f.path("gone"), kDefaultPagePatterns);
    // Errors come back as errno codes: ENOENT for a missing path, ENOTDIR for a file.
    EXPECT_EQ(scan.error, ENOENT);
    EXPECT_TRUE(scan.pages.empty());
    f.file("page.html");
    EXPECT_EQ(scanPageFolder(f.path("page.html"), kDefaultPagePatterns).error, ENOTDIR);
}

TEST(PageFolder, AnUnreadableSubfolderIsNamedOnce)
{
    Site site;
    site.folder("site/locked");
    site.file("site/locked/secret.html");
    ASSERT_EQ(::chmod(site.path("site/locked").c_str(), 0), 0);
    // A user who can read a folder with mode 0 makes this test pointless, so the mode is restored
    // before skipping.
    if (::access(site.path("site/locked").c_str(), R_OK) == 0) {
        ::chmod(site.path("site/locked").c_str(), 0700);
        GTEST_SKIP() << "this user reads any folder (the command-line test runs as nobody)";
    }
    const PageFolderScan scan = scanPageFolder(site.path("site"), kDefaultPagePatterns);
    ::chmod(site.path("site/locked").c_str(), 0700);
    EXPECT_EQ(scan.unreadable, std::vector<std::string>{site.path("site/locked")});
    // The seven pages outside the locked folder are still found.
    EXPECT_EQ(scan.pages.size(), 7u);
}

TEST(PageFolder, CancelAndVanishingFolders)
{
    RawFolder f;
    f.folder("big");
    // 1500 files give the scan several progress calls.
    for (int i = 0; i < 1500; ++i)
        f.file("big/p" + std::to_string(i) + ".html");
    for (const char *gone : {"big/gone1", "big/gone2"}) {
        f.folder(gone);
        f.file(std::string(gone) + "/x.html");
    }
    int calls = 0;
    // The callback sees counts of entries and pages so far, and returns false to stop.
    const PageFolderScan all = scanPageFolder(f.path("big"), "*.html", [&](auto &progress) {
        if (calls++ == 0) {
            // Both folders vanish mid-scan: read already, about to be read, or never seen.
            for (const char *gone : {"big/gone1", "big/gone2"}) {
                ::remove((f.path(gone) + "/x.html").c_str());
                ::rmdir(f.path(gone).c_str());
            }
        }
        EXPECT_LE(progress.pages, progress.entries);
        return true;
    });
    EXPECT_GE(calls, 3); // every 512 entries, and once at the end
    EXPECT_EQ(all.error, 0);
    // A folder that vanishes is not named as unreadable.
    EXPECT_TRUE(all.unreadable.empty()) << all.unreadable.front();
    // Each vanished folder may or may not have given its x.html, so 1500 to 1502 pages.
    EXPECT_GE(all.pages.size(), 1500u);
    EXPECT_LE(all.pages.size(), 1502u);

    const PageFolderScan stopped =
        scanPageFolder(f.path("big"), "*.html", [](auto &) { return false; });
    EXPECT_TRUE(stopped.cancelled);
    // Stopping at the first progress call leaves the list short of all the pages.
    EXPECT_LT(stopped.pages.size(), 1500u);
}
