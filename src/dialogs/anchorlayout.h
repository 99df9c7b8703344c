#pragma once

namespace zumvo {

// How one pair of a control's edges follows a size change of its dialog.
enum AnchorMode : unsigned char {
    AnchorNone = 0,
    AnchorStretch = 1,  // the far edge moves with the window edge
    AnchorMove = 2,     // both edges move with the window edge
    AnchorCenter = 3,   // the control keeps its relative centre
    AnchorScale = 4,    // both edges scale with the window size
    AnchorWeighted = 5, // offset and growth take given shares of the change
};

// The window edges a size change moved, as bits.
enum MovedEdge : int { EdgeLeft = 1, EdgeTop = 2, EdgeRight = 4, EdgeBottom = 8 };

struct AnchorRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool operator==(const AnchorRect &) const = default;
};

// One laid-out control: its modes per dragged window edge, its remembered rectangle (dialog
// client coordinates) and the factors of the centre, scale and weighted modes.
struct AnchorItem
{
    int id = 0;
    AnchorMode leftMode = AnchorNone;
    AnchorMode rightMode = AnchorNone;
    AnchorMode topMode = AnchorNone;
    AnchorMode bottomMode = AnchorNone;
    bool clipOnErase = false;
    bool repaintOnMove = false;
    AnchorRect rect;
    double ratioX = -1.0;
    double growX = -1.0;
    double ratioY = -1.0;
    double growY = -1.0;
};

// A new anchor for a control at rect in a client area of clientWidth x clientHeight; a
// centred or scaled axis takes its ratio from the control's centre, replacing the given one.
AnchorItem makeAnchor(int id, AnchorMode left, AnchorMode right, AnchorMode top, AnchorMode bottom,
                      const AnchorRect &rect, int clientWidth, int clientHeight,
                      double ratioX = -1.0, double growX = -1.0, double ratioY = -1.0,
                      double growY = -1.0);

// The edges a size change moved: a maximised or minimised window counts as its right and
// bottom edges; otherwise the edges whose position changed, the right (bottom) one when
// both or neither of an axis moved while its size changed.
struct WindowGeometry
{
    int left, top, right, bottom;
};
int movedEdges(const WindowGeometry &before, const WindowGeometry &after,
               bool maximizedOrMinimized);

struct ClientSize
{
    int width = 0;
    int height = 0;
};

// The rectangle of item's control after a size change that moved edges, from previous to
// now (initial: the size when the dialog was set up). current is where the control is now.
// Returns false when the control stays where it is; item remembers the new stretched,
// moved or centred edges (scaled and weighted ones are always computed afresh).
bool applyAnchor(AnchorItem &item, int edges, ClientSize now, ClientSize previous,
                 ClientSize initial, const AnchorRect &current, AnchorRect &result);

} // namespace zumvo
