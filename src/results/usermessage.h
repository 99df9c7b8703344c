#pragma once

#include <QString>

class QObject;

namespace zumvo {

// Something the user is told: what a box shows (icon, caption, text) and where it goes.
struct UserMessage
{
    enum class Icon { None, Information, Warning, Critical };
    // Box: a box with a window, standard error without one. BoxAndStandardError: also on
    // standard error with a window, for a caller that logs it. StandardError: only there,
    // for whoever typed the command line.
    enum class Where { Box, BoxAndStandardError, StandardError };

    Icon icon = Icon::Critical;
    QString caption;
    QString text;
    Where where = Where::Box;
};

// A message under the error caption ("Error message - Zumvo").
UserMessage errorMessage(const QString &text, UserMessage::Icon icon = UserMessage::Icon::Critical);
// A message about the command line: "program: text" on standard error.
UserMessage commandLineMessage(const QString &text);

// The one way to tell the user: the box of the presenter a window installed (near: the
// widget it belongs to, or null), else one line on standard error.
void reportMessage(const UserMessage &message, QObject *near = nullptr);

// "caption: text" and a line break on standard error, flushed; the text's own line breaks
// stay, and a file name in it keeps its bytes.
void printMessage(const UserMessage &message);

// How a window shows a box. Without one, messages go to standard error, so a run that
// must not wait for a user installs none. Returns the presenter it replaces.
using MessagePresenter = void (*)(const UserMessage &message, QObject *near);
MessagePresenter setMessagePresenter(MessagePresenter presenter);

} // namespace zumvo
