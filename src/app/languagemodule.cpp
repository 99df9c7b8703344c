/*
 * Chooses and installs the program's texts. The built-in English table goes in through
 * installBuiltIn; loadModule then picks a module file via userLanguages, moduleTags and
 * findModule, and accept reads it whole and checks its size, structure and major.minor version
 * before the translator sees it. The object keeps the module's bytes, path, refusal and read
 * error, so refusalMessage and language answer after loading. installQtTexts depends on
 * language(), so it only does anything after loadModule has installed a module.
 */
#include "app/languagemodule.h"

#include "engine/translationfile.h"
#include "texts/texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

#include <string_view>

namespace zumvo {

bool LanguageModules::installBuiltIn()
{
    // The path names a compiled-in Qt resource; when it cannot be loaded nothing is installed.
    if (!m_builtIn.load(QStringLiteral(":/i18n/strings_en.qm")))
        return false;
    return QCoreApplication::installTranslator(&m_builtIn);
}

QStringList LanguageModules::userLanguages()
{
    // As gettext does: in the C locale LANGUAGE is not read, so "LANG=C program" gives
    // the built-in texts whatever the session's LANGUAGE says. QLocale would take it.
    QString messages = qEnvironmentVariable("LC_ALL");
    // LC_ALL wins over LC_MESSAGES, which wins over LANG: with LC_ALL=de_DE.UTF-8 and LANG=C the
    // result is German.
    if (messages.isEmpty())
        messages = qEnvironmentVariable("LC_MESSAGES");
    if (messages.isEmpty())
        messages = qEnvironmentVariable("LANG");
    // Drops the codeset and modifier: "de_DE.UTF-8@euro" gives "de_DE", and "C.UTF-8" gives "C",
    // so it counts as the C locale.
    const QString name = messages.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX"))
        return {};
    // The variables only decide whether any language applies; the list and its order come from
    // QLocale's system locale.
    return QLocale::system().uiLanguages();
}

QStringList LanguageModules::moduleTags(const QStringList &uiLanguages)
{
    QStringList tags;
    // Keeps each tag at its first place, so "de-AT", "de-DE" gives "de_AT", "de", "de_DE" with
    // "de" once.
    const auto add = [&tags](const QString &tag) {
        if (!tag.isEmpty() && !tags.contains(tag))
            tags += tag;
    };
    for (const QString &entry : uiLanguages) {
        // "de-Latn-AT", "de_AT.UTF-8" and "de-AT" all name the same module.
        const QLocale locale(entry.section(QLatin1Char('.'), 0, 0));
        // Entries QLocale cannot place in a language add no tag.
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
            continue;
        const QString language = QLocale::languageToCode(locale.language());
        // A territory tag is added only when the entry names one; a bare "de" gives just "de", not
        // the default territory QLocale would fill in.
        if (entry.contains(QLatin1Char('-')) || entry.contains(QLatin1Char('_')))
            add(language + QLatin1Char('_') + QLocale::territoryToCode(locale.territory()));
        add(language);
        // With "en-US", "de-DE" the list is "en_US", "en", and no German module is looked for.
        if (locale.language() == QLocale::English)
            break;
    }
    return tags;
}

QString LanguageModules::findModule(const QString &programPath, const QStringList &dataDirs,
                                    const QStringList &uiLanguages)
{
    const QFileInfo program(programPath);
    // The tag loop is outside the folder loop, so a better tag in a data folder wins over a worse
    // one next to the program.
    QStringList dirs{program.absolutePath()};
    dirs += dataDirs;
    for (const QString &tag : moduleTags(uiLanguages)) {
        // Named after the executable's file name, not after the last '.' of its path.
        const QString name = program.fileName() + QLatin1Char('_') + tag + QLatin1String(".qm");
        for (const QString &dir : dirs) {
            const QFileInfo module(QDir(dir), name);
            // A directory or unreadable file with the module's name is passed over, and the search
            // goes on.
            if (module.isFile() && module.isReadable())
                return module.absoluteFilePath();
        }
    }
    return {};
}

LanguageModules::Refusal LanguageModules::accept(QTranslator &translator, QByteArray &data,
                                                 const QString &path,
                                                 const QVersionNumber &programVersion,
                                                 QString *error)
{
    // Read once and loaded from memory: what was checked is what Qt reads, and load() from
    // a name would fall back to shorter names ("zumvo.qm" for "zumvo_xx.qm").
    QFile file(path);
    // Short-circuits, so a directory or device is never opened and is reported as Unreadable.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return Refusal::Unreadable;
    }
    // The size is judged before anything is read, and the reading stops past the limit
    // whatever the size said (a file may grow; a pseudo-file says 0).
    constexpr qint64 kLimit = static_cast<qint64>(kMaxTranslationFileBytes);
    if (file.size() > kLimit)
        return Refusal::TooLarge;
    QByteArray bytes;
    // The size is at most kLimit here, so the reservation is bounded.
    bytes.reserve(file.size());
    char chunk[65536];
    for (;;) {
        const qint64 got = file.read(chunk, sizeof chunk);
        if (got < 0) {
            if (error)
                *error = file.errorString();
            return Refusal::Unreadable;
        }
        if (got == 0)
            break;
        // Checked before appending, so bytes never exceeds kLimit: a file of exactly kLimit bytes
        // passes, one byte more is refused.
        if (bytes.size() + got > kLimit)
            return Refusal::TooLarge;
        bytes.append(chunk, static_cast<qsizetype>(got));
    }
    if (!isSafeTranslationFile(std::string_view(bytes.constData(), std::size_t(bytes.size()))))
        return Refusal::Damaged;
    // From here data holds the new bytes even if the load below fails.
    data = std::move(bytes);
    if (!translator.load(reinterpret_cast<const uchar *>(data.constData()),
                         static_cast<int>(data.size())))
        return Refusal::Damaged;
    // QTranslator returns an empty text for a missing id, which has no segments; "2.3.1" against a
    // program at 2.3.0 passes, "2" or "2.4" does not.
    const QVersionNumber v = QVersionNumber::fromString(translator.translate(nullptr, "0"));
    if (v.segmentCount() >= 2 && v.majorVersion() == programVersion.majorVersion() &&
        v.minorVersion() == programVersion.minorVersion())
        return Refusal::None;
    return Refusal::WrongVersion;
}

QString LanguageModules::refusalMessage() const
{
    const QString module = QDir::toNativeSeparators(m_modulePath);
    switch (m_refusal) {
    case Refusal::None:
        break;
    case Refusal::Unreadable:
        return loadString(21702).arg(module, m_readError);
    case Refusal::TooLarge:
        // Shifting by 20 gives the limit in whole mebibytes, rounded down.
        return loadString(21700).arg(module).arg(kMaxTranslationFileBytes >> 20);
    case Refusal::Damaged:
        return loadString(21701).arg(module);
    case Refusal::WrongVersion:
        return loadString(1069);
    }
    return {};
}

QString LanguageModules::language() const
{
    // False m_installed also covers a module that was accepted but whose installation failed.
    return m_installed ? m_module.language() : QString();
}

bool LanguageModules::installQtTexts(const QString &folder)
{
    const QString language = this->language();
    if (language.isEmpty())
        return false;
    const QString from =
        folder.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : folder;
    // QTranslator tries "qtbase_de_DE.qm", then shorter names such as "qtbase_de.qm", in from.
    return m_qtTexts.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"), from) &&
           QCoreApplication::installTranslator(&m_qtTexts);
}

LanguageModules::Status LanguageModules::loadModule(const QString &programPath,
                                                    const QStringList &dataDirs,
                                                    const QVersionNumber &programVersion,
                                                    const QStringList &uiLanguages)
{
    // The installed module reads from m_moduleData, which the next one replaces.
    if (m_installed)
        QCoreApplication::removeTranslator(&m_module);
    // Cleared before the search, so a second call that finds no module reports no earlier refusal.
    m_installed = false;
    m_refusal = Refusal::None;
    m_readError.clear();
    m_modulePath = findModule(programPath, dataDirs, uiLanguages);
    if (m_modulePath.isEmpty())
        return Status::BuiltIn;
    // The old translator was removed above, so no installed translator still reads the bytes
    // accept replaces.
    m_refusal = accept(m_module, m_moduleData, m_modulePath, programVersion, &m_readError);
    if (m_refusal != Refusal::None)
        return Status::ModuleRefused;
    m_installed = QCoreApplication::installTranslator(&m_module);
    return Status::ModuleLoaded;
}

} // namespace zumvo
