#pragma once

#include "engine/analysisresult.h"
#include "engine/analysissettings.h"
#include "engine/wordrezidaro.h"
#include "results/statisticresults.h"
#include "results/stopwordfiles.h"

#include <QString>
#include <QStringList>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace zumvo {

// One Statistics analysis and all it made: the analyser that holds the words and the
// results that point into it, so the two travel together from the thread that made them to
// the page that shows them.
struct StatisticAnalysis
{
    std::unique_ptr<CWordRezidaro> rezidaro = std::make_unique<CWordRezidaro>();
    StatisticResults results;
    AnalysisResult outcome{AnalysisFailure::NoPath};
    // The opening marker as the analyser trimmed it (the page keeps the trimmed text).
    std::string customEndString;
    bool cancelled = false;
    // Stop-word lists that could not be read, or are not UTF-8 text.
    QList<StopWordProblem> problems;
    // The user's stop-word list of the page's language (it need not exist) when stop words
    // are hidden: the page watches it as it watches the page.
    QString userStopWordList;
};

// What an analysis needs, read on the page's thread before it starts.
struct StatisticRequest
{
    std::string path; // as the analyser opens it (fileNameBytes)
    AnalysisSettings settings;
    QString totalWordsLabel;
    QString totalCharactersLabel;
    // The list's order, in which the rows are sorted (unless sorting is off).
    int sortColumn = 0;
    bool sortAscending = true;
};

// Pages from this size up are analysed off the window's thread, with a progress bar and
// Cancel; smaller ones take less time than the bar would be shown.
inline constexpr std::int64_t kBackgroundAnalysisBytes = std::int64_t{4} << 20;
// Whether path (bytes) is a page that large; false when it cannot be looked at.
bool analyseInBackground(const std::string &path);

// Hide stop words and Group word forms on a complete analysis, as the settings ask (both
// off: nothing changes); the details name the language and the lists' problems, which are
// returned too. userList, when given, receives the user's list of the language used.
QList<StopWordProblem> applyStatisticWordOptions(const CWordRezidaro &rezidaro,
                                                 StatisticResults &results,
                                                 const AnalysisSettings &settings,
                                                 QString *userList = nullptr);

// Analyses as the page and a report run do (analyzeStatistics), on any thread. progress hears
// of the scan (bytes done of the page's size) and, returning false, stops it: the analysis is
// then cancelled and holds no rows. An empty progress runs it through. The rows come sorted.
StatisticAnalysis runStatisticAnalysis(const StatisticRequest &request,
                                       const CWordRezidaro::ScanProgress &progress = {});

} // namespace zumvo
