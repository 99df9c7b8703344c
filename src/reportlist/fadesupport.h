#pragma once

namespace zumvo {

// True when a window's opacity actually shows: the X11 platform with a compositing manager
// running. Offscreen, bare X servers and platforms not checked (Wayland) say false.
bool windowFadingSupported();

} // namespace zumvo
