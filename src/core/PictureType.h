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

// What follows from the kind alone and is fixed once a document exists.
struct TypeGeometry {
    int ColorCount;
    int Height;        // rows of a picture of this kind
    int PixelWidth;    // bitmap pixels per Atari pixel at 100 %
    int PixelHeight;   // bitmap rows per Atari pixel at 100 %
    std::uint16_t XMask;
    std::uint16_t YMask;
    bool Interlaced;
};

} // namespace qw
