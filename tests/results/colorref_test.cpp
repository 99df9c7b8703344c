/*
 * Checks that rgbFromRef reverses the three colour bytes and adds an opaque alpha byte.
 */
#include "results/colorref.h"

#include <gtest/gtest.h>

namespace zumvo {
namespace {

TEST(ColorRef, RedSitsInTheLowByte)
{
    static_assert(rgbFromRef(0x0000FF) == 0xFFFF0000u);
    EXPECT_EQ(rgbFromRef(0xFF0000), 0xFF0000FFu) << "link blue";
    EXPECT_EQ(rgbFromRef(0x800080), 0xFF800080u) << "visited purple";
    // Bytes 12, 34, 56 come out as 56, 34, 12.
    EXPECT_EQ(rgbFromRef(0x123456), 0xFF563412u);
    EXPECT_EQ(rgbFromRef(0), 0xFF000000u) << "black stays opaque";
}

} // namespace
} // namespace zumvo
