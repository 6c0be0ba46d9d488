#pragma once

#include <array>
#include <cstdint>

namespace qw {

// A displayed colour: red in the low byte, then green, then blue; the top byte is 0.
using Color = std::uint32_t;

constexpr Color MakeColor(int red, int green, int blue)
{
    return static_cast<Color>(red) | static_cast<Color>(green) << 8 | static_cast<Color>(blue) << 16;
}
constexpr int RedOf(Color c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Color c) { return static_cast<int>(c >> 8 & 0xFF); }
constexpr int BlueOf(Color c) { return static_cast<int>(c >> 16 & 0xFF); }

using AtariColors = std::array<Color, 256>; // the palette in use, by Atari colour value

} // namespace qw
