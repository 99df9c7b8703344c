#pragma once

#include "engine/analysissettings.h"

namespace zumvo {

// The command-line report (FILE -R REPORT -Q) without any window: analyses
// settings.CommandLineFile, builds the Statistics results and writes them to
// settings.CommandLineReport when one is given, as the Statistics page would. Failures go to
// standard error. Returns the exit status: 0, or 1 when the analysis or the report failed.
int runBatchReport(AnalysisSettings &settings);

} // namespace zumvo
