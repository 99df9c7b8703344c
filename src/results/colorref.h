#pragma once

#include <cstdint>

namespace zumvo {

// Colours are 0x00BBGGRR (red in the low byte), as the settings and pages store them.
using ColorRef = std::int32_t;

// 0xFFFFFF stands for "the default colour", so pure white cannot be a row colour.
inline constexpr ColorRef DefaultColor = 0xFFFFFF;
// Passed to a colour setter, leaves that colour as it is.
inline constexpr ColorRef KeepColor = -1;

// The one conversion of a stored colour: opaque 0xAARRGGBB, the layout QColor::fromRgb
// takes. Kept free of Qt Gui so that every layer can share it.
constexpr std::uint32_t rgbFromRef(ColorRef c)
{
    const auto v = static_cast<std::uint32_t>(c);
    return 0xFF000000u | (v & 0xFFu) << 16 | (v & 0xFF00u) | (v >> 16 & 0xFFu);
}

} // namespace zumvo
