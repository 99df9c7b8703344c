#include "dialogs/messages.h"

#include "dialogs/appcontext.h"
#include "texts/texts.h"

#include <QApplication>

#include <cstdio>

namespace zumvo {

QMessageBox::StandardButton showMessage(const AppContext &app, QWidget *parent,
                                        QMessageBox::Icon icon, const QString &caption,
                                        const QString &text, QMessageBox::StandardButtons buttons)
{
    if (app.batch) {
        const QByteArray line = (caption + QLatin1String(": ") + text).toUtf8();
        std::fprintf(stderr, "%s\n", line.constData());
        std::fflush(stderr);
        return QMessageBox::NoButton;
    }
    QMessageBox box(icon, caption, text, buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void showFileError(const AppContext &app, QWidget *parent, const QString &path,
                   const QString &reason)
{
    showMessage(app, parent, QMessageBox::Critical, errorCaption(),
                loadString(21030).arg(path, reason));
}

void questionBeep()
{
    QApplication::beep();
}

} // namespace zumvo
