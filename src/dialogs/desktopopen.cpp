// GIO first: its headers do not compile after Qt's `signals` macro.
// clang-format off
#include <gio/gio.h>
// clang-format on

#include "dialogs/desktopopen.h"

#include "texts/texts.h"

#include <QDir>
#include <QUrl>

namespace zumvo {

// Builds a fully encoded URI from target, then asks GIO to launch the default handler for it.
bool openWithDesktop(const QString &target, QString *error)
{
    QString uri;
    // Absolute paths become file URLs and text with a scheme is taken as is. Anything else is
    // guessed by fromUserInput.
    if (QDir::isAbsolutePath(target))
        uri = QUrl::fromLocalFile(target).toString(QUrl::FullyEncoded);
    else if (QUrl url(target); url.isValid() && !url.scheme().isEmpty())
        uri = url.toString(QUrl::FullyEncoded);
    else
        uri = QUrl::fromUserInput(target).toString(QUrl::FullyEncoded); // "www.example.org"
    if (uri.isEmpty()) {
        if (error)
            *error = loadString(21869).arg(target);
        return false;
    }
    GError *failure = nullptr;
    const QByteArray bytes = uri.toUtf8();
    const bool opened = g_app_info_launch_default_for_uri(bytes.constData(), nullptr, &failure);
    if (!opened && error)
        *error = failure ? QString::fromUtf8(failure->message) : QString();
    // The GError is freed whether or not the caller asked for the reason.
    if (failure)
        g_error_free(failure);
    return opened;
}

} // namespace zumvo
