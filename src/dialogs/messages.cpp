#include "dialogs/messages.h"

#include "dialogs/appcontext.h"
#include "reports/batchmessage.h"
#include "texts/texts.h"

#include <QApplication>

namespace zumvo {

QMessageBox::StandardButton showMessage(const AppContext &app, QWidget *parent,
                                        QMessageBox::Icon icon, const QString &caption,
                                        const QString &text, QMessageBox::StandardButtons buttons)
{
    if (app.batch) {
        printBatchMessage(caption, text);
        return QMessageBox::NoButton;
    }
    QMessageBox box(icon, caption, text, buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void showFileError(const AppContext &app, QWidget *parent, const QString &path,
                   const QString &reason)
{
    showMessage(app, parent, QMessageBox::Critical, errorCaption(), fileErrorText(path, reason));
}

void questionBeep()
{
    QApplication::beep();
}

} // namespace zumvo
