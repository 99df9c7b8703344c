/*
 * Decides how a window of the resizable sheet follows a size change, first by id range and then by
 * kind. It then computes the window's new rectangle from that choice and from narrower id
 * sub-ranges.
 */
#include "dialogs/sheetlayout.h"

#include <algorithm>

namespace zumvo {

LayoutAction layoutAction(unsigned id, WindowKind kind, const std::vector<unsigned> &fixedIds)
{
    if (id >= 11000 && id <= 11999)
        return LayoutAction::Untouched;
    // The 11000–11999 range and fixedIds are checked before the other ranges, so they win over
    // them and over the kind.
    if (std::find(fixedIds.begin(), fixedIds.end(), id) != fixedIds.end())
        return LayoutAction::Untouched;
    if (id >= 9000 && id <= 9999)
        return LayoutAction::Move;
    if ((id >= 10000 && id <= 10999) || (id >= 12000 && id <= 12299))
        return LayoutAction::Resize;
    switch (kind) {
    case WindowKind::StaticImage:
    case WindowKind::PushButton:
        return LayoutAction::Move;
    case WindowKind::ListView:
    case WindowKind::Page:
    case WindowKind::TabControl:
        return LayoutAction::Resize;
    case WindowKind::CheckRadioGroup:
    case WindowKind::Other:
        break;
    }
    return LayoutAction::Untouched;
}

WindowRect applyLayoutRule(unsigned id, WindowKind kind, const WindowRect &rect, int dx, int dy,
                           const std::vector<unsigned> &fixedIds)
{
    WindowRect r = rect;
    switch (layoutAction(id, kind, fixedIds)) {
    case LayoutAction::Untouched:
        break;
    case LayoutAction::Resize:
        r.width = rect.width + dx;
        r.height = rect.height + dy;
        // Sub-ranges overlap and later ones override earlier ones. With dx 40 and dy 20, id 10900
        // at top 100, width 200 and height 30 keeps its height, grows to width 240 and moves to
        // top 120.
        if (id >= 10301 && id <= 10600)
            r.width = rect.width;
        if (id >= 10601 && id <= 10998)
            r.height = rect.height;
        if (id >= 10801 && id <= 10998)
            r.top = rect.top + dy;
        if (id >= 12000 && id <= 12099)
            r.height = rect.height + dy / 2;
        if (id >= 12100 && id <= 12198) {
            r.height = rect.height + dy / 2;
            r.top = rect.top + dy / 2;
        }
        break;
    case LayoutAction::Move:
        r.left = rect.left + dx;
        r.top = rect.top + dy;
        if (id >= 9301 && id <= 9500)
            r.left = rect.left;
        // Halves use integer division, so dy 5 moves these by 2.
        if (id >= 9101 && id <= 9299)
            r.top = rect.top + dy / 2;
        if (id >= 9501 && id <= 9600) {
            r.left = rect.left;
            r.top = rect.top + dy / 2;
        }
        if (id >= 9601 && id <= 9699)
            r.top = rect.top;
        if (id >= 9701 && id <= 9998) {
            r.left = rect.left + dx / 2;
            r.top = rect.top + dy / 2;
        }
        break;
    }
    return r;
}

} // namespace zumvo
