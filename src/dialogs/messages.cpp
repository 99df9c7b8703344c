#include "dialogs/messages.h"

#include "texts/texts.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>

namespace zumvo {
namespace {
bool g_batchMode = false;
} // namespace

void setBatchMode(bool on)
{
    g_batchMode = on;
}

bool batchMode()
{
    return g_batchMode;
}

QMessageBox::StandardButton showMessage(QWidget *parent, QMessageBox::Icon icon,
                                        const QString &caption, const QString &text,
                                        QMessageBox::StandardButtons buttons)
{
    if (g_batchMode) {
        const QByteArray line = (caption + QLatin1String(": ") + text).toUtf8();
        std::fprintf(stderr, "%s\n", line.constData());
        std::fflush(stderr);
        return QMessageBox::NoButton;
    }
    QMessageBox box(icon, caption, text, buttons, parent);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void showFileError(QWidget *parent, const QString &path, const QString &reason)
{
    showMessage(parent, QMessageBox::Critical, errorCaption(), loadString(21030).arg(path, reason));
}

void questionBeep()
{
    QApplication::beep();
}

WaitCursor::WaitCursor()
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QGuiApplication::restoreOverrideCursor();
}

} // namespace zumvo
