#pragma once

#include <QDialog>
#include <QString>

class QTextBrowser;

namespace zumvo {

class AppContext;

// The program's help: HTML topics compiled into the program, shown in one window.
class HelpWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HelpWindow(QWidget *parent = nullptr);
    bool showTopic(const QString &resource);
    QTextBrowser *browser() const { return m_browser; }

private:
    QTextBrowser *m_browser = nullptr;
};

// Context numbers of the help topics; numbers from kHelpOffset on count less kHelpOffset.
// The pages name their own (kHelpContext).
inline constexpr int kHelpOffset = 0x20000;
inline constexpr int kHelpIndex = 0;
inline constexpr int kHelpCommandLine = kHelpOffset + 1;
// The topic of a context number, or empty when there is none.
QString helpTopicFor(int context);
// Opens the help at context in app's help window; "Failed to launch help." when it cannot
// be shown.
bool WinHelp(AppContext &app, int context, QWidget *parent);

} // namespace zumvo
