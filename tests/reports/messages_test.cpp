#include "reports/analysisfailure.h"
#include "reports/fileerror.h"
#include "results/usermessage.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QTemporaryFile>
#include <gtest/gtest.h>

#include <cerrno>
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

std::vector<QString> g_shown;

void recordBox(const UserMessage &message, QObject *)
{
    g_shown.push_back(message.caption + QLatin1String(" | ") + message.text);
}

// Installs the recording presenter for a scope, as a window would.
struct RecordingWindow
{
    RecordingWindow()
        : previous(setMessagePresenter(&recordBox))
    {
        g_shown.clear();
    }
    ~RecordingWindow() { setMessagePresenter(previous); }
    MessagePresenter previous;
};

QByteArray program()
{
    return QCoreApplication::applicationName().toUtf8();
}

} // namespace

// Without a window every message is the caption and text a box would show, on one line of
// standard error (the text's own line breaks kept); a file name keeps its bytes.
TEST(Messages, WithoutAWindowTheyGoToStandardError)
{
    struct Case
    {
        const char *name;
        UserMessage message;
        QByteArray expected;
    };
    const Case cases[] = {
        {"file error",
         fileErrorMessage(QStringLiteral("/tmp/caf\u00e9.txt"),
                          QStringLiteral("Permission denied")),
         "Error message - Zumvo: The file /tmp/caf\xc3\xa9.txt could not be written.\n\n"
         "Permission denied\n"},
        {"missing file, its name not UTF-8",
         analysisFailureMessage("dir/\xff.html", {AnalysisFailure::Missing, ENOENT}),
         program() + ": dir/\xff.html: No such file or directory\n"},
        {"no file name", analysisFailureMessage("", {AnalysisFailure::NoPath}),
         program() + ": : no file name\n"},
        {"empty file", analysisFailureMessage("e.html", {AnalysisFailure::Empty}),
         program() + ": e.html: the file is empty\n"},
        {"not a regular file", analysisFailureMessage("fifo", {AnalysisFailure::NotRegularFile}),
         program() + ": fifo: not a regular file\n"},
        {"nothing before 0x1A", analysisFailureMessage("t.txt", {AnalysisFailure::NoText}),
         program() + ": t.txt: no text before the end-of-file byte 0x1A\n"},
        {"no keywords", analysisFailureMessage("--keywords", {AnalysisFailure::NoDadaravs}),
         program() + ": --keywords: no keywords to search for\n"},
        {"unreadable without a reason",
         analysisFailureMessage("r.html", {AnalysisFailure::ReadError, 0}),
         program() + ": r.html: cannot be read\n"},
        {"a details box",
         {UserMessage::Icon::Information, QStringLiteral("Details"), QStringLiteral("a\r\nb")},
         "Details: a\r\nb\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(standardErrorOf([&] { reportMessage(c.message); }), c.expected);
    }
}

// With a window a message is its box only; a caller that logs it has it on standard error
// too, and what answers the command line never becomes a box.
TEST(Messages, WithAWindowTheyAreBoxes)
{
    struct Case
    {
        UserMessage::Where where;
        bool box;
        QByteArray standardError;
    };
    const Case cases[] = {
        {UserMessage::Where::Box, true, ""},
        {UserMessage::Where::BoxAndStandardError, true, "C: t\n"},
        {UserMessage::Where::StandardError, false, "C: t\n"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.where));
        RecordingWindow window;
        const UserMessage message{UserMessage::Icon::Warning, QStringLiteral("C"),
                                  QStringLiteral("t"), c.where};
        EXPECT_EQ(standardErrorOf([&] { reportMessage(message); }), c.standardError);
        EXPECT_EQ(g_shown,
                  c.box ? std::vector<QString>{QStringLiteral("C | t")} : std::vector<QString>{});
    }
    EXPECT_EQ(standardErrorOf([] {
                  reportMessage({UserMessage::Icon::None, {}, {}});
              }),
              QByteArray(": \n"))
        << "the window's presenter is gone with it";
}
