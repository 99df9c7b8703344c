#include "app/languagemodule.h"

#include "engine/translationfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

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

QString LanguageModules::findModule(const QString &programPath, const QStringList &dataDirs)
{
    const QFileInfo program(programPath);
    // Named after the executable's file name, not after the last '.' of its path.
    const QString pattern = program.fileName() + QLatin1String("_*.qm");
    QStringList dirs{program.absolutePath()};
    dirs += dataDirs;
    for (const QString &dir : dirs) {
        const QStringList found =
            QDir(dir).entryList({pattern}, QDir::Files | QDir::Readable, QDir::Name);
        if (!found.isEmpty())
            return QDir(dir).absoluteFilePath(found.constFirst());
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

LanguageModules::Status LanguageModules::loadModule(const QString &programPath,
                                                    const QStringList &dataDirs,
                                                    const QVersionNumber &programVersion)
{
    m_modulePath = findModule(programPath, dataDirs);
    if (m_modulePath.isEmpty())
        return Status::BuiltIn;
    if (!accept(m_module, m_moduleData, m_modulePath, programVersion))
        return Status::ModuleRefused;
    m_installed = QCoreApplication::installTranslator(&m_module);
    return Status::ModuleLoaded;
}

} // namespace zumvo
