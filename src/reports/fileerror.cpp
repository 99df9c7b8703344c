/*
 * Builds the standard file-error text from a path and a reason and wraps it as an error
 * UserMessage.
 */
#include "reports/fileerror.h"

#include "texts/texts.h"

namespace zumvo {

QString fileErrorText(const QString &path, const QString &reason)
{
    return loadString(21030).arg(path, reason);
}

UserMessage fileErrorMessage(const QString &path, const QString &reason)
{
    return errorMessage(fileErrorText(path, reason));
}

} // namespace zumvo
