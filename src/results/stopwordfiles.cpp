#include "results/stopwordfiles.h"

#include "engine/language.h"
#include "texts/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QStringDecoder>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zumvo {

LanguageChoice chooseLanguage(std::string_view forced, std::string_view page,
                              std::string_view defaultSetting, std::string_view localeName)
{
    const std::pair<std::string_view, LanguageSource> order[] = {
        {forced, LanguageSource::CommandLine},
        {page, LanguageSource::Page},
        {defaultSetting, LanguageSource::DefaultSetting},
        {localeName, LanguageSource::Locale},
    };
    for (const auto &[tag, source] : order)
        if (std::string language = primaryLanguage(tag); !language.empty())
            return {language, source};
    return {"en", LanguageSource::English};
}

std::string fileLanguage(const std::string &path)
{
    // The <html> element comes first in a page; a megabyte leaves room for a long head of
    // comments before it. Opened by its bytes (a name that is not UTF-8 does not come back
    // from a QString), and without waiting on a FIFO: only a regular file is read.
    constexpr std::size_t kStart = 1 << 20;
    const int fd =
        path.empty() ? -1 : ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return {};
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return {};
    }
    std::string start(kStart, '\0');
    std::size_t got = 0;
    while (got < kStart) {
        const ssize_t n = ::read(fd, start.data() + got, kStart - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    start.resize(got);
    return documentLanguage(start);
}

std::string systemLocaleName()
{
    return QLocale::system().name().toStdString();
}

QStringList shippedStopWordFolders()
{
    QStringList folders{QCoreApplication::applicationDirPath() + QLatin1String("/stopwords")};
    for (const QString &data : QStandardPaths::standardLocations(QStandardPaths::AppDataLocation))
        folders.append(data + QLatin1String("/stopwords"));
    return folders;
}

QString makeUserStopWordFile(const std::string &language, const QStringList &shippedFolders,
                             const QString &userFolder, QString *error)
{
    const QString name = QString::fromStdString(language) + QLatin1String(".txt");
    const QString path = QDir(userFolder).filePath(name);
    if (QFileInfo::exists(path))
        return path;
    QByteArray shipped;
    for (const QString &folder : shippedFolders) {
        QFile in(QDir(folder).filePath(name));
        if (in.open(QIODevice::ReadOnly)) {
            shipped = in.read(kMaxStopWordFile);
            break;
        }
    }
    // Written anew rather than copied: an installed list may be read-only.
    QFile out(path);
    if (!QDir().mkpath(userFolder) || !out.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        out.write(shipped) != shipped.size() || !out.flush()) {
        if (error)
            *error = out.errorString();
        return {};
    }
    return path;
}

QString userStopWordFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + QLatin1String(kCompanyName) + QLatin1String("/stopwords");
}

QString userStopWordFile(const std::string &language)
{
    const QString folder = userStopWordFolder();
    if (language.empty() || folder.isEmpty())
        return {};
    return folder + QLatin1Char('/') + QString::fromStdString(language) + QLatin1String(".txt");
}

namespace {

// The bytes of a list file; false, with the reason, when it exists but cannot be read.
bool readList(const QString &path, QByteArray &bytes, QString &problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = file.errorString();
        return false;
    }
    if (file.size() > kMaxStopWordFile) {
        problem = loadString(22123);
        return false;
    }
    bytes = file.read(kMaxStopWordFile + 1);
    if (bytes.size() > kMaxStopWordFile) {
        problem = loadString(22123);
        return false;
    }
    return true;
}

// What tells one state of a file from the next: a save, a rename over it or a change of its
// permissions changes one of these.
QByteArray fileState(const QString &path)
{
    struct stat st
    {
    };
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return QByteArrayLiteral("missing");
    return QByteArray::number(static_cast<qint64>(st.st_ino)) + ' ' +
           QByteArray::number(static_cast<qint64>(st.st_size)) + ' ' +
           QByteArray::number(static_cast<qint64>(st.st_mtim.tv_sec)) + '.' +
           QByteArray::number(static_cast<qint64>(st.st_mtim.tv_nsec)) + ' ' +
           QByteArray::number(static_cast<qint64>(st.st_ctim.tv_sec)) + '.' +
           QByteArray::number(static_cast<qint64>(st.st_ctim.tv_nsec));
}

// The number of the first line that is not well-formed UTF-8, or 0. Such a line is still
// read (its bytes match the same bytes), but a list saved in another encoding is most
// likely a mistake the user wants to hear of.
qsizetype firstNonUtf8Line(const QByteArray &bytes)
{
    // decode() converts only when its result becomes a QString.
    QStringDecoder whole(QStringDecoder::Utf8);
    const QString text = whole.decode(bytes);
    if (!whole.hasError())
        return 0;
    qsizetype number = 1;
    for (qsizetype start = 0; start < bytes.size(); ++number) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString line = decoder.decode(QByteArrayView(bytes).sliced(start, end - start));
        if (decoder.hasError())
            return number;
        start = end + 1;
    }
    return 0;
}

} // namespace

QStringList ToldStopWordProblems::untold(const QList<StopWordProblem> &problems)
{
    QStringList texts;
    for (const StopWordProblem &problem : problems)
        if (!m_told.contains(problem.key)) {
            m_told.insert(problem.key);
            texts.append(problem.text);
        }
    return texts;
}

LoadedStopWords loadStopWords(const std::string &language, const QStringList &shippedFolders,
                              const QString &userFolder)
{
    LoadedStopWords loaded;
    loaded.words.setLanguage(language);
    if (language.empty())
        return loaded;
    const QString name = QString::fromStdString(language) + QLatin1String(".txt");
    const auto problem = [&](const QString &path, const QString &text) {
        loaded.problems.append({text, text.toUtf8() + '\n' + fileState(path)});
    };
    const auto unread = [&](const QString &path, const QString &why) {
        problem(path, loadString(22122).arg(QDir::toNativeSeparators(path), why));
    };

    QByteArray user;
    if (!userFolder.isEmpty()) {
        const QString path = userFolder + QLatin1Char('/') + name;
        QString why;
        if (QFileInfo(path).isFile()) {
            if (readList(path, user, why))
                loaded.userFile = path;
            else
                unread(path, why);
            if (const qsizetype line = firstNonUtf8Line(user); line > 0)
                problem(path, loadString(22170).arg(QDir::toNativeSeparators(path),
                                                    QString::number(line)));
        }
    }
    loaded.replaced =
        !loaded.userFile.isEmpty() && StopWords::replacesShipped(std::string_view(
                                          user.constData(), static_cast<std::size_t>(user.size())));
    if (!loaded.replaced) {
        for (const QString &folder : shippedFolders) {
            const QString path = folder + QLatin1Char('/') + name;
            if (!QFileInfo(path).isFile())
                continue;
            QByteArray shipped;
            QString why;
            if (!readList(path, shipped, why)) {
                unread(path, why);
                continue;
            }
            loaded.shippedFile = path;
            loaded.words.addList(
                std::string_view(shipped.constData(), static_cast<std::size_t>(shipped.size())));
            break;
        }
    }
    if (!loaded.userFile.isEmpty())
        loaded.words.addList(
            std::string_view(user.constData(), static_cast<std::size_t>(user.size())));
    return loaded;
}

} // namespace zumvo
