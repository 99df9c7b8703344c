/*
 * Converts file names between bytes and text, masks non-UTF-8 code units for display, and recovers
 * the real bytes of dialog-chosen names by matching each unresolved path part against the names in
 * its folder.
 */
#include "reports/filenames.h"

#include "results/bytestext.h"

#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>

namespace zumvo {

QString fileNameText(std::string_view bytes)
{
    return textFromBytes(bytes);
}

std::string fileNameBytes(const QString &text)
{
    return bytesFromText(text).toStdString();
}

QString shownFileName(const QString &text)
{
    QString shown = text;
    // Units in DC80..DCFF are replaced; every other unit, U+FFFD included, passes through
    // unchanged.
    for (QChar &c : shown)
        if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF)
            c = QChar::ReplacementCharacter;
    return shown;
}

namespace {

bool exists(const std::string &path)
{
    struct stat st;
    // lstat, so a dangling symbolic link still counts as existing.
    return ::lstat(path.c_str(), &st) == 0;
}

// The one entry of folder whose lossy decoding is name, or empty.
std::string matchEntry(const std::string &folder, const QString &name)
{
    // The deleter closes the directory on every return path.
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(folder.c_str()), &::closedir);
    if (!dir)
        return {};
    std::string found;
    int matches = 0;
    while (const dirent *entry = ::readdir(dir.get())) {
        // Names are compared through Qt's decoding, the same lossy one the dialog used; every
        // match is counted, so two entries decoding alike give an empty result.
        if (QFile::decodeName(entry->d_name) == name) {
            found = entry->d_name;
            ++matches;
        }
    }
    return matches == 1 ? found : std::string();
}

} // namespace

QString resolveChosenFileName(const QString &chosen)
{
    const std::string asWritten = fileNameBytes(chosen);
    // A name without U+FFFD, or one that exists as written, needs no matching.
    if (!chosen.contains(QChar::ReplacementCharacter) || exists(asWritten))
        return chosen;
    // Walk the path part by part, keeping the real bytes of each part found.
    std::string resolved;
    // An absolute path gives an empty first part, so resolved starts as "" and the next part is
    // looked up in "/".
    const QStringList parts = chosen.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        if (i > 0)
            resolved += '/';
        std::string bytes = fileNameBytes(part);
        if (part.contains(QChar::ReplacementCharacter) && !exists(resolved + bytes)) {
            std::string folder = resolved;
            // The trailing slash is dropped for opendir, but a lone "/" stays; an empty folder
            // (first part of a relative path) means the current directory.
            if (folder.size() > 1 && folder.back() == '/')
                folder.pop_back();
            if (folder.empty())
                folder = ".";
            const std::string entry = matchEntry(folder, part);
            if (!entry.empty())
                bytes = entry;
        }
        resolved += bytes;
    }
    return fileNameText(resolved);
}

} // namespace zumvo
