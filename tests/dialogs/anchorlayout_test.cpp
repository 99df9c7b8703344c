/*
 * Tests the anchor layout functions. makeAnchor builds an item from its modes, its start rectangle
 * and the initial client size. applyAnchor takes the moved edges, the current, previous and
 * initial sizes and a current rectangle; it writes the new rectangle and returns whether the
 * control moves. movedEdges works out which edges a resize moved from two window geometries.
 */
#include "dialogs/anchorlayout.h"

#include <gtest/gtest.h>

using namespace zumvo;

namespace {
// The client size that every anchor here is made against; kAll stands for a drag of the
// bottom-right corner.
constexpr ClientSize kInitial{200, 100};
constexpr int kAll = EdgeRight | EdgeBottom;
} // namespace

TEST(AnchorLayout, ModesFollowTheirFormulas)
{
    struct Case
    {
        const char *what;
        AnchorMode h, v;
        AnchorRect start;
        ClientSize now;
        AnchorRect expected;
    };
    // From 200 x 100 to 260 x 140 the change is 60 across and 40 down: stretch moves the right
    // edge 50 to 110 and the bottom edge 30 to 70, and move shifts all four edges by the same
    // amounts. Scale to 333 gives 10 * 333 / 200 = 16.65, which becomes 16.
    const Case cases[] = {
        {"none", AnchorNone, AnchorNone, {10, 10, 50, 30}, {260, 140}, {10, 10, 50, 30}},
        {"stretch", AnchorStretch, AnchorStretch, {10, 10, 50, 30}, {260, 140}, {10, 10, 110, 70}},
        {"move", AnchorMove, AnchorMove, {10, 10, 50, 30}, {260, 140}, {70, 50, 110, 70}},
        // Centre: ratio from the integer centre, left := trunc(ratio * width - w / 2.0).
        {"centre", AnchorCenter, AnchorNone, {60, 80, 100, 90}, {301, 100}, {100, 80, 140, 90}},
        // 0.4 * 250 - 39 / 2.0 = 80.5, truncated to 80.
        {"centre, odd width",
         AnchorCenter,
         AnchorNone,
         {61, 0, 100, 5},
         {250, 100},
         {80, 0, 119, 5}},
        // Scale: trunc(edge * new / initial), toward zero.
        {"scale", AnchorScale, AnchorScale, {10, 10, 50, 30}, {333, 150}, {16, 15, 83, 45}},
        {"scale shrinks", AnchorScale, AnchorNone, {15, 0, 55, 5}, {130, 100}, {9, 0, 35, 5}},
        {"stretch across",
         AnchorStretch,
         AnchorMove,
         {7, 80, 193, 95},
         {150, 90},
         {7, 70, 143, 85}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        AnchorItem item =
            makeAnchor(1, c.h, c.h, c.v, c.v, c.start, kInitial.width, kInitial.height);
        AnchorRect r;
        const bool moves = applyAnchor(item, kAll, c.now, kInitial, kInitial, c.start, r);
        // A control whose rectangle stays the same reports no move, so the "none" case expects
        // false and nothing is compared.
        EXPECT_EQ(moves, !(c.expected == c.start));
        if (moves) {
            EXPECT_EQ(r, c.expected) << r.left << "," << r.top << "," << r.right << "," << r.bottom;
        }
    }
}

TEST(AnchorLayout, WeightedTakesSharesOfTheChangeSinceTheStart)
{
    // Offset by a quarter of the change, grow by half of it.
    AnchorItem item =
        makeAnchor(1, AnchorWeighted, AnchorWeighted, AnchorNone, AnchorNone, {20, 0, 60, 10},
                   kInitial.width, kInitial.height, 0.25, 0.5, -1, -1);
    AnchorRect r;
    ASSERT_TRUE(applyAnchor(item, kAll, {242, 100}, kInitial, kInitial, {20, 0, 60, 10}, r));
    // dx = 42: left 20 + trunc(10.5) = 30; right trunc(20 + 10.5 + 40 + 21) = 91.
    EXPECT_EQ(r, (AnchorRect{30, 0, 91, 10}));
    // Weighted axes are never remembered: the next pass starts from the anchor's rectangle.
    ASSERT_TRUE(applyAnchor(item, kAll, {201, 100}, {242, 100}, kInitial, r, r));
    EXPECT_EQ(r, (AnchorRect{20, 0, 60, 10}));
    EXPECT_EQ(item.rect, (AnchorRect{20, 0, 60, 10}));
}

TEST(AnchorLayout, TheDraggedEdgeChoosesTheMode)
{
    // Stretch when the right edge is dragged, move when the left one is.
    AnchorItem item =
        makeAnchor(1, AnchorMove, AnchorStretch, AnchorNone, AnchorNone, {10, 0, 50, 10}, 200, 100);
    AnchorRect r;
    // Only the right edge moved, by 220 - 200 = 20, so the stretch mode grows the right edge from
    // 50 to 70.
    ASSERT_TRUE(applyAnchor(item, EdgeRight, {220, 100}, {200, 100}, kInitial, item.rect, r));
    EXPECT_EQ(r, (AnchorRect{10, 0, 70, 10}));
    // The previous size is the one before this drag, so the change is 240 - 220 = 20, and the move
    // mode shifts both edges: 10 to 30 and 70 to 90.
    ASSERT_TRUE(applyAnchor(item, EdgeLeft, {240, 100}, {220, 100}, kInitial, r, r));
    EXPECT_EQ(r, (AnchorRect{30, 0, 90, 10}));
    // A vertical drag leaves a control without vertical modes alone.
    EXPECT_FALSE(applyAnchor(item, EdgeBottom, {240, 130}, {240, 100}, kInitial, r, r));
}

TEST(AnchorLayout, ScaledControlReturnsExactlyToItsStart)
{
    const AnchorRect start{13, 17, 71, 43};
    AnchorItem item = makeAnchor(1, AnchorScale, AnchorScale, AnchorScale, AnchorScale, start,
                                 kInitial.width, kInitial.height);
    AnchorRect r;
    ClientSize previous = kInitial;
    // After three resizes that each round toward zero, an exact return to the start means the
    // scale mode works from the start rectangle and the initial size, never from the last result.
    for (ClientSize s : {ClientSize{333, 177}, ClientSize{219, 301}, ClientSize{200, 100}}) {
        applyAnchor(item, kAll, s, previous, kInitial, r, r);
        previous = s;
    }
    EXPECT_EQ(r, start);
}

TEST(AnchorLayout, MovedEdgesFromTheWindowsGeometry)
{
    struct Case
    {
        const char *what;
        WindowGeometry before, after;
        bool maximized;
        int edges;
    };
    // When the window both moves and changes size, only the size change counts and is put on the
    // right and bottom edges. A maximised window reports right and bottom, and a move that keeps
    // the size reports no edge.
    const Case cases[] = {
        {"right", {0, 0, 100, 100}, {0, 0, 120, 100}, false, EdgeRight},
        {"bottom", {0, 0, 100, 100}, {0, 0, 100, 130}, false, EdgeBottom},
        {"left", {50, 0, 150, 100}, {30, 0, 150, 100}, false, EdgeLeft},
        {"top-left", {50, 50, 150, 150}, {40, 30, 150, 150}, false, EdgeLeft | EdgeTop},
        {"top-right", {50, 50, 150, 150}, {50, 30, 170, 150}, false, EdgeRight | EdgeTop},
        {"bottom-left", {50, 50, 150, 150}, {40, 50, 150, 170}, false, EdgeLeft | EdgeBottom},
        {"moved and resized", {0, 0, 100, 100}, {10, 10, 130, 130}, false, EdgeRight | EdgeBottom},
        {"maximised", {50, 50, 150, 150}, {0, 0, 800, 600}, true, EdgeRight | EdgeBottom},
        {"only moved", {0, 0, 100, 100}, {10, 10, 110, 110}, false, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(movedEdges(c.before, c.after, c.maximized), c.edges) << c.what;
}
