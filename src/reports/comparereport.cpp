#include "reports/comparereport.h"

#include "reports/jsonreport.h"
#include "reports/reporttitle.h"
#include "results/compareresults.h"
#include "results/sitechecks.h"
#include "texts/texts.h"

namespace zumvo {

namespace {

// The checks' lines below the keyword line: what was checked, how many pages failed, each
// failure.
QString checkLines(const CompareResults &results, const SiteCheckReport &checks)
{
    QStringList names;
    for (const SiteCheck &check : checks.checks)
        names.append(QString::fromStdString(check.name()));
    QStringList lines{
        loadString(22009).arg(names.join(QLatin1String(", "))),
        loadString(22010).arg(checks.outcome.failedPages).arg(checks.outcome.checkedPages)};
    lines += siteCheckFailures(checks, results);
    return lines.join(QLatin1String("\r\n"));
}

} // namespace

PageReport compareReport(const CompareResults &results, const QString &dadaravText,
                         int columnShowAlso, const SiteCheckReport *checks)
{
    const QString title = BuildReportTitle();
    // An empty keyword text still gets its line, ending in the space.
    QString dadaravLine = loadString(112) + QLatin1Char(' ') + dadaravText;
    // Below the keywords: the rows without counts are then no finding about them.
    if (results.cancelled())
        dadaravLine += QLatin1String("\r\n") + loadString(21750);
    if (checks)
        dadaravLine += QLatin1String("\r\n") + checkLines(results, *checks);
    PageReport report;
    report.textHead = title + QLatin1String("\r\n\r\n") + dadaravLine + QLatin1String("\r\n\r\n");
    report.csvTail = dadaravLine + QLatin1String("\r\n") + title;
    report.table = reportTable(results);
    report.columnShowAlso = columnShowAlso;
    report.json = [&results, title, dadaravText, checks](const ReportSink &sink) {
        return writeCompareJson(results, title, dadaravText, sink, checks);
    };
    return report;
}

} // namespace zumvo
