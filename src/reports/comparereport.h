#pragma once

#include "reports/statisticreport.h"

#include <QString>

namespace zumvo {

class CompareResults;

// The Compare page's report: the keyword text line around the shared table layout.
// Text: title, empty line, "Dadarav = <text>", empty line, table. CSV: the table, an empty
// line, "Dadarav = <text>", the title. After a cancelled comparison a line saying so follows
// the keyword line in both.
PageReport compareReport(const CompareResults &results, const QString &dadaravText,
                         int columnShowAlso);

} // namespace zumvo
