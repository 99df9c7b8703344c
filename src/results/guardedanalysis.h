#pragma once

#include "engine/analysisresult.h"
#include "engine/wordrezidaro.h"

#include <QString>

#include <string>

namespace zumvo {

// Analyze, with running out of memory as that file's failure (OutOfMemory, ENOMEM) rather
// than the program's end: a document of millions of distinct words may not fit in memory,
// and the next file, or the window, goes on. The analyser's tables are empty again after
// such a failure, so what they held is free for the next file.
AnalysisResult analyzeGuarded(CWordRezidaro &rezidaro, const std::string &path, AnalysisMode mode,
                              AnalysisSettings &settings);

// Empties the analyser's tables and totals, as after a failed analysis.
void emptyAnalyser(CWordRezidaro &rezidaro, AnalysisMode mode, AnalysisSettings &settings);

class StatisticResults;

// The Statistics analysis of path and its results (rows only when it succeeded), as the page
// and a report run make them. The rows of a table may not fit where its counts did: that is
// the file's OutOfMemory failure too, with the results of a failed analysis.
AnalysisResult analyzeStatistics(CWordRezidaro &rezidaro, StatisticResults &results,
                                 const std::string &path, AnalysisSettings &settings,
                                 const QString &totalWordsLabel,
                                 const QString &totalCharactersLabel);
// Its second half: the results of the analysis that gave result (rows only when it
// succeeded).
AnalysisResult buildStatisticResults(CWordRezidaro &rezidaro, StatisticResults &results,
                                     AnalysisResult result, AnalysisSettings &settings,
                                     const QString &totalWordsLabel,
                                     const QString &totalCharactersLabel);

} // namespace zumvo
