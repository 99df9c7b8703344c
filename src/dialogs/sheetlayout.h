#pragma once

#include <vector>

namespace zumvo {

// What the resizable sheet's layout sees of a window besides its id.
enum class WindowKind {
    StaticImage, // an icon or picture label
    PushButton,
    CheckRadioGroup, // auto check box, auto radio button, group box
    ListView,
    Page,
    TabControl,
    Other, // texts, edits, combo boxes, spin boxes, trees
};

enum class LayoutAction { Untouched, Move, Resize };

struct WindowRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const WindowRect &) const = default;
};

// How a window follows a size change of the sheet: by id range first, then by kind.
LayoutAction layoutAction(unsigned id, WindowKind kind, const std::vector<unsigned> &fixedIds);

// The window's new rectangle (in its parent) after the sheet grew by dx, dy.
WindowRect applyLayoutRule(unsigned id, WindowKind kind, const WindowRect &rect, int dx, int dy,
                           const std::vector<unsigned> &fixedIds);

} // namespace zumvo
