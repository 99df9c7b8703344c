/*
 * Computes where a control goes when its dialog is resized. movedEdges turns the old and new
 * window geometry into edge bits, and makeAnchor records a control's modes and set-up rectangle.
 * applyAnchor uses the bits to pick one mode per axis, runs applyAxis for each axis and compares
 * the outcome with where the control stands. Stretched, moved and centred axes are written back
 * into the item, so each pass builds on the last. Scaled and weighted axes always start again from
 * the set-up rectangle and the size change since set-up.
 */
#include "dialogs/anchorlayout.h"

namespace zumvo {
namespace {

// Modes whose ratio makeAnchor takes from the control's centre.
bool centredOrScaled(AnchorMode m)
{
    return m == AnchorCenter || m == AnchorScale;
}

// Modes that never store their edges in the item but rebuild them from the set-up rectangle on
// every pass.
bool recomputed(AnchorMode m)
{
    return m == AnchorScale || m == AnchorWeighted;
}

int trunc(double v)
{
    return static_cast<int>(v); // toward zero
}

// One axis of the rule: near and far edge, the change since the last pass and since the
// start, the new and initial extent.
struct Axis
{
    // The new edges of this axis.
    int near, far;
    // Whether applyAnchor stores the new edges in the item. It is false for scaled and weighted
    // axes, and for an idle axis beside one of them.
    bool keep;
};

Axis applyAxis(AnchorMode mode, AnchorMode modeA, AnchorMode modeB, int near, int far, int curNear,
               int curFar, int deltaPrevious, int deltaInitial, int extent, int initialExtent,
               double ratio, double grow)
{
    Axis a{near, far, true};
    switch (mode) {
    // An axis no moved edge asks for keeps its remembered edges. When either of its modes is
    // scaled or weighted, it stays at the control's current edges instead, because the remembered
    // ones are still the set-up position.
    case AnchorNone:
        if (recomputed(modeA) || recomputed(modeB))
            a = {curNear, curFar, false};
        break;
    // The delta is since the previous pass. A window widened by 30 puts the far edge 30 beyond
    // where it was last stored.
    case AnchorStretch:
        a.far += deltaPrevious;
        break;
    case AnchorMove:
        a.near += deltaPrevious;
        a.far += deltaPrevious;
        break;
    // Centres the unchanged width at ratio times the extent. Ratio 0.5, extent 400 and width 80
    // give edges 160 and 240.
    case AnchorCenter: {
        const int w = far - near;
        a.near = trunc(ratio * extent - w / 2.0);
        a.far = a.near + w;
        break;
    }
    case AnchorScale:
        // Scales the set-up edges by the size ratio. Edges 10 and 50, initial extent 200 and
        // extent 300 become 15 and 75. With a zero initial extent, the set-up edges stay.
        if (initialExtent != 0) {
            a.near = trunc(double(near) * extent / initialExtent);
            a.far = trunc(double(far) * extent / initialExtent);
        }
        a.keep = false;
        break;
    case AnchorWeighted: {
        const int w = far - near;
        // Built from the set-up edges and the change since set-up. Near 10, far 50, change 100,
        // ratio 0.25 and grow 0.5 give far trunc(10 + 25 + 40 + 50) = 125 and near 10 + 25 = 35.
        // Each edge is truncated on its own.
        a.far = trunc(near + deltaInitial * ratio + w + deltaInitial * grow);
        a.near = near + trunc(deltaInitial * ratio);
        a.keep = false;
        break;
    }
    }
    return a;
}

// The near edge's mode wins when that edge moved and has a mode. Otherwise the far edge's mode is
// used when that edge moved and has one; failing both, the result is none.
AnchorMode pick(int edges, int nearBit, AnchorMode nearMode, int farBit, AnchorMode farMode)
{
    if ((edges & nearBit) && nearMode != AnchorNone)
        return nearMode;
    if ((edges & farBit) && farMode != AnchorNone)
        return farMode;
    return AnchorNone;
}

} // namespace

AnchorItem makeAnchor(int id, AnchorMode left, AnchorMode right, AnchorMode top, AnchorMode bottom,
                      const AnchorRect &rect, int clientWidth, int clientHeight, double ratioX,
                      double growX, double ratioY, double growY)
{
    AnchorItem item;
    item.id = id;
    item.leftMode = left;
    item.rightMode = right;
    item.topMode = top;
    item.bottomMode = bottom;
    item.rect = rect;
    item.ratioX = ratioX;
    item.growX = growX;
    item.ratioY = ratioY;
    item.growY = growY;
    // Integer halves, as the centre of a rectangle is taken in whole pixels.
    if ((centredOrScaled(left) || centredOrScaled(right)) && clientWidth != 0)
        item.ratioX = double((rect.left + rect.right) / 2) / clientWidth;
    // The vertical axis follows the same rule as the horizontal one. Left 10 and right 51 in a
    // client width of 200 give 30 / 200 = 0.15. A zero client extent leaves the given ratio in
    // place.
    if ((centredOrScaled(top) || centredOrScaled(bottom)) && clientHeight != 0)
        item.ratioY = double((rect.top + rect.bottom) / 2) / clientHeight;
    return item;
}

int movedEdges(const WindowGeometry &before, const WindowGeometry &after, bool maximizedOrMinimized)
{
    // Positions are not compared in this case.
    if (maximizedOrMinimized)
        return EdgeRight | EdgeBottom;
    // Per axis: if only the near edge moved, the result is the near bit. An unchanged size (a
    // plain move, or no change) gives nothing. Any other size change counts as the far edge. For
    // example, dragging the left edge from 100 to 80 with the right edge at 500 gives EdgeLeft.
    const auto axis = [](int nearBefore, int nearAfter, int farBefore, int farAfter, int nearBit,
                         int farBit) {
        const bool nearMoved = nearBefore != nearAfter;
        const bool farMoved = farBefore != farAfter;
        if (nearMoved && !farMoved)
            return nearBit;
        if (farBefore - nearBefore == farAfter - nearAfter)
            return 0; // the size did not change on this axis
        return farBit;
    };
    const int x = axis(before.left, after.left, before.right, after.right, EdgeLeft, EdgeRight);
    const int y = axis(before.top, after.top, before.bottom, after.bottom, EdgeTop, EdgeBottom);
    return x | y;
}

bool applyAnchor(AnchorItem &item, int edges, ClientSize now, ClientSize previous,
                 ClientSize initial, const AnchorRect &current, AnchorRect &result)
{
    // Deltas since the previous pass drive stretch and move, and deltas since set-up drive
    // weighted. The new size alone places a centred axis, while the new and initial sizes together
    // drive scale.
    const int dxP = now.width - previous.width;
    const int dyP = now.height - previous.height;
    const int dxI = now.width - initial.width;
    const int dyI = now.height - initial.height;
    const AnchorRect &r = item.rect;
    const AnchorMode h = pick(edges, EdgeLeft, item.leftMode, EdgeRight, item.rightMode);
    const AnchorMode v = pick(edges, EdgeTop, item.topMode, EdgeBottom, item.bottomMode);
    const Axis x =
        applyAxis(h, item.leftMode, item.rightMode, r.left, r.right, current.left, current.right,
                  dxP, dxI, now.width, initial.width, item.ratioX, item.growX);
    const Axis y =
        applyAxis(v, item.topMode, item.bottomMode, r.top, r.bottom, current.top, current.bottom,
                  dyP, dyI, now.height, initial.height, item.ratioY, item.growY);
    // This is where the control would be without this pass: remembered edges for axes that store
    // them, current edges for the others. An equal result means there is nothing to move.
    const AnchorRect old{x.keep ? r.left : current.left, y.keep ? r.top : current.top,
                         x.keep ? r.right : current.right, y.keep ? r.bottom : current.bottom};
    result = {x.near, y.near, x.far, y.far};
    if (result == old)
        return false;
    // Only storing axes update the item, so scaled and weighted edges keep their set-up values.
    if (x.keep) {
        item.rect.left = x.near;
        item.rect.right = x.far;
    }
    if (y.keep) {
        item.rect.top = y.near;
        item.rect.bottom = y.far;
    }
    return true;
}

} // namespace zumvo
