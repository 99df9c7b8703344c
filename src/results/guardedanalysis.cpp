/*
 * Runs analyses so that std::bad_alloc becomes an OutOfMemory result for that file instead of
 * ending the program. After such a failure the analyser is emptied so its tables free their
 * memory, and for Statistics the results are rebuilt as those of a failed analysis.
 */
#include "results/guardedanalysis.h"

#include "results/statisticresults.h"

#include <cerrno>
#include <new>

namespace zumvo {

AnalysisResult analyzeGuarded(CWordRezidaro &rezidaro, const std::string &path, AnalysisMode mode,
                              AnalysisSettings &settings)
{
    try {
        return rezidaro.Analyze(path, mode, settings);
    } catch (const std::bad_alloc &) {
    }
    // Reached only after bad_alloc; this drops whatever the tables held when the throw happened.
    emptyAnalyser(rezidaro, mode, settings);
    return {AnalysisFailure::OutOfMemory, ENOMEM};
}

void emptyAnalyser(CWordRezidaro &rezidaro, AnalysisMode mode, AnalysisSettings &settings)
{
    // Every Analyze starts by emptying the tables; without a file name it stops there.
    rezidaro.Analyze(std::string(), mode, settings);
}

AnalysisResult analyzeStatistics(CWordRezidaro &rezidaro, StatisticResults &results,
                                 const std::string &path, AnalysisSettings &settings,
                                 const QString &totalWordsLabel,
                                 const QString &totalCharactersLabel)
{
    const AnalysisResult result =
        analyzeGuarded(rezidaro, path, AnalysisMode::Statistics, settings);
    return buildStatisticResults(rezidaro, results, result, settings, totalWordsLabel,
                                 totalCharactersLabel);
}

AnalysisResult buildStatisticResults(CWordRezidaro &rezidaro, StatisticResults &results,
                                     AnalysisResult result, AnalysisSettings &settings,
                                     const QString &totalWordsLabel,
                                     const QString &totalCharactersLabel)
{
    // Building the rows can run out of memory even after the counts fitted.
    try {
        results.build(rezidaro, settings, result.ok(), totalWordsLabel, totalCharactersLabel);
        return result;
    } catch (const std::bad_alloc &) {
    }
    // The analyser is emptied and the results built again as failed, so the table and the
    // analyser's totals agree.
    emptyAnalyser(rezidaro, AnalysisMode::Statistics, settings);
    results.build(rezidaro, settings, false, totalWordsLabel, totalCharactersLabel);
    return {AnalysisFailure::OutOfMemory, ENOMEM};
}

} // namespace zumvo
