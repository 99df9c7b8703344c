#include "app/languagemodule.h"

#include "engine/translationfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

#include <cstdio>
#include <limits>
#include <string_view>

namespace zumvo {

bool LanguageModules::installBuiltIn()
{
    if (!m_builtIn.load(QStringLiteral(":/i18n/strings_en.qm")))
        return false;
    return QCoreApplication::installTranslator(&m_builtIn);
}

QStringList LanguageModules::userLanguages()
{
    // As gettext does: in the C locale LANGUAGE is not read, so "LANG=C program" gives
    // the built-in texts whatever the session's LANGUAGE says. QLocale would take it.
    QString messages = qEnvironmentVariable("LC_ALL");
    if (messages.isEmpty())
        messages = qEnvironmentVariable("LC_MESSAGES");
    if (messages.isEmpty())
        messages = qEnvironmentVariable("LANG");
    const QString name = messages.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return {};
    return QLocale::system().uiLanguages();
}

QStringList LanguageModules::moduleTags(const QStringList &uiLanguages)
{
    QStringList tags;
    const auto add = [&tags](const QString &tag) {
        if (!tag.isEmpty() && !tags.contains(tag))
            tags += tag;
    };
    for (const QString &entry : uiLanguages) {
        // "de-Latn-AT", "de_AT.UTF-8" and "de-AT" all name the same module.
        const QLocale locale(entry.section(QLatin1Char('.'), 0, 0));
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
            continue;
        const QString language = QLocale::languageToCode(locale.language());
        if (entry.contains(QLatin1Char('-')) || entry.contains(QLatin1Char('_')))
            add(language + QLatin1Char('_') + QLocale::territoryToCode(locale.territory()));
        add(language);
        if (locale.language() == QLocale::English)
            break;
    }
    return tags;
}

QString LanguageModules::findModule(const QString &programPath, const QStringList &dataDirs,
                                    const QStringList &uiLanguages)
{
    const QFileInfo program(programPath);
    QStringList dirs{program.absolutePath()};
    dirs += dataDirs;
    for (const QString &tag : moduleTags(uiLanguages)) {
        // Named after the executable's file name, not after the last '.' of its path.
        const QString name = program.fileName() + QLatin1Char('_') + tag + QLatin1String(".qm");
        for (const QString &dir : dirs) {
            const QFileInfo module(QDir(dir), name);
            if (module.isFile() && module.isReadable())
                return module.absoluteFilePath();
        }
    }
    return {};
}

bool LanguageModules::accept(QTranslator &translator, QByteArray &data, const QString &path,
                             const QVersionNumber &programVersion)
{
    // Read once and loaded from memory: what was checked is what Qt reads, and load() from
    // a name would fall back to shorter names ("zumvo.qm" for "zumvo_xx.qm").
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return false;
    data = file.readAll();
    if (data.size() > std::numeric_limits<int>::max() ||
        !isSafeTranslationFile(std::string_view(data.constData(), std::size_t(data.size())))) {
        std::fprintf(stderr, "%s: refused: the file is damaged\n",
                     QFile::encodeName(path).constData());
        return false;
    }
    if (!translator.load(reinterpret_cast<const uchar *>(data.constData()),
                         static_cast<int>(data.size())))
        return false;
    const QVersionNumber v = QVersionNumber::fromString(translator.translate(nullptr, "0"));
    return v.segmentCount() >= 2 && v.majorVersion() == programVersion.majorVersion() &&
           v.minorVersion() == programVersion.minorVersion();
}

QString LanguageModules::language() const
{
    return m_installed ? m_module.language() : QString();
}

bool LanguageModules::installQtTexts(const QString &folder)
{
    const QString language = this->language();
    if (language.isEmpty())
        return false;
    const QString from =
        folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    return m_qtTexts.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"), from) &&
           QCoreApplication::installTranslator(&m_qtTexts);
}

LanguageModules::Status LanguageModules::loadModule(const QString &programPath,
                                                    const QStringList &dataDirs,
                                                    const QVersionNumber &programVersion,
                                                    const QStringList &uiLanguages)
{
    m_modulePath = findModule(programPath, dataDirs, uiLanguages);
    if (m_modulePath.isEmpty())
        return Status::BuiltIn;
    if (!accept(m_module, m_moduleData, m_modulePath, programVersion))
        return Status::ModuleRefused;
    m_installed = QCoreApplication::installTranslator(&m_module);
    return Status::ModuleLoaded;
}

} // namespace zumvo
