/*
 * Runs the three window-less command-line jobs (statistics, phrases and comparison) and returns
 * each one's exit status. Each job first checks that the report name chooses a format, then
 * analyses and sends every problem to standard error through reportMessage. It writes the report
 * with saveReport only when a report name was given. A running ok flag starts from the analysis
 * result and turns false when a write fails, so either failure gives status 1. The statistics and
 * phrase jobs catch std::bad_alloc and report it as an out-of-memory analysis failure instead of
 * letting it escape.
 */
#include "app/batchreport.h"

#include "app/sitecompare.h"
#include "engine/wordforms.h"
#include "engine/wordrezidaro.h"
#include "reports/analysisfailure.h"
#include "reports/comparereport.h"
#include "reports/fileerror.h"
#include "reports/phrasereport.h"
#include "reports/reportfile.h"
#include "reports/statisticreport.h"
#include "reports/storedfilelist.h"
#include "results/bytestext.h"
#include "results/comparerun.h"
#include "results/filenames.h"
#include "results/guardedanalysis.h"
#include "results/pagefolder.h"
#include "results/phraseresults.h"
#include "results/statisticresults.h"
#include "results/statisticrun.h"
#include "results/stopwordfiles.h"
#include "results/usermessage.h"
#include "texts/texts.h"

#include <cerrno>
#include <new>

namespace zumvo {
namespace {

// A report name that chooses no format is refused before any work is done.
bool reportFormatChosen(const std::string &report)
{
    const QString path = fileNameText(report);
    QString error;
    // An empty name passes because no report will be written at all. Otherwise knownReportFormat
    // judges the name and fills error, which is then shown with the displayed file name.
    if (report.empty() || knownReportFormat(path, &error))
        return true;
    reportMessage(fileErrorMessage(shownFileName(path), error));
    return false;
}

// The statistics job itself. runBatchReport wraps the whole body, so a bad_alloc thrown at any
// step ends in the same out-of-memory message and status 1.
int writeBatchReport(AnalysisSettings &settings)
{
    if (!reportFormatChosen(settings.CommandLineReport))
        return 1;
    CWordRezidaro rezidaro;
    // Set before analyzeStatistics, which runs with this rezidaro and needs the setting in place
    // while it reads the file.
    rezidaro.SetFindLanguage(settings.HideStopWords || settings.GroupWordForms);
    StatisticResults results;
    // The columns come from settings before any row is filled, so the report built later shows the
    // same columns as the Statistics page.
    results.setColumns(settings);
    const AnalysisResult analysis = analyzeStatistics(rezidaro, results, settings.CommandLineFile,
                                                      settings, loadString(159), loadString(158));
    // Word options are applied only to a successful analysis. A stop-word list problem is reported
    // but leaves ok unchanged, so it never alone makes the exit status 1.
    if (analysis)
        for (const StopWordProblem &problem :
             applyStatisticWordOptions(rezidaro, results, settings))
            reportMessage(errorMessage(problem.text));
    // Sorting happens before the report is built, so the report carries the table's order unless
    // sorting is disabled.
    if (!settings.DisableSorting)
        results.sort(0, true);

    // documentPath is also handed to saveReport unchanged; only fileText, the report's file line,
    // gets the failure text appended.
    const QString documentPath = fileNameText(settings.CommandLineFile);
    QString fileText = documentPath;
    if (!analysis) {
        // The report's file line says "Not found!"; standard error says why.
        fileText += loadString(21012);
        reportMessage(analysisFailureMessage(settings.CommandLineFile, analysis));
    }
    // With no report name only the analysis decides the status; a failed save also turns ok false,
    // so status 1 covers both cases.
    bool ok = analysis.ok();
    if (!settings.CommandLineReport.empty()) {
        const QString path = fileNameText(settings.CommandLineReport);
        QString error;
        if (!saveReport(path, documentPath,
                        statisticReport(results, fileText, settings.ColumnShowAlso), &error)) {
            reportMessage(fileErrorMessage(shownFileName(path), error));
            ok = false;
        }
    }
    return ok ? 0 : 1;
}

} // namespace

int runBatchReport(AnalysisSettings &settings)
{
    // Counting fails the file by itself; the table's order or report may not fit either.
    try {
        return writeBatchReport(settings);
    } catch (const std::bad_alloc &) {
        // OutOfMemory is paired with ENOMEM so the message reads like any other analysis failure
        // naming the document.
        reportMessage(analysisFailureMessage(settings.CommandLineFile,
                                             {AnalysisFailure::OutOfMemory, ENOMEM}));
        return 1;
    }
}

int runBatchPhrases(AnalysisSettings &settings, const CommandLine &cl)
{
    if (!reportFormatChosen(settings.CommandLineReport))
        return 1;
    // Options not given on the command line keep PhraseOptions' own defaults for length and
    // minimum count. Stop-word edges default to on, and a missing --language leaves forcedLanguage
    // an empty string.
    PhraseOptions options;
    options.length = cl.phraseLength.value_or(options.length);
    options.minCount = cl.phraseMinCount.value_or(options.minCount);
    options.stopWordEdges = cl.stopWordEdges.value_or(true);
    options.forcedLanguage = cl.language.value_or(std::string());
    options.defaultLanguage = settings.DefaultLanguage;
    options.localeName = systemLocaleName();
    options.groupWordForms = settings.GroupWordForms != 0;
    options.shippedStopWords = shippedStopWordFolders();
    options.userStopWords = userStopWordFolder();
    // Unlike the statistics job, the try block sits inside the function. It covers analysis,
    // problem reports and report building, but not the options filled above.
    try {
        PhraseResults results;
        const AnalysisResult analysis =
            results.analyze(settings.CommandLineFile, settings, options);
        // Problems are reported even when the analysis failed, and none of them changes the exit
        // status.
        for (const StopWordProblem &problem : results.problems())
            reportMessage(errorMessage(problem.text));
        QString fileText = phraseFileText(results, fileNameText(settings.CommandLineFile));
        if (!analysis) {
            // On failure the phrase file line is dropped for the plain file name plus the same
            // failure text the statistics report uses.
            fileText = fileNameText(settings.CommandLineFile) + loadString(21012);
            reportMessage(analysisFailureMessage(settings.CommandLineFile, analysis));
        }
        bool ok = analysis.ok();
        if (!settings.CommandLineReport.empty()) {
            const QString path = fileNameText(settings.CommandLineReport);
            QString error;
            if (!saveReport(path, fileNameText(settings.CommandLineFile),
                            phraseReport(results, fileText, settings.ColumnShowAlso), &error)) {
                reportMessage(fileErrorMessage(shownFileName(path), error));
                ok = false;
            }
        }
        return ok ? 0 : 1;
    } catch (const std::bad_alloc &) {
        reportMessage(analysisFailureMessage(settings.CommandLineFile,
                                             {AnalysisFailure::OutOfMemory, ENOMEM}));
        return 1;
    }
}

// The function keeps three lists in step: names for the table, written for standard error and
// request.files for the runner. Each file is appended to all three at the same index, so the row
// number the runner reports also indexes written.
int runBatchCompare(const AnalysisSettings &settings, const CommandLine &cl,
                    const std::string &startFolder, const QtSettingsStore &store)
{
    if (!reportFormatChosen(settings.CommandLineReport))
        return 1;
    bool ok = true;
    QStringList names;
    std::vector<std::string> written; // as standard error names them
    CompareRequest request;
    if (!cl.files.empty()) {
        // A false return marks the run failed but does not stop it; the files that were accepted
        // are still compared.
        ok = addCompareArguments(cl.files, startFolder, pagePatterns(store), names, written,
                                 request.files);
    } else {
        // As the page loads the list: a vanished file is announced and left out.
        const StoredFileList stored = loadFileList(store);
        // Each vanished stored file is announced with its own error code and fails the exit
        // status, while the remaining stored files are still compared.
        for (const VanishedFile &file : stored.vanished) {
            reportMessage(analysisFailureMessage(fileNameBytes(file.name),
                                                 {AnalysisFailure::Missing, file.error}));
            ok = false;
        }
        for (const QString &name : stored.files) {
            const std::string bytes = fileNameBytes(name);
            names.append(name);
            written.push_back(bytes);
            request.files.push_back(bytes);
        }
    }
    // A command-line keyword list or mode takes precedence over the stored one; without it the
    // stored setting is used.
    request.dadaravText = cl.keywords.value_or(settings.Dadarav);
    request.mode = compareMode(cl.searchMode.value_or(settings.SearchMode));
    request.settings = settings;
    request.workers = cl.jobs;

    CompareResults results;
    results.setColumns(settings);
    results.setFiles(names);
    CompareRunner runner;
    // Called once per compared file. A row that failed only for lack of keywords is not reported
    // here, because that case gets a single message after the run.
    runner.run(request, [&](int row, const CompareValues &values) {
        results.FillCompareRow(row, values);
        const AnalysisFailure failure = values.analysis.failure;
        if (failure != AnalysisFailure::None && failure != AnalysisFailure::NoDadaravs) {
            reportMessage(
                analysisFailureMessage(written[static_cast<std::size_t>(row)], values.analysis));
            ok = false;
        }
    });
    // The same keyword text is parsed again here, apart from the runner, only to learn whether it
    // yields any keyword at all.
    CWordRezidaro keywords;
    keywords.SetDadaravs(request.dadaravText);
    if (keywords.Dadaravs().empty()) {
        // Every row is zero then; a script should not take that for a result.
        reportMessage(analysisFailureMessage("--keywords", {AnalysisFailure::NoDadaravs}));
        ok = false;
    }
    if (!settings.DisableSorting)
        results.sort(1, false);
    // Without keywords every check would fail for nothing; the run fails as it always has.
    const bool checking = !cl.checks.empty() && !keywords.Dadaravs().empty();
    // Checks run on the already sorted results, and only when at least one --check was given and
    // keywords exist.
    const SiteCheckReport checks = checking ? runSiteChecks(cl.checks, results) : SiteCheckReport();

    if (!settings.CommandLineReport.empty()) {
        const QString path = fileNameText(settings.CommandLineReport);
        // Writing the report over one of the compared documents would destroy an input. A report
        // name that is an existing file among request.files is therefore refused before anything
        // is written.
        const bool overDocument = sameExistingFileAsAny(settings.CommandLineReport, request.files);
        QString error;
        if (overDocument) {
            reportMessage(fileErrorMessage(shownFileName(path), loadString(21032)));
            ok = false;
        } else if (!saveReport(path, QString(),
                               compareReport(results, textFromBytes(request.dadaravText),
                                             settings.ColumnShowAlso, checking ? &checks : nullptr),
                               &error)) {
            reportMessage(fileErrorMessage(shownFileName(path), error));
            ok = false;
        }
    }
    // Status 1 outranks 3: pages failing their checks give 3 only when every file, the keywords
    // and the report were all in order.
    if (!ok)
        return 1;
    return checks.outcome.failedPages > 0 ? 3 : 0;
}

} // namespace zumvo
