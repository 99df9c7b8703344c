#include "app/qtsettingsstore.h"

#include "app/settingssync.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include <cerrno>
#include <cstdio>

namespace zumvo {
namespace {

QString keyPath(std::string_view section, std::string_view key)
{
    return QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())) +
           QLatin1Char('/') + QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

} // namespace

QtSettingsStore::QtSettingsStore()
    : m_settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                             QCoreApplication::organizationName(),
                                             QCoreApplication::applicationName()))
{
    checkFile();
}

QtSettingsStore::QtSettingsStore(const QString &fileName)
    : m_settings(std::make_unique<QSettings>(fileName, QSettings::IniFormat))
{
    checkFile();
}

bool settingsTextIsClean(const QByteArray &text)
{
    if (text.startsWith("\xEF\xBB\xBF"))
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = utf8.decode(text);
    if (utf8.hasError())
        return false;
    for (QByteArrayView line : text.split('\n')) {
        // ASCII blanks only: QSettings itself keeps other spaces as part of keys.
        while (!line.isEmpty() &&
               (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.chop(1);
        while (!line.isEmpty() && (line.front() == ' ' || line.front() == '\t'))
            line = line.sliced(1);
        if (line.isEmpty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[' ? !line.endsWith(']') : !line.contains('='))
            return false;
    }
    return true;
}

void QtSettingsStore::checkFile()
{
    QFile file(m_settings->fileName());
    if (file.exists() && file.open(QIODevice::ReadOnly))
        m_fileClean = settingsTextIsClean(file.readAll());
}

bool QtSettingsStore::readCleanly() const
{
    return m_fileClean && m_valuesClean && m_settings->status() == QSettings::NoError;
}

QString QtSettingsStore::keepUnreadableFile(QString *error)
{
    const QString fileName = m_settings->fileName();
    const QString keptAs = fileName + QLatin1String(".bad");
    // Taken before the move: a new QSettings on the same name shares the parsed file and
    // would read it again as missing.
    QList<std::pair<QString, QVariant>> values;
    for (const QString &key : m_settings->allKeys())
        values.append({key, m_settings->value(key)});
    // rename() replaces an older copy in one step.
    if (std::rename(QFile::encodeName(fileName).constData(),
                    QFile::encodeName(keptAs).constData()) != 0) {
        if (error)
            *error = qt_error_string(errno);
        m_readOnly = true;
        return {};
    }
    m_settings.reset();
    m_settings = std::make_unique<QSettings>(fileName, QSettings::IniFormat);
    for (const auto &[key, value] : values)
        m_settings->setValue(key, value);
    m_fileClean = true;
    m_valuesClean = true;
    return keptAs;
}

std::optional<int> QtSettingsStore::getInt(std::string_view section, std::string_view key) const
{
    const QVariant v = m_settings->value(keyPath(section, key));
    if (!v.isValid())
        return std::nullopt;
    // Hand-written lines such as "a,b" read as lists: not a number.
    bool ok = false;
    const int value = v.typeId() == QMetaType::QStringList ? 0 : v.toString().trimmed().toInt(&ok);
    if (!ok) {
        m_valuesClean = false;
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> QtSettingsStore::getText(std::string_view section,
                                                    std::string_view key) const
{
    const QVariant v = m_settings->value(keyPath(section, key));
    if (!v.isValid())
        return std::nullopt;
    if (v.typeId() != QMetaType::QString) {
        m_valuesClean = false;
        return std::nullopt;
    }
    return v.toString().toStdString();
}

// A value that reads back as it is stays untouched, so a run that changes nothing does not
// rewrite the file (and keeps the user's comments and layout in it).
void QtSettingsStore::setInt(std::string_view section, std::string_view key, int value)
{
    if (m_readOnly)
        return;
    const QString path = keyPath(section, key);
    const QVariant old = m_settings->value(path);
    if (old.isValid() && old.typeId() != QMetaType::QStringList &&
        old.toString() == QString::number(value))
        return;
    m_settings->setValue(path, value);
}

void QtSettingsStore::remove(std::string_view section, std::string_view key)
{
    if (m_readOnly)
        return;
    m_settings->remove(keyPath(section, key));
}

void QtSettingsStore::setText(std::string_view section, std::string_view key,
                              std::string_view value)
{
    if (m_readOnly)
        return;
    const QString path = keyPath(section, key);
    const QString text = QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
    const QVariant old = m_settings->value(path);
    if (old.typeId() == QMetaType::QString && old.toString() == text)
        return;
    m_settings->setValue(path, text);
}

bool QtSettingsStore::sync()
{
    if (m_readOnly)
        return false;
    return syncSettingsFile(*m_settings);
}

} // namespace zumvo
