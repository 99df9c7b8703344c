#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace zumvo {

class AppContext;

// A message box, or a line on standard error in a batch run. Returns the button pressed
// (NoButton in a batch run).
QMessageBox::StandardButton showMessage(const AppContext &app, QWidget *parent,
                                        QMessageBox::Icon icon, const QString &caption,
                                        const QString &text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// The standard file-error box: names the file and the system's reason.
void showFileError(const AppContext &app, QWidget *parent, const QString &path,
                   const QString &reason);

// The answer to a request with nothing to act on.
void questionBeep();

} // namespace zumvo
