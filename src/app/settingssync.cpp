#include "app/settingssync.h"

#include <QFile>

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zumvo {
namespace {

volatile std::sig_atomic_t gPastTheLimit = 0;

void notePastTheLimit(int)
{
    gPastTheLimit = 1;
}

} // namespace

bool syncSettingsFile(QSettings &settings, bool *pastTheLimit)
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        settings.sync();
        return settings.status() == QSettings::NoError;
    }
    // The file QSaveFile replaces is the one a link leads to.
    const QByteArray named = QFile::encodeName(settings.fileName());
    char *real = ::realpath(named.constData(), nullptr);
    const std::string file = real ? std::string(real) : named.toStdString();
    std::free(real);
    const std::size_t slash = file.rfind('/');
    const std::string kept = file.substr(0, slash + 1) + '.' + file.substr(slash + 1) + '.' +
                             std::to_string(::getpid()) + ".keep";
    struct stat st;
    const bool existed = ::lstat(file.c_str(), &st) == 0;
    const bool keeping = existed && ::link(file.c_str(), kept.c_str()) == 0;

    // Every write past the limit raises the signal: caught, it only marks the write.
    struct sigaction note = {};
    struct sigaction old = {};
    note.sa_handler = notePastTheLimit;
    sigemptyset(&note.sa_mask);
    note.sa_flags = SA_RESTART;
    gPastTheLimit = 0;
    ::sigaction(SIGXFSZ, &note, &old);
    settings.sync();
    ::sigaction(SIGXFSZ, &old, nullptr);
    const bool cut = gPastTheLimit != 0;
    if (pastTheLimit)
        *pastTheLimit = cut;

    if (cut && keeping)
        ::rename(kept.c_str(), file.c_str());
    else if (cut && !existed)
        ::unlink(file.c_str());
    if (keeping)
        ::unlink(kept.c_str());
    return !cut && settings.status() == QSettings::NoError;
}

} // namespace zumvo
