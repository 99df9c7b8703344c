/*
 * Turns an analysis result into a readable reason: kinds that match a system error use strerror's
 * text, the others use fixed program strings. analysisFailureMessage prefixes the reason with the
 * file name for command-line output.
 */
#include "reports/analysisfailure.h"

#include "results/filenames.h"
#include "texts/texts.h"

#include <cerrno>
#include <cstring>

namespace zumvo {

namespace {

QString systemReason(int error)
{
    // strerror returns text in the locale's encoding, so it is decoded with fromLocal8Bit.
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString describeAnalysisFailure(const AnalysisResult &result)
{
    switch (result.failure) {
    case AnalysisFailure::None:
        return {};
    case AnalysisFailure::NoDadaravs:
        return loadString(21850);
    case AnalysisFailure::NoPath:
        return loadString(21851);
    case AnalysisFailure::Directory:
        return systemReason(EISDIR);
    case AnalysisFailure::NotRegularFile:
        return loadString(21852);
    case AnalysisFailure::Empty:
        return loadString(21853);
    case AnalysisFailure::NoText:
        return loadString(21854);
    case AnalysisFailure::OutOfMemory:
        return systemReason(ENOMEM);
    // These kinds use the errno recorded in the result; without one, or for a value outside the
    // listed cases, the generic string 21855 is used.
    case AnalysisFailure::Missing:
    case AnalysisFailure::NotReadable:
    case AnalysisFailure::ReadError:
        break;
    }
    return result.error != 0 ? systemReason(result.error) : loadString(21855);
}

UserMessage analysisFailureMessage(const std::string &file, const AnalysisResult &result)
{
    // The file name is decoded with fileNameText, which keeps every byte of the name as given.
    return commandLineMessage(fileNameText(file) + QLatin1String(": ") +
                              describeAnalysisFailure(result));
}

} // namespace zumvo
