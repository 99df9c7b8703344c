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
    const QString &programName = start.programName;
    QString reason = programName + QLatin1String(": ");
    if (start.commandLine.quit) {
        reason += QLatin1String("-Q was given without a file to analyse, and no window can be "
                                "shown here");
        const bool dashName =
            std::any_of(start.arguments.begin(), start.arguments.end(),
                        [](const auto &a) { return a.size() > 2 && a[0] == '-' && a[1] != '-'; });
        if (dashName)
            reason += QLatin1String(" (an argument starting with '-' is read as a switch; put "
                                    "-- before a file name that starts with '-')");
    } else {
        reason += QLatin1String("no window can be shown here (no display, or the offscreen or "
                                "minimal platform)");
    }
    return reason + QLatin1String("; to write a report without a window use: ") + programName +
           QLatin1String(" FILE -R REPORT -Q\n");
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
        if (start.commandLine.help) {
            printText(stdout, usageText(start.programName));
            return 0;
        }
        printText(stderr, noWindowReason(start));
        return 2;
    }

    AppContext context;
    context.store = start.store.get();
    for (const ProgramStart::Message &message : enterProject(start)) {
        if (!message.critical)
            printText(stderr, message.text + QLatin1Char('\n'));
        showMessage(context, nullptr,
                    message.critical ? QMessageBox::Critical : QMessageBox::Warning, errorCaption(),
                    message.text);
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
        printText(stderr, unsaved + QLatin1Char('\n'));
        showMessage(context, nullptr, QMessageBox::Warning, errorCaption(), unsaved);
    }
    return status;
}

} // namespace zumvo
