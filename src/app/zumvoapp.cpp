#include "app/zumvoapp.h"

#include "app/batchreport.h"
#include "app/programstart.h"
#include "results/filenames.h"
#include "results/usermessage.h"
#include "texts/texts.h"

#include <QCoreApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zumvo {
namespace {

// The report run: a core application, no widget, platform or window library loaded.
int runWithoutWindow(int argc, char **argv)
{
    ProgramStart start;
    readCommandLine(start, argc, argv);
    QCoreApplication app(argc, argv);
    nameProgram(start);
    const CommandLine &cl = start.commandLine;
    if (cl.usage || cl.version) {
        printUsageOrVersion(start);
        return 0;
    }
    if (!cl.error.empty() || (cl.compare && !cl.quit) ||
        (cl.phrases && (!cl.quit || cl.file.empty()))) {
        // A comparison or a phrase report runs without a window only; the page is there
        // for everything else.
        installTexts(start);
        const QString reason = !cl.error.empty() ? commandLineErrorText(cl.error)
                               : cl.compare      ? loadString(21857)
                                                 : loadString(22105);
        reportMessage(commandLineMessage(loadString(21856).arg(reason, start.programName)));
        return 2;
    }
    loadProgramSettings(start);
    installEngineTexts();
    for (const ProgramStart::Message &message : enterProject(start))
        reportMessage(errorMessage(message.text));
    // The saved window place stays as it was.
    const int status = cl.compare
                           ? runBatchCompare(start.settings, cl, start.startFolder, *start.store)
                       : cl.phrases ? runBatchPhrases(start.settings, cl)
                                    : runBatchReport(start.settings);
    // The report's outcome decides the status; settings that were not saved are told.
    if (const QString unsaved = finishProgram(start); !unsaved.isEmpty())
        reportMessage(errorMessage(unsaved));
    // Freeing every word and row of a large analysis one by one would only add to the run's
    // time.
    std::fflush(nullptr);
    std::_Exit(status);
}

// The folder of the running program, from the kernel rather than argv[0] or the search
// path, so the window module loaded is the one installed with this program.
std::string programFolder()
{
    std::vector<char> buffer(4096);
    const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0 || static_cast<std::size_t>(length) >= buffer.size() - 1)
        return {};
    const std::string path(buffer.data(), static_cast<std::size_t>(length));
    return path.substr(0, path.rfind('/'));
}

void ignoreSignal(int) {}

// Past a file-size limit (ulimit -f) a write then fails with EFBIG, which the program
// reports and cleans up after, where the signal's default would end it with a temporary
// file and a settings lock left behind. A handler rather than SIG_IGN, which programs
// started from here would inherit.
void failWritesPastTheSizeLimit()
{
    struct sigaction action = {};
    action.sa_handler = ignoreSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGXFSZ, &action, nullptr);
}

} // namespace

std::vector<std::string> windowModuleCandidates(const std::string &programFolder)
{
    return {programFolder + "/" + kWindowModuleName,
            programFolder + "/../lib/zumvo/" + kWindowModuleName};
}

int runWindowModule(int argc, char **argv)
{
    const std::string folder = programFolder();
    // Why each module found could not be used: the loader's words, or empty when it has no
    // entry point.
    std::vector<std::pair<std::string, std::string>> refused;
    for (const std::string &path : windowModuleCandidates(folder)) {
        struct stat st;
        if (folder.empty() || ::stat(path.c_str(), &st) != 0)
            continue;
        void *module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            refused.emplace_back(path, ::dlerror());
            continue;
        }
        auto *entry = reinterpret_cast<int (*)(int, char **)>(::dlsym(module, kWindowEntryName));
        if (entry == nullptr) {
            refused.emplace_back(path, std::string());
            continue;
        }
        return entry(argc, argv);
    }
    // Told in the user's language, which needs the application and the texts.
    ProgramStart start;
    readCommandLine(start, argc, argv);
    QCoreApplication app(argc, argv);
    nameProgram(start);
    installTexts(start);
    QString reasons;
    for (const auto &[path, error] : refused)
        reasons +=
            QLatin1String(" (") +
            (error.empty() ? loadString(21868).arg(fileNameText(path)) : fileNameText(error)) +
            QLatin1Char(')');
    reportMessage(
        commandLineMessage(loadString(21862).arg(QLatin1String(kWindowModuleName), reasons)));
    return 2;
}

bool gainsFromHugePages(int argc, char **argv)
{
    ProgramStart start;
    readCommandLine(start, argc, argv);
    const CommandLine &cl = start.commandLine;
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

int runProgram(int argc, char **argv)
{
    failWritesPastTheSizeLimit();
    ProgramStart start;
    readCommandLine(start, argc, argv);
    if (needsWindow(start.commandLine))
        return runWindowModule(argc, argv);
    return runWithoutWindow(argc, argv);
}

} // namespace zumvo
