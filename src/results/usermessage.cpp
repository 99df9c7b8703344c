/*
 * Builds the messages the program shows and routes each one. A window can install a presenter in
 * one process-wide atomic slot, and the message then goes to its box; otherwise it goes to
 * standard error as one line. setMessagePresenter swaps the slot, and reportMessage reads it once
 * per call.
 */
#include "results/usermessage.h"

#include "results/filenames.h"
#include "texts/texts.h"

#include <QCoreApplication>

#include <atomic>
#include <cstdio>
#include <string>

namespace zumvo {
namespace {

// Starts null, so until a window installs a presenter every message is printed.
std::atomic<MessagePresenter> g_presenter{nullptr};

} // namespace

UserMessage errorMessage(const QString &text, UserMessage::Icon icon)
{
    return {icon, errorCaption(), text};
}

UserMessage commandLineMessage(const QString &text)
{
    return {UserMessage::Icon::Critical, QCoreApplication::applicationName(), text,
            UserMessage::Where::StandardError};
}

void printMessage(const UserMessage &message)
{
    const std::string line =
        fileNameBytes(message.caption + QLatin1String(": ") + message.text) + '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

void reportMessage(const UserMessage &message, QObject *near)
{
    // Loaded once, so the null check and the call use the same presenter even if another thread
    // swaps it in between.
    const MessagePresenter presenter = g_presenter.load();
    if (presenter == nullptr || message.where == UserMessage::Where::StandardError) {
        printMessage(message);
        return;
    }
    if (message.where == UserMessage::Where::BoxAndStandardError)
        printMessage(message);
    presenter(message, near);
}

MessagePresenter setMessagePresenter(MessagePresenter presenter)
{
    return g_presenter.exchange(presenter);
}

} // namespace zumvo
