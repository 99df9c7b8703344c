#include "results/stopwordfiles.h"

#include "engine/language.h"
#include "texts/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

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

} // namespace

LoadedStopWords loadStopWords(const std::string &language, const QStringList &shippedFolders,
                              const QString &userFolder)
{
    LoadedStopWords loaded;
    loaded.words.setLanguage(language);
    if (language.empty())
        return loaded;
    const QString name = QString::fromStdString(language) + QLatin1String(".txt");
    const auto problem = [&](const QString &path, const QString &why) {
        loaded.problems.append(loadString(22122).arg(QDir::toNativeSeparators(path), why));
    };

    QByteArray user;
    if (!userFolder.isEmpty()) {
        const QString path = userFolder + QLatin1Char('/') + name;
        QString why;
        if (QFileInfo(path).isFile()) {
            if (readList(path, user, why))
                loaded.userFile = path;
            else
                problem(path, why);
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
                problem(path, why);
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
