// Over 600 lines on purpose: the store and the strict reading of its file line by line both
// follow QSettings' INI rules, and kept in one file they cannot drift apart.
#include "app/qtsettingsstore.h"

#include "app/settingssync.h"
#include "results/bytestext.h"
#include "texts/texts.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zumvo {
namespace {

QString keyPath(std::string_view section, std::string_view key)
{
    return QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())) +
           QLatin1Char('/') + QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

// Where QSettings keeps the organization's settings for the application in the user's
// scope; named here so that the file can be looked at before QSettings opens it.
QString defaultFileName()
{
    const QString organization = QCoreApplication::organizationName();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') +
           (organization.isEmpty() ? QStringLiteral("Unknown Organization") : organization) +
           QLatin1Char('/') + QCoreApplication::applicationName() + QLatin1String(".conf");
}

struct SettingsFile
{
    bool exists = false;
    QByteArray text;
    int refusalId = 0; // the text that says why the file is not read
    QString reason;
    void refuse(int textId, const QString &why = {})
    {
        refusalId = textId;
        reason = why;
    }
};

// Reads the file only when it is a regular file of sane size. QSettings opens whatever the
// name gives and reads it whole: a FIFO blocks the start in open(), a link to /dev/zero
// reads until memory runs out. The descriptor is opened without waiting and looked at again,
// since the name may have changed since stat().
SettingsFile readSettingsFile(const QString &fileName)
{
    SettingsFile file;
    const QByteArray path = QFile::encodeName(fileName);
    const QString limit = QString::number(kMaxSettingsFileSize >> 20);
    const auto judge = [&](const struct stat &st) {
        if (!S_ISREG(st.st_mode))
            file.refuse(21650);
        else if (st.st_size > kMaxSettingsFileSize)
            file.refuse(21651, limit);
        return file.refusalId == 0;
    };
    struct stat st;
    if (::stat(path.constData(), &st) != 0) {
        // No file yet (or a link to none): the first sync makes it.
        if (errno != ENOENT)
            file.refuse(21652, qt_error_string(errno));
        return file;
    }
    if (!judge(st))
        return file;
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        file.refuse(21652, qt_error_string(errno));
        return file;
    }
    if (::fstat(fd, &st) != 0 || !judge(st)) {
        if (file.refusalId == 0)
            file.refuse(21652, qt_error_string(errno));
        ::close(fd);
        return file;
    }
    // One byte past the limit tells a file that grew since fstat().
    file.text.resize(static_cast<qsizetype>(st.st_size) + 1);
    qsizetype length = 0;
    for (;;) {
        if (length == file.text.size()) {
            if (length > kMaxSettingsFileSize)
                break;
            file.text.resize(std::min<qsizetype>(length * 2, kMaxSettingsFileSize + 1));
        }
        const ssize_t got = ::read(fd, file.text.data() + length,
                                   static_cast<std::size_t>(file.text.size() - length));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            file.refuse(21652, qt_error_string(errno));
            break;
        }
        if (got == 0)
            break;
        length += got;
    }
    ::close(fd);
    if (file.refusalId == 0 && length > kMaxSettingsFileSize)
        file.refuse(21651, limit);
    if (file.refusalId != 0) {
        file.text.clear();
        return file;
    }
    file.text.truncate(length);
    file.exists = true;
    return file;
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

QByteArrayView trimmedBlanks(QByteArrayView s)
{
    while (!s.isEmpty() && isBlank(s.front()))
        s = s.sliced(1);
    while (!s.isEmpty() && isBlank(s.back()))
        s.chop(1);
    return s;
}

// A key or section name as QSettings reads it: '\' stands for '/', "%XX" and "%UXXXX" for
// the character of that code.
QString unescapedKey(QByteArrayView key)
{
    const QString decoded = textFromUtf8(std::string_view(key.data(), key.size()));
    QString result;
    for (qsizetype i = 0; i < decoded.size(); ++i) {
        const QChar c = decoded[i];
        if (c == QLatin1Char('\\')) {
            result += QLatin1Char('/');
            continue;
        }
        if (c == QLatin1Char('%')) {
            const bool wide = i + 1 < decoded.size() && decoded[i + 1] == QLatin1Char('U');
            const qsizetype first = i + (wide ? 2 : 1);
            const qsizetype digits = wide ? 4 : 2;
            char16_t code = 0;
            bool ok = first + digits <= decoded.size();
            for (qsizetype d = 0; ok && d < digits; ++d) {
                const char16_t u = decoded[first + d].unicode();
                const int v = u < 0x80 ? hexValue(static_cast<char>(u)) : -1;
                ok = v >= 0;
                code = static_cast<char16_t>(code * 16 + (ok ? v : 0));
            }
            if (ok) {
                result += QChar(code);
                i = first + digits - 1;
                continue;
            }
        }
        result += c;
    }
    return result;
}

bool usableCode(char32_t code)
{
    return code <= 0xFFFF && (code < 0xD800 || code > 0xDFFF);
}

// The text a value holds by QSettings' escaping, or nothing when QSettings would read it
// as something else: its reader goes on over the next line after an unbalanced quote or a
// final backslash, ends the line at ';', makes a list at ',', skips unknown escapes and
// joins text after a closing quote to the quoted part.
std::optional<QString> unescapedValue(QByteArrayView value)
{
    qsizetype i = 0;
    const qsizetype n = value.size();
    while (i < n && isBlank(value[i]))
        ++i;
    const bool quoted = i < n && value[i] == '"';
    if (quoted)
        ++i;
    QString out;
    qsizetype runStart = i;
    qsizetype escapedUpTo = 0; // trailing blanks after this are not part of an unquoted text
    const auto takeRun = [&](qsizetype end) {
        out += textFromUtf8(std::string_view(value.data() + runStart, end - runStart));
    };
    bool closed = false;
    while (i < n) {
        const char c = value[i];
        if (c == '"') {
            if (!quoted)
                return std::nullopt;
            takeRun(i);
            closed = true;
            ++i;
            break;
        }
        if (!quoted && (c == ';' || c == ','))
            return std::nullopt;
        if (c != '\\') {
            ++i;
            continue;
        }
        takeRun(i);
        if (++i == n)
            return std::nullopt;
        const char e = value[i++];
        switch (e) {
        case 'a':
            out += QLatin1Char('\a');
            break;
        case 'b':
            out += QLatin1Char('\b');
            break;
        case 'f':
            out += QLatin1Char('\f');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'v':
            out += QLatin1Char('\v');
            break;
        case '"':
        case '?':
        case '\'':
        case '\\':
            out += QLatin1Char(e);
            break;
        case 'x': {
            // The writer escapes a hex digit after a code, so a run is the code.
            char32_t code = 0;
            int digits = 0;
            for (; i < n && hexValue(value[i]) >= 0; ++i, ++digits)
                code = code * 16 + static_cast<char32_t>(hexValue(value[i]));
            if (digits == 0 || digits > 4 || !usableCode(code))
                return std::nullopt;
            out += QChar(static_cast<char16_t>(code));
            break;
        }
        default: {
            if (e < '0' || e > '7')
                return std::nullopt;
            char32_t code = static_cast<char32_t>(e - '0');
            for (; i < n && value[i] >= '0' && value[i] <= '7'; ++i) {
                code = code * 8 + static_cast<char32_t>(value[i] - '0');
                if (code > 0xFFFF)
                    return std::nullopt;
            }
            if (!usableCode(code))
                return std::nullopt;
            out += QChar(static_cast<char16_t>(code));
        }
        }
        runStart = i;
        escapedUpTo = out.size();
    }
    if (quoted) {
        if (!closed)
            return std::nullopt;
        for (; i < n; ++i)
            if (!isBlank(value[i]))
                return std::nullopt;
        return out;
    }
    takeRun(n);
    qsizetype end = out.size();
    while (end > escapedUpTo &&
           (out[end - 1] == QLatin1Char(' ') || out[end - 1] == QLatin1Char('\t')))
        --end;
    out.truncate(end);
    return out;
}

// The value an unescaped text stands for, or nothing for QSettings' other typed forms,
// which the program never writes.
std::optional<QVariant> heldValue(const QString &s)
{
    if (!s.startsWith(QLatin1Char('@')))
        return QVariant(s);
    if (s.startsWith(QLatin1String("@@")))
        return QVariant(s.mid(1));
    if (!s.endsWith(QLatin1Char(')')))
        return QVariant(s);
    if (s.startsWith(QLatin1String("@ByteArray("))) {
        const QString inner = s.mid(11, s.size() - 12);
        for (const QChar c : inner)
            if (c.unicode() > 0xFF)
                return std::nullopt;
        return QVariant(inner.toLatin1());
    }
    if (s.startsWith(QLatin1String("@String(")))
        return QVariant(s.mid(8, s.size() - 9));
    for (const char *typed :
         {"@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point(", "@Invalid("})
        if (s.startsWith(QLatin1String(typed)))
            return std::nullopt;
    return QVariant(s);
}

bool sameValue(const QVariant &a, const QVariant &b)
{
    return a.typeId() == b.typeId() && a == b;
}

// A value read back, against the value its line holds. QSettings reads a file it wrote in
// this process from memory, with the numbers as they were set.
bool readsAsHeld(const QVariant &read, const QVariant &held)
{
    switch (read.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return held.typeId() == QMetaType::QString && read.toString() == held.toString();
    default:
        return sameValue(read, held);
    }
}

// QSettings' reader decodes a value's text through a decoder that drops a byte-order mark
// at its start: a U+FEFF the line holds is lost. Every other character came through.
bool lostOnlyByteOrderMarks(const QVariant &read, const QVariant &held)
{
    if (read.typeId() != QMetaType::QString || held.typeId() != QMetaType::QString)
        return false;
    const QChar mark(0xFEFF);
    return read.toString().remove(mark) == held.toString().remove(mark);
}

bool isUtf8(std::string_view bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode() is lazy: the text must be made for the error to show.
    const QString text =
        utf8.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return !utf8.hasError();
}

// A text as the store writes it: as a string, or in the byte-array form where the string
// form would not read back as these bytes.
QVariant storedForm(std::string_view bytes)
{
    if (!isUtf8(bytes) || bytes.find("\xEF\xBB\xBF") != std::string_view::npos)
        return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// QSettings only says that it could not write; the folder or the file usually says why.
QString writeFailureReason(const QString &fileName)
{
    QString folder = QFileInfo(fileName).absolutePath();
    struct stat st = {};
    while (::stat(QFile::encodeName(folder).constData(), &st) != 0 && folder != QLatin1String("/"))
        folder = QFileInfo(folder).absolutePath();
    if (!S_ISDIR(st.st_mode))
        return qt_error_string(ENOTDIR);
    if (::access(QFile::encodeName(folder).constData(), W_OK | X_OK) != 0)
        return qt_error_string(errno);
    const QByteArray file = QFile::encodeName(fileName);
    if (::access(file.constData(), F_OK) == 0 && ::access(file.constData(), W_OK) != 0)
        return qt_error_string(errno);
    return loadString(21654);
}

} // namespace

std::optional<QList<std::pair<QString, QVariant>>> readSettingsText(const QByteArray &text)
{
    if (text.startsWith("\xEF\xBB\xBF") || !isUtf8(std::string_view(text.data(), text.size())))
        return std::nullopt;
    QList<std::pair<QString, QVariant>> values;
    QSet<QString> keys;
    QString section;
    // QSettings ends a line at CR as well as at LF.
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != '\n' && text[end] != '\r')
            ++end;
        const QByteArrayView raw = QByteArrayView(text).sliced(start, end - start);
        start = end + 1;
        QByteArrayView line = raw;
        while (!line.isEmpty() && isBlank(line.front()))
            line = line.sliced(1);
        if (line.isEmpty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            const QByteArrayView trimmed = trimmedBlanks(line);
            if (trimmed.indexOf(']') != trimmed.size() - 1 || trimmed.contains('"') ||
                trimmed.contains(';') || trimmed.contains('\\'))
                return std::nullopt;
            const QByteArrayView name = trimmedBlanks(trimmed.sliced(1, trimmed.size() - 2));
            if (name.isEmpty())
                return std::nullopt;
            const QByteArray lower = name.toByteArray().toLower();
            if (lower == "general")
                section.clear();
            else if (lower == "%general")
                section = QString::fromLatin1(name.sliced(1)) + QLatin1Char('/');
            else
                section = unescapedKey(name) + QLatin1Char('/');
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals < 0) {
            // A note after '#' that QSettings passes over as a line without a value.
            if (line.front() == '#' && !line.contains('"') && !line.endsWith('\\'))
                continue;
            return std::nullopt;
        }
        const QByteArrayView key = trimmedBlanks(line.first(equals));
        if (key.isEmpty() || key.back() == '\\')
            return std::nullopt;
        for (const char c : key)
            if (c == '"' || c == ';' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
                return std::nullopt;
        const std::optional<QString> unescaped = unescapedValue(line.sliced(equals + 1));
        if (!unescaped)
            return std::nullopt;
        std::optional<QVariant> value = heldValue(*unescaped);
        if (!value)
            return std::nullopt;
        QString name = section + unescapedKey(key);
        // QSettings keeps only the last of a repeated key.
        if (keys.contains(name))
            return std::nullopt;
        keys.insert(name);
        values.append({std::move(name), std::move(*value)});
    }
    return values;
}

QtSettingsStore::QtSettingsStore()
    : m_fileName(defaultFileName())
{
    open();
}

QtSettingsStore::QtSettingsStore(const QString &fileName)
    : m_fileName(fileName)
{
    open();
}

void QtSettingsStore::open()
{
    const SettingsFile file = readSettingsFile(m_fileName);
    if (file.refusalId != 0) {
        m_refusalId = file.refusalId;
        m_refusalReason = file.reason;
        m_readOnly = true;
        return;
    }
    m_settings = std::make_unique<QSettings>(m_fileName, QSettings::IniFormat);
    if (file.exists)
        checkFile(file.text);
}

void QtSettingsStore::checkFile(const QByteArray &text)
{
    const auto held = readSettingsText(text);
    if (!held) {
        m_fileClean = false;
        return;
    }
    for (const auto &[key, value] : *held) {
        const QVariant read = m_settings->value(key);
        if (readsAsHeld(read, value))
            continue;
        if (lostOnlyByteOrderMarks(read, value)) {
            // The file holds the text; the next save keeps it in a form that reads back.
            const QByteArray bytes = value.toString().toUtf8();
            m_settings->setValue(key, storedForm(std::string_view(bytes.data(), bytes.size())));
            continue;
        }
        m_fileClean = false;
    }
}

QString QtSettingsStore::refusal() const
{
    if (m_refusalId == 0)
        return {};
    // Made when asked: the store is read before the program's texts are installed.
    const QString text = loadString(m_refusalId);
    return m_refusalReason.isEmpty() ? text.arg(m_fileName) : text.arg(m_fileName, m_refusalReason);
}

bool QtSettingsStore::readCleanly() const
{
    return m_fileClean && m_valuesClean &&
           (!m_settings || m_settings->status() == QSettings::NoError);
}

QString QtSettingsStore::keepUnreadableFile(QString *error)
{
    if (!m_settings)
        return {};
    const QString keptAs = m_fileName + QLatin1String(".bad");
    // Taken before the move: a new QSettings on the same name shares the parsed file and
    // would read it again as missing.
    QList<std::pair<QString, QVariant>> values;
    for (const QString &key : m_settings->allKeys())
        values.append({key, m_settings->value(key)});
    // rename() replaces an older copy in one step.
    if (std::rename(QFile::encodeName(m_fileName).constData(),
                    QFile::encodeName(keptAs).constData()) != 0) {
        if (error)
            *error = qt_error_string(errno);
        m_readOnly = true;
        return {};
    }
    m_settings.reset();
    m_settings = std::make_unique<QSettings>(m_fileName, QSettings::IniFormat);
    for (const auto &[key, value] : values)
        m_settings->setValue(key, value);
    m_fileClean = true;
    m_valuesClean = true;
    return keptAs;
}

std::optional<int> QtSettingsStore::getInt(std::string_view section, std::string_view key) const
{
    if (!m_settings)
        return std::nullopt;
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
    if (!m_settings)
        return std::nullopt;
    const QVariant v = m_settings->value(keyPath(section, key));
    if (!v.isValid())
        return std::nullopt;
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray().toStdString();
    if (v.typeId() != QMetaType::QString) {
        m_valuesClean = false;
        return std::nullopt;
    }
    return v.toString().toStdString();
}

std::vector<std::string> QtSettingsStore::keys(std::string_view section) const
{
    if (!m_settings)
        return {};
    m_settings->beginGroup(
        QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())));
    const QStringList keys = m_settings->childKeys();
    m_settings->endGroup();
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(keys.size()));
    for (const QString &key : keys)
        names.push_back(key.toStdString());
    return names;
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
    const QVariant stored = storedForm(value);
    if (sameValue(m_settings->value(path), stored))
        return;
    m_settings->setValue(path, stored);
}

bool QtSettingsStore::sync(QString *error)
{
    if (m_readOnly)
        return true;
    const SyncFailure failure = syncSettingsFile(*m_settings);
    if (failure == SyncFailure::None)
        return true;
    if (error) {
        switch (failure) {
        case SyncFailure::PastTheLimit:
            *error = qt_error_string(EFBIG);
            break;
        case SyncFailure::NotWhole:
            // Most often a full disk; the old file stays.
            *error = qt_error_string(ENOSPC);
            break;
        default:
            *error = writeFailureReason(m_fileName);
        }
    }
    return false;
}

} // namespace zumvo
