/*
 * Writes the windowless run's messages to standard error as single UTF-8 lines of the form
 * caption, colon, text, flushing each line at once.
 */
#include "reports/batchmessage.h"

#include "texts/texts.h"

#include <QByteArray>

#include <cstdio>

namespace zumvo {

void printBatchMessage(const QString &caption, const QString &text)
{
    const QByteArray line = (caption + QLatin1String(": ") + text).toUtf8();
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
}

QString fileErrorText(const QString &path, const QString &reason)
{
    // QString::arg with two strings fills the lowest-numbered placeholders with path and reason.
    return loadString(21030).arg(path, reason);
}

void printFileError(const QString &path, const QString &reason)
{
    printBatchMessage(errorCaption(), fileErrorText(path, reason));
}

} // namespace zumvo
