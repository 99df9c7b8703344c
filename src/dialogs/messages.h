#pragma once

#include "reports/fileerror.h"
#include "results/usermessage.h"

class QObject;

namespace zumvo {

// The box a window shows a message in, parented to near's window and waiting for Ok. An
// AppContext installs it as the message presenter while it lives (not for a report run).
void showMessageBox(const UserMessage &message, QObject *near);

// The answer to a request with nothing to act on.
void questionBeep();

} // namespace zumvo
