#include "app/qtsettingsstore.h"

#include <QCoreApplication>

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
{}

QtSettingsStore::QtSettingsStore(const QString &fileName)
    : m_settings(std::make_unique<QSettings>(fileName, QSettings::IniFormat))
{}

std::optional<int> QtSettingsStore::getInt(std::string_view section, std::string_view key) const
{
    const QVariant v = m_settings->value(keyPath(section, key));
    // Hand-written lines such as "a,b" read as lists: not a number.
    if (!v.isValid() || v.typeId() == QMetaType::QStringList)
        return std::nullopt;
    bool ok = false;
    const int value = v.toString().trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

std::optional<std::string> QtSettingsStore::getText(std::string_view section,
                                                    std::string_view key) const
{
    const QVariant v = m_settings->value(keyPath(section, key));
    if (!v.isValid() || v.typeId() != QMetaType::QString)
        return std::nullopt;
    return v.toString().toStdString();
}

void QtSettingsStore::setInt(std::string_view section, std::string_view key, int value)
{
    m_settings->setValue(keyPath(section, key), value);
}

void QtSettingsStore::setText(std::string_view section, std::string_view key,
                              std::string_view value)
{
    m_settings->setValue(keyPath(section, key),
                         QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
}

bool QtSettingsStore::sync()
{
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}

} // namespace zumvo
