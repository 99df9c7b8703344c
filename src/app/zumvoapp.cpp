#include "app/zumvoapp.h"

#include "app/commandline.h"
#include "app/helpwindow.h"
#include "app/languagemodule.h"
#include "app/qtsettingsstore.h"
#include "app/zumvops.h"
#include "dialogs/messages.h"
#include "dialogs/stringtable.h"
#include "pages/reporttitle.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QVersionNumber>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace zumvo {
namespace {

bool displayAvailable()
{
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY") ||
           qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

void print(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace

void preferHugePageHeap(char **argv)
{
#ifdef __GLIBC__
    constexpr char kMark[] = "ZUMVO_STARTED_AGAIN";
    if (std::getenv(kMark) != nullptr) {
        // glibc has read the tunable; programs started from here must not inherit it.
        ::unsetenv(kMark);
        ::unsetenv("GLIBC_TUNABLES");
        return;
    }
    if (std::getenv("GLIBC_TUNABLES") != nullptr)
        return;
    ::setenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=1", 1);
    ::setenv(kMark, "1", 1);
    ::execv("/proc/self/exe", argv);
    ::unsetenv(kMark); // could not start again: carry on as we are
    ::unsetenv("GLIBC_TUNABLES");
#else
    (void)argv;
#endif
}

int CZumvoApp::run(int argc, char **argv)
{
    // Without a display the offscreen platform still runs a -R ... -Q batch.
    const bool headless = !displayAvailable();
    if (headless)
        qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QLatin1String(kCompanyName));
    const QString programPath = QCoreApplication::applicationFilePath();
    const QString programName = QFileInfo(programPath).completeBaseName();
    QCoreApplication::setApplicationName(programName);
    QCoreApplication::setApplicationVersion(fileVersionText());

    AnalysisSettings settings;
    QtSettingsStore store;
    LoadSettings(settings, store);
    settings.StatisticsDirty = 1;
    settings.CompareDirty = 1;

    const CommandLine cl = parseCommandLine(app.arguments().mid(1), QDir::currentPath());
    if (cl.usage) {
        print(stdout, usageText(programName));
        return 0;
    }
    if (cl.version) {
        print(stdout, programName + QLatin1Char(' ') + fileVersionText() + QLatin1Char('\n'));
        return 0;
    }
    settings.CommandLineFile = cl.file.toStdString();
    // Like the file, a relative report name means the folder the program was started in,
    // not the project folder that becomes current below.
    settings.CommandLineReport = cl.report.isEmpty()
                                     ? std::string()
                                     : QDir::current().absoluteFilePath(cl.report).toStdString();
    settings.CommandLineQuit = cl.quit ? 1 : 0;

    const bool batch = cl.quit && !cl.file.isEmpty();
    if (headless && !batch) {
        if (cl.help) {
            print(stdout, usageText(programName));
            return 0;
        }
        print(stderr, programName +
                          QLatin1String(": no display available; to write a report without a "
                                        "window use: ") +
                          programName + QLatin1String(" FILE -R REPORT -Q\n"));
        return 2;
    }
    setBatchMode(batch);

    const QString startDirectory = QDir::currentPath();
    if (!settings.ProjectPath.empty())
        QDir::setCurrent(QString::fromStdString(settings.ProjectPath));

    LanguageModules languages;
    languages.installBuiltIn();
    const QVersionNumber version = QVersionNumber::fromString(fileVersionText());
    if (languages.loadModule(programPath,
                             QStandardPaths::standardLocations(QStandardPaths::AppDataLocation),
                             version) == LanguageModules::Status::ModuleRefused)
        showMessage(nullptr, QMessageBox::Critical, errorCaption(), loadString(1069));
    installEngineTextLookup();

    auto *sheet = new CZumvoPS(settings);
    if (cl.help)
        WinHelp(kHelpCommandLine, sheet);
    sheet->runModal();
    const int status = sheet->commandLineSucceeded() ? 0 : 1;
    // A batch run ends right after saving: freeing every row of a large list one by one
    // would only add to its time.
    if (!batch)
        delete sheet;
    setBatchMode(false);

    SaveSettings(settings, store);
    store.sync();
    QDir::setCurrent(startDirectory);
    if (batch) {
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

} // namespace zumvo
