#pragma once

#include "engine/analysisresult.h"

#include <QString>

namespace zumvo {

// Why an analysis failed, in the system's words where it gave a reason ("No such file or
// directory"); empty for a success.
QString describeAnalysisFailure(const AnalysisResult &result);

} // namespace zumvo
