/*
 * Checks applyLayoutRule, which takes a control's id and kind plus the sheet's growth (dx, dy) and
 * returns its new rectangle. Ids inside set ranges pick the rule whatever the kind, 11000 to 11999
 * never change, and other ids fall back to the kind: push buttons and images move, list views, tab
 * controls and pages grow, anything else stays. Ids in the last argument are never changed, and
 * half steps truncate toward zero.
 */
#include "dialogs/sheetlayout.h"

#include <gtest/gtest.h>

using namespace zumvo;

TEST(SheetLayout, RuleTableByIdAndKind)
{
    struct Case
    {
        const char *name;
        unsigned id;
        WindowKind kind;
        WindowRect expected; // from (100, 50, 40, 20) after dx = 30, dy = 10
    };
    // Example: "9701-9998 moves by halves" with dx 30 and dy 10 gives left 100 + 15 and top 50 +
    // 5.
    const WindowRect r{100, 50, 40, 20};
    const Case cases[] = {
        {"ordinary push button moves", 1021, WindowKind::PushButton, {130, 60, 40, 20}},
        {"icon moves", 1075, WindowKind::StaticImage, {130, 60, 40, 20}},
        {"check box stays", 1040, WindowKind::CheckRadioGroup, r},
        {"text or edit stays", 1048, WindowKind::Other, r},
        {"list view grows", 1001, WindowKind::ListView, {100, 50, 70, 30}},
        {"tab control grows", 12320, WindowKind::TabControl, {100, 50, 70, 30}},
        {"page grows", 0, WindowKind::Page, {100, 50, 70, 30}},
        {"11000-11999 never moves, button or not", 11000, WindowKind::PushButton, r},
        {"11999 never moves", 11999, WindowKind::ListView, r},
        {"9000 range moves whatever the kind", 9000, WindowKind::Other, {130, 60, 40, 20}},
        {"9101-9299 moves down by half", 9200, WindowKind::Other, {130, 55, 40, 20}},
        {"9301-9500 keeps its left", 9400, WindowKind::Other, {100, 60, 40, 20}},
        {"9501-9600 keeps left, half down", 9550, WindowKind::Other, {100, 55, 40, 20}},
        {"9601-9699 keeps its top", 9650, WindowKind::Other, {130, 50, 40, 20}},
        {"9701-9998 moves by halves", 9800, WindowKind::Other, {115, 55, 40, 20}},
        {"9999 moves fully", 9999, WindowKind::Other, {130, 60, 40, 20}},
        {"10000 range grows whatever the kind", 10000, WindowKind::Other, {100, 50, 70, 30}},
        {"10301-10600 only taller", 10400, WindowKind::ListView, {100, 50, 40, 30}},
        {"10601-10800 only wider", 10700, WindowKind::ListView, {100, 50, 70, 20}},
        {"10801-10998 wider and down", 10900, WindowKind::ListView, {100, 60, 70, 20}},
        {"10999 grows fully", 10999, WindowKind::Other, {100, 50, 70, 30}},
        {"12000-12099 half taller", 12050, WindowKind::Other, {100, 50, 70, 25}},
        {"12100-12198 half taller and half down", 12150, WindowKind::Other, {100, 55, 70, 25}},
        {"12199 grows fully", 12199, WindowKind::Other, {100, 50, 70, 30}},
        {"12300 is decided by kind", 12300, WindowKind::Other, r},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(applyLayoutRule(c.id, c.kind, r, 30, 10, {}), c.expected);
    }
}

TEST(SheetLayout, FixedIdsNeverMove)
{
    const WindowRect r{10, 10, 50, 20};
    EXPECT_EQ(applyLayoutRule(1021, WindowKind::PushButton, r, 30, 10, {1021}), r);
    EXPECT_EQ(applyLayoutRule(9000, WindowKind::Other, r, 30, 10, {9000}), r);
    // 1022 is not in the fixed list, so as a push button it moves by (30, 10).
    EXPECT_EQ(applyLayoutRule(1022, WindowKind::PushButton, r, 30, 10, {1021}),
              (WindowRect{40, 20, 50, 20}));
}

TEST(SheetLayout, HalvesTruncateTowardZero)
{
    const WindowRect r{100, 100, 10, 10};
    // -3 / 2 truncates to -1, giving left 99; 3 / 2 is 1, giving top 101.
    EXPECT_EQ(applyLayoutRule(9800, WindowKind::Other, r, -3, 3, {}),
              (WindowRect{99, 101, 10, 10}));
    // -5 / 2 truncates to -2, so top 98 and height 8.
    EXPECT_EQ(applyLayoutRule(12150, WindowKind::Other, r, 0, -5, {}),
              (WindowRect{100, 98, 10, 8}));
}
