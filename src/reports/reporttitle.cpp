/*
 * Builds the report's first line from the product title, two loaded texts and the version that the
 * ZUMVO_FILE_VERSION macro supplies.
 */
#include "reports/reporttitle.h"

#include "texts/texts.h"

namespace zumvo {

QString fileVersionText()
{
    return QStringLiteral(ZUMVO_FILE_VERSION);
}

QString BuildReportTitle()
{
    return QLatin1String(kProductTitle) + QLatin1Char(' ') + loadString(155) + QLatin1Char(' ') +
           fileVersionText() + QLatin1Char(' ') + loadString(156);
}

} // namespace zumvo
