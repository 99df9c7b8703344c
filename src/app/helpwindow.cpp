#include "app/helpwindow.h"

#include "app/analysisoptionspage.h"
#include "dialogs/appcontext.h"
#include "dialogs/messages.h"
#include "dialogs/optionspage.h"
#include "pages/comparepage.h"
#include "pages/statisticpage.h"
#include "texts/texts.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace zumvo {

HelpWindow::HelpWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(loadString(21031));
    setAttribute(Qt::WA_DeleteOnClose);
    m_browser = new QTextBrowser(this);
    m_browser->setSearchPaths({QStringLiteral(":/help")});
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_browser);
    resize(560, 460);
}

bool HelpWindow::showTopic(const QString &resource)
{
    if (!QFile::exists(resource))
        return false;
    m_browser->setSource(QUrl(QLatin1String("qrc") + resource));
    return !m_browser->toPlainText().isEmpty();
}

QString helpTopicFor(int context)
{
    if (context >= kHelpOffset)
        context -= kHelpOffset;
    switch (context) {
    case kHelpIndex:
        return QStringLiteral(":/help/index.html");
    case kHelpCommandLine - kHelpOffset:
        return QStringLiteral(":/help/commandline.html");
    case CCompare::kHelpContext:
        return QStringLiteral(":/help/compare.html");
    case COptionsPage::kHelpContext:
        return QStringLiteral(":/help/options.html");
    case CAnalysisOptionsPage::kHelpContext:
        return QStringLiteral(":/help/analysisoptions.html");
    case CStatisticPage::kHelpContext:
        return QStringLiteral(":/help/statistics.html");
    default:
        return {};
    }
}

bool WinHelp(AppContext &app, int context, QWidget *parent)
{
    const QString topic = helpTopicFor(context);
    auto *window = qobject_cast<HelpWindow *>(app.helpWindow);
    if (!window) {
        window = new HelpWindow(parent);
        app.helpWindow = window;
    }
    if (topic.isEmpty() || !window->showTopic(topic)) {
        showMessage(app, parent, QMessageBox::Warning, errorCaption(), loadString(61703));
        return false;
    }
    window->show();
    window->raise();
    window->activateWindow();
    return true;
}

} // namespace zumvo
