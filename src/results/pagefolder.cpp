#include "results/pagefolder.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace zumvo {
namespace {

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Glob of '*' and '?' over bytes, with backtracking to the last '*' only: linear enough
// for file names.
bool matchPattern(std::string_view name, std::string_view pattern)
{
    std::size_t n = 0, p = 0;
    std::size_t star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            resume = n;
        } else if (p < pattern.size() &&
                   (pattern[p] == '?' || lowerAscii(pattern[p]) == lowerAscii(name[n]))) {
            ++p;
            ++n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// How often the progress hook is called: often enough for a bar, rarely enough to cost
// nothing against the system calls.
constexpr std::size_t kProgressEvery = 512;

} // namespace

std::string pagePatterns(const SettingsStore &store)
{
    const std::optional<std::string> stored = store.getText(kOptionsSection, kPagePatternsKey);
    if (stored && validPagePatterns(*stored))
        return *stored;
    return std::string(kDefaultPagePatterns);
}

bool validPagePatterns(std::string_view patterns)
{
    bool any = false;
    while (true) {
        const std::size_t semi = patterns.find(';');
        const std::string_view pattern = trimmed(patterns.substr(0, semi));
        if (pattern.find('/') != std::string_view::npos)
            return false;
        any = any || !pattern.empty();
        if (semi == std::string_view::npos)
            return any;
        patterns.remove_prefix(semi + 1);
    }
}

bool matchesPagePatterns(std::string_view name, std::string_view patterns)
{
    while (true) {
        const std::size_t semi = patterns.find(';');
        const std::string_view pattern = trimmed(patterns.substr(0, semi));
        if (!pattern.empty() && matchPattern(name, pattern))
            return true;
        if (semi == std::string_view::npos)
            return false;
        patterns.remove_prefix(semi + 1);
    }
}

PageFolderScan scanPageFolder(const std::string &folder, std::string_view patterns,
                              const std::function<bool(const PageFolderProgress &)> &progress)
{
    PageFolderScan scan;
    PageFolderProgress counts;
    // Folders already read, by device and inode: a bind mount of a folder inside itself
    // is a loop that no symbolic link shows.
    std::set<std::pair<dev_t, ino_t>> seen;
    std::vector<std::string> pending{folder};
    const auto report = [&] { return !progress || progress(counts); };
    bool top = true;

    while (!pending.empty()) {
        const std::string path = std::move(pending.back());
        pending.pop_back();
        // The folder the user named may be a link; below it links are never followed, and
        // O_NOFOLLOW keeps a folder swapped for a link during the scan from being entered.
        const int fd =
            ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | (top ? 0 : O_NOFOLLOW));
        if (fd < 0) {
            const int error = errno;
            // A subfolder that vanished or became a file or link meanwhile is no fault.
            if (top)
                scan.error = error;
            else if (error != ENOENT && error != ENOTDIR && error != ELOOP)
                scan.unreadable.push_back(path);
            continue;
        }
        const bool wasTop = std::exchange(top, false);
        struct stat st;
        if (::fstat(fd, &st) != 0 || !seen.emplace(st.st_dev, st.st_ino).second) {
            ::close(fd);
            continue;
        }
        DIR *dir = ::fdopendir(fd);
        if (dir == nullptr) {
            if (wasTop)
                scan.error = errno;
            ::close(fd);
            continue;
        }
        const std::string prefix = path.back() == '/' ? path : path + '/';
        while (const dirent *entry = ::readdir(dir)) {
            const char *name = entry->d_name;
            if (name[0] == '.')
                continue; // ".", ".." and hidden names
            if (++counts.entries % kProgressEvery == 0 && !report()) {
                scan.cancelled = true;
                break;
            }
            unsigned char type = entry->d_type;
            if (type == DT_UNKNOWN || type == DT_LNK) {
                // A link counts as what it names, but a folder behind it is not entered.
                struct stat target;
                const int flags = type == DT_LNK ? 0 : AT_SYMLINK_NOFOLLOW;
                if (::fstatat(::dirfd(dir), name, &target, flags) != 0)
                    continue; // a dangling link, or gone meanwhile
                if (S_ISDIR(target.st_mode))
                    type = type == DT_LNK ? DT_LNK : DT_DIR;
                else if (S_ISREG(target.st_mode))
                    type = DT_REG;
                else
                    continue;
            }
            if (type == DT_DIR)
                pending.push_back(prefix + name);
            else if (type == DT_REG && matchesPagePatterns(name, patterns)) {
                scan.pages.push_back(prefix + name);
                ++counts.pages;
            }
        }
        ::closedir(dir);
        if (scan.cancelled)
            break;
    }
    std::sort(scan.pages.begin(), scan.pages.end());
    if (!scan.cancelled)
        report();
    return scan;
}

} // namespace zumvo
