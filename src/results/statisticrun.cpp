/*
 * Runs a whole Statistics analysis for one page and applies the Hide stop words and Group word
 * forms options to it. runStatisticAnalysis sets the columns, wraps the caller's progress so a
 * stop can be told apart from a failure, scans the page with analyzeGuarded and then builds the
 * rows. Only when building succeeds does it apply the word options through
 * applyStatisticWordOptions and sort the rows. analyseInBackground decides, from the file's size
 * alone, whether the page is large enough to run off the window's thread.
 */
#include "results/statisticrun.h"

#include "engine/wordforms.h"
#include "results/guardedanalysis.h"
#include "results/stopwordfiles.h"
#include "texts/texts.h"

#include <sys/stat.h>

namespace zumvo {

// True only for an existing regular file of at least kBackgroundAnalysisBytes (4 MiB), so an empty
// path, a missing file, a directory or a FIFO is analysed on the calling thread.
bool analyseInBackground(const std::string &path)
{
    struct stat st
    {
    };
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           st.st_size >= kBackgroundAnalysisBytes;
}

QList<StopWordProblem> applyStatisticWordOptions(const CWordRezidaro &rezidaro,
                                                 StatisticResults &results,
                                                 const AnalysisSettings &settings,
                                                 QString *userList)
{
    // With both options off, no language is chosen, no list is loaded and the details get no extra
    // lines.
    if (!settings.HideStopWords && !settings.GroupWordForms)
        return {};
    static constexpr int kSourceText[] = {22110, 22111, 22112, 22113, 22114};
    // The forced tag is empty, so the order is the page's language, then the default setting, then
    // the system locale, and English last.
    const LanguageChoice language =
        chooseLanguage({}, rezidaro.DocumentLanguage, settings.DefaultLanguage, systemLocaleName());
    const QString name = QString::fromStdString(language.language);
    QString lines =
        loadString(22109).arg(name, loadString(kSourceText[static_cast<int>(language.source)])) +
        QLatin1String("\r\n");
    LoadedStopWords stop;
    if (settings.HideStopWords) {
        stop = loadStopWords(language.language, shippedStopWordFolders(), userStopWordFolder());
        if (userList)
            *userList = userStopWordFile(language.language);
        // This counts the rows that would be hidden on the ungrouped rows, before applyWordOptions
        // removes them, so the number is words rather than groups.
        int hidden = 0;
        for (int r = 0; r < results.wordRowCount(); ++r)
            hidden += stop.words.contains(results.row(r).word) ? 1 : 0;
        lines += loadString(22125).arg(QString::number(hidden), QString::number(stop.words.size()),
                                       name) +
                 QLatin1String("\r\n");
        for (const StopWordProblem &problem : std::as_const(stop.problems))
            lines += problem.text + QLatin1String("\r\n");
    }
    // With grouping off it gets an empty language and is never handed on, since a null pointer
    // goes in its place.
    WordForms forms(settings.GroupWordForms ? language.language : std::string());
    if (settings.GroupWordForms)
        lines += loadString(forms.available() ? 22119 : 22118).arg(name) + QLatin1String("\r\n");
    // A null pointer marks an option as off. An empty stop list or a WordForms without a stemmer
    // is also treated as off inside applyWordOptions.
    results.applyWordOptions(settings, settings.HideStopWords ? &stop.words : nullptr,
                             settings.GroupWordForms ? &forms : nullptr, lines);
    // These problems are in the details lines already; they are returned as well so the caller can
    // report them.
    return stop.problems;
}

StatisticAnalysis runStatisticAnalysis(const StatisticRequest &request,
                                       const CWordRezidaro::ScanProgress &progress)
{
    StatisticAnalysis analysis;
    AnalysisSettings settings = request.settings;
    analysis.results.setColumns(settings);
    // Finding the page's language is needed only by the word options.
    analysis.rezidaro->SetFindLanguage(settings.HideStopWords || settings.GroupWordForms);
    bool stopped = false;
    // The lambda captures stopped by reference, so after analyzeGuarded returns the run can tell a
    // cancelled scan from a failed one.
    if (progress)
        analysis.rezidaro->setScanProgress([&](std::size_t done, std::size_t size) {
            stopped = !progress(done, size);
            return !stopped;
        });
    analysis.outcome =
        analyzeGuarded(*analysis.rezidaro, request.path, AnalysisMode::Statistics, settings);
    // The callback is cleared so the returned analyser keeps no reference to this function's
    // locals.
    analysis.rezidaro->setScanProgress({});
    if (stopped) {
        // Part of a page counted is no result: the tables go, and no row is made.
        emptyAnalyser(*analysis.rezidaro, AnalysisMode::Statistics, settings);
        analysis.cancelled = true;
    }
    // The outcome of building replaces the scan's outcome, and the word options and the sort below
    // run only when it holds a result.
    analysis.outcome =
        buildStatisticResults(*analysis.rezidaro, analysis.results, analysis.outcome, settings,
                              request.totalWordsLabel, request.totalCharactersLabel);
    if (analysis.outcome)
        analysis.problems = applyStatisticWordOptions(*analysis.rezidaro, analysis.results,
                                                      settings, &analysis.userStopWordList);
    // A DisableSorting of 0 means sorting is on. Sorting here in the list's column and order lets
    // the page's own later sort return at once.
    if (analysis.outcome && settings.DisableSorting == 0)
        analysis.results.sort(request.sortColumn, request.sortAscending);
    // The marker is read from the local settings copy that went through the analysis, not from the
    // request.
    analysis.customEndString = settings.CustomEndString;
    return analysis;
}

} // namespace zumvo
