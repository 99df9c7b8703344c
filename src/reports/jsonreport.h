#pragma once

#include "reports/statisticreport.h"

#include <QString>

namespace zumvo {

class CompareResults;
class PhraseResults;
class StatisticResults;
struct SiteCheckReport;

// The JSON reports (docs/report-json.md, docs/report.schema.json): the document's numbers
// and every row's counts typed, categories that are not shown included, beside the texts
// the list shows. Text that is not well-formed UTF-8 (a word or a file name) is written
// with U+FFFD in place of each stray byte, and its bytes as hex in a second member.
bool writeStatisticJson(const StatisticResults &results, const QString &title,
                        const QString &fileText, const ReportSink &sink);
bool writePhraseJson(const PhraseResults &results, const QString &title, const QString &fileText,
                     const ReportSink &sink);
// With checks: the rules and the number of failed pages in the head, each row's results.
bool writeCompareJson(const CompareResults &results, const QString &title,
                      const QString &dadaravText, const ReportSink &sink,
                      const SiteCheckReport *checks = nullptr);

} // namespace zumvo
