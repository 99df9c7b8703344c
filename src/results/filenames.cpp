/*
 * Converts file names between the byte strings the system calls take and QString text, going
 * through textFromBytes and bytesFromText so bytes that are not UTF-8 survive the round trip, then
 * uses those bytes with stat, lstat, opendir and getcwd. absoluteFileName joins a relative name to
 * the working folder and folds "." and ".." by text alone, without looking at the disk.
 * resolveChosenFileName recovers the real bytes of a name whose text holds U+FFFD by matching
 * directory entries part by part.
 */
#include "results/filenames.h"

#include "results/bytestext.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <dirent.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace zumvo {

QString fileNameText(std::string_view bytes)
{
    return textFromBytes(bytes);
}

std::string fileNameBytes(const QString &text)
{
    return bytesFromText(text).toStdString();
}

bool fileExists(const QString &name, int *error)
{
    struct stat st;
    // error is written only on failure, and may be null.
    if (::stat(fileNameBytes(name).c_str(), &st) == 0)
        return true;
    if (error)
        *error = errno;
    return false;
}

bool isFolder(const QString &name)
{
    struct stat st;
    return ::stat(fileNameBytes(name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string currentFolder()
{
    std::vector<char> buffer(4096);
    // getcwd fails with ERANGE while the buffer is too short, so the size doubles from 4096 to
    // 8192 and on; any other failure falls back to Qt's current path, encoded.
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE)
            return QFile::encodeName(QDir::currentPath()).toStdString();
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

std::string absoluteFileName(const std::string &folder, const std::string &name)
{
    if (name.empty())
        return name; // names no file, not the folder
    // With an empty folder, an absolute name is used as it is.
    const std::string joined = name.front() == '/' ? name : folder + '/' + name;
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The <= also reads the part after the last slash, empty when the name ends in '/'.
    while (start <= joined.size()) {
        std::size_t slash = joined.find('/', start);
        if (slash == std::string::npos)
            slash = joined.size();
        const std::string part = joined.substr(start, slash - start);
        // ".." at the root is dropped: "/a/b/../c/./d" gives "/a/c/d", and "/.." gives "/".
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = slash + 1;
    }
    std::string out;
    for (const std::string &part : parts)
        out += '/' + part;
    // When every part cancels out, the result is the root.
    return out.empty() ? std::string("/") : out;
}

QString absoluteFileName(const QString &name)
{
    // Most names are absolute with nothing to take out: a list of 10,000 files asks for
    // each of them at every comparison.
    if (name.startsWith(QLatin1Char('/')) && !name.endsWith(QLatin1Char('/')) &&
        !name.endsWith(QLatin1String("/.")) && !name.endsWith(QLatin1String("/..")) &&
        !name.contains(QLatin1String("//")) && !name.contains(QLatin1String("/./")) &&
        !name.contains(QLatin1String("/../")))
        return name;
    // A name already absolute needs no look at the working folder.
    const std::string folder = name.startsWith(QLatin1Char('/')) ? std::string() : currentFolder();
    return fileNameText(absoluteFileName(folder, fileNameBytes(name)));
}

QString folderOfFile(const QString &absoluteName)
{
    const qsizetype slash = absoluteName.lastIndexOf(QLatin1Char('/'));
    // No slash, or only a leading one, gives the root: "/a/b" gives "/a", "/file" gives "/".
    return slash <= 0 ? QStringLiteral("/") : absoluteName.left(slash);
}

QString shownFileName(const QString &text)
{
    QString shown = text;
    // These lone surrogates stand for bytes textFromBytes could not decode; they are shown as
    // U+FFFD.
    for (QChar &c : shown)
        if (c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF)
            c = QChar::ReplacementCharacter;
    return shown;
}

namespace {

bool exists(const std::string &path)
{
    struct stat st;
    // lstat, so a symbolic link counts as present even when its target is missing.
    return ::lstat(path.c_str(), &st) == 0;
}

// The one entry of folder whose lossy decoding is name, or empty.
std::string matchEntry(const std::string &folder, const QString &name)
{
    const std::unique_ptr<DIR, int (*)(DIR *)> dir(::opendir(folder.c_str()), &::closedir);
    if (!dir)
        return {};
    std::string found;
    int matches = 0;
    while (const dirent *entry = ::readdir(dir.get())) {
        // Two entries that decode to the same text leave no single match, and the result is empty.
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
    // A name without U+FFFD, or one that exists as written, comes back unchanged.
    if (!chosen.contains(QChar::ReplacementCharacter) || exists(asWritten))
        return chosen;
    // Walk the path part by part, keeping the real bytes of each part found.
    std::string resolved;
    const QStringList parts = chosen.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString &part = parts[i];
        if (i > 0)
            resolved += '/';
        std::string bytes = fileNameBytes(part);
        // Only parts that hold U+FFFD and are missing as written are looked up; an unmatched part
        // keeps its written bytes.
        if (part.contains(QChar::ReplacementCharacter) && !exists(resolved + bytes)) {
            std::string folder = resolved;
            // A trailing slash is dropped except for the root itself; an empty folder, at the
            // start of a relative name, becomes ".".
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
