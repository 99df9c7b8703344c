#include "app/settingssync.h"

#include <QFile>
#include <QStringList>

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace zumvo {
namespace {

volatile std::sig_atomic_t gPastTheLimit = 0;

void notePastTheLimit(int)
{
    gPastTheLimit = 1;
}

// A value as the file's text gives it back: numbers are held as set but read as text.
QString comparable(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::QStringList:
        return value.toStringList().join(QChar(0x1F));
    case QMetaType::QByteArray:
        return QLatin1String("@b:") + QString::fromLatin1(value.toByteArray().toHex());
    default:
        return value.toString();
    }
}

// True when the file at path reads back every value of settings, and nothing else. Read
// through a second name: QSettings serves the name it wrote from memory.
bool holdsEveryValue(const QSettings &settings, const std::string &path)
{
    const std::string check = path + '.' + std::to_string(::getpid()) + ".check";
    if (::link(path.c_str(), check.c_str()) != 0)
        return false;
    bool whole = false;
    {
        const QSettings written(QFile::decodeName(QByteArray::fromStdString(check)),
                                QSettings::IniFormat);
        const QStringList keys = settings.allKeys();
        whole = written.status() == QSettings::NoError && written.allKeys().size() == keys.size();
        for (qsizetype i = 0; whole && i < keys.size(); ++i)
            whole = written.contains(keys[i]) &&
                    comparable(written.value(keys[i])) == comparable(settings.value(keys[i]));
    }
    ::unlink(check.c_str());
    return whole;
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

SyncFailure syncSettingsFile(QSettings &settings)
{
    // The file QSaveFile replaces is the one a link leads to.
    const QByteArray named = QFile::encodeName(settings.fileName());
    char *real = ::realpath(named.constData(), nullptr);
    const std::string file = real ? std::string(real) : named.toStdString();
    std::free(real);
    const std::size_t slash = file.rfind('/');
    const std::string kept = file.substr(0, slash + 1) + '.' + file.substr(slash + 1) + '.' +
                             std::to_string(::getpid()) + ".keep";
    struct stat before;
    const bool existed = ::stat(file.c_str(), &before) == 0;
    const bool keeping = existed && ::link(file.c_str(), kept.c_str()) == 0;

    // Every write past a file-size limit raises the signal: caught, it only marks the write.
    struct sigaction note = {};
    struct sigaction old = {};
    note.sa_handler = notePastTheLimit;
    sigemptyset(&note.sa_mask);
    note.sa_flags = SA_RESTART;
    gPastTheLimit = 0;
    ::sigaction(SIGXFSZ, &note, &old);
    settings.sync();
    ::sigaction(SIGXFSZ, &old, nullptr);

    SyncFailure failure = SyncFailure::None;
    struct stat after;
    const bool present = ::stat(file.c_str(), &after) == 0;
    // Nothing new under the name: nothing was written, or the write was refused whole.
    const bool replaced = present && !(existed && sameFile(before, after));
    if (gPastTheLimit != 0)
        failure = SyncFailure::PastTheLimit;
    else if (replaced && !holdsEveryValue(settings, file))
        failure = SyncFailure::NotWhole;
    else if (settings.status() != QSettings::NoError)
        failure = SyncFailure::NotWritten;

    if (failure != SyncFailure::None && replaced) {
        if (keeping)
            ::rename(kept.c_str(), file.c_str());
        else if (!existed)
            ::unlink(file.c_str());
    }
    if (keeping)
        ::unlink(kept.c_str());
    return failure;
}

} // namespace zumvo
