#include "reports/comparereport.h"

#include "reports/jsonreport.h"
#include "reports/reporttitle.h"
#include "results/compareresults.h"
#include "texts/texts.h"

namespace zumvo {

PageReport compareReport(const CompareResults &results, const QString &dadaravText,
                         int columnShowAlso)
{
    const QString title = BuildReportTitle();
    // An empty keyword text still gets its line, ending in the space.
    QString dadaravLine = loadString(112) + QLatin1Char(' ') + dadaravText;
    // Below the keywords: the rows without counts are then no finding about them.
    if (results.cancelled())
        dadaravLine += QLatin1String("\r\n") + loadString(21750);
    PageReport report;
    report.textHead = title + QLatin1String("\r\n\r\n") + dadaravLine + QLatin1String("\r\n\r\n");
    report.csvTail = dadaravLine + QLatin1String("\r\n") + title;
    report.table = reportTable(results);
    report.columnShowAlso = columnShowAlso;
    report.json = [&results, title, dadaravText](const ReportSink &sink) {
        return writeCompareJson(results, title, dadaravText, sink);
    };
    return report;
}

} // namespace zumvo
