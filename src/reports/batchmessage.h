#pragma once

#include <QString>

namespace zumvo {

// A message of the windowless run: the caption and the text a box would show, as one line
// on standard error.
void printBatchMessage(const QString &caption, const QString &text);

// The standard file-error message (the file and the system's reason) with its caption.
QString fileErrorText(const QString &path, const QString &reason);
void printFileError(const QString &path, const QString &reason);

} // namespace zumvo
