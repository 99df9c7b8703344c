#include "launcher/launcher.h"

#include "launcher/desktopapps.h"
#include "results/bytestext.h"
#include "results/filenames.h"
#include "texts/texts.h"

#include <QStringList>

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <vector>

extern char **environ;

namespace zumvo {
namespace {

// Text 172 with the program named; a byte that is not UTF-8 shows as U+FFFD.
QString executionError(const QString &program)
{
    return loadString(172).arg(shownFileName(program));
}

LaunchOutcome failed(QString message)
{
    return {LaunchOutcome::Failed, std::move(message)};
}

QString safeArgument(const QString &file)
{
    return file.startsWith(QLatin1Char('-')) ? QLatin1String("./") + file : file;
}

// Starts program (found on PATH when it names no folder) with arguments, all as the bytes
// they stand for: QProcess takes text and would turn a name's bytes that are not UTF-8 into
// U+FFFD, naming a file that does not exist. The program runs in its own session with the
// signals at their defaults, and a failure to run it is returned.
bool spawnDetached(const QString &program, const QStringList &arguments)
{
    std::vector<std::string> bytes;
    bytes.reserve(static_cast<std::size_t>(arguments.size()) + 1);
    bytes.push_back(fileNameBytes(program));
    for (const QString &a : arguments)
        bytes.push_back(fileNameBytes(a));
    std::vector<char *> argv;
    for (std::string &b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);

    posix_spawnattr_t attributes;
    if (posix_spawnattr_init(&attributes) != 0)
        return false;
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], nullptr, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    if (error != 0)
        return false;
    // The program is our child: someone has to collect it when it ends, or it stays a zombie
    // until the window closes.
    try {
        std::thread([pid] {
            while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error &) {
    }
    return true;
}

LaunchOutcome startProgram(const QString &program, const QStringList &arguments,
                           const QString &shown)
{
    if (program.isEmpty() || !spawnDetached(program, arguments))
        return failed(executionError(shown));
    return {};
}

// A desktop application by the name its user knows, never by its command line, whose field
// codes mean nothing to a reader.
QString appName(const desktop::App &app)
{
    return QString::fromStdString(app.name.empty() ? app.id : app.name);
}

LaunchOutcome startDesktopApp(const desktop::App &app, const QString &file)
{
    if (!app.found())
        return failed(loadString(171));
    std::string reason;
    if (!desktop::launch(app, fileNameBytes(file), &reason)) {
        QString message = executionError(appName(app));
        if (!reason.empty())
            message += QLatin1String("\n\n") + textFromUtf8(reason);
        return failed(message);
    }
    return {};
}

// The desktop's text editor as a command line: its Exec line with the file in place.
LaunchOutcome startTextEditorCommand(const QString &file)
{
    const desktop::App app = desktop::defaultFor("text/plain");
    if (!app.found())
        return failed(loadString(171));
    if (app.terminal)
        return startDesktopApp(app, file);
    QString program;
    QStringList arguments;
    const QString line = textFromBytes(app.commandLine);
    if (!buildCommand(line, safeArgument(file), true, &program, &arguments))
        return failed(executionError(appName(app)));
    return startProgram(program, arguments, appName(app));
}

QString quoted(const QString &file)
{
    return QLatin1Char('"') + file + QLatin1Char('"');
}

} // namespace

bool buildCommand(const QString &commandLine, const QString &file, bool hasFieldCodes,
                  QString *program, QStringList *arguments)
{
    std::vector<std::string> argv;
    if (!desktop::splitCommandLine(bytesFromText(commandLine).toStdString(), &argv))
        return false;
    QStringList parts;
    bool placed = false;
    for (const std::string &a : argv) {
        const QString arg = textFromBytes(a);
        if (!hasFieldCodes) {
            parts << arg;
            continue;
        }
        if (arg == QLatin1String("%f") || arg == QLatin1String("%F") ||
            arg == QLatin1String("%u") || arg == QLatin1String("%U")) {
            if (!placed)
                parts << file;
            placed = true;
            continue;
        }
        // Other field codes (%i, %c, %k and the retired ones) are left out; %% is a '%'.
        QString kept;
        for (qsizetype i = 0; i < arg.size(); ++i) {
            if (arg[i] == QLatin1Char('%') && i + 1 < arg.size()) {
                if (arg[i + 1] == QLatin1Char('%'))
                    kept += QLatin1Char('%');
                ++i;
                continue;
            }
            kept += arg[i];
        }
        if (!kept.isEmpty() || arg.isEmpty())
            parts << kept;
    }
    if (!placed)
        parts << file;
    if (parts.isEmpty() || parts.front().isEmpty())
        return false;
    *program = parts.takeFirst();
    *arguments = parts;
    return true;
}

LaunchOutcome launchFile(LaunchAction action, const QString &file, const AnalysisSettings &settings,
                         TextEditorForm form)
{
    if (file.isEmpty())
        return {LaunchOutcome::NoFile, {}};
    const std::string &configured = action == LaunchAction::Open   ? settings.OpenButtonRun
                                    : action == LaunchAction::Edit ? settings.EditButtonRun
                                                                   : settings.EditTextButtonRun;
    const QString program = textFromBytes(configured);
    const QString argument = safeArgument(file);

    if (!program.isEmpty()) {
        if (action == LaunchAction::EditAsText && form == TextEditorForm::CommandLine) {
            const QString shown = program + QLatin1Char(' ') + quoted(file);
            QString command;
            QStringList arguments;
            if (!buildCommand(program, argument, false, &command, &arguments))
                return failed(executionError(shown));
            return startProgram(command, arguments, shown);
        }
        return startProgram(program, {argument}, program);
    }

    const std::string path = fileNameBytes(file);
    switch (action) {
    case LaunchAction::Open:
        return startDesktopApp(desktop::defaultFor(desktop::contentType(path)), file);
    case LaunchAction::Edit: {
        desktop::App editor = desktop::editorFor(desktop::contentType(path));
        if (!editor.found())
            editor = desktop::defaultFor("text/plain");
        return startDesktopApp(editor, file);
    }
    case LaunchAction::EditAsText:
        if (form == TextEditorForm::CommandLine)
            return startTextEditorCommand(file);
        return startDesktopApp(desktop::defaultFor("text/plain"), file);
    }
    return {};
}

} // namespace zumvo
