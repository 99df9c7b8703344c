#pragma once

#include "results/usermessage.h"

#include <QString>

namespace zumvo {

// The standard file-error message (the file and the system's reason) with its caption.
QString fileErrorText(const QString &path, const QString &reason);
UserMessage fileErrorMessage(const QString &path, const QString &reason);

} // namespace zumvo
