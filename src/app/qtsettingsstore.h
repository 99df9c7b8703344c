#pragma once

#include "engine/analysissettings.h"

#include <QSettings>

#include <memory>

namespace zumvo {

// The settings store on QSettings: native format, organization "Brellix", the program's
// name as application. Integers and flags are written as integers, texts as strings; a
// value that is missing or does not read as the expected type gives the default.
class QtSettingsStore final : public SettingsStore
{
public:
    QtSettingsStore();                                 // the program's own store
    explicit QtSettingsStore(const QString &fileName); // an INI file (tests)

    std::optional<int> getInt(std::string_view section, std::string_view key) const override;
    std::optional<std::string> getText(std::string_view section,
                                       std::string_view key) const override;
    void setInt(std::string_view section, std::string_view key, int value) override;
    void setText(std::string_view section, std::string_view key, std::string_view value) override;

    // Writes pending changes; false when the store could not be written.
    bool sync();
    QSettings &settings() { return *m_settings; }

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace zumvo
