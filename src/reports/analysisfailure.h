#pragma once

#include "engine/analysisresult.h"
#include "results/usermessage.h"

#include <QString>

#include <string>

namespace zumvo {

// Why an analysis failed, in the system's words where it gave a reason ("No such file or
// directory"); empty for a success.
QString describeAnalysisFailure(const AnalysisResult &result);

// What a command-line run tells on standard error when its file could not be analysed:
// "program: file: reason" (the file as given, in its own bytes).
UserMessage analysisFailureMessage(const std::string &file, const AnalysisResult &result);

} // namespace zumvo
