#include "app/zumvoapp.h"

#include "app/batchreport.h"
#include "app/commandline.h"
#include "app/helpwindow.h"
#include "app/languagemodule.h"
#include "app/qtsettingsstore.h"
#include "app/zumvops.h"
#include "dialogs/appcontext.h"
#include "dialogs/messages.h"
#include "reports/reporttitle.h"
#include "texts/texts.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QVersionNumber>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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

// Windows on these platforms exist but nobody sees them: waiting for a user there is a hang.
bool windowCanBeSeen()
{
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

QString noWindowReason(const QString &programName, const CommandLine &cl,
                       const std::vector<std::string> &arguments)
{
    QString reason = programName + QLatin1String(": ");
    if (cl.quit) {
        reason += QLatin1String("-Q was given without a file to analyse, and no window can be "
                                "shown here");
        const bool dashName = std::any_of(arguments.begin(), arguments.end(), [](const auto &a) {
            return a.size() > 2 && a[0] == '-' && a[1] != '-';
        });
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

// A settings file that a rewrite would spoil is moved aside first; the user hears of it on
// standard error and, with a window, in the first message box.
void keepUnreadableSettings(QtSettingsStore &store, const AppContext &app)
{
    const QString fileName = store.settings().fileName();
    QString error;
    const QString keptAs = store.keepUnreadableFile(&error);
    const QString text = keptAs.isEmpty() ? loadString(21064).arg(fileName, error)
                                          : loadString(21063).arg(fileName, keptAs);
    if (app.batch) {
        showMessage(app, nullptr, QMessageBox::Warning, errorCaption(), text);
        return;
    }
    print(stderr, text + QLatin1Char('\n'));
    showMessage(app, nullptr, QMessageBox::Warning, errorCaption(), text);
}

// The current folder as bytes: QDir decodes it, and a folder name need not be UTF-8.
std::string currentFolder()
{
    std::vector<char> buffer(4096);
    while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (errno != ERANGE)
            return QFile::encodeName(QDir::currentPath()).toStdString();
        buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
}

} // namespace

bool gainsFromHugePages(int argc, char **argv)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    const CommandLine cl = parseCommandLine(arguments, currentFolder());
    struct stat st;
    return !cl.usage && !cl.version && !cl.file.empty() && ::stat(cl.file.c_str(), &st) == 0 &&
           st.st_size >= kHugePageHeapFrom;
}

void preferHugePageHeap(int argc, char **argv)
{
#ifdef __GLIBC__
    constexpr char kMark[] = "ZUMVO_STARTED_AGAIN";
    if (std::getenv(kMark) != nullptr) {
        // glibc has read the tunable; programs started from here must not inherit it.
        ::unsetenv(kMark);
        ::unsetenv("GLIBC_TUNABLES");
        return;
    }
    if (std::getenv("GLIBC_TUNABLES") != nullptr || !gainsFromHugePages(argc, argv))
        return;
    ::setenv("GLIBC_TUNABLES", "glibc.malloc.hugetlb=1", 1);
    ::setenv(kMark, "1", 1);
    ::execv("/proc/self/exe", argv);
    ::unsetenv(kMark); // could not start again: carry on as we are
    ::unsetenv("GLIBC_TUNABLES");
#else
    (void)argc;
    (void)argv;
#endif
}

int CZumvoApp::run(int argc, char **argv)
{
    // The arguments as bytes: arguments() decodes them, and a file name need not be UTF-8.
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    const std::string startFolder = currentFolder();
    const CommandLine cl = parseCommandLine(arguments, startFolder);
    // A report run (FILE -Q) and the texts --help and --version need no window: they run
    // without the widget and platform start-up.
    const bool batch = cl.quit && (!cl.file.empty() || cl.compare);
    std::unique_ptr<QCoreApplication> app;
    if (batch || cl.usage || cl.version || cl.compare || !cl.error.empty()) {
        app = std::make_unique<QCoreApplication>(argc, argv);
    } else {
        // Without a display the offscreen platform still shows what no one can see, so
        // the program can explain instead of waiting.
        if (!displayAvailable())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QApplication>(argc, argv);
    }
    QCoreApplication::setOrganizationName(QLatin1String(kCompanyName));
    const QString programPath = QCoreApplication::applicationFilePath();
    const QString programName = QFileInfo(programPath).completeBaseName();
    QCoreApplication::setApplicationName(programName);
    QCoreApplication::setApplicationVersion(fileVersionText());
    if (cl.usage) {
        print(stdout, usageText(programName));
        return 0;
    }
    if (cl.version) {
        print(stdout, programName + QLatin1Char(' ') + fileVersionText() + QLatin1Char('\n'));
        return 0;
    }
    if (!cl.error.empty() || (cl.compare && !cl.quit)) {
        // A comparison runs without a window only; the page is there for everything else.
        const QString reason = !cl.error.empty() ? QString::fromLocal8Bit(cl.error.c_str())
                                                 : QStringLiteral("--compare needs -Q");
        print(stderr, programName + QLatin1String(": ") + reason + QLatin1String("; see ") +
                          programName + QLatin1String(" --help\n"));
        return 2;
    }

    AnalysisSettings settings;
    QtSettingsStore store;
    LoadSettings(settings, store);
    settings.StatisticsDirty = 1;
    settings.CompareDirty = 1;
    settings.CommandLineFile = cl.file;
    // Like the file, a relative report name means the folder the program was started in,
    // not the project folder that becomes current below.
    settings.CommandLineReport =
        cl.report.empty() || cl.report.front() == '/' ? cl.report : startFolder + '/' + cl.report;
    settings.CommandLineQuit = cl.quit ? 1 : 0;

    if (!batch && !windowCanBeSeen()) {
        if (cl.help) {
            print(stdout, usageText(programName));
            return 0;
        }
        print(stderr, noWindowReason(programName, cl, arguments));
        return 2;
    }
    AppContext context(batch);
    context.store = &store;

    const QString startDirectory = QDir::currentPath();
    if (!settings.ProjectPath.empty())
        QDir::setCurrent(QString::fromStdString(settings.ProjectPath));

    LanguageModules languages;
    languages.installBuiltIn();
    if (!store.readCleanly())
        keepUnreadableSettings(store, context);
    const QVersionNumber version = QVersionNumber::fromString(fileVersionText());
    if (languages.loadModule(programPath,
                             QStandardPaths::standardLocations(QStandardPaths::AppDataLocation),
                             version) == LanguageModules::Status::ModuleRefused)
        showMessage(context, nullptr, QMessageBox::Critical, errorCaption(), loadString(1069));

    int status = 0;
    if (batch) {
        // No window is made: the report comes from the results directly. The saved window
        // place stays as it was.
        status = cl.compare ? runBatchCompare(settings, cl, startFolder, store.settings())
                            : runBatchReport(settings);
    } else {
        auto sheet = std::make_unique<CZumvoPS>(settings, context);
        if (cl.help)
            WinHelp(context, kHelpCommandLine, sheet.get());
        sheet->runModal();
        status = sheet->commandLineSucceeded() ? 0 : 1;
    }

    SaveSettings(settings, store);
    store.sync();
    QDir::setCurrent(startDirectory);
    if (batch) {
        // Freeing every word and row of a large analysis one by one would only add to the
        // run's time.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

} // namespace zumvo
