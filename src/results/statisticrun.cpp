#include "results/statisticrun.h"

#include "results/guardedanalysis.h"

#include <sys/stat.h>

namespace zumvo {

bool analyseInBackground(const std::string &path)
{
    struct stat st
    {
    };
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
           st.st_size >= kBackgroundAnalysisBytes;
}

StatisticAnalysis runStatisticAnalysis(const StatisticRequest &request,
                                       const CWordRezidaro::ScanProgress &progress)
{
    StatisticAnalysis analysis;
    AnalysisSettings settings = request.settings;
    analysis.results.setColumns(settings);
    bool stopped = false;
    if (progress)
        analysis.rezidaro->setScanProgress([&](std::size_t done, std::size_t size) {
            stopped = !progress(done, size);
            return !stopped;
        });
    analysis.outcome =
        analyzeGuarded(*analysis.rezidaro, request.path, AnalysisMode::Statistics, settings);
    analysis.rezidaro->setScanProgress({});
    if (stopped) {
        // Part of a page counted is no result: the tables go, and no row is made.
        emptyAnalyser(*analysis.rezidaro, AnalysisMode::Statistics, settings);
        analysis.cancelled = true;
    }
    analysis.outcome =
        buildStatisticResults(*analysis.rezidaro, analysis.results, analysis.outcome, settings,
                              request.totalWordsLabel, request.totalCharactersLabel);
    if (analysis.outcome && settings.DisableSorting == 0)
        analysis.results.sort(request.sortColumn, request.sortAscending);
    analysis.customEndString = settings.CustomEndString;
    return analysis;
}

} // namespace zumvo
