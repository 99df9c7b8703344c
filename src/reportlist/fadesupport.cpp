#include "reportlist/fadesupport.h"

#include <QByteArray>
#include <QGuiApplication>

#if ZUMVO_HAVE_X11
// After the Qt headers: Xlib defines macros (Bool, None, ...) that Qt's headers also use.
#include <X11/Xlib.h>
#endif

namespace zumvo {

bool windowFadingSupported()
{
#if ZUMVO_HAVE_X11
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return false;
    const QByteArray selection = "_NET_WM_CM_S" + QByteArray::number(DefaultScreen(display));
    return XGetSelectionOwner(display, XInternAtom(display, selection.constData(), False)) != 0;
#else
    return false;
#endif
}

} // namespace zumvo
