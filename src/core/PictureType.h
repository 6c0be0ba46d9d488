#pragma once

#include <cstdint>

namespace qw {

// The picture kinds of the editor. The numbers are shared with the viewer
// template of the executable export, so they must never be reordered.
enum class PictureType : std::uint8_t {
    Mic = 0,
    Inp = 1,
    Qwf = 2,
    Raw = 3,
    Mcp = 4,
    Hip = 5,
    Rip = 6,
    Cin = 7,
    Gr8 = 8, // reserved: nothing produces it
    Gr9 = 9,
    G10 = 10,
    G11 = 11,
    Plm = 12,
    Pzm = 13,
};

inline constexpr int PictureTypeCount = 14;

// What follows from the kind alone and is fixed once a document exists. The
// defaults are those of most kinds: 192 rows, not interlaced, of pixels one
// picture column (two bitmap pixels) wide and one row high.
struct TypeGeometry {
    int ColorCount;
    int Height = 192;    // rows of a picture of this kind
    int PixelWidth = 2;  // bitmap pixels per Atari pixel at 100 %
    int PixelHeight = 1; // bitmap rows per Atari pixel at 100 %
    // The bits of a picture column and of a row that a pixel's position
    // keeps: a pixel two columns wide or two rows high starts at an even one.
    std::uint16_t XMask = PixelWidth > 2 ? 0xFFFE : 0xFFFF;
    std::uint16_t YMask = PixelHeight > 1 ? 0xFFFE : 0xFFFF;
    bool Interlaced = false;
};

} // namespace qw
