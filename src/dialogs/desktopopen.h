#pragma once

#include <QString>

namespace zumvo {

// Opens target (an address such as "https://..." or "mailto:...", or an absolute file path)
// with the desktop's default application for it. False, with the reason in error, when no
// application is registered or it could not be started: QDesktopServices::openUrl reports
// success as soon as a launcher starts, so it cannot tell.
bool openWithDesktop(const QString &target, QString *error = nullptr);

} // namespace zumvo
