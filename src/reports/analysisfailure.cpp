#include "reports/analysisfailure.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace zumvo {

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString describeAnalysisFailure(const AnalysisResult &result)
{
    switch (result.failure) {
    case AnalysisFailure::None:
        return {};
    case AnalysisFailure::NoDadaravs:
        return QStringLiteral("no keywords to search for");
    case AnalysisFailure::NoPath:
        return QStringLiteral("no file name");
    case AnalysisFailure::Directory:
        return systemReason(EISDIR);
    case AnalysisFailure::NotRegularFile:
        return QStringLiteral("not a regular file");
    case AnalysisFailure::Empty:
        return QStringLiteral("the file is empty");
    case AnalysisFailure::NoText:
        return QStringLiteral("no text before the end-of-file byte 0x1A");
    case AnalysisFailure::OutOfMemory:
        return systemReason(ENOMEM);
    case AnalysisFailure::Missing:
    case AnalysisFailure::NotReadable:
    case AnalysisFailure::ReadError:
        break;
    }
    return result.error != 0 ? systemReason(result.error) : QStringLiteral("cannot be read");
}

void printAnalysisFailure(const std::string &file, const AnalysisResult &result)
{
    const QByteArray line = QCoreApplication::applicationName().toLocal8Bit() + ": " +
                            QByteArray::fromStdString(file) + ": " +
                            describeAnalysisFailure(result).toLocal8Bit() + '\n';
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stderr);
    std::fflush(stderr);
}

} // namespace zumvo
