#include "app/windowapp.h"

#include "app/helpwindow.h"
#include "app/programstart.h"
#include "app/zumvops.h"
#include "dialogs/appcontext.h"
#include "dialogs/messages.h"
#include "texts/texts.h"

#include <QApplication>

#include <algorithm>
#include <memory>

namespace zumvo {
namespace {

bool displayAvailable()
{
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

// Windows on these platforms exist but nobody sees them: waiting for a user there is a hang.
bool windowCanBeSeen()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

QString noWindowReason(const ProgramStart &start)
{
    QString reason;
    if (start.commandLine.quit) {
        reason = loadString(21858);
        const bool dashName =
            std::any_of(start.arguments.begin(), start.arguments.end(),
                        [](const auto &a) { return a.size() > 2 && a[0] == '-' && a[1] != '-'; });
        if (dashName)
            reason += loadString(21859);
    } else {
        reason = loadString(21860);
    }
    return loadString(21861).arg(reason, start.programName);
}

} // namespace

int runWithWindow(int argc, char **argv)
{
    ProgramStart start;
    readCommandLine(start, argc, argv);
    // Without a display the offscreen platform still shows what no one can see, so the
    // program can explain instead of waiting.
    if (!displayAvailable())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Lets a Wayland task bar match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("example.brellix.zumvo"));
    nameProgram(start);
    loadProgramSettings(start);
    if (!windowCanBeSeen()) {
        installTexts(start);
        if (start.commandLine.help) {
            printText(usageText(start.programName));
            return 0;
        }
        reportMessage(commandLineMessage(noWindowReason(start)));
        return 2;
    }

    AppContext context;
    context.store = start.store.get();
    for (const ProgramStart::Message &message : enterProject(start)) {
        UserMessage shown =
            errorMessage(message.text, message.critical ? UserMessage::Icon::Critical
                                                        : UserMessage::Icon::Warning);
        if (!message.critical)
            shown.where = UserMessage::Where::BoxAndStandardError;
        reportMessage(shown);
    }
    context.helpLanguage = start.languages.language().left(2);
    start.languages.installQtTexts();

    int status = 0;
    {
        auto sheet = std::make_unique<CZumvoPS>(start.settings, context);
        if (start.commandLine.help)
            WinHelp(context, kHelpCommandLine, sheet.get());
        sheet->runModal();
        status = sheet->commandLineSucceeded() ? 0 : 1;
    }
    // The session did its work, so the status stays its own (a command-line report's); the
    // lost settings are told where the user looks and where a caller logs.
    if (const QString unsaved = finishProgram(start); !unsaved.isEmpty()) {
        UserMessage shown = errorMessage(unsaved, UserMessage::Icon::Warning);
        shown.where = UserMessage::Where::BoxAndStandardError;
        reportMessage(shown);
    }
    return status;
}

} // namespace zumvo
