#pragma once

#include "reports/statisticreport.h"

#include <QString>

namespace zumvo {

class PhraseResults;

// The file line's text of a phrase report: the name and the language used.
QString phraseFileText(const PhraseResults &results, const QString &name);

// The Phrases page's report of results (text, CSV and JSON as the Statistics report:
// the same head, table and category cells); fileText is the file line's text.
PageReport phraseReport(const PhraseResults &results, const QString &fileText, int columnShowAlso);

} // namespace zumvo
