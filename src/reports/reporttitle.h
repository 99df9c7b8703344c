#pragma once

#include <QString>

namespace zumvo {

// The program's file version text, such as "1.0.0".
QString fileVersionText();
// The first line of every report and printout: product title, "Version", the file
// version and "Report", separated by single spaces.
QString BuildReportTitle();

} // namespace zumvo
