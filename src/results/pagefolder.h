#pragma once

// The pages under a folder, as "Add Folder..." and `zumvo --compare FOLDER` list them.
//
//   PageFolderScan scan = scanPageFolder(folderBytes, pagePatterns(store), [&](auto &p) {
//       ... show p.pages / p.entries; return false to cancel ...
//   });
//
// Names are bytes all the way (no QDir, no QFileInfo): a name with a newline or one that is
// not UTF-8 comes back as it is on disk. Safe on any thread; nothing is shared.

#include "engine/analysissettings.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zumvo {

// The settings key of the page patterns (Options section) and its default.
inline constexpr std::string_view kPagePatternsKey = "PagePatterns";
inline constexpr std::string_view kDefaultPagePatterns = "*.htm;*.html;*.xhtml";

// The stored page patterns, or the default when none are stored or they are not valid.
std::string pagePatterns(const SettingsStore &store);
// Whether patterns holds at least one pattern and none with a '/' (which no file name
// holds, so such a pattern would match nothing).
bool validPagePatterns(std::string_view patterns);

// Whether name (a file name without folders) matches one of the ';'-separated patterns:
// '*' any run of bytes, '?' one byte, ASCII letters in either case. Blanks around a
// pattern are ignored.
bool matchesPagePatterns(std::string_view name, std::string_view patterns);

struct PageFolderProgress
{
    std::size_t entries = 0; // directory entries looked at so far
    std::size_t pages = 0;   // of which pages
};

struct PageFolderScan
{
    // folder + "/" + the path below it, sorted by their bytes.
    std::vector<std::string> pages;
    // Subfolders that could not be read, each once, in the order met.
    std::vector<std::string> unreadable;
    // errno when folder itself could not be read (0: it could); no pages then.
    int error = 0;
    bool cancelled = false; // pages then holds what was found before the cancel
};

// Every regular file under folder, recursively, whose name matches patterns. Skipped:
// hidden files and folders (a name starting with '.'), symbolic links to folders (never
// followed, so no loop), FIFOs, sockets and devices (never opened), and a subfolder that
// vanishes during the scan. A symbolic link to a page is listed under its own name.
// progress, when given, is called every few hundred entries and once at the end; when it
// returns false the scan stops.
PageFolderScan scanPageFolder(const std::string &folder, std::string_view patterns,
                              const std::function<bool(const PageFolderProgress &)> &progress = {});

} // namespace zumvo
