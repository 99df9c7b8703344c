#include "app/languagemodule.h"

#include "engine/enginetext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

bool LanguageModules::accept(QTranslator &translator, const QString &path,
                             const QVersionNumber &programVersion)
{
    // load() falls back to shorter names ("zumvo.qm" for "zumvo_xx.qm"): check the file.
    if (!QFileInfo(path).isFile() || !translator.load(path) ||
        QFileInfo(translator.filePath()) != QFileInfo(path))
        return false;
    const QVersionNumber v = QVersionNumber::fromString(translator.translate(nullptr, "0"));
    return v.segmentCount() >= 2 && v.majorVersion() == programVersion.majorVersion() &&
           v.minorVersion() == programVersion.minorVersion();
}

LanguageModules::Status LanguageModules::loadModule(const QString &programPath,
                                                    const QStringList &dataDirs,
                                                    const QVersionNumber &programVersion)
{
    m_modulePath = findModule(programPath, dataDirs);
    if (m_modulePath.isEmpty())
        return Status::BuiltIn;
    if (!accept(m_module, m_modulePath, programVersion))
        return Status::ModuleRefused;
    QCoreApplication::installTranslator(&m_module);
    return Status::ModuleLoaded;
}

namespace {

bool engineTextFromTables(int id, std::string &text)
{
    const QByteArray key = QByteArray::number(id);
    const QString value = qtTrId(key.constData());
    if (value == QLatin1String(key))
        return false;
    text = value.toStdString();
    return true;
}

} // namespace

void installEngineTextLookup()
{
    setEngineTextLookup(&engineTextFromTables);
}

} // namespace zumvo
