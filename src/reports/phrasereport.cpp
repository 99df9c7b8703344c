/*
 * Builds the Phrases page's report from phrase results: the same head layout, table and CSV as the
 * statistics report, plus a JSON writer for phrases.
 */
#include "reports/phrasereport.h"

#include "reports/jsonreport.h"
#include "reports/reporttitle.h"
#include "results/bytestext.h"
#include "results/phraseresults.h"
#include "texts/texts.h"

namespace zumvo {

QString phraseFileText(const PhraseResults &results, const QString &name)
{
    // The loaded text's lowest-numbered place marker takes the results' language, and the whole
    // follows the name.
    return name + loadString(22108).arg(QString::fromStdString(results.language().language));
}

PageReport phraseReport(const PhraseResults &results, const QString &fileText, int columnShowAlso)
{
    const QString title = BuildReportTitle();
    const QString head = title + QLatin1String("\r\n\r\n") + loadString(140) +
                         QLatin1String(" = ") + fileText + QLatin1String("\r\n") +
                         textFromBytes(results.details()) + QLatin1String("\r\n");
    // The JSON writer holds results by reference, so the report must not outlive the results.
    return {head, title, reportTable(results), columnShowAlso,
            [&results, title, fileText](const ReportSink &sink) {
                return writePhraseJson(results, title, fileText, sink);
            }};
}

} // namespace zumvo
