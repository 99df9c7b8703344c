#pragma once

#include "engine/analysissettings.h"

#include <QByteArray>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <optional>
#include <utility>

namespace zumvo {

// A settings file larger than this is not read: a real one is a few kilobytes.
inline constexpr qint64 kMaxSettingsFileSize = 64 * 1024 * 1024;

// The settings store on QSettings: an INI file named after the organization "Brellix" and
// the program's name in the user's configuration folder. Integers and flags are written as
// integers, texts as strings; a value that is missing or does not read as the expected type
// gives the default. A text is bytes: one that is not UTF-8, or that holds a U+FEFF (which
// QSettings' reader drops at the start of a value), is written in QSettings' byte-array form
// so that it reads back exactly.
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

    std::vector<std::string> keys(std::string_view section) const override;

    // Writes pending changes; false, with the reason in error, when they could not be
    // written. A store that leaves its file as it is (refusal, or a damaged file that could
    // not be moved aside) writes nothing and is not a failure: the start said so.
    bool sync(QString *error = nullptr);

    // Why the file was neither read nor may be replaced (it is not a regular file, is larger
    // than kMaxSettingsFileSize or cannot be opened); empty when it was read or is missing.
    // The store then holds the defaults and writes nothing.
    QString refusal() const;
    // False when the file had something a rewrite would lose: bytes that are not UTF-8, a
    // line whose value QSettings does not read as the line holds it, a key given twice, or
    // (seen so far by the getters) a value of the wrong type.
    bool readCleanly() const;
    // Moves the file aside to "<file>.bad" (replacing an older one) and goes on from what
    // was read, so the next sync writes a new file. Empty, with the reason in error, when
    // the file could not be moved; nothing is written back then.
    QString keepUnreadableFile(QString *error);
    const QString &fileName() const { return m_fileName; }

private:
    void open();
    void checkFile(const QByteArray &text);

    QString m_fileName;
    std::unique_ptr<QSettings> m_settings; // null when the file was refused
    int m_refusalId = 0;
    QString m_refusalReason;
    bool m_fileClean = true;
    mutable bool m_valuesClean = true;
    bool m_readOnly = false;
};

// Each key=value line of a settings text with the value it holds by QSettings' escaping
// rules: the key as QSettings names it ("Options/TabWidth") and the value as a QString, or
// a QByteArray for the byte-array form. Empty when some line cannot be read that way without
// loss: text that is not UTF-8, a byte-order mark, a line that is neither a comment, a
// [section] nor key=value, an unbalanced quote, a backslash at the end of a line or before
// an unknown letter, text after a closing quote, a ';' or ',' outside quotes, or a value in
// one of QSettings' other typed forms (@Variant, @Rect, ...).
std::optional<QList<std::pair<QString, QVariant>>> readSettingsText(const QByteArray &text);
inline bool settingsTextIsClean(const QByteArray &text)
{
    return readSettingsText(text).has_value();
}

} // namespace zumvo
