/*
 * Start and end steps shared by the windowed run and the report run, all on one ProgramStart. The
 * data flows from readCommandLine into loadProgramSettings; the settings store needs the names
 * nameProgram gives the application; enterProject needs the loaded settings and store;
 * finishProgram saves through the same store. installTexts guards itself with textsInstalled, so
 * enterProject and printUsageOrVersion may both call it. Messages are gathered for the caller
 * rather than shown, as no window may exist yet.
 */
#include "app/programstart.h"

#include "reports/reporttitle.h"
#include "results/filenames.h"
#include "texts/texts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QVersionNumber>

#include <cstdio>
#include <unistd.h>

namespace zumvo {
namespace {

// A settings file that a rewrite would spoil is moved aside first; the user hears of it on
// standard error and, with a window, in the first message box.
QString keepUnreadableSettings(QtSettingsStore &store)
{
    const QString fileName = store.fileName();
    QString error;
    const QString keptAs = store.keepUnreadableFile(&error);
    // An empty keptAs means the move failed: that text gets the system's reason, the other the new
    // name.
    return keptAs.isEmpty() ? loadString(21064).arg(fileName, error)
                            : loadString(21063).arg(fileName, keptAs);
}

} // namespace

void printText(const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stdout);
    std::fflush(stdout);
}

void readCommandLine(ProgramStart &start, int argc, char **argv)
{
    start.arguments.clear();
    // argv[0] is skipped; the program's path comes from nameProgram.
    for (int i = 1; i < argc; ++i)
        start.arguments.emplace_back(argv[i]);
    // Recorded before enterProject changes folder, for relative names and for finishProgram's
    // return.
    start.startFolder = currentFolder();
    start.commandLine = parseCommandLine(start.arguments, start.startFolder);
}

bool needsWindow(const CommandLine &cl)
{
    // "FILE -Q" is a batch run; "-Q" with neither a file nor --compare still needs a window.
    const bool batch = cl.quit && (!cl.file.empty() || cl.compare);
    return !batch && !cl.usage && !cl.version && !cl.compare && !cl.phrases && cl.error.empty();
}

void nameProgram(ProgramStart &start)
{
    QCoreApplication::setOrganizationName(QLatin1String(kCompanyName));
    start.programPath = QCoreApplication::applicationFilePath();
    // completeBaseName drops only the last suffix ("prog.x.bin" gives "prog.x"), while findModule
    // names modules after the full file name.
    start.programName = QFileInfo(start.programPath).completeBaseName();
    QCoreApplication::setApplicationName(start.programName);
    QCoreApplication::setApplicationVersion(fileVersionText());
}

void loadProgramSettings(ProgramStart &start)
{
    const CommandLine &cl = start.commandLine;
    AnalysisSettings &settings = start.settings;
    // The store reads its file as it is made, and its default name comes from the names
    // nameProgram set.
    start.store = std::make_unique<QtSettingsStore>();
    LoadSettings(settings, *start.store);
    settings.StatisticsDirty = 1;
    settings.CompareDirty = 1;
    settings.CommandLineFile = cl.file;
    // Like the file, a relative report name means the folder the program was started in,
    // not the project folder that becomes current below.
    settings.CommandLineReport = cl.report.empty() || cl.report.front() == '/'
                                     ? cl.report
                                     : start.startFolder + '/' + cl.report;
    // The quit switch is kept as an integer flag.
    settings.CommandLineQuit = cl.quit ? 1 : 0;
}

std::vector<ProgramStart::Message> enterProject(ProgramStart &start)
{
    std::vector<ProgramStart::Message> messages;
    // The folder as stored, byte for byte: a decoded name may name another folder.
    if (!start.settings.ProjectPath.empty())
        (void)::chdir(start.settings.ProjectPath.c_str());

    // Texts go in before the store's messages are made, since refusal() and the moved-aside text
    // are translated when asked.
    const QString refusal = installTexts(start);
    // A refused file is never also moved aside; only a file that was read but not cleanly is.
    if (!start.store->refusal().isEmpty())
        messages.push_back({false, start.store->refusal()});
    else if (!start.store->readCleanly())
        messages.push_back({false, keepUnreadableSettings(*start.store)});
    // The language refusal is the only critical message and comes after the settings warnings.
    if (!refusal.isEmpty())
        messages.push_back({true, refusal});
    return messages;
}

QString installTexts(ProgramStart &start)
{
    if (!start.textsInstalled) {
        start.textsInstalled = true;
        start.languages.installBuiltIn();
        start.languages.loadModule(
            start.programPath, QStandardPaths::standardLocations(QStandardPaths::AppDataLocation),
            QVersionNumber::fromString(fileVersionText()), LanguageModules::userLanguages());
    }
    // Returned on every call, not only the first.
    return start.languages.refusalMessage();
}

QString finishProgram(ProgramStart &start)
{
    SaveSettings(start.settings, *start.store);
    QString error;
    const bool saved = start.store->sync(&error);
    (void)::chdir(start.startFolder.c_str());
    return saved ? QString() : loadString(21653).arg(start.store->fileName(), error);
}

void printUsageOrVersion(ProgramStart &start)
{
    installTexts(start);
    // The texts go in first so the usage text is in the user's language.
    if (start.commandLine.usage)
        printText(usageText(start.programName));
    else
        printText(start.programName + QLatin1Char(' ') + fileVersionText() + QLatin1Char('\n'));
}

} // namespace zumvo
