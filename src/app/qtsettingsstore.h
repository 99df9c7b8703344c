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
    void remove(std::string_view section, std::string_view key) override;

    // Writes pending changes; false when the store could not be written.
    bool sync();

    // False when the file had something a rewrite would lose: bytes that are not UTF-8, a
    // line QSettings cannot parse, or (seen so far by the getters) a value of the wrong type.
    bool readCleanly() const;
    // Moves the file aside to "<file>.bad" (replacing an older one) and goes on from what
    // was read, so the next sync writes a new file. Empty, with the reason in error, when
    // the file could not be moved; nothing is written back then.
    QString keepUnreadableFile(QString *error);
    QSettings &settings() { return *m_settings; }

private:
    void checkFile();

    std::unique_ptr<QSettings> m_settings;
    bool m_fileClean = true;
    mutable bool m_valuesClean = true;
    bool m_readOnly = false;
};

// The settings file's text as QSettings can read it without loss: UTF-8 without a byte-order
// mark, and every line empty, a comment (';' or '#'), a [section] or a key=value pair.
bool settingsTextIsClean(const QByteArray &text);

} // namespace zumvo
