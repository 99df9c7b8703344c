#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace zumvo {

// While a batch run (-Q) is under way no box may wait for a user: captions and texts go
// to standard error instead.
void setBatchMode(bool on);
bool batchMode();

// A message box, or a line on standard error in batch mode. Returns the button pressed
// (the default button in batch mode).
QMessageBox::StandardButton showMessage(QWidget *parent, QMessageBox::Icon icon,
                                        const QString &caption, const QString &text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// The standard file-error box: names the file and the system's reason.
void showFileError(QWidget *parent, const QString &path, const QString &reason);

// The answer to a request with nothing to act on.
void questionBeep();

// Shows the wait cursor for its lifetime.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace zumvo
