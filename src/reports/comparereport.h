#pragma once

#include "reports/statisticreport.h"

#include <QString>

namespace zumvo {

class CompareResults;
struct SiteCheckReport;

// The Compare page's report: the keyword text line around the shared table layout.
// Text: title, empty line, "Dadarav = <text>", empty line, table. CSV: the table, an empty
// line, "Dadarav = <text>", the title. After a cancelled comparison a line saying so follows
// the keyword line in both.
// With checks (sitechecks.h), both also get a "Checks = ..." line, a line counting the pages
// that failed and one line per failure below the keyword line, and each JSON row its checks.
PageReport compareReport(const CompareResults &results, const QString &dadaravText,
                         int columnShowAlso, const SiteCheckReport *checks = nullptr);

} // namespace zumvo
