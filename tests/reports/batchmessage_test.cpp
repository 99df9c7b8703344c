#include "reports/batchmessage.h"

#include <QByteArray>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <unistd.h>

using namespace zumvo;

namespace {

// What a call writes on standard error.
QByteArray standardErrorOf(const std::function<void()> &call)
{
    QTemporaryFile file;
    if (!file.open())
        return "no temporary file";
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(file.handle(), STDERR_FILENO);
    call();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    file.seek(0);
    return file.readAll();
}

} // namespace

// The windowless run prints what the file-error box would show: its caption, then its
// text, on one line (the text's own line breaks kept).
TEST(BatchMessage, FileErrorIsTheBoxCaptionAndText)
{
    EXPECT_EQ(fileErrorText(QStringLiteral("/tmp/r.txt"), QStringLiteral("No such file")),
              QStringLiteral("The file /tmp/r.txt could not be written.\n\nNo such file"));
    EXPECT_EQ(standardErrorOf([] {
                  printFileError(QStringLiteral("/tmp/caf\u00e9.txt"),
                                 QStringLiteral("Permission denied"));
              }),
              QByteArray("Error message - Zumvo: The file /tmp/caf\xc3\xa9.txt could not be "
                         "written.\n\nPermission denied\n"));
}
