#pragma once

#include <QCursor>
#include <QGuiApplication>

namespace zumvo {

// Shows the wait cursor for its lifetime. The program's one guard for it: it lives in the
// lowest library with widgets, so the list's printing and the pages share it.
class WaitCursor
{
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;
};

} // namespace zumvo
